// Level load: a generated 5,000-object level with the component mix of the
// play levels, from its file to the end of the first frame, timed side by side
// with a bare JsonCpp parse of the same file. The ratio counters are what the
// goals are stated in: "construct/parse" is the cost of everything beyond the
// parse (object construction, initialisation, the first frame) as a multiple
// of the parse. The bare parse includes freeing its tree, as the loader frees
// its own. "tree_ms" copies and frees an already parsed tree of the level: the
// least any reader pays that hands the components a Json::Value. Freeing a
// tree leaves glibc work it defers to the next large allocation (merging
// the freed nodes); both the parse and the tree figure are charged it by
// one such allocation inside their timing, so it does not fall on whatever
// runs next (the load). Times are
// wall clock (tree_ms is CPU time); the ratios use this thread's CPU time, so
// other work on the machine moves them less.
//
// Headless, on the recording audio back-end, with a clock that ends the frame
// pacing at once: only the work of the load and the frame is timed. "warm"
// loads with textures and archetypes cached, as every level change after
// their first use does; "cold" rescans the resources first, so every texture
// is decoded again.
//
// Usage: build/bench/bench/quib_bench --benchmark_filter=LevelLoad
#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/RecordingAudio.h"
#include "Engine/Core/Engine.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/Clock.h"
#include "Game/ComponentRegistry.h"
#include "Game/HeadlessStart.h"
#include "Game/Enemies/SheepStateMachine.h"
#include "Game/Player/Pickups/CollectibleComponent.h"
#include "Game/Player/Head/FlyComponent.h"

#include <benchmark/benchmark.h>
#include <json/reader.h>
#include <json/writer.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <time.h>
#include <unistd.h>

