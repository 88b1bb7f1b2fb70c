// Collision benchmarks on one level-like scene: ground tiles, floating
// platforms and wall posts (static, in the level's named groups) with boxes
// walking and falling among them.
//
// Simulation/S/M: whole headless frames (collision step, object updates, list
// upkeep, late updates), time per frame; the counter step_us is the collision
// step alone, allpairs_step_us the same step by the all-pairs loop on the
// frames right after, and allpairs/step their ratio.
//
// PairQuery/S/M: finding the candidate pairs of the same scene while the
// moving boxes move, by our broadphase, by Box2D's b2DynamicTree and by
// Chipmunk's cpBBTree, timed in the same iterations; the counters give each
// time in microseconds and our time as a ratio of each anchor's. The scene
// is steady: after the boxes land, each sways left and right about where it
// came to rest, on a cycle of kSwayFrames, so every library and every run
// sees the same boxes in the same places. Beside the times, the mean
// candidate pairs per frame of each library (each fattens boxes its own way)
// and the pairs that truly overlap, the same for all three.
//
// ShippedLevelStep/N: the collision step on each shipped play level as it
// plays (headless, nobody at the controls), beside the level's object and
// collider counts, for comparing the scenes above with what the game meets.
//
// FloorRowStep/S/M: the first baseline, a row of floor tiles with boxes
// dropped onto it. kFloorRowFrames whole frames (RunFrame, frame cap off) let
// the boxes land, timed (frame_us, frame_median_us, frame_worst_us); then the
// collision step runs back to back with warm caches, one an iteration (step_us,
// step_median_us, step_worst_us). The median is the figure to compare: on a
// shared machine the mean carries other programs' stalls.
//
// Usage: build/bench/bench/quib_bench --benchmark_filter=Collision --benchmark_counters_tabular=true
#include "Engine/Core/Engine.h"
#include "Engine/Core/FrameRateController.h"
#include "Engine/Levels/LevelHooks.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Broadphase.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionGroup.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/ComponentRegistry.h"
#include "Game/HeadlessStart.h"
#include "Support/ColliderBox.h"
#include "Support/WorldReset.h"

#include <benchmark/benchmark.h>
#include <box2d/b2_dynamic_tree.h>
#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

double Microseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::micro>(to - from).count();
}

void StartEngineOnce()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    StartUpHeadless();
    FRC::FrameRateController::Instance().mLockFrameRate = false;
}

// An empty world with the level's collision groups, on the broadphase.
void ResetScene()
{
    ResetWorld();
    CollisionSystem::Instance().mUseBroadphase = true;
    SetUpLevelCollisionGroups();
}

// 60% ground tiles, 35% platform tiles in rows of six, 5% wall posts; the moving boxes start above the ground
// and walk left or right.
std::vector<GameObject*> BuildScene(int statics, int moving)
{
    StartEngineOnce();
    ResetScene();
    std::mt19937 random(42);
    auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    const int ground = statics * 60 / 100;
    const int walls = statics * 5 / 100;
    const float width = ground * 50.0f;
    for (int i = 0; i < ground; ++i)
        MakeBox("ground" + std::to_string(i), {i * 50.0f, 0.0f}, {50, 50}, true, "Floor");
    for (int i = 0; i < walls; ++i)
        MakeBox("wall" + std::to_string(i), {uniform(0, width), 125.0f}, {50, 200}, true, "WallCollisionGroup");
    for (int i = ground + walls, row = 0; i < statics; ++row)
    {
        const Vec2 start{uniform(0, width), uniform(250, 900)};
        const char* group = row % 4 == 0 ? "ClimbableObj" : row % 4 == 1 ? "hazard" : "Floor";
        for (int k = 0; k < 6 && i < statics; ++k, ++i)
            MakeBox("platform" + std::to_string(i), start + Vec2{k * 50.0f, 0.0f}, {50, 50}, true, group);
    }
    std::vector<GameObject*> boxes;
    for (int i = 0; i < moving; ++i)
    {
        const char* group = i % 10 == 0 ? "FlyCollisionGroup" : i % 5 == 0 ? "DropCollisionGroup" : "SheepCollisionGroup";
        GameObject* box = MakeBox("box" + std::to_string(i), {uniform(0, width), uniform(60, 900)}, {40, 40}, false,
                                  group);
        box->GetComponent<RigidBody>()->mVelocity.x = i % 2 ? 80.0f : -80.0f;
        boxes.push_back(box);
    }
    return boxes;
}

