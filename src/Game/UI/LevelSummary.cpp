/*
 * Counts play time until an exit calls Show, then runs a timed board and requests the next level.
 * Show records the catch counts, holds the player, has Build create the screen objects and Place
 * lift them; from then on Update drives the drop, the shade and the ending from mShownTime. Build
 * stores the resting position of the board's pieces and Place offsets from those, so Build has to
 * run first. The static Current reads sCurrent, which Initialize points at the newest instance and
 * which that instance's destructor clears.
 */
#include "Game/UI/LevelSummary.h"

#include "Engine/Audio/SoundSystem.h"
#include "Engine/Core/FrameRateController.h"
#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/FontRenderer.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/VirtualKeys.h"
#include "Game/LevelObjects/Collectibles.h"
#include "Game/Player/PlayerContext.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/UI/HUDManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
LevelSummary* sCurrent = nullptr;

// Under the pause shade and pages (1300 and up), so a pause opened over the
// summary still reads, and under the HUD in its corners, which stays bright.
constexpr float kShadeZ = 1200.0f;
// The board sits between the shade and the text, so the words and the medal stand in front of it.
constexpr float kBoardZ = 1210.0f;
constexpr float kTextZ = 1220.0f;
// The board drops in from this far above its place, over kDropSeconds.
constexpr float kDropHeight = 900.0f;
constexpr float kDropSeconds = 0.35f;
// A hitch (a level load, a debugger) counts as no more than this.
constexpr float kLongestFrame = 0.25f;
const Vec4 kInk{0.27f, 0.18f, 0.12f, 1.0f};
const Vec4 kSoftInk{0.45f, 0.33f, 0.22f, 1.0f};

float FrameSeconds()
{
    const float dt = static_cast<float>(FRC::FrameRateController::Instance().mDt);
    // A NaN added to mLevelTime or mShownTime would stay there, and comparisons with it would
    // never end the summary, so a non-finite step counts as 0. A hitch of 2 seconds counts as
    // 0.25.
    return std::isfinite(dt) ? std::clamp(dt, 0.0f, kLongestFrame) : 0.0f;
}

// A setting read from a file: anything but a sensible positive number keeps the usual one.
float Sane(float value, float usual, float most) { return value > 0.0f && value <= most ? value : usual; }

bool SkipPressed()
{
    const Input& input = Input::Instance();
    return input.IsTriggered('W') || input.IsTriggered(VirtualKey::kSpace) || input.IsTriggered(VirtualKey::kEnter) ||
           input.IsMouseTriggered(0);
}

// The width is in unscaled font units, so callers multiply it by the text's size. Without a font
// it is 0, and a character that has no glyph adds nothing.
float TextWidth(const Graphics::FontRenderer& text, const std::string& line)
{
    float width = 0.0f;
    if (!text.mFont)
        return width;
    // Where char is signed, a byte above 127 would be looked up as a negative number without the
    // cast.
    for (char c : line)
        if (const Graphics::Glyph* glyph = text.mFont->Find(static_cast<unsigned char>(c)))
            width += glyph->mAdvance;
    return width;
}

std::string LevelTitle()
{
    const Level* level = LevelManager::Instance().mCurrentLevel;
    std::string name = level ? level->mName : "";
    const std::string suffix = ".level";
    // "Meadow.level" gives "Meadow complete!", while no level, an empty name or "Default" gives
    // the general title. A name that is nothing but the suffix is kept as it stands.
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    return name.empty() || name == "Default" ? "Level complete!" : name + " complete!";
}
}

LevelSummary::~LevelSummary()
{
    // A newer summary may have registered already; destroying the older one must not clear its
    // pointer.
    if (sCurrent == this)
        sCurrent = nullptr;
}

LevelSummary* LevelSummary::Current()
{
    // One that is dying or disabled would never end: the exit then leaves at once.
    const GameObject* owner = sCurrent ? sCurrent->mOwner : nullptr;
    // Returning null leaves sCurrent set, so a summary whose owner leaves mode 3 can be found
    // again.
    if (!owner || !sCurrent->mAlive || !owner->mAlive || owner->mMode == 3)
        return nullptr;
    return sCurrent;
}

