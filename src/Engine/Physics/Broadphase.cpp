/*
 * Narrows the collision step to pairs whose stored bounds overlap, while keeping the all-pairs
 * order. Run brings the static grid up to date, places the moving colliders, lists those no grid
 * can find, and then walks the moving colliders in order. Query turns a box into sorted keys, and
 * after a test that moved something, Moved renews the partner's stored bounds. One rule carries it
 * all: as long as a query can still return it, a Grid or Loose collider lies within its stored
 * bounds, and one that cannot promise that is Always.
 */
#include "Engine/Physics/Broadphase.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Transform2D.h"

#include <algorithm>
#include <cmath>
#include <bit>

namespace
{
// Far above the rounding of either pair test (a few float ulps of the centres and sizes involved).
constexpr float kRelativeSlack = 1e-5f;
constexpr float kAbsoluteSlack = 1e-6f;
// Room for a moving box to be pushed around within a step before it needs to be looked up again.
constexpr float kMovingMargin = 0.125f;

Bounds Fatten(const Bounds& b)
{
    if (!b.IsFinite())
        return Bounds::Everywhere();
    // The longer side sets the margin for both axes: a 2 x 1 box grows by about 0.25 on every
    // side.
    const float m = kMovingMargin * std::max(b.mMaxX - b.mMinX, b.mMaxY - b.mMinY) + kAbsoluteSlack;
    const Bounds fat{b.mMinX - m, b.mMinY - m, b.mMaxX + m, b.mMaxY + m};
    return fat.IsFinite() ? fat : Bounds::Everywhere();
}

using TransformIndex = std::pair<const Transform2D*, uint32_t>;

// Open-addressed tables of transforms: a power of two at least twice the entries, so probes stay short.
size_t TableSize(size_t entries)
{
    // At least half the slots stay empty, which is what ends a probe for an absent transform. 20
    // entries give 64 slots, since 32 is below 40.
    size_t size = 16;
    while (size < entries * 2)
        size *= 2;
    return size;
}

// The slot of a table that holds transform, or the empty slot where it would go; keyOf reads an entry's transform.
template <typename Entry, typename KeyOf>
size_t ProbeFor(const std::vector<Entry>& table, const Transform2D* transform, KeyOf&& keyOf)
{
    const size_t mask = table.size() - 1;
    const uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(transform)) * 0x9E3779B97F4A7C15ull;
    // Aligned objects have addresses alike in their low bits, so the slot comes from the upper
    // half of the product. The mask works only because the table size is a power of two.
    size_t slot = static_cast<size_t>(h >> 32) & mask;
    while (keyOf(table[slot]) && keyOf(table[slot]) != transform)
        slot = (slot + 1) & mask;
    return slot;
}

const Transform2D* Itself(const Transform2D* transform) { return transform; }
const Transform2D* FirstOf(const std::pair<const Transform2D*, uint32_t>& entry) { return entry.first; }

// The index is left out of the order, so equal_range finds every entry of a transform whatever
// index the key carries.
bool ByTransform(const TransformIndex& a, const TransformIndex& b) { return std::less<>()(a.first, b.first); }

// Marks every index whose transform appears more than once in the sorted list.
template <typename Mark>
void MarkShared(const std::vector<TransformIndex>& sorted, Mark&& mark)
{
    for (size_t k = 1; k < sorted.size(); ++k)
        if (sorted[k].first == sorted[k - 1].first)
        {
            mark(sorted[k - 1].second);
            mark(sorted[k].second);
        }
}

// The numbers a world box is made of (Collider::GetWorldBox), as bits: a box moved when any of them changed.
void ReadNumbers(const Collider* collider, const Transform2D* owner, uint32_t numbers[10])
{
    const Transform2D& offset = collider->colliderTransform;
    // SameNumbers checks these by position, so the order has to stay the same in both.
    const float values[10] = {owner->mPosition.x, owner->mPosition.y, owner->mScale.x,  owner->mScale.y,
                              owner->mAngle,      offset.mPosition.x, offset.mPosition.y, offset.mScale.x,
                              offset.mScale.y,    offset.mAngle};
    for (int k = 0; k < 10; ++k)
        numbers[k] = std::bit_cast<uint32_t>(values[k]);
}

