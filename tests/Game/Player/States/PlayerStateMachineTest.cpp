/*
 * Checks how the player's state machine is built, which textures its states use on successive
 * level loads, and how it copes with locked input, missing components and a climb that starts too
 * early. The kStates table is the shared reference: its index is also the index into the machine's
 * state list, so the two orders must agree. Some values are static and outlive a level load, which
 * the reload test relies on when it counts loads. The later fixture leaves the world to each test,
 * which starts either a headless one or the full course.
 */
#include "Game/Player/States/PlayerStateMachine.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/States/PlayerState.h"
#include "Game/Player/States/CeilingClimbStates.h"
#include "Game/Player/States/WallClimbStates.h"
#include "Game/Player/States/ZClimbState.h"

#include "Support/PlayerFixture.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{
class PlayerStateMachineTest : public PlayerFixture
{
protected:
    // Gives null if the stored state is not a PlayerState, while at() throws for an index past the
    // end, so a wrong list shows up instead of being read blindly.
    PlayerSM::PlayerState* StateAt(size_t i) const
    {
        return dynamic_cast<PlayerSM::PlayerState*>(Machine()->mStates.at(i).get());
    }

    // The level change is only requested here and the Step lets it happen. Callers look up the
    // machine and the player again afterwards instead of keeping pointers from the earlier load.
    void Reload()
    {
        RequestLevelChange("player-course.level", FixtureLevelDirectory());
        Step();
    }
};

struct StateRow
{
    const char* mName;
    Vec2 mSize;
    // Serves as the column count, the sprite count and the number of delays alike, since every
    // sheet is a single row.
    int mFrames;
    const char* mTexture;
    // Expected from the third load on. It repeats mTexture for states whose picture does not
    // change, such as Propulsed_State.
    const char* mGloveTexture;
};

// In the order the machine adds its states.
const StateRow kStates[] = {
    {"Idle_State", {105, 180}, 17, "Idle body_NG.png", "Idle body.png"},
    {"Elevating_Jump_State", {200, 180}, 5, "take off body_NG.png", "Take off body.png"},
    {"Falling_Jump_State", {110, 180}, 5, "Falling Loop body_NG.png", "Falling loop body.png"},
    {"Landing_Jump_State", {125, 180}, 3, "Quib jump landing body_NG.png", "Landing body.png"},
    {"MoveRight_State", {200, 180}, 10, "Walk body_NG.png", "Walk body.png"},
    {"MoveLeft_State", {200, 180}, 10, "Walk body_NG.png", "Walk body.png"},
    {"Propulsed_State", {105, 180}, 5, "Propel body.png", "Propel body.png"},
    {"HorizontalClimb_State", {200, 180}, 10, "Ceiling Stick body.png", "Ceiling Stick body.png"},
    {"VerticalClimb_State", {125, 180}, 10, "Wall Stick body.png", "Wall Stick body.png"},
    {"Damage_State", {200, 180}, 10, "damage body_NG.png", "Damage body.png"},
    {"ZClimb_State", {300, 300}, 10, "Escalar body.png", "Escalar body.png"},
    {"AnticipationLeave_HorizontalClimb_State", {200, 180}, 2, "CS anti body.png", "CS anti body.png"},
    {"Idle_HorizontalClimb_State", {200, 180}, 4, "CS idle body.png", "CS idle body.png"},
    {"Idle_VerticalClimb_State", {125, 180}, 6, "quib idle SW body ss.png", "quib idle SW body ss.png"},
};

