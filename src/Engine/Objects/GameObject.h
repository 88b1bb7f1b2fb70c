// GameObject: a named entity that owns an ordered list of components and its
// own event handler map. It holds identity (name, 64-bit ID), a processing
// mode and shortcuts to its transforms; all behaviour lives in components.
//
// The GameObjectManager owns every GameObject. Objects are never deleted in the
// middle of a frame: Kill marks the object and its components dead, and
// RemoveDead destroys them at the end of the frame. On destruction the object
// frees its handlers, then its components, and takes its map out of every
// dispatcher subscription.
//
// Modes: 0 normal, 1 updates fully while paused, 2 screen space, 3 disabled.
//
// Usage: GameObject* go = GameObjectManager::Instance().CreateObject("lamp", true);
//        auto* r = go->AddComponent<Graphics::Renderable>();
#pragma once

#include "Engine/Messaging/EventHandlerMap.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"

#include <json/value.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Transform2D;

class GameObject
{
public:
    explicit GameObject(const std::string& name = "GameObject", bool withTransform = false);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates a T, attaches it, initialises it, then appends it.
    template <typename T>
    T* AddComponent()
    {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        raw->mOwner = this;
        raw->Initialize();
        mComponents.push_back(std::move(component));
        return raw;
    }

    // The first component, in list order, that is a T or derives from T.
    template <typename T>
    T* GetComponent() const
    {
        for (const auto& component : mComponents)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    void Kill();
    void FromJson(const Json::Value& node);
    // Destroys this object's dead components, keeping the order of the others.
    void RemoveDeadComponents();

    std::string mName;
    bool mAlive = true;
    Transform2D* mTransform = nullptr;
    Transform2D* mChildTransform = nullptr;
    int mMode = 0;
    uint64_t mId;
    std::vector<std::unique_ptr<Component>> mComponents;
    EventHandlerMap mEvents;

    Lifetime mLifetime;

private:
    void ForgetComponent(const Component* component);
};
