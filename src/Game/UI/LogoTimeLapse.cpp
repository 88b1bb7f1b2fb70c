/*
 * Each update either adds the frame's time to mElapsed or, on a skip press or once mElapsed has
 * passed mWaitTime, requests the menu level; from then on mElapsed stands still and the request
 * repeats.
 */
#include "Game/UI/LogoTimeLapse.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Core/Input.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Platform/VirtualKeys.h"

namespace
{

bool SkipPressed()
{
    const Input& input = Input::Instance();
    return input.IsMouseTriggered(0) || input.IsMouseTriggered(1) || input.IsTriggered(VirtualKey::kSpace) ||
           input.IsTriggered(VirtualKey::kEnter) || input.IsTriggered(VirtualKey::kEscape);
}
}

void LogoTimeLapse::Update()
{
    if (SkipPressed() || mElapsed > mWaitTime)
        RequestLevelChange("menu tesk.level", "Data/Levels/");
    else
        mElapsed += static_cast<float>(FRC::FrameRateController::Instance().mDt);
}
