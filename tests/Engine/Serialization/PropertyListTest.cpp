/*
 * Checks how objects with a PROPERTY_LIST are written to JSON and read back, starting with the
 * splitting of the list's name string. Everything carries the field types under test; Filled gives
 * it non-default values and ExpectSame compares two of them, so a test can show both exact round
 * trips and resets. The remaining tests feed in missing, convertible and wrongly typed values and
 * compare the result with a plain reset or a missing key. Bad values are counted by a running
 * total, so tests look at the difference before and after a read.
 */
#include "Engine/Objects/TestComponents.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Serialization/LoadContext.h"
#include "Engine/Serialization/PropertyList.h"
#include "Engine/Levels/JsonFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using serialization::SplitPropertyNames;

struct SplitCase
{
    const char* literal;
    std::vector<std::string> names;
};

// GoogleTest finds this overload by the argument's type and prints the case in its messages with
// it.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << "\"" << c.literal << "\""; }

class SplitTest : public ::testing::TestWithParam<SplitCase>
{
};

// Only one blank right after a comma, or at the very start, is dropped. So "a,  b" gives "a" and "
// b", while "a , b" keeps the blank before the comma as "a ". An empty literal gives one empty
// name, and a trailing comma adds an empty last one.
TEST_P(SplitTest, SplitsAtCommasDroppingOneBlank)
{
    EXPECT_EQ(SplitPropertyNames(GetParam().literal), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Literals, SplitTest,
    ::testing::Values(
        SplitCase{"posX, posY, mZorder, mPosition, mAngle, mScale, mIsChild",
                  {"posX", "posY", "mZorder", "mPosition", "mAngle", "mScale", "mIsChild"}},
        SplitCase{"a,b", {"a", "b"}}, SplitCase{"a,  b", {"a", " b"}}, SplitCase{"a , b", {"a ", "b"}},
        SplitCase{"", {""}}, SplitCase{" x", {"x"}}, SplitCase{"a,", {"a", ""}}));

// Every field type of the reflection table, nested objects and lists of them included.
struct Inner : serialization::Serializable
{
    // The string and the arguments after it name the same members in the same order; a new field
    // has to go into both.
    PROPERTY_LIST("v, list", v, list)
    float v = 0.0f;
    std::vector<int> list;
};

struct Everything : serialization::Serializable
{
    PROPERTY_LIST("s, f, i, b, id, ref, v2, v4, floats, names, inner, inners", s, f, i, b, id, ref, v2, v4, floats,
                  names, inner, inners)
    std::string s;
    float f = 0.0f;
    int i = 0;
    bool b = false;
    uint64_t id = 0;
    ObjectRef ref;
    Vec2 v2;
    Vec4 v4;
    std::vector<float> floats;
    std::vector<std::string> names;
    Inner inner;
    std::vector<Inner> inners;
};

// Every field differs from its default, so one that is not written, not read or not reset shows up
// in ExpectSame. The id is the largest 64-bit value, which a detour through double would change,
// and 0.1f has no exact binary form, so lost digits would show.
Everything Filled()
{
    Everything e;
    e.s = "hello";
    e.f = 0.1f;
    e.i = -7;
    e.b = true;
    e.id = 18446744073709551615ull;
    e.ref = ObjectRef(42);
    e.v2 = {1.25f, -3.0f};
    e.v4 = {0.1f, 0.2f, 0.3f, 1.0f};
    e.floats = {0.3f, 1e-7f};
    e.names = {"a", ""};
    e.inner.v = 3.3f;
    e.inner.list = {1, 2};
    e.inners.resize(2);
    e.inners[1].v = 9.9f;
    return e;
}

// Floats are compared exactly, with no tolerance, because a round trip must give back the same
// bits of value.
void ExpectSame(const Everything& a, const Everything& b)
{
    EXPECT_EQ(a.s, b.s);
    EXPECT_EQ(a.f, b.f);
    EXPECT_EQ(a.i, b.i);
    EXPECT_EQ(a.b, b.b);
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.ref.mId, b.ref.mId);
    EXPECT_EQ(a.v2, b.v2);
    EXPECT_EQ(a.v4, b.v4);
    EXPECT_EQ(a.floats, b.floats);
    EXPECT_EQ(a.names, b.names);
    EXPECT_EQ(a.inner.v, b.inner.v);
    EXPECT_EQ(a.inner.list, b.inner.list);
    // Fatal, so that the loop below does not index past the end of a shorter list.
    ASSERT_EQ(a.inners.size(), b.inners.size());
    for (size_t k = 0; k < a.inners.size(); ++k)
        EXPECT_EQ(a.inners[k].v, b.inners[k].v);
}

