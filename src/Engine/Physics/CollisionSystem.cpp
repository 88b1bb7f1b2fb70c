#include "Engine/Physics/CollisionSystem.h"

void CollisionSystem::Step() {}

void CollisionSystem::MaintainLists() {}

void CollisionSystem::ClearPreviousContacts() {}

void CollisionSystem::ClearColliderLists() {}

void CollisionSystem::ResetLevelSettings() {}

void RegisterCollisionGroup(const std::string&) {}

void ClearCollisionGroups() {}

void SetUpLevelCollisionGroups() {}