TEST_F(PlayerStateMachineTest, InitializeBuildsTheFourteenStatesAndStartsIdleOnTheFloor)
{
    // The position is static and may hold a value from an earlier test; clearing it proves that
    // the (0, 90) below was set by this load.
    PlayerStateMachine::InitialPosition = {};
    StartCourse();
    PlayerStateMachine* machine = Machine();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(PlayerStateMachine::sInstance, machine);
    EXPECT_EQ(machine->m_name, "player state machine");
    EXPECT_EQ(PlayerStateMachine::InitialPosition, (Vec2{0, 90})) << "read from the level";
    EXPECT_EQ(PlayerStateMachine::LastCheckpointPosition, (Vec2{0, 90}));
    EXPECT_EQ(PlayerStateMachine::GloveCounter, 1u);

    ASSERT_EQ(machine->mStates.size(), std::size(kStates));
    for (size_t i = 0; i < std::size(kStates); ++i)
    {
        const StateRow& row = kStates[i];
        PlayerSM::PlayerState* state = StateAt(i);
        ASSERT_NE(state, nullptr);
        SCOPED_TRACE(row.mName);
        EXPECT_EQ(state->mName, row.mName);
        EXPECT_EQ(state->mSize, row.mSize);
        EXPECT_EQ(state->mRows, 1);
        EXPECT_EQ(state->mColumns, row.mFrames);
        EXPECT_EQ(state->mSprites, row.mFrames);
        EXPECT_EQ(state->mDelays.size(), static_cast<size_t>(row.mFrames));
        EXPECT_EQ(state->mTexture, GetTexture(row.mTexture));
        // Two failed lookups would both be null and compare equal above, so the texture must also
        // exist.
        EXPECT_NE(state->mTexture, nullptr);
    }

    Steps(30);
    // The whole log, from the start of the course: 30 quiet frames on the floor add no fall and no
    // landing.
    EXPECT_EQ(mVisited, (std::vector<std::string>{"Idle_State"}));
    EXPECT_FALSE(machine->mInAir);
    EXPECT_NEAR(Position().y, 90.0f, 0.5f) << "stands on the floor";
    EXPECT_EQ(machine->mReferenceSize, (Vec2{105, 180}));
    EXPECT_EQ(PlayerTransform()->mScale, (Vec2{105, 180}));
    EXPECT_EQ(Player()->GetComponent<Graphics::AnimComp>()->mTexture, GetTexture("Idle body_NG.png"));
}

TEST_F(PlayerStateMachineTest, TheThirdLoadAndLaterStartWithGloves)
{
    StartCourse();
    Reload();
    EXPECT_EQ(PlayerStateMachine::GloveCounter, 2u);
    // The counter reads 1, 2, 2, 2 after loads one to four, so it cannot tell the second load from
    // the third. Only the textures show where the gloves begin.
    EXPECT_EQ(StateAt(0)->mTexture, GetTexture("Idle body_NG.png")) << "the second load is still bare-handed";
    for (int load = 3; load <= 4; ++load)
    {
        Reload();
        SCOPED_TRACE(load);
        EXPECT_EQ(PlayerStateMachine::GloveCounter, 2u) << "counts no further";
        for (size_t i = 0; i < std::size(kStates); ++i)
            EXPECT_EQ(StateAt(i)->mTexture, GetTexture(kStates[i].mGloveTexture)) << kStates[i].mName;
    }
    // The checks above read the states' own textures; after one more update the animation
    // component must show the glove picture too.
    Step();
    EXPECT_EQ(Player()->GetComponent<Graphics::AnimComp>()->mTexture, GetTexture("Idle body.png"));
}

TEST_F(PlayerStateMachineTest, TheColliderKeepsTheReferenceSizeInEveryState)
{
    StartCourse();
    // Standing idle first gives the machine its reference size of 105 x 180, which the walk must
    // then keep.
    Steps(2);
    Collider* collider = Player()->GetComponent<Collider>();
    Transform2D* transform = PlayerTransform();
    Hold('D');
    Steps(3);
    ASSERT_EQ(StateName(), "MoveRight_State");
    EXPECT_EQ(transform->mScale, (Vec2{200, 180}));
    // The collider's scale is relative to the transform's. The walk picture is 200 wide, so the
    // collider must shrink to 0.525 for 200 x 0.525 = 105, while the height of 180 needs a factor
    // of 1.
    EXPECT_FLOAT_EQ(transform->mScale.x * collider->colliderTransform.mScale.x, 105.0f);
    EXPECT_FLOAT_EQ(transform->mScale.y * collider->colliderTransform.mScale.y, 180.0f);
}

