// LevelSummary: the short moment between a level's exit and the next level.
// It counts the time played in its level (paused frames do not update it);
// when an exit hands it the next level's name (Show), it freezes the player,
// plays a chime and drops a board into the middle of the screen with the
// flies caught of the level's total, the medal they earn and the time. The
// jump key (W, the pad's south button), Space, Enter or a click goes on at
// once, after a short grace so the jump that reached the exit does not skip
// it; otherwise the next level is asked for after mShowSeconds.
//
// One per play level; the live one is Current(). An exit in a level without
// one (or whose one is disabled, mode 3, and would never end) changes level
// at once.
//
// Usage (level file): { "Type": "class LevelSummary", "data": { "mShowSeconds": 4.0, "mSkipAfterSeconds": 0.4 } }
//        if (LevelSummary* s = LevelSummary::Current()) s->Show("Meadow.level");
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Serialization/PropertyList.h"

#include <cstdint>
#include <string>
#include <vector>

class LevelSummary : public Component
{
public:
    LevelSummary() { m_name = "LevelSummary"; }
    ~LevelSummary() override;
    PROPERTY_LIST("mShowSeconds, mSkipAfterSeconds, mSoundName", mShowSeconds, mSkipAfterSeconds, mSoundName)

    void Initialize() override;
    void Update() override;

    static LevelSummary* Current();
    // Starts the summary; the next level is asked for when it ends. A second
    // call while it shows changes nothing.
    void Show(const std::string& nextLevel);
    bool IsShowing() const { return mShowing; }

    // "m:ss" for a number of seconds (negative and non-finite read as 0).
    static std::string FormatTime(float seconds);
    // "Gold medal", ..., or "No medal" for count of total.
    static std::string MedalWords(int count, int total);

    float mShowSeconds = 4.0f;
    float mSkipAfterSeconds = 0.4f;
    std::string mSoundName = "EXIT CHIME.wav";

    // Seconds played in the level before the exit was reached.
    float mLevelTime = 0.0f;
    float mShownTime = 0.0f;
    bool mShowing = false;
    bool mContinued = false;
    std::string mNextLevel;
    // What the board shows, as it was when the exit was reached.
    int mCaught = 0;
    int mTotal = 0;

private:
    void Build();
    void Place(float drop);
    void HoldPlayer();
    void Continue();

    struct Piece
    {
        WeakRef<GameObject> mObject;
        float mX = 0.0f;
        float mY = 0.0f;
    };
    std::vector<Piece> mPieces;
    // The input update the summary last ran in; a gap means frames went by paused.
    uint64_t mLastInputFrame = 0;
    WeakRef<GameObject> mShade;
};
