// ComponentFactory: builds components from the type strings of level and
// archetype files ("class Transform2D", "struct RigidBody", ...). Keys are
// exact and case-sensitive; registering a key twice keeps the first creator.
// The factory owns its creators and lives for the whole run.
//
// An unknown type shows the "CREATOR FOR COMPONENT NOT FOUND" box and yields
// null; the caller skips that entry.
//
// Usage: ComponentFactory::Instance().Register<Transform2D>("class Transform2D");
//        std::unique_ptr<Component> c = ComponentFactory::Instance().CreateComponent(type);
#pragma once

#include "Engine/Core/Singleton.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/IBase.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ICreator
{
public:
    virtual ~ICreator() = default;
    virtual std::unique_ptr<IBase> Create() = 0;
};

template <typename T>
class Creator : public ICreator
{
public:
    std::unique_ptr<IBase> Create() override { return std::make_unique<T>(); }
};

class ComponentFactory : public ISingleton<ComponentFactory>
{
public:
    template <typename T>
    void Register(const std::string& typeName)
    {
        Insert(typeName, std::make_unique<Creator<T>>());
    }

    void Insert(const std::string& typeName, std::unique_ptr<ICreator> creator);
    std::unique_ptr<Component> CreateComponent(const std::string& typeName);
    bool IsRegistered(const std::string& typeName) const { return mCreators.count(typeName) != 0; }

    std::map<std::string, std::unique_ptr<ICreator>> mCreators;
    // The keys in the order they were first registered.
    std::vector<std::string> mRegistrationOrder;

private:
    friend class ISingleton<ComponentFactory>;
    ComponentFactory() = default;
};
