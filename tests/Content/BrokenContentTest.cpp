// The broken-content corpus: malformed and hostile levels, archetypes,
// textures and sounds, each loaded into the real game (headless, in a copy of
// the content directory) and run for 300 frames of input. None may crash,
// hang or leak (the sanitizer build checks the last two), and each must give
// the message or the fallback the game promises: the log line naming the
// file, the default texture, the collision-group box, an empty level with its
// cameras.
//
// Most cases take a shipped or fixture level and break it one way; the rest
// are small files written here, or the files of tests/Fixtures/BrokenLevels/.
#include "Engine/Audio/SoundPlayer.h"
#include "Engine/Audio/SoundSystem.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Levels/JsonFile.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Platform/MessageBox.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Enemies/BunnyStateMachine.h"
#include "Game/Enemies/SlothStateMachine.h"
#include "Game/LevelObjects/Dialogue.h"
#include "Game/LevelObjects/Spawner.h"
#include "Game/Player/States/DamageState.h"
#include "Support/Playthrough.h"

#include <json/writer.h>

#include <chrono>
#include <cstdlib>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
// Both roots have to be absolute paths, because the tests change the current directory and
// MakeGameDirectory uses paths under kSource as link targets. A relative target would be looked up
// from the folder that holds the link.
const fs::path kSource = QUIB_SOURCE_DIR;
const fs::path kBrokenLevels = fs::path(QUIB_TEST_DIR) / "Fixtures" / "BrokenLevels";
constexpr const char* kCaseLevel = "case.level";
// A relative path: SetUp makes a temporary game directory current, so this names the case's own
// file there, both for the code that writes it and for the game that loads it. The log checks
// below search for this exact spelling.
constexpr const char* kCasePath = "Data/Levels/case.level";

// The bytes go to the parser as they are on disk. Inserting the buffer of a stream that failed to
// open adds nothing, so an unreadable file reaches ParseJsonText as an empty text, with its path
// passed along beside it.
Json::Value ReadLevel(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return ParseJsonText(text.str(), path.string());
}

std::string Write(const Json::Value& root)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    // A fixture's comments would swallow the one-line output.
    builder["commentStyle"] = "None";
    return Json::writeString(builder, root);
}

// Reads from the source tree and not from the current directory, so what one case has written
// cannot leak into the level another case breaks. Each call parses the file anew, so the caller
// may edit the result freely.
Json::Value Shipped(const char* level) { return ReadLevel(kSource / "Data" / "Levels" / level); }
Json::Value Fixture(const char* level) { return ReadLevel(fs::path(QUIB_TEST_DIR) / "Fixtures" / "Levels" / level); }

// Every component entry of every object of a level.
void ForEachComponent(Json::Value& root, const std::function<void(Json::Value& object, Json::Value& component)>& f)
{
    // f gets references into root, so its edits land in the level itself. It may change members of
    // the object or component, but must not remove entries from the lists being walked, or the
    // iterators would no longer be valid. A missing list reads as null and gives no iterations.
    for (Json::Value& object : root["objects"])
        for (Json::Value& component : object["components"])
            f(object, component);
}

std::string TypeOf(const Json::Value& component)
{
    // The const lookup returns null for a missing member without adding it. A missing or
    // non-string type becomes an empty string, which matches none of the class names the callers
    // compare with; asString would throw on a list or an object.
    const Json::Value& type = component["Type"];
    return type.isString() ? type.asString() : std::string();
}

// Every value of every component's data replaced by what make returns for it.
void ReplaceData(Json::Value& root, const std::function<Json::Value(const std::string& key, const Json::Value&)>& make)
{
    ForEachComponent(root, [&](Json::Value&, Json::Value& component) {
        Json::Value& data = component["data"];
        if (!data.isObject())
            return;
        // getMemberNames returns a separate list of names, so data can be assigned to during the
        // loop; data that is not an object was skipped above because it has no names to give. make
        // sees the old value, which is how MapAllNumbers derives the new one from it.
        for (const std::string& key : data.getMemberNames())
            data[key] = make(key, data[key]);
    });
}

// Numbers anywhere inside a value (lists, vectors, nested objects) mapped.
Json::Value MapNumbers(const Json::Value& value, const std::function<Json::Value(double)>& f)
{
    // The isBool test keeps true and false out, whatever isNumeric makes of them. With an f that
    // returns 0, [1, [2, "x"], true] becomes [0, [0, "x"], true]: the shape survives and only the
    // numbers change. The result is a new value; the argument is left as it was.
    if (value.isNumeric() && !value.isBool())
        return f(value.asDouble());
    Json::Value copy = value;
    if (value.isArray())
        for (Json::ArrayIndex i = 0; i < value.size(); ++i)
            copy[i] = MapNumbers(value[i], f);
    else if (value.isObject())
        for (const std::string& key : value.getMemberNames())
            copy[key] = MapNumbers(value[key], f);
    return copy;
}

// Maps just the values under data. An object's ID and Mode lie outside it, so the number mutations
// leave identities and modes alone.
void MapAllNumbers(Json::Value& root, const std::function<Json::Value(double)>& f)
{
    ReplaceData(root, [&](const std::string&, const Json::Value& value) { return MapNumbers(value, f); });
}

// Gives the first object of that name, or 0 when the level has none. An object without an ID gives
// 0 too, since null reads as zero, so a caller cannot tell the two apart.
uint64_t IdOf(const Json::Value& root, const std::string& name)
{
    for (const Json::Value& object : root["objects"])
        if (object["Name"].asString() == name)
            return object["ID"].asUInt64();
    return 0;
}

// The properties of type id (and lists of ids) in the reflection table.
const std::set<std::string> kIdKeys{"cameraCogPath", "exitCogPath", "bunnyCogPath", "cg1", "tensCP", "unitsCP",
                                    "flyCP", "medalCP", "object", "dummyPath", "m_activableCogPaths",
                                    "m_PauseCogPaths"};
const std::set<std::string> kTextureKeys{"mTextureName", "mAtlasName", "m_textname", "m_textname_off", "texName"};

// id receives the object that owns the component, which is how EveryIdOwnObject points a reference
// back at its holder. A list keeps its length: [12, 34] with an id of 7 becomes [7, 7]. A single
// value is replaced whatever its type was.
void ReplaceIds(Json::Value& root, const std::function<uint64_t(const Json::Value& object)>& id)
{
    ForEachComponent(root, [&](Json::Value& object, Json::Value& component) {
        Json::Value& data = component["data"];
        if (!data.isObject())
            return;
        for (const std::string& key : data.getMemberNames())
            if (kIdKeys.count(key))
                data[key] = data[key].isArray() ? MapNumbers(data[key], [&](double) { return Json::Value(Json::UInt64(id(object))); })
                                                : Json::Value(Json::UInt64(id(object)));
    });
}

void ReplaceTextures(Json::Value& root, const std::string& texture)
{
    ForEachComponent(root, [&](Json::Value&, Json::Value& component) {
        Json::Value& data = component["data"];
        if (!data.isObject())
            return;
        for (const std::string& key : data.getMemberNames())
            if (kTextureKeys.count(key))
            {
                // A list of pages keeps its length and has each page renamed, so code that steps
                // through the pages still has as many to step through. A single name is simply
                // replaced.
                if (data[key].isArray())
                    for (Json::Value& page : data[key])
                        page = texture;
                else
                    data[key] = texture;
            }
    });
}

