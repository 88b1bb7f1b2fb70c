// CollisionSystem: once per frame tests the colliders of moving bodies
// against each other and against static ones, pushes overlapping solid pairs
// apart, changes their velocities with restitution, records every contact and
// tells both objects about it (OnCollisionStarted, OnCollisionPersisted,
// OnCollisionEnded; see CollisionEvent.h).
//
// The lists hold colliders that are not owned: a collider joins at Initialize
// and its destructor takes it out again (contacts included), so no entry ever
// outlives its collider. MaintainLists drops killed colliders and moves those
// whose body changed isStatic. Static colliders are never tested against each
// other; colliders of disabled objects (mode 3) are not tested at all.
//
// Step finds its pairs through a Broadphase; TestAllPairs is the plain loop it
// must match.
//
// Frame order: Step, RollOverContacts (this step's contacts become the
// previous ones), object updates, ..., MaintainLists.
//
// Usage: CollisionSystem::Instance().Step(); CollisionSystem::Instance().RollOverContacts();
#pragma once

#include "Engine/Core/Singleton.h"
#include "Engine/Physics/BoxIntersection.h"
#include "Engine/Physics/Broadphase.h"
#include "Engine/Physics/CollisionGroup.h"
#include "Engine/Physics/ContactRecord.h"

#include <array>
#include <string>
#include <vector>

class Collider;

class CollisionSystem : public ISingleton<CollisionSystem>
{
public:
    using PairTest = bool (*)(const WorldBox& a, const WorldBox& b, Manifold* manifold);

    void Add(Collider* collider);
    // Also forgets every contact naming the collider; no end event is sent for them.
    void Remove(Collider* collider);

    // Detection, resolution and events.
    void Step();
    // The pair loop of Step without the broadphase: every moving collider against every later moving one and
    // every static one. Step hands the broadphase's pairs to the same test in the same order.
    void TestAllPairs();
    void RollOverContacts();
    void MaintainLists();
    void ClearPreviousContacts();
    void ClearColliderLists();
    // Installs the pair tests (the last step of every level set-up).
    void ResetLevelSettings();

    std::vector<Collider*> mStaticColliders;
    std::vector<Collider*> mDynamicColliders;
    // Indexed by the OR of the two colliders' shapes; null entries never overlap.
    std::array<PairTest, 8> mTests{};
    std::vector<ContactRecord> mContacts;
    std::vector<ContactRecord> mPreviousContacts;
    // False: Step tests all pairs (the reference the broadphase is checked against).
    bool mUseBroadphase = true;
    Broadphase mBroadphase;

private:
    friend class ISingleton<CollisionSystem>;
    CollisionSystem() { ResetLevelSettings(); }

    // True when it pushed the two objects apart.
    bool TestPair(Collider* a, Collider* b);
    void SendEvents();
};
