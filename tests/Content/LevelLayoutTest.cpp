// Checks how the shipped play levels put their pieces together, from the
// level files and the textures' pixels: a pipe's picture rests against the
// solid ground it belongs to, and checkpoint signs are never something to
// stand on or bump into.
#include "Engine/Levels/JsonFile.h"

#include <gtest/gtest.h>
#include <json/json.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const fs::path kRoot = QUIB_SOURCE_DIR;
const char* const kPlayLevels[] = {"Tutorial.level", "Meadow.level", "Grove.level", "Forest.level"};

struct Box
{
    float mX0 = 0, mY0 = 0, mX1 = 0, mY1 = 0;
};

// How far apart two boxes are; 0 when they touch or overlap.
float Gap(const Box& a, const Box& b)
{
    const float dx = std::max({0.0f, a.mX0 - b.mX1, b.mX0 - a.mX1});
    const float dy = std::max({0.0f, a.mY0 - b.mY1, b.mY0 - a.mY1});
    return std::hypot(dx, dy);
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

Json::Value ReadLevel(const std::string& name)
{
    std::ifstream file(kRoot / "Data" / "Levels" / name);
    Json::Value root;
    std::string errors;
    const Json::CharReaderBuilder builder = JsonReaderSettings();
    EXPECT_TRUE(file && Json::parseFromStream(builder, file, &root, &errors)) << name << ": " << errors;
    return root;
}

const Json::Value* Component(const Json::Value& object, const std::string& type)
{
    for (const Json::Value& component : object["components"])
        if (component["Type"].asString() == type)
            return &component["data"];
    return nullptr;
}

// The pixels of the texture whose alpha is above half, as a box in texture
// pixels with y down; empty when the file does not load.
bool OpaqueBox(const std::string& texture, Box& box, int& width, int& height)
{
    int channels = 0;
    unsigned char* pixels =
        stbi_load((kRoot / "Data" / "Textures" / texture).string().c_str(), &width, &height, &channels, 4);
    if (!pixels)
        return false;
    box = {static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixels[(y * width + x) * 4 + 3] > 128)
            {
                box.mX0 = std::min(box.mX0, static_cast<float>(x));
                box.mY0 = std::min(box.mY0, static_cast<float>(y));
                box.mX1 = std::max(box.mX1, static_cast<float>(x + 1));
                box.mY1 = std::max(box.mY1, static_cast<float>(y + 1));
            }
    stbi_image_free(pixels);
    return box.mX1 > box.mX0;
}

// Where the opaque part of an object's picture lies in the world. The quad
// shows the whole texture over the transform's scale; a negative scale mirrors it.
bool PictureBox(const Json::Value& object, Box& world)
{
    const Json::Value* transform = Component(object, "class Transform2D");
    const Json::Value* sprite = Component(object, "class Graphics::Renderable");
    Box texel;
    int width = 0, height = 0;
    if (!transform || !sprite || !OpaqueBox((*sprite)["mTextureName"].asString(), texel, width, height))
        return false;
    const float cx = (*transform)["mPosition"][0].asFloat(), cy = (*transform)["mPosition"][1].asFloat();
    const float sx = (*transform)["mScale"][0].asFloat(), sy = (*transform)["mScale"][1].asFloat();
    // Texture u, v (0..1, v down) to world; mirrored axes swap the ends.
    auto worldX = [&](float u) { return cx + (u - 0.5f) * sx; };
    auto worldY = [&](float v) { return cy + (0.5f - v) * sy; };
    const float x0 = worldX(texel.mX0 / width), x1 = worldX(texel.mX1 / width);
    const float y0 = worldY(texel.mY1 / height), y1 = worldY(texel.mY0 / height);
    world = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    return true;
}

bool ColliderBox(const Json::Value& object, Box& world, std::string& group, bool& ghost)
{
    const Json::Value* transform = Component(object, "class Transform2D");
    const Json::Value* collider = Component(object, "class Collider");
    if (!transform || !collider)
        return false;
    const Json::Value& inner = (*collider)["colliderTransform"];
    const float w = std::fabs((*transform)["mScale"][0].asFloat() * inner["mScale"][0].asFloat());
    const float h = std::fabs((*transform)["mScale"][1].asFloat() * inner["mScale"][1].asFloat());
    const float cx = (*transform)["mPosition"][0].asFloat() + inner["mPosition"][0].asFloat();
    const float cy = (*transform)["mPosition"][1].asFloat() + inner["mPosition"][1].asFloat();
    world = {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
    group = Lower((*collider)["collisionGroupName"].asString());
    ghost = (*collider)["isGhost"].asBool();
    return true;
}

// Groups the player stands on or is stopped by.
bool SolidGroup(const std::string& group)
{
    return group == "floor" || group == "wallcollisiongroup" || group == "climbableobj";
}

// A pipe's picture (the corner the tongue goes into) stands against solid
// ground or a wall, not in the air beside it.
TEST(LevelLayoutTest, PipesRestAgainstSolidGround)
{
    int pipes = 0;
    for (const char* level : kPlayLevels)
    {
        const Json::Value root = ReadLevel(level);
        std::vector<Box> solids;
        for (const Json::Value& object : root["objects"])
        {
            Box box;
            std::string group;
            bool ghost = false;
            if (ColliderBox(object, box, group, ghost) && !ghost && SolidGroup(group) && !Component(object, "class Pipe"))
                solids.push_back(box);
        }
        for (const Json::Value& object : root["objects"])
        {
            if (!Component(object, "class Pipe"))
                continue;
            ++pipes;
            Box picture;
            ASSERT_TRUE(PictureBox(object, picture)) << level << ": " << object["Name"].asString();
            float nearest = 1e9f;
            for (const Box& solid : solids)
                nearest = std::min(nearest, Gap(picture, solid));
            EXPECT_LE(nearest, 2.0f) << level << ": pipe \"" << object["Name"].asString() << "\" (picture x "
                                     << picture.mX0 << ".." << picture.mX1 << ", y " << picture.mY0 << ".."
                                     << picture.mY1 << ") floats " << nearest << " units from the nearest wall or ground";
        }
    }
    EXPECT_GT(pipes, 0);
}

// A walking player's body is 200 wide (the walk cell), so on the end of a
// ledge it still stands there with its front half in the air. A sign beside
// a ledge whose top is near the sign's own top would then seem to carry it:
// signs keep a walking half-width away from such ledges.
TEST(LevelLayoutTest, CheckpointSignsStandClearOfLedgesAtTheirHeight)
{
    constexpr float kWalkHalfWidth = 100.0f;
    constexpr float kNearTop = 60.0f;
    for (const char* level : kPlayLevels)
    {
        const Json::Value root = ReadLevel(level);
        std::vector<Box> floors;
        for (const Json::Value& object : root["objects"])
        {
            Box box;
            std::string group;
            bool ghost = false;
            if (ColliderBox(object, box, group, ghost) && !ghost && group == "floor")
                floors.push_back(box);
        }
        for (const Json::Value& object : root["objects"])
        {
            Box sign;
            if (!Component(object, "class Checkpoint") || !PictureBox(object, sign))
                continue;
            for (const Box& floor : floors)
            {
                const bool nearTop = std::fabs(floor.mY1 - sign.mY1) <= kNearTop;
                const float gap = std::max(floor.mX0 - sign.mX1, sign.mX0 - floor.mX1);
                EXPECT_FALSE(nearTop && gap < kWalkHalfWidth)
                    << level << ": \"" << object["Name"].asString() << "\" (top " << sign.mY1 << ") is " << gap
                    << " units from a ledge x " << floor.mX0 << ".." << floor.mX1 << " with its top at " << floor.mY1;
            }
        }
    }
}

// Checkpoint signs are posters: their colliders are ghosts outside every
// group the player stands on or is stopped by.
TEST(LevelLayoutTest, CheckpointSignsAreNeitherFloorNorWall)
{
    int checkpoints = 0;
    for (const char* level : kPlayLevels)
    {
        const Json::Value root = ReadLevel(level);
        for (const Json::Value& object : root["objects"])
        {
            if (!Component(object, "class Checkpoint"))
                continue;
            ++checkpoints;
            Box box;
            std::string group;
            bool ghost = false;
            ASSERT_TRUE(ColliderBox(object, box, group, ghost)) << level << ": " << object["Name"].asString();
            EXPECT_TRUE(ghost) << level << ": " << object["Name"].asString();
            EXPECT_FALSE(SolidGroup(group)) << level << ": " << object["Name"].asString() << " in " << group;
        }
    }
    EXPECT_GT(checkpoints, 0);
}
}

// Each play level is its own place: the textures of its parallax layers (far,
// mid, near; the front layer also carries the HUD) are its own, and the far
// layer, the one every view ends on, is opaque in every pixel, so nothing
// behind it (the clear colour) can show through.
TEST(LevelLayoutTest, PlayLevelsHaveTheirOwnOpaqueBackdrops)
{
    constexpr int kFarLayer = 4;
    std::vector<std::vector<std::string>> used;
    for (const char* level : kPlayLevels)
    {
        const Json::Value root = ReadLevel(level);
        std::vector<std::string> textures;
        for (const Json::Value& object : root["objects"])
        {
            const Json::Value* sprite = Component(object, "class Graphics::Renderable");
            const int layer = sprite ? (*sprite)["mLayer"].asInt() : 1;
            if (!sprite || object["Mode"].asInt() != 0 || layer < 2)
                continue;
            const std::string texture = (*sprite)["mTextureName"].asString();
            if (std::find(textures.begin(), textures.end(), texture) != textures.end())
                continue;
            textures.push_back(texture);
            if (layer != kFarLayer)
                continue;
            int width = 0, height = 0, channels = 0;
            unsigned char* pixels =
                stbi_load((kRoot / "Data" / "Textures" / texture).string().c_str(), &width, &height, &channels, 4);
            ASSERT_TRUE(pixels) << level << ": " << texture;
            int seeThrough = 0;
            for (int i = 0; i < width * height; ++i)
                seeThrough += pixels[i * 4 + 3] < 255;
            stbi_image_free(pixels);
            EXPECT_EQ(seeThrough, 0) << level << ": far layer texture " << texture << " is not opaque";
        }
        EXPECT_GE(textures.size(), 3u) << level << " has a texture on each of its far, mid and near layers";
        for (size_t other = 0; other < used.size(); ++other)
            for (const std::string& texture : textures)
                EXPECT_EQ(std::find(used[other].begin(), used[other].end(), texture), used[other].end())
                    << level << " shares backdrop texture " << texture << " with " << kPlayLevels[other];
        used.push_back(textures);
    }
}
