// Where a report says a bad value was: keys nest into one path (members with a
// dot, list elements in brackets) and every scope gives back the outer place
// when it closes.
#include "Engine/Core/Log.h"
#include "Engine/Serialization/LoadContext.h"

#include <gtest/gtest.h>

namespace
{
using serialization::LoadScope;
using serialization::ReportBadValue;

TEST(LoadContextTest, KeysNestIntoOnePathAndScopesGiveBackTheOuterPlace)
{
    ClearLog();
    {
        // Each scope lasts until its block ends, and C++ destroys them in reverse order, so the
        // innermost place is given back first.
        LoadScope file(LoadScope::File, "a.level");
        LoadScope object(LoadScope::Object, "box");
        LoadScope component(LoadScope::Component, "class Collider");
        {
            LoadScope member(LoadScope::Key, "colliderTransform");
            LoadScope inner(LoadScope::Key, "mScale");
            {
                // A size_t key is a list index: it joins the path in brackets without a dot,
                // giving colliderTransform.mScale[1]. The nested index 12 then makes it [1][12].
                LoadScope element(LoadScope::Key, size_t{1});
                ReportBadValue("one");
                LoadScope nested(LoadScope::Key, size_t{12});
                ReportBadValue("two");
            }
            ReportBadValue("three");
        }
        {
            // Both member keys have closed by now, so the path starts afresh and reads just [0].
            // The component name is replaced for this block only; report five shows class Collider
            // again.
            LoadScope other(LoadScope::Component, "class Test");
            LoadScope list(LoadScope::Key, size_t{0});
            ReportBadValue("four");
        }
        LoadScope key(LoadScope::Key, "isGhost");
        ReportBadValue("five");
    }
    // With no scope open, the file reads as a placeholder and the other parts are empty.
    ReportBadValue("six");

    const std::string& log = GetLogText();
    // Each line is searched for in the whole log, so the order of the reports is not checked.
    for (const char* line : {
             "a.level: object \"box\", component \"class Collider\", key \"colliderTransform.mScale[1]\": one",
             "a.level: object \"box\", component \"class Collider\", key \"colliderTransform.mScale[1][12]\": two",
             "a.level: object \"box\", component \"class Collider\", key \"colliderTransform.mScale\": three",
             "a.level: object \"box\", component \"class Test\", key \"[0]\": four",
             "a.level: object \"box\", component \"class Collider\", key \"isGhost\": five",
             "<no file>: object \"\", component \"\", key \"\": six"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\nin\n" << log;
}
}
