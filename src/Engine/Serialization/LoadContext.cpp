/*
 * Keeps one process-wide record of the current load position, which scopes change on construction
 * and put back on destruction. Reports read that record at the moment of the problem, so a scope
 * must be alive around the read it describes. The record has no locking.
 */
#include "Engine/Serialization/LoadContext.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/DebugOutput.h"

#include <charconv>

namespace serialization
{
namespace
{
struct Context
{
    std::string mFile = "<no file>";
    std::string mObject;
    std::string mComponent;
    std::string mKey;
};

Context& Current()
{
    // Never deleted, so it outlives every static destructor.
    static Context* context = new Context();
    return *context;
}

std::string& Slot(LoadScope::Kind kind)
{
    switch (kind)
    {
    case LoadScope::File: return Current().mFile;
    case LoadScope::Object: return Current().mObject;
    case LoadScope::Component: return Current().mComponent;
    default: return Current().mKey;
    }
}

int gReportCount = 0;
int gProblemCount = 0;
}

LoadScope::LoadScope(Kind kind, std::string_view name) : mKind(kind)
{
    std::string& slot = Slot(kind);
    // File, object and component names replace the old one, which is saved whole.
    if (kind != Key)
    {
        mPrevious = slot;
        slot = name;
        return;
    }
    // Keys nest (a collider's transform): keep the path.
    mPreviousLength = slot.size();
    // "collider" then "transform" gives "collider.transform"; a name starting with "[" joins
    // without a dot.
    if (!slot.empty() && (name.empty() || name[0] != '['))
        slot += '.';
    slot += name;
}

LoadScope::LoadScope(Kind kind, size_t index) : mKind(kind)
{
    std::string& slot = Slot(kind);
    if (kind != Key)
        mPrevious = slot;
    else
        mPreviousLength = slot.size();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    if (kind != Key)
        slot.clear();
    slot += '[';
    slot.append(digits, end);
    slot += ']';
}

LoadScope::~LoadScope()
{
    // Cutting back to the old length is right only if scopes close in reverse order of opening.
    if (mKind == Key)
        Slot(mKind).resize(mPreviousLength);
    else
        Slot(mKind) = mPrevious;
}

void ReportBadValue(const std::string& problem)
{
    const Context& c = Current();
    std::string line = c.mFile + ": object \"" + c.mObject + "\", component \"" + c.mComponent + "\", key \"" + c.mKey +
                       "\": " + problem;
    ++gReportCount;
    // A bad value therefore raises both counters, while a direct ReportLoadProblem raises only the
    // total.
    ReportLoadProblem(line);
}

int BadValueReportCount() { return gReportCount; }

namespace
{
std::string& LastProblem()
{
    static auto* line = new std::string();
    return *line;
}
}

void ReportLoadProblem(const std::string& line)
{
    ++gProblemCount;
    LastProblem() = line;
    // The debugger output also goes to the log.
    DebugOutput(line);
}

int LoadProblemCount() { return gProblemCount; }

const std::string& LastLoadProblem() { return LastProblem(); }
}
