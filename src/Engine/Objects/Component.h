// Component: the base of all behaviour. A GameObject owns its components, in
// attach order, which is both their update order and GetComponent's search
// order.
//
// Life: constructed (factory or AddComponent), attached (mOwner set), read
// (FromJson, when loaded), Initialize, then Update/LateUpdate every frame until
// killed; a killed component is destroyed at the end of its frame. Keep
// pointers to other objects and components as WeakRef (see WeakRef.h).
//
// Usage: class Spinner : public Component { public: void Update() override; };
#pragma once

#include "Engine/Objects/IBase.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Serialization/Serializable.h"

#include <cstdint>
#include <string>

class GameObject;

class Component : public serialization::Serializable, public IBase
{
public:
    Component() : mId(reinterpret_cast<uintptr_t>(this)) {}
    Component(const Component& other)
        : m_name(other.m_name), mId(reinterpret_cast<uintptr_t>(this)), mAlive(other.mAlive),
          mUpdateWhenPaused(other.mUpdateWhenPaused) {}
    Component& operator=(const Component& other)
    {
        m_name = other.m_name;
        mAlive = other.mAlive;
        mUpdateWhenPaused = other.mUpdateWhenPaused;
        return *this;
    }

    ~Component() override = default;
    // Classes without properties keep these bodies that do nothing.
    void ToJson(Json::Value&) const override {}
    void FromJson(const Json::Value&) override {}
    virtual void Kill() { mAlive = false; }
    virtual void Reserved1() {}
    virtual void Initialize() {}
    virtual void Reserved2() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    std::string m_name = "Component";
    uint64_t mId;
    GameObject* mOwner = nullptr;
    bool mAlive = true;
    bool mUpdateWhenPaused = false;

    Lifetime mLifetime;
};
