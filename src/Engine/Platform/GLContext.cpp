#include "Engine/Platform/GLContext.h"

#include "Engine/Core/Application.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Platform/Window.h"

#include <GL/glew.h>
#include <SDL.h>

#include <iostream>

void* CreateGLContext(SDL_Window* window)
{
    if (!window)
        return nullptr;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
    {
        // The 3.3 request failed: try whatever context the driver offers.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        context = SDL_GL_CreateContext(window);
    }
    if (!context)
    {
        std::cout << "Failed to set the pixel format" << std::endl;
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    glewExperimental = GL_TRUE;
    if (glewInit() != GLEW_OK)
        std::cout << "Failed to Initialize glew" << std::endl;
    // GLEW asks for the extension string the core profile no longer has.
    while (glGetError() != GL_NO_ERROR)
    {
    }
    // Frames are paced by the frame-rate controller, not by the swap.
    SDL_GL_SetSwapInterval(0);
    return context;
}

void ReleaseGLContextAndWindow()
{
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    Application& app = Application::Instance();
    if (graphics.mGLContext)
    {
        SDL_GL_MakeCurrent(graphics.mDeviceContext, nullptr);
        SDL_GL_DeleteContext(graphics.mGLContext);
    }
    graphics.SetContext(nullptr, nullptr);
    if (app.mWindow && app.mWindow->mHandle)
    {
        SDL_DestroyWindow(app.mWindow->mHandle);
        app.mWindow->mHandle = nullptr;
    }
    // The display stays open: closing it unloads the driver, and the leak
    // checker then finds the driver's own allocations unreachable.
}
