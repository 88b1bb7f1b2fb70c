// The in-memory log. LogMessage appends a line; the game never reads it back,
// tests and the debug window may. It keeps the most recent 128-256 KB.
//
// Usage: LogMessage("Resources updated succesfully");
#pragma once

#include <string>

void LogMessage(const std::string& text);
const std::string& GetLogText();
void ClearLog();
