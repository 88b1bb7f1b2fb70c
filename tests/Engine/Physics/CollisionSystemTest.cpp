/*
 * Drives the collision system through its contact cycle and checks events, positions and
 * velocities. Most tests place boxes by hand and call StepOnce, which runs the collision step
 * alone, so gravity and movement do not disturb the numbers. Tests about pausing, event order or
 * coming to rest run whole engine frames instead. Listeners added to the objects log an event as
 * kind, first object, second object, and the contacts kept from the last step are read directly
 * from the system. The last test follows a collider from its level entry to its world box.
 */
#include "Engine/Core/Globals.h"
#include "Engine/Levels/LevelHooks.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Graphics/GraphicsComponents/LineRenderer.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/MessageBox.h"

#include "Support/PhysicsFixture.h"
#include "Support/RecordingComponents.h"

#include <algorithm>

namespace
{
using Events = std::vector<std::string>;

class CollisionSystemTest : public PhysicsFixture
{
protected:
    // Runs one step and then makes its contacts the previous ones. The next step needs them to
    // tell a start from a persisting contact and to notice an end. Tests that read
    // mPreviousContacts afterwards see the contacts just found.
    void StepOnce()
    {
        CollisionSystem::Instance().Step();
        CollisionSystem::Instance().RollOverContacts();
    }

