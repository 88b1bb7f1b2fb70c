// A command line read against a table of options. Each entry names its
// option, the word for its value (none for a switch), its line of help and
// what it does with the value; the usage text comes from the same table, so
// a new option is one entry. "--name value" and "--name=value" both work.
//
// Usage: std::vector<CommandLineOption> table{{"--frames", "N", "run N frames", [&](const std::string& v) { ... }}};
//        const std::string error = ParseCommandLine(argc, argv, table);
#pragma once

#include <functional>
#include <string>
#include <vector>

struct CommandLineOption
{
    std::string mName;
    // "" for a switch, which takes no value.
    std::string mValueName;
    std::string mHelp;
    // Gets the value ("" for a switch); returns "" or what is wrong with the value.
    std::function<std::string(const std::string& value)> mApply;
};

// Applies every option in order; "" when all were known and good, else one
// message naming the option or the argument at fault.
std::string ParseCommandLine(int argc, const char* const* argv, const std::vector<CommandLineOption>& table);
// "usage: program [options]" and one aligned line per option.
std::string CommandLineUsage(const std::string& program, const std::vector<CommandLineOption>& table);