// Compared number by number from the objects themselves: a copy on the stack compared as wider words would
// stall on every static.
bool SameNumbers(const Collider* collider, const Transform2D* owner, const uint32_t numbers[10])
{
    const Transform2D& offset = collider->colliderTransform;
    auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
    // XOR leaves zero only for equal bits, and OR gathers the differences without a branch per
    // number. By bits a NaN equals itself, while 0.0 and -0.0 differ, which costs only a fresh
    // look at the bounds.
    return ((bits(owner->mPosition.x) ^ numbers[0]) | (bits(owner->mPosition.y) ^ numbers[1]) |
            (bits(owner->mScale.x) ^ numbers[2]) | (bits(owner->mScale.y) ^ numbers[3]) |
            (bits(owner->mAngle) ^ numbers[4]) | (bits(offset.mPosition.x) ^ numbers[5]) |
            (bits(offset.mPosition.y) ^ numbers[6]) | (bits(offset.mScale.x) ^ numbers[7]) |
            (bits(offset.mScale.y) ^ numbers[8]) | (bits(offset.mAngle) ^ numbers[9])) == 0;
}
}

bool IsTestableCollider(const Collider* collider)
{
    return collider->mAlive && collider->mOwner && collider->mOwner->mMode != 3 && collider->mOwner->mTransform;
}

Bounds ConservativeBounds(const Collider* collider)
{
    const WorldBox box = collider->GetWorldBox();
    if (!std::isfinite(box.mAngle))
        return Bounds::Everywhere();
    const float hx = std::fabs(box.mSize.x) / 2.0f;
    const float hy = std::fabs(box.mSize.y) / 2.0f;
    float ex = hx, ey = hy;
    // A box with an angle may meet an axis-aligned partner (angle unread) or a rotated one: cover both.
    if (box.mAngle != 0.0f)
    {
        const float c = std::fabs(std::cos(box.mAngle));
        const float s = std::fabs(std::sin(box.mAngle));
        // A 4 x 2 box at 90 degrees has hx = 2 and hy = 1; turned it reaches 1 by 2, so both
        // extents become 2 and cover the unturned box as well.
        ex = std::max(hx, c * hx + s * hy);
        ey = std::max(hy, s * hx + c * hy);
    }
    // Float rounding grows with the size of the numbers, so the slack does too: a 2 x 2 box
    // centred at (1000, 0) gets about 0.01.
    const float slack = kRelativeSlack * (std::fabs(box.mCenter.x) + std::fabs(box.mCenter.y) + ex + ey) + kAbsoluteSlack;
    const Bounds b{box.mCenter.x - ex - slack, box.mCenter.y - ey - slack, box.mCenter.x + ex + slack,
                   box.mCenter.y + ey + slack};
    return b.IsFinite() ? b : Bounds::Everywhere();
}

void Broadphase::Forget()
{
    mStaticValid = false;
    mStaticSnapshot.clear();
}

// Each query gets its own stamp, so a slot carrying it was already visited by that query. Zero is
// kept for slots not yet visited; when the counter wraps, old stamps are wiped, or one could equal
// a new one and hide an entry.
uint32_t Broadphase::NextStamp()
{
    if (++mStamp == 0)
    {
        for (StaticSlot& slot : mStaticSlots)
            slot.mStamp = 0;
        for (DynamicSlot& slot : mDynamicSlots)
            slot.mStamp = 0;
        mStamp = 1;
    }
    return mStamp;
}

