/*
 * Plays a level from a text script and reports what happened. Parse turns each script line into a
 * step, LoadAndStart brings the level up, and Play applies each step's keys, mouse and controller
 * before running its frames. During those frames a probe component counts deaths, checkpoints,
 * dialogues and pauses into Play's report, and on the first level change request it takes the
 * final counters and cancels the change, which ends the run. The probe writes through a pointer to
 * a local of Play, so Play has to detach it before returning.
 */
#include "Support/Playthrough.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Messaging/Events.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Platform/MessageBox.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/ComponentRegistry.h"
#include "Game/HeadlessStart.h"
#include "Game/LevelObjects/Collectibles.h"
#include "Game/UI/HUDManager.h"
#include "Game/UI/LevelSummary.h"
#include "Support/VirtualController.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace
{
// Letters and digits become their upper-case character code, so "d" and "D" both give 68. On
// failure key is left as it was.
bool ParseKey(const std::string& token, int& key)
{
    static const std::pair<const char*, int> kNamed[] = {{"Esc", 27}, {"Space", 32}, {"Enter", 13}};
    for (const auto& [name, code] : kNamed)
        if (token == name)
        {
            key = code;
            return true;
        }
    if (token.size() == 1 && std::isalnum(static_cast<unsigned char>(token[0])))
    {
        key = std::toupper(static_cast<unsigned char>(token[0]));
        return true;
    }
    return false;
}

bool ParsePoint(const std::string& text, Vec2& point)
{
    std::istringstream in(text);
    char comma = 0;
    float x = 0.0f, y = 0.0f;
    // The end-of-text check rejects trailing characters: "12,-3.5" passes, "12;3" and "12,3x" do
    // not. The caller's point changes only on success.
    if (!(in >> x >> comma >> y) || comma != ',' || !(in >> std::ws).eof())
        return false;
    point = {x, y};
    return true;
}

const std::string kPadPrefix = "pad:";

// One part of a controller field; false when it names nothing known.
bool ParsePadPart(const std::string& token, PlaythroughStep& step)
{
    static const std::pair<const char*, SDL_GameControllerButton> kButtons[] = {
        {"Up", SDL_CONTROLLER_BUTTON_DPAD_UP},       {"Down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {"Left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},   {"Right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
        {"South", SDL_CONTROLLER_BUTTON_A},          {"East", SDL_CONTROLLER_BUTTON_B},
        {"Start", SDL_CONTROLLER_BUTTON_START},      {"RB", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}};
    static const std::pair<const char*, Vec2> kStick[] = {
        {"StickLeft", {-1.0f, 0.0f}}, {"StickRight", {1.0f, 0.0f}}, {"StickUp", {0.0f, 1.0f}}, {"StickDown", {0.0f, -1.0f}}};
    for (const auto& [name, button] : kButtons)
        if (token == name)
        {
            step.mPadButtons.push_back(button);
            return true;
        }
    for (const auto& [name, direction] : kStick)
        if (token == name)
        {
            // Directions add up, so "StickRight+StickUp" gives (1, 1).
            step.mPadStick += direction;
            return true;
        }
    if (token == "RT")
    {
        step.mPadTrigger = true;
        return true;
    }
    // In "aim@30,10" the point starts at character 4. A malformed point falls through to the final
    // false and is reported like an unknown name.
    if (token.rfind("aim@", 0) == 0 && ParsePoint(token.substr(4), step.mPadAimPoint))
    {
        step.mPadAims = true;
        return true;
    }
    return false;
}

// The order of names is the order of preference: the first object found with a transform gives the
// position, and the origin is the answer when none is.
Vec2 HeadPosition()
{
    for (const char* name : {"ThrowHead", "PlayerHead", "player"})
        if (GameObject* object = FindObjectByName(name); object && object->mTransform)
            return object->mTransform->mPosition;
    return {0.0f, 0.0f};
}

// Reads a digit back from the texture shown for it: "HUD_7.png" has 9 characters and gives 7. Any
// other name, or a missing object or renderable, gives -1.
int Digit(const ObjectRef& object)
{
    GameObject* digit = object.Get();
    auto* renderable = digit ? digit->GetComponent<Graphics::Renderable>() : nullptr;
    if (!renderable)
        return -1;
    const std::string& name = renderable->mTextureName;
    // "HUD_<digit>.png"
    if (name.size() != 9 || name.compare(0, 4, "HUD_") != 0 || !std::isdigit(static_cast<unsigned char>(name[4])))
        return -1;
    return name[4] - '0';
}

int HudCount()
{
    for (const auto& object : GameObjectManager::Instance().mObjects)
        if (auto* hud = object->mAlive ? object->GetComponent<HUDManager>() : nullptr)
        {
            // Tens 1 and units 4 give 14. If either digit cannot be read the result is -1, which
            // keeps an unreadable display apart from a count of 0.
            const int tens = Digit(hud->tensCP), units = Digit(hud->unitsCP);
            return tens < 0 || units < 0 ? -1 : tens * 10 + units;
        }
    return -1;
}

bool SummaryShowing()
{
    const LevelSummary* summary = LevelSummary::Current();
    return summary && summary->IsShowing();
}

// Seen in the frame's late update, after every request and before the level
// change at the end of the frame resets the counters.
class PlaythroughProbe : public Component
{
public:
    // RegisterHandler ties each event to a method, and Subscribe makes the dispatcher deliver it
    // to this object. The destructor undoes the subscriptions, so that the dispatcher does not
    // keep the address of a destroyed receiver.
    void Initialize() override
    {
        mOwner->mEvents.RegisterHandler(this, &PlaythroughProbe::OnRespawn);
        mOwner->mEvents.RegisterHandler(this, &PlaythroughProbe::OnCheckpoint);
        EventDispatcher::Instance().Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnPlayerRespawn>());
        EventDispatcher::Instance().Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCheckpointActivation>());
    }
    ~PlaythroughProbe() override
    {
        EventDispatcher::Instance().Unsubscribe(&mOwner->mEvents, Messaging::KeyOf<OnPlayerRespawn>());
        EventDispatcher::Instance().Unsubscribe(&mOwner->mEvents, Messaging::KeyOf<OnCheckpointActivation>());
    }
    void OnRespawn(OnPlayerRespawn*)
    {
        if (mReport)
            ++mReport->mDeaths;
    }
    void OnCheckpoint(OnCheckpointActivation*)
    {
        if (mReport)
            ++mReport->mCheckpoints;
    }

    void LateUpdate() override
    {
        if (!mReport)
            return;
        // Dialogues and pauses are counted when they begin, by comparing with the previous frame:
        // a dialogue open for 50 frames counts once.
        const bool dialogueOpen = FindObjectByName("dialogue") != nullptr;
        if (dialogueOpen && !mDialogueWasOpen)
            ++mReport->mDialogues;
        mDialogueWasOpen = dialogueOpen;
        if (gGamePaused && !mWasPaused)
            ++mReport->mPauses;
        mWasPaused = gGamePaused;
        LevelManager& levels = LevelManager::Instance();
        // Only the first request is recorded; after that the flag keeps the report's final values
        // from being overwritten.
        if (!levels.mPending || mReport->mLevelChangeRequested)
            return;
        mReport->mLevelChangeRequested = true;
        mReport->mNextLevel = levels.mNextName;
        mReport->mCollected = gCollectedCount;
        mReport->mLevelTotal = gLevelCollectibleTotal;
        mReport->mHudCount = HudCount();
        // The run ends here: the next level is not loaded, so it need not exist yet.
        LevelManager::Instance().mPending = false;
    }

    // Set by Play once the component exists, and null again when Play is done; the handlers and
    // LateUpdate do nothing while it is null.
    PlaythroughReport* mReport = nullptr;

private:
    bool mDialogueWasOpen = false;
    bool mWasPaused = false;
};

