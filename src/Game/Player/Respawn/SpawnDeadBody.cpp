#include "Game/Player/Respawn/SpawnDeadBody.h"

#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Serialization/LoadContext.h"
#include "Game/Player/States/PlayerStateMachine.h"

#include <string>

GameObject* SpawnDeadBody(float speed, GameObject* player)
{
    const std::string archetype =
        PlayerStateMachine::GloveCounter > 2 ? "DeadPlayer.archetype" : "DeadPlayerGloves.archetype";
    const Json::Value& root = GetArchetype(archetype);
    GameObject* corpse = GameObjectManager::Instance().CreateObject("DeadPlayer", false);
    {
        serialization::LoadScope file(serialization::LoadScope::File, kArchetypeDirectory + archetype);
        corpse->FromJson(root);
    }
    // The respawn looks the corpse up by this name.
    if (corpse->mName.empty())
        corpse->mName = "DeadPlayer";
    if (corpse->mTransform && player && player->mTransform)
        corpse->mTransform->mPosition = player->mTransform->mPosition;
    if (RigidBody* body = corpse->GetComponent<RigidBody>())
        body->mVelocity = {0.0f, speed};
    return corpse;
}
