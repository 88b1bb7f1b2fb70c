/*
 * Parses level text and gathers what is wrong with it in one list. CheckLevelText first collects
 * every object ID and then checks each node against the full set; CheckObjectNode runs the same
 * node check on a single node without that set. Positions come from the offsets JsonCpp stores in
 * each value, so a node must have been parsed from the very text passed with it. Which properties
 * a type has, and which IDs its data refers to, is learned by creating the component and letting
 * it write itself, so the component types must be registered before a check runs.
 */
#include "Editor/LevelProblems.h"

#include "Engine/Levels/JsonFile.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/ComponentFactory.h"
#include "Engine/Platform/MessageBox.h"
#include "Engine/Serialization/ReferenceCollector.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

namespace
{
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Holds references only: the text and the list belong to the caller and must outlive it.
struct Checker
{
    const std::string& mText;
    std::vector<LevelProblem>& mProblems;

    void Add(const Json::Value& at, const std::string& text)
    {
        LevelProblem problem;
        LineAndColumn(mText, at.getOffsetStart(), problem.mLine, problem.mColumn);
        problem.mText = text;
        mProblems.push_back(std::move(problem));
    }
};

// A freshly created component writes its full set of properties, so the check follows the
// component's own code and needs no separate list. An unregistered type gives an empty set.
std::set<std::string> PropertyKeys(const std::string& type)
{
    std::set<std::string> keys;
    std::unique_ptr<Component> component = ComponentFactory::Instance().CreateComponent(type);
    if (!component)
        return keys;
    Json::Value written;
    component->ToJson(written);
    for (const std::string& key : written.getMemberNames())
        keys.insert(key);
    return keys;
}

// Judges a string by its ending alone, whatever property holds it, and descends into lists and
// nested objects. The comparison is case-sensitive: "a.PNG" is not looked up.
void CheckContentNames(Checker& checker, const Json::Value& value, const std::string& where)
{
    if (value.isString())
    {
        const std::string name = value.asString();
        const ResourceManager& resources = ResourceManager::Instance();
        if (EndsWith(name, ".png") && !resources.HasTexture(name))
            checker.Add(value, where + ": no texture " + Quoted(name) + " in Data/Textures/");
        else if (EndsWith(name, ".wav") && !resources.HasSound(name))
            checker.Add(value, where + ": no sound " + Quoted(name) + " in Data/Sounds/");
        else if (EndsWith(name, ".archetype") && !resources.HasArchetype(name))
            checker.Add(value, where + ": no archetype " + Quoted(name) + " in Data/Archetypes/");
        return;
    }
    if (value.isArray() || value.isObject())
        for (const Json::Value& element : value)
            CheckContentNames(checker, element, where);
}

bool LevelFileExists(const std::string& name)
{
    std::error_code error;
    // The overload with an error code returns false when the query fails, where the other one
    // would throw.
    return std::filesystem::is_regular_file(std::string(kLevelDirectory) + name, error);
}

// The IDs a component's data refers to, read by the component itself.
std::vector<uint64_t> References(const std::string& type, const Json::Value& data)
{
    std::unique_ptr<Component> component = ComponentFactory::Instance().CreateComponent(type);
    if (!component)
        return {};
    component->FromJson(data);
    // Has to exist before ToJson runs and outlive it: the collector is not passed in, yet its mIds
    // holds the result afterwards.
    serialization::ReferenceCollector references;
    Json::Value written;
    component->ToJson(written);
    return references.mIds;
}

// A null ids skips the reference check, since a lone node cannot tell which other objects exist.
// componentIds carries its counts from node to node, which is how a component ID shared by two
// objects is found.
void CheckNode(Checker& checker, const Json::Value& node, const std::set<uint64_t>* ids,
               std::map<uint64_t, int>* componentIds)
{
    const Json::Value& name = Member(node, "Name");
    const Json::Value& id = Member(node, "ID");
    const std::string where =
        ObjectWhere(name.isString() ? name.asString() : std::string(), id.isUInt64() ? id.asUInt64() : 0);
    const Json::Value& components = Member(node, "components");
    if (!components.isArray() && !components.isObject())
        return;
    for (const Json::Value& entry : components)
    {
        const Json::Value& typeValue = Member(entry, "Type");
        const std::string type = typeValue.isString() ? typeValue.asString() : std::string();
        const Json::Value& componentId = Member(entry, "ID");
        // Comparing with 2 reports an ID once, at its second use; a third use raises the count to
        // 3 and stays silent. This comes before the type check so that entries of unknown types
        // count too.
        if (componentIds && componentId.isUInt64() && ++(*componentIds)[componentId.asUInt64()] == 2)
            checker.Add(componentId, where + ", " + type + ": component ID " +
                                         std::to_string(componentId.asUInt64()) + " is used twice");
        if (!ComponentFactory::Instance().IsRegistered(type))
        {
            if (type.empty())
                checker.Add(entry, where + ": a component entry has no \"Type\" name (the entry is skipped)");
            else
                checker.Add(typeValue,
                            where + ": no component type " + Quoted(type) + " is registered (the entry is skipped)");
            // Without a registered type there are no expected keys and no component to read the
            // data, so the remaining checks cannot run.
            continue;
        }
        const std::set<std::string> expected = PropertyKeys(type);
        const Json::Value& data = Member(entry, "data");
        std::set<std::string> present;
        // Data that is no object counts as having no keys: every expected property is then
        // reported missing, at the entry instead of the data.
        if (data.isObject())
            for (const std::string& key : data.getMemberNames())
                present.insert(key);
        for (const std::string& key : present)
            if (!expected.count(key))
                checker.Add(data[key], where + ", " + type + ": unknown property " + Quoted(key));
        for (const std::string& key : expected)
            if (!present.count(key))
                checker.Add(data.isObject() ? data : entry, where + ", " + type + ": missing property " +
                                                              Quoted(key) + " (reads as zero, false or empty)");
        CheckContentNames(checker, data, where + ", " + type);
        const Json::Value& level = Member(data, "levelName");
        if ((type == "class ChangeLevelButton" || type == "class LevelChanger") && level.isString() &&
            !level.asString().empty() && !LevelFileExists(level.asString()))
            checker.Add(level, where + ", " + type + ": no level " + Quoted(level.asString()) + " in " +
                                   kLevelDirectory);
        // Names ending in ".archetype" were already looked up by CheckContentNames; leaving them
        // out here avoids reporting one twice.
        const Json::Value& spawn = Member(data, "ObjectToSpawnName");
        if (type == "class Spawner" && spawn.isString() && !EndsWith(spawn.asString(), ".archetype") &&
            !ResourceManager::Instance().HasArchetype(spawn.asString()))
            checker.Add(spawn, where + ", " + type + ": no archetype " + Quoted(spawn.asString()) + " in " +
                                   kArchetypeDirectory);
        if (ids)
            for (uint64_t reference : References(type, data))
                if (reference != 0 && !ids->count(reference))
                    checker.Add(data, where + ", " + type + ": refers to ID " + std::to_string(reference) +
                                          ", which no object has");
    }
}
}

