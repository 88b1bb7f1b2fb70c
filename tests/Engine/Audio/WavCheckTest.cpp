/*
 * Builds small WAV files in memory and checks which ones CheckWavForDecoding accepts. WavShape
 * describes a file, MakeWav turns it into bytes with the help of Put and PutTag, and the check
 * answers with an empty string or the text of the problem. The check also changes the buffer it is
 * given: lengths that reach past the end are cut in place, so one test reads the headers again
 * after the call.
 */
#include "Engine/Audio/WavCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
// Writes the lowest bytes first, as WAV requires, and drops what does not fit. The value has 32
// bits, so bytes must be at most 4; 22050 (0x5622) in 4 bytes becomes 22 56 00 00.
void Put(std::vector<uint8_t>& out, uint32_t value, size_t bytes)
{
    const size_t at = out.size();
    out.resize(at + bytes);
    for (size_t i = 0; i < bytes; ++i)
        out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Copies exactly four characters and no terminator, so the tag must have at least four; "fmt "
// needs its trailing space.
void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    const size_t at = out.size();
    out.resize(at + 4);
    std::copy(tag, tag + 4, out.begin() + static_cast<std::ptrdiff_t>(at));
}

struct WavShape
{
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    uint32_t dataBytes = 64;
    // What the data chunk header claims; dataBytes when 0.
    uint32_t declaredDataBytes = 0;
    bool format = true;
    bool data = true;
};

// The chunks come in the order fmt, data, and either can be left out. The default shape gives a
// body of 4 + 24 + 8 + 64 = 100 bytes, which is the RIFF size, and a file of 108.
std::vector<uint8_t> MakeWav(const WavShape& shape)
{
    std::vector<uint8_t> body;
    PutTag(body, "WAVE");
    if (shape.format)
    {
        PutTag(body, "fmt ");
        Put(body, 16, 4);
        Put(body, 1, 2);
        Put(body, shape.channels, 2);
        Put(body, shape.rate, 4);
        Put(body, shape.rate * shape.channels * shape.bits / 8, 4);
        Put(body, shape.channels * shape.bits / 8, 2);
        Put(body, shape.bits, 2);
    }
    if (shape.data)
    {
        PutTag(body, "data");
        Put(body, shape.declaredDataBytes ? shape.declaredDataBytes : shape.dataBytes, 4);
        // Adds the real number of bytes, whatever the header claims, so a shape can describe a
        // file that was cut short.
        body.resize(body.size() + shape.dataBytes, 0x10);
    }
    std::vector<uint8_t> file;
    PutTag(file, "RIFF");
    Put(file, static_cast<uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

struct CheckCase
{
    const char* name;
    WavShape shape;
    // Empty: accepted; otherwise a piece of the problem text.
    const char* problem;
};

class WavCheckTest : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(WavCheckTest, AcceptsPlainFilesAndRefusesWhatTheDecoderCannotAfford)
{
    std::vector<uint8_t> bytes = MakeWav(GetParam().shape);
    const std::string problem = CheckWavForDecoding(bytes);
    if (std::string(GetParam().problem).empty())
        EXPECT_EQ(problem, "");
    else
        EXPECT_NE(problem.find(GetParam().problem), std::string::npos) << problem;
}

// What counts is the decoded size, not the file size: 8 MiB at 44100 Hz pass, while 16 KiB at 1 Hz
// would last 16384 seconds and are refused.
INSTANTIATE_TEST_SUITE_P(
    Shapes, WavCheckTest,
    ::testing::Values(CheckCase{"mono16", {}, ""},
                      CheckCase{"stereo8", {.channels = 2, .rate = 11025, .bits = 8}, ""},
                      CheckCase{"longMusicAtTheDeviceRate", {.channels = 2, .rate = 44100, .dataBytes = 8 << 20}, ""},
                      CheckCase{"noFormat", {.format = false}, "no format chunk"},
                      CheckCase{"noData", {.data = false}, "no data chunk"},
                      CheckCase{"noChannels", {.channels = 0}, "no channels"},
                      CheckCase{"noRate", {.rate = 0}, "no sample rate"},
                      // At 1 Hz each byte becomes tens of thousands at the device rate.
                      CheckCase{"oneHertz", {.rate = 1, .bits = 8, .dataBytes = 16384}, "decoding would need"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST(WavCheckCutTest, LengthsPastTheEndAreCutToTheBytesThatAreThere)
{
    WavShape shape;
    shape.declaredDataBytes = 0xE6000020u;
    std::vector<uint8_t> bytes = MakeWav(shape);
    // Sets the RIFF size to its maximum, so both it and the data length now point far past the
    // end.
    bytes[4] = bytes[5] = bytes[6] = bytes[7] = 0xFF;
    ASSERT_EQ(CheckWavForDecoding(bytes), "");
    // The top byte is widened to unsigned before the shift, since shifting it as an int could run
    // into the sign bit.
    const auto read32 = [&](size_t at) {
        return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (uint32_t{bytes[at + 3]} << 24);
    };
    EXPECT_EQ(read32(4), bytes.size() - 8) << "RIFF size";
    // RIFF header 12, fmt chunk 24, then the data chunk header.
    EXPECT_EQ(read32(12 + 24 + 4), shape.dataBytes);
}

TEST(WavCheckCutTest, RefusesWhatIsNotRiffWave)
{
    // The lengths are given explicitly because a string built from a plain literal would end at
    // the first zero byte. The inputs are nothing at all, a file cut after its tag, RIFF of
    // another kind, and another container.
    for (std::string text : {std::string(), std::string("RIFF"), std::string("RIFF\x04\0\0\0AVI ", 12),
                             std::string("OggS\0\2\0\0\0\0\0\0\0\0", 14)})
    {
        std::vector<uint8_t> bytes(text.begin(), text.end());
        EXPECT_EQ(CheckWavForDecoding(bytes), "not a RIFF WAVE file") << text;
    }
}
}
