/*
 * Turns single field values into JSON and back, one overload per field type, and splits the name
 * literals those fields are matched against. Readers assign their target on every path: numeric
 * types share ReadNumber, vectors share ReadFloatElements, and mismatches go through Reject, which
 * reports under the key path held by the open LoadScopes. Missing members arrive as a shared null
 * value, so absent and null take the same route and neither is reported.
 */
#include "Engine/Serialization/PropertyList.h"

#include "Engine/Serialization/ReferenceCollector.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <initializer_list>

namespace serialization
{
namespace
{
// Handed out by reference, so it must outlive every caller and is never deleted.
const Json::Value& NullValue()
{
    static const Json::Value* null = new Json::Value();
    return *null;
}

const char* TypeName(const Json::Value& v)
{
    switch (v.type())
    {
    case Json::nullValue: return "null";
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue: return "a number";
    case Json::stringValue: return "a string";
    case Json::booleanValue: return "a bool";
    case Json::arrayValue: return "an array";
    case Json::objectValue: return "an object";
    }
    return "an unknown value";
}

void Reject(const Json::Value& in, const char* expected, const char* fallback)
{
    ReportBadValue(std::string("expected ") + expected + ", found " + TypeName(in) + "; using " + fallback);
}

// The numeric value of a number or bool, or false for anything else.
bool AsNumber(const Json::Value& in, double& out)
{
    switch (in.type())
    {
    // Null counts as a valid zero, which is why a missing key causes no report.
    case Json::nullValue: out = 0.0; return true;
    case Json::booleanValue: out = in.asBool() ? 1.0 : 0.0; return true;
    case Json::intValue: out = static_cast<double>(in.asLargestInt()); return true;
    case Json::uintValue: out = static_cast<double>(in.asLargestUInt()); return true;
    case Json::realValue: out = in.asDouble(); return true;
    default: return false;
    }
}

// A number (or bool) converted to T when it lies in [low, high]; otherwise 0, reported.
template <typename T>
void ReadNumber(const Json::Value& in, T& value, double low, double high, const char* expected)
{
    double number = 0.0;
    value = T(0);
    if (!AsNumber(in, number))
        Reject(in, expected, "0");
    else if (std::isfinite(number) && number >= low && number <= high)
        value = static_cast<T>(number);
    else
        ReportBadValue(std::string("number out of range for ") + expected + "; using 0");
}

void ReadFloatElements(const Json::Value& in, float* elements, int count, const char* expected, const char* fallback)
{
    // Clearing first covers null, a wrong type and short arrays: [3] read as a Vec2 gives (3, 0).
    // Elements past count are ignored without a report.
    for (int i = 0; i < count; ++i)
        elements[i] = 0.0f;
    if (in.isNull())
        return;
    if (!in.isArray())
    {
        Reject(in, expected, fallback);
        return;
    }
    for (int i = 0; i < count && static_cast<Json::ArrayIndex>(i) < in.size(); ++i)
    {
        // Adds "[i]" to the key path, so a bad element is reported by its position.
        LoadScope key(LoadScope::Key, static_cast<size_t>(i));
        ReadValue(in[static_cast<Json::ArrayIndex>(i)], elements[i]);
    }
}

void WriteFloatElements(Json::Value& out, std::initializer_list<float> elements)
{
    out = Json::Value(Json::arrayValue);
    for (float element : elements)
        out.append(static_cast<double>(element));
}

int gSplitCount = 0;
}

PropertyList SplitPropertyNames(std::string_view literal)
{
    ++gSplitCount;
    PropertyList names;
    size_t pos = 0;
    while (true)
    {
        // Only one blank is dropped: "a,  b" gives "a" and " b", and the second name keeps a blank
        // that then belongs to its JSON key.
        if (pos < literal.size() && literal[pos] == ' ')
            ++pos;
        const size_t comma = literal.find(',', pos);
        if (comma == std::string_view::npos)
        {
            // The rest after the last comma is always added, even when empty, so the result has
            // one name more than there are commas. CountPropertyNames counts the same way, and the
            // PROPERTY_LIST assertion relies on that.
            names.emplace_back(literal.substr(pos));
            return names;
        }
        names.emplace_back(literal.substr(pos, comma - pos));
        pos = comma + 1;
    }
}

int PropertyListSplitCount() { return gSplitCount; }

void WriteValue(Json::Value& out, const std::string& value) { out = value; }
void WriteValue(Json::Value& out, float value) { out = static_cast<double>(value); }
void WriteValue(Json::Value& out, int value) { out = Json::Int(value); }
void WriteValue(Json::Value& out, bool value) { out = value; }
void WriteValue(Json::Value& out, uint64_t value) { out = Json::UInt64(value); }
void WriteValue(Json::Value& out, const ObjectRef& value)
{
    // Tells the innermost live ReferenceCollector, if there is one; the JSON is the same either
    // way.
    NoteReference(value.mId);
    out = Json::UInt64(value.mId);
}

void WriteValue(Json::Value& out, const Vec2& value) { WriteFloatElements(out, {value.x, value.y}); }

void WriteValue(Json::Value& out, const Vec4& value) { WriteFloatElements(out, {value.x, value.y, value.z, value.w}); }

void WriteValue(Json::Value& out, const Serializable& value)
{
    out = Json::Value(Json::objectValue);
    value.ToJson(out);
}

void ReadValue(const Json::Value& in, std::string& value)
{
    switch (in.type())
    {
    case Json::nullValue: value.clear(); return;
    case Json::arrayValue:
    case Json::objectValue:
        value.clear();
        Reject(in, "a string", "\"\"");
        return;
    // Numbers and bools are accepted as text without a report, so true becomes "true".
    default: value = in.asString(); return;
    }
}

// A number such as 1e39 is too large for a float and becomes a reported 0, not infinity.
void ReadValue(const Json::Value& in, float& value) { ReadNumber(in, value, -FLT_MAX, FLT_MAX, "a float"); }

void ReadValue(const Json::Value& in, int& value)
{
    // Whole numbers in range take the direct path; fractions, bools and null go on to ReadNumber.
    if (in.isInt())
        value = in.asInt();
    else
        ReadNumber(in, value, INT_MIN, INT_MAX, "an integer");
}

void ReadValue(const Json::Value& in, bool& value)
{
    double number = 0.0;
    if (in.isBool())
        value = in.asBool();
    else if (AsNumber(in, number))
        value = number != 0.0;
    else
    {
        value = false;
        Reject(in, "a bool", "false");
    }
}

void ReadValue(const Json::Value& in, uint64_t& value)
{
    // Exact for IDs past 2^53; other numbers go through double.
    if (in.isUInt64())
        value = in.asUInt64();
    else
        ReadNumber(in, value, 0.0, std::nextafter(18446744073709551616.0, 0.0), "an object ID");
}

void ReadValue(const Json::Value& in, ObjectRef& value)
{
    uint64_t id = 0;
    ReadValue(in, id);
    value = ObjectRef(id);
}

void ReadValue(const Json::Value& in, Vec2& value)
{
    float elements[2];
    ReadFloatElements(in, elements, 2, "a 2D vector [x, y]", "(0, 0)");
    value = {elements[0], elements[1]};
}

void ReadValue(const Json::Value& in, Vec4& value)
{
    float elements[4];
    ReadFloatElements(in, elements, 4, "a 4D vector [x, y, z, w]", "(0, 0, 0, 0)");
    value = {elements[0], elements[1], elements[2], elements[3]};
}

void ReadValue(const Json::Value& in, Serializable& value)
{
    if (in.isNull() || in.isObject())
    {
        value.FromJson(in);
        return;
    }
    Reject(in, "an object", "its defaults for null");
    // FromJson still runs after a mismatch, so the fields are reset instead of keeping old values.
    value.FromJson(NullValue());
}

bool RejectNonArray(const Json::Value& in)
{
    // Null means an empty list and is not reported.
    if (in.isNull() || in.isArray())
        return false;
    Reject(in, "an array", "an empty list");
    return true;
}

const Json::Value& Member(const Json::Value& in, const std::string& key)
{
    if (!in.isObject())
        return NullValue();
    // The key is passed as a begin and end pointer, and find returns null when it is absent. The
    // result refers into the given object, so it is valid only while that object lives unchanged.
    const Json::Value* found = in.find(key.data(), key.data() + key.size());
    return found ? *found : NullValue();
}

const Json::Value& ObjectOrNull(const Json::Value& in)
{
    if (in.isObject() || in.isNull())
        return in;
    // Reported once here for the whole object; each property then reads as null without a report.
    Reject(in, "an object", "null for every property");
    return NullValue();
}
}