void Broadphase::RebuildStatics(const std::vector<Collider*>& statics)
{
    ++mStaticBuilds;
    const size_t count = statics.size();
    mStaticSnapshot = statics;
    mStaticSources.assign(count, StaticSource{});
    std::vector<Bounds> gridded(count, Bounds::Everywhere());
    mStaticSlots.resize(count);
    mStaticShared.assign(count, 0);
    std::vector<uint8_t> include(count, 0);
    mStaticByTransform.clear();
    for (size_t s = 0; s < count; ++s)
    {
        const Collider* collider = statics[s];
        StaticSource& source = mStaticSources[s];
        source.mOwner = collider->mOwner;
        source.mTransform = collider->mOwner ? collider->mOwner->mTransform : nullptr;
        // Without a transform there is no box to grid. Once the collider gets one and is testable,
        // it no longer matches its source, and SyncStatics rebuilds.
        if (!source.mTransform)
            continue;
        ReadNumbers(collider, source.mTransform, source.mNumbers);
        gridded[s] = ConservativeBounds(collider);
        // Dead or disabled colliders go in as well, so switching one back on needs no rebuild;
        // SyncStatics gives them Skip meanwhile.
        include[s] = 1;
        mStaticByTransform.emplace_back(source.mTransform, static_cast<uint32_t>(s));
    }
    mStaticGrid.Build(gridded, include, mStaticInGrid);
    for (size_t s = 0; s < count; ++s)
        mStaticSlots[s].mGridded = gridded[s];
    std::sort(mStaticByTransform.begin(), mStaticByTransform.end(), ByTransform);
    MarkShared(mStaticByTransform, [this](uint32_t s) { mStaticShared[s] = 1; });
    mStaticTransformSet.assign(TableSize(mStaticByTransform.size()), nullptr);
    for (const TransformIndex& entry : mStaticByTransform)
        mStaticTransformSet[ProbeFor(mStaticTransformSet, entry.first, Itself)] = entry.first;
    mStaticValid = true;
}

void Broadphase::SyncStatics(const std::vector<Collider*>& statics)
{
    if (!mStaticValid || statics.size() != mStaticSnapshot.size() ||
        !std::equal(statics.begin(), statics.end(), mStaticSnapshot.begin()))
        RebuildStatics(statics);

    // The one pass over every static collider each step: the objects are scattered in memory, so fetch a few
    // entries ahead; the owner and transform pointers come from the snapshot and need no chain of loads.
    constexpr size_t kAhead = 16;
    const size_t count = statics.size();
    mStaticSlots.resize(count);
    mStaticBounds.resize(count);
    // The second pass only follows a rebuild and places every collider against the new grid; it
    // cannot ask for another.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        size_t loose = 0;
        bool rebuild = false;
        for (size_t s = 0; s < count; ++s)
        {
            if (s + kAhead < count)
            {
                const Collider* ahead = statics[s + kAhead];
                const StaticSource& next = mStaticSources[s + kAhead];
                // The fields read below, first and last byte of each group: a group may straddle two lines.
                __builtin_prefetch(&ahead->mOwner);
                __builtin_prefetch(&ahead->mAlive);
                __builtin_prefetch(&ahead->colliderTransform.mPosition);
                __builtin_prefetch(&ahead->colliderTransform.mScale.y);
                if (next.mOwner)
                {
                    __builtin_prefetch(&next.mOwner->mTransform);
                    __builtin_prefetch(&next.mOwner->mMode);
                }
                if (next.mTransform)
                {
                    __builtin_prefetch(&next.mTransform->mPosition);
                    __builtin_prefetch(&next.mTransform->mScale.y);
                }
            }
            const Collider* collider = statics[s];
            const StaticSource& source = mStaticSources[s];
            if (!IsTestableCollider(collider))
            {
                mStaticSlots[s].mPlace = Place::Skip;
                continue;
            }
            // The shared flags and transform tables are keyed by the old transform, so patching
            // one entry would not do.
            if (collider->mOwner != source.mOwner || collider->mOwner->mTransform != source.mTransform)
            {
                rebuild = true;
                break;
            }
            // Unchanged numbers mean the gridded bounds still hold, with no trigonometry.
            // mStaticBounds keeps an old value here; it is read only for Loose colliders, and
            // Moved writes it when it makes one Loose.
            if (!mStaticShared[s] && mStaticInGrid[s] && SameNumbers(collider, source.mTransform, source.mNumbers))
            {
                mStaticSlots[s].mPlace = Place::Grid;
                continue;
            }
            const Bounds b = ConservativeBounds(collider);
            mStaticBounds[s] = b;
            // A shared box can move when its sibling is pushed, with no call to Moved for it, so
            // its bounds cannot be relied on.
            if (mStaticShared[s])
                mStaticSlots[s].mPlace = Place::Always;
            else if (mStaticInGrid[s] && mStaticSlots[s].mGridded.Contains(b))
                mStaticSlots[s].mPlace = Place::Grid;
            else
            {
                mStaticSlots[s].mPlace = Place::Loose;
                ++loose;
            }
        }
        // Many statics that moved since the grid was built: grid them where they are now.
        if (attempt == 0 && (rebuild || loose > 32 + count / 8))
        {
            RebuildStatics(statics);
            continue;
        }
        break;
    }
}