    static RigidBody* Body(GameObject* object) { return object->GetComponent<RigidBody>(); }
    // Returns a reference, so a test can move an object by assigning to the result.
    static Vec2& Position(GameObject* object) { return object->mTransform->mPosition; }
};

TEST_F(CollisionSystemTest, DroppedBoxComesToRestOnTheFloorStartingOnceThenPersisting)
{
    StartLevel("box-on-floor.level");
    GameObject* box = FindObjectByName("box");
    GameObject* floor = FindObjectByName("floor");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(floor, nullptr);
    EXPECT_TRUE(GetRecordedMessageBoxes().empty());
    auto* boxLog = box->AddComponent<ContactListener>();
    auto* floorLog = floor->AddComponent<ContactListener>();

    int framesBeforeContact = 0;
    // The limit of 200 frames makes a box that never lands fail the test instead of hanging it.
    while (boxLog->mEvents.empty() && framesBeforeContact < 200)
    {
        RunFrames(1);
        ++framesBeforeContact;
    }
    // The loop ended on the frame that logged the start, so 120 further frames add 120 persisting
    // events, 121 in total.
    RunFrames(120);
    ASSERT_FALSE(boxLog->mEvents.empty()) << "the box never reached the floor";
    EXPECT_EQ(boxLog->mEvents.front(), "Started box floor");
    EXPECT_EQ(std::count(boxLog->mEvents.begin(), boxLog->mEvents.end(), "Started box floor"), 1);
    EXPECT_EQ(std::count(boxLog->mEvents.begin(), boxLog->mEvents.end(), "Persisted box floor"), 120);
    EXPECT_EQ(boxLog->mEvents.size(), 121u) << "nothing ended";
    EXPECT_EQ(floorLog->mEvents, boxLog->mEvents) << "both objects get the same events, box first as A";

    // At rest: after each step it sits on the floor; gravity sinks it by one step before the next.
    EXPECT_NEAR(Position(box).y, 10.0f - 0.128f, 1e-3f);
    // The floor stops the fall in the step and gravity then adds -8 of speed. Over a frame of
    // 0.016 that gives the sink of 8 * 0.016 = 0.128 in the height above.
    EXPECT_NEAR(Body(box)->mVelocity.y, -8.0f, 1e-3f);
    EXPECT_EQ(Position(floor), (Vec2{0.0f, -50.0f})) << "a static floor never moves";
    EXPECT_NEAR(boxLog->mLast.mNormal.y, -1.0f, 1e-6f) << "from the box toward the floor";
}

// The boxes overlap by 10 - 9 = 1 in x and by 10 - 5 = 5 in y. The smaller overlap decides the
// axis, so the normal is (1, 0) with depth 1, each box moves half a unit, and y stays exactly as
// it was.
TEST_F(CollisionSystemTest, EqualMassesSplitTheTenByTenCorrection)
{
    GameObject* a = MakeBox("a", {0, 0}, {10, 10}, false);
    GameObject* b = MakeBox("b", {9, 5}, {10, 10}, false);
    StepOnce();
    EXPECT_NEAR(Position(a).x, -0.5f, 1e-5f);
    EXPECT_NEAR(Position(b).x, 9.5f, 1e-5f);
    EXPECT_EQ(Position(a).y, 0.0f);
    EXPECT_EQ(Position(b).y, 5.0f);
    ASSERT_EQ(CollisionSystem::Instance().mPreviousContacts.size(), 1u);
    const ContactRecord& record = CollisionSystem::Instance().mPreviousContacts[0];
    EXPECT_EQ(record.mColliderA, ColliderOf(a));
    EXPECT_EQ(record.mNormal, (Vec2{1.0f, 0.0f}));
    EXPECT_EQ(record.mDepth, 1.0f);
}

TEST_F(CollisionSystemTest, ContactStartsOncePersistsAndEndsOnceForBoth)
{
    GameObject* mover = MakeBox("mover", {0, 0}, {10, 10}, false);
    GameObject* wall = MakeBox("wall", {5, 0}, {10, 10}, true);
    Body(mover)->mInvMass = 0.0f; // immovable this test: the pair keeps overlapping
    auto* moverLog = mover->AddComponent<ContactListener>();
    auto* wallLog = wall->AddComponent<ContactListener>();
    for (int i = 0; i < 3; ++i)
        StepOnce();
    Position(mover) = {100, 0};
    StepOnce();
    // A second step after the separation shows that the end is not repeated.
    StepOnce();
    const Events expected{"Started mover wall", "Persisted mover wall", "Persisted mover wall", "Ended mover wall"};
    EXPECT_EQ(moverLog->mEvents, expected);
    EXPECT_EQ(wallLog->mEvents, expected);
}

TEST_F(CollisionSystemTest, GhostOverlapReportsButMovesNothing)
{
    // The ghost reaches down to y = -1 and the floor up to y = 0, so a solid box would be pushed
    // up by 1 and lose its downward speed.
    GameObject* ghost = MakeBox("ghost", {0, 4}, {10, 10}, false);
    MakeBox("floor", {0, -5}, {100, 10}, true, "Floor");
    ColliderOf(ghost)->isGhost = true;
    Body(ghost)->mVelocity = {0, -50};
    auto* log = ghost->AddComponent<ContactListener>();
    StepOnce();
    StepOnce();
    EXPECT_EQ(log->mEvents, (Events{"Started ghost floor", "Persisted ghost floor"}));
    EXPECT_EQ(Position(ghost), (Vec2{0, 4}));
    EXPECT_EQ(Body(ghost)->mVelocity, (Vec2{0, -50}));
    EXPECT_EQ(log->mLast.mNormal, (Vec2{0, 0})) << "overlap-only records carry zeros";
    EXPECT_EQ(log->mLast.mDepth, 0.0f);
}

TEST_F(CollisionSystemTest, OverlapAndIgnorePairsFromTheTable)
{
    // The player overlaps all three other boxes. Hazard is set to Overlap, which reports without
    // pushing, while the fly and the second player box are set to Ignore and must leave no event.
    GameObject* player = MakeBox("player", {0, 0}, {10, 10}, false, "Player");
    GameObject* spikes = MakeBox("spikes", {2, 0}, {10, 10}, true, "hazard");
    MakeBox("fly", {0, 2}, {10, 10}, false, "FlyCollisionGroup");
    MakeBox("other", {0, -2}, {10, 10}, false, "Player");
    auto* log = player->AddComponent<ContactListener>();
    StepOnce();
    EXPECT_EQ(log->mEvents, (Events{"Started player spikes"}));
    EXPECT_EQ(Position(player), (Vec2{0, 0}));
    EXPECT_EQ(Position(spikes), (Vec2{2, 0}));
}

// The boxes clearly overlap, so only their both being static can keep the log and the contact list
// empty.
TEST_F(CollisionSystemTest, StaticPairsAreNeverTested)
{
    GameObject* a = MakeBox("a", {0, 0}, {10, 10}, true);
    MakeBox("b", {1, 1}, {10, 10}, true);
    auto* log = a->AddComponent<ContactListener>();
    StepOnce();
    StepOnce();
    EXPECT_TRUE(log->mEvents.empty());
    EXPECT_TRUE(CollisionSystem::Instance().mPreviousContacts.empty());
}

TEST_F(CollisionSystemTest, DisabledObjectEndsItsContactsAtTheNextStep)
{
    GameObject* mover = MakeBox("mover", {0, 0}, {10, 10}, false);
    GameObject* wall = MakeBox("wall", {5, 0}, {10, 10}, true);
    // As a ghost the mover is not pushed away, so the boxes still overlap when the wall is
    // disabled and the end can come only from the mode.
    ColliderOf(mover)->isGhost = true;
    auto* moverLog = mover->AddComponent<ContactListener>();
    auto* wallLog = wall->AddComponent<ContactListener>();
    StepOnce();
    wall->mMode = 3;
    StepOnce();
    // One more step shows that the end is told once and that the disabled wall starts no new
    // contact.
    StepOnce();
    EXPECT_EQ(moverLog->mEvents, (Events{"Started mover wall", "Ended mover wall"}));
    EXPECT_EQ(wallLog->mEvents, moverLog->mEvents) << "a disabled object still hears its contact end";
}

TEST_F(CollisionSystemTest, DestroyedObjectLeavesItsContactsSilently)
{
    GameObject* mover = MakeBox("mover", {0, 0}, {10, 10}, false);
    GameObject* crate = MakeBox("crate", {5, 0}, {10, 10}, true);
    ColliderOf(mover)->isGhost = true;
    auto* log = mover->AddComponent<ContactListener>();
    StepOnce();
    crate->Kill();
    // The crate is removed before the next step, while a contact with it is still on record. The
    // mover hears no end, since there is no partner left to name in the event.
    GameObjectManager::Instance().RemoveDead();
    StepOnce();
    EXPECT_EQ(log->mEvents, (Events{"Started mover crate"}));
    EXPECT_TRUE(CollisionSystem::Instance().mStaticColliders.empty());
}

TEST_F(CollisionSystemTest, KilledColliderIsNotTestedAndLeavesTheListsOnUpkeep)
{
    GameObject* mover = MakeBox("mover", {0, 0}, {10, 10}, false);
    GameObject* crate = MakeBox("crate", {5, 0}, {10, 10}, true);
    // Kills the component and leaves its object alive. The step runs before the upkeep, so the
    // dead collider has to be skipped even if it is still listed.
    ColliderOf(crate)->Kill();
    StepOnce();
    EXPECT_TRUE(CollisionSystem::Instance().mPreviousContacts.empty());
    CollisionSystem::Instance().MaintainLists();
    EXPECT_TRUE(CollisionSystem::Instance().mStaticColliders.empty());
    EXPECT_EQ(CollisionSystem::Instance().mDynamicColliders, (std::vector<Collider*>{ColliderOf(mover)}));
}

TEST_F(CollisionSystemTest, UpkeepMovesCollidersWhoseBodyChangedKind)
{
    GameObject* a = MakeBox("a", {0, 0}, {10, 10}, false);
    GameObject* b = MakeBox("b", {50, 0}, {10, 10}, true);
    GameObject* c = MakeBox("c", {90, 0}, {10, 10}, true);
    Body(a)->isStatic = true;
    Body(b)->isStatic = false;
    CollisionSystem& system = CollisionSystem::Instance();
    system.MaintainLists();
    // The comparison includes order: c keeps its place and a joins behind it.
    EXPECT_EQ(system.mStaticColliders, (std::vector<Collider*>{ColliderOf(c), ColliderOf(a)}));
    EXPECT_EQ(system.mDynamicColliders, (std::vector<Collider*>{ColliderOf(b)}));
}

struct BounceCase
{
    const char* label;
    bool isBouncy;
    float restitution;
    Vec2 velocity;
    Vec2 expected;
};

class BounceTest : public CollisionSystemTest, public ::testing::WithParamInterface<BounceCase>
{
};

// The ball's lower edge is at y = -1 and the floor's top at y = 0, so the ball rises by 1 to y =
// 5. The floor is static and takes no share of the correction.
TEST_P(BounceTest, StaticFloorReflectsTheNormalVelocityWithRestitution)
{
    GameObject* ball = MakeBox("ball", {0, 4}, {10, 10}, false);
    MakeBox("floor", {0, -5}, {100, 10}, true, "Floor");
    RigidBody* body = Body(ball);
    body->isBouncy = GetParam().isBouncy;
    body->mRestitution = GetParam().restitution;
    body->mVelocity = GetParam().velocity;
    StepOnce();
    EXPECT_NEAR(body->mVelocity.x, GetParam().expected.x, 1e-4f);
    EXPECT_NEAR(body->mVelocity.y, GetParam().expected.y, 1e-4f);
    EXPECT_NEAR(Position(ball).y, 5.0f, 1e-5f) << "pushed fully out of the immovable floor";
}

INSTANTIATE_TEST_SUITE_P(Cases, BounceTest,
                         ::testing::Values(BounceCase{"Dead", false, 0, {30, -100}, {30, 0}},
                                           BounceCase{"Elastic", true, 1, {30, -100}, {30, 100}},
                                           BounceCase{"Half", true, 0.5f, {0, -100}, {0, 50}},
                                           BounceCase{"AlreadySeparating", false, 0, {0, 40}, {0, 40}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CollisionSystemTest, PausedFramesProduceNoCollisionEvents)
{
    StartLevel("");
    ClearCollisionGroups();
    SetUpLevelCollisionGroups();
    GameObject* a = MakeBox("a", {0, 0}, {10, 10}, false);
    MakeBox("b", {5, 0}, {10, 10}, true);
    // Without gravity the box moves only when the contact pushes it.
    Body(a)->mAffectedByGravity = false;
    auto* log = a->AddComponent<ContactListener>();
    gGamePaused = true;
    RunFrames(2);
    EXPECT_TRUE(log->mEvents.empty());
    gGamePaused = false;
    RunFrames(2);
    // The first unpaused frame logs a start, not a persisting contact, so the paused frames left
    // no contact on record. It also pushes a out to x = -5, where the edges just meet, and that
    // still counts as contact in the second frame.
    EXPECT_EQ(log->mEvents, (Events{"Started a b", "Persisted a b"}));
}

// Whole engine frames: a contact that ends is told before one that starts in the same
// step, so a handler that clears a flag on the end does not undo the new start.
TEST_F(CollisionSystemTest, AnEndIsToldBeforeAStartInTheSameFrame)
{
    StartLevel("");
    ClearCollisionGroups();
    SetUpLevelCollisionGroups();
    GameObject* mover = MakeBox("mover", {0, 0}, {10, 10}, false);
    MakeBox("left", {5, 0}, {10, 10}, true);
    MakeBox("right", {105, 0}, {10, 10}, true);
    Body(mover)->mAffectedByGravity = false;
    // Immovable, so the first contact does not push it and the position set below is the only
    // thing that separates it from the left box.
    Body(mover)->mInvMass = 0.0f;
    auto* log = mover->AddComponent<ContactListener>();
    RunFrames(1);
    // The jump from 0 to 100 leaves the left box and lands on the right one, so the next step has
    // both an end and a start to report.
    Position(mover) = {100, 0};
    RunFrames(1);
    EXPECT_EQ(log->mEvents, (Events{"Started mover left", "Ended mover left", "Started mover right"}));
}

// Journals "Contact <own name>" when a contact starts.
class ContactJournal : public Component
{
public:
    void Initialize() override
    {
        mOwner->mEvents.RegisterHandler(this, &ContactJournal::OnStarted);
        EventDispatcher::Instance().Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionStarted>());
    }
    void OnStarted(OnCollisionStarted*) { Journal().push_back("Contact " + mOwner->mName); }
};

// The frame's collision step delivers its events before any component's update of that
// frame, even the update of an object that comes first in the list.
TEST_F(CollisionSystemTest, CollisionHandlersRunBeforeTheFramesUpdates)
{
    StartLevel("");
    ClearCollisionGroups();
    SetUpLevelCollisionGroups();
    // Created before the mover, so its update comes first among the updates. If events were
    // delivered during the mover's own update, "Update first" would stand ahead of the contact
    // line.
    GameObject* first = GameObjectManager::Instance().CreateObject("first", true);
    first->AddComponent<Recorder>()->mLabel = "first";
    GameObject* mover = MakeBox("mover", {0, 0}, {10, 10}, false);
    MakeBox("wall", {5, 0}, {10, 10}, true);
    Body(mover)->mAffectedByGravity = false;
    mover->AddComponent<ContactJournal>();
    mover->AddComponent<Recorder>()->mLabel = "mover";
    // Drops whatever the setup wrote, leaving the lines of the single frame that follows.
    Journal().clear();
    RunFrames(1);
    EXPECT_EQ(Journal(), (Events{"Contact mover", "Update first", "Update mover", "LateUpdate first", "LateUpdate mover"}));
}

// The entry has no RigidBody, gives only the first scale factor of the collider and writes the
// group name in mixed case, so the defaults and the conversion on loading are tested as well.
TEST_F(CollisionSystemTest, ColliderReadFromALevelEntry)
{
    Json::Value entry;
    entry["Name"] = "thing";
    entry["components"][0]["Type"] = "class Transform2D";
    entry["components"][0]["data"]["mScale"][0] = 100.0f;
    entry["components"][0]["data"]["mScale"][1] = 40.0f;
    entry["components"][0]["data"]["mPosition"][0] = 10.0f;
    entry["components"][0]["data"]["mPosition"][1] = 0.0f;
    entry["components"][0]["data"]["mAngle"] = 0.5f;
    Json::Value& collider = entry["components"][1];
    collider["Type"] = "class Collider";
    collider["data"]["collisionGroupName"] = "SHEEPCollisionGroup";
    collider["data"]["colliderTransform"]["mPosition"][0] = 5.0f;
    collider["data"]["colliderTransform"]["mPosition"][1] = -3.0f;
    collider["data"]["colliderTransform"]["mScale"][0] = 0.5f;
    collider["data"]["colliderTransform"]["mAngle"] = 0.25f;
    GameObject* object = GameObjectManager::Instance().CreateObject("thing");
    object->FromJson(entry);
    Collider* c = ColliderOf(object);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->collisionGroupName, "sheepcollisiongroup");
    EXPECT_EQ(c->mGroup.mBit, GetCollisionGroup("SheepCollisionGroup").mBit);
    EXPECT_EQ(c->colliderTransform.mScale, (Vec2{0.5f, 1.0f})) << "a zero scale factor becomes 1";
    ASSERT_NE(c->GetBody(), nullptr) << "a static body is added";
    EXPECT_TRUE(c->GetBody()->isStatic);
    // The centre adds up to (10 + 5, 0 - 3), the size multiplies to (100 * 0.5, 40 * 1), and the
    // angles add to 0.5 + 0.25.
    const WorldBox box = c->GetWorldBox();
    EXPECT_EQ(box.mCenter, (Vec2{15.0f, -3.0f})) << "the offset is neither rotated nor scaled";
    EXPECT_EQ(box.mSize, (Vec2{50.0f, 40.0f}));
    EXPECT_EQ(box.mAngle, 0.75f);
    EXPECT_EQ(c->mShape, kAxisAlignedBox) << "the shape follows the angle from the first Update";
    c->Update();
    EXPECT_EQ(c->mShape, kRotatedBox);
    auto* lines = object->GetComponent<Graphics::LineRenderer>();
    ASSERT_NE(lines, nullptr) << "the collider brings its outline";
    // Update leaves 8 points in the outline and LateUpdate takes them away again, so the outline
    // does not pile up from frame to frame.
    EXPECT_EQ(lines->mPointCount, 8u);
    c->LateUpdate();
    EXPECT_EQ(lines->mPointCount, 0u);
    // Loading alone has put the collider in the static list, once, to match the static body it was
    // given.
    EXPECT_EQ(CollisionSystem::Instance().mStaticColliders, (std::vector<Collider*>{c}));
    EXPECT_TRUE(GetRecordedMessageBoxes().empty());
}
}