// Adds the key where data lacks it, so a case can also set a property that the level file does not
// mention. The type has to match in full, including its leading "class" or "struct".
void SetKey(Json::Value& root, const std::string& type, const std::string& key, const Json::Value& value)
{
    ForEachComponent(root, [&](Json::Value&, Json::Value& component) {
        if (TypeOf(component) == type)
            component["data"][key] = value;
    });
}

// Removes every object that has a component of the type, except the first `keep`.
void KeepObjectsWith(Json::Value& root, const std::string& type, unsigned keep)
{
    Json::Value kept(Json::arrayValue);
    unsigned seen = 0;
    for (const Json::Value& object : root["objects"])
    {
        bool has = false;
        for (const Json::Value& component : object["components"])
            has = has || TypeOf(component) == type;
        // The short circuit matters: seen counts just the objects that have the type. With keep 1
        // the first match compares 0 < 1 and stays, the second compares 1 < 1 and goes; with keep
        // 0 each match goes. The other objects pass through in their old order.
        if (!has || seen++ < keep)
            kept.append(object);
    }
    root["objects"] = kept;
}

// What a case leaves behind for its checks.
struct CaseRun
{
    // What was logged from just before the level load to the last frame. Run clears the log first
    // and copies it before the checks start, so their own calls add nothing to it.
    std::string mLog;
    std::vector<RecordedMessageBox> mBoxes;
    int mFrames = 0;
    // Counts the frames after which gLevelJustChanged was set.
    int mReloads = 0;
    double mSlowestFrame = 0.0;  // seconds of wall time

    // A plain substring search over the whole log, so the text should carry the file's path when
    // the report has to belong to that file.
    bool Logged(const std::string& text) const { return mLog.find(text) != std::string::npos; }
    bool Boxed(const std::string& text) const
    {
        for (const auto& box : mBoxes)
            if (box.mText.find(text) != std::string::npos)
                return true;
        return false;
    }
};

struct BrokenCase
{
    // The defaults let a case be written as name, make and check. Only cases that need the SDL
    // audio driver or some steering during the run pass the last two.
    BrokenCase(std::string name, std::function<void()> make, std::function<void(const CaseRun&)> check,
               bool realAudio = false, std::function<void(int)> during = {})
        : mName(std::move(name)), mMake(std::move(make)), mCheck(std::move(check)), mRealAudio(realAudio),
          mDuring(std::move(during))
    {
    }

    std::string mName;
    // Writes Data/Levels/case.level (and whatever else the case needs) into the current directory.
    std::function<void()> mMake;
    // Checked after the 300 frames, with the case's objects still loaded.
    std::function<void(const CaseRun&)> mCheck;
    // Makes SetUp choose SDL's dummy driver and hand SetAudioBackendFactory an empty factory;
    // TearDown then puts the environment variable back.
    bool mRealAudio = false;
    // Called before each of the 300 frames, for cases that need the game to reach something.
    std::function<void(int frame)> mDuring;
};

void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    // An output stream follows symbolic links, and MakeGameDirectory fills the game directory with
    // links to the shipped content. A case that replaces a shipped file therefore has to remove
    // the link first, as ArchetypesThatAreBroken does, or the bytes would go through to the source
    // tree. New names need no such step.
    std::ofstream(path, std::ios::binary) << bytes;
}

void WriteCase(const Json::Value& root) { WriteFile(kCasePath, Write(root)); }
void WriteCaseText(const std::string& text) { WriteFile(kCasePath, text); }

// Returns the work instead of doing it: the cases are built before the tests run, when the game
// directory they write to is not there yet. level is captured as a bare pointer, so it must
// outlive the case, as a string literal does.
std::function<void()> Broken(const char* level, std::function<void(Json::Value&)> breakIt)
{
    return [level, breakIt] {
        Json::Value root = Shipped(level);
        breakIt(root);
        WriteCase(root);
    };
}

// Same deferred steps as Broken, starting from a level of the tests' own fixtures.
std::function<void()> BrokenFixture(const char* level, std::function<void(Json::Value&)> breakIt)
{
    return [level, breakIt] {
        Json::Value root = Fixture(level);
        breakIt(root);
        WriteCase(root);
    };
}

GameObject* Find(const char* name) { return FindObjectByName(name); }

void KillThePlayerEveryHundredFrames(int frame)
{
    // In a run of 300 frames this picks frames 10, 110 and 210. The player is looked up afresh
    // each time, and a frame without one, or with one that has no state machine, does nothing.
    GameObject* player = frame % 100 == 10 ? Find("player") : nullptr;
    auto* machine = player ? player->GetComponent<PlayerStateMachine>() : nullptr;
    if (!machine)
        return;
    machine->ChangeState<PlayerSM::Damage_State>();
    machine->GetState<PlayerSM::Damage_State>()->mHitsLeft = 0;
}

// The dynamic_cast also accepts classes derived from T. The pointers are borrowed from the object
// list, so a check has to use them before another frame runs or the level is torn down.
template <typename T>
std::vector<T*> AllOf()
{
    std::vector<T*> found;
    for (const auto& object : GameObjectManager::Instance().mObjects)
        for (const auto& component : object->mComponents)
            if (auto* typed = dynamic_cast<T*>(component.get()))
                found.push_back(typed);
    return found;
}

// The bad value is reported in the log in one line naming the level file.
void ExpectReportNamingTheLevel(const CaseRun& run)
{
    // Matches only the start of a report, the level's path followed by the word object and a
    // quote, so neither the object's name nor the wording of the complaint is fixed here. A
    // failure prints at most 2000 characters of the log.
    EXPECT_TRUE(run.Logged(std::string(kCasePath) + ": object \"")) << run.mLog.substr(0, 2000);
}

void ExpectPlayable(const CaseRun& run)
{
    // Run raises mFrames after RunFrame has returned, so 300 means that each frame came back.
    EXPECT_EQ(run.mFrames, 300);
    EXPECT_NE(Find("mainCamera"), nullptr) << "the level's cameras exist";
}

void ExpectCamerasOnly(const CaseRun& run)
{
    ExpectPlayable(run);
    size_t others = 0;
    // rfind with position 0 is a prefix test: "camera2" passes as a camera, while "oldcamera"
    // would count as another object. mainCamera is compared separately because it does not begin
    // with a lower-case "camera".
    for (const auto& object : GameObjectManager::Instance().mObjects)
        if (object->mName.rfind("camera", 0) != 0 && object->mName != "mainCamera")
            ++others;
    EXPECT_EQ(others, 0u);
}

std::function<void(const CaseRun&)> Reported() { return [](const CaseRun& run) { ExpectPlayable(run); ExpectReportNamingTheLevel(run); }; }
std::function<void(const CaseRun&)> Playable() { return [](const CaseRun& run) { ExpectPlayable(run); }; }
std::function<void(const CaseRun&)> JsonError()
{
    return [](const CaseRun& run) {
        // A file the parser refuses still has to leave a running game with its main camera, so the
        // error line alone is not enough to pass.
        ExpectPlayable(run);
        EXPECT_TRUE(run.Logged(std::string(kCasePath) + ": JSON error")) << run.mLog.substr(0, 2000);
    };
}

