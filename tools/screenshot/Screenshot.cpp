// screenshot: loads one level in a real window, lets it run for a few seconds
// of fixed 60 Hz frames (long enough for a player to land and stand) and saves
// the last frame as a PNG, so the look of each level can be reviewed. Sound
// goes to the recording back-end; the window covers its screen, so run it on
// a 1280 x 720 X server from the repository root.
//
// From half-way through, steps a third of a second apart can open a dialog or
// a page: a click at a point of the view ("X Y", world units for a menu, whose
// camera stays at the origin, or UI units for a pause page) or "esc", a press
// of Escape.
//
// Usage: xvfb-run -a -s "-screen 0 1280x720x24" screenshot "menu tesk.level" "docs/screenshots/menu tesk.png" [seconds [X Y | esc]...]
#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/RecordingAudio.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Input.h"
#include "Engine/Graphics/FrameCapture.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Letterbox.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/Clock.h"
#include "Game/ComponentRegistry.h"
#include "Game/LevelObjects/LevelChanger.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: screenshot LEVEL OUTPUT.png [seconds]\n");
        return 2;
    }
    const std::string level = argv[1];
    const std::string output = argv[2];
    const double seconds = argc > 3 ? std::atof(argv[3]) : 3.0;
    const int frames = seconds > 0.0 ? static_cast<int>(seconds * 60.0) : 1;
    struct Step
    {
        bool mEscape;
        float mX, mY;
    };
    std::vector<Step> steps;
    for (int a = 4; a < argc; ++a)
    {
        if (std::string(argv[a]) == "esc")
            steps.push_back({true, 0.0f, 0.0f});
        else if (a + 1 < argc)
        {
            steps.push_back({false, static_cast<float>(std::atof(argv[a])), static_cast<float>(std::atof(argv[a + 1]))});
            ++a;
        }
    }
    constexpr int kStepFrames = 20;

    // Each read of the clock moves it on, so the frame limiter's wait ends after 1/60 s of fake time.
    static ManualClock clock(1'000'000, 100);
    SetClock(&clock);
    SetAudioBackendFactory([] { return std::unique_ptr<AudioBackend>(std::make_unique<RecordingAudio>()); });

    StartUpOptions options;
    options.hooks.registerAllComponents = &RegisterAllComponents;
    options.firstLevel = level;
    StartUp(options);

    GraphicsSystem& graphics = GraphicsSystem::Instance();
    if (!graphics.mHasContext)
    {
        std::fprintf(stderr, "screenshot: no GL context (is a display set?)\n");
        ShutDown();
        return 1;
    }

    FramePixels frame;
    for (int i = 0; i < frames; ++i)
    {
        const int since = i - frames / 2;
        const size_t index = since >= 0 ? static_cast<size_t>(since / kStepFrames) : steps.size();
        if (index < steps.size() && since % kStepFrames < 2)
        {
            const bool down = since % kStepFrames == 0;
            const Step& step = steps[index];
            Input& input = Input::Instance();
            if (step.mEscape)
                input.HandleMessage(down ? InputMessage::KeyDown : InputMessage::KeyUp, 27);
            else
            {
                // The view fills the 16:9 rectangle of the window, bars aside.
                const ViewRect view = CurrentViewRect();
                input.mCursor = {view.mLeft + view.mWidth * (0.5f + step.mX / 2560.0f),
                                 view.mTop + view.mHeight * (0.5f - step.mY / 1440.0f)};
                input.HandleMessage(down ? InputMessage::LeftDown : InputMessage::LeftUp, 0);
            }
        }
        if (i == frames - 1)
            graphics.mBeforeSwap = [&frame] {
                const Application& app = Application::Instance();
                frame = ReadFramePixels(static_cast<int>(app.mClientWidth), static_cast<int>(app.mClientHeight));
            };
        // "exit" after the seconds puts the player on the level's first exit half-way
        // through, to show what reaching it looks like (the level's summary).
        if (argc == 5 && std::string(argv[4]) == "exit" && i == frames / 2)
        {
            GameObject* player = FindObjectByName("player");
            bool placed = false;
            for (const auto& object : GameObjectManager::Instance().mObjects)
                if (!placed && player && player->mTransform && object->mAlive && object->mTransform &&
                    object->GetComponent<LevelChanger>())
                {
                    player->mTransform->mPosition = object->mTransform->mPosition;
                    if (auto* body = player->GetComponent<RigidBody>())
                        body->mVelocity = {0.0f, 0.0f};
                    placed = true;
                }
            if (!placed)
                std::fprintf(stderr, "screenshot: %s has no player or no exit\n", level.c_str());
        }
        if (!RunGameFrame())
            break;
    }
    graphics.mBeforeSwap = nullptr;
    ShutDown();

    if (!WriteFramePng(frame, output))
    {
        std::fprintf(stderr, "screenshot: could not write %s\n", output.c_str());
        return 1;
    }
    std::printf("%s: %d x %d\n", output.c_str(), frame.mWidth, frame.mHeight);
    return 0;
}
