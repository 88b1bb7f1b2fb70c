/*
 * Runs whole command lines through the game's reader and compares the exit status, the frame count
 * and the text on each output stream, then drives the table-based parser on its own. The streams
 * are temporary files handed to the reader and read back afterwards, so the tests see exactly what
 * a user would.
 */
#include "Engine/Platform/CommandLine.h"
#include "Game/GameCommandLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
struct LineCase
{
    // The arguments after the program name, which the test puts in front.
    std::vector<const char*> args;
    // Exit status ReadGameCommandLine gives: -1 play, 0 help or version, 2 mistake.
    int status;
    // Stays 0 when no frame count is given and also when the line is refused.
    long frames;
    // A piece of the message on standard error (mistakes) or standard output.
    const char* says;
};

// GoogleTest finds this by its name and namespace and uses it to show the arguments of a failing
// case instead of raw bytes.
void PrintTo(const LineCase& c, std::ostream* os)
{
    for (const char* arg : c.args)
        *os << arg << ' ';
}

// Takes over the file: it rewinds, since writing left the position at the end, and closes it,
// which also deletes a temporary file. The caller must not use the pointer again.
std::string ReadBack(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    // The character is kept as an int so that EOF stays distinct from a byte of 0xFF.
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

class GameCommandLineTest : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(GameCommandLineTest, PlaysPrintsOrNamesTheMistake)
{
    std::vector<const char*> argv{"quib"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    GameCommandLine line;
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int status = ReadGameCommandLine(static_cast<int>(argv.size()), argv.data(), line, out, err);
    const std::string printed = ReadBack(out);
    const std::string complained = ReadBack(err);
    EXPECT_EQ(status, GetParam().status);
    EXPECT_EQ(line.mFrames, GetParam().frames);
    // A mistake leaves standard output empty and prints the usage along with the complaint; in the
    // other cases standard error stays empty.
    if (status == 2)
    {
        EXPECT_EQ(printed, "");
        EXPECT_NE(complained.find(GetParam().says), std::string::npos) << complained;
        EXPECT_NE(complained.find("usage: quib"), std::string::npos);
    }
    else
    {
        EXPECT_EQ(complained, "");
        EXPECT_NE(printed.find(GetParam().says), std::string::npos) << printed;
    }
}

// A value may follow its option or be joined by "=". Counts are refused whole, so "12x" is not
// read as 12, and 0 and 1000001 are both out of range. The row that names Meadow.level under
// Data/Levels needs that file to be reachable from the working directory.
INSTANTIATE_TEST_SUITE_P(
    Lines, GameCommandLineTest,
    ::testing::Values(LineCase{{}, -1, 0, ""}, LineCase{{"--frames", "60"}, -1, 60, ""},
                      LineCase{{"--frames=7"}, -1, 7, ""},
                      LineCase{{"--help"}, 0, 0, "--frames N"}, LineCase{{"--version"}, 0, 0, "quib 1."},
                      LineCase{{"--bogus"}, 2, 0, "unknown option '--bogus'"},
                      LineCase{{"-x"}, 2, 0, "unknown option '-x'"},
                      LineCase{{"Meadow.level"}, 2, 0, "unexpected argument 'Meadow.level'"},
                      LineCase{{"--frames"}, 2, 0, "needs a value"},
                      LineCase{{"--frames", "0"}, 2, 0, "'0' is not a frame count"},
                      LineCase{{"--frames", "12x"}, 2, 0, "'12x'"},
                      LineCase{{"--frames", "1000001"}, 2, 0, "'1000001'"},
                      LineCase{{"--help=yes"}, 2, 0, "takes no value"},
                      LineCase{{"--level", "Data/Levels/Meadow.level", "--frames", "3"}, -1, 3, ""},
                      LineCase{{"--level", "nowhere.level"}, 2, 0, "no level file 'nowhere.level'"},
                      // A mistake anywhere is a mistake, even after --help.
                      LineCase{{"--help", "--nope"}, 2, 0, "'--nope'"}));

TEST(CommandLineTest, AnEntryIsAllANewOptionNeeds)
{
    std::string level;
    // The handler stores the value and returns an empty string to accept it, or the reason for
    // refusing it. It holds a reference to level, which therefore has to outlive the table.
    std::vector<CommandLineOption> table{
        {"--level", "FILE", "start on this level file", [&level](const std::string& value) {
             level = value;
             return value.empty() ? std::string("an empty name") : std::string();
         }}};
    const char* argv[] = {"quib", "--level", "Meadow.level"};
    EXPECT_EQ(ParseCommandLine(3, argv, table), "");
    EXPECT_EQ(level, "Meadow.level");
    // An "=" with nothing after it still counts as a value, so the handler gets to refuse it and
    // the parser puts the option's name before its reason.
    const char* empty[] = {"quib", "--level="};
    EXPECT_EQ(ParseCommandLine(2, empty, table), "option '--level': an empty name");
    EXPECT_EQ(CommandLineUsage("quib", table),
              "usage: quib [options]\n\noptions:\n  --level FILE  start on this level file\n");
}
}