std::string ObjectWhere(const std::string& name, uint64_t id)
{
    return "object " + Quoted(name) + " (ID " + std::to_string(id) + ")";
}

void LineAndColumn(const std::string& text, ptrdiff_t offset, int& line, int& column)
{
    line = 1;
    column = 1;
    // A negative offset is raised to 0 before the cast; cast first, it would become a huge number
    // and land at the end of the text.
    const size_t end = std::min(text.size(), static_cast<size_t>(std::max<ptrdiff_t>(0, offset)));
    for (size_t i = 0; i < end; ++i)
        if (text[i] == '\n')
        {
            ++line;
            column = 1;
        }
        else
            ++column;
}

Json::Value ParseWithOffsets(const std::string& text, std::string* error)
{
    const Json::CharReaderBuilder builder = JsonReaderSettings();
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    bool ok = false;
    // JsonCpp throws on some input, such as nesting beyond its stack limit; the exception's text
    // then takes the place of the parser's message.
    try
    {
        ok = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    }
    catch (const std::exception& thrown)
    {
        errors = thrown.what();
    }
    // Written only on failure, so a caller that starts with an empty string can tell success by
    // its staying empty.
    if (!ok && error)
        *error = errors;
    return root;
}

void CheckObjectNode(const Json::Value& node, const std::string& text, std::vector<LevelProblem>& problems)
{
    Checker checker{text, problems};
    std::map<uint64_t, int> componentIds;
    CheckNode(checker, node, nullptr, &componentIds);
    // Sorts the whole list, including problems the caller had in it before.
    SortByPlace(problems);
}

std::vector<LevelProblem> CheckLevelText(const std::string& text)
{
    std::vector<LevelProblem> problems;
    Checker checker{text, problems};
    std::string error;
    const Json::Value root = ParseWithOffsets(text, &error);
    if (!error.empty())
    {
        // JsonCpp's message starts with "* Line n, Column m".
        LevelProblem problem;
        // A message of another form, such as an exception's text, matches nothing and leaves line
        // and column at 1.
        std::sscanf(error.c_str(), "* Line %d, Column %d", &problem.mLine, &problem.mColumn);
        std::string message = error;
        std::replace(message.begin(), message.end(), '\n', ' ');
        problem.mText = "JSON error (the game keeps what was read before it): " + message;
        problems.push_back(problem);
    }
    // The checks go on after a parse error with whatever root came back; if it has no "objects",
    // the parse error stays the only entry.
    const Json::Value& objects = Member(root, "objects");
    if (!objects.isArray() && !objects.isObject())
        return problems;
    std::set<uint64_t> ids;
    std::map<uint64_t, std::string> firstWith;
    for (const Json::Value& node : objects)
    {
        const Json::Value& id = Member(node, "ID");
        const Json::Value& name = Member(node, "Name");
        const std::string label = name.isString() ? name.asString() : std::string();
        if (!id.isUInt64())
            continue;
        // Every use after the first is reported, and each names the first holder, because
        // firstWith is not overwritten.
        if (!ids.insert(id.asUInt64()).second)
            checker.Add(id, ObjectWhere(label, id.asUInt64()) + ": object ID " + std::to_string(id.asUInt64()) +
                                " is used twice (first by " + Quoted(firstWith[id.asUInt64()]) + ")");
        else
            firstWith[id.asUInt64()] = label;
    }
    // A second pass, since an object may refer to one that comes later in the file; checking
    // during the first would report it as missing.
    std::map<uint64_t, int> componentIds;
    for (const Json::Value& node : objects)
        CheckNode(checker, node, &ids, &componentIds);
    SortByPlace(problems);
    return problems;
}

void SortByPlace(std::vector<LevelProblem>& problems)
{
    // Stable, because several problems can share one place: all missing properties of a component
    // point at its data and keep their alphabetical order.
    std::stable_sort(problems.begin(), problems.end(), [](const LevelProblem& a, const LevelProblem& b) {
        return a.mLine != b.mLine ? a.mLine < b.mLine : a.mColumn < b.mColumn;
    });
}

// Returns a reference into the tree, so the value keeps its offsets and lives only as long as its
// parent. The shared null lets callers chain lookups without testing each step.
const Json::Value& Member(const Json::Value& value, const char* key)
{
    static const Json::Value null;
    if (!value.isObject())
        return null;
    const Json::Value* found = value.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : null;
}