TEST(PropertyListTest, WriteThenReadRestoresEveryFieldExactly)
{
    const Everything original = Filled();
    Json::Value json;
    original.ToJson(json);
    EXPECT_TRUE(json["f"].isDouble());
    EXPECT_TRUE(json["v2"].isArray());
    EXPECT_EQ(json["ref"].asUInt64(), 42u);
    Everything copy;
    copy.FromJson(json);
    ExpectSame(original, copy);

    // The same through text, as files carry it.
    Json::Value parsed = ParseJsonText(json.toStyledString(), "round trip");
    Everything fromText;
    fromText.FromJson(parsed);
    ExpectSame(original, fromText);
}

TEST(PropertyListTest, MissingKeysAndNullResetToZeroNotToDefaults)
{
    Transform2D t;
    // Only mPosition is present, and with one element of two. The missing y and the absent fields
    // all read as zero, whatever Transform2D's own defaults are.
    Json::Value data(Json::objectValue);
    data["mPosition"] = Json::Value(Json::arrayValue);
    data["mPosition"].append(5.0);
    t.FromJson(data);
    EXPECT_EQ(t.mScale, (Vec2{0.0f, 0.0f})) << "absent mScale reads as (0, 0)";
    EXPECT_EQ(t.mZorder, 0.0f);
    EXPECT_EQ(t.mPosition, (Vec2{5.0f, 0.0f})) << "[x] reads as (x, 0)";

    Everything e = Filled();
    e.FromJson(Json::Value());
    ExpectSame(e, Everything{});
}

TEST(PropertyListTest, LongerArraysAndJsonConversions)
{
    Everything e;
    // Values that convert are accepted: 12 becomes "12", true becomes 1.0 or "true", 3.9 is cut to
    // 3 and 2 counts as true. The third element of v2 is ignored, since a Vec2 takes two.
    e.FromJson(ParseJsonText(R"({"s": 12, "f": true, "i": 3.9, "b": 2, "v2": [1, 2, 3], "id": 7.0,
                                 "names": [true, 1.5], "floats": []})",
                             "conversions"));
    EXPECT_EQ(e.s, "12");
    EXPECT_EQ(e.f, 1.0f);
    EXPECT_EQ(e.i, 3);
    EXPECT_TRUE(e.b);
    EXPECT_EQ(e.v2, (Vec2{1.0f, 2.0f}));
    EXPECT_EQ(e.id, 7u);
    EXPECT_EQ(e.names, (std::vector<std::string>{"true", "1.5"}));
    EXPECT_TRUE(e.floats.empty());
}

struct BadValueCase
{
    const char* key;
    // JSON text, parsed when the test runs, so a string value needs its own escaped quotes.
    const char* json;
};

void PrintTo(const BadValueCase& c, std::ostream* os) { *os << c.key << " = " << c.json; }

class BadValueTest : public ::testing::TestWithParam<BadValueCase>
{
};

