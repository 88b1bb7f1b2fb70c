/*
 * Compiles GLSL stages, links them into programs and sets their uniforms. The source has to be
 * read before Compile, which does nothing on an empty one, and both stages should be compiled
 * before Link, which attaches only shaders that have a GL name. After that, uniform lookups go
 * through a cache that each link empties. GL work is skipped when there is no context.
 */
#include "Engine/Graphics/Shader.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Platform/ContentFile.h"
#include "Engine/Platform/MessageBox.h"
#include "Engine/Serialization/LoadContext.h"

#include <GL/glew.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace
{
// A shader is a few kilobytes; more is not a shader.
constexpr uint64_t kMaxShaderBytes = 1u << 20;

bool HasContext() { return GraphicsSystem::Instance().mHasContext; }
}

Shader::Shader(const std::string& path, int kind) : mPath(path), mKind(kind) {}

Shader::~Shader()
{
    if (mGLName && HasContext())
        glDeleteShader(mGLName);
}

void Shader::ReadSource()
{
    std::string why;
    if (!ReadContentFile(mPath, mSource, &why, kMaxShaderBytes))
    {
        // An empty source is what tells Compile to do nothing, so a partial read must not stay
        // behind.
        mSource.clear();
        // A missing shader is reported where the program is linked.
        if (!IsMissingFileError(why))
            serialization::ReportLoadProblem(why);
    }
}

void Shader::Compile()
{
    if (mSource.empty() || !HasContext())
        return;
    // The GL name is kept between calls, so compiling again replaces the source of the same shader
    // object.
    if (mGLName == 0)
        mGLName = glCreateShader(mKind == kVertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
    const char* source = mSource.c_str();
    glShaderSource(mGLName, 1, &source, nullptr);
    glCompileShader(mGLName);
    GLint status = GL_FALSE;
    glGetShaderiv(mGLName, GL_COMPILE_STATUS, &status);
    if (status == GL_TRUE)
        return;
    GLint length = 0;
    glGetShaderiv(mGLName, GL_INFO_LOG_LENGTH, &length);
    if (length < 1)
        return;
    // The extra zero byte keeps the text terminated whatever GL writes.
    std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
    glGetShaderInfoLog(mGLName, length, nullptr, log.data());
    ShowMessageBox(log.data(), CompileErrorCaption(mPath), MessageBoxIcon::Error);
}

ShaderProgram::ShaderProgram(Shader* vertex, Shader* fragment)
{
    // The shader's own kind picks the slot, not the argument position: vertex in 0, fragment in 1.
    // Two shaders of one kind share a slot and the second replaces the first.
    if (vertex)
        mShaders[vertex->mKind == Shader::kFragment ? 1 : 0] = vertex;
    if (fragment)
        mShaders[fragment->mKind == Shader::kFragment ? 1 : 0] = fragment;
    if (HasContext())
        mGLName = glCreateProgram();
}

ShaderProgram::~ShaderProgram()
{
    if (mGLName && HasContext())
        glDeleteProgram(mGLName);
}

void ShaderProgram::Link()
{
    // Linking may give uniforms new locations, so the cached ones, including each -1, are stale
    // from here on.
    mUniformLocations.clear();
    if (!mGLName)
        return;
    for (Shader* shader : mShaders)
        if (shader && shader->mGLName)
            glAttachShader(mGLName, shader->mGLName);
    glLinkProgram(mGLName);
    GLint status = GL_FALSE;
    glGetProgramiv(mGLName, GL_LINK_STATUS, &status);
    if (status != GL_TRUE)
    {
        GLint length = 0;
        glGetProgramiv(mGLName, GL_INFO_LOG_LENGTH, &length);
        if (length > 0)
        {
            std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
            glGetProgramInfoLog(mGLName, length, nullptr, log.data());
            ShowMessageBox(log.data(), "Shader Linking Error", MessageBoxIcon::Error);
        }
    }
    // Detaching lets a later Link attach the same shaders again without a GL error, and lets GL
    // free a shader as soon as it is deleted.
    for (Shader* shader : mShaders)
        if (shader && shader->mGLName)
            glDetachShader(mGLName, shader->mGLName);
}

int ShaderProgram::UniformLocation(const char* name) const
{
    if (!mGLName || !HasContext())
        return -1;
    // A linear search that compares text, not pointers. A missing uniform is cached as -1 too, so
    // GL is asked about it once per link.
    for (const auto& [cached, location] : mUniformLocations)
        if (cached == name)
            return location;
    const int location = glGetUniformLocation(mGLName, name);
    mUniformLocations.emplace_back(name, location);
    return location;
}

std::string CompileErrorCaption(const std::string& path)
{
    // The prefix takes 26 characters, which leaves room for the first 73 of the path.
    return ("Shader Compilation Error: " + path).substr(0, 99);
}

void ReportMissingUniform(const ShaderProgram* program, const char* name, const char* suffix)
{
    if (program)
    {
        // The list is mutable, so a const program can remember what it reported. A null program
        // has no such list and is reported on every call.
        std::vector<std::string>& reported = program->mReportedMissing;
        if (std::find(reported.begin(), reported.end(), name) != reported.end())
            return;
        reported.emplace_back(name);
    }
    const std::string line = std::string("Uniform") + name + "not found" + suffix;
    std::cout << line << std::endl;
    LogMessage(line);
}

void SetColorUniform(const ShaderProgram* program, const float rgba[4])
{
    if (!program || !HasContext())
        return;
    const int location = program->UniformLocation("Color");
    if (location == -1)
    {
        ReportMissingUniform(program, "Color");
        return;
    }
    // glUniform4fv writes to the program in use, so the caller must have made this one current.
    glUniform4fv(location, 1, rgba);
}
