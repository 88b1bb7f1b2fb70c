/*
 * Draws a debug window that edits game state directly. Its buttons copy a position between the
 * player's transform and the shared last checkpoint, and its tick boxes write straight to global
 * flags that other code can read. The player is looked up again for each use, so without one the
 * buttons do nothing and the text says "none".
 */
#include "Editor/CheatWindow.h"

#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/PlayerContext.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/Player/Tongue/TongueInput.h"

#include <imgui.h>

#include <cstdio>

bool RainbowMode = true;
float RainbowHue = 0.0f;

namespace
{
Transform2D* PlayerTransform()
{
    GameObject* player = PlayerContext::Instance().Player();
    return player ? player->mTransform : nullptr;
}

void CheckBoxWithTooltip(const char* label, bool* value, const char* tooltip)
{
    ImGui::Checkbox(label, value);
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", tooltip);
}
}

// Runs from 0 to 255 in steps of 1: 255 is kept, and the next step, 256, goes back to 0.
void AdvanceRainbowHue()
{
    RainbowHue += 1.0f;
    if (RainbowHue > 255.0f)
        RainbowHue = 0.0f;
}

void CreateCheckpointAtPlayer()
{
    if (Transform2D* transform = PlayerTransform())
        PlayerStateMachine::LastCheckpointPosition = transform->mPosition;
}

void GoToLastCheckpoint()
{
    // Only the position: no respawn, no state change, no event.
    if (Transform2D* transform = PlayerTransform())
        transform->mPosition = PlayerStateMachine::LastCheckpointPosition;
}

std::string LevelLine()
{
    const Level* level = LevelManager::Instance().mCurrentLevel;
    return "Level: " + (level ? level->mName : std::string("none"));
}

std::string PlayerLine()
{
    const Transform2D* transform = PlayerTransform();
    if (!transform)
        return "Player: none";
    // snprintf cuts the text to 63 characters, so a huge coordinate cannot overrun the buffer.
    char text[64];
    std::snprintf(text, sizeof(text), "Player: %.0f, %.0f", transform->mPosition.x, transform->mPosition.y);
    return text;
}

void DrawCheatWindow()
{
    // A copy, because the tick box below can change RainbowMode between the push and the pop. The
    // two style colours must be popped exactly when they were pushed.
    const bool rainbow = RainbowMode;
    if (rainbow)
    {
        ImVec4 colour(0.0f, 0.0f, 0.0f, 170.0f);
        ImGui::ColorConvertHSVtoRGB(RainbowHue / 255.0f, 1.0f, 1.0f, colour.x, colour.y, colour.z);
        ImGui::PushStyleColor(ImGuiCol_TitleBgActive, colour);
        ImGui::PushStyleColor(ImGuiCol_TitleBg, colour);
    }
    if (ImGui::Begin("Cheat Mode"))
    {
        // Moves on only in frames where Begin returns true, so the hue stands still while the
        // window is collapsed.
        AdvanceRainbowHue();
        ImGui::Checkbox("Rainbow Mode", &RainbowMode);
        if (ImGui::Button("Create checkpoint at current position"))
            CreateCheckpointAtPlayer();
        if (ImGui::Button("Go to last checkpoint"))
            GoToLastCheckpoint();
        CheckBoxWithTooltip("Teleport Mode", &TeleportModeEnabled,
                            "While active, right clicking will teleport QUIB to the mouse position");
        CheckBoxWithTooltip("Longer tongue coming out of pipes", &LongerPipeTongueEnabled,
                            "Increases the length of the tongue after it comes out from a pipe");
        ImGui::Separator();
        ImGui::TextUnformatted(LevelLine().c_str());
        ImGui::TextUnformatted(PlayerLine().c_str());
    }
    // ImGui needs End after every Begin, even one that returned false.
    ImGui::End();
    if (rainbow)
        ImGui::PopStyleColor(2);
}
