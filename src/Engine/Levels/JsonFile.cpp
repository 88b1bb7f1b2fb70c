#include "Engine/Levels/JsonFile.h"

#include "Engine/Core/FileReads.h"
#include "Engine/Serialization/LoadContext.h"

#include <json/reader.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

using serialization::ReportLoadProblem;

Json::CharReaderBuilder JsonReaderSettings()
{
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = kJsonNestingLimit;
    // Comments are still accepted; nothing writes JSON back, so keeping them is waste.
    builder["collectComments"] = false;
    static const bool valid = [&builder] {
        Json::Value invalid;
        if (builder.validate(&invalid))
            return true;
        ReportLoadProblem("JSON reader settings rejected: " + invalid.toStyledString());
        return false;
    }();
    (void)valid;
    return builder;
}

Json::Value ParseJsonText(const std::string& text, const std::string& sourceName)
{
    const Json::CharReaderBuilder builder = JsonReaderSettings();

    Json::Value root;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try
    {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors))
            ReportLoadProblem(sourceName + ": JSON error, keeping what was read before it: " + errors);
    }
    catch (const std::exception& error)
    {
        // Nesting past the limit throws inside the reader.
        ReportLoadProblem(sourceName + ": JSON error, keeping what was read before it: " + error.what());
    }
    return root;
}

Json::Value ReadJsonFile(const std::string& fileName, const std::string& directory)
{
    const std::string path = directory + fileName;
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        ReportLoadProblem(path + ": cannot be opened");
        return Json::Value();
    }
    NoteFileRead(path);
    // One read into one buffer: a level is megabytes, and a stream copy doubles that.
    std::string contents;
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(path, error);
    const std::uintmax_t size = regular ? std::filesystem::file_size(path, error) : 0;
    if (regular && !error && size > 0 && size < contents.max_size())
    {
        contents.resize(static_cast<size_t>(size));
        file.read(contents.data(), static_cast<std::streamsize>(size));
        contents.resize(static_cast<size_t>(file.gcount()));
    }
    // The rest, whatever the size said (a file that grew, or not a plain file).
    if (file.peek() != std::char_traits<char>::eof())
    {
        std::ostringstream rest;
        rest << file.rdbuf();
        contents += rest.str();
    }
    return ParseJsonText(contents, path);
}
