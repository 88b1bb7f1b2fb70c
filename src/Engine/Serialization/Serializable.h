// serialization::Serializable: anything that reads and writes its saved
// fields as a JSON object (every component, and value members such as a
// collider's own transform).
//
// Usage: class Foo : public serialization::Serializable { PROPERTY_LIST("a, b", a, b) ... };
#pragma once

#include <json/value.h>

namespace serialization
{
class Serializable
{
public:
    virtual ~Serializable() = default;
    virtual void ToJson(Json::Value& out) const = 0;
    virtual void FromJson(const Json::Value& in) = 0;
};
}
