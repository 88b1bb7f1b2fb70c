/*
 * Turns a file or a text into a Json::Value and sends any trouble to ReportLoadProblem instead of
 * the caller. ReadJsonFile fetches the text and passes it to ParseJsonText, which builds its
 * reader from JsonReaderSettings. The return value alone does not show a failure: null can also
 * come from a file that holds just null.
 */
#include "Engine/Levels/JsonFile.h"

#include "Engine/Core/FileReads.h"
#include "Engine/Platform/ContentFile.h"
#include "Engine/Serialization/LoadContext.h"

#include <json/reader.h>

#include <exception>
#include <memory>

using serialization::ReportLoadProblem;

Json::CharReaderBuilder JsonReaderSettings()
{
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = kJsonNestingLimit;
    // Comments are still accepted; nothing writes JSON back, so keeping them is waste.
    builder["collectComments"] = false;
    // The static's initialiser runs on the first call only, so rejected settings are reported once
    // and not per file. The lambda captures a local by reference, which is fine because it is
    // called on the spot and not kept.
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

    // Declared outside the try, so that what the reader stored before an exception is still there
    // to return.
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
    std::string contents, why;
    if (!ReadContentFile(path, contents, &why))
    {
        ReportLoadProblem(why);
        return Json::Value();
    }
    NoteFileRead(path);
    return ParseJsonText(contents, path);
}