// Every drawable asking for a texture that is not there draws the default one.
void ExpectDefaultTextures(const CaseRun& run)
{
    ExpectPlayable(run);
    // Drawables are compared with this entry by address, so one passes only when it holds the
    // cache's own default texture. The assertion has to come before the loop: with a null
    // fallback, a drawable without a texture would pass as well.
    Graphics::Texture* fallback = GetTexture("Default.png");
    ASSERT_NE(fallback, nullptr);
    int checked = 0;
    // Static art only: lamps, detectors and the like pick their pictures in code.
    for (auto* renderable : AllOf<Graphics::Renderable>())
        if (renderable->mTextureName == "NoSuchTexture.png" && renderable->mOwner->mComponents.size() == 2)
        {
            EXPECT_EQ(renderable->mTexture, fallback) << renderable->mOwner->mName;
            ++checked;
        }
    // Guards the filter above. If no renderable met both the name and the component count, the
    // loop would compare nothing and the case would pass without testing anything.
    EXPECT_GT(checked, 0);
}

// A level whose only objects are the given ones (each a name and components).
Json::Value LevelOf(std::vector<Json::Value> objects)
{
    Json::Value root;
    // Set to a list explicitly, so that a level without objects is written with an empty list and
    // not with null.
    root["objects"] = Json::Value(Json::arrayValue);
    for (auto& object : objects)
        root["objects"].append(object);
    return root;
}

Json::Value Component(const char* type, Json::Value data = Json::Value(Json::objectValue))
{
    Json::Value component;
    component["Type"] = type;
    component["data"] = data;
    return component;
}

Json::Value Object(const std::string& name, std::vector<Json::Value> components, uint64_t id = 0)
{
    Json::Value object;
    object["Name"] = name;
    object["ID"] = Json::UInt64(id);
    object["components"] = Json::Value(Json::arrayValue);
    for (auto& component : components)
        object["components"].append(component);
    return object;
}

Json::Value Placed(float x, float y, float size)
{
    Json::Value data;
    // append turns the fresh null member into a list, so Placed(0, 0, 10) gives an mPosition of
    // [0, 0] and an mScale of [10, 10].
    data["mPosition"].append(x);
    data["mPosition"].append(y);
    data["mScale"].append(size);
    data["mScale"].append(size);
    return Component("class Transform2D", data);
}

// Crosses one table of mutations with four shipped levels. A row's mBreak edits the parsed level,
// Broken wraps that edit into a deferred write of the case file, and the row's mCheck decides what
// the run has to show.
std::vector<BrokenCase> Mutations()
{
    std::vector<BrokenCase> cases;
    struct Mutation
    {
        const char* mName;
        std::function<void(Json::Value&)> mBreak;
        std::function<void(const CaseRun&)> mCheck;
    };
    // Reported rows demand a log line; Playable rows demand just a complete run, whether or not
    // something is logged. 1e39 lies above the largest float, about 3.4e38, so it must be
    // reported, while -3e38 still fits. EveryNumberNegative turns 5 into -15 and 0 into -3, so
    // zeros become negative too. The smallest int is spelled -2147483647 - 1 because 2147483648
    // does not fit an int before the minus is applied.
    const std::vector<Mutation> mutations{
        {"EveryValueAString", [](Json::Value& r) { ReplaceData(r, [](auto&, auto&) { return Json::Value("1,2,x"); }); }, Reported()},
        {"EveryValueAnObject", [](Json::Value& r) { ReplaceData(r, [](auto&, auto&) { Json::Value v; v["x"] = 1; return v; }); }, Reported()},
        {"EveryValueNestedArrays", [](Json::Value& r) { ReplaceData(r, [](auto&, auto&) { Json::Value v; v[0][0] = 1; v[1] = "two"; return v; }); }, Reported()},
        {"EveryValueNull", [](Json::Value& r) { ReplaceData(r, [](auto&, auto&) { return Json::Value(); }); }, Playable()},
        {"EveryValueTrue", [](Json::Value& r) { ReplaceData(r, [](auto&, auto&) { return Json::Value(true); }); }, Reported()},
        {"EveryNumberNegative", [](Json::Value& r) { MapAllNumbers(r, [](double d) { return Json::Value(-(d == 0 ? 1 : d) * 3); }); }, Playable()},
        {"EveryNumberZero", [](Json::Value& r) { MapAllNumbers(r, [](double) { return Json::Value(0); }); }, Playable()},
        {"EveryNumberPastFloat", [](Json::Value& r) { MapAllNumbers(r, [](double) { return Json::Value(1e39); }); }, Reported()},
        {"EveryNumberHugeNegative", [](Json::Value& r) { MapAllNumbers(r, [](double) { return Json::Value(-3e38); }); }, Playable()},
        {"EveryNumberIntMax", [](Json::Value& r) { MapAllNumbers(r, [](double) { return Json::Value(2147483647); }); }, Playable()},
        {"EveryNumberIntMin", [](Json::Value& r) { MapAllNumbers(r, [](double) { return Json::Value(-2147483647 - 1); }); }, Playable()},
        {"EveryArrayShortened", [](Json::Value& r) {
             ReplaceData(r, [](auto&, const Json::Value& v) {
                 // Only the outer list of a value is cut: [3, 4] loses its second number, and [[0,
                 // 0], [5, 5]] loses its last pair but keeps the first one whole. An empty list
                 // goes back untouched, since its unsigned size minus one would wrap round to a
                 // huge index.
                 if (!v.isArray() || v.empty()) return v;
                 Json::Value cut = v;
                 Json::Value removed;
                 cut.removeIndex(cut.size() - 1, &removed);
                 return cut;
             }); }, Playable()},
        {"EveryArrayDoubled", [](Json::Value& r) {
             ReplaceData(r, [](auto&, const Json::Value& v) {
                 if (!v.isArray()) return v;
                 Json::Value twice = v;
                 // Walks the original while appending to the copy, so the loop ends after the
                 // original entries: [1, 2] becomes [1, 2, 1, 2].
                 for (const Json::Value& e : v) twice.append(e);
                 return twice;
             }); }, Playable()},
        {"EveryObjectNamedPlayer", [](Json::Value& r) { for (Json::Value& o : r["objects"]) o["Name"] = "player"; }, Playable()},
        {"WellKnownObjectsStripped", [](Json::Value& r) {
             // The player keeps only its machine; heads, tongue and cameras lose everything.
             for (Json::Value& o : r["objects"]) {
                 // The search for "amera" finds mainCamera as well as names that begin with
                 // camera, whatever the case of the first letter. Objects under other names keep
                 // their components, so their code runs beside a player and cameras that lack most
                 // of theirs.
                 const std::string name = o["Name"].asString();
                 if (name == "player") {
                     Json::Value kept(Json::arrayValue);
                     for (const Json::Value& c : o["components"])
                         if (TypeOf(c) == "class PlayerStateMachine") kept.append(c);
                     o["components"] = kept;
                 } else if (name == "PlayerHead" || name == "ThrowHead" || name.find("amera") != std::string::npos) {
                     o["components"] = Json::Value(Json::arrayValue);
                 }
             } }, Playable()},
        {"EveryIdOwnObject", [](Json::Value& r) { ReplaceIds(r, [](const Json::Value& o) { return o["ID"].asUInt64(); }); }, Playable()},
        {"EveryIdThePlayer", [](Json::Value& r) { const uint64_t p = IdOf(r, "player"); ReplaceIds(r, [p](auto&) { return p; }); }, Playable()},
        {"EveryIdNothing", [](Json::Value& r) { ReplaceIds(r, [](auto&) { return uint64_t{0xDEADBEEFull}; }); }, Playable()},
        {"EveryObjectOneId", [](Json::Value& r) { for (Json::Value& o : r["objects"]) o["ID"] = 7; }, Playable()},
        {"ComponentsReversed", [](Json::Value& r) {
             for (Json::Value& o : r["objects"]) {
                 Json::Value reversed(Json::arrayValue);
                 // The index is signed because the loop ends by stepping below zero, which an
                 // unsigned index cannot do.
                 for (int i = static_cast<int>(o["components"].size()) - 1; i >= 0; --i) reversed.append(o["components"][i]);
                 o["components"] = reversed;
             } }, Playable()},
        {"ComponentsAbsent", [](Json::Value& r) { int i = 0; for (Json::Value& o : r["objects"]) if (i++ % 2) o.removeMember("components"); }, Playable()},
        {"EveryObjectTwice", [](Json::Value& r) { Json::Value twice = r["objects"]; for (const Json::Value& o : r["objects"]) twice.append(o); r["objects"] = twice; }, Playable()},
        {"EveryModeOdd", [](Json::Value& r) { int i = 0; for (Json::Value& o : r["objects"]) o["Mode"] = (i++ % 3 == 0) ? 7 : (i % 3 == 1 ? -1 : 3); }, Playable()},
        {"UnknownCollisionGroups", [](Json::Value& r) { SetKey(r, "class Collider", "collisionGroupName", "NoSuchGroup"); },
         [](const CaseRun& run) { ExpectPlayable(run); EXPECT_TRUE(run.Boxed("Theres no collision group of nameNoSuchGroup")); }},
        {"MissingTextures", [](Json::Value& r) { ReplaceTextures(r, "NoSuchTexture.png"); }, ExpectDefaultTextures},
        {"HugeAndNegativeScales", [](Json::Value& r) {
             int i = 0;
             ForEachComponent(r, [&](Json::Value&, Json::Value& c) {
                 if (TypeOf(c) != "class Transform2D") return;
                 // The transforms take -500 and 1e30 in turn, beginning with -500. 1e30 fits in a
                 // float but its square does not, so float code that multiplies two such scales
                 // gets infinity.
                 const double s = (i++ % 2) ? 1e30 : -500.0;
                 c["data"]["mScale"][0] = s; c["data"]["mScale"][1] = s;
             }); }, Playable()},
    };
    for (const char* level : {"Tutorial.level", "Meadow.level", "Grove.level", "Forest.level"})
        for (const Mutation& m : mutations)
        {
            // Meadow.level with EveryIdNothing gives Meadow_EveryIdNothing.
            // EveryMutationChangesItsLevel takes the part before the first underscore to find the
            // shipped file again, so a level added here must not have an underscore in its name.
            // The whole name must also be unique and made of letters, digits and underscores, as
            // GoogleTest demands of parameter names.
            std::string name = std::string(level).substr(0, std::string(level).find('.')) + "_" + m.mName;
            cases.push_back({name, Broken(level, m.mBreak), m.mCheck});
        }
    return cases;
}

