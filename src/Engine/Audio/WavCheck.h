// The check every sound file passes before the audio layer decodes it: the
// bytes must be a RIFF WAVE file with a format and a data chunk, and
// decoding must stay within kMaxDecodedSoundBytes. Declared chunk lengths
// that run past the end of the file are cut to the bytes that are there, so
// the decoder never allocates for data a header only claims.
//
// SdlMixerAudio owns the call; the check knows nothing of devices.
//
// Usage: std::string problem = CheckWavForDecoding(bytes); if (problem.empty()) decode(bytes);
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A quarter of an hour of 44.1 kHz stereo is 160 MB; no game sound comes near.
inline constexpr size_t kMaxDecodedSoundBytes = size_t{256} << 20;
inline constexpr size_t kMaxSoundFileBytes = size_t{256} << 20;

// Empty when the bytes may be decoded (after cutting chunk lengths in place);
// otherwise what is wrong, for a log line.
std::string CheckWavForDecoding(std::vector<uint8_t>& bytes);
