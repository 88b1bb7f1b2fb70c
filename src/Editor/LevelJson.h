// Level files as the editor writes them: indented by one blank per level,
// numbers in their shortest exact form (reals always with a point or an
// exponent, so they read back as reals), non-ASCII text escaped, and a fixed
// key order so that saving an unchanged level changes nothing and a diff
// shows only the edit: "objects" first; in an object "Name", "ID", "Mode",
// "components"; in a component "Type", "data", "ID"; everything else sorted.
// This is the form the level scripts (tools/levels/) write, so a saved
// level and a regenerated one compare line by line.
//
// Usage: std::string text = LevelJsonText(root);
//        if (!SaveLevelJson("Data/Levels/My.level", root, &why)) ...
#pragma once

#include <json/value.h>

#include <string>

std::string LevelJsonText(const Json::Value& root);
// The text above, written atomically; on failure the old file stays and why says so.
bool SaveLevelJson(const std::string& path, const Json::Value& root, std::string* why);
// One real as the level scripts write it ("1.0", "0.25", "1e-05").
std::string RealText(double value);
