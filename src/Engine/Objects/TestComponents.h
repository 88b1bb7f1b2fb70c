// Test and TestPatherino: registered components without behaviour. Levels may
// hold them (tools and tests use them to exercise loading); they load, keep
// their properties and do nothing.
//
// Usage: { "Type": "class Test", "data": { "f": 1.5, "i": 3, "s": "x" } }
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/ObjectRef.h"
#include "Engine/Serialization/PropertyList.h"

class Test : public Component
{
public:
    Test() { m_name = "Test"; }
    PROPERTY_LIST("f, i, s", f, i, s)

    float f = 0.0f;
    int i = 0;
    std::string s;
};

class TestPatherino : public Component
{
public:
    TestPatherino() { m_name = "TestPatherino"; }
    PROPERTY_LIST("dummyPath", dummyPath)

    ObjectRef dummyPath;
};
