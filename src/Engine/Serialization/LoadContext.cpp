#include "Engine/Serialization/LoadContext.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/DebugOutput.h"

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

LoadScope::LoadScope(Kind kind, std::string name) : mKind(kind), mPrevious(Slot(kind))
{
    std::string& slot = Slot(kind);
    // Keys nest (a collider's transform): keep the path.
    if (kind == Key && !slot.empty())
        slot += (!name.empty() && name[0] == '[') ? name : "." + name;
    else
        slot = std::move(name);
}

LoadScope::~LoadScope() { Slot(mKind) = mPrevious; }

void ReportBadValue(const std::string& problem)
{
    const Context& c = Current();
    std::string line = c.mFile + ": object \"" + c.mObject + "\", component \"" + c.mComponent + "\", key \"" + c.mKey +
                       "\": " + problem;
    ++gReportCount;
    ReportLoadProblem(line);
}

int BadValueReportCount() { return gReportCount; }

void ReportLoadProblem(const std::string& line)
{
    ++gProblemCount;
    LogMessage(line);
    DebugOutput(line);
}

int LoadProblemCount() { return gProblemCount; }
}
