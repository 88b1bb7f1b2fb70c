// One-directory listing for the resource scan: bare entry names in the order
// the file system returns them, sub-directories included but not entered.
// A missing or unreadable directory lists nothing.
//
// Usage: for (const std::string& name : ListDirectoryEntries("Data/Textures/")) ...
#pragma once

#include <string>
#include <vector>

std::vector<std::string> ListDirectoryEntries(const std::string& directory);
