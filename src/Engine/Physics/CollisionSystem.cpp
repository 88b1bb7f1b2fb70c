/*
 * Runs the collision step: TestPair records each contact and moves solid pairs apart at once, so a
 * later pair in the same step sees the pushed positions. SendEvents then compares mContacts with
 * mPreviousContacts to tell new, lasting and ended contacts apart; it runs after the pair loops,
 * so handlers never change a list that is being walked. RollOverContacts must run between two
 * steps, because Step appends to mContacts without emptying it.
 */
#include "Engine/Physics/CollisionSystem.h"

#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace
{
// TestPair reads the owner's transform without a null check, so TestAllPairs filters both
// colliders with this first.
bool Testable(const Collider* collider)
{
    return collider->mOwner && collider->mOwner->mMode != 3 && collider->mOwner->mTransform;
}

void Erase(std::vector<Collider*>& list, const Collider* collider)
{
    list.erase(std::remove(list.begin(), list.end(), collider), list.end());
}

void EraseContacts(std::vector<ContactRecord>& records, const Collider* collider)
{
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [collider](const ContactRecord& r) {
                                     return r.mColliderA == collider || r.mColliderB == collider;
                                 }),
                  records.end());
}

// A static body is immovable even before its first Update has zeroed its inverse mass.
float EffectiveInverseMass(const RigidBody* body) { return body && !body->isStatic ? body->mInvMass : 0.0f; }

// The unordered pairs of a list of records, for look-ups in constant time: with hundreds of contacts a
// scan of the other list per record costs more than the whole broadphase.
class PairSet
{
public:
    explicit PairSet(const std::vector<ContactRecord>& records)
    {
        // The size is a power of two and at least twice the record count, so probing always
        // reaches an empty slot: 20 records need 40, and 16 doubles to 64.
        size_t size = 16;
        while (size < records.size() * 2)
            size *= 2;
        mSlots.resize(size);
        mMask = size - 1;
        for (const ContactRecord& record : records)
        {
            const Key key = KeyOf(record);
            size_t slot = Hash(key) & mMask;
            while (mSlots[slot].mUsed && mSlots[slot].mKey != key)
                slot = (slot + 1) & mMask;
            mSlots[slot] = {key, true};
        }
    }

    // The same two colliders in either order.
    bool Contains(const ContactRecord& record) const
    {
        const Key key = KeyOf(record);
        for (size_t slot = Hash(key) & mMask; mSlots[slot].mUsed; slot = (slot + 1) & mMask)
            if (mSlots[slot].mKey == key)
                return true;
        return false;
    }

private:
    using Key = std::pair<uintptr_t, uintptr_t>;
    struct Slot
    {
        Key mKey{0, 0};
        bool mUsed = false;
    };

    static Key KeyOf(const ContactRecord& record)
    {
        const auto a = reinterpret_cast<uintptr_t>(record.mColliderA);
        const auto b = reinterpret_cast<uintptr_t>(record.mColliderB);
        return a < b ? Key{a, b} : Key{b, a};
    }
    static size_t Hash(const Key& key)
    {
        const uint64_t h = (key.first * 0x9E3779B97F4A7C15ull) ^ (key.second * 0xC2B2AE3D27D4EB4Full);
        // The mask keeps only low bits, so the high ones are folded down to count too.
        return static_cast<size_t>(h ^ (h >> 29));
    }

    std::vector<Slot> mSlots;
    size_t mMask = 0;
};

template <typename E>
void SendToBoth(const ContactRecord& record)
{
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    // Both sends share this object, so a change made by A's handler is seen by B's.
    E event(record);
    if (record.mColliderA && record.mColliderA->mOwner)
        dispatcher.SendTo(&record.mColliderA->mOwner->mEvents, &event);
    if (record.mColliderB && record.mColliderB->mOwner)
        dispatcher.SendTo(&record.mColliderB->mOwner->mEvents, &event);
}
}

void CollisionSystem::Add(Collider* collider)
{
    (collider->IsStatic() ? mStaticColliders : mDynamicColliders).push_back(collider);
}

void CollisionSystem::Remove(Collider* collider)
{
    // Both lists are searched because isStatic may have changed since Add chose one.
    Erase(mStaticColliders, collider);
    Erase(mDynamicColliders, collider);
    EraseContacts(mContacts, collider);
    EraseContacts(mPreviousContacts, collider);
}

void CollisionSystem::Step()
{
    if (mUseBroadphase)
        mBroadphase.Run(mDynamicColliders, mStaticColliders, [this](Collider* a, Collider* b) { return TestPair(a, b); });
    else
        TestAllPairs();
    SendEvents();
}

void CollisionSystem::TestAllPairs()
{
    for (size_t i = 0; i < mDynamicColliders.size(); ++i)
    {
        Collider* a = mDynamicColliders[i];
        if (!Testable(a))
            continue;
        // Starting at i + 1 takes each moving pair once: 3 moving and 2 static colliders make 3 +
        // 6 = 9 pairs.
        for (size_t j = i + 1; j < mDynamicColliders.size(); ++j)
            if (Testable(mDynamicColliders[j]))
                TestPair(a, mDynamicColliders[j]);
        for (Collider* b : mStaticColliders)
            if (Testable(b))
                TestPair(a, b);
    }
}

