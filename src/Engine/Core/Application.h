// Application: the process-wide record of the one window: its client size
// (read by the viewport, the cameras, the cursor conversion and the debug UI)
// and the running flag that ends the frame loop.
//
// Usage: Application::Instance().mRunning = false;   // quit after this frame
#pragma once

#include "Engine/Core/Singleton.h"

#include <string>

class Window;

class Application : public ISingleton<Application>
{
public:
    Window* mWindow = nullptr;
    const std::string mTitle = "Quib";
    float mClientWidth = 1280.0f;
    float mClientHeight = 720.0f;
    bool mRunning = false;

private:
    friend class ISingleton<Application>;
    Application() = default;
};
