// Maps SDL key codes and mouse buttons onto the Windows virtual-key codes the
// key table is defined in (letters upper case, digits as characters, Enter 13,
// Escape 27, Shift 16, Ctrl 17, Alt 18, arrows 37-40, keypad 96-111, ...).
//
// Usage: int vk = SdlKeyToVirtualKey(event.key.keysym.sym);   // -1: no table entry
//        if (Input::Instance().IsTriggered(VirtualKey::kEscape)) ...
#pragma once

#include <cstdint>

// The virtual-key code of an SDL keycode, or -1 for keys the table does not know.
int SdlKeyToVirtualKey(int32_t sdlKey);

// The codes gameplay and tools ask for by name; letters and digits are their characters.
namespace VirtualKey
{
inline constexpr int kEnter = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kF1 = 112;
}
