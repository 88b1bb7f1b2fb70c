/*
 * Checks a WAV file held in memory before it is decoded, correcting overlong chunk lengths in
 * place. One walk over the chunks notes the first usable format and data chunks, from which the
 * peak memory of decoding is estimated. An empty result means accepted; other results give the
 * reason for refusal.
 */
#include "Engine/Audio/WavCheck.h"

#include <algorithm>
#include <cstring>

namespace
{
uint32_t Read32(const std::vector<uint8_t>& bytes, size_t at)
{
    // Little-endian. The top byte is widened to unsigned first, since shifting it as an int could
    // reach the sign bit.
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

uint16_t Read16(const std::vector<uint8_t>& bytes, size_t at)
{
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

void Write32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

bool IsTag(const std::vector<uint8_t>& bytes, size_t at, const char* tag)
{
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// The audio device plays 44.1 kHz 16-bit stereo.
constexpr double kDeviceRate = 44100.0;
}

std::string CheckWavForDecoding(std::vector<uint8_t>& bytes)
{
    if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE"))
        return "not a RIFF WAVE file";
    // The size field leaves out the first 8 bytes: a 100-byte file claiming 500 is corrected to
    // 92.
    Write32(bytes, 4, static_cast<uint32_t>(std::min<size_t>(Read32(bytes, 4), bytes.size() - 8)));

    bool haveFormat = false;
    bool haveData = false;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
    uint64_t dataBytes = 0;
    for (size_t at = 12; at + 8 <= bytes.size();)
    {
        const size_t available = bytes.size() - at - 8;
        size_t length = Read32(bytes, at + 4);
        if (length > available)
        {
            length = available;
            Write32(bytes, at + 4, static_cast<uint32_t>(length));
        }
        // The 16 bytes required cover the reads below, which end at at + 24.
        if (IsTag(bytes, at, "fmt ") && length >= 16 && !haveFormat)
        {
            haveFormat = true;
            channels = Read16(bytes, at + 10);
            rate = Read32(bytes, at + 12);
            bits = Read16(bytes, at + 22);
        }
        else if (IsTag(bytes, at, "data") && !haveData)
        {
            haveData = true;
            dataBytes = length;
        }
        // Chunks are padded to even length: a length of 5 advances 14 bytes.
        at += 8 + length + (length & 1);
    }
    if (!haveFormat)
        return "no format chunk";
    if (!haveData)
        return "no data chunk";
    // Both values are divisors below.
    if (channels == 0 || rate == 0)
        return "no channels or no sample rate";

    // The most any step of the conversion holds: every sample as a float, on
    // at least two channels, at the device rate. Compressed formats give at
    // least one sample per 4 bits.
    const double frames = static_cast<double>(dataBytes) * 8.0 / (std::max(bits, uint16_t{4}) * static_cast<double>(channels));
    // For 1000 data bytes of 16-bit mono at 22050 Hz: 500 frames x 2 channels x 4 bytes x 2 for
    // the rate gives 8000 bytes.
    const double peak = frames * std::max(static_cast<double>(channels), 2.0) * 4.0 * std::max(1.0, kDeviceRate / rate);
    if (peak > static_cast<double>(kMaxDecodedSoundBytes))
        return "decoding would need " + std::to_string(static_cast<uint64_t>(peak)) + " bytes, more than " +
               std::to_string(kMaxDecodedSoundBytes);
    return {};
}
