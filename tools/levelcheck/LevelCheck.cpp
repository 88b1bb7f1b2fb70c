// levelcheck: loads level and archetype files the way the game does
// (headless), runs a few frames, and reports, with file, object name and ID,
// everything a level designer should fix: JSON errors, unregistered component
// types, property keys a component does not have, properties it has that the
// file leaves out, values of the wrong type, texture, sound or archetype names
// with no file in Data/, references to IDs no object has, unknown collision
// groups (their message box), and sprite sheets whose size does not divide
// into their rows and columns; and objects a lever, a spawner or the pause
// menu turns on that could never be seen (VisibilityCheck.h).
//
// A type named with --awaiting (repeatable) is one whose class another branch
// brings: its missing creator is a note, not a problem, so the gate stays
// green until that branch lands; once the type is registered the flag does
// nothing and the tool says it can go.
//
// Usage: levelcheck [--frames N] [--awaiting "class T"]... PATH...   (a PATH is a .level or .archetype file, or a directory of them)
//        levelcheck --defaults              (prints every registered type with its default properties, as JSON)
// Run it from the folder that holds Data/. Exits 1 when any file has a problem.
#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/RecordingAudio.h"
#include "Engine/Core/Engine.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Levels/JsonFile.h"
#include "Engine/Levels/LevelLoader.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/ComponentFactory.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/MessageBox.h"
#include "Engine/Serialization/LoadContext.h"
#include "Engine/Serialization/ReferenceCollector.h"
#include "Game/ComponentRegistry.h"
#include "Game/HeadlessStart.h"
#include "VisibilityCheck.h"

#include <json/reader.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Problems = std::vector<std::string>;

bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::set<std::string> gAwaitedTypes;

// How a problem names its object: by name and by ID, the two a designer searches the file for.
std::string ObjectWhere(const std::string& name, uint64_t id)
{
    return "object " + Quoted(name) + " (ID " + std::to_string(id) + ")";
}

// The file as JSON, without the game's reporting (the load reports already).
Json::Value ReadQuietly(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string contents = text.str();
    const Json::CharReaderBuilder builder = JsonReaderSettings();
    Json::Value root;
    std::string errors;
    try
    {
        std::unique_ptr<Json::CharReader>(builder.newCharReader())
            ->parse(contents.data(), contents.data() + contents.size(), &root, &errors);
    }
    catch (const std::exception&)
    {
    }
    return root;
}

const Json::Value& Member(const Json::Value& value, const char* key)
{
    static const Json::Value null;
    if (!value.isObject())
        return null;
    const Json::Value* found = value.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : null;
}

// The keys a component of this type reads, from a default-constructed one.
std::set<std::string> PropertyKeys(const std::string& type)
{
    std::set<std::string> keys;
    GetRecordedMessageBoxes().clear();
    std::unique_ptr<Component> component = ComponentFactory::Instance().CreateComponent(type);
    if (!component)
        return keys;
    Json::Value written;
    component->ToJson(written);
    for (const std::string& key : written.getMemberNames())
        keys.insert(key);
    return keys;
}

// Unknown and missing property keys of every component entry of one object node.
void CheckObjectNode(const Json::Value& node, Problems& problems)
{
    const Json::Value& name = Member(node, "Name");
    const Json::Value& id = Member(node, "ID");
    const std::string where = ObjectWhere(name.isString() ? name.asString() : std::string(),
                                          id.isUInt64() ? id.asUInt64() : 0);
    const Json::Value& components = Member(node, "components");
    if (!components.isArray() && !components.isObject())
        return;
    for (const Json::Value& entry : components)
    {
        const Json::Value& typeValue = Member(entry, "Type");
        const std::string type = typeValue.isString() ? typeValue.asString() : std::string();
        if (!ComponentFactory::Instance().IsRegistered(type))
        {
            // The load's message box names the type; this names the object that has it.
            if (type.empty())
                problems.push_back(where + ": a component entry has no \"Type\" name (the entry is skipped)");
            else if (!gAwaitedTypes.count(type))
                problems.push_back(where + ": no component type " + Quoted(type) + " is registered (the entry is skipped)");
            continue;
        }
        const std::set<std::string> expected = PropertyKeys(type);
        const Json::Value& data = Member(entry, "data");
        std::set<std::string> present;
        if (data.isObject())
            for (const std::string& key : data.getMemberNames())
                present.insert(key);
        for (const std::string& key : present)
            if (!expected.count(key))
                problems.push_back(where + ", " + type + ": unknown property " + Quoted(key));
        for (const std::string& key : expected)
            if (!present.count(key))
                problems.push_back(where + ", " + type + ": missing property " + Quoted(key) +
                                   " (reads as zero, false or empty)");
    }
}

