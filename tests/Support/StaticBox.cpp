/*
 * Creates a named object through the object manager, places and sizes it by its transform, then
 * gives it a static body and a collider in the named collision group, ghost or solid as asked.
 */
#include "Support/StaticBox.h"

#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"

GameObject* MakeStaticBox(const std::string& name, Vec2 position, Vec2 size, const std::string& group, bool ghost)
{
    GameObject* object = GameObjectManager::Instance().CreateObject(name, true);
    object->mTransform->mPosition = position;
    object->mTransform->mScale = size;
    object->AddComponent<RigidBody>()->isStatic = true;
    auto* collider = object->AddComponent<Collider>();
    collider->SetCollisionGroup(GetCollisionGroup(group));
    collider->isGhost = ghost;
    return object;
}