void RunSimulationFrame(double& stepMicroseconds)
{
    CollisionSystem& collisions = CollisionSystem::Instance();
    GameObjectManager& objects = GameObjectManager::Instance();
    const Clock::time_point start = Clock::now();
    collisions.Step();
    collisions.RollOverContacts();
    stepMicroseconds += Microseconds(start, Clock::now());
    objects.UpdateAll();
    collisions.MaintainLists();
    objects.LateUpdateAll();
    objects.RemoveDead();
}

// A second of frames to settle (boxes land, spawners run), then the measured
// frames; returns the step time of the measured ones.
double SettleThenMeasure(benchmark::State& state)
{
    double step = 0.0;
    for (int i = 0; i < 60; ++i)
        RunSimulationFrame(step);
    step = 0.0;
    for (auto _ : state)
        RunSimulationFrame(step);
    return step;
}

void Simulation(benchmark::State& state)
{
    BuildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    CollisionSystem& collisions = CollisionSystem::Instance();
    // The measured frames have resting contacts as well as falls.
    const double step = SettleThenMeasure(state);
    const double contacts = static_cast<double>(collisions.mPreviousContacts.size());
    const double broadphaseStep = step / static_cast<double>(state.iterations());

    // The same scene a few frames on with the all-pairs loop, for the ratio.
    constexpr int kAllPairsFrames = 5;
    double allPairs = 0.0;
    collisions.mUseBroadphase = false;
    for (int i = 0; i < kAllPairsFrames; ++i)
        RunSimulationFrame(allPairs);
    collisions.mUseBroadphase = true;
    allPairs /= kAllPairsFrames;

    state.counters["step_us"] = broadphaseStep;
    state.counters["allpairs_step_us"] = allPairs;
    state.counters["allpairs/step"] = allPairs / broadphaseStep;
    state.counters["contacts"] = contacts;
    ResetScene();
}

// The anchors get exact boxes; each library fattens them its own way.
struct AnchorBox
{
    Collider* mCollider;
    int mIndex;
    bool mStatic;
};

b2AABB Box2DBounds(const Collider* collider)
{
    const WorldBox box = collider->GetWorldBox();
    const float hx = std::fabs(box.mSize.x) / 2, hy = std::fabs(box.mSize.y) / 2;
    // Box2D works in metres: the scene's 50-unit tiles become 1 m.
    constexpr float kMetres = 1.0f / 50.0f;
    b2AABB aabb;
    aabb.lowerBound = {(box.mCenter.x - hx) * kMetres, (box.mCenter.y - hy) * kMetres};
    aabb.upperBound = {(box.mCenter.x + hx) * kMetres, (box.mCenter.y + hy) * kMetres};
    return aabb;
}

cpBB ChipmunkBounds(void* object)
{
    const WorldBox box = static_cast<AnchorBox*>(object)->mCollider->GetWorldBox();
    const double hx = std::fabs(box.mSize.x) / 2.0, hy = std::fabs(box.mSize.y) / 2.0;
    return cpBBNew(box.mCenter.x - hx, box.mCenter.y - hy, box.mCenter.x + hx, box.mCenter.y + hy);
}

cpCollisionID CountChipmunkPair(void*, void*, cpCollisionID id, void* data)
{
    ++*static_cast<size_t*>(data);
    return id;
}

struct Box2DQuery
{
    const b2DynamicTree* mTree;
    const std::vector<AnchorBox*>* mUserData;
    int mSelf;
    size_t mPairs = 0;
    bool QueryCallback(int32 proxyId)
    {
        const auto* other = static_cast<const AnchorBox*>(mTree->GetUserData(proxyId));
        // Each moving pair once, as the all-pairs loop has it.
        if (other->mStatic || other->mIndex > mSelf)
            ++mPairs;
        return true;
    }
};

constexpr int kSwayFrames = 240;

// Where box i stands, relative to its resting place, in frame f: up to 30
// units either way, across cell and tree-node borders, and back.
Vec2 Sway(size_t i, int frame)
{
    const float phase = 6.2831853f * static_cast<float>((frame + static_cast<int>(i) * 37) % kSwayFrames) /
                        static_cast<float>(kSwayFrames);
    return {30.0f * std::sin(phase), 0.0f};
}

bool Overlap(const Collider* a, const Collider* b)
{
    const WorldBox p = a->GetWorldBox(), q = b->GetWorldBox();
    return std::fabs(p.mCenter.x - q.mCenter.x) * 2 < std::fabs(p.mSize.x) + std::fabs(q.mSize.x) &&
           std::fabs(p.mCenter.y - q.mCenter.y) * 2 < std::fabs(p.mSize.y) + std::fabs(q.mSize.y);
}

