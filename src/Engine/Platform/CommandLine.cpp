/*
 * Matches each word of the command line to a table entry and hands the value to that entry's
 * function. The pass runs left to right and stops at the first error, so options before the faulty
 * one have already taken effect. The usage text is built from the same table.
 */
#include "Engine/Platform/CommandLine.h"

#include <algorithm>

std::string ParseCommandLine(int argc, const char* const* argv, const std::vector<CommandLineOption>& table)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string word = argv[i] ? argv[i] : "";
        // Only the first '=' splits: "--a=b=c" gives the value "b=c", and "--a=" gives an empty
        // value without taking the next word. With no '=' the name is the whole word.
        const size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const auto option = std::find_if(table.begin(), table.end(),
                                         [&name](const CommandLineOption& o) { return o.mName == name; });
        if (option == table.end())
            return name.rfind("-", 0) == 0 ? "unknown option '" + name + "'" : "unexpected argument '" + word + "'";
        std::string value;
        if (option->mValueName.empty())
        {
            if (equals != std::string::npos)
                return "option '" + name + "' takes no value";
        }
        else if (equals != std::string::npos)
            value = word.substr(equals + 1);
        else if (i + 1 < argc && argv[i + 1])
            value = argv[++i];
        else
            return "option '" + name + "' needs a value (" + option->mValueName + ")";
        // An entry without a function is accepted and does nothing.
        if (const std::string wrong = option->mApply ? option->mApply(value) : ""; !wrong.empty())
            return "option '" + name + "': " + wrong;
    }
    return "";
}

std::string CommandLineUsage(const std::string& program, const std::vector<CommandLineOption>& table)
{
    // The widest head must be known before any line is padded: beside "--frames N" (10
    // characters), "--quiet" (7) gets 10 - 7 + 2 = 5 spaces.
    std::vector<std::string> heads;
    size_t width = 0;
    for (const CommandLineOption& option : table)
    {
        heads.push_back(option.mName + (option.mValueName.empty() ? "" : " " + option.mValueName));
        width = std::max(width, heads.back().size());
    }
    std::string text = "usage: " + program + " [options]\n\noptions:\n";
    for (size_t i = 0; i < table.size(); ++i)
        text += "  " + heads[i] + std::string(width - heads[i].size() + 2, ' ') + table[i].mHelp + "\n";
    return text;
}
