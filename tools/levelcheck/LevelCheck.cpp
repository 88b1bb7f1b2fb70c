// levelcheck: loads level files the way the game does (headless), runs a few
// frames, and reports everything a level designer should fix: JSON errors,
// unknown component types, values of the wrong type, and texture, sound or
// archetype names that name no file in Data/.
//
// Usage: levelcheck [--frames N] PATH...   (a PATH is a .level file or a directory of them)
// Run it from the folder that holds Data/. Exits 1 when any level has a problem.
#include "Engine/Core/Engine.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/MessageBox.h"
#include "Engine/Serialization/LoadContext.h"
#include "Game/ComponentRegistry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Every string property that names a content file must name one that exists.
void CheckContentNames(const Json::Value& value, const std::string& where, std::vector<std::string>& problems)
{
    if (value.isString())
    {
        const std::string name = value.asString();
        const ResourceManager& resources = ResourceManager::Instance();
        if (EndsWith(name, ".png") && !resources.HasTexture(name))
            problems.push_back(where + ": no texture \"" + name + "\" in Data/Textures/");
        else if (EndsWith(name, ".wav") && !resources.HasSound(name))
            problems.push_back(where + ": no sound \"" + name + "\" in Data/Sounds/");
        else if (EndsWith(name, ".archetype") && !resources.HasArchetype(name))
            problems.push_back(where + ": no archetype \"" + name + "\" in Data/Archetypes/");
        return;
    }
    if (value.isArray() || value.isObject())
        for (const Json::Value& element : value)
            CheckContentNames(element, where, problems);
}

std::vector<std::string> CheckLevel(const std::filesystem::path& file, int frames)
{
    std::vector<std::string> problems;
    GetRecordedMessageBoxes().clear();
    const int before = serialization::LoadProblemCount();
    RequestLevelChange(file.filename().string(), file.parent_path().string() + "/");
    ProcessLevelChange();
    const int loadProblems = serialization::LoadProblemCount() - before;
    if (loadProblems > 0)
        problems.push_back(std::to_string(loadProblems) + " load problem(s), listed above");
    for (const RecordedMessageBox& box : GetRecordedMessageBoxes())
        problems.push_back(box.mCaption + ": " + box.mText);
    for (const auto& object : GameObjectManager::Instance().mObjects)
        for (const auto& component : object->mComponents)
        {
            Json::Value data;
            component->ToJson(data);
            CheckContentNames(data, "object \"" + object->mName + "\", " + component->m_name, problems);
        }
    GetRecordedMessageBoxes().clear();
    for (int i = 0; i < frames; ++i)
        RunFrame();
    for (const RecordedMessageBox& box : GetRecordedMessageBoxes())
        problems.push_back("while running: " + box.mCaption + ": " + box.mText);
    return problems;
}
}

int main(int argc, char** argv)
{
    int frames = 10;
    std::vector<std::filesystem::path> levels;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc)
        {
            frames = std::max(0, std::atoi(argv[++i]));
            continue;
        }
        std::error_code error;
        if (std::filesystem::is_directory(arg, error))
        {
            for (const auto& entry : std::filesystem::directory_iterator(arg, error))
                if (entry.path().extension() == ".level")
                    levels.push_back(entry.path());
        }
        else
            levels.push_back(arg);
    }
    std::sort(levels.begin(), levels.end());

    // Frames run at once: every clock read moves 20 ms.
    static ManualClock clock(1'000'000, 20'000);
    SetClock(&clock);
    StartUpOptions options;
    options.headless = true;
    options.hooks.registerAllComponents = &RegisterAllComponents;
    options.firstLevel = "";
    StartUp(options);

    int failing = 0;
    for (const auto& level : levels)
    {
        const std::vector<std::string> problems = CheckLevel(level, frames);
        std::printf("%s %s\n", problems.empty() ? "ok  " : "FAIL", level.string().c_str());
        for (const std::string& problem : problems)
            std::printf("     %s\n", problem.c_str());
        failing += problems.empty() ? 0 : 1;
    }
    std::printf("%zu level(s) checked, %d with problems\n", levels.size(), failing);
    return failing == 0 ? 0 : 1;
}
