// A tally of the content files read so far, by path as opened. Every loader of
// content (level and archetype files, textures, sounds, the font) notes each
// read here, so a test can check that loading and playing a level reads no
// file twice. The tally lives for the whole process; nothing else reads it.
//
// Usage: NoteFileRead(path); ... EXPECT_EQ(FileReadCount("Data/Textures/Fly.png"), 1);
#pragma once

#include <map>
#include <string>

void NoteFileRead(const std::string& path);
int FileReadCount(const std::string& path);
const std::map<std::string, int>& FileReads();
