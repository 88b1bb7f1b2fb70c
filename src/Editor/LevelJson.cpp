/*
 * Turns a JSON tree into level text by one recursive walk that appends to a single string. A role
 * handed from parent to child tells the walk where in the level it stands, and with that which
 * keys come first. LevelJsonText starts the walk at the root role and ends the text with a
 * newline; SaveLevelJson passes the finished text to the atomic writer, so nothing touches the
 * file before the whole text exists.
 */
#include "Editor/LevelJson.h"

#include "Engine/Platform/AtomicFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
// Follows from a value's place in the tree, not from its content: a "Name" key inside a
// component's data is Plain and gets sorted like any other.
enum class Role
{
    Plain,
    Root,
    ObjectList,
    ObjectNode,
    ComponentList,
    ComponentEntry,
};

const std::vector<std::string>& LeadingKeys(Role role)
{
    static const std::vector<std::string> none;
    static const std::vector<std::string> root{"objects"};
    static const std::vector<std::string> object{"Name", "ID", "Mode", "components"};
    static const std::vector<std::string> component{"Type", "data", "ID"};
    switch (role)
    {
    case Role::Root: return root;
    case Role::ObjectNode: return object;
    case Role::ComponentEntry: return component;
    default: return none;
    }
}

// From the root, "objects", an element, "components" and an element lead to ComponentEntry; its
// "data" is Plain, and so is everything below. The two list roles ignore the key, so a list
// written as a JSON object gives its members the same roles.
Role ChildRole(Role parent, const std::string& key)
{
    switch (parent)
    {
    case Role::Root: return key == "objects" ? Role::ObjectList : Role::Plain;
    case Role::ObjectList: return Role::ObjectNode;
    case Role::ObjectNode: return key == "components" ? Role::ComponentList : Role::Plain;
    case Role::ComponentList: return Role::ComponentEntry;
    default: return Role::Plain;
    }
}

void AppendEscaped(std::string& out, const std::string& text)
{
    out += '"';
    for (size_t i = 0; i < text.size(); ++i)
    {
        // Unsigned, because a plain char may be signed: bytes from 0x80 up would then be negative
        // and pass the test for control characters below.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        char buffer[16];
        switch (c)
        {
        // The continue belongs to the for loop, not the switch, so a character escaped here skips
        // the code below.
        case '"': out += "\\\""; continue;
        case '\\': out += "\\\\"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        case '\b': out += "\\b"; continue;
        case '\f': out += "\\f"; continue;
        default: break;
        }
        if (c < 0x20)
        {
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
            continue;
        }
        if (c < 0x80)
        {
            out += static_cast<char>(c);
            continue;
        }
        // UTF-8 to code points, written as \u escapes (surrogate pairs above the basic plane).
        int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        uint32_t code = length == 4 ? c & 0x07 : length == 3 ? c & 0x0F : length == 2 ? c & 0x1F : 0xFFFD;
        for (int k = 1; k < length; ++k)
        {
            // Looks ahead without advancing, so the byte that breaks a sequence is not swallowed:
            // the outer loop reads it next as a character of its own.
            if (i + 1 >= text.size() || (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80)
            {
                code = 0xFFFD;
                break;
            }
            code = (code << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F);
        }
        if (code >= 0x10000)
        {
            code -= 0x10000;
            std::snprintf(buffer, sizeof buffer, "\\u%04x\\u%04x", 0xD800 + (code >> 10), 0xDC00 + (code & 0x3FF));
        }
        else
            std::snprintf(buffer, sizeof buffer, "\\u%04x", code);
        out += buffer;
    }
    out += '"';
}

// The caller has already written the blanks before the value, so only the lines after the first
// are indented here: children by depth + 1, the closing bracket by depth.
void AppendValue(std::string& out, const Json::Value& value, Role role, int depth)
{
    const std::string indent(static_cast<size_t>(depth) + 1, ' ');
    const std::string closing(static_cast<size_t>(depth), ' ');
    switch (value.type())
    {
    case Json::nullValue: out += "null"; return;
    case Json::booleanValue: out += value.asBool() ? "true" : "false"; return;
    case Json::intValue: out += std::to_string(value.asLargestInt()); return;
    case Json::uintValue: out += std::to_string(value.asLargestUInt()); return;
    case Json::realValue: out += RealText(value.asDouble()); return;
    case Json::stringValue: AppendEscaped(out, value.asString()); return;
    case Json::arrayValue:
        if (value.empty())
        {
            out += "[]";
            return;
        }
        out += "[\n";
        for (Json::ArrayIndex i = 0; i < value.size(); ++i)
        {
            out += indent;
            AppendValue(out, value[i], ChildRole(role, ""), depth + 1);
            out += i + 1 < value.size() ? ",\n" : "\n";
        }
        out += closing + "]";
        return;
    case Json::objectValue:
    {
        if (value.empty())
        {
            out += "{}";
            return;
        }
        // Leading keys that exist go in first, in their fixed order; the sorted rest follows,
        // minus those already placed, so no key is written twice.
        std::vector<std::string> keys;
        for (const std::string& key : LeadingKeys(role))
            if (value.isMember(key))
                keys.push_back(key);
        std::vector<std::string> rest = value.getMemberNames();
        std::sort(rest.begin(), rest.end());
        for (const std::string& key : rest)
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                keys.push_back(key);
        out += "{\n";
        for (size_t i = 0; i < keys.size(); ++i)
        {
            out += indent;
            AppendEscaped(out, keys[i]);
            out += ": ";
            AppendValue(out, value[keys[i]], ChildRole(role, keys[i]), depth + 1);
            out += i + 1 < keys.size() ? ",\n" : "\n";
        }
        out += closing + "}";
        return;
    }
    }
}
}

std::string RealText(double value)
{
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value))
        return "null";
    char buffer[64];
    // to_chars writes no terminating zero, so result.ptr marks the end of the text.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);
    // "-d.ddde+XX": split into sign, digits and the exponent of the first digit.
    const size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string sign;
    if (!mantissa.empty() && mantissa[0] == '-')
    {
        sign = "-";
        mantissa.erase(0, 1);
    }
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits += c;
    std::string text = sign;
    // Plain notation covers exponents -4 to 15: 0.0001 stays as it is, while 0.00001 becomes
    // "1e-05" and 1e16 becomes "1e+16".
    if (exponent < -4 || exponent >= 16)
    {
        text += digits[0];
        if (digits.size() > 1)
        {
            text += '.';
            text.append(digits, 1, std::string::npos);
        }
        char exp[16];
        std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text += exp;
        return text;
    }
    const size_t whole = exponent < 0 ? 0 : static_cast<size_t>(exponent) + 1;
    if (exponent < 0)
    {
        text += "0.";
        // 0.025 has exponent -2 and digits "25", so one zero goes between the point and the
        // digits.
        text.append(static_cast<size_t>(-exponent - 1), '0');
        text += digits;
    }
    else if (digits.size() <= whole)
    {
        // 1500 has digits "15" and four whole places: two zeros fill up, then ".0" keeps it a
        // real. Zero comes out as "0.0".
        text += digits;
        text.append(whole - digits.size(), '0');
        text += ".0";
    }
    else
    {
        text.append(digits, 0, whole);
        text += '.';
        text.append(digits, whole, std::string::npos);
    }
    return text;
}

std::string LevelJsonText(const Json::Value& root)
{
    std::string out;
    AppendValue(out, root, Role::Root, 0);
    out += "\n";
    return out;
}

bool SaveLevelJson(const std::string& path, const Json::Value& root, std::string* why)
{
    return WriteFileAtomically(path, LevelJsonText(root), why);
}
