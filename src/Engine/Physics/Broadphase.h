// Broadphase: finds the pairs the collision step must test without testing
// every moving collider against every other collider, and hands them to the
// step's pair test in exactly the order of the all-pairs loop: for each
// moving collider A in list order, the later moving colliders in list order,
// then the static colliders in list order. Every pair whose boxes can touch
// is handed over; the pair test itself decides, on the live boxes, so the
// contacts, corrections and velocity changes are those of the all-pairs loop
// bit for bit.
//
// Static colliders sit in a grid that lasts from step to step and is rebuilt
// when the static list changes; each step checks every static box against
// the one it was gridded with, and a moved one is tested from a short list
// instead. Moving colliders go into a grid built for the step, with a margin
// around each box. A pair test may push both colliders apart: a box that
// leaves its margin moves to the short list, and A asks again when it leaves
// the margin of its own query. Colliders that share a transform with another
// collider move with it, so they are handed over as candidates every time.
// Boxes with NaN or huge numbers count as everywhere.
//
// The broadphase owns only copies of bounds and list indices; the lists it
// reads belong to the collision system and must not change during Run.
//
// Usage: broadphase.Run(dynamics, statics, [&](Collider* a, Collider* b) { return TestPair(a, b); });
#pragma once

#include "Engine/Physics/BoxGrid.h"

#include <cstdint>
#include <functional>
#include <vector>

class Collider;
class GameObject;
class Transform2D;

// Colliders the collision step looks at: alive, with an owner that has a transform and is not disabled (mode 3).
bool IsTestableCollider(const Collider* collider);
// A box that contains every point either pair test can find touching the collider, float rounding included.
Bounds ConservativeBounds(const Collider* collider);

class Broadphase
{
public:
    // Tests one pair; returns true when it moved the two objects apart.
    using PairTest = std::function<bool(Collider* a, Collider* b)>;

    void Run(const std::vector<Collider*>& dynamics, const std::vector<Collider*>& statics, const PairTest& test);
    // Forgets the static grid; the next Run builds it again.
    void Forget();

    // Pairs handed to the pair test by the last Run.
    size_t mCandidatePairs = 0;
    // Times the static grid was built.
    size_t mStaticBuilds = 0;

private:
    enum class Place : uint8_t
    {
        Skip,   // not tested this step
        Grid,   // found through a grid by its stored bounds
        Loose,  // in the short list, tested by its stored bounds
        Always, // shares its transform: a candidate of every query
    };

    void SyncStatics(const std::vector<Collider*>& statics);
    void RebuildStatics(const std::vector<Collider*>& statics);
    void PrepareDynamics(const std::vector<Collider*>& dynamics);
    void Query(const Bounds& box, uint32_t after);
    void Moved(uint32_t key, const Collider* collider);
    uint32_t NextStamp();

    // Keys order every collider as the all-pairs loop does: moving ones 0 .. D-1, static ones D + index.
    uint32_t mDynamicCount = 0;

    // What a static box was gridded from: its owner, transform and the ten numbers of its world box.
    struct StaticSource
    {
        const GameObject* mOwner = nullptr;
        const Transform2D* mTransform = nullptr;
        uint32_t mNumbers[10] = {};
    };

    // What a query reads of an entry, side by side.
    struct StaticSlot
    {
        Bounds mGridded;
        uint32_t mStamp = 0;
        Place mPlace = Place::Skip;
    };
    struct DynamicSlot
    {
        Bounds mBounds;
        uint32_t mStamp = 0;
        Place mPlace = Place::Skip;
    };

    std::vector<Collider*> mStaticSnapshot;
    std::vector<StaticSource> mStaticSources;
    std::vector<StaticSlot> mStaticSlots;
    std::vector<uint8_t> mStaticInGrid;
    std::vector<uint8_t> mStaticShared;
    // Static transforms, sorted, with their list index: finds statics that move with a moving collider.
    std::vector<std::pair<const Transform2D*, uint32_t>> mStaticByTransform;
    // The same transforms in an open-addressed set (null is empty): most moving colliders share none, and
    // one probe tells them so without a search of the sorted list.
    std::vector<const Transform2D*> mStaticTransformSet;
    BoxGrid mStaticGrid;
    bool mStaticValid = false;

    // Where a static box is this step, when it is not where it was gridded.
    std::vector<Bounds> mStaticBounds;

    std::vector<DynamicSlot> mDynamicSlots;
    std::vector<Bounds> mDynamicScratch;
    std::vector<uint8_t> mDynamicInclude;
    std::vector<uint8_t> mDynamicInserted;
    // Moving transforms seen so far this step, open-addressed, with the first index that had each.
    std::vector<std::pair<const Transform2D*, uint32_t>> mDynamicTransformTable;
    BoxGrid mDynamicGrid;

    std::vector<uint32_t> mLoose;
    std::vector<uint32_t> mAlways;
    std::vector<uint32_t> mCandidates;
    uint32_t mStamp = 0;
};