void Broadphase::PrepareDynamics(const std::vector<Collider*>& dynamics)
{
    const size_t count = dynamics.size();
    mDynamicSlots.assign(count, DynamicSlot{});
    mDynamicInclude.assign(count, 0);
    for (size_t j = 0; j < count; ++j)
    {
        const Collider* collider = dynamics[j];
        if (!IsTestableCollider(collider))
            continue;
        mDynamicSlots[j].mPlace = Place::Grid;
        mDynamicSlots[j].mBounds = Fatten(ConservativeBounds(collider));
    }

    // Colliders on one transform move together: none of them can be found by stored bounds.
    // (SyncStatics has built the static set by now.)
    mDynamicTransformTable.assign(TableSize(count), TransformIndex{nullptr, 0});
    for (size_t j = 0; j < count; ++j)
    {
        if (mDynamicSlots[j].mPlace == Place::Skip)
            continue;
        const Transform2D* transform = dynamics[j]->mOwner->mTransform;
        // The reference points into the table, so filling an empty slot records the first
        // collider; a later one on the same transform marks both.
        TransformIndex& seen = mDynamicTransformTable[ProbeFor(mDynamicTransformTable, transform, FirstOf)];
        if (seen.first)
        {
            mDynamicSlots[seen.second].mPlace = Place::Always;
            mDynamicSlots[j].mPlace = Place::Always;
        }
        else
            seen = {transform, static_cast<uint32_t>(j)};

        if (!mStaticTransformSet[ProbeFor(mStaticTransformSet, transform, Itself)])
            continue;
        auto range = std::equal_range(mStaticByTransform.begin(), mStaticByTransform.end(),
                                      TransformIndex{transform, 0}, ByTransform);
        for (auto it = range.first; it != range.second; ++it)
        {
            mDynamicSlots[j].mPlace = Place::Always;
            // Skip has to survive, or a disabled static would be handed to the pair test.
            if (mStaticSlots[it->second].mPlace != Place::Skip)
                mStaticSlots[it->second].mPlace = Place::Always;
        }
    }

    mDynamicScratch.resize(count);
    for (size_t j = 0; j < count; ++j)
    {
        mDynamicInclude[j] = mDynamicSlots[j].mPlace == Place::Grid;
        mDynamicScratch[j] = mDynamicSlots[j].mBounds;
    }
    mDynamicGrid.Build(mDynamicScratch, mDynamicInclude, mDynamicInserted);
    for (size_t j = 0; j < count; ++j)
        if (mDynamicSlots[j].mPlace == Place::Grid && !mDynamicInserted[j])
            mDynamicSlots[j].mPlace = Place::Loose;
}

// Collects the keys above after whose stored bounds overlap box, plus the Always ones. Each
// collider has one place, so it comes from one source only: a grid entry that turned Loose or
// Always stays in its grid but is passed over there.
void Broadphase::Query(const Bounds& box, uint32_t after)
{
    mCandidates.clear();
    const uint32_t stamp = NextStamp();
    const uint32_t dynamicCount = mDynamicCount;
    mStaticGrid.Query(box, [&](uint32_t s) {
        if (mStaticSlots[s].mStamp == stamp)
            return;
        mStaticSlots[s].mStamp = stamp;
        // after may be a static key when a query is repeated: with 3 moving colliders and after =
        // 4, statics 0 and 1 are done and static 2, key 5, is still offered.
        if (mStaticSlots[s].mPlace == Place::Grid && dynamicCount + s > after && mStaticSlots[s].mGridded.Overlaps(box))
            mCandidates.push_back(dynamicCount + s);
    });
    mDynamicGrid.Query(box, [&](uint32_t j) {
        if (j <= after || mDynamicSlots[j].mStamp == stamp)
            return;
        mDynamicSlots[j].mStamp = stamp;
        if (mDynamicSlots[j].mPlace == Place::Grid && mDynamicSlots[j].mBounds.Overlaps(box))
            mCandidates.push_back(j);
    });
    for (uint32_t key : mLoose)
    {
        if (key <= after)
            continue;
        const Bounds& b = key < dynamicCount ? mDynamicSlots[key].mBounds : mStaticBounds[key - dynamicCount];
        if (b.Overlaps(box))
            mCandidates.push_back(key);
    }
    for (uint32_t key : mAlways)
        if (key > after)
            mCandidates.push_back(key);
    // The sources come in no common order; ascending keys are the all-pairs order.
    std::sort(mCandidates.begin(), mCandidates.end());
}

