// levelcheck: loads level and archetype files the way the game does
// (headless), runs a few frames, and reports, with file, line, column,
// object name and ID, everything a level designer should fix: JSON errors,
// duplicate object and component IDs, unregistered component types, property
// keys a component does not have, properties it has that the file leaves
// out, values of the wrong type, texture, sound or archetype names with no
// file in Data/, level names of buttons and level changers with no level
// file, references to IDs no object has (these file checks are
// LevelProblems.h, which the level editor shows too), unknown collision
// groups (their message box), and sprite sheets whose size does not divide
// into their rows and columns; and objects a lever, a spawner or the pause
// menu turns on that could never be seen (VisibilityCheck.h). Each file's
// problems are printed in file order.
//
// Content names are looked up in the content directory (the one holding
// Data/ that the program sits in or under), whatever the working directory.
//
// A type named with --awaiting (repeatable) is one whose class another branch
// brings: its missing creator is a note, not a problem, so the gate stays
// green until that branch lands; once the type is registered the flag does
// nothing and the tool says it can go.
//
// Usage: levelcheck [--frames N] [--awaiting "class T"]... PATH...   (a PATH is a .level or .archetype file, or a directory of them)
//        levelcheck --defaults              (prints every registered type with its default properties, as JSON)
//        levelcheck --help
// Exits 1 when any file has a problem, 2 on a usage error (no PATH).
#include "Editor/LevelProblems.h"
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
#include "Engine/Platform/ProgramDirectory.h"
#include "Engine/Serialization/LoadContext.h"
#include "Engine/Serialization/ReferenceCollector.h"
#include "Game/ComponentRegistry.h"
#include "Game/HeadlessStart.h"
#include "VisibilityCheck.h"

#include <json/reader.h>

#include <algorithm>
#include <map>
#include <regex>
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
using Problems = std::vector<LevelProblem>;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::set<std::string> gAwaitedTypes;

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where each object node starts, by ID, so problems found on the live objects point into the file.
class Places
{
public:
    Places(const std::string& text, const Json::Value& root) : mText(text)
    {
        const Json::Value& objects = Member(root, "objects");
        if (objects.isArray() || objects.isObject())
            for (const Json::Value& node : objects)
                Note(node);
        else if (root.isObject())
            Note(root);
    }

    // At the object the text names by "(ID n)"; at the file's start when it names none.
    LevelProblem At(const std::string& text) const
    {
        LevelProblem problem;
        problem.mText = text;
        static const std::regex id("\\(ID ([0-9]+)\\)");
        std::smatch match;
        if (std::regex_search(text, match, id))
        {
            const auto found = mStarts.find(std::stoull(match[1].str()));
            if (found != mStarts.end())
                LineAndColumn(mText, found->second, problem.mLine, problem.mColumn);
        }
        return problem;
    }

private:
    void Note(const Json::Value& node)
    {
        const Json::Value& id = Member(node, "ID");
        if (id.isUInt64())
            mStarts.emplace(id.asUInt64(), node.getOffsetStart());
    }

    const std::string& mText;
    std::map<uint64_t, ptrdiff_t> mStarts;
};

// Components a file may name before their class exists (--awaiting) are not problems.
void DropAwaitedTypes(Problems& problems)
{
    problems.erase(std::remove_if(problems.begin(), problems.end(),
                                  [](const LevelProblem& p) {
                                      for (const std::string& type : gAwaitedTypes)
                                          if (p.mText.find("no component type " + Quoted(type)) != std::string::npos)
                                              return true;
                                      return false;
                                  }),
                   problems.end());
}

// Sheet sizes of the live objects.
void CheckLiveObjects(const Places& places, Problems& problems)
{
    for (const auto& object : GameObjectManager::Instance().mObjects)
        for (const auto& component : object->mComponents)
        {
            const std::string where = ObjectWhere(object->mName, object->mId) + ", " + component->m_name;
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
                    problems.push_back(places.At(where + ": sheet " + Quoted(anim->mAtlasName) + " is " +
                                                 std::to_string(sheet->mWidth) + "x" + std::to_string(sheet->mHeight) +
                                                 ", which does not divide into " + std::to_string(rows) +
                                                 " rows and " + std::to_string(columns) + " columns"));
                if (anim->CompSprites > rows * columns)
                    problems.push_back(places.At(where + ": " + std::to_string(anim->CompSprites) + " frames but " +
                                                 Quoted(anim->mAtlasName) + " has " + std::to_string(rows * columns) +
                                                 " cells"));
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

void CollectBoxes(const char* when, const Places& places, Problems& problems)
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
        problems.push_back(places.At(std::string(when) + box.mCaption + ": " + text));
    }
    GetRecordedMessageBoxes().clear();
}