void LevelSummary::Initialize()
{
    sCurrent = this;
    mShowSeconds = Sane(mShowSeconds, 4.0f, 60.0f);
    // The grace is limited by mShowSeconds, which therefore has to be settled first: shown for 2
    // seconds, a grace of 5 becomes 2.
    mSkipAfterSeconds = std::isfinite(mSkipAfterSeconds) ? std::clamp(mSkipAfterSeconds, 0.0f, mShowSeconds) : 0.4f;
}

std::string LevelSummary::FormatTime(float seconds)
{
    // The cap comes before the cast, since converting a float too large for long is undefined.
    // 125.7 is cut to 125 and prints "2:05"; the cap itself prints "5999:59".
    const long whole = std::isfinite(seconds) && seconds > 0.0f ? static_cast<long>(std::min(seconds, 359999.0f)) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

// The words come from the HUD's own choice of picture, so the text and the medal follow the same
// thresholds. A non-empty name that is neither gold nor silver reads as bronze.
std::string LevelSummary::MedalWords(int count, int total)
{
    const std::string medal = HUDManager::MedalTexture(count, total);
    if (medal == "HUD_gold_medal.png")
        return "Gold medal";
    if (medal == "HUD_silver_medal.png")
        return "Silver medal";
    if (medal.empty())
        return "No medal";
    return "Bronze medal";
}

void LevelSummary::Show(const std::string& nextLevel)
{
    if (mShowing)
        return;
    mShowing = true;
    mShownTime = 0.0f;
    // Starting from the present count keeps the first Update from taking the whole count so far
    // for a pause.
    mLastInputFrame = Input::Instance().mUpdateCount;
    mNextLevel = nextLevel;
    mCaught = gCollectedCount;
    mTotal = gLevelCollectibleTotal;
    HoldPlayer();
    if (!mSoundName.empty())
        PlaySound(mSoundName);
    // Build reads the counts and the level time set by now. Lifting the pieces in the same call
    // keeps the board from standing in place before its drop.
    Build();
    Place(kDropHeight);
}

void LevelSummary::Update()
{
    const float dt = FrameSeconds();
    if (!mShowing)
    {
        mLevelTime += dt;
        return;
    }
    mShownTime += dt;
    // Repeated in each update of the summary, so the hold lasts even if something else changes the
    // lock or the speed in between.
    HoldPlayer();
    // Squaring the remainder makes the board slow down as it lands: at 0.175 seconds k is 0.5 and
    // the offset is 900 * 0.25 = 225. At k = 1 it is exactly 0.
    const float k = std::min(1.0f, mShownTime / kDropSeconds);
    Place(kDropHeight * (1.0f - k) * (1.0f - k));
    // The shade is not among mPieces, so it fades in where it stands instead of dropping with the
    // board.
    if (GameObject* shade = mShade.Get())
        if (auto* renderable = shade->GetComponent<Graphics::Renderable>())
            renderable->mColor.w = 0.45f * k;
    // A press in the frame the game comes back from a pause (the click or key that
    // closed the pause menu) was meant for the menu, not for the summary.
    const uint64_t inputFrame = Input::Instance().mUpdateCount;
    // Last seen at 100, a count of 101 is the next frame, while 140 means that updates were
    // missed.
    const bool wasPaused = inputFrame > mLastInputFrame + 1;
    mLastInputFrame = inputFrame;
    // The grace and the pause test hold back a key press or click but not the timeout, so the
    // summary ends without input too.
    if ((mShownTime >= mSkipAfterSeconds && !wasPaused && SkipPressed()) || mShownTime >= mShowSeconds)
        Continue();
}

void LevelSummary::HoldPlayer()
{
    GameObject* player = PlayerContext::Instance().Player();
    if (!player)
        return;
    if (auto* machine = player->GetComponent<PlayerStateMachine>())
        machine->mInputLocked = true;
    // The vertical speed is left alone, so a player who reaches the exit in mid-air is not stopped
    // there.
    if (auto* body = player->GetComponent<RigidBody>())
        body->mVelocity.x = 0.0f;
}

void LevelSummary::Continue()
{
    // Update can come here again in later frames until the level changes; one request is enough.
    if (mContinued)
        return;
    mContinued = true;
    RequestLevelChange(mNextLevel, kLevelDirectory);
}

void LevelSummary::Build()
{
    GameObjectManager& objects = GameObjectManager::Instance();
    auto screenObject = [&](const char* name, float x, float y, float z) {
        GameObject* object = objects.CreateObject(name, true);
        object->mMode = 2;
        object->mTransform->mPosition = {x, y};
        object->mTransform->mZorder = z;
        return object;
    };
    auto picture = [&](const char* name, const std::string& texture, float x, float y, float z) {
        GameObject* object = screenObject(name, x, y, z);
        auto* renderable = object->AddComponent<Graphics::Renderable>();
        renderable->mTextureName = texture;
        renderable->SetTexture(texture);
        renderable->SetLayer(0);
        // One unit per texture pixel; if no texture was found, the object keeps the scale it was
        // created with.
        if (renderable->mTexture)
            object->mTransform->mScale = {static_cast<float>(renderable->mTexture->mWidth),
                                          static_cast<float>(renderable->mTexture->mHeight)};
        return object;
    };
    // Text centred on x (or starting there), its letters' middle on y.
    auto line = [&](const char* name, const std::string& words, float x, float y, float size, const Vec4& colour,
                    bool centred = true) {
        GameObject* object = screenObject(name, x, y, kTextZ);
        auto* text = object->AddComponent<Graphics::FontRenderer>();
        text->SetLayer(0);
        text->originalColor = colour;
        text->mColor = colour;
        text->SetText(words);
        object->mTransform->mScale = {size, size};
        // Text runs to the right from its position, so centring moves it back by half its scaled
        // width: 100 font units at size 6 around x = 0 start at -300.
        const float left = centred ? x - TextWidth(*text, words) * size * 0.5f : x;
        // ProggyClean's capitals stand about 9 of its 13 pixels above the baseline.
        object->mTransform->mPosition = {left, y - 4.5f * size};
        return object;
    };

    GameObject* shade = picture("summary shade", "Default.png", 0.0f, 0.0f, kShadeZ);
    shade->mTransform->mScale = {2560.0f, 1440.0f};
    if (auto* renderable = shade->GetComponent<Graphics::Renderable>())
        renderable->mColor = {0.0f, 0.0f, 0.0f, 0.0f};
    mShade = shade;

    std::vector<GameObject*> made;
    made.push_back(picture("summary board", "Summary board.png", 0.0f, 0.0f, kBoardZ));
    made.push_back(line("summary title", LevelTitle(), 0.0f, 250.0f, 8.0f, kInk));
    made.push_back(line("summary flies",
                        "Flies  " + std::to_string(mCaught) + " of " + std::to_string(mTotal), 0.0f, 100.0f,
                        6.0f, kInk));
    // The medal and its words, side by side, centred together.
    const std::string medal = HUDManager::MedalTexture(mCaught, mTotal);
    GameObject* icon = picture("summary medal", medal.empty() ? "HUD_normal_medal.png" : medal, 0.0f, -30.0f, kTextZ);
    GameObject* words = line("summary medal words", MedalWords(mCaught, mTotal), 0.0f, -30.0f, 6.0f, kInk, false);
    // Pictures are placed by their centre and text by its left edge. With an icon 90 wide and
    // words 240 wide the row is 360, so left is -180, the icon's centre -135 and the words start
    // at -60.
    const float iconWidth = icon->mTransform->mScale.x, gap = 30.0f;
    float wordsWidth = 0.0f;
    if (auto* text = words->GetComponent<Graphics::FontRenderer>())
        wordsWidth = TextWidth(*text, text->text) * 6.0f;
    const float left = -(iconWidth + gap + wordsWidth) * 0.5f;
    icon->mTransform->mPosition.x = left + iconWidth * 0.5f;
    words->mTransform->mPosition.x = left + iconWidth + gap;
    made.push_back(icon);
    made.push_back(words);
    made.push_back(line("summary time", "Time  " + FormatTime(mLevelTime), 0.0f, -160.0f, 6.0f, kInk));
    made.push_back(line("summary hint", "W or click to go on", 0.0f, -290.0f, 4.0f, kSoftInk));
    // Positions are stored after the medal row has been laid out, so they are final. Place adds
    // its offset to these and not to the current position, so repeated calls do not add up.
    mPieces.clear();
    for (GameObject* object : made)
        mPieces.push_back({object, object->mTransform->mPosition.x, object->mTransform->mPosition.y});
}

void LevelSummary::Place(float drop)
{
    for (const Piece& piece : mPieces)
        if (GameObject* object = piece.mObject.Get())
            object->mTransform->mPosition = {piece.mX, piece.mY + drop};
}
