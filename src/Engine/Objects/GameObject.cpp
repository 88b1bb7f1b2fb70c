/*
 * Builds an object from its saved form and takes it apart again in a fixed order. Loading goes
 * through ComponentFactory for each entry, then attaches, reads and initialises that component
 * before the next one is made. Killing only sets flags; RemoveDeadComponents and the destructor do
 * the freeing.
 */
#include "Engine/Objects/GameObject.h"

#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/ComponentFactory.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Serialization/LoadContext.h"
#include "Engine/Serialization/PropertyList.h"

GameObject::GameObject(const std::string& name, bool withTransform)
    : mName(name), mId(reinterpret_cast<uintptr_t>(this)), mEvents(this)
{
    if (withTransform)
        AddComponent<Transform2D>();
}

GameObject::~GameObject()
{
    // Handlers point at components with raw pointers, so they are freed while those components
    // still exist.
    mEvents.ClearHandlers();
    // Components go first to last; each may still reach mOwner and its map.
    for (auto& component : mComponents)
        component.reset();
    mComponents.clear();
    // Done last, so a subscription made while the components were being destroyed is removed too.
    EventDispatcher::Instance().UnsubscribeAll(&mEvents);
}

void GameObject::Kill()
{
    // The flags are set directly, so a component's own Kill override does not run here.
    mAlive = false;
    for (auto& component : mComponents)
        component->mAlive = false;
}

void GameObject::FromJson(const Json::Value& node)
{
    using serialization::Member;
    using serialization::ReadValue;
    using serialization::LoadScope;

    const Json::Value& root = serialization::ObjectOrNull(node);
    {
        LoadScope key(LoadScope::Key, "ID");
        ReadValue(Member(root, "ID"), mId);
    }
    {
        LoadScope key(LoadScope::Key, "Name");
        ReadValue(Member(root, "Name"), mName);
    }
    LoadScope object(LoadScope::Object, mName);

    const Json::Value& components = Member(root, "components");
    std::vector<const Json::Value*> entries;
    if (components.isArray() || components.isObject())
        for (const Json::Value& entry : components)
            entries.push_back(&entry);

    for (const Json::Value* entry : entries)
    {
        std::string type;
        {
            LoadScope key(LoadScope::Key, "Type");
            ReadValue(Member(*entry, "Type"), type);
        }
        LoadScope componentScope(LoadScope::Component, type);
        std::unique_ptr<Component> component = ComponentFactory::Instance().CreateComponent(type);
        if (!component)
            continue;
        Component* raw = component.get();
        // Appended before FromJson and Initialize, so GetComponent called from there finds this
        // component and the earlier entries, but none of the later ones.
        mComponents.push_back(std::move(component));
        raw->mOwner = this;
        raw->FromJson(Member(*entry, "data"));
        raw->Initialize();
        // The saved ID is read last, so it is not yet in place during Initialize.
        LoadScope key(LoadScope::Key, "ID");
        ReadValue(Member(*entry, "ID"), raw->mId);
    }

    LoadScope key(LoadScope::Key, "Mode");
    ReadValue(Member(root, "Mode"), mMode);
}

void GameObject::RemoveDeadComponents()
{
    // i moves on only past a kept component. With A alive, B dead and C alive, erasing B at 1
    // moves C to 1, where it is tested next.
    for (size_t i = 0; i < mComponents.size();)
    {
        if (mComponents[i]->mAlive)
        {
            ++i;
            continue;
        }
        // Held here until the end of this pass, so its destructor runs when the list and the
        // transform shortcuts no longer refer to it.
        std::unique_ptr<Component> dead = std::move(mComponents[i]);
        mComponents.erase(mComponents.begin() + static_cast<std::ptrdiff_t>(i));
        ForgetComponent(dead.get());
    }
}

void GameObject::ForgetComponent(const Component* component)
{
    if (component == mTransform)
        mTransform = nullptr;
    if (component == mChildTransform)
        mChildTransform = nullptr;
}
