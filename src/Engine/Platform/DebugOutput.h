// The debugger output channel (GL error reports, loader diagnostics): stderr,
// and the log, so the log file has it too.
//
// Usage: DebugOutput("GL error 0x0502 in DrawLayer");
#pragma once

#include <string>

void DebugOutput(const std::string& text);
