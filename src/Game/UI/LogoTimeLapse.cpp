#include "Game/UI/LogoTimeLapse.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Core/Input.h"
#include "Engine/Levels/LevelManager.h"

namespace
{
constexpr int kEscape = 27;
constexpr int kEnter = 13;
constexpr int kSpace = 32;

bool SkipPressed()
{
    const Input& input = Input::Instance();
    return input.IsMouseTriggered(0) || input.IsMouseTriggered(1) || input.IsTriggered(kSpace) ||
           input.IsTriggered(kEnter) || input.IsTriggered(kEscape);
}
}

void LogoTimeLapse::Update()
{
    if (SkipPressed() || mElapsed > mWaitTime)
        RequestLevelChange("menu tesk.level", "Data/Levels/");
    else
        mElapsed += static_cast<float>(FRC::FrameRateController::Instance().mDt);
}
