/*
 * Turns a type string into a new component through its registered creator, and records the order
 * in which keys were first registered.
 */
#include "Engine/Objects/ComponentFactory.h"

#include "Engine/Platform/MessageBox.h"

void ComponentFactory::Insert(const std::string& typeName, std::unique_ptr<ICreator> creator)
{
    // emplace leaves an existing key as it is, so a repeated registration adds no second name to
    // the order list.
    if (mCreators.emplace(typeName, std::move(creator)).second)
        mRegistrationOrder.push_back(typeName);
}

std::unique_ptr<Component> ComponentFactory::CreateComponent(const std::string& typeName)
{
    auto found = mCreators.find(typeName);
    if (found == mCreators.end())
    {
        ShowMessageBox("The creator for the type with the name \"" + typeName +
                           "\" couldn't be found. Make sure to register a component to be able to read it from file.\n",
                       "CREATOR FOR COMPONENT NOT FOUND", MessageBoxIcon::Error);
        return nullptr;
    }
    std::unique_ptr<IBase> made = found->second->Create();
    auto* component = dynamic_cast<Component*>(made.get());
    if (!component)
        return nullptr;
    // Released only after the cast succeeds; on the failed path above, made still owns the object
    // and destroys it.
    made.release();
    return std::unique_ptr<Component>(component);
}
