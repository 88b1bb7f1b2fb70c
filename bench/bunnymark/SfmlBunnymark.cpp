// sfml_bunnymark: the bunnymark on SFML 2.5, the anchor for our renderer: the
// same bunnies, texture and sizes in a 1280 x 720 window, drawn as one
// sf::Sprite draw each ("sprites") or as one sf::VertexArray of quads
// ("vertexarray"). Vsync and SFML's frame limit are off, and each frame ends
// with glFinish as ours does, so both measure the frame's own time. Then the
// main thread's CPU per sprite for the clear and the draws is timed at 10000
// bunnies, as quib_bunnymark times ours. Run from the repository root.
//
// Usage: xvfb-run -a -s "-screen 0 1280x720x24" sfml_bunnymark sprites|vertexarray [sprite width px [search|cpu]]
// QUIB_BUNNYMARK_VERBOSE=1 prints every probe; QUIB_BUNNYMARK_FIXED=N only times N sprites.
#include "Bunnies.h"
#include "RateSearch.h"

#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>

#include <ctime>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
}

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "vertexarray";
    const std::string part = argc > 3 ? argv[3] : "";
    if ((mode != "sprites" && mode != "vertexarray") || (!part.empty() && part != "search" && part != "cpu"))
    {
        std::fprintf(stderr, "usage: sfml_bunnymark sprites|vertexarray [sprite width px [search|cpu]]\n");
        return 2;
    }
    sf::RenderWindow window(sf::VideoMode(static_cast<unsigned>(BunnyField::kWidth),
                                          static_cast<unsigned>(BunnyField::kHeight)),
                            "sfml_bunnymark", sf::Style::None);
    window.setVerticalSyncEnabled(false);
    window.setFramerateLimit(0);
    sf::Texture texture;
    if (!texture.loadFromFile("Data/Textures/Rabbit walk 2nd.png"))
    {
        std::fprintf(stderr, "sfml_bunnymark: run from the repository root\n");
        return 1;
    }
    texture.setSmooth(false);
    const sf::Vector2f textureSize(static_cast<float>(texture.getSize().x), static_cast<float>(texture.getSize().y));
    BunnyField field;
    const float spriteWidth = argc > 2 ? static_cast<float>(std::atof(argv[2])) : 32.0f;
    field.SetSpriteWidth(spriteWidth > 0.0f ? spriteWidth : 32.0f);
    const sf::Vector2f half(field.mSpriteWidth * 0.5f, field.mSpriteHeight * 0.5f);

    std::vector<sf::Sprite> sprites;
    sf::VertexArray quads(sf::Quads);
    const auto setCount = [&](size_t count) {
        field.Resize(count);
        if (mode == "sprites")
        {
            while (sprites.size() < count)
            {
                sf::Sprite sprite(texture);
                sprite.setOrigin(textureSize.x * 0.5f, textureSize.y * 0.5f);
                sprite.setScale(field.mSpriteWidth / textureSize.x, field.mSpriteHeight / textureSize.y);
                sprites.push_back(sprite);
            }
            sprites.resize(count);
        }
        else
        {
            quads.resize(count * 4);
            for (size_t i = 0; i < count; ++i)
            {
                quads[i * 4 + 0].texCoords = {0.0f, 0.0f};
                quads[i * 4 + 1].texCoords = {textureSize.x, 0.0f};
                quads[i * 4 + 2].texCoords = {textureSize.x, textureSize.y};
                quads[i * 4 + 3].texCoords = {0.0f, textureSize.y};
            }
        }
    };
    // Main-thread CPU of the draw part of the frames (clear and draws, not the swap).
    double drawCpu = 0.0;
    const auto frame = [&] {
        field.Step();
        const double start = ThreadCpuSeconds();
        window.clear(sf::Color(115, 143, 153));
        if (mode == "sprites")
        {
            for (size_t i = 0; i < sprites.size(); ++i)
            {
                sprites[i].setPosition(field.mBunnies[i].mX, field.mBunnies[i].mY);
                window.draw(sprites[i]);
            }
        }
        else
        {
            for (size_t i = 0; i < field.mBunnies.size(); ++i)
            {
                const Bunny& b = field.mBunnies[i];
                quads[i * 4 + 0].position = {b.mX - half.x, b.mY - half.y};
                quads[i * 4 + 1].position = {b.mX + half.x, b.mY - half.y};
                quads[i * 4 + 2].position = {b.mX + half.x, b.mY + half.y};
                quads[i * 4 + 3].position = {b.mX - half.x, b.mY + half.y};
            }
            window.draw(quads, &texture);
        }
        drawCpu += ThreadCpuSeconds() - start;
        window.display();
        glFinish();
        sf::Event event;
        while (window.pollEvent(event))
        {
        }
    };
    RateSearch search;
    search.mLabel = std::getenv("QUIB_BUNNYMARK_VERBOSE") ? "probe" : "";  // a line per probe
    search.mSetCount = setCount;
    search.mFrame = frame;
    if (const char* fixed = std::getenv("QUIB_BUNNYMARK_FIXED"))
    {
        search.mTimedFrames = 120;
        std::printf("FIXED %s %.2f ms\n", fixed, search.Probe(std::strtoul(fixed, nullptr, 10)));
        return 0;
    }
    if (part != "cpu")
        std::printf("RESULT sfml-%s %zu\n", mode.c_str(), search.Run(60.0));
    if (part == "search")
        return 0;
    const size_t cpuSprites = 10000;
    setCount(cpuSprites);
    for (int i = 0; i < 10; ++i)
        frame();
    drawCpu = 0.0;
    const int frames = 60;
    for (int i = 0; i < frames; ++i)
        frame();
    std::printf("RESULT cpu-sfml-%s %.1f\n", mode.c_str(), drawCpu * 1e9 / frames / static_cast<double>(cpuSprites));
    return 0;
}
