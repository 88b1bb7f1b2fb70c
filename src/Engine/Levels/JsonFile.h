// Reading a level or archetype file: the whole file parsed by JsonCpp in its
// permissive, comment-tolerant configuration with an explicit nesting limit.
//
// Never fails: a missing or unreadable file gives null; a syntax error keeps
// whatever the reader built before it. Both are reported in one line of the
// log naming the file, and the game goes on.
//
// Usage: Json::Value root = ReadJsonFile("OrvantaLogo.level", "Data/Levels/");
#pragma once

#include <json/reader.h>
#include <json/value.h>

#include <string>

// Deep enough for any real level; far below what would exhaust the stack.
constexpr int kJsonNestingLimit = 200;

// The reader settings every JSON read of the program uses: the permissive
// defaults plus the nesting limit, checked once with validate().
Json::CharReaderBuilder JsonReaderSettings();

Json::Value ReadJsonFile(const std::string& fileName, const std::string& directory);
Json::Value ParseJsonText(const std::string& text, const std::string& sourceName);
