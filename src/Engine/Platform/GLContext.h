// The OpenGL 3.3 core (forward-compatible, double-buffered) context on the
// game window, with GLEW loaded. Without that context the game cannot draw:
// a driver that cannot make one, an older one, or a loader that cannot start
// is one message naming what is missing (ShowFatalMessage) and a null result,
// and the caller stops. The renderer and version go to the log.
//
// GLEW stays the loader on EGL contexts (Wayland, X11 over EGL): there its
// glewInit loads every GL entry point and then reports only that the GLX
// extensions have no GLX display, which the game never uses.
//
// Usage: void* context = CreateGLContext(window.mHandle);
#pragma once

struct SDL_Window;

// Returns the context made current, or null.
void* CreateGLContext(SDL_Window* window);