// Builds the trace entry for a finished step, so that a failed run shows which script line left
// the player where.
std::string Describe(int frame, const PlaythroughStep& step)
{
    std::ostringstream out;
    out << "line " << step.mLine << " ends at frame " << frame << ": ";
    GameObject* player = FindObjectByName("player");
    if (player && player->mTransform)
        out << "player (" << player->mTransform->mPosition.x << ", " << player->mTransform->mPosition.y << ")";
    else
        out << "no player";
    if (auto* machine = player ? player->GetComponent<PlayerStateMachine>() : nullptr)
        if (machine->mCurrentState)
            out << " " << machine->mCurrentState->mName;
    out << ", collected " << gCollectedCount;
    if (FindObjectByName("dialogue"))
        out << ", dialogue open";
    if (gGamePaused)
        out << ", paused";
    return out.str();
}
}

// Reads one step per line: "30 D+W @50,20 L" holds D and W and the left button for 30 frames with
// the cursor 50 right of and 20 above the player. The first error ends the parse with the file
// name and line number in mError and no steps, so a half-read script is never played.
PlaythroughScript PlaythroughScript::Parse(const std::string& text, const std::string& fileName)
{
    PlaythroughScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& what) {
        script.mError = fileName + ":" + std::to_string(number) + ": " + what;
        script.mSteps.clear();
        return script;
    };
    while (std::getline(lines, line))
    {
        ++number;
        // Drops a trailing comment; without a '#', find gives npos and the whole line stays. Blank
        // and comment-only lines are skipped below but still counted, so error messages name the
        // right line.
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        std::string frames, keys, mouse, buttons, pad, extra;
        if (!(fields >> frames))
            continue;
        // The first four fields are required. A fifth is optional but must begin with "pad:", and
        // a sixth is an error.
        if (!(fields >> keys >> mouse >> buttons) || ((fields >> pad) && (pad.rfind(kPadPrefix, 0) != 0 || (fields >> extra))))
            return fail("expected \"frames keys mouse buttons\"");
        // "pad:South+RT" becomes "South+RT", ready to be split at the plus signs.
        pad = pad.empty() ? pad : pad.substr(kPadPrefix.size());
        PlaythroughStep step;
        step.mLine = number;
        size_t used = 0;
        try
        {
            step.mFrames = std::stoi(frames, &used);
        }
        catch (const std::exception&)
        {
            used = 0;
        }
        // stoi accepts "12x" and reports 2 characters used, so the length comparison is what
        // rejects it. Text that is no number, or one too large for an int, throws and leaves used
        // at 0, which never equals the length of a non-empty field.
        if (used != frames.size() || step.mFrames <= 0 || step.mFrames > 100000)
            return fail("frame count \"" + frames + "\" is not a number from 1 to 100000");
        if (keys != "-")
        {
            std::istringstream tokens(keys);
            std::string token;
            while (std::getline(tokens, token, '+'))
            {
                int key = 0;
                // A doubled plus, as in "A++D", yields an empty token, which ParseKey refuses.
                if (!ParseKey(token, key))
                    return fail("unknown key \"" + token + "\"");
                step.mKeys.push_back(key);
            }
        }
        if (mouse != "-")
        {
            const bool fromPlayer = mouse[0] == '@';
            if (!ParsePoint(fromPlayer ? mouse.substr(1) : mouse, step.mPoint))
                return fail("mouse \"" + mouse + "\" is not \"x,y\", \"@dx,dy\" or \"-\"");
            step.mMouse = fromPlayer ? PlaythroughStep::Mouse::FromPlayer : PlaythroughStep::Mouse::World;
        }
        if (buttons != "-")
        {
            for (char c : buttons)
                if (c == 'L')
                    step.mLeft = true;
                else if (c == 'R')
                    step.mRight = true;
                else
                    return fail("buttons \"" + buttons + "\" are not L, R, LR or \"-\"");
        }
        if (!pad.empty() && pad != "-")
        {
            // Stays false for "pad:-", which asks for no input: it does not plug a controller in,
            // but one plugged in by an earlier step is still let go.
            step.mUsesPad = true;
            std::istringstream parts(pad);
            std::string part;
            while (std::getline(parts, part, '+'))
                if (!ParsePadPart(part, step))
                    return fail("unknown controller part \"" + part + "\"");
        }
        script.mSteps.push_back(step);
    }
    return script;
}

