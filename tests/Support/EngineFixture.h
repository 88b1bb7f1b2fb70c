// EngineFixture: a clean engine for each test: no objects, no subscriptions,
// no pending level change, unpaused, the component table registered, message
// boxes recorded, sound on the recording back-end, and a manual clock so
// frames run instantly.
//
// Usage: class MyTest : public EngineFixture {};  TEST_F(MyTest, X) { RunFrames(3); }
#pragma once

#include "Engine/Platform/Clock.h"

#include <gtest/gtest.h>

#include <string>

void ResetEngine();

class EngineFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the engine headless on a level from tests/Fixtures/Levels/ (or none).
    void StartHeadless(const std::string& firstLevel = "");
    void RunFrames(int count);
    // The frame just run lasted this long from its start (when it was shorter):
    // the next frame measures it and runs the steps it needs.
    void StretchFrame(double seconds);
    // count frames that each find `seconds` gone since the previous frame
    // started, as on a machine that slow (not the first frame after start-up,
    // which measures nothing).
    void RunFramesLasting(double seconds, int count);

    ManualClock mClock{1'000'000, 1};
};

std::string FixtureLevelDirectory();
// Writes text to a fresh file under the test's temporary directory; returns its directory.
std::string WriteTempFile(const std::string& fileName, const std::string& text);
// The whole file as bytes; "" when it cannot be read.
std::string ReadWholeFile(const std::string& path);