// Every string property that names a content file must name one that exists.
void CheckContentNames(const Json::Value& value, const std::string& where, Problems& problems)
{
    if (value.isString())
    {
        const std::string name = value.asString();
        const ResourceManager& resources = ResourceManager::Instance();
        if (EndsWith(name, ".png") && !resources.HasTexture(name))
            problems.push_back(where + ": no texture " + Quoted(name) + " in Data/Textures/");
        else if (EndsWith(name, ".wav") && !resources.HasSound(name))
            problems.push_back(where + ": no sound " + Quoted(name) + " in Data/Sounds/");
        else if (EndsWith(name, ".archetype") && !resources.HasArchetype(name))
            problems.push_back(where + ": no archetype " + Quoted(name) + " in Data/Archetypes/");
        return;
    }
    if (value.isArray() || value.isObject())
        for (const Json::Value& element : value)
            CheckContentNames(element, where, problems);
}

// Content names, references and sheet sizes of the live objects.
void CheckLiveObjects(Problems& problems)
{
    const auto& objects = GameObjectManager::Instance().mObjects;
    std::set<uint64_t> ids;
    for (const auto& object : objects)
        ids.insert(object->mId);
    for (const auto& object : objects)
        for (const auto& component : object->mComponents)
        {
            const std::string where = ObjectWhere(object->mName, object->mId) + ", " + component->m_name;
            Json::Value data;
            serialization::ReferenceCollector references;
            component->ToJson(data);
            CheckContentNames(data, where, problems);
            for (uint64_t id : references.mIds)
                if (id != 0 && !ids.count(id))
                    problems.push_back(where + ": refers to ID " + std::to_string(id) + ", which no object has");
            if (auto* anim = dynamic_cast<Graphics::AnimComp*>(component.get()))
            {
                const Graphics::Texture* sheet = ResourceManager::Instance().HasTexture(anim->mAtlasName)
                                                     ? GetTexture(anim->mAtlasName)
                                                     : nullptr;
                if (!sheet)
                    continue;
                const int rows = std::max(1, anim->CompRows);
                const int columns = std::max(1, anim->CompColumns);
                if (sheet->mWidth % columns != 0 || sheet->mHeight % rows != 0)
                    problems.push_back(where + ": sheet " + Quoted(anim->mAtlasName) + " is " +
                                       std::to_string(sheet->mWidth) + "x" + std::to_string(sheet->mHeight) +
                                       ", which does not divide into " + std::to_string(rows) + " rows and " +
                                       std::to_string(columns) + " columns");
                if (anim->CompSprites > rows * columns)
                    problems.push_back(where + ": " + std::to_string(anim->CompSprites) + " frames but " +
                                       Quoted(anim->mAtlasName) + " has " + std::to_string(rows * columns) +
                                       " cells");
            }
        }
}

bool IsAwaitedCreator(const RecordedMessageBox& box)
{
    if (box.mCaption != "CREATOR FOR COMPONENT NOT FOUND")
        return false;
    for (const std::string& type : gAwaitedTypes)
        if (box.mText.find(Quoted(type)) != std::string::npos)
            return true;
    return false;
}

void CollectBoxes(const char* when, Problems& problems)
{
    for (const RecordedMessageBox& box : GetRecordedMessageBoxes())
    {
        std::string text = box.mText;
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        if (IsAwaitedCreator(box))
        {
            std::printf("note: awaiting its class: %s\n", text.c_str());
            continue;
        }
        problems.push_back(std::string(when) + box.mCaption + ": " + text);
    }
    GetRecordedMessageBoxes().clear();
}