std::vector<BrokenCase> Specials()
{
    std::vector<BrokenCase> cases;

    // The exit sits on the player and leads back to this very level: it asks
    // again every time the level has loaded, and every load is complete.
    // Without a summary the exit asks at once; with one that shows for a
    // moment (two frames), through the summary.
    auto exitOnTheStart = [](Json::Value& r) {
        Json::Value start;
        // Takes the player's first component to be its transform, and the exit's first component
        // likewise further down, so both need their mPosition in that entry. With several objects
        // named player, the last one gives the position.
        for (const Json::Value& o : r["objects"])
            if (o["Name"].asString() == "player")
                start = o["components"][0]["data"]["mPosition"];
        ForEachComponent(r, [&](Json::Value& object, Json::Value& c) {
            if (TypeOf(c) != "class LevelChanger") return;
            c["data"]["levelName"] = kCaseLevel;
            object["components"][0]["data"]["mPosition"] = start;
        });
    };
    auto restartsOverAndOver = [](const CaseRun& run) {
        ExpectPlayable(run);
        // The bound is far below the 300 frames, so the two cases can share it although the
        // summary makes each round longer. A level that restarts only a few times fails.
        EXPECT_GT(run.mReloads, 10) << "the level restarts over and over";
        EXPECT_NE(Find("player"), nullptr);
    };
    cases.push_back({"LevelRequestsItselfAtOnce", Broken("Tutorial.level", [=](Json::Value& r) {
                         exitOnTheStart(r);
                         KeepObjectsWith(r, "class LevelSummary", 0);
                     }),
                     restartsOverAndOver});
    cases.push_back({"LevelRequestsItselfThroughItsSummary", Broken("Tutorial.level", [=](Json::Value& r) {
                         exitOnTheStart(r);
                         SetKey(r, "class LevelSummary", "mShowSeconds", 2.0 / 60.0);
                         SetKey(r, "class LevelSummary", "mSoundName", "No such sound.wav");
                     }),
                     restartsOverAndOver});

    cases.push_back({"DialoguesWithoutPages", Broken("Tutorial.level", [](Json::Value& r) {
                         SetKey(r, "class Dialogue", "texName", Json::Value(Json::arrayValue));
                         SetKey(r, "class Dialogue", "timeToDisplay", 0.0);
                     }),
                     [](const CaseRun& run) {
                         ExpectPlayable(run);
                         // Without this the loop below would pass on a level that had no dialogue
                         // left in it.
                         ASSERT_FALSE(AllOf<Dialogue>().empty());
                         for (Dialogue* dialogue : AllOf<Dialogue>())
                             EXPECT_TRUE(dialogue->texName.empty());
                     }});

    cases.push_back({"BunnyWithOneNode", BrokenFixture("bunny.level", [](Json::Value& r) { KeepObjectsWith(r, "class BunnyNode", 1); }),
                     [](const CaseRun& run) {
                         ExpectPlayable(run);
                         // Confirms that the setup held to the end: the machine is still there
                         // with its single node, so the frames did run against that combination.
                         ASSERT_EQ(AllOf<BunnyStateMachine>().size(), 1u);
                         EXPECT_EQ(AllOf<BunnyNode>().size(), 1u);
                     }});
    cases.push_back({"BunnyWithoutNodes", BrokenFixture("bunny.level", [](Json::Value& r) { KeepObjectsWith(r, "class BunnyNode", 0); }),
                     [](const CaseRun& run) {
                         ExpectPlayable(run);
                         EXPECT_EQ(AllOf<BunnyStateMachine>().size(), 1u);
                         EXPECT_TRUE(AllOf<BunnyNode>().empty());
                     }});
    cases.push_back({"ForestBunniesWithOneNode", Broken("Forest.level", [](Json::Value& r) { KeepObjectsWith(r, "class BunnyNode", 1); }),
                     [](const CaseRun& run) {
                         ExpectPlayable(run);
                         // How many bunnies there are is up to the shipped level, so this asks for
                         // at least one. The node count can be exact, because KeepObjectsWith left
                         // one node in the whole level.
                         EXPECT_FALSE(AllOf<BunnyStateMachine>().empty()) << "the bunnies stay";
                         EXPECT_EQ(AllOf<BunnyNode>().size(), 1u);
                     }});

    // The sloth's companions (its exclamation, Z and vision cone) named by the
    // IDs of the player, a camera and the sloth itself.
    cases.push_back({"SlothCompanionsAreOtherObjects", BrokenFixture("sloth-companions.level", [](Json::Value& r) {
                         const uint64_t player = IdOf(r, "player");
                         ForEachComponent(r, [&](Json::Value& object, Json::Value& c) {
                             if (TypeOf(c) != "class SlothStateMachine") return;
                             // The mask keeps the low 31 bits, so the value fits a signed 32-bit
                             // integer: 0x80000005 would become 5. An ID below 2 to the power of
                             // 31 passes unchanged and still names its object.
                             c["data"]["a"] = Json::UInt64(player & 0x7FFFFFFF);
                             c["data"]["b"] = Json::UInt64(object["ID"].asUInt64() & 0x7FFFFFFF);
                             c["data"]["c"] = 3;
                         });
                     }),
                     [](const CaseRun& run) {
                         ExpectPlayable(run);
                         ASSERT_EQ(AllOf<SlothStateMachine>().size(), 1u);
                         EXPECT_NE(Find("player"), nullptr) << "the player is not taken for a companion and killed";
                     }});
    cases.push_back({"ForestSlothCompanionsScrambled", Broken("Forest.level", [](Json::Value& r) {
                         int n = 0;
                         ForEachComponent(r, [&](Json::Value&, Json::Value& c) {
                             if (TypeOf(c) != "class SlothStateMachine") return;
                             // Saved first because the next line overwrites it. The two values are
                             // swapped, and b becomes a running number, 1 for the first sloth and
                             // 2 for the second, in place of the one the level gave.
                             const int a = c["data"]["a"].asInt();
                             c["data"]["a"] = c["data"]["c"];
                             c["data"]["c"] = a;
                             c["data"]["b"] = ++n;
                         });
                     }),
                     [](const CaseRun& run) {
                         ExpectPlayable(run);
                         EXPECT_FALSE(AllOf<SlothStateMachine>().empty());
                         EXPECT_NE(Find("player"), nullptr) << "the player is not taken for a companion and killed";
                     }});

    cases.push_back({"SpawnersOfMissingAndForeignFiles", Broken("Meadow.level", [](Json::Value& r) {
                         int n = 0;
                         const char* names[] = {"NoSuch.archetype", "../Levels/Meadow.level", "", "Drop"};
                         ForEachComponent(r, [&](Json::Value&, Json::Value& c) {
                             if (TypeOf(c) != "class Spawner") return;
                             // The names are dealt out in turn, so the fifth spawner gets the
                             // first name again. With a spawn time of zero the spawners do not
                             // have to wait for their turn within the 300 frames.
                             c["data"]["ObjectToSpawnName"] = names[n++ % 4];
                             c["data"]["TimeToSpawn"] = 0.0;
                         });
                     }),
                     [](const CaseRun& run) {
                         ExpectPlayable(run);
                         ASSERT_FALSE(AllOf<Spawner>().empty());
                         EXPECT_EQ(LiveSpawnedObjectCount(), 0u) << "a spawner of a missing or foreign file made something";
                     }});

    // An archetype whose spawner makes the same archetype, and a pair that
    // make each other: without a bound the objects would double every other
    // frame until memory ran out.
    cases.push_back({"ArchetypesThatSpawnThemselves", [] {
                         auto spawner = [](const char* name) {
                             Json::Value data;
                             data["TimeToSpawn"] = 0.0;
                             data["ObjectToSpawnName"] = name;
                             data["Enabled"] = true;
                             return Component("class Spawner", data);
                         };
                         WriteFile("Data/Archetypes/Self.archetype", Write(Object("self", {Placed(0, 0, 10), spawner("Self.archetype")})));
                         // Neither file of this pair names itself, so a guard that looked only for
                         // an archetype spawning its own file would miss the loop. A limit on
                         // living objects covers both kinds.
                         WriteFile("Data/Archetypes/Ping.archetype", Write(Object("ping", {Placed(0, 0, 10), spawner("Pong.archetype")})));
                         WriteFile("Data/Archetypes/Pong.archetype", Write(Object("pong", {Placed(0, 0, 10), spawner("Ping.archetype")})));
                         WriteCase(LevelOf({Object("source", {Placed(0, 0, 10), spawner("Self.archetype")}),
                                            Object("pinger", {Placed(0, 0, 10), spawner("Ping.archetype")})}));
                     },
                     [](const CaseRun& run) {
                         ExpectPlayable(run);
                         // The limit is about spawned objects, while the list also holds the two
                         // placed ones and the cameras; the ten extra places are for those.
                         EXPECT_LE(GameObjectManager::Instance().mObjects.size(), size_t{kSpawnedObjectLimit} + 10);
                         // The first spawner to meet the limit names its file; the others say nothing.
                         EXPECT_TRUE(run.Logged(".archetype: " + std::to_string(kSpawnedObjectLimit) +
                                                " spawned objects are alive"))
                             << run.mLog.substr(0, 2000);
                     }});

    // Every copy collides with every other: the contacts grow with the square of the objects.
    cases.push_back({"SelfSpawningColliders", [] {
                         Json::Value spawn;
                         spawn["TimeToSpawn"] = 0.0;
                         spawn["ObjectToSpawnName"] = "Swarm.archetype";
                         spawn["Enabled"] = true;
                         Json::Value body;
                         body["mInvMass"] = 1.0;
                         body["mAffectedByGravity"] = false;
                         // One builder makes both the archetype and the queen placed in the level,
                         // and each carries a spawner for Swarm.archetype, so the copies go on to
                         // spawn copies themselves. They start at the same point, at the same size
                         // and without gravity, and so overlap from the beginning.
                         const auto swarm = [&](const char* name) {
                             return Object(name, {Placed(0, 0, 10), Component("struct RigidBody", body),
                                                  Component("class Collider"), Component("class Spawner", spawn)});
                         };
                         WriteFile("Data/Archetypes/Swarm.archetype", Write(swarm("swarm")));
                         WriteCase(LevelOf({swarm("queen")}));
                     },
                     [](const CaseRun& run) {
                         ExpectPlayable(run);
                         EXPECT_LE(GameObjectManager::Instance().mObjects.size(), size_t{kSpawnedObjectLimit} + 10);
                         const std::string line = "spawned objects are alive";
                         size_t reports = 0;
                         // Counts the matches by starting each search one character past the last
                         // hit. Logged could only tell that there is at least one, and this case
                         // needs exactly one.
                         for (size_t at = run.mLog.find(line); at != std::string::npos; at = run.mLog.find(line, at + 1))
                             ++reports;
                         EXPECT_EQ(reports, 1u) << "one report, not one per spawner";
                         // Near 10 ms a frame at the limit in a release build; without it the
                         // contacts grow with the square of the objects until memory runs out.
                         EXPECT_LT(run.mSlowestFrame, 2.0) << "seconds";
                     }});

    // Text outside the font's characters: bytes from 128 up, control codes, a very long line.
    cases.push_back({"TextOutsideTheFont", Broken("credits.level", [](Json::Value& r) {
                         SetKey(r, "class Graphics::FontRenderer", "text", std::string("\xc3\xa9\xff\x01\t\x7f\x80 \n\n") + std::string(20000, 'W'));
                     }),
                     Playable()});

    // Content files that are not what their names say.
    cases.push_back({"ZeroSizedAndCorruptPngs", Broken("Tutorial.level", [](Json::Value& r) {
                         WriteFile("Data/Textures/Zero.png", "");
                         // The file opens with the genuine eight-byte PNG signature and goes on
                         // with 64 filler bytes, so a check of the signature alone would accept
                         // it. Truncated.png below fails later still: it is the first half of a
                         // real picture.
                         WriteFile("Data/Textures/Corrupt.png", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, '\x7f'));
                         std::ifstream real(kSource / "Data/Textures/Default.png", std::ios::binary);
                         std::string bytes((std::istreambuf_iterator<char>(real)), std::istreambuf_iterator<char>());
                         WriteFile("Data/Textures/Truncated.png", bytes.substr(0, bytes.size() / 2));
                         int n = 0;
                         const char* names[] = {"Zero.png", "Corrupt.png", "Truncated.png"};
                         // The renderables take the three names in turn, so a level with at least
                         // three of them asks for each broken file.
                         ForEachComponent(r, [&](Json::Value&, Json::Value& c) {
                             if (TypeOf(c) == "class Graphics::Renderable")
                                 c["data"]["mTextureName"] = names[n++ % 3];
                         });
                     }),
                     [](const CaseRun& run) {
                         ExpectPlayable(run);
                         for (const char* name : {"Zero.png", "Corrupt.png", "Truncated.png"})
                         {
                             Graphics::Texture* texture = GetTexture(name);
                             ASSERT_NE(texture, nullptr) << name << " is listed, so it has an entry";
                             // OpenGL hands out no texture with the name 0, so this says that
                             // nothing was uploaded. The cache entry exists, but it is empty and
                             // has no width.
                             EXPECT_EQ(texture->mGLName, 0u) << name;
                             EXPECT_EQ(texture->mWidth, 0) << name;
                         }
                     }});
    // The closing argument of this case sets mRealAudio, so the three files are tried with SDL's
    // dummy driver selected.
    cases.push_back({"SoundsThatAreNotAudio", Broken("Tutorial.level", [](Json::Value& r) {
                         WriteFile("Data/Sounds/NotAudio.wav", "RIFF\x10\0\0\0WAVEjunkjunkjunk");
                         WriteFile("Data/Sounds/Empty.wav", "");
                         WriteFile("Data/Sounds/Text.wav", "just some words");
                         int n = 0;
                         const char* names[] = {"NotAudio.wav", "Empty.wav", "Text.wav"};
                         ForEachComponent(r, [&](Json::Value&, Json::Value& c) {
                             if (TypeOf(c) == "class SoundPlayer")
                                 c["data"]["soundName"] = names[n++ % 3];
                         });
                     }),
                     [](const CaseRun& run) {
                         ExpectPlayable(run);
                         for (const char* name : {"NotAudio.wav", "Empty.wav", "Text.wav"})
                             EXPECT_EQ(GetSound(name), nullptr) << name;
                         ASSERT_FALSE(AllOf<SoundPlayer>().empty());
                         // A sound that did not load must leave its player without a voice. The
                         // file's name is printed on failure because the three names are dealt out
                         // in turn.
                         for (SoundPlayer* player : AllOf<SoundPlayer>())
                             EXPECT_EQ(player->mVoice, nullptr) << player->soundName;
                     },
                     true});
    cases.push_back({"ArchetypesThatAreBroken", Broken("Tutorial.level", [](Json::Value&) {
                         // The dead player's corpse and the camouflage fly are made from these.
                         for (const char* name : {"DeadPlayer.archetype", "DeadPlayerGloves.archetype"})
                         {
                             // Deletes the link in the game directory, not the shipped file it
                             // points to, so the write that follows creates a separate file. The
                             // text stops in the middle of a component, which makes it a parse
                             // error.
                             fs::remove(fs::path("Data/Archetypes") / name);
                             WriteFile(fs::path("Data/Archetypes") / name, "{\"Name\": \"corpse\", \"components\": [{\"Type\": \"class Graphics::Renderable\", \"data\": {\"mTextureName\": 5");
                         }
                         fs::remove("Data/Archetypes/CamoulageFly.archetype");
                         // Well-formed JSON of the wrong shape, unlike the two corpses: the parser
                         // accepts it, and what is off is a root that is a list.
                         WriteFile("Data/Archetypes/CamoulageFly.archetype", "[\"not\", \"an\", \"object\"]");
                     }),
                     [](const CaseRun& run) {
                         ExpectPlayable(run);
                         // KillThePlayerEveryHundredFrames, passed below, is there to make the
                         // game ask for the corpse during the run.
                         EXPECT_TRUE(run.Logged("Data/Archetypes/DeadPlayer.archetype: JSON error")) << run.mLog.substr(0, 2000);
                     },
                     false, KillThePlayerEveryHundredFrames});

    // Size: generated here rather than kept in the repository.
    // Just under the size limit for a level file.
    cases.push_back({"SixtyMegabyteString", [] {
                         // 60u << 20 is 62,914,560 characters. Together with the texture name,
                         // which is a sixtieth of that, the file comes to about 61 MB, under the
                         // 64 MB that OverTheSizeLimit goes beyond.
                         const std::string huge(60u << 20, 'q');
                         Json::Value texture;
                         texture["mTextureName"] = huge.substr(0, 1u << 20);
                         WriteCase(LevelOf({Object(huge, {Placed(0, 0, 1)}, 5),
                                            Object("label", {Placed(0, 0, 1), Component("class Graphics::Renderable", texture)})}));
                     },
                     [](const CaseRun& run) {
                         ExpectPlayable(run);
                         ASSERT_NE(Find("label"), nullptr);
                         // The object with the long name is the first in the file and is expected
                         // at the front of the object list, so its name can be measured there
                         // without a search. The full length shows that nothing cut it short.
                         EXPECT_EQ(GameObjectManager::Instance().mObjects.front()->mName.size(), 60u << 20);
                         // Nothing asked for the default texture before: no texture at all.
                         Graphics::Texture* texture = Find("label")->GetComponent<Graphics::Renderable>()->mTexture;
                         EXPECT_TRUE(texture == nullptr || texture == GetTexture("Default.png"));
                     }});
    cases.push_back({"HundredThousandObjects", [] {
                         std::ostringstream text;
                         // Written straight as text, with no tree of values built for it. Object i
                         // is called box followed by i, has the ID i + 10 and stands at x = i, so
                         // the last one is box99999 with the ID 100009.
                         text << "{\"objects\": [";
                         for (int i = 0; i < 100000; ++i)
                             text << (i ? "," : "") << "{\"Name\": \"box" << i << "\", \"ID\": " << i + 10
                                  << ", \"components\": [{\"Type\": \"class Transform2D\", \"data\": {\"mPosition\": [" << i
                                  << ", 0], \"mScale\": [1, 1]}}]}";
                         text << "]}";
                         WriteCaseText(text.str());
                     },
                     [](const CaseRun& run) {
                         ExpectPlayable(run);
                         // Finding the last box shows that the list was read to its end. The count
                         // below is a lower bound because the cameras come on top of the boxes.
                         EXPECT_NE(Find("box99999"), nullptr);
                         EXPECT_GE(GameObjectManager::Instance().mObjects.size(), 100000u);
                     }});
    cases.push_back({"DeepNestingInRealComponents", Broken("Tutorial.level", [](Json::Value& r) {
                         ReplaceData(r, [](auto&, auto&) {
                             Json::Value v;
                             Json::Value* at = &v;
                             // Each pass steps into element 0 of a null value, which turns that
                             // value into a list, so 150 passes leave 150 lists around the number
                             // 1. The parser has to accept this depth, since the case expects
                             // reports about the values; the next case, 100,000 deep, has to end
                             // in a JSON error.
                             for (int i = 0; i < 150; ++i)
                                 at = &((*at)[0]);
                             *at = 1;
                             return v;
                         });
                     }),
                     Reported()});
    cases.push_back({"NestingPastTheLimit", [] { WriteCaseText("{\"objects\": [{\"Name\": \"deep\", \"x\": " + std::string(100000, '[') + "]}"); },
                     JsonError()});
    cases.push_back({"ObjectsKeyedByName", Broken("Meadow.level", [](Json::Value& r) {
                         Json::Value keyed(Json::objectValue);
                         int i = 0;
                         // The member names have six digits, starting at 100000. JsonCpp keeps
                         // members sorted by name, so names of equal length keep the objects in
                         // their old order; plain counting from 0 would put "10" before "2".
                         for (const Json::Value& o : r["objects"])
                             keyed[std::to_string(100000 + i++)] = o;
                         r["objects"] = keyed;
                     }),
                     [](const CaseRun& run) { ExpectPlayable(run); EXPECT_NE(Find("player"), nullptr); }});
    cases.push_back({"CutInTheMiddle", [] {
                         std::ifstream in(kSource / "Data/Levels/Forest.level", std::ios::binary);
                         std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                         // Half of the file ends with its outer lists and objects still open, so
                         // the parser has to refuse it.
                         WriteCaseText(text.substr(0, text.size() / 2));
                     },
                     JsonError()});
    cases.push_back({"ObjectsAString", [] { WriteCaseText("{\"objects\": \"player, mainCamera\"}"); }, ExpectCamerasOnly});
    // What is not a plain file of a sane size is refused before a byte is read.
    const auto refused = [](const char* why) {
        // why is the rest of the log line after the path, so the message must give the reason
        // straight after the file's name. The pointer is kept, not the text, which suits the
        // literals passed below.
        return [why](const CaseRun& run) {
            ExpectCamerasOnly(run);
            EXPECT_TRUE(run.Logged(std::string(kCasePath) + ": " + why)) << run.mLog;
        };
    };
    cases.push_back({"FifoInPlaceOfTheLevel", [] {
                         fs::remove(kCasePath);
                         // Opening a pipe for reading normally waits until something opens it for
                         // writing, and nothing does here. The game has to look at the kind of
                         // file before it opens it, or the case would hang.
                         ASSERT_EQ(mkfifo(kCasePath, 0644), 0);
                     },
                     refused("not a regular file")});
    cases.push_back({"DirectoryInPlaceOfTheLevel", [] {
                         fs::remove(kCasePath);
                         fs::create_directory(kCasePath);
                     },
                     refused("not a regular file")});
    cases.push_back({"LinkToDevZero", [] {
                         fs::remove(kCasePath);
                         // The link leads to a device that supplies zero bytes without end, so a
                         // loader that read to the end of the file would not finish. The check has
                         // to look at what the link points to, not at the link.
                         fs::create_symlink("/dev/zero", kCasePath);
                     },
                     refused("not a regular file")});
    cases.push_back({"OverTheSizeLimit", [] {
                         // Valid JSON, so only the size can refuse it.
                         std::string text = "{\"objects\": []}";
                         // Spaces after the closing brace are legal JSON whitespace. 65u << 20
                         // puts the file 1 MB above the limit.
                         text.resize(65u << 20, ' ');
                         WriteCaseText(text);
                     },
                     refused("larger than the 64 MB limit")});
    cases.push_back({"NoDefaultTexture", [] {
                         // Removes just the link, so the shipped default texture stays where it
                         // is. The object then asks for a picture that does not exist either,
                         // which sends the game to the missing default.
                         fs::remove("Data/Textures/Default.png");
                         Json::Value texture;
                         texture["mTextureName"] = "Nope.png";
                         WriteCase(LevelOf({Object("label", {Placed(0, 0, 1), Component("class Graphics::Renderable", texture)})}));
                     },
                     [](const CaseRun& run) {
                         ExpectPlayable(run);
                         EXPECT_TRUE(run.Logged("Data/Textures/Default.png: missing")) << run.mLog;
                     }});
    cases.push_back({"MissingLevelFile", [] { fs::remove(kCasePath); },
                     [](const CaseRun& run) {
                         ExpectCamerasOnly(run);
                         EXPECT_TRUE(run.Logged(std::string(kCasePath) + ": cannot be opened"));
                         // The case is the first level of the run: the player sees why the window is black.
                         ASSERT_EQ(run.mBoxes.size(), 1u);
                         EXPECT_NE(run.mBoxes.front().mText.find("The first level could not be loaded"), std::string::npos);
                     }});
    return cases;
}