PlaythroughScript PlaythroughScript::Load(const std::string& path)
{
    // Binary mode leaves line ends alone; a carriage return before the newline is plain whitespace
    // to the field reader in Parse.
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        PlaythroughScript script;
        script.mError = path + ": cannot be opened";
        return script;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

std::string PlaythroughReport::Trace() const
{
    std::string text = mError.empty() ? "" : mError + "\n";
    for (const std::string& line : mTrace)
        text += line + "\n";
    return text;
}

std::string PlaythroughDirectory() { return std::string(QUIB_TEST_DIR) + "/Fixtures/Playthroughs/"; }

// Drops the directory and extension and lowers the case, so "Forest.level" gives "forest.play".
std::string ScriptFor(const std::string& level)
{
    std::string stem = std::filesystem::path(level).stem().string();
    std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return std::tolower(c); });
    return stem + ".play";
}

std::vector<std::string> RecordedLevels()
{
    std::vector<std::string> levels;
    std::error_code error;
    // The path is relative, so the result depends on the working directory. With the error code, a
    // directory that cannot be opened gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("Data/Levels", error))
        if (entry.path().extension() == ".level" &&
            std::filesystem::exists(PlaythroughDirectory() + ScriptFor(entry.path().filename().string())))
            levels.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting keeps the list the same from run to run.
    std::sort(levels.begin(), levels.end());
    return levels;
}

