// Where a load currently is (file, object, component, key path), so a value
// that cannot be read is reported in one line naming all four.
//
// The level and archetype loaders and GameObject::FromJson open scopes; the
// property reader reports through ReportBadValue. Reports go to the log and
// the debugger output and are counted, so tests can assert on them.
//
// Usage: serialization::LoadScope file(serialization::LoadScope::File, "Data/Levels/a.level");
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace serialization
{
class LoadScope
{
public:
    enum Kind { File, Object, Component, Key };
    LoadScope(Kind kind, std::string_view name);
    // Element index of a list inside the current key, shown as "[index]".
    LoadScope(Kind kind, size_t index);
    ~LoadScope();
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;

private:
    Kind mKind;
    // Keys nest by appending, so a key scope only remembers where its part began.
    std::string mPrevious;
    size_t mPreviousLength = 0;
};

// "<file>: object "<name>", component "<type>", key "<path>": <problem>"
void ReportBadValue(const std::string& problem);
// Number of bad-value reports so far in this process.
int BadValueReportCount();

// Any other problem with content (a file that cannot be read or parsed), as one line.
void ReportLoadProblem(const std::string& line);
// Number of load problems of either kind so far in this process.
int LoadProblemCount();
// The most recent ReportLoadProblem line ("" before the first).
const std::string& LastLoadProblem();
}