// The committed files: each loads, runs and says what it should.
std::vector<BrokenCase> DirectoryFiles()
{
    // Holds the expectations only; the cases themselves come from the directory listing below. A
    // file committed there without a row here still gets a case, and that case fails until a row
    // is added.
    const std::map<std::string, std::function<void(const CaseRun&)>> expected{
        {"array-root.level", ExpectCamerasOnly},
        {"binary.level", JsonError()},
        {"components-object.level", Playable()},
        {"deep-nesting.level", JsonError()},
        {"designer-mistakes.level", Playable()},
        {"empty.level", JsonError()},
        {"huge-numbers.level", Reported()},
        {"non-finite.level", JsonError()},
        {"not-json.level", JsonError()},
        {"objects-string.level", ExpectCamerasOnly},
        {"self-reference.level", Playable()},
        {"truncated.level", JsonError()},
        {"unknown-types.level", [](const CaseRun& run) { ExpectPlayable(run); EXPECT_TRUE(run.Boxed("class Nope")); }},
        {"wrong-types.level", Reported()},
    };
    std::vector<BrokenCase> cases;
    for (const auto& entry : fs::directory_iterator(kBrokenLevels))
    {
        const std::string file = entry.path().filename().string();
        auto found = expected.find(file);
        std::string name = "File_" + file.substr(0, file.find('.'));
        // GoogleTest accepts letters, digits and underscores in a parameter name, so
        // "File_array-root" becomes "File_array_root". The cast is needed because isalnum is
        // undefined for negative char values.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
                c = '_';
        // Copied out of the entry and then into the lambda, because the case runs long after this
        // loop and its iterator are gone.
        const fs::path source = entry.path();
        cases.push_back({name, [source] { fs::copy_file(source, kCasePath, fs::copy_options::overwrite_existing); },
                         found != expected.end() ? found->second
                                                 : [file](const CaseRun&) { ADD_FAILURE() << file << " has no expectation in the corpus"; }});
    }
    return cases;
}

