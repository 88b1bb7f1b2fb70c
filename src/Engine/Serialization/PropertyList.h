// Property reflection: each component class names its saved fields once, in
// one comma-separated literal, and the generic readers and writers below walk
// names and fields in step, converting each field by its type to its fixed
// JSON form (string, real, integer, bool, unsigned ID, [x, y], [r, g, b, a],
// arrays of these, nested objects and arrays of nested objects).
//
// Reading always assigns every listed field: a missing key or null gives
// zero, false or empty. A value of the wrong JSON type (an array where a
// number belongs, a string where a vector belongs, a number too large for the
// field, ...) is treated the same way and reported once through
// ReportBadValue; loading never throws.
//
// Usage, inside a component class:
//   PROPERTY_LIST("posX, posY, mZorder", posX, posY, mZorder)
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/ObjectRef.h"
#include "Engine/Serialization/LoadContext.h"
#include "Engine/Serialization/Serializable.h"

#include <json/value.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace serialization
{
using PropertyList = std::vector<std::string>;

// Splits at commas, dropping exactly one blank after each comma (and at the start).
PropertyList SplitPropertyNames(std::string_view literal);
// How many literals have been split so far in this process (each class's once).
int PropertyListSplitCount();

constexpr size_t CountPropertyNames(std::string_view literal)
{
    size_t count = 1;
    for (char c : literal)
        count += c == ',' ? 1 : 0;
    return count;
}

void WriteValue(Json::Value& out, const std::string& value);
void WriteValue(Json::Value& out, float value);
void WriteValue(Json::Value& out, int value);
void WriteValue(Json::Value& out, bool value);
void WriteValue(Json::Value& out, uint64_t value);
void WriteValue(Json::Value& out, const ObjectRef& value);
void WriteValue(Json::Value& out, const Vec2& value);
void WriteValue(Json::Value& out, const Vec4& value);
void WriteValue(Json::Value& out, const Serializable& value);

template <typename T>
void WriteValue(Json::Value& out, const std::vector<T>& list)
{
    out = Json::Value(Json::arrayValue);
    for (const T& element : list)
        WriteValue(out.append(Json::Value()), element);
}

void ReadValue(const Json::Value& in, std::string& value);
void ReadValue(const Json::Value& in, float& value);
void ReadValue(const Json::Value& in, int& value);
void ReadValue(const Json::Value& in, bool& value);
void ReadValue(const Json::Value& in, uint64_t& value);
void ReadValue(const Json::Value& in, ObjectRef& value);
void ReadValue(const Json::Value& in, Vec2& value);
void ReadValue(const Json::Value& in, Vec4& value);
void ReadValue(const Json::Value& in, Serializable& value);

// True (and reported) when a list value is neither an array nor null.
bool RejectNonArray(const Json::Value& in);

template <typename T>
void ReadValue(const Json::Value& in, std::vector<T>& list)
{
    if (!in.isArray())
    {
        RejectNonArray(in);
        list.clear();
        return;
    }
    list.clear();
    list.resize(in.size());
    for (Json::ArrayIndex i = 0; i < in.size(); ++i)
    {
        LoadScope key(LoadScope::Key, static_cast<size_t>(i));
        ReadValue(in[i], list[i]);
    }
}

// The member named key of an object, or null for anything else.
const Json::Value& Member(const Json::Value& in, const std::string& key);
// The value itself when it is an object or null; otherwise null, reported.
const Json::Value& ObjectOrNull(const Json::Value& in);

template <typename... Fields>
void WritePropertiesToJson(Json::Value& out, const PropertyList& names, const Fields&... fields)
{
    if (!out.isObject())
        out = Json::Value(Json::objectValue);
    size_t i = 0;
    auto writeOne = [&](const auto& field) {
        if (i < names.size())
            WriteValue(out[names[i]], field);
        ++i;
    };
    (writeOne(fields), ...);
}

template <typename... Fields>
void ReadPropertiesFromJson(const Json::Value& in, const PropertyList& names, Fields&... fields)
{
    const Json::Value& data = ObjectOrNull(in);
    size_t i = 0;
    auto readOne = [&](auto& field) {
        if (i < names.size())
        {
            LoadScope key(LoadScope::Key, names[i]);
            ReadValue(Member(data, names[i]), field);
        }
        ++i;
    };
    (readOne(fields), ...);
}
}

// Declares a class's property list and its ToJson/FromJson over the given
// fields, in the literal's order.
#define PROPERTY_LIST(literal, ...)                                                                         \
    static const serialization::PropertyList& GetPropertyList()                                             \
    {                                                                                                       \
        static const serialization::PropertyList list = serialization::SplitPropertyNames(literal);        \
        return list;                                                                                        \
    }                                                                                                       \
    void ToJson(Json::Value& out) const override                                                            \
    {                                                                                                       \
        static_assert(serialization::CountPropertyNames(literal) ==                                         \
                          std::tuple_size_v<decltype(std::tie(__VA_ARGS__))>,                               \
                      "the property literal and the field list differ in length");                         \
        serialization::WritePropertiesToJson(out, GetPropertyList(), __VA_ARGS__);                          \
    }                                                                                                       \
    void FromJson(const Json::Value& in) override                                                           \
    {                                                                                                       \
        serialization::ReadPropertiesFromJson(in, GetPropertyList(), __VA_ARGS__);                          \
    }
