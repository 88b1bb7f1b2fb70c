/*
 * Builds ready-placed physics boxes through the object manager. MakeStaticBox goes through MakeBox
 * and then sets the ghost flag on the collider that call has just added, so transform, body and
 * collision group are set up in one place for both.
 */
#include "Support/ColliderBox.h"

#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"

GameObject* MakeBox(const std::string& name, Vec2 position, Vec2 size, bool isStatic, const std::string& group)
{
    GameObject* object = GameObjectManager::Instance().CreateObject(name, true);
    object->mTransform->mPosition = position;
    object->mTransform->mScale = size;
    object->AddComponent<RigidBody>()->isStatic = isStatic;
    object->AddComponent<Collider>()->SetCollisionGroup(GetCollisionGroup(group));
    return object;
}

GameObject* MakeStaticBox(const std::string& name, Vec2 position, Vec2 size, const std::string& group, bool ghost)
{
    GameObject* object = MakeBox(name, position, size, true, group);
    object->GetComponent<Collider>()->isGhost = ghost;
    return object;
}