std::vector<BrokenCase> AllCases()
{
    std::vector<BrokenCase> cases = Mutations();
    // The list that more() returns lives until the inner loop ends, so its cases can be moved out
    // of it. They keep the order mutations, specials, committed files.
    for (auto* more : {Specials, DirectoryFiles})
        for (BrokenCase& c : more())
            cases.push_back(std::move(c));
    return cases;
}

// Links every content file into a fresh directory, so a case can replace
// some of them and the game still finds the rest.
void MakeGameDirectory(const fs::path& root)
{
    // remove_all deletes symbolic links without following them, so clearing an old game directory
    // leaves the shipped content alone.
    fs::remove_all(root);
    for (const char* folder : {"Archetypes", "Sounds", "Textures", "Levels"})
    {
        fs::create_directories(root / "Data" / folder);
        // Each link carries the name of its file, so the game's relative paths work unchanged. A
        // link stands for the shipped file itself: a case may remove it or put a new file in its
        // place, but must not write through it.
        for (const auto& entry : fs::directory_iterator(kSource / "Data" / folder))
            fs::create_symlink(entry.path(), root / "Data" / folder / entry.path().filename());
    }
    // The font bake writes its atlas here: a copy keeps the real one out of reach.
    fs::copy(kSource / "Data" / "FontData", root / "Data" / "FontData", fs::copy_options::recursive);
}

