// Maps SDL key codes and mouse buttons onto the Windows virtual-key codes the
// key table is defined in (letters upper case, digits as characters, Enter 13,
// Escape 27, Shift 16, Ctrl 17, Alt 18, arrows 37-40, keypad 96-111, ...).
//
// Usage: int vk = SdlKeyToVirtualKey(event.key.keysym.sym);   // -1: no table entry
#pragma once

#include <cstdint>

// The virtual-key code of an SDL keycode, or -1 for keys the table does not know.
int SdlKeyToVirtualKey(int32_t sdlKey);
