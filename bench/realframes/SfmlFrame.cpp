// sfml_realframes: SFML 2.5 drawing one frame's draw list, as quib_realframes
// wrote it, in a 1920 x 1080 window: one sf::Sprite draw per sprite, the same
// texture files, cells, corners, tints and order, cleared to the game's
// clear colour, then display and glFinish, as our frame ends. Times the frames
// as quib_realframes times its held frame (FrameStats.h).
//
// Usage: LP_NUM_THREADS=4 xvfb-run -a -s "-screen 0 1920x1080x24" sfml_realframes DRAWLIST [label]
#include "FrameStats.h"

#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr unsigned kWidth = 1920;
constexpr unsigned kHeight = 1080;
constexpr int kFrames = 120;

// One line of the draw list. The cell is u0 v0 u1 v1, and the corners are window pixels with y
// down. Three corners are enough because the quad is a parallelogram: the fourth follows from
// them, so turned or mirrored quads need no extra field.
struct Entry
{
    std::string mTexture;
    float mCell[4];
    sf::Vector2f mTopLeft, mBottomLeft, mTopRight;
    float mColor[4];
};

// Splits on tabs before reading any number, so a texture name may contain spaces. A line with
// fewer than four fields is skipped, and a file that cannot be opened gives an empty list, which
// main reports as an error.
std::vector<Entry> ReadDrawList(const std::string& path)
{
    std::vector<Entry> entries;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream fields(line);
        Entry e;
        std::string cell, corners, color;
        if (!std::getline(fields, e.mTexture, '\t') || !std::getline(fields, cell, '\t') ||
            !std::getline(fields, corners, '\t') || !std::getline(fields, color))
            continue;
        std::istringstream c(cell), p(corners), t(color);
        c >> e.mCell[0] >> e.mCell[1] >> e.mCell[2] >> e.mCell[3];
        p >> e.mTopLeft.x >> e.mTopLeft.y >> e.mBottomLeft.x >> e.mBottomLeft.y >> e.mTopRight.x >> e.mTopRight.y;
        t >> e.mColor[0] >> e.mColor[1] >> e.mColor[2] >> e.mColor[3];
        entries.push_back(e);
    }
    return entries;
}

sf::Uint8 Byte(float v) { return static_cast<sf::Uint8>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); }
}

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: sfml_realframes DRAWLIST [label]\n");
        return 2;
    }
    const std::string label = argc > 2 ? argv[2] : "still";
    const std::vector<Entry> entries = ReadDrawList(argv[1]);
    if (entries.empty())
    {
        std::fprintf(stderr, "sfml_realframes: no sprites in %s\n", argv[1]);
        return 1;
    }
    sf::RenderWindow window(sf::VideoMode(kWidth, kHeight), "sfml_realframes", sf::Style::None);
    // With vertical sync or a frame limit, display would wait, and the wait would be counted in
    // the frame's wall time.
    window.setVerticalSyncEnabled(false);
    window.setFramerateLimit(0);

    // A sprite keeps only a pointer to its texture, so this map has to live as long as the sprites
    // do. The unique_ptr also lets each file be loaded once and shared by all entries that name
    // it.
    std::map<std::string, std::unique_ptr<sf::Texture>> textures;
    std::vector<sf::Sprite> sprites;
    std::vector<sf::Transform> transforms;
    for (const Entry& e : entries)
    {
        auto& texture = textures[e.mTexture];
        if (!texture)
        {
            texture = std::make_unique<sf::Texture>();
            if (!texture->loadFromFile("Data/Textures/" + e.mTexture))
            {
                std::fprintf(stderr, "sfml_realframes: cannot load %s (run from the repository root)\n",
                             e.mTexture.c_str());
                return 1;
            }
            texture->setSmooth(false);
        }
        const sf::Vector2u size = texture->getSize();
        // Our cells are in GL coordinates (v up, from the picture's bottom); SFML's rectangles from its top.
        const float left = e.mCell[0] * size.x, right = e.mCell[2] * size.x;
        // The top edge comes from v1 and the bottom from v0. In a picture 64 pixels high, v0 = 0.5
        // and v1 = 1 give top 0 and bottom 32, the upper half.
        const float top = (1.0f - e.mCell[3]) * size.y, bottom = (1.0f - e.mCell[1]) * size.y;
        const sf::IntRect rect(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                               static_cast<int>(std::lround(right - left)), static_cast<int>(std::lround(bottom - top)));
        sf::Sprite sprite(*texture, rect);
        sprite.setColor(sf::Color(Byte(e.mColor[0]), Byte(e.mColor[1]), Byte(e.mColor[2]), Byte(e.mColor[3])));
        sprites.push_back(sprite);
        // The rectangle's (0, 0), (w, 0) and (0, h) go to our quad's top-left, top-right and bottom-left.
        const float w = static_cast<float>(rect.width > 0 ? rect.width : 1);
        // At least 1, because a cell that rounds to no pixels would otherwise make the next line
        // divide by zero.
        const float h = static_cast<float>(rect.height > 0 ? rect.height : 1);
        // The step in window pixels for one texel along each edge. With the top-left at (100, 50),
        // the top-right at (164, 50) and w = 32, x is (2, 0): each texel is two pixels wide.
        const sf::Vector2f x = (e.mTopRight - e.mTopLeft) / w, y = (e.mBottomLeft - e.mTopLeft) / h;
        // sf::Transform takes its matrix row by row, so x, y and the top-left corner form the
        // columns. The point (w, 0) then lands on top-left + w * x, which is the top-right corner.
        transforms.emplace_back(x.x, y.x, e.mTopLeft.x, x.y, y.y, e.mTopLeft.y, 0.0f, 0.0f, 1.0f);
    }
    const sf::Color clear(114, 144, 154);
    // Sprites are drawn in list order, since later ones cover earlier ones. glFinish blocks until
    // the drawing is complete, so the rasterising falls inside the frame being timed.
    const auto draw = [&] {
        window.clear(clear);
        for (size_t i = 0; i < sprites.size(); ++i)
            window.draw(sprites[i], sf::RenderStates(transforms[i]));
        window.display();
        glFinish();
    };
    // One untimed frame first, so that the rasterising threads are running when Find looks for
    // them and the start-up cost stays out of the samples.
    draw();
    LlvmpipeClock llvmpipe;
    llvmpipe.Find();
    std::vector<FrameSample> samples;
    FrameTimer timer(llvmpipe);
    for (int i = 0; i < kFrames; ++i)
    {
        timer.Restart();
        draw();
        samples.push_back(timer.Mark());
    }
    if (const char* shot = std::getenv("QUIB_REALFRAMES_SFML_SHOT"))
    {
        // Draws the frame again without the lambda, because the picture has to be copied from the
        // window before display swaps the buffers. It comes after the timed loop, so the copy
        // costs no sample anything.
        window.clear(clear);
        for (size_t i = 0; i < sprites.size(); ++i)
            window.draw(sprites[i], sf::RenderStates(transforms[i]));
        sf::Texture grab;
        grab.create(kWidth, kHeight);
        grab.update(window);
        grab.copyToImage().saveToFile(shot);
        window.display();
    }
    std::printf("DRAWLIST %zu sprites, %zu textures\n", sprites.size(), textures.size());
    PrintSummary(label, "sfml", Summarise(samples));
    return 0;
}
