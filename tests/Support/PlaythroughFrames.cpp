/*
 * Plays a recorded run and checks that the picture agrees with the game state at its notable
 * moments: respawns, lever switches, checkpoints, pauses and the exit. PlayWatched hooks a
 * MomentWatch into the graphics system just before the buffer swap, then lets Play drive the
 * frames. In each of them the watch compares the game state with what it last saw, queues a Due
 * for a change, and checks the queued ones whose frame has come. The level must be started before
 * the watch is built, because its constructor collects the objects to follow, and the hook must be
 * cleared before the watch is destroyed.
 */
#include "Support/PlaythroughFrames.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Globals.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Messaging/Events.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/Window.h"
#include "Game/LevelObjects/Activable.h"
#include "Game/LevelObjects/ActivObject.h"
#include "Game/LevelObjects/Collectibles.h"
#include "Game/LevelObjects/Laser.h"
#include "Game/LevelObjects/PropulsionActiv.h"
#include "Game/LevelObjects/TrapDoor.h"
#include "Game/Player/Respawn/Checkpoint.h"
#include "Game/UI/HUDManager.h"
#include "Game/UI/LevelSummary.h"
#include "Support/FrameChecks.h"
#include "Support/GLFixture.h"

#include <GL/glew.h>

#include <cstdlib>
#include <limits>
#include <sstream>

namespace
{
// Frames from the moment to the frame checked: long enough for what follows the
// moment to be shown (a target's look is applied in its next update), short
// enough that the player still sees the moment's outcome.
constexpr int kRespawnDelay = 3;
// Counted in drawn frames: a lever seen flipped in frame 100 is checked in frame 106.
constexpr int kSwitchDelay = 6;
constexpr int kPauseDelay = 2;

// Looked up by name in the frame being checked, and each of them is expected to be drawn there.
const char* const kPauseMenu[] = {"pause_menu",      "continue_button", "exit_button",   "options_button",
                                  "controls_button", "credits_object",  "out_object"};

// Only counts. The event may arrive at any point of a frame, so the watch compares mCount with its
// own last value at draw time instead of reacting in the handler.
class RespawnCounter : public Component
{
public:
    void Initialize() override
    {
        // Two steps are needed: the owner's mEvents learns which method handles the event, and the
        // global dispatcher learns to pass that event on to mEvents.
        mOwner->mEvents.RegisterHandler(this, &RespawnCounter::OnRespawn);
        EventDispatcher::Instance().Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnPlayerRespawn>());
    }
    // The dispatcher was given the address of the owner's mEvents, so the subscription has to end
    // while the owner still exists.
    ~RespawnCounter() override
    {
        EventDispatcher::Instance().Unsubscribe(&mOwner->mEvents, Messaging::KeyOf<OnPlayerRespawn>());
    }
    void OnRespawn(OnPlayerRespawn*) { ++mCount; }

    int mCount = 0;
};

// Drawn first in every frame (lowest z of the farthest layer): shuts the scissor so
// nothing of a frame nobody reads is rasterised, which is most of a frame's cost on
// a software renderer. Open puts the scissor back as the cameras left it.
class ShutScissor : public Graphics::Renderable
{
public:
    void Draw(Graphics::Camera*) override
    {
        // Returning here leaves mShut false, so the matching Open does nothing and the frame is
        // rasterised in full. The GL calls below need a context.
        if (!mActive || !GraphicsSystem::Instance().mHasContext)
            return;
        // The box and the enable flag must be read before they are overwritten, as Open restores
        // exactly these values.
        glGetIntegerv(GL_SCISSOR_BOX, mBox);
        mWasEnabled = glIsEnabled(GL_SCISSOR_TEST);
        glEnable(GL_SCISSOR_TEST);
        // With the test enabled, an empty box rejects every pixel, for clears as well as draws.
        glScissor(0, 0, 0, 0);
        mShut = true;
    }
    void Open()
    {
        // Without a preceding shut the saved box is empty or stale, and restoring it would clip
        // later frames. This also makes a second call harmless.
        if (!mShut)
            return;
        mShut = false;
        glScissor(mBox[0], mBox[1], mBox[2], mBox[3]);
        if (!mWasEnabled)
            glDisable(GL_SCISSOR_TEST);
    }

    // Switched by MomentWatch around a check; it takes effect at the next Draw.
    bool mActive = true;

private:
    GLint mBox[4] = {0, 0, 0, 0};
    GLboolean mWasEnabled = GL_FALSE;
    bool mShut = false;
};

