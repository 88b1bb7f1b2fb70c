// Writes that lose nothing: the bytes go to a temporary file beside the
// target, every write, the sync and the close are checked, and only then is
// the temporary renamed over the target. On any failure the temporary is
// removed, the old file stays as it was and the reason is returned.
//
// Usage: std::string why;
//        if (!WriteFileAtomically(path, text.data(), text.size(), &why)) Log(why);
#pragma once

#include <cstddef>
#include <string>

// error, when given, gets a message naming the file and the cause.
bool WriteFileAtomically(const std::string& path, const void* data, size_t size, std::string* error = nullptr);
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error = nullptr);