void PairQuery(benchmark::State& state)
{
    std::vector<GameObject*> boxes = BuildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    CollisionSystem& collisions = CollisionSystem::Instance();
    double settle = 0.0;
    // Long enough for a box dropped from the top of the scene to come to rest.
    for (int i = 0; i < 240; ++i)
        RunSimulationFrame(settle);
    const std::vector<Collider*> dynamics = collisions.mDynamicColliders;
    const std::vector<Collider*> statics = collisions.mStaticColliders;

    std::vector<AnchorBox> anchors;
    anchors.reserve(dynamics.size() + statics.size());
    for (size_t i = 0; i < dynamics.size(); ++i)
        anchors.push_back({dynamics[i], static_cast<int>(i), false});
    for (size_t i = 0; i < statics.size(); ++i)
        anchors.push_back({statics[i], static_cast<int>(i), true});
    std::vector<AnchorBox*> userData;
    for (AnchorBox& anchor : anchors)
        userData.push_back(&anchor);

    b2DynamicTree tree;
    std::vector<int32> proxies;
    for (AnchorBox& anchor : anchors)
        proxies.push_back(tree.CreateProxy(Box2DBounds(anchor.mCollider), &anchor));

    cpSpatialIndex* chipmunkStatic = cpBBTreeNew(ChipmunkBounds, nullptr);
    cpSpatialIndex* chipmunkMoving = cpBBTreeNew(ChipmunkBounds, chipmunkStatic);
    for (AnchorBox& anchor : anchors)
        cpSpatialIndexInsert(anchor.mStatic ? chipmunkStatic : chipmunkMoving, &anchor,
                             static_cast<cpHashValue>(reinterpret_cast<uintptr_t>(&anchor)));
    cpBBTreeOptimize(chipmunkStatic);

    Broadphase broadphase;
    size_t quibPairs = 0, box2dPairs = 0, chipmunkPairs = 0, overlapPairs = 0;
    double quibTime = 0.0, box2dTime = 0.0, chipmunkTime = 0.0;
    int frame = 0;
    for (auto _ : state)
    {
        const int previous = frame++;
        std::vector<Vec2> moves(dynamics.size());
        for (size_t i = 0; i < dynamics.size(); ++i)
        {
            moves[i] = Sway(i, frame) - Sway(i, previous);
            dynamics[i]->mOwner->mTransform->mPosition += moves[i];
        }

        const Clock::time_point t0 = Clock::now();
        size_t pairs = 0;
        broadphase.Run(dynamics, statics, [&pairs](Collider*, Collider*) {
            ++pairs;
            return false;
        });
        const Clock::time_point t1 = Clock::now();
        Box2DQuery query{&tree, &userData, 0};
        for (size_t i = 0; i < dynamics.size(); ++i)
            tree.MoveProxy(proxies[i], Box2DBounds(dynamics[i]), {moves[i].x / 50.0f, moves[i].y / 50.0f});
        for (size_t i = 0; i < dynamics.size(); ++i)
        {
            query.mSelf = static_cast<int>(i);
            tree.Query(&query, tree.GetFatAABB(proxies[i]));
        }
        const Clock::time_point t2 = Clock::now();
        size_t chipmunk = 0;
        cpSpatialIndexReindexQuery(chipmunkMoving, CountChipmunkPair, &chipmunk);
        const Clock::time_point t3 = Clock::now();
        // Outside the timing: which candidates truly overlap.
        size_t overlapping = 0;
        broadphase.Run(dynamics, statics, [&overlapping](Collider* a, Collider* b) {
            overlapping += Overlap(a, b);
            return false;
        });

        quibTime += Microseconds(t0, t1);
        box2dTime += Microseconds(t1, t2);
        chipmunkTime += Microseconds(t2, t3);
        quibPairs += pairs;
        box2dPairs += query.mPairs;
        chipmunkPairs += chipmunk;
        overlapPairs += overlapping;
        benchmark::DoNotOptimize(pairs);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["quib_us"] = quibTime / n;
    state.counters["box2d_us"] = box2dTime / n;
    state.counters["chipmunk_us"] = chipmunkTime / n;
    state.counters["quib/box2d"] = quibTime / box2dTime;
    state.counters["quib/chipmunk"] = quibTime / chipmunkTime;
    state.counters["quib_pairs"] = static_cast<double>(quibPairs) / n;
    state.counters["box2d_pairs"] = static_cast<double>(box2dPairs) / n;
    state.counters["chipmunk_pairs"] = static_cast<double>(chipmunkPairs) / n;
    state.counters["overlap_pairs"] = static_cast<double>(overlapPairs) / n;

    cpSpatialIndexFree(chipmunkMoving);
    cpSpatialIndexFree(chipmunkStatic);
    ResetScene();
}
}