std::string Digit(int value) { return "HUD_" + std::to_string(value) + ".png"; }

// The medal the HUD must show once the count reached count of total; empty keeps the last.
std::string MedalFor(int count, int total)
{
    // The casts matter: in integers 3 of 4 would give 0 instead of 0.75.
    const float share = static_cast<float>(count) / static_cast<float>(total);
    // Tested from the highest medal down with strict comparisons, so a share exactly on a
    // threshold gets the medal below it.
    if (share > gMedalThresholds.mGold)
        return "HUD_gold_medal.png";
    if (share > gMedalThresholds.mSilver)
        return "HUD_silver_medal.png";
    if (share > gMedalThresholds.mBronze)
        return "HUD_bronce_medal.png";
    return "";
}

// Whether a driven object of this kind shows nothing while it is off.
bool HidesWhenOff(const ActivObject* driven)
{
    // A dynamic_cast of null yields null, so a target that is gone gives false and nothing is
    // expected of it.
    return dynamic_cast<const Laser*>(driven) || dynamic_cast<const TrapDoor*>(driven) ||
           dynamic_cast<const PropulsionActiv*>(driven);
}

// A moment that was noticed and waits for its frame. The objects are held weakly because they may
// be destroyed during the delay.
struct Due
{
    FrameMoment mMoment;
    int mFrame;
    std::string mWhat;
    WeakRef<GameObject> mSubject;
    std::vector<WeakRef<GameObject>> mTurnedOn;
    std::vector<WeakRef<GameObject>> mTurnedOff;
};

// The last seen state of a lever and of what it drives. A change is found by comparing with it, so
// it must be refreshed whenever a difference is handled.
struct LeverWatch
{
    WeakRef<Activable> mLever;
    bool mWasOn = false;
    std::vector<std::pair<WeakRef<ActivObject>, bool>> mTargets;
};

// Watches the run from inside each frame's draw and checks the frames that are due.
class MomentWatch
{
public:
    // Results go into the caller's vector, so they outlive the watch. Setting QUIB_SAVE_FRAMES to
    // any value, even an empty one, saves every checked frame and not just the failed ones.
    MomentWatch(std::vector<CheckedFrame>& checked, std::string prefix, PlaythroughFramesFixture::FrameWatch watch)
        : mChecked(checked), mPrefix(std::move(prefix)), mSaveAll(std::getenv("QUIB_SAVE_FRAMES") != nullptr),
          mWatch(std::move(watch))
    {
        GameObject* probe = GameObjectManager::Instance().CreateObject("frame moment probe", true);
        mRespawns = probe->AddComponent<RespawnCounter>();
        // lowest() is the most negative float; min() would be the smallest positive one and would
        // not sort below objects at zero or under.
        probe->mTransform->mZorder = std::numeric_limits<float>::lowest();
        auto* shut = probe->AddComponent<ShutScissor>();
        shut->SetLayer(kLayerCount - 1);
        mShut = shut;
        for (const auto& object : GameObjectManager::Instance().mObjects)
        {
            if (!object->mAlive)
                continue;
            if (auto* lever = object->GetComponent<Activable>())
                mLevers.push_back({lever, lever->mIsOn, {}});
            if (auto* checkpoint = object->GetComponent<Checkpoint>())
                mCheckpoints.push_back({checkpoint, checkpoint->mActivated});
            if (auto* hud = object->GetComponent<HUDManager>())
                mHud = hud;
        }
        // The starting state of each target is recorded, so one that begins switched on is not
        // taken for a change. References that lead to no live ActivObject are left out.
        for (LeverWatch& watch : mLevers)
            for (const ObjectRef& ref : watch.mLever->m_activableCogPaths)
            {
                GameObject* target = ref.Get();
                if (ActivObject* driven = target && target->mAlive ? target->GetComponent<ActivObject>() : nullptr)
                    watch.mTargets.emplace_back(driven, driven->is_active);
            }
        // Coins and a pause that predate the watch are the baseline, not events.
        mLastCount = gCollectedCount;
        mPaused = gGamePaused;
    }