Problems CheckLevel(const std::filesystem::path& file, int frames)
{
    Problems problems;
    GetRecordedMessageBoxes().clear();
    const int before = serialization::LoadProblemCount();
    RequestLevelChange(file.filename().string(), file.parent_path().string() + "/");
    ProcessLevelChange();
    const int loadProblems = serialization::LoadProblemCount() - before;
    if (loadProblems > 0)
        problems.push_back(std::to_string(loadProblems) + " load problem(s), listed above");
    CollectBoxes("", problems);

    const Json::Value root = ReadQuietly(file);
    const Json::Value& objects = Member(root, "objects");
    if (objects.isArray() || objects.isObject())
        for (const Json::Value& node : objects)
            CheckObjectNode(node, problems);
    CheckLiveObjects(problems);

    for (int i = 0; i < frames; ++i)
        RunFrame();
    CollectBoxes("while running: ", problems);
    // Last: it switches things on and spawns.
    for (const std::string& problem : CheckTurnedOnObjectsVisible())
        problems.push_back(problem);
    CollectBoxes("while switching on: ", problems);
    return problems;
}

Problems CheckArchetype(const std::filesystem::path& file, int frames)
{
    Problems problems;
    // A fresh, empty level to instantiate into.
    RequestLevelChange("", "");
    ProcessLevelChange();
    GetRecordedMessageBoxes().clear();
    const std::string name = file.filename().string();
    if (!ResourceManager::Instance().HasArchetype(name))
    {
        problems.push_back("not in Data/Archetypes/, so the game never finds it");
        return problems;
    }
    const int before = serialization::LoadProblemCount();
    InstantiateArchetype(name);
    const int loadProblems = serialization::LoadProblemCount() - before;
    if (loadProblems > 0)
        problems.push_back(std::to_string(loadProblems) + " load problem(s), listed above");
    CollectBoxes("", problems);
    CheckObjectNode(ReadQuietly(file), problems);
    CheckLiveObjects(problems);
    for (int i = 0; i < frames; ++i)
        RunFrame();
    CollectBoxes("while running: ", problems);
    return problems;
}

bool IsContentFile(const std::filesystem::path& path)
{
    return path.extension() == ".level" || path.extension() == ".archetype";
}

// What a default-constructed component of every registered type writes: the
// level builder starts each component from these, so files list every property.
int PrintDefaults()
{
    RegisterAllComponents();
    Json::Value all(Json::objectValue);
    for (const auto& [type, creator] : ComponentFactory::Instance().mCreators)
    {
        std::unique_ptr<Component> component = ComponentFactory::Instance().CreateComponent(type);
        Json::Value data(Json::objectValue);
        if (component)
            component->ToJson(data);
        all[type] = data;
    }
    std::printf("%s", all.toStyledString().c_str());
    return 0;
}
}

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--defaults")
        return PrintDefaults();
    int frames = 10;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc)
        {
            frames = std::max(0, std::atoi(argv[++i]));
            continue;
        }
        if (arg == "--awaiting" && i + 1 < argc)
        {
            gAwaitedTypes.insert(argv[++i]);
            continue;
        }
        std::error_code error;
        if (std::filesystem::is_directory(arg, error))
        {
            for (const auto& entry : std::filesystem::directory_iterator(arg, error))
                if (IsContentFile(entry.path()))
                    files.push_back(entry.path());
        }
        else
            files.push_back(arg);
    }
    std::sort(files.begin(), files.end());

    // Frames run at once: every clock read moves 20 ms.
    static ManualClock clock(1'000'000, 20'000);
    SetClock(&clock);
    // Checking needs no loudspeaker.
    SetAudioBackendFactory([] { return std::unique_ptr<AudioBackend>(std::make_unique<RecordingAudio>()); });
    StartUpHeadless();
    for (const std::string& type : gAwaitedTypes)
        if (ComponentFactory::Instance().IsRegistered(type))
            std::printf("note: %s is registered now; its --awaiting can go\n", type.c_str());

    int failing = 0;
    for (const auto& file : files)
    {
        const Problems problems =
            file.extension() == ".archetype" ? CheckArchetype(file, frames) : CheckLevel(file, frames);
        std::printf("%s %s\n", problems.empty() ? "ok  " : "FAIL", file.string().c_str());
        // Each line names its file, as a compiler's do, so an editor can jump to it.
        for (const std::string& problem : problems)
            std::printf("     %s: %s\n", file.string().c_str(), problem.c_str());
        failing += problems.empty() ? 0 : 1;
    }
    std::printf("%zu file(s) checked, %d with problems\n", files.size(), failing);
    return failing == 0 ? 0 : 1;
}