// GoogleTest finds this overload by its name and uses it to print the parameter. Without it a case
// would show up as a dump of its raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.mName; }

// Each case runs in this order: SetUp builds the game directory and enters it, mMake writes the
// case into it, Run loads and plays the level, mCheck looks at the result and at the objects still
// loaded, and TearDown unloads the game and deletes the directory. mMake and mCheck use relative
// paths, so they depend on SetUp having changed the current directory.
class BrokenContentTest : public PlaythroughFixture, public ::testing::WithParamInterface<BrokenCase>
{
protected:
    void SetUp() override
    {
        PlaythroughFixture::SetUp();
        // The current directory belongs to the whole process, so it is remembered here and put
        // back by TearDown for the tests that follow.
        mPrevious = fs::current_path();
        mRoot = fs::path(WriteTempFile("placeholder", "")) / "game";
        MakeGameDirectory(mRoot);
        fs::current_path(mRoot);
        if (GetParam().mRealAudio)
        {
            // The text is copied at once, since the setenv below may invalidate the pointer that
            // getenv returned.
            if (const char* driver = std::getenv("SDL_AUDIODRIVER"))
                mOldDriver = driver;
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            SetAudioBackendFactory({});
        }
    }

    void TearDown() override
    {
        // Input is one object for the whole process, so a key or button left down would carry over
        // into the next test. The pause flag is global too, and a case that ended paused would
        // stop the next level from moving.
        Input& input = Input::Instance();
        for (int key : {int{'A'}, int{'D'}, int{'W'}, int{'S'}, 13, 32})
            input.HandleMessage(InputMessage::KeyUp, key);
        input.HandleMessage(InputMessage::LeftUp, 0);
        gGamePaused = false;
        // The fixture shuts down while the game directory is still current and the dummy driver
        // still chosen, so anything it does on the way out meets the same surroundings as the run.
        PlaythroughFixture::TearDown();
        if (GetParam().mRealAudio)
        {
            if (mOldDriver)
                setenv("SDL_AUDIODRIVER", mOldDriver->c_str(), 1);
            else
                unsetenv("SDL_AUDIODRIVER");
        }
        // The process leaves the directory before it is deleted, because the current directory
        // must be one that exists.
        fs::current_path(mPrevious);
        fs::remove_all(mRoot);
    }

