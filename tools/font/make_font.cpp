// Writes the ProggyClean TTF that Dear ImGui embeds as its default font, then
// bakes the glyph atlas with the game's own bake unit so the shipped PNG is
// exactly what a text component would write at run time.
//
// Usage: make_font <ttf out> <atlas png out> [more atlas png outs...]
#include <imgui.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "Engine/Graphics/GraphicsComponents/FontAtlasBake.h"

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s font.ttf atlas.png [atlas.png...]\n", argv[0]);
        return 2;
    }
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->AddFontDefault();
    if (io.Fonts->ConfigData.Size < 1 || !io.Fonts->ConfigData[0].FontData)
    {
        std::fprintf(stderr, "imgui has no default font data\n");
        return 1;
    }
    const auto* data = static_cast<const unsigned char*>(io.Fonts->ConfigData[0].FontData);
    std::vector<unsigned char> ttf(data, data + io.Fonts->ConfigData[0].FontDataSize);
    ImGui::DestroyContext();

    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(ttf.data()), static_cast<std::streamsize>(ttf.size()));
    if (!out)
    {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    out.close();

    Graphics::BakedFontAtlas atlas = Graphics::BakeFontAtlas(ttf);
    if (!atlas.mOk)
    {
        std::fprintf(stderr, "font did not fit the atlas\n");
        return 1;
    }
    for (int i = 2; i < argc; ++i)
        if (!Graphics::WriteFontAtlasPng(atlas, argv[i]))
        {
            std::fprintf(stderr, "cannot write %s\n", argv[i]);
            return 1;
        }
    std::printf("font: %zu bytes, atlas %dx%d\n", ttf.size(), atlas.mWidth, atlas.mHeight);
    return 0;
}
