// LogoTimeLapse: the logo screen's exit. After mWaitTime seconds, or on a
// left or right click, Space, Enter or Escape, it requests the main menu
// (every frame until the change happens at the end of the frame).
//
// Usage (level file): { "Type": "class LogoTimeLapse" }
#pragma once

#include "Engine/Objects/Component.h"

class LogoTimeLapse : public Component
{
public:
    LogoTimeLapse() { m_name = "LogoTimeLapse"; }
    void Update() override;

    float mWaitTime = 4.0f;
    float mElapsed = 0.0f;
};
