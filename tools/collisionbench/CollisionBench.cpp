// collisionbench: the collision baseline. A headless level of static floor
// tiles and falling dynamic boxes is stepped frame by frame with the frame
// cap off; prints the mean and worst time per whole frame and per collision
// step alone.
//
// Usage: collisionbench [static-count dynamic-count frames]   (defaults 2000 200 600)
#include "Engine/Core/Engine.h"
#include "Engine/Core/FrameRateController.h"
#include "Engine/Levels/LevelHooks.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/ComponentRegistry.h"
#include "Game/HeadlessStart.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
GameObject* MakeBox(const std::string& name, Vec2 position, Vec2 size, bool isStatic, const char* group)
{
    GameObject* object = GameObjectManager::Instance().CreateObject(name, true);
    object->mTransform->mPosition = position;
    object->mTransform->mScale = size;
    object->AddComponent<RigidBody>()->isStatic = isStatic;
    object->AddComponent<Collider>()->SetCollisionGroup(GetCollisionGroup(group));
    return object;
}

struct Timing
{
    double mTotal = 0.0;
    double mWorst = 0.0;
    std::vector<double> mAll;
    void Add(double seconds)
    {
        mTotal += seconds;
        mWorst = std::max(mWorst, seconds);
        mAll.push_back(seconds);
    }
    // The median: on a shared machine the mean carries other programs' stalls.
    double Median()
    {
        if (mAll.empty())
            return 0.0;
        std::nth_element(mAll.begin(), mAll.begin() + static_cast<std::ptrdiff_t>(mAll.size() / 2), mAll.end());
        return mAll[mAll.size() / 2];
    }
};

double Seconds(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}
}

int main(int argc, char** argv)
{
    const int staticCount = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int dynamicCount = argc > 2 ? std::atoi(argv[2]) : 200;
    const int frames = argc > 3 ? std::atoi(argv[3]) : 600;

    StartUpHeadless();
    ClearCollisionGroups();
    SetUpLevelCollisionGroups();
    FRC::FrameRateController::Instance().mLockFrameRate = false;

    // A row of floor tiles; every dynamic box falls onto one of them.
    for (int i = 0; i < staticCount; ++i)
        MakeBox("tile" + std::to_string(i), {i * 50.0f, 0.0f}, {50.0f, 50.0f}, true, "Floor");
    const float spacing = staticCount * 50.0f / std::max(dynamicCount, 1);
    for (int i = 0; i < dynamicCount; ++i)
        MakeBox("box" + std::to_string(i), {i * spacing + 10.0f, 100.0f + (i % 5) * 60.0f}, {40.0f, 40.0f}, false,
                "SheepCollisionGroup");

    Timing frame;
    for (int i = 0; i < frames; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        RunFrame();
        frame.Add(Seconds(start));
    }
    const size_t contacts = CollisionSystem::Instance().mPreviousContacts.size();

    Timing step;
    CollisionSystem& collisions = CollisionSystem::Instance();
    for (int i = 0; i < frames; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        collisions.Step();
        collisions.RollOverContacts();
        step.Add(Seconds(start));
    }

    std::printf("%d static, %d dynamic colliders, %d frames, %zu contacts at the end\n", staticCount, dynamicCount,
                frames, contacts);
    std::printf("frame: mean %.3f ms, median %.3f ms, worst %.3f ms\n", frame.mTotal / frames * 1e3,
                frame.Median() * 1e3, frame.mWorst * 1e3);
    std::printf("collision step alone: mean %.3f ms, median %.3f ms, worst %.3f ms\n", step.mTotal / frames * 1e3,
                step.Median() * 1e3, step.mWorst * 1e3);
    ShutDown();
    return 0;
}
