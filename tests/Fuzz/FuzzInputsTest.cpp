/*
 * Replays stored fuzzer inputs as ordinary tests, one for each file found in the regression
 * folders. The files are listed before any test runs; a folder's name selects the fuzz target and
 * the file's bytes are the input. After each replay the same engine must still load a small valid
 * level, and the fixture then resets the engine, the clock and the working directory.
 */
#include "FuzzInputs.h"

#include "Engine/Core/Application.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Platform/Clock.h"
#include "Support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
struct RegressionInput
{
    std::string target;
    fs::path file;
};

void PrintTo(const RegressionInput& input, std::ostream* out) { *out << input.target << "/" << input.file.filename(); }

// Every input a fuzzer ever failed on: tests/Fixtures/FuzzRegressions/<target>/<file>.
std::vector<RegressionInput> RegressionInputs()
{
    std::vector<RegressionInput> inputs;
    const fs::path root = fs::path(QUIB_TEST_DIR) / "Fixtures" / "FuzzRegressions";
    // With an error code the iterators do not throw when a folder cannot be opened; a missing root
    // simply gives an empty list.
    std::error_code error;
    for (const fs::directory_entry& folder : fs::directory_iterator(root, error))
        for (const fs::directory_entry& file : fs::directory_iterator(folder.path(), error))
            if (file.is_regular_file() && file.path().filename().string().front() != '.')
                inputs.push_back({folder.path().filename().string(), file.path()});
    // Directory order is unspecified, so sorting keeps the test order the same from run to run.
    std::sort(inputs.begin(), inputs.end(),
              [](const RegressionInput& a, const RegressionInput& b) { return a.file < b.file; });
    return inputs;
}

// Test names may hold only letters, digits and underscores, so target "level" and file
// "crash-1.bin" give "level_crash_1". The extension is dropped, so stems in one folder must
// differ.
std::string TestName(const ::testing::TestParamInfo<RegressionInput>& info)
{
    std::string name = info.param.target + "_" + info.param.file.stem().string();
    // Taking unsigned char matters: isalnum is undefined for negative values, which a plain char
    // may hold.
    std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

// The fuzz entry runs in its own scratch content folder; the test puts the
// working directory and the clock back for the tests after it.
class FuzzRegressionTest : public ::testing::TestWithParam<RegressionInput>
{
protected:
    void SetUp() override { mDirectory = fs::current_path(); }
    void TearDown() override
    {
        ResetEngine();
        SetClock(nullptr);
        fs::current_path(mDirectory);
    }

    fs::path mDirectory;
};

TEST_P(FuzzRegressionTest, ReplaysWithoutACrashAndTheEngineGoesOn)
{
    FuzzTarget target;
    ASSERT_TRUE(FuzzTargetFromName(GetParam().target, &target)) << GetParam().target;
    // Binary mode keeps the bytes as stored, with no line-end translation.
    std::ifstream file(GetParam().file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    RunFuzzInput(target, bytes.data(), bytes.size());
    // The same engine takes the next input, as in a fuzzing run.
    const char* const plain = R"({ "objects": [ { "Name": "after", "components": [] } ] })";
    // The length leaves out the terminating zero, so the target sees only the JSON text.
    RunFuzzInput(FuzzTarget::Level, reinterpret_cast<const uint8_t*>(plain), std::char_traits<char>::length(plain));
    EXPECT_NE(GameObjectManager::Instance().FindObjectByName("after"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzRegressionTest, ::testing::ValuesIn(RegressionInputs()), TestName);
// Without this, having no stored inputs would count as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzRegressionTest);
}
