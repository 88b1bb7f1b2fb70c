/*
 * Checks that writing an object to JSON notes its object references in the innermost living
 * ReferenceCollector, and that the outer one takes over again once the inner is gone.
 */
#include "Engine/Serialization/PropertyList.h"
#include "Engine/Serialization/ReferenceCollector.h"

#include <gtest/gtest.h>

namespace
{
struct Linked : serialization::Serializable
{
    PROPERTY_LIST("target, path, plainId", target, path, plainId)
    ObjectRef target{7};
    std::vector<ObjectRef> path{ObjectRef(8), ObjectRef(0)};
    // A plain number is not a reference, so 99 is absent from the expected 7, 8, 0, while the zero
    // reference is noted.
    uint64_t plainId = 99;
};

TEST(ReferenceCollectorTest, NotesEveryObjectReferenceWrittenWhileAlive)
{
    Linked linked;
    Json::Value out;
    linked.ToJson(out);  // no collector: nothing is noted anywhere
    serialization::ReferenceCollector outer;
    {
        serialization::ReferenceCollector inner;
        linked.ToJson(out);
        EXPECT_EQ(inner.mIds, (std::vector<uint64_t>{7, 8, 0})) << "object references only, lists included";
    }
    EXPECT_TRUE(outer.mIds.empty()) << "the innermost collector takes the references";
    linked.ToJson(out);
    EXPECT_EQ(outer.mIds.size(), 3u);
}
}
