// The window's event handling: the frame loop's pump takes every pending SDL
// event without waiting and hands each to WindowProc, which gives it to Input
// first, then to the gamepads (plugging, buttons, axes) and the observer, and
// then applies the window rules: quit ends the loop, size changes
// (from the second one on) update the client size, minimising mutes the
// master volume and stops updates and drawing, restoring brings both back.
// F11 and Alt+Enter toggle full screen before anything else sees them.
// It routes to input, sound, graphics and settings, so it belongs to the
// application shell, not to the platform layer below them.
//
// Usage: PumpWindowEvents();   // frame step: window messages
#pragma once

union SDL_Event;

// Sees every event after Input and the gamepads (the debug UI's back-end); null for none.
extern void (*gWindowEventObserver)(const SDL_Event& event);

void PumpWindowEvents();
void WindowProc(const SDL_Event& event);
// F11 or Alt+Enter going down (not a key repeat).
bool IsFullscreenToggle(const SDL_Event& event);
// The minimise rule: true for the minimised code, false for any other.
void ApplyMinimiseRule(bool minimised);
// Forgets that a size event was seen (a new window, or a test).
void ResetWindowEvents();