    ~MomentWatch()
    {
        // A moment whose frame never came is a failure, not a silent skip: a respawn noticed in
        // frame 500 is due at 503, so a run ending at 501 reports it.
        for (const Due& due : mDue)
            ADD_FAILURE() << "the run ended before the frame of " << due.mWhat << " (due at frame " << due.mFrame
                          << ", ended at " << mFrame << ")";
        // The probe may already have gone with its level, hence the weak references.
        if (RespawnCounter* counter = mRespawns.Get())
            counter->mOwner->Kill();
        if (ShutScissor* shut = mShut.Get())
            shut->Open();
    }

    // Runs once per frame, after the scene is drawn and before the swap. Notice comes before the
    // due entries are gathered, so a moment with delay 0 is checked in the very frame it is
    // noticed.
    void OnDraw()
    {
        ++mFrame;
        // The scissor goes back at once: while paused no camera sets it again, and the
        // next frame must start from the state the game left.
        ShutScissor* shut = mShut.Get();
        if (shut)
            shut->Open();
        Notice();
        std::vector<Due> now;
        for (auto it = mDue.begin(); it != mDue.end();)
            if (it->mFrame <= mFrame)
            {
                // Moved out before the erase, which destroys the element and returns the iterator
                // to go on from.
                now.push_back(std::move(*it));
                it = mDue.erase(it);
            }
            else
                ++it;
        // Asked in every frame, whether or not a moment is due; an empty result means the test has
        // nothing to look at in this one.
        const PlaythroughFramesFixture::FrameCheck extra = mWatch ? mWatch() : nullptr;
        if (now.empty() && !extra)
            return;
        // Keeps the scissor open for anything drawn during the checks; it is set back once the
        // inspector is gone.
        if (shut)
            shut->mActive = false;
        {
            FrameInspector frame(shut != nullptr);
            for (const Due& due : now)
                Check(due, frame);
            if (extra)
                extra(frame);
        }
        if (shut)
            shut->mActive = true;
    }

private:
    void Notice()
    {
        // Respawns within one frame make a single entry named after the newest count: going from 1
        // to 3 adds only "respawn 3".
        if (RespawnCounter* counter = mRespawns.Get(); counter && counter->mCount != mSeenRespawns)
        {
            mSeenRespawns = counter->mCount;
            Add(FrameMoment::Respawn, kRespawnDelay, "respawn " + std::to_string(mSeenRespawns), nullptr);
        }
        // The flag is never cleared, so a checkpoint is reported once per run even if it is
        // activated again.
        for (auto& [checkpoint, seen] : mCheckpoints)
            if (Checkpoint* live = checkpoint.Get(); live && live->mActivated && !seen)
            {
                seen = true;
                Add(FrameMoment::Checkpoint, 0, "checkpoint \"" + live->mOwner->mName + "\"", live->mOwner);
            }
        for (LeverWatch& watch : mLevers)
        {
            Activable* lever = watch.mLever.Get();
            if (!lever)
                continue;
            // Prepared before it is known whether the lever moved, because the loop below both
            // fills the lists and refreshes the targets' states. It is queued only if the lever
            // flipped.
            Due due{FrameMoment::Switch, mFrame + kSwitchDelay, "", lever->mOwner, {}, {}};
            for (auto& [target, wasActive] : watch.mTargets)
                if (ActivObject* driven = target.Get())
                {
                    if (driven->is_active != wasActive)
                        (driven->is_active ? due.mTurnedOn : due.mTurnedOff).push_back(driven->mOwner);
                    // Refreshed in every frame, so the entry lists only targets that changed since
                    // the previous frame. One that changed earlier or later than the lever was
                    // seen to flip is not in it.
                    wasActive = driven->is_active;
                }
            if (lever->mIsOn != watch.mWasOn)
            {
                watch.mWasOn = lever->mIsOn;
                due.mWhat = "lever \"" + lever->mOwner->mName + "\" " + (lever->mIsOn ? "on" : "off");
                mDue.push_back(std::move(due));
            }
        }
        if (gGamePaused && !mPaused)
            Add(FrameMoment::Pause, kPauseDelay, "pause", nullptr);
        // Following the flag each frame means a long pause is added once, in its first frame, and
        // a later pause counts anew.
        mPaused = gGamePaused;
        // The exit is the frame its summary starts (the board drops in over the player
        // after it), or the frame a level without one asks for the next level.
        const LevelSummary* summary = LevelSummary::Current();
        // The exit flag is shared with the test below, so a level that shows its summary and then
        // asks for the next level is reported as one exit.
        if (!mExitSeen && summary && summary->IsShowing())
        {
            mExitSeen = true;
            Add(FrameMoment::Exit, 0, "exit to " + summary->mNextLevel, nullptr);
        }
        if (LevelManager::Instance().mPending && !mExitSeen)
        {
            mExitSeen = true;
            Add(FrameMoment::Exit, 0, "exit to " + LevelManager::Instance().mNextName, nullptr);
        }
        // Done before the checks of the same frame, so a coin taken in the exit frame already
        // counts towards the expected medal.
        if (gCollectedCount != mLastCount)
        {
            mLastCount = gCollectedCount;
            if (const std::string medal = MedalFor(gCollectedCount, gLevelCollectibleTotal); !medal.empty())
                mMedal = medal;
        }
    }