const char* const kShippedLevels[] = {"Tutorial.level", "Meadow.level", "Forest.level"};

void ShippedLevelStep(benchmark::State& state)
{
    StartEngineOnce();
    const char* level = kShippedLevels[state.range(0)];
    state.SetLabel(level);
    ResetScene();
    RequestLevelChange(level);
    ProcessLevelChange();
    GameObjectManager& objects = GameObjectManager::Instance();
    CollisionSystem& collisions = CollisionSystem::Instance();
    const size_t levelObjects = objects.mObjects.size();
    const double step = SettleThenMeasure(state);
    state.counters["objects"] = static_cast<double>(levelObjects);
    state.counters["colliders"] =
        static_cast<double>(collisions.mStaticColliders.size() + collisions.mDynamicColliders.size());
    state.counters["contacts"] = static_cast<double>(collisions.mPreviousContacts.size());
    state.counters["step_us"] = step / static_cast<double>(state.iterations());
    if (Level* current = LevelManager::Instance().mCurrentLevel)
        current->Free();
    ResetScene();
}

constexpr int kFloorRowFrames = 2000;

namespace
{
struct Samples
{
    std::vector<double> mAll;
    double Mean() const
    {
        return mAll.empty() ? 0.0 : std::accumulate(mAll.begin(), mAll.end(), 0.0) / static_cast<double>(mAll.size());
    }
    double Worst() const { return mAll.empty() ? 0.0 : *std::max_element(mAll.begin(), mAll.end()); }
    double Median()
    {
        if (mAll.empty())
            return 0.0;
        std::nth_element(mAll.begin(), mAll.begin() + static_cast<std::ptrdiff_t>(mAll.size() / 2), mAll.end());
        return mAll[mAll.size() / 2];
    }
};
}

void FloorRowStep(benchmark::State& state)
{
    StartEngineOnce();
    ResetScene();
    const int statics = static_cast<int>(state.range(0));
    const int moving = static_cast<int>(state.range(1));
    for (int i = 0; i < statics; ++i)
        MakeBox("tile" + std::to_string(i), {i * 50.0f, 0.0f}, {50.0f, 50.0f}, true, "Floor");
    const float spacing = statics * 50.0f / std::max(moving, 1);
    for (int i = 0; i < moving; ++i)
        MakeBox("box" + std::to_string(i), {i * spacing + 10.0f, 100.0f + (i % 5) * 60.0f}, {40.0f, 40.0f}, false,
                "SheepCollisionGroup");

    Samples frames;
    for (int i = 0; i < kFloorRowFrames; ++i)
    {
        const Clock::time_point start = Clock::now();
        RunFrame();
        frames.mAll.push_back(Microseconds(start, Clock::now()));
    }
    CollisionSystem& collisions = CollisionSystem::Instance();
    state.counters["contacts"] = static_cast<double>(collisions.mPreviousContacts.size());

    Samples steps;
    steps.mAll.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        collisions.Step();
        collisions.RollOverContacts();
        steps.mAll.push_back(Microseconds(start, Clock::now()));
    }
    state.counters["frame_us"] = frames.Mean();
    state.counters["frame_median_us"] = frames.Median();
    state.counters["frame_worst_us"] = frames.Worst();
    state.counters["step_us"] = steps.Mean();
    state.counters["step_median_us"] = steps.Median();
    state.counters["step_worst_us"] = steps.Worst();
    ResetScene();
}

BENCHMARK(ShippedLevelStep)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(Simulation)->ArgNames({"static", "moving"})->Args({3000, 200})->Args({10000, 1000})->Unit(benchmark::kMicrosecond);
// The machine is shared: five repetitions, and the median of each figure.
BENCHMARK(PairQuery)
    ->ArgNames({"static", "moving"})
    ->Args({3000, 200})
    ->Args({10000, 1000})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorRowStep)
    ->ArgNames({"static", "moving"})
    ->Args({3000, 200})
    ->Iterations(kFloorRowFrames)
    ->Unit(benchmark::kMicrosecond);
