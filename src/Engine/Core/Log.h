// The in-memory start-up log. LogMessage appends a line; the game never reads
// it back, tests and the debug window may.
//
// Usage: LogMessage("Resources updated succesfully");
#pragma once

#include <string>

void LogMessage(const std::string& text);
const std::string& GetLogText();
void ClearLog();
