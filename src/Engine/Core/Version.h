// The program's version, as `quib --version` prints it and the log records it.
//
// Usage: std::printf("quib %s\n", kQuibVersion);
#pragma once

inline constexpr const char* kQuibVersion = "1.0.0";
