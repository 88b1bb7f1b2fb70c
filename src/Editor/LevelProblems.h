// LevelProblems: the checks of a level file that need only its text and the
// content lists, shared by levelcheck and the editor's panel. Each problem
// carries the line and column (1-based) of the value it is about and names
// the object and its ID; the list is in file order.
//
// Checked: duplicate object IDs and duplicate component IDs, component types
// nobody registered, property keys a component does not have and ones the
// file leaves out, texture, sound and archetype names with no file (the
// spawner's archetype whatever its extension), level names of change-level
// buttons and level changers with no level file, and references to IDs no
// object has. Content is looked up in Data/ under the working directory, as
// the game does.
//
// Usage: for (const LevelProblem& p : CheckLevelText(text)) printf("%d:%d: %s\n", p.mLine, p.mColumn, p.mText.c_str());
#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>
#include <vector>

struct LevelProblem
{
    int mLine = 1;
    int mColumn = 1;
    std::string mText;
};

std::vector<LevelProblem> CheckLevelText(const std::string& text);
// The same checks for one object node (an archetype file's root); its offsets are into text.
void CheckObjectNode(const Json::Value& node, const std::string& text, std::vector<LevelProblem>& problems);
// Line and column of a byte offset into text.
void LineAndColumn(const std::string& text, ptrdiff_t offset, int& line, int& column);
// Parses with offsets kept; null on a syntax error, with the error's place in line and column.
Json::Value ParseWithOffsets(const std::string& text, std::string* error = nullptr);
// Stable sort by place, so problems read in file order.
void SortByPlace(std::vector<LevelProblem>& problems);
std::string ObjectWhere(const std::string& name, uint64_t id);
// The value of key in an object node; null for a missing key or a node that is no object.
const Json::Value& Member(const Json::Value& value, const char* key);
