// The OpenGL 3.3 core (forward-compatible, double-buffered) context on the
// game window, with GLEW loaded. Failures are written to standard output and
// the run continues; without a context the renderer draws nothing.
//
// Usage: void* context = CreateGLContext(window.mHandle);
#pragma once

struct SDL_Window;

// Returns the context made current, or null.
void* CreateGLContext(SDL_Window* window);

// Deletes the context and destroys the window, so the driver's threads
// (Mesa's software rasteriser runs several per context) are gone before the
// process exits: the leak checker stops every thread at exit and must not
// find one still drawing. Safe to call without a context.
void ReleaseGLContextAndWindow();
