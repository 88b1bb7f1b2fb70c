/*
 * Checks what a state with an animation does when a state machine enters it: it runs its own entry
 * code, then copies its sheet layout, timing and texture to the object's animation component and
 * starts from the first frame. A small test state counts its entries and can swap its texture on
 * the way in. The tests build a machine with or without the component and trigger the entry
 * through the machine's Update.
 */
#include "Game/StateMachine/AnimState.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Game/StateMachine/StateMachine.h"

#include "Support/EngineFixture.h"

namespace
{
class Jumping : public AnimState
{
public:
    void OnEnter() override
    {
        ++mEntries;
        // A state may change its own animation on entry; it shows in the same entry.
        if (mSwapTexture)
            mTexture = mSwapTexture;
    }
    int mEntries = 0;
    Graphics::Texture* mSwapTexture = nullptr;
};

// Has no settings of its own and serves as the place to go, so that Jumping can be left and
// entered again.
class Other : public AnimState
{
};

class AnimStateTest : public EngineFixture
{
protected:
    // Builds the object and gives the state values that are easy to recognise. Nothing is entered
    // yet: the state is only set as the next one, so each test can first prepare the component and
    // then let Update enter it.
    Jumping* MakeMachine(bool withAnim)
    {
        GameObject* object = GameObjectManager::Instance().CreateObject("animated", true);
        if (withAnim)
            mAnim = object->AddComponent<Graphics::AnimComp>();
        mMachine = object->AddComponent<StateMachine>();
        Jumping* state = mMachine->AddState<Jumping>();
        mMachine->AddState<Other>();
        state->mRows = 2;
        state->mColumns = 3;
        state->mSprites = 5;
        state->mDuration = 4.0f;
        state->mSpeed = 0.5f;
        // The textures are addresses of plain integers. They serve only to be compared and must
        // never be read or drawn as textures.
        state->mTexture = reinterpret_cast<Graphics::Texture*>(&mFakeTextures[0]);
        // One delay for each of the five sprites.
        state->mDelays = {0.1f, 0.2f, 0.3f, 0.4f, 999.0f};
        state->mLoop = false;
        mMachine->mInitialState = mMachine->mNextState = state;
        return state;
    }

    StateMachine* mMachine = nullptr;
    Graphics::AnimComp* mAnim = nullptr;
    int mFakeTextures[2] = {};
};

TEST_F(AnimStateTest, EnteringCopiesTheAnimationAndRestartsIt)
{
    Jumping* state = MakeMachine(true);
    // The component gets leftovers that differ from the state's values, so the checks below can't
    // pass unless the entry has overwritten them.
    mAnim->mFrame = 3;
    mAnim->mFrameTime = 0.7f;
    mAnim->mPlaying = false;
    mAnim->CompDelays = {1.0f};
    // The state's own entry code replaces the texture, so the component can show this one only if
    // the copying comes after OnEnter.
    state->mSwapTexture = reinterpret_cast<Graphics::Texture*>(&mFakeTextures[1]);
    mMachine->Update();

    EXPECT_EQ(mAnim->CompRows, 2);
    EXPECT_EQ(mAnim->CompColumns, 3);
    EXPECT_EQ(mAnim->CompSprites, 5);
    EXPECT_FLOAT_EQ(mAnim->CompDuration, 4.0f);
    EXPECT_FLOAT_EQ(mAnim->mSpeed, 0.5f);
    EXPECT_EQ(mAnim->CompDelays, state->mDelays);
    EXPECT_FALSE(mAnim->mLoop);
    EXPECT_EQ(mAnim->mTexture, reinterpret_cast<Graphics::Texture*>(&mFakeTextures[1]))
        << "the texture chosen in OnEnter is the one applied";
    EXPECT_EQ(mAnim->mFrame, 0u);
    EXPECT_FLOAT_EQ(mAnim->mFrameTime, 0.0f);
    EXPECT_FALSE(mAnim->mPlaying) << "the playing flag is the state's business";

    // Re-entry after another state copies again, whatever the component shows meanwhile.
    mMachine->ChangeState<Other>();
    mMachine->Update();
    // Moves the frame off zero again, so the zero below must come from the second entry.
    mAnim->mFrame = 2;
    mMachine->ChangeState<Jumping>();
    mMachine->Update();
    EXPECT_EQ(mAnim->mFrame, 0u);
    EXPECT_EQ(mAnim->CompSprites, 5);
}

TEST_F(AnimStateTest, WithoutAnAnimCompOnlyTheStatesOwnEntryRuns)
{
    Jumping* state = MakeMachine(false);
    // Without a component the entry must still work: the leftover time is reset and OnEnter runs
    // once.
    state->mTimeInState = 3.0;
    mMachine->Update();
    EXPECT_EQ(state->mEntries, 1);
    EXPECT_DOUBLE_EQ(state->mTimeInState, 0.0);
}
}
