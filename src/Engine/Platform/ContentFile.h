// Reads one content file (level, archetype, texture, sound, shader, font,
// cursor, controller mappings) whole into memory, refusing what could hang or
// flood the game: the file is opened without blocking (a FIFO would wait for a
// writer forever), must be a regular file by the opened descriptor's own
// status, and may not be larger than a limit. Every refusal is an error value
// with a message naming the file; nothing throws.
//
// Usage: std::string bytes, why;
//        if (!ReadContentFile(path, bytes, &why)) Report(why);
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Far above any shipped file; a level or archetype past this is refused.
constexpr uint64_t kContentFileLimit = 64ull << 20;

// error, when given, gets "<path>: <why>"; a missing file reads "<path>: cannot be opened".
bool ReadContentFile(const std::string& path, std::string& bytes, std::string* error = nullptr,
                     uint64_t limit = kContentFileLimit);
bool ReadContentFile(const std::string& path, std::vector<unsigned char>& bytes, std::string* error = nullptr,
                     uint64_t limit = kContentFileLimit);

// The same checks, leaving the file open for a decoder that reads a stream;
// nullptr on refusal. The caller closes it with fclose.
FILE* OpenContentFile(const std::string& path, std::string* error = nullptr, uint64_t limit = kContentFileLimit);

// True when the refusal was only that the file does not exist.
bool IsMissingFileError(const std::string& error);