// Called once a pair test has moved a partner, to keep its stored bounds around it. Always needs
// no bounds, so such a collider passes through unchanged.
void Broadphase::Moved(uint32_t key, const Collider* collider)
{
    const Bounds now = ConservativeBounds(collider);
    if (key < mDynamicCount)
    {
        Place& place = mDynamicSlots[key].mPlace;
        if (place == Place::Grid && mDynamicSlots[key].mBounds.Contains(now))
            return;
        // The grid is not rebuilt within the step, so the collider changes to the loose list; from
        // then on Query ignores its grid entry.
        if (place == Place::Grid)
        {
            place = Place::Loose;
            mLoose.push_back(key);
        }
        if (place == Place::Loose)
            mDynamicSlots[key].mBounds = Fatten(now);
        return;
    }
    const uint32_t s = key - mDynamicCount;
    Place& place = mStaticSlots[s].mPlace;
    if (place == Place::Grid && mStaticSlots[s].mGridded.Contains(now))
        return;
    if (place == Place::Grid)
    {
        place = Place::Loose;
        mLoose.push_back(key);
    }
    if (place == Place::Loose)
        mStaticBounds[s] = now;
}

void Broadphase::Run(const std::vector<Collider*>& dynamics, const std::vector<Collider*>& statics,
                     const PairTest& test)
{
    mCandidatePairs = 0;
    mDynamicCount = static_cast<uint32_t>(dynamics.size());
    // SyncStatics resets the static places and PrepareDynamics then turns some of them to Always,
    // so the order matters and the lists below are filled after both.
    SyncStatics(statics);
    PrepareDynamics(dynamics);

    mLoose.clear();
    mAlways.clear();
    auto list = [this](Place place, uint32_t key) {
        if (place == Place::Loose)
            mLoose.push_back(key);
        else if (place == Place::Always)
            mAlways.push_back(key);
    };
    for (uint32_t j = 0; j < mDynamicCount; ++j)
        list(mDynamicSlots[j].mPlace, j);
    for (size_t s = 0; s < statics.size(); ++s)
        list(mStaticSlots[s].mPlace, mDynamicCount + static_cast<uint32_t>(s));

    for (uint32_t i = 0; i < mDynamicCount; ++i)
    {
        if (mDynamicSlots[i].mPlace == Place::Skip)
            continue;
        Collider* a = dynamics[i];
        // A gridded or loose box's stored bounds still contain it (Moved keeps them so); shared ones move unseen.
        Bounds query =
            mDynamicSlots[i].mPlace == Place::Always ? Fatten(ConservativeBounds(a)) : mDynamicSlots[i].mBounds;
        // Keys up to i are left out, so A is never paired with itself or with an earlier moving
        // collider.
        Query(query, i);
        size_t n = 0;
        while (n < mCandidates.size())
        {
            const uint32_t key = mCandidates[n++];
            Collider* b = key < mDynamicCount ? dynamics[key] : statics[key - mDynamicCount];
            ++mCandidatePairs;
            if (!test(a, b))
                continue;
            Moved(key, b);
            // A's own slot is not renewed: queries from here on only ask for keys above i.
            const Bounds now = ConservativeBounds(a);
            if (!query.Contains(now))
            {
                // A was pushed out of what it asked for: ask again for the pairs still to come.
                query = Fatten(now);
                // Continuing after key keeps tested pairs from coming back: if A leaves its box at
                // key 5, only keys from 6 on are asked for. The query rewrites mCandidates, hence
                // the restart at 0.
                Query(query, key);
                n = 0;
            }
        }
    }
}
