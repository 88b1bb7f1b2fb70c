/*
 * Creates an OpenGL context on a window, loads the GL functions through GLEW and checks that the
 * result can be used. The order matters: the context must be current before GLEW starts, and the
 * version and function checks need both. Each failure shows a fatal message and returns null, and
 * from the GLEW step on Fail also removes the context.
 */
#include "Engine/Platform/GLContext.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/MessageBox.h"
#include "Engine/Platform/Window.h"

#include <GL/glew.h>
#include <SDL.h>

#include <string>

namespace
{
// glGetString may return null, from which a std::string must not be built.
std::string GLString(GLenum name)
{
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "unknown";
}

// The context is released from the thread before it is deleted. Callers return null straight
// after, as the handle is dead.
void Fail(SDL_Window* window, SDL_GLContext context, const std::string& why)
{
    ShowFatalMessage(why);
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_GL_DeleteContext(context);
}
}

void* CreateGLContext(SDL_Window* window)
{
    if (!window)
        return nullptr;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
    {
        ShowFatalMessage(std::string("it needs OpenGL 3.3 (core profile), and the graphics driver could not "
                                     "create such a context (SDL: ") +
                         SDL_GetError() + "). Update the graphics driver.");
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    // Has GLEW look up entry points without relying on the extension string; it only works when
    // set before glewInit.
    glewExperimental = GL_TRUE;
    const GLenum loaded = glewInit();
    if (loaded != GLEW_OK && loaded != GLEW_ERROR_NO_GLX_DISPLAY)
    {
        Fail(window, context, std::string("the OpenGL loader (GLEW) could not start: ") +
                                  reinterpret_cast<const char*>(glewGetErrorString(loaded)) + ".");
        return nullptr;
    }
    if (loaded == GLEW_ERROR_NO_GLX_DISPLAY)
        LogMessage("GLEW: an EGL context (no GLX display); the GL entry points are loaded");
    // GLEW asks for the extension string the core profile no longer has.
    while (glGetError() != GL_NO_ERROR)
    {
    }
    // A driver older than 3.0 does not know these two queries and leaves the zeros in place, so
    // the version test below refuses it.
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    const std::string renderer = GLString(GL_RENDERER);
    const std::string version = GLString(GL_VERSION);
    // Both parts are compared as one number: 3.2 gives 32 and is refused, 3.3 gives 33 and 4.1
    // gives 41.
    if (major * 10 + minor < 33)
    {
        Fail(window, context, "it needs OpenGL 3.3 (core profile), and the driver gives OpenGL " + version +
                                  " on " + renderer + ". Update the graphics driver.");
        return nullptr;
    }
    // GLEW's functions are pointers, and calling a null one would crash. These few stand as
    // samples for the rest.
    if (!glCreateProgram || !glGenVertexArrays || !glUniformMatrix4fv || !glBufferSubData)
    {
        Fail(window, context, "the OpenGL loader (GLEW) found no OpenGL 3.3 functions in the driver (" + version +
                                  " on " + renderer + ").");
        return nullptr;
    }
    LogMessage("GL renderer: " + renderer + "; version: " + version +
               "; GLSL: " + GLString(GL_SHADING_LANGUAGE_VERSION));
    // Frames are paced by the frame-rate controller, not by the swap.
    SDL_GL_SetSwapInterval(0);
    return context;
}