bool CollisionSystem::TestPair(Collider* a, Collider* b)
{
    // A killed collider can stay listed until MaintainLists runs, so it is skipped here.
    if (!a->mAlive || !b->mAlive)
        return false;
    CollisionRelation relation = GetRelation(a->mGroup.mBit | b->mGroup.mBit);
    if (relation == CollisionRelation::Ignore)
        return false;
    // Comes after the Ignore check: a ghost turns Collide into Overlap but does not bring an
    // ignored pair back.
    if (a->isGhost || b->isGhost)
        relation = CollisionRelation::Overlap;

    // Two axis-aligned boxes give 1, two rotated ones 4 and a mixed pair 5; the modulo keeps other
    // shape values inside the array.
    const PairTest test = mTests[static_cast<size_t>(a->mShape | b->mShape) % mTests.size()];
    if (!test)
        return false;
    const WorldBox boxA = a->GetWorldBox();
    const WorldBox boxB = b->GetWorldBox();
    const bool solid = relation == CollisionRelation::Collide;
    Manifold manifold;
    if (!test(boxA, boxB, solid ? &manifold : nullptr))
        return false;
    mContacts.push_back({a, b, manifold.mContactPoint, manifold.mNormal, manifold.mDepth});
    if (!solid)
        return false;

    RigidBody* bodyA = a->GetBody();
    RigidBody* bodyB = b->GetBody();
    const float iA = EffectiveInverseMass(bodyA);
    const float iB = EffectiveInverseMass(bodyB);
    const float s = iA + iB;
    // Two immovable bodies keep their contact but get no push; the divisions by s below need it
    // non-zero.
    if (s == 0.0f)
        return false;
    const Vec2& n = manifold.mNormal;
    // The push is split by inverse mass: at depth 4 with iA 0.1 and iB 0.3, A moves back 1 and B
    // forward 3. A static body has 0 and leaves the whole push to the other.
    a->mOwner->mTransform->mPosition -= n * (manifold.mDepth * iA / s);
    b->mOwner->mTransform->mPosition += n * (manifold.mDepth * iB / s);

    const Vec2 velocityA = bodyA ? bodyA->mVelocity : Vec2{};
    const Vec2 velocityB = bodyB ? bodyB->mVelocity : Vec2{};
    const float r = Dot(velocityB - velocityA, n);
    // The normal points from A to B, so r >= 0 means they are not approaching and keep their
    // velocities. The positions did change, hence true.
    if (r >= 0.0f)
        return true;
    if (bodyA)
    {
        // Each body uses its own restitution. Against a static B, s equals iA and the masses
        // cancel: with A moving at 10 along n, r is -10, and restitution 0.5 takes off 15, leaving
        // A at 5 away from B.
        const float jA = -(1.0f + bodyA->mRestitution) * r / s;
        bodyA->mVelocity -= n * (jA * iA * iA / s);
    }
    if (bodyB)
    {
        const float jB = -(1.0f + bodyB->mRestitution) * r / s;
        bodyB->mVelocity += n * (jB * iB * iB / s);
    }
    return true;
}

void CollisionSystem::SendEvents()
{
    // Copies: a handler may create colliders, and records are small.
    const std::vector<ContactRecord> previous = mPreviousContacts;
    const std::vector<ContactRecord> current = mContacts;
    const PairSet previousPairs(previous);
    const PairSet currentPairs(current);
    for (const ContactRecord& record : previous)
        if (!currentPairs.Contains(record))
            SendToBoth<OnCollisionEnded>(record);
    for (const ContactRecord& record : current)
    {
        if (previousPairs.Contains(record))
            SendToBoth<OnCollisionPersisted>(record);
        else
            SendToBoth<OnCollisionStarted>(record);
    }
}

void CollisionSystem::RollOverContacts()
{
    mPreviousContacts = std::move(mContacts);
    // A moved-from vector has no guaranteed content, so this makes sure the next Step starts
    // empty.
    mContacts.clear();
}

void CollisionSystem::MaintainLists()
{
    // Compacts in place: keep never passes i, so no entry is overwritten before it is read. Movers
    // go to the other list, so the walked one never grows.
    auto walk = [](std::vector<Collider*>& list, std::vector<Collider*>& other, bool staticList) {
        size_t keep = 0;
        for (size_t i = 0; i < list.size(); ++i)
        {
            Collider* collider = list[i];
            if (!collider->mAlive)
                continue;
            if (collider->IsStatic() != staticList)
            {
                other.push_back(collider);
                continue;
            }
            list[keep++] = collider;
        }
        list.resize(keep);
    };
    // Colliders moved to the static list here are met again by the second walk, which keeps them
    // there.
    walk(mDynamicColliders, mStaticColliders, false);
    walk(mStaticColliders, mDynamicColliders, true);
}

void CollisionSystem::ClearPreviousContacts() { mPreviousContacts.clear(); }

void CollisionSystem::ClearColliderLists()
{
    mStaticColliders.clear();
    mDynamicColliders.clear();
    mBroadphase.Forget();
}

void CollisionSystem::ResetLevelSettings()
{
    mTests.fill(nullptr);
    mTests[kAxisAlignedBox] = &IntersectBoxes;
    mTests[kRotatedBox] = &IntersectRotatedBoxes;
    mTests[kRotatedBox | kAxisAlignedBox] = &IntersectRotatedBoxes;
}
