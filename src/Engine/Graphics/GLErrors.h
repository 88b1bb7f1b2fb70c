// GL error reports: drains the GL error queue and writes one line per error
// to the debugger output, "GL_<NAME> - <file>:<line>".
//
// Usage: ReportGLErrors(__FILE__, __LINE__);
#pragma once

#include <string>

// "INVALID_ENUM", ... for the five named codes; empty for any other code.
std::string GLErrorName(unsigned int code);
std::string FormatGLError(unsigned int code, const std::string& file, int line);
// Returns how many errors were drained (0 without a GL context).
int ReportGLErrors(const std::string& file, int line);