    void Add(FrameMoment moment, int delay, const std::string& what, GameObject* subject)
    {
        // A respawn noticed in frame 100 is queued for 103; a checkpoint, with delay 0, for 100
        // itself.
        mDue.push_back({moment, mFrame + delay, what, subject, {}, {}});
    }

    void Check(const Due& due, FrameInspector& frame)
    {
        const std::string where = due.mWhat + " (frame " + std::to_string(mFrame) + ")";
        // Entered before any expectation is tested, so Count and Moments include frames that fail.
        mChecked.push_back({due.mMoment, mFrame, due.mWhat});
        bool ok = true;
        // Reports a failure and carries on, so one frame shows everything wrong with it; ok
        // remembers whether the picture must be saved.
        auto expect = [&](const ::testing::AssertionResult& result) {
            if (!result)
            {
                ok = false;
                ADD_FAILURE() << where << ": " << result.message();
            }
        };
        switch (due.mMoment)
        {
        case FrameMoment::Pause:
            for (const char* name : kPauseMenu)
                expect(frame.IsDrawn(FindObjectByName(name)));
            break;
        case FrameMoment::Switch:
            ExpectPlayer(frame, expect);
            // The texture follows the lever's state now, not the one at the flip, so a lever
            // thrown back during the delay is still judged correctly.
            if (GameObject* lever = due.mSubject.Get())
                if (auto* activable = lever->GetComponent<Activable>())
                    expect(frame.Shows(lever, activable->mIsOn ? activable->m_textname : activable->m_textname_off,
                                       true));
            for (const WeakRef<GameObject>& target : due.mTurnedOn)
                expect(frame.IsDrawnInView(target.Get()));
            // Other kinds may stay visible when off, so nothing is expected of them.
            for (const WeakRef<GameObject>& target : due.mTurnedOff)
                if (HidesWhenOff(target ? target->GetComponent<ActivObject>() : nullptr))
                    expect(frame.IsNotDrawn(target.Get()));
            break;
        case FrameMoment::Checkpoint:
            expect(frame.Shows(due.mSubject.Get(), "Poster guardado.png"));
            [[fallthrough]];
        case FrameMoment::Respawn:
        case FrameMoment::Exit:
            ExpectPlayer(frame, expect);
            ExpectHud(frame, expect);
            break;
        }
        if (!ok || mSaveAll)
        {
            // The name joins test, run, frame and moment, as in "Suite.Test-1-42-exit.png".
            const std::string path = frame.Save(mPrefix + "-" + std::to_string(mFrame) + "-" + NameOf(due.mMoment) + ".png");
            if (!ok)
                ADD_FAILURE() << where << ": frame saved to " << path;
        }
    }

    template <typename Expect>
    void ExpectPlayer(FrameInspector& frame, Expect& expect)
    {
        expect(frame.IsDrawn(FindObjectByName("player")));
        expect(frame.IsDrawn(FindObjectByName("PlayerHead")));
    }

    template <typename Expect>
    void ExpectHud(FrameInspector& frame, Expect& expect)
    {
        HUDManager* hud = mHud.Get();
        if (!hud)
        {
            expect(::testing::AssertionFailure() << "the level has no HUD");
            return;
        }
        const int count = gCollectedCount;
        // The HUD has two digits: 27 gives 2 and 7, while 104 gives 0 and 4, the hundreds being
        // dropped.
        expect(frame.Shows(hud->tensCP.Get(), Digit(count / 10 % 10)));
        expect(frame.Shows(hud->unitsCP.Get(), Digit(count % 10)));
        expect(frame.Shows(hud->medalCP.Get(), mMedal));
    }