void PlaythroughFixture::TearDown()
{
    Input& input = Input::Instance();
    // ReleaseAll covers only A, D, W and S, so the named keys a script can hold (Esc, Space,
    // Enter) are let go here.
    for (int key : {27, 32, 13})
        input.HandleMessage(InputMessage::KeyUp, key);
    TongueFixture::TearDown();
}

void PlaythroughFixture::StartLevel(const std::string& level, const std::string& directory)
{
    StartUpHeadless(level, directory);
    ClearVisits();
}

// Returns an empty string on success, otherwise the reason. The script is read first, so a bad one
// fails before any level is started; a level without a player fails with the recorded message
// boxes attached, since they may say why.
std::string PlaythroughFixture::LoadAndStart(const std::string& level, const std::string& script,
                                             const std::string& directory, PlaythroughScript& loaded)
{
    loaded = PlaythroughScript::Load(PlaythroughDirectory() + script);
    if (!loaded.mError.empty())
        return loaded.mError;
    StartLevel(level, directory);
    if (FindObjectByName("player"))
        return "";
    std::string error = directory + level + ": no player after loading";
    for (const auto& box : GetRecordedMessageBoxes())
        error += "\n  message: " + box.mText;
    return error;
}

PlaythroughReport PlaythroughFixture::PlayLevel(const std::string& level, const std::string& script,
                                                const std::string& directory)
{
    PlaythroughScript loaded;
    PlaythroughReport report;
    report.mError = LoadAndStart(level, script, directory, loaded);
    return report.mError.empty() ? Play(loaded) : report;
}