    // 300 frames: walking right, then left, jumping now and then, and a click
    // at the player every second.
    CaseRun Run()
    {
        // Comes before the level load, so that load errors land in mLog while those of an earlier
        // case do not.
        ClearLog();
        StartLevel(kCaseLevel, "Data/Levels/");
        CaseRun run;
        Input& input = Input::Instance();
        for (int frame = 0; frame < 300; ++frame)
        {
            if (frame == 0)
                input.HandleMessage(InputMessage::KeyDown, 'D');
            if (frame == 150)
            {
                input.HandleMessage(InputMessage::KeyUp, 'D');
                input.HandleMessage(InputMessage::KeyDown, 'A');
            }
            // W goes down on frames 20, 60, 100 and so on, key 13 on 30, 90 and so on, and the
            // mouse button on 45, 105 and so on; the other frames send a release, so a press lasts
            // one frame. The offsets are chosen so that no two presses share a frame.
            input.HandleMessage(frame % 40 == 20 ? InputMessage::KeyDown : InputMessage::KeyUp, 'W');
            input.HandleMessage(frame % 60 == 30 ? InputMessage::KeyDown : InputMessage::KeyUp, 13);
            input.HandleMessage(frame % 60 == 45 ? InputMessage::LeftDown : InputMessage::LeftUp, 0);
            // Looked up again each frame, because the player may die or the level may reload. The
            // cursor follows at a fixed offset, and stays where it was while there is no player or
            // no transform.
            if (GameObject* player = Find("player"); player && player->mTransform)
                sCursor = player->mTransform->mPosition + Vec2{300.0f, 150.0f};
            // Runs ahead of RunFrame, so what it changes is seen by the same frame. It also runs
            // before the clock starts, so its cost does not count towards mSlowestFrame.
            if (GetParam().mDuring)
                GetParam().mDuring(frame);
            const auto start = std::chrono::steady_clock::now();
            RunFrame();
            run.mSlowestFrame = std::max(
                run.mSlowestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            if (gLevelJustChanged)
                ++run.mReloads;
            ++run.mFrames;
        }
        // On the last frame, 299, the other inputs have already been released: 299 % 40 is 19, 299
        // % 60 is 59, and D went up at frame 150. A is the one still held.
        input.HandleMessage(InputMessage::KeyUp, 'A');
        run.mLog = GetLogText();
        run.mBoxes = GetRecordedMessageBoxes();
        return run;
    }

    fs::path mPrevious;
    fs::path mRoot;
    // Stays empty when the variable was not set, so TearDown can tell that apart from a variable
    // set to an empty text, and unsets it again.
    std::optional<std::string> mOldDriver;
};

TEST_P(BrokenContentTest, LoadsAndRunsThreeHundredFrames)
{
    // The case file has to be written before Run loads it. An ASSERT that fails inside mMake
    // leaves only that function, so Run and mCheck are still called afterwards.
    GetParam().mMake();
    const CaseRun run = Run();
    GetParam().mCheck(run);
}

// Uses the case's own name as the test's suffix, so a single case can be picked with a test
// filter.
INSTANTIATE_TEST_SUITE_P(Corpus, BrokenContentTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.mName; });

// A mutation that finds nothing to break in its level would pass as a case while testing
// nothing: each one must leave its level different from the shipped file.
TEST(BrokenContentCorpus, EveryMutationChangesItsLevel)
{
    const fs::path previous = fs::current_path();
    const fs::path root = fs::path(WriteTempFile("placeholder", "")) / "mutations";
    // This test does not start the game, so the folder for the case file is enough and no content
    // is linked. mMake still reads the shipped levels through kSource.
    fs::create_directories(root / "Data" / "Levels");
    fs::current_path(root);
    for (const BrokenCase& c : Mutations())
    {
        const std::string level = c.mName.substr(0, c.mName.find('_')) + ".level";
        // Removes the file of the round before, so a mutation that wrote nothing is caught by the
        // ASSERT below and not compared with another mutation's output.
        fs::remove(kCasePath);
        c.mMake();
        ASSERT_TRUE(fs::exists(kCasePath)) << c.mName;
        // Both sides are read by the same function and compared as parsed values, so a difference
        // in spacing or comments does not count as a change.
        EXPECT_NE(ReadLevel(kCasePath), Shipped(level.c_str())) << c.mName << " leaves " << level << " as it is";
    }
    fs::current_path(previous);
    fs::remove_all(root);
}
}
