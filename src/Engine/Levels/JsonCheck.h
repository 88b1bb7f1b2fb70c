// Whether a JSON file would load whole: read and parsed with the settings
// every level read uses (JsonFile.h), and on failure where and why: file,
// line and column (1-based; 0 when the reader names no place) and the
// reader's message. F5 checks a level this way before it frees the running one.
//
// Usage: const JsonProblem problem = CheckJsonFile("Meadow.level", "Data/Levels/");
//        if (problem.mFound) LogMessage(problem.Describe());
#pragma once

#include <string>

struct JsonProblem
{
    bool mFound = false;
    std::string mPath;
    int mLine = 0;
    int mColumn = 0;
    std::string mMessage;

    // "path:line:column: message" (without the place when there is none).
    std::string Describe() const;
};

JsonProblem CheckJsonText(const std::string& text, const std::string& path);
JsonProblem CheckJsonFile(const std::string& fileName, const std::string& directory);