    std::vector<CheckedFrame>& mChecked;
    std::string mPrefix;
    bool mSaveAll = false;
    PlaythroughFramesFixture::FrameWatch mWatch;
    WeakRef<RespawnCounter> mRespawns;
    WeakRef<ShutScissor> mShut;
    std::vector<LeverWatch> mLevers;
    std::vector<std::pair<WeakRef<Checkpoint>, bool>> mCheckpoints;
    WeakRef<HUDManager> mHud;
    std::vector<Due> mDue;
    int mFrame = 0;
    int mSeenRespawns = 0;
    int mLastCount = 0;
    // A level starts with the plain medal.
    std::string mMedal = "HUD_normal_medal.png";
    bool mPaused = false;
    bool mExitSeen = false;
};
}

// The words end up in saved file names and in Moments, so they must stay valid in a path.
const char* NameOf(FrameMoment moment)
{
    switch (moment)
    {
    case FrameMoment::Respawn:
        return "respawn";
    case FrameMoment::Switch:
        return "switch";
    case FrameMoment::Checkpoint:
        return "checkpoint";
    case FrameMoment::Exit:
        return "exit";
    case FrameMoment::Pause:
        return "pause";
    }
    return "?";
}

void PlaythroughFramesFixture::SetUpTestSuite()
{
    // Thousands of frames that rasterise nothing: Mesa's software renderer spends more
    // handing each to its threads than it would drawing it on one. Read when the context
    // is made, so it holds when this suite is the first GL test of its process (as under
    // ctest); a setting of the caller's own wins.
    setenv("LP_NUM_THREADS", "1", 0);
    StartGLWindow(kFrameWidth, kFrameHeight);
}

void PlaythroughFramesFixture::SetUp()
{
    PlaythroughFixture::SetUp();
    ASSERT_TRUE(GraphicsSystem::Instance().mHasContext);
    Window* window = Application::Instance().mWindow;
    // Remembered before the size is changed, for TearDown to restore.
    mWindowWidth = window->mWidth;
    mWindowHeight = window->mHeight;
    SetWindowAndClientSize(kFrameWidth, kFrameHeight);
    RestoreClearColour();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    mFramePrefix = std::string(info->test_suite_name()) + "." + info->name();
}

void PlaythroughFramesFixture::TearDown()
{
    GraphicsSystem::Instance().mBeforeSwap = nullptr;
    GraphicsSystem::Instance().ClearLayers();
    SetWindowAndClientSize(mWindowWidth, mWindowHeight);
    // Last, since the base was set up first and the steps above undo what this class added to it.
    PlaythroughFixture::TearDown();
}

PlaythroughReport PlaythroughFramesFixture::PlayWatched(const std::string& level, const std::string& script,
                                                        const std::string& directory)
{
    PlaythroughScript loaded;
    PlaythroughReport report;
    report.mError = LoadAndStart(level, script, directory, loaded);
    // A failed load returns the report with only its error set; nothing is played or watched.
    return report.mError.empty() ? PlayWatched(loaded) : report;
}

PlaythroughReport PlaythroughFramesFixture::PlayWatched(const PlaythroughScript& script)
{
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    PlaythroughReport report;
    {
        // The block ends the watch before the return, so its destructor reports overdue moments
        // while the test still runs. Raising mRuns keeps the pictures of several runs in one test
        // apart.
        MomentWatch watch(mChecked, mFramePrefix + "-" + std::to_string(++mRuns), mWatch);
        graphics.mBeforeSwap = [&watch] { watch.OnDraw(); };
        report = Play(script);
        // The hook refers to the local watch, so it must go before the block ends.
        graphics.mBeforeSwap = nullptr;
    }
    return report;
}

// Counts checked frames, so a moment noticed but not reached before the run ended is missing here.
int PlaythroughFramesFixture::Count(FrameMoment moment) const
{
    int count = 0;
    for (const CheckedFrame& checked : mChecked)
        count += checked.mMoment == moment ? 1 : 0;
    return count;
}

// One line per check in the order made, such as "frame 42: exit, exit to Meadow.level", for use in
// failure messages.
std::string PlaythroughFramesFixture::Moments() const
{
    std::ostringstream out;
    for (const CheckedFrame& checked : mChecked)
        out << "frame " << checked.mFrame << ": " << NameOf(checked.mMoment) << ", " << checked.mWhat << "\n";
    return out.str();
}