// One rule everywhere: a value of the wrong type reads like a missing key and is reported once.
TEST_P(BadValueTest, WrongTypeReadsAsMissingAndIsReported)
{
    Everything e = Filled();
    Json::Value data;
    e.ToJson(data);
    data[GetParam().key] = ParseJsonText(GetParam().json, "bad value");
    // The count is never reset between cases, so only its growth during this read matters.
    const int before = serialization::BadValueReportCount();
    ASSERT_NO_THROW(e.FromJson(data));
    EXPECT_EQ(serialization::BadValueReportCount() - before, 1) << GetParam().key << " = " << GetParam().json;

    // The expected object comes from the same data with the key removed, read the same way. That
    // ties a bad value to whatever a missing key does, instead of repeating the reset values here.
    Everything expected = Filled();
    Json::Value cleared;
    expected.ToJson(cleared);
    cleared.removeMember(GetParam().key);
    expected.FromJson(cleared);
    ExpectSame(e, expected);
}

// Some cases have the right JSON type but do not fit the field: 1e39 is beyond a float's range of
// about 3.4e38, 1e12 beyond an int, -1 below an unsigned id and 1e30 above 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, BadValueTest,
    ::testing::Values(BadValueCase{"s", "[1, 2]"}, BadValueCase{"s", "{\"a\": 1}"}, BadValueCase{"f", "[1]"},
                      BadValueCase{"f", "\"fast\""}, BadValueCase{"f", "1e39"}, BadValueCase{"f", "-1e300"},
                      BadValueCase{"i", "\"3\""}, BadValueCase{"i", "1e12"}, BadValueCase{"i", "{}"},
                      BadValueCase{"b", "\"yes\""}, BadValueCase{"b", "[]"}, BadValueCase{"id", "-1"},
                      BadValueCase{"id", "\"7\""}, BadValueCase{"ref", "1e30"}, BadValueCase{"v2", "\"1,2\""},
                      BadValueCase{"v2", "3"}, BadValueCase{"v4", "{\"r\": 1}"}, BadValueCase{"floats", "{}"},
                      BadValueCase{"floats", "\"list\""}, BadValueCase{"names", "5"}, BadValueCase{"inner", "[]"},
                      BadValueCase{"inner", "\"x\""}, BadValueCase{"inners", "{\"v\": 1}"}));

TEST(PropertyListTest, ABadElementZeroesOnlyThatElement)
{
    Everything e;
    const int before = serialization::BadValueReportCount();
    // One bad element in each list makes two reports. The "a" turns into 0 while the 2 beside it
    // is kept, and [2] becomes 0 without shortening floats or shifting the 3.
    e.FromJson(ParseJsonText(R"({"v2": ["a", 2], "floats": [1, [2], 3]})", "elements"));
    EXPECT_EQ(serialization::BadValueReportCount() - before, 2);
    EXPECT_EQ(e.v2, (Vec2{0.0f, 2.0f}));
    EXPECT_EQ(e.floats, (std::vector<float>{1.0f, 0.0f, 3.0f}));
}

TEST(PropertyListTest, DataThatIsNotAnObjectResetsEverythingWithOneReport)
{
    Everything e = Filled();
    const int before = serialization::BadValueReportCount();
    // A string in place of the object is reported once as a whole, not once for each of the twelve
    // fields.
    e.FromJson(Json::Value("not an object"));
    EXPECT_EQ(serialization::BadValueReportCount() - before, 1);
    ExpectSame(e, Everything{});
}

TEST(PropertyListTest, ReportNamesFileObjectComponentAndKey)
{
    using serialization::LoadScope;
    // These scopes stay open until the test ends, so they are in force when FromJson reports.
    LoadScope file(LoadScope::File, "Data/Levels/broken.level");
    LoadScope object(LoadScope::Object, "player");
    LoadScope component(LoadScope::Component, "class Test");
    ::Test t;
    Json::Value data;
    // An array is the wrong type for f, which triggers the report.
    data["f"] = Json::Value(Json::arrayValue);
    testing::internal::CaptureStderr();
    t.FromJson(data);
    const std::string line = testing::internal::GetCapturedStderr();
    EXPECT_NE(line.find("Data/Levels/broken.level"), std::string::npos) << line;
    EXPECT_NE(line.find("\"player\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"class Test\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"f\""), std::string::npos) << line;
}
}