Problems CheckLevel(const std::filesystem::path& file, int frames)
{
    const std::string text = ReadText(file);
    const Json::Value root = ParseWithOffsets(text);
    const Places places(text, root);
    Problems problems;
    GetRecordedMessageBoxes().clear();
    const int before = serialization::LoadProblemCount();
    RequestLevelChange(file.filename().string(), file.parent_path().string() + "/");
    ProcessLevelChange();
    const int loadProblems = serialization::LoadProblemCount() - before;
    if (loadProblems > 0)
        problems.push_back(places.At(std::to_string(loadProblems) + " load problem(s), listed above"));
    CollectBoxes("", places, problems);

    for (LevelProblem& problem : CheckLevelText(text))
        problems.push_back(std::move(problem));
    CheckLiveObjects(places, problems);

    for (int i = 0; i < frames; ++i)
        RunFrame();
    CollectBoxes("while running: ", places, problems);
    // Last: it switches things on and spawns.
    for (const std::string& problem : CheckTurnedOnObjectsVisible())
        problems.push_back(places.At(problem));
    CollectBoxes("while switching on: ", places, problems);
    DropAwaitedTypes(problems);
    SortByPlace(problems);
    return problems;
}

Problems CheckArchetype(const std::filesystem::path& file, int frames)
{
    const std::string text = ReadText(file);
    const Json::Value root = ParseWithOffsets(text);
    const Places places(text, root);
    Problems problems;
    // A fresh, empty level to instantiate into.
    RequestLevelChange("", "");
    ProcessLevelChange();
    GetRecordedMessageBoxes().clear();
    const std::string name = file.filename().string();
    if (!ResourceManager::Instance().HasArchetype(name))
    {
        problems.push_back(places.At("not in Data/Archetypes/, so the game never finds it"));
        return problems;
    }
    const int before = serialization::LoadProblemCount();
    InstantiateArchetype(name);
    const int loadProblems = serialization::LoadProblemCount() - before;
    if (loadProblems > 0)
        problems.push_back(places.At(std::to_string(loadProblems) + " load problem(s), listed above"));
    CollectBoxes("", places, problems);
    CheckObjectNode(root, text, problems);
    CheckLiveObjects(places, problems);
    for (int i = 0; i < frames; ++i)
        RunFrame();
    CollectBoxes("while running: ", places, problems);
    DropAwaitedTypes(problems);
    SortByPlace(problems);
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

namespace
{
const char* kUsage =
    "usage: levelcheck [--frames N] [--awaiting \"class T\"]... PATH...\n"
    "       levelcheck --defaults\n"
    "Checks level (.level) and archetype (.archetype) files, or directories of them, the way the game\n"
    "loads them, and prints each problem as FILE:LINE:COLUMN: object \"NAME\" (ID N): what is wrong.\n"
    "  --frames N          frames to run each level (default 10)\n"
    "  --awaiting \"class T\" a component type another branch brings: its missing creator is a note\n"
    "  --defaults          print every registered type with its default properties, as JSON\n"
    "Content (Data/) is found beside or above the program, whatever the working directory.\n"
    "Exit status: 0 all clean, 1 a file has problems, 2 usage error.\n";

// The directory holding Data/: where the game would look, else the nearest one above the program.
std::filesystem::path ContentDirectory()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const std::filesystem::path beside = ContentDirectoryFor(program);
    if (std::filesystem::is_directory(beside / "Data" / "Levels", error))
        return beside;
    for (std::filesystem::path dir = program.parent_path(); !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path())
        if (std::filesystem::is_directory(dir / "Data" / "Levels", error))
            return dir;
    return {};
}
}

int main(int argc, char** argv)
{
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))
    {
        std::printf("%s", kUsage);
        return 0;
    }
    if (argc == 2 && std::string(argv[1]) == "--defaults")
        return PrintDefaults();
    int frames = 10;
    struct Named
    {
        std::string mShown;
        std::filesystem::path mPath;
    };
    std::vector<Named> files;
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
        if (arg.size() > 1 && arg[0] == '-')
        {
            std::fprintf(stderr, "levelcheck: unknown option %s\n%s", arg.c_str(), kUsage);
            return 2;
        }
        std::error_code error;
        if (std::filesystem::is_directory(arg, error))
        {
            for (const auto& entry : std::filesystem::directory_iterator(arg, error))
                if (IsContentFile(entry.path()))
                    files.push_back({entry.path().string(), std::filesystem::absolute(entry.path(), error)});
        }
        else
            files.push_back({arg, std::filesystem::absolute(arg, error)});
    }
    if (files.empty())
    {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    std::sort(files.begin(), files.end(), [](const Named& a, const Named& b) { return a.mShown < b.mShown; });
    // The paths above are the caller's; content names are the game's, under its content directory.
    const std::filesystem::path content = ContentDirectory();
    std::error_code moved;
    if (!content.empty())
        std::filesystem::current_path(content, moved);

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
    for (const Named& file : files)
    {
        const Problems problems = file.mPath.extension() == ".archetype" ? CheckArchetype(file.mPath, frames)
                                                                         : CheckLevel(file.mPath, frames);
        std::printf("%s %s\n", problems.empty() ? "ok  " : "FAIL", file.mShown.c_str());
        // Each line names its file and place, as a compiler's do, so an editor can jump to it.
        for (const LevelProblem& problem : problems)
            std::printf("     %s:%d:%d: %s\n", file.mShown.c_str(), problem.mLine, problem.mColumn,
                        problem.mText.c_str());
        std::fflush(stdout);
        failing += problems.empty() ? 0 : 1;
    }
    std::printf("%zu file(s) checked, %d with problems\n", files.size(), failing);
    return failing == 0 ? 0 : 1;
}
