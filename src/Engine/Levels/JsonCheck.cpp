/*
 * Tests whether a text parses as JSON, throws the parsed root away and keeps only where and why it
 * failed. CheckJsonFile reads the file and hands its text to CheckJsonText; both leave mFound
 * false on success. The reader can fail by returning false or by throwing, and both ways end in
 * one error string, which is then split into place and message.
 */
#include "Engine/Levels/JsonCheck.h"

#include "Engine/Levels/JsonFile.h"
#include "Engine/Platform/ContentFile.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <sstream>

std::string JsonProblem::Describe() const
{
    if (mLine <= 0)
        return mPath + ": " + mMessage;
    return mPath + ":" + std::to_string(mLine) + ":" + std::to_string(mColumn) + ": " + mMessage;
}

JsonProblem CheckJsonText(const std::string& text, const std::string& path)
{
    JsonProblem problem;
    problem.mPath = path;
    const Json::CharReaderBuilder builder = JsonReaderSettings();
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    try
    {
        if (reader->parse(text.data(), text.data() + text.size(), &root, &errors))
            return problem;
    }
    catch (const std::exception& error)
    {
        errors = error.what();
    }
    problem.mFound = true;
    // The reader's first error: "* Line L, Column C" then the message on the next line.
    std::istringstream lines(errors);
    std::string place, message;
    std::getline(lines, place);
    if (std::sscanf(place.c_str(), "* Line %d, Column %d", &problem.mLine, &problem.mColumn) == 2)
        std::getline(lines, message);
    else
    {
        // A partial match may have stored a line already, and Describe prints a place for any line
        // above 0.
        problem.mLine = problem.mColumn = 0;
        message = place;
    }
    const size_t start = message.find_first_not_of(" \t");
    problem.mMessage = start == std::string::npos ? "not valid JSON" : message.substr(start);
    return problem;
}

JsonProblem CheckJsonFile(const std::string& fileName, const std::string& directory)
{
    const std::string path = directory + fileName;
    std::string text, why;
    if (!ReadContentFile(path, text, &why))
    {
        JsonProblem problem;
        problem.mFound = true;
        problem.mPath = path;
        const std::string prefix = path + ": ";
        // Describe puts the path in front, so a reason that already starts with it would name the
        // file twice. rfind from position 0 matches only at the very start.
        problem.mMessage = why.rfind(prefix, 0) == 0 ? why.substr(prefix.size()) : why;
        return problem;
    }
    return CheckJsonText(text, path);
}
