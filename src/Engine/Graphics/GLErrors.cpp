/*
 * Empties the GL error queue into the debugger output, one line per error. ReportGLErrors pulls
 * the codes and FormatGLError builds each line from the code's name and the caller's file and
 * line.
 */
#include "Engine/Graphics/GLErrors.h"

#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Platform/DebugOutput.h"

#include <GL/glew.h>

std::string GLErrorName(unsigned int code)
{
    switch (code)
    {
    case GL_INVALID_ENUM: return "INVALID_ENUM";
    case GL_INVALID_VALUE: return "INVALID_VALUE";
    case GL_INVALID_OPERATION: return "INVALID_OPERATION";
    case GL_OUT_OF_MEMORY: return "OUT_OF_MEMORY";
    case GL_INVALID_FRAMEBUFFER_OPERATION: return "INVALID_FRAMEBUFFER_OPERATION";
    // An unlisted code leaves the name blank, so its report starts with "GL_ - ".
    default: return "";
    }
}

std::string FormatGLError(unsigned int code, const std::string& file, int line)
{
    return "GL_" + GLErrorName(code) + " - " + file + ":" + std::to_string(line) + "\n";
}

int ReportGLErrors(const std::string& file, int line)
{
    if (!GraphicsSystem::Instance().mHasContext)
        return 0;
    // Serves as both the result and the limit: a call stops after 64 reports.
    int count = 0;
    // A lost context reports an error forever; bound the drain.
    for (GLenum code = glGetError(); code != GL_NO_ERROR && count < 64; code = glGetError())
    {
        DebugOutput(FormatGLError(code, file, line));
        ++count;
    }
    return count;
}