TEST_F(PlayerStateMachineTest, LockedInputIgnoresWalkAndJumpAndStopsAWalk)
{
    StartCourse();
    Steps(2);
    Machine()->mInputLocked = true;
    for (char key : {'W', 'A', 'D'})
        Hold(key);
    Steps(10);
    EXPECT_EQ(mVisited, (std::vector<std::string>{"Idle_State"}));
    EXPECT_NEAR(Position().x, 0.0f, 0.01f);

    Machine()->mInputLocked = false;
    // W and A are still down from the locked part. Left held, W would ask for a jump and A would
    // win over D.
    ReleaseAll();
    Hold('D');
    Steps(3);
    ASSERT_EQ(StateName(), "MoveRight_State");
    // D stays held, so only the lock can be what ends the walk.
    Machine()->mInputLocked = true;
    Steps(2);
    EXPECT_EQ(StateName(), "Idle_State");
}
}

namespace
{
// Adds no set-up of its own, so each test chooses how much of the world exists.
class PlayerStateMachineDataTest : public PlayerFixture
{
};

TEST_F(PlayerStateMachineDataTest, APlayerMissingItsPartsNeitherCrashesNorMoves)
{
    StartHeadless();
    // A position to keep, but no body, collider, animation or head.
    GameObject* player = GameObjectManager::Instance().CreateObject("player", true);
    PlayerStateMachine* machine = player->AddComponent<PlayerStateMachine>();
    ASSERT_EQ(machine->mStates.size(), 14u);
    const Vec2 start = player->mTransform->mPosition;
    for (char key : {'A', 'D', 'W', 'S'})
    {
        Hold(key);
        Steps(8);
        Release(key);
    }
    // Without this, the unchanged position below would also pass if no key had reached the
    // machine.
    EXPECT_NE(std::find(mVisited.begin(), mVisited.end(), "MoveLeft_State"), mVisited.end()) << "the keys were read";
    EXPECT_EQ(player->mTransform->mPosition, start) << "nothing to move it with";
    // Climbing without a surface to climb on lets go at once.
    const std::pair<State*, char> climbs[] = {{machine->GetState<PlayerSM::HorizontalClimb_State>(), 'D'},
                                              {machine->GetState<PlayerSM::HorizontalClimb_State>(), 'A'},
                                              {machine->GetState<PlayerSM::VerticalClimb_State>(), 'W'},
                                              {machine->GetState<PlayerSM::VerticalClimb_State>(), 'S'}};
    for (const auto& [state, key] : climbs)
    {
        // Entering the wall lifts the player by one step; nothing climbs on from there.
        const Vec2 before = player->mTransform->mPosition;
        // The wall climb moves the player up by 4 on entry, so that much is allowed for; the
        // ceiling climb must leave the position exactly as it was.
        const Vec2 entry = state == machine->GetState<PlayerSM::VerticalClimb_State>() ? Vec2{0, 4} : Vec2{0, 0};
        machine->RequestState(state);
        Hold(key);
        Steps(3);
        Release(key);
        EXPECT_EQ(player->mTransform->mPosition, before + entry) << state->mName << " with " << key;
        // Only leaving the climb is required here, not which state follows it.
        EXPECT_NE(machine->mCurrentState, state) << state->mName << " with " << key;
    }
    machine->RequestState(machine->GetState<PlayerSM::ZClimb_State>());
    Hold('W');
    Steps(3);
    Release('W');
    // Asks for no particular state after ZClimb_State, just that the machine still has a current
    // one with a name.
    EXPECT_FALSE(machine->mCurrentState->mName.empty());
}

TEST_F(PlayerStateMachineDataTest, AClimbBeforeTheFirstStandKeepsTheCollider)
{
    // No Steps follow the start, unlike in the collider test above: a stand on the floor would set
    // the reference size and the climb would then resize the box.
    StartCourse();
    Collider* collider = Player()->GetComponent<Collider>();
    const Vec2 before = collider->colliderTransform.mScale;
    Machine()->ChangeState<PlayerSM::HorizontalClimb_State>();
    Step();
    EXPECT_EQ(collider->colliderTransform.mScale, before) << "no reference size yet: the box is left as authored";
}
}
