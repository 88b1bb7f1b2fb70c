/*
 * Turns the program's arguments into a GameCommandLine and decides whether the program should end
 * at once. The table's handlers do the checking: each writes its field and returns an empty
 * string, or returns the message for a bad value. They hold line by reference, so it must outlive
 * the table.
 */
#include "Game/GameCommandLine.h"

#include "Engine/Core/Version.h"

#include <cstdlib>
#include <filesystem>
#include <string>

std::vector<CommandLineOption> GameOptionTable(GameCommandLine& line)
{
    return {
        {"--help", "", "print this help and exit", [&line](const std::string&) {
             line.mHelp = true;
             return std::string();
         }},
        {"--version", "", "print the version and exit", [&line](const std::string&) {
             line.mVersion = true;
             return std::string();
         }},
        {"--frames", "N",
         "run N frames (1 to 1000000), print the level and its object count, quit; message boxes go to "
         "standard error",
         [&line](const std::string& value) {
             char* end = nullptr;
             const long frames = std::strtol(value.c_str(), &end, 10);
             // The whole value must be a number, so "12x" fails where parsing stops at the x. An
             // overflowing number is clamped by strtol to a limit of long and fails the range
             // test. Refusing 0 keeps it free to mean no frame limit.
             if (value.empty() || !end || *end != '\0' || frames < 1 || frames > kMaxFrames)
                 return "'" + value + "' is not a frame count from 1 to " + std::to_string(kMaxFrames);
             line.mFrames = frames;
             return std::string();
         }},
        {"--level", "FILE", "start at this level file (any path) instead of the logo", [&line](const std::string& value) {
             std::error_code error;
             // With the error code overload a path that cannot be examined gives false instead of
             // throwing, and a directory is refused too.
             if (!std::filesystem::is_regular_file(value, error))
                 return "no level file '" + value + "'";
             line.mLevel = value;
             return std::string();
         }},
    };
}

int ReadGameCommandLine(int argc, const char* const* argv, GameCommandLine& line, std::FILE* out, std::FILE* err)
{
    const std::vector<CommandLineOption> table = GameOptionTable(line);
    const std::string error = ParseCommandLine(argc, argv, table);
    if (!error.empty())
    {
        std::fprintf(err, "quib: %s\n%s", error.c_str(), CommandLineUsage("quib", table).c_str());
        return 2;
    }
    if (line.mHelp)
    {
        std::fprintf(out, "Quib, a platform game.\n\n%s", CommandLineUsage("quib", table).c_str());
        return 0;
    }
    if (line.mVersion)
    {
        std::fprintf(out, "quib %s\n", kQuibVersion);
        return 0;
    }
    // Negative, so it cannot be confused with the exit statuses 0 and 2 above.
    return -1;
}
