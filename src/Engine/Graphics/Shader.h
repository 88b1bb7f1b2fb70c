// Shader and ShaderProgram: one GLSL stage read from a file beside the
// program, and a linked pair of them. The graphics system owns the programs;
// components pick theirs by index.
//
// A file that cannot be read leaves an empty source that is never compiled.
// Compile and link failures show a message box with the GL log and the
// program keeps running with the broken program. Without a GL context only
// the file is read. A program asks GL for each uniform's location once and
// keeps the answer (a missing one as -1) until it links again.
//
// Usage: Shader vs("./Shader/basic.vs", Shader::kVertex); vs.Compile();
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

class Shader
{
public:
    static constexpr int kVertex = 0;
    static constexpr int kFragment = 1;

    Shader(const std::string& path, int kind);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // Reads the whole file into mSource (empty when unreadable).
    void ReadSource();
    void Compile();

    unsigned int mGLName = 0;
    std::string mSource;
    std::string mPath;
    int mKind = kVertex;
};

class ShaderProgram
{
public:
    ShaderProgram(Shader* vertex, Shader* fragment);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Link();
    // The uniform's location, or -1 (also without a GL context).
    int UniformLocation(const char* name) const;

    unsigned int mGLName = 0;
    std::array<Shader*, 2> mShaders{};
    // Set by the graphics system for the programs that take sprite batches (SpriteBatch.h).
    bool mTakesSpriteBatches = false;
    // Uniforms already reported missing: a draw that misses one runs every frame.
    mutable std::vector<std::string> mReportedMissing;

private:
    // Locations asked for since the last link, by name.
    mutable std::vector<std::pair<std::string, int>> mUniformLocations;
};

// The caption of a compile failure box ("Shader Compilation Error: <path>", at most 99 characters).
std::string CompileErrorCaption(const std::string& path);
// Writes "Uniform<name>not found<suffix>" and a line end to standard output and
// the log, once per program and name (the first time it is missed).
void ReportMissingUniform(const ShaderProgram* program, const char* name, const char* suffix = "");
// Looks up "Color" and uploads the four floats; reports a missing uniform.
void SetColorUniform(const ShaderProgram* program, const float rgba[4]);
