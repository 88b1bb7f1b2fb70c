// PhysicsFixture: an EngineFixture whose collision system starts empty with
// the level's collision groups registered, boxes from MakeBox (ColliderBox.h)
// and a component that records the collision events its object receives.
//
// Usage: class MyTest : public PhysicsFixture {};
//        GameObject* box = MakeBox("box", {0, 100}, {10, 10}, false);
//        auto* log = box->AddComponent<ContactListener>();
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/Component.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Support/ColliderBox.h"
#include "Support/EngineFixture.h"

#include <string>
#include <vector>

class Collider;
class GameObject;

// Journals "Started <a> <b>", "Persisted ...", "Ended ..." with the two objects' names.
class ContactListener : public Component
{
public:
    void Initialize() override;
    ~ContactListener() override;
    void OnStarted(OnCollisionStarted* event);
    void OnPersisted(OnCollisionPersisted* event);
    void OnEnded(OnCollisionEnded* event);

    std::vector<std::string> mEvents;
    CollisionEvent mLast;

private:
    void Record(const char* kind, CollisionEvent* event);
};

void ResetCollisionSystem();

class PhysicsFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the engine on a fixture level; the engine registers its own groups.
    void StartLevel(const std::string& firstLevel);
};

Collider* ColliderOf(GameObject* object);