namespace
{
constexpr int kLevelObjects = 5000;

const char* const kDecorTextures[] = {"BG far sky.png", "BG mid trees.png", "BG near bushes.png", "FG leaves.png",
                                      "Ground dirt.png", "Ground.png",       "Fish.png",           "Drop.png"};

// The play levels hold whole depths, colours and a few vectors as integers and
// positions, sizes and angles mostly as reals (about 40% of their numbers); the
// mix of number forms is part of what a parse costs, so the generated file
// follows it.
void WriteWholeNumbersAsTheBuilderDoes(Json::Value& data)
{
    static const char* const kIntegerKeys[] = {"mZorder", "originalColor", "mGravity", "InitialPosition",
                                               "mInitialPos", "mInitGen"};
    for (const char* key : kIntegerKeys)
    {
        if (!data.isMember(key))
            continue;
        Json::Value* value = &data[key];
        auto toInteger = [](Json::Value& number) {
            const double d = number.asDouble();
            if (d == std::floor(d))
                number = Json::Int(d);
        };
        if (value->isArray())
            for (Json::Value& element : *value)
                toInteger(element);
        else if (value->isNumeric())
            toInteger(*value);
    }
}

Json::Value ComponentEntry(const char* type, uint64_t id, const Component& component)
{
    Json::Value entry(Json::objectValue);
    entry["Type"] = type;
    entry["ID"] = Json::UInt64(id);
    Json::Value& data = entry["data"];
    component.ToJson(data);
    WriteWholeNumbersAsTheBuilderDoes(data);
    if (data.isMember("colliderTransform"))
        WriteWholeNumbersAsTheBuilderDoes(data["colliderTransform"]);
    return entry;
}

// A collider the size of its owner's transform, as the level builder writes them.
Json::Value ColliderEntry(const char* group, bool ghost, uint64_t id)
{
    Collider collider;
    collider.collisionGroupName = group;
    collider.isGhost = ghost;
    collider.colliderTransform.mScale = {1.0f, 1.0f};
    return ComponentEntry("class Collider", id, collider);
}

// One object per call, in a repeating pattern of 100 like a play level's: mostly
// scenery sprites, a tenth solid platforms, a few animated sprites, rigid boxes,
// flies and, once in 250 objects, a sheep.
Json::Value MakeObject(int index, uint64_t& nextId)
{
    Json::Value object(Json::objectValue);
    const int slot = index % 100;
    const float x = static_cast<float>(index % 250) * 160.0f;
    const float y = static_cast<float>(index / 250) * 120.0f;
    object["ID"] = Json::UInt64(nextId++);
    object["Mode"] = 0;
    Json::Value& components = object["components"] = Json::Value(Json::arrayValue);

    Transform2D transform;
    transform.mPosition = {x, y};
    transform.mScale = {128.0f, 64.0f};
    transform.mZorder = static_cast<float>(index % 7);
    components.append(ComponentEntry("class Transform2D", nextId++, transform));

    if (index % 250 == 125)
    {
        object["Name"] = "sheep " + std::to_string(index);
        Graphics::AnimComp anim;
        anim.mAtlasName = "Sheep walk.png";
        anim.CompColumns = 4;
        anim.CompSprites = 4;
        anim.CompDelays = {0.1f, 0.1f, 0.1f, 0.1f};
        components.append(ComponentEntry("class Graphics::AnimComp", nextId++, anim));
        components.append(ColliderEntry("SheepCollisionGroup", false, nextId++));
        SheepStateMachine sheep;
        sheep.mInitialPos = {x, y};
        components.append(ComponentEntry("class SheepStateMachine", nextId++, sheep));
    }
    else if (slot < 10)
    {
        object["Name"] = "platform " + std::to_string(index);
        Graphics::Renderable sprite;
        sprite.mTextureName = "Ground.png";
        sprite.mLayer = 1;
        components.append(ComponentEntry("class Graphics::Renderable", nextId++, sprite));
        components.append(ColliderEntry("Floor", false, nextId++));
    }
    else if (slot < 12)
    {
        object["Name"] = "box " + std::to_string(index);
        Graphics::Renderable sprite;
        sprite.mTextureName = "Drop.png";
        sprite.mLayer = 1;
        components.append(ComponentEntry("class Graphics::Renderable", nextId++, sprite));
        RigidBody body;
        body.isStatic = false;
        components.append(ComponentEntry("struct RigidBody", nextId++, body));
        components.append(ColliderEntry("Floor", false, nextId++));
    }
    else if (slot < 13)
    {
        object["Name"] = "fly " + std::to_string(index);
        RigidBody body;
        body.isStatic = false;
        body.mAffectedByGravity = false;
        components.append(ComponentEntry("struct RigidBody", nextId++, body));
        Graphics::AnimComp anim;
        anim.mAtlasName = "Fly anim.png";
        anim.CompColumns = 2;
        anim.CompSprites = 2;
        anim.CompDelays = {0.1f, 0.1f};
        anim.mLayer = 1;
        components.append(ComponentEntry("class Graphics::AnimComp", nextId++, anim));
        components.append(ColliderEntry("CollectibleCollisionGroup", true, nextId++));
        FlyComponent fly;
        fly.InitialPosition = {x, y};
        components.append(ComponentEntry("class FlyComponent", nextId++, fly));
        components.append(ComponentEntry("class CollectibleComponent", nextId++, CollectibleComponent()));
    }
    else if (slot < 16)
    {
        object["Name"] = "animated " + std::to_string(index);
        Graphics::AnimComp anim;
        anim.mAtlasName = "Fly anim.png";
        anim.CompColumns = 2;
        anim.CompSprites = 2;
        anim.CompDelays = {0.2f, 0.2f};
        components.append(ComponentEntry("class Graphics::AnimComp", nextId++, anim));
    }
    else
    {
        object["Name"] = "scenery " + std::to_string(index);
        Graphics::Renderable sprite;
        sprite.mTextureName = kDecorTextures[index % std::size(kDecorTextures)];
        sprite.mLayer = index % 5;
        components.append(ComponentEntry("class Graphics::Renderable", nextId++, sprite));
    }
    return object;
}

// Written once per run, in the layout the level builder writes (one-blank
// indent), into a folder of this process's own (benches may run side by side)
// that goes when the program ends.
struct BenchLevelFolder
{
    BenchLevelFolder()
        : mPath(std::filesystem::temp_directory_path() / ("quib-bench-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(mPath);
        Json::Value root(Json::objectValue);
        Json::Value& objects = root["objects"] = Json::Value(Json::arrayValue);
        uint64_t nextId = 1000;
        for (int i = 0; i < kLevelObjects; ++i)
            objects.append(MakeObject(i, nextId));
        Json::StreamWriterBuilder writer;
        writer["indentation"] = " ";
        std::ofstream(mPath / "Big.level", std::ios::binary) << Json::writeString(writer, root);
    }
    ~BenchLevelFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    std::filesystem::path mPath;
};

const std::string& BenchLevelDirectory()
{
    static const BenchLevelFolder folder;
    static const std::string directory = folder.mPath.string() + "/";
    return directory;
}

std::string BenchLevelPath() { return BenchLevelDirectory() + "Big.level"; }

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// CPU time of this thread: the ratios should not move with the machine's load.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A request of the large-bin size makes glibc merge the small blocks freed
// since the last one: the deferred part of freeing a tree.
void ChargeDeferredFrees()
{
    void* block = std::malloc(64 * 1024);
    benchmark::DoNotOptimize(block);
    std::free(block);
}

// What a program that only wants the JSON does.
Json::Value BareParse(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    Json::Value root;
    file >> root;
    return root;
}

// Every read ends the pacing wait at once; component timers still see time move.
ManualClock gBenchClock(1'000'000, 20'000);

void StartBenchEngine()
{
    SetClock(&gBenchClock);
    SetAudioBackendFactory([] { return std::unique_ptr<AudioBackend>(std::make_unique<RecordingAudio>()); });
    StartUpHeadless();
}

void StopBenchEngine()
{
    if (Level* level = LevelManager::Instance().mCurrentLevel)
        level->Free();
    ShutDown();
    SetAudioBackendFactory({});
    SetClock(nullptr);
}

void LevelLoad(benchmark::State& state, bool cold)
{
    const std::string path = BenchLevelPath();
    StartBenchEngine();
    LevelManager& levels = LevelManager::Instance();
    double parseSeconds = 0.0;
    double loadSeconds = 0.0;
    double parseCpu = 0.0;
    double loadCpu = 0.0;
    double treeCpu = 0.0;
    size_t objects = 0;
    // Start-up rescans the resources; one load first makes "warm" warm from the first timed one.
    levels.RequestLevelChange("Big.level", BenchLevelDirectory());
    levels.ProcessLevelChange();
    RunFrame();
    const Json::Value tree = BareParse(path);
    for (auto _ : state)
    {
        // Tearing the last load down is not part of the next one.
        levels.mCurrentLevel->Free();
        if (cold)
            ResourceManager::Instance().UpdateResources();

        auto start = std::chrono::steady_clock::now();
        double cpu = ThreadSeconds();
        {
            Json::Value root = BareParse(path);
            benchmark::DoNotOptimize(root);
        }
        ChargeDeferredFrees();
        parseCpu += ThreadSeconds() - cpu;
        parseSeconds += SecondsSince(start);

        // Building and freeing the same tree without reading any text: what any reader that hands
        // components a Json::Value pays at the least.
        cpu = ThreadSeconds();
        {
            Json::Value copy(tree);
            benchmark::DoNotOptimize(copy);
        }
        ChargeDeferredFrees();
        treeCpu += ThreadSeconds() - cpu;

        start = std::chrono::steady_clock::now();
        cpu = ThreadSeconds();
        levels.RequestLevelChange("Big.level", BenchLevelDirectory());
        levels.ProcessLevelChange();
        RunFrame();
        loadCpu += ThreadSeconds() - cpu;
        const double load = SecondsSince(start);

        loadSeconds += load;
        objects = GameObjectManager::Instance().mObjects.size();
        state.SetIterationTime(load);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["parse_ms"] = parseSeconds / iterations * 1e3;
    state.counters["load_ms"] = loadSeconds / iterations * 1e3;
    state.counters["tree_ms"] = treeCpu / iterations * 1e3;
    state.counters["load/parse"] = loadCpu / parseCpu;
    state.counters["construct/parse"] = (loadCpu - parseCpu) / parseCpu;
    StopBenchEngine();
}

void BM_LevelLoadWarm(benchmark::State& state) { LevelLoad(state, false); }
void BM_LevelLoadCold(benchmark::State& state) { LevelLoad(state, true); }
}

BENCHMARK(BM_LevelLoadWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LevelLoadCold)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
