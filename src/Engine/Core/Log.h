// The log. LogMessage appends a line to the in-memory log (the game never
// reads it back, tests and the debug window may; it keeps the most recent
// 128-256 KB) and, once OpenLogFile has run, to the log file a player can
// send: "quib.log" in the per-user directory, the previous run's kept as
// "quib.log.1". Every line is flushed at once, so a crash loses nothing.
//
// Usage: OpenLogFile(UserDirectory() + "quib.log"); LogMessage("Resources updated succesfully");
#pragma once

#include <string>

void LogMessage(const std::string& text);
const std::string& GetLogText();
void ClearLog();

// Moves an existing file at path to path + ".1", starts a new one there and
// writes what the in-memory log already holds into it. False (and the log
// stays in memory only) when the file cannot be made; why, when asked.
bool OpenLogFile(const std::string& path, std::string* error = nullptr);
void CloseLogFile();
// The open file's path, or "".
const std::string& LogFilePath();