// Plays the steps on the level already running. A script that failed to parse has no steps, so its
// error is passed on in the report and none of its input is applied.
PlaythroughReport PlaythroughFixture::Play(const PlaythroughScript& script)
{
    PlaythroughReport report;
    report.mError = script.mError;
    GameObject* probeObject = GameObjectManager::Instance().CreateObject("playthrough probe");
    auto* probe = probeObject->AddComponent<PlaythroughProbe>();
    probe->mReport = &report;
    // The probe can be destroyed while the frames run, so the end of this method reaches it
    // through the weak reference and not the raw pointer.
    WeakRef<PlaythroughProbe> watch(probe);

    Input& input = Input::Instance();
    std::vector<int> held;
    std::unique_ptr<VirtualController> pad;
    for (const PlaythroughStep& step : script.mSteps)
    {
        // Plugged in at the first step that needs it and kept for the later ones, so a script
        // without controller fields runs with no virtual controller.
        if (step.mUsesPad && !pad)
        {
            pad = std::make_unique<VirtualController>();
            pad->Plug();
        }
        if (pad)
        {
            // Each step describes the whole controller, so everything held by the previous step is
            // released before the new parts are applied.
            pad->LetGo();
            for (int button : step.mPadButtons)
                pad->Press(static_cast<SDL_GameControllerButton>(button));
            pad->Stick(SDL_CONTROLLER_AXIS_LEFTX, step.mPadStick);
            if (step.mPadTrigger)
                pad->Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
        }
        // Old keys go up before the new ones go down, with no frame in between. A key in both
        // steps therefore ends down before the next input update and counts as held on: "D"
        // followed by "D+W" does not press D again.
        for (int key : held)
            input.HandleMessage(InputMessage::KeyUp, key);
        for (int key : step.mKeys)
            input.HandleMessage(InputMessage::KeyDown, key);
        held = step.mKeys;
        input.HandleMessage(step.mLeft ? InputMessage::LeftDown : InputMessage::LeftUp, 0);
        input.HandleMessage(step.mRight ? InputMessage::RightDown : InputMessage::RightUp, 0);
        // A world point is set once for the step. With "-" the cursor keeps the position it
        // already had.
        if (step.mMouse == PlaythroughStep::Mouse::World)
            sCursor = step.mPoint;
        // The probe sets the flag from inside Step, so the frame that requests the change is still
        // counted and no further one runs.
        for (int frame = 0; frame < step.mFrames && !report.mLevelChangeRequested; ++frame)
        {
            // Recomputed before each frame because the player moves: at (100, 50) an offset of
            // (30, 10) puts the cursor at (130, 60), and it follows from there.
            if (step.mMouse == PlaythroughStep::Mouse::FromPlayer)
                sCursor = Position() + step.mPoint;
            // The stick takes a direction, so the aim point is measured from the head each frame:
            // a head at (100, 50) and a point at (130, 90) give (30, 40).
            if (pad && step.mPadAims)
                pad->Stick(SDL_CONTROLLER_AXIS_RIGHTX, step.mPadAimPoint - HeadPosition());
            Step();
            ++report.mFrames;
        }
        // Leaves before the trace entry, so the step in which the level ended has none.
        if (report.mLevelChangeRequested)
            break;
        report.mTrace.push_back(Describe(report.mFrames, step));
    }
    // A script that ends on the exit's summary waits it out, as a player who presses nothing would.
    while (mWaitOutSummary && !report.mLevelChangeRequested && SummaryShowing() && report.mWaitedOnSummary < 1200)
    {
        // The limit of 1200 frames keeps a summary that never closes from hanging the run.
        Step();
        ++report.mWaitedOnSummary;
        ++report.mFrames;
    }
    // After a level change request the probe has already stored these values, so they are read
    // here only when the script ended without one.
    if (!report.mLevelChangeRequested)
    {
        report.mCollected = gCollectedCount;
        report.mLevelTotal = gLevelCollectibleTotal;
        report.mHudCount = HudCount();
    }
    // Input outlives the run, so the last step's keys and both mouse buttons are let go for
    // whatever the test does next.
    for (int key : held)
        input.HandleMessage(InputMessage::KeyUp, key);
    input.HandleMessage(InputMessage::LeftUp, 0);
    input.HandleMessage(InputMessage::RightUp, 0);
    // The report dies with this call; a probe that outlives it must not write to it.
    if (PlaythroughProbe* alive = watch.Get())
    {
        alive->mReport = nullptr;
        alive->mOwner->Kill();
    }
    return report;
}
