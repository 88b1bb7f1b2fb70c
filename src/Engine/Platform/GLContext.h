// The OpenGL 3.3 core (forward-compatible, double-buffered) context on the
// game window, with GLEW loaded. Failures are written to standard output and
// the run continues; without a context the renderer draws nothing.
//
// Usage: void* context = CreateGLContext(window.mHandle);
#pragma once

struct SDL_Window;

// Returns the context made current, or null.
void* CreateGLContext(SDL_Window* window);
