// Checks the shipped content against what the game asks for: every texture,
// sound and archetype named in code or levels exists, animated sheets have
// the cells their animations step through, and the special files (font,
// atlas, cursor, sounds) are in formats the engine reads.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
    // Root of every path in these tests. QUIB_SOURCE_DIR is a macro that has to be defined when
    // this file is compiled. The three constants below are built from kRoot during start-up, in
    // order of declaration, so kRoot must stay first.
    const fs::path kRoot = QUIB_SOURCE_DIR;
    const fs::path kTextures = kRoot / "Data" / "Textures";
    const fs::path kSounds = kRoot / "Data" / "Sounds";
    const fs::path kArchetypes = kRoot / "Data" / "Archetypes";

    // Returns the whole file as raw bytes. A file that cannot be opened gives an empty vector
    // instead of an error, so callers check the size before they index into the result.
    std::vector<unsigned char> ReadBytes(const fs::path& p)
    {
        // Binary mode stops Windows from translating line endings, which would change the byte
        // counts and offsets that the sound, font and cursor tests depend on.
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    // Same contract as ReadBytes: a missing file comes back as an empty string.
    std::string ReadText(const fs::path& p)
    {
        auto b = ReadBytes(p);
        return {b.begin(), b.end()};
    }

    // Reads four bytes at offset o as a little-endian number, so 28 00 00 00 in hex gives 40.
    // There is no bounds check; the caller must know that o + 3 is inside the buffer.
    uint32_t U32(const std::vector<unsigned char>& b, size_t o)
    {
        // Bytes promote to signed int before a shift. The top byte is cast to uint32_t first
        // because shifting a value of 0x80 or more by 24 would not fit in an int.
        return b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (uint32_t(b[o + 3]) << 24);
    }

    // Two-byte counterpart of U32, also little-endian and unchecked: 10 00 in hex gives 16. The
    // result is unsigned, so audio samples need a further cast to recover their sign.
    uint16_t U16(const std::vector<unsigned char>& b, size_t o) { return uint16_t(b[o] | (b[o + 1] << 8)); }

    // Names the game asks for by literal. The code under src/ is checked too
    // (see ReferencedNamesExist); this list keeps the content honest while
    // that code is still being written.
    const char* kRequiredTextures[] = {
        "Default.png", "ProggyClean.png",
        // player, body and head sheets
        "Idle body.png", "Idle body_NG.png", "Idle head.png", "Walk body.png", "Walk body_NG.png", "Walk head.png",
        "Take off body.png", "take off body_NG.png", "Take off head.png", "Falling loop body.png",
        "Falling Loop body_NG.png", "Falling loop head.png", "Landing body.png", "Quib jump landing body_NG.png",
        "Landing head.png", "Propel body.png", "Propel head.png", "Ceiling Stick body.png", "Ceiling Stick head.png",
        "CS idle body.png", "CS idle head.png", "CS anti body.png", "CS anti head.png", "Wall Stick body.png",
        "Wall Stick head.png", "quib inverse WS body ss.png", "quib inverse WS head ss.png",
        "quib idle SW body ss.png", "quib idle SW head ss.png", "Escalar body.png", "Escalar head.png",
        "Damage body.png", "damage body_NG.png", "Damage head.png", "BEGGING.png", "MIDPART.png", "ENDING.png",
        // enemies
        "Sheep Idle.png", "Sheep walk.png", "Sheep L2.png", "Sheep L3.png", "Interrogation animation.png",
        "Exclamation animation.png", "wolf walk spritesheet.png", "Question.png", "Perezoso sleeping 1-2.png",
        "Perezoso sleeping 2-2.png", "Perezoso sleepy.png", "perezoso surprise.png", "Z animation.png",
        "vision1.png", "vision2.png", "Rabbit walk 1st.png", "Rabbit walk 2nd.png", "Rabbit Walk 3rd (1-3).png",
        "Rabbit Walk 3rd (2-3).png", "Rabbit Walk 3rd (3-3).png", "Rabbit walk 4th.png", "Rabbit walk 5th.png",
        "Rabbit L2.png", "Rabbit L3.png",
        // level objects
        "Palanca on.png", "Palanca off.png", "Lampara tutorial.png", "Lampara tutorialapagada.png",
        "Smoke ani start.png", "Smoke Ani.png", "Smoke ani end.png", "Poster guardado.png",
        // menus and HUD
        "MENU1500.png", "Resume.png", "Quit to menu .png", "Options 2.png", "How to play.png", "Creditsmenu.png",
        "Quit  2 .png", "confirmacionfinal3.png", "Yes 2.png", "No 2.png", "controlespausa.png",
        "basemenuresu2.png", "Fullscreen.png", "Windowed.png", "Back.png", "Exit.png", "HUD_0.png", "HUD_1.png",
        "HUD_2.png", "HUD_3.png", "HUD_4.png", "HUD_5.png", "HUD_6.png", "HUD_7.png", "HUD_8.png", "HUD_9.png",
        "HUD_with_fly.png", "HUD_no_fly.png", "HUD_normal_medal.png", "HUD_bronze_medal.png",
        "HUD_bronce_medal.png", "HUD_silver_medal.png", "HUD_gold_medal.png",
    };
    const char* kRequiredSounds[] = {"LANDING.wav", "damage.wav", "MUSICA MUERTE.wav", "CAMINARBLOQUE.wav",
                                     "CAMINAPAREDLOOP.wav", "PASOS OVEJA.wav", "VAPOR LOOP.wav",
                                     "LASER WARNING.wav", "WOLF CATCH.wav"};
    // ArchetypesCarryTheirComponents opens these same three files and looks inside them; here only
    // their presence is checked.
    const char* kRequiredArchetypes[] = {"DeadPlayer.archetype", "DeadPlayerGloves.archetype",
                                         "CamoulageFly.archetype"};

    // One sheet as a grid of equal cells, sizes in pixels. The image must measure exactly cols *
    // cellW by rows * cellH, so "Question.png" with 2 rows and 4 columns of 260x190 has to be
    // 1040x380. Rows come before columns in the initialisers.
    struct SheetCase
    {
        const char* name;
        int rows, cols, cellW, cellH;
    };

    // Rows and columns come from the animation tables; player cells are the
    // quad of the state that draws them (head sheets share the body's quad,
    // except while falling, where the head quad is 115 wide).
    const SheetCase kSheets[] = {
        {"Idle body.png", 1, 17, 105, 180}, {"Idle body_NG.png", 1, 17, 105, 180}, {"Idle head.png", 1, 17, 105, 180},
        {"Walk body.png", 1, 10, 200, 180}, {"Walk body_NG.png", 1, 10, 200, 180}, {"Walk head.png", 1, 10, 200, 180},
        {"Take off body.png", 1, 5, 200, 180}, {"take off body_NG.png", 1, 5, 200, 180},
        {"Take off head.png", 1, 5, 200, 180}, {"Falling loop body.png", 1, 5, 110, 180},
        {"Falling Loop body_NG.png", 1, 5, 110, 180}, {"Falling loop head.png", 1, 5, 115, 180},
        {"Landing body.png", 1, 3, 125, 180}, {"Quib jump landing body_NG.png", 1, 3, 125, 180},
        {"Landing head.png", 1, 3, 125, 180}, {"Propel body.png", 1, 5, 105, 180}, {"Propel head.png", 1, 5, 105, 180},
        {"Ceiling Stick body.png", 1, 10, 240, 240}, {"Ceiling Stick head.png", 1, 10, 240, 240},
        {"CS idle body.png", 1, 4, 195, 195}, {"CS idle head.png", 1, 4, 195, 195},
        {"CS anti body.png", 1, 2, 200, 180}, {"CS anti head.png", 1, 2, 200, 180},
        {"Wall Stick body.png", 1, 10, 165, 235}, {"Wall Stick head.png", 1, 10, 165, 235},
        {"quib inverse WS body ss.png", 1, 5, 130, 200}, {"quib inverse WS head ss.png", 1, 5, 130, 200},
        {"quib idle SW body ss.png", 1, 6, 150, 220}, {"quib idle SW head ss.png", 1, 6, 150, 220},
        {"Escalar body.png", 1, 10, 300, 300}, {"Escalar head.png", 1, 10, 300, 300},
        {"Damage body.png", 1, 10, 200, 180}, {"damage body_NG.png", 1, 10, 200, 180},
        {"Damage head.png", 1, 10, 200, 180},
        {"Sheep Idle.png", 1, 5, 200, 160}, {"Sheep walk.png", 1, 5, 200, 160}, {"Sheep L2.png", 1, 17, 200, 160},
        {"Sheep L3.png", 1, 11, 200, 160}, {"Interrogation animation.png", 4, 4, 150, 150},
        {"Exclamation animation.png", 4, 4, 150, 150}, {"wolf walk spritesheet.png", 1, 10, 260, 190},
        {"Question.png", 2, 4, 260, 190}, {"Perezoso sleeping 1-2.png", 1, 7, 240, 200},
        {"Perezoso sleeping 2-2.png", 1, 8, 240, 200}, {"Perezoso sleepy.png", 1, 10, 240, 200},
        {"perezoso surprise.png", 1, 18, 240, 200}, {"Z animation.png", 1, 22, 150, 150},
        {"Rabbit walk 1st.png", 1, 6, 160, 180}, {"Rabbit walk 2nd.png", 1, 1, 160, 180},
        {"Rabbit Walk 3rd (1-3).png", 1, 1, 160, 180}, {"Rabbit Walk 3rd (2-3).png", 1, 1, 160, 180},
        {"Rabbit Walk 3rd (3-3).png", 1, 1, 160, 180}, {"Rabbit walk 4th.png", 1, 5, 160, 180},
        {"Rabbit walk 5th.png", 1, 6, 160, 180}, {"Rabbit L2.png", 4, 5, 160, 180}, {"Rabbit L3.png", 4, 5, 160, 180},
        {"Smoke ani start.png", 1, 4, 160, 360}, {"Smoke Ani.png", 1, 9, 160, 360},
        {"Smoke ani end.png", 1, 8, 160, 360},
    };

    // A decoded picture: four bytes per pixel in RGBA order, row after row from the top, with no
    // padding between rows.
    struct Image
    {
        int w = 0, h = 0;
        std::vector<unsigned char> rgba;
        bool Load(const fs::path& p)
        {
            int n = 0;
            // The final 4 makes stb_image expand every file to RGBA, so the indexing here works
            // whatever the file stores. The file's own channel count lands in n and is ignored. A
            // picture without an alpha channel comes out fully opaque.
            unsigned char* d = stbi_load(p.string().c_str(), &w, &h, &n, 4);
            if (!d)
                return false;
            // The pixels are copied into the vector so that stb's buffer can be freed at once and
            // Image needs no destructor. The size_t cast makes the whole product use the wider
            // type.
            rgba.assign(d, d + size_t(w) * h * 4);
            stbi_image_free(d);
            return true;
        }
        // Alpha is the fourth byte of a pixel. In a picture 10 wide, pixel (2, 1) is number 12, so
        // its alpha sits at 12 * 4 + 3 = 51. Coordinates are not range-checked.
        unsigned char Alpha(int x, int y) const { return rgba[(size_t(y) * w + x) * 4 + 3]; }
    };

    // Every quoted "*.png" / "*.wav" / "*.archetype" literal in the given files.
    std::set<std::string> QuotedNames(const std::vector<fs::path>& files)
    {
        // Group 1 is the text between the quotes. It cannot contain a quote, a backslash or a
        // newline, so a match never runs on into another line. The closing quote must follow the
        // extension directly, so "a.png.bak" does not match. Being static, the pattern is compiled
        // once.
        static const std::regex lit(R"re("([^"\\\n]*\.(png|wav|archetype))")re");
        // The set removes duplicates, so a name used in many files is checked and reported once.
        std::set<std::string> names;
        for (const auto& f : files)
        {
            // The regex iterator keeps pointing into this string, so it has to be a named variable
            // that outlives the loop below.
            const std::string text = ReadText(f);
            for (std::sregex_iterator it(text.begin(), text.end(), lit), end; it != end; ++it)
                names.insert((*it)[1].str());
        }
        return names;
    }

    // Collects regular files at any depth. The extensions in exts include the dot and are compared
    // exactly, so case matters.
    std::vector<fs::path> FilesUnder(const fs::path& dir, const std::set<std::string>& exts)
    {
        std::vector<fs::path> out;
        // Iterating over a directory that does not exist would throw; here it simply contributes
        // no files.
        if (!fs::exists(dir))
            return out;
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file() && exts.count(e.path().extension().string()))
                out.push_back(e.path());
        return out;
    }

    // Where a referenced name must be: bare names live in their type's
    // directory; names with a path are relative to the repo root.
    fs::path ExpectedPath(const std::string& name)
    {
        if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        {
            std::string n = name;
            for (auto& ch : n)
                if (ch == '\\')
                    ch = '/';
            // rfind with position 0 is a "starts with" test. Repeated prefixes are all removed, so
            // "././Data/a.png" becomes "Data/a.png" before it is joined to the root.
            while (n.rfind("./", 0) == 0)
                n = n.substr(2);
            return kRoot / n;
        }
        // The size test comes first so that the subtraction cannot wrap below zero on a short
        // name.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".wav") == 0)
            return kSounds / name;
        // 10 is the length of ".archetype", dot included.
        if (name.size() > 10 && name.compare(name.size() - 10, 10, ".archetype") == 0)
            return kArchetypes / name;
        // QuotedNames yields only three extensions, so what is left at this point is a .png.
        return kTextures / name;
    }

    // Filters out fragments that the regex picks up from code which builds names at run time.
    // "HUD_3.png" passes; ".png" and "HUD_%d.png" do not.
    bool IsConcreteName(const std::string& name)
    {
        // "HUD_" + n + ".png" leaves a bare ".png"; format strings are not names.
        const auto dot = name.rfind('.');
        return dot != 0 && name.find('%') == std::string::npos && name.find('{') == std::string::npos;
    }
}

TEST(Content, RequiredNamesExist)
{
    // EXPECT instead of ASSERT lets the loops carry on after a failure, so a single run lists
    // every missing file.
    for (const char* n : kRequiredTextures)
        EXPECT_TRUE(fs::is_regular_file(kTextures / n)) << "missing texture " << n;
    for (const char* n : kRequiredSounds)
        EXPECT_TRUE(fs::is_regular_file(kSounds / n)) << "missing sound " << n;
    for (const char* n : kRequiredArchetypes)
        EXPECT_TRUE(fs::is_regular_file(kArchetypes / n)) << "missing archetype " << n;
}

// Gathers source, level and archetype files into one list, extracts the quoted names and looks
// each one up where ExpectedPath says it belongs. The scan works on raw text, so a quoted file
// name inside a comment counts as a reference too.
TEST(Content, ReferencedNamesExist)
{
    auto files = FilesUnder(kRoot / "src", {".h", ".hpp", ".cpp", ".cc", ".inl"});
    auto levels = FilesUnder(kRoot / "Data" / "Levels", {".level"});
    auto archetypes = FilesUnder(kArchetypes, {".archetype"});
    files.insert(files.end(), levels.begin(), levels.end());
    files.insert(files.end(), archetypes.begin(), archetypes.end());
    for (const auto& name : QuotedNames(files))
    {
        if (!IsConcreteName(name))
            continue;
        EXPECT_TRUE(fs::is_regular_file(ExpectedPath(name))) << "referenced but missing: " << name;
    }
}

TEST(Content, SheetsHaveTheirCells)
{
    for (const auto& s : kSheets)
    {
        Image im;
        // A failed ASSERT leaves the whole test, so the sheets after an unreadable one are not
        // examined in that run.
        ASSERT_TRUE(im.Load(kTextures / s.name)) << s.name;
        EXPECT_EQ(im.w, s.cols * s.cellW) << s.name;
        EXPECT_EQ(im.h, s.rows * s.cellH) << s.name;
        // The slicing below trusts the table's dimensions. On a sheet of another size it would cut
        // cells in the wrong place or read past the pixel buffer, so such a sheet is reported
        // above and skipped.
        if (im.w != s.cols * s.cellW || im.h != s.rows * s.cellH)
            continue;
        // Every cell is drawn, alpha is clean at the borders of the sheet's
        // corners, and no two consecutive cells are the same picture.
        std::vector<std::vector<unsigned char>> cells;
        for (int c = 0; c < s.rows * s.cols; ++c)
        {
            // Cells are numbered left to right, then top to bottom. In "Question.png" (4 columns,
            // 260x190 cells) cell 5 is column 1, row 1, and starts at x 260, y 190.
            const int x0 = (c % s.cols) * s.cellW, y0 = (c / s.cols) * s.cellH;
            std::vector<unsigned char> cell;
            int opaque = 0;
            for (int y = y0; y < y0 + s.cellH; ++y)
            {
                const auto* row = &im.rgba[(size_t(y) * im.w + x0) * 4];
                // Joins the cell's rows into one contiguous block, leaving out the neighbouring
                // cells, so two cells can later be compared as plain vectors.
                cell.insert(cell.end(), row, row + s.cellW * 4);
                for (int x = 0; x < s.cellW; ++x)
                    opaque += row[x * 4 + 3] > 0;
            }
            // A cell needs more than one percent of its pixels with some alpha; faint pixels count
            // as well. For a 105x180 cell the limit is 18900 / 100 = 189, so 190 pixels are
            // enough.
            EXPECT_GT(opaque, s.cellW * s.cellH / 100) << s.name << " cell " << c << " is empty";
            // Only the top-left pixel of each cell is tested.
            EXPECT_EQ(im.Alpha(x0, y0), 0) << s.name << " cell " << c << " corner not transparent";
            cells.push_back(std::move(cell));
        }
        // Starting at 1 gives every cell a predecessor and skips one-cell sheets. The last cell is
        // not compared with the first.
        for (size_t c = 1; c < cells.size(); ++c)
            EXPECT_TRUE(cells[c - 1] != cells[c]) << s.name << " cells " << c - 1 << " and " << c << " are identical";
    }
}

// The falling loop pair is absent because its cells differ in width: five cells of 110 make a 550
// pixel body sheet, five of 115 a 575 pixel head sheet, and the size check here would fail.
TEST(Content, HeadAndBodySheetsShareFrames)
{
    // The head object shows the body's frame number on the body's quad.
    const std::pair<const char*, const char*> pairs[] = {
        {"Idle body.png", "Idle head.png"}, {"Walk body.png", "Walk head.png"},
        {"Take off body.png", "Take off head.png"}, {"Landing body.png", "Landing head.png"},
        {"Propel body.png", "Propel head.png"}, {"Ceiling Stick body.png", "Ceiling Stick head.png"},
        {"CS idle body.png", "CS idle head.png"}, {"CS anti body.png", "CS anti head.png"},
        {"Wall Stick body.png", "Wall Stick head.png"}, {"quib inverse WS body ss.png", "quib inverse WS head ss.png"},
        {"quib idle SW body ss.png", "quib idle SW head ss.png"}, {"Escalar body.png", "Escalar head.png"},
        {"Damage body.png", "Damage head.png"}};
    for (const auto& [body, head] : pairs)
    {
        Image b, h;
        ASSERT_TRUE(b.Load(kTextures / body)) << body;
        ASSERT_TRUE(h.Load(kTextures / head)) << head;
        EXPECT_EQ(b.w, h.w) << body;
        EXPECT_EQ(b.h, h.h) << body;
        // The loops below use the body's dimensions to index both pictures, so the sizes must
        // match first.
        if (b.w != h.w || b.h != h.h)
            continue;
        // The head's area is left empty on the body sheet: where the head
        // sheet is solid, the body sheet is see-through.
        long headSolid = 0, bothSolid = 0;
        for (int y = 0; y < b.h; ++y)
            for (int x = 0; x < b.w; ++x)
                if (h.Alpha(x, y) == 255)
                {
                    ++headSolid;
                    // The comparison adds 0 or 1. Only full alpha counts on either sheet, so soft,
                    // half-transparent edges that overlap are not held against the body.
                    bothSolid += b.Alpha(x, y) == 255;
                }
        // Rejects a head sheet with no solid pixel and also keeps the division below from dividing
        // by zero.
        ASSERT_GT(headSolid, 0) << head;
        // The overlap must stay under five percent: with 2000 solid head pixels, 99 shared ones
        // pass and 100 fail.
        EXPECT_LT(double(bothSolid) / headSolid, 0.05) << body << " paints under the head";
    }
}

// Checks each .wav directly inside the sounds folder against the plain 44-byte WAV header, with
// every field at a fixed offset.
TEST(Content, SoundsArePcm16Mono)
{
    for (const auto& e : fs::directory_iterator(kSounds))
    {
        if (e.path().extension() != ".wav")
            continue;
        const auto b = ReadBytes(e.path());
        const std::string name = e.path().filename().string();
        // Must come before the fixed-offset reads, since neither memcmp nor U16 and U32 check the
        // length.
        ASSERT_GE(b.size(), 44u) << name;
        EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0) << name;
        EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0) << name;
        EXPECT_EQ(U16(b, 20), 1) << name << " is not PCM";
        EXPECT_EQ(U16(b, 22), 1) << name << " is not mono";
        EXPECT_EQ(U32(b, 24), 22050u) << name;
        EXPECT_EQ(U16(b, 34), 16) << name;
        // Finding "data" at byte 36 means no other chunk sits between the format block and the
        // samples. LoopsJoinWithoutAClick relies on this when it starts reading at byte 44.
        EXPECT_EQ(std::memcmp(b.data() + 36, "data", 4), 0) << name;
        // The data length plus the header must equal the file size, which rules out both truncated
        // files and extra chunks after the samples.
        EXPECT_EQ(U32(b, 40) + 44, b.size()) << name;
        // At 22050 samples per second and two bytes each, 2000 bytes last about 45 milliseconds.
        EXPECT_GT(U32(b, 40), 2000u) << name << " is nearly empty";
    }
}

TEST(Content, LoopsJoinWithoutAClick)
{
    for (const char* name : {"CAMINARBLOQUE.wav", "CAMINAPAREDLOOP.wav", "PASOS OVEJA.wav", "VAPOR LOOP.wav",
                             "MUSIC MENU.wav", "MUSIC LEVEL1.wav", "MUSIC LEVEL2.wav", "MUSIC CREDITS.wav"})
    {
        const auto b = ReadBytes(kSounds / name);
        // A missing file reads as empty, and size - 44 would then wrap to a huge number. More than
        // 48 bytes also guarantees at least two samples, so there is a step to measure.
        ASSERT_GT(b.size(), 48u) << name;
        const size_t n = (b.size() - 44) / 2;
        // The cast to int16_t restores the sign before scaling to the range from -1 up to just
        // under 1. Bytes 00 C0 in hex read as 0xC000, which is -16384, or -0.5.
        auto sample = [&](size_t i) { return int16_t(U16(b, 44 + 2 * i)) / 32768.0; };
        // The jump from the last sample to the first is no bigger than the
        // sound's own largest step between neighbours.
        double maxStep = 0;
        for (size_t i = 1; i < n; ++i)
            maxStep = std::max(maxStep, std::abs(sample(i) - sample(i - 1)));
        // The tolerance absorbs rounding only; it is far smaller than one 16-bit step of 1/32768,
        // about 0.00003.
        EXPECT_LE(std::abs(sample(0) - sample(n - 1)), maxStep + 1e-6) << name;
    }
}

TEST(Content, FontAndAtlas)
{
    const auto ttf = ReadBytes(kRoot / "Data/FontData/data/sources/ProggyClean.ttf");
    ASSERT_GT(ttf.size(), 1000u);
    // A TrueType file begins with the bytes 00 01 00 00. U32 reads them little-endian, so the
    // expected value looks reversed.
    EXPECT_EQ(U32(ttf, 0), 0x00000100u) << "not a TrueType file";
    Image atlas;
    ASSERT_TRUE(atlas.Load(kTextures / "ProggyClean.png"));
    EXPECT_EQ(atlas.w, 256);
    EXPECT_EQ(atlas.h, 64);
    // Compares the files byte for byte, not their pixels, so saving one copy again with other PNG
    // settings fails even if the picture is unchanged. Replace both copies together.
    EXPECT_EQ(ReadBytes(kTextures / "ProggyClean.png"), ReadBytes(kRoot / "Data/FontData/data/ProggyClean.png"))
        << "the drawn atlas and the baked atlas differ";
}

TEST(Content, CursorsAreCurFiles)
{
    // The plain arrow and the ring shown over something the tongue reaches.
    for (const char* name : {"cursor.cur", "cursor-reach.cur"})
    {
        SCOPED_TRACE(name);
        const auto b = ReadBytes(kTextures / name);
        // 22 is the 6-byte file header plus one 16-byte directory entry; 40 is the bitmap header
        // that follows.
        ASSERT_GE(b.size(), 22u + 40u);
        EXPECT_EQ(U16(b, 0), 0);
        EXPECT_EQ(U16(b, 2), 2) << "ICONDIR type must be 2 (cursor)";
        // Exactly one image is required, since the checks below read only the first directory
        // entry, which starts at byte 6.
        ASSERT_EQ(U16(b, 4), 1);
        // Width and height are stored in one byte each, and the format uses 0 to mean 256.
        const int w = b[6] ? b[6] : 256, h = b[7] ? b[7] : 256;
        EXPECT_EQ(w, 32);
        EXPECT_EQ(h, 32);
        // In a cursor file, bytes 10 to 13 of this entry hold the hotspot, which has to lie inside
        // the picture.
        EXPECT_LT(U16(b, 10), w) << "hotspot x";
        EXPECT_LT(U16(b, 12), h) << "hotspot y";
        const uint32_t size = U32(b, 14), offset = U32(b, 18);
        // The image data must run exactly to the end of the file. Widening to size_t before adding
        // keeps the sum from wrapping at 32 bits on 64-bit builds.
        ASSERT_EQ(size_t(offset) + size, b.size());
        EXPECT_EQ(U32(b, offset), 40u) << "BMP payload header";
        EXPECT_EQ(int(U32(b, offset + 4)), w);
        // The stored height covers the colour rows and the mask rows, so a 32 pixel cursor records
        // 64.
        EXPECT_EQ(int(U32(b, offset + 8)), 2 * h) << "height counts colour and mask";
        // Bits per pixel, at byte 14 of the bitmap header.
        EXPECT_EQ(U16(b, offset + 14), 32);
    }
}

TEST(Content, ArchetypesCarryTheirComponents)
{
    // A file and the component types that must appear in it. Further components are allowed and
    // the order does not matter.
    struct Case
    {
        const char* file;
        std::vector<const char*> types;
    };
    const Case cases[] = {
        {"DeadPlayer.archetype", {"class Transform2D", "struct RigidBody", "class Graphics::Renderable"}},
        {"DeadPlayerGloves.archetype", {"class Transform2D", "struct RigidBody", "class Graphics::Renderable"}},
        {"CamoulageFly.archetype",
         {"class Transform2D", "struct RigidBody", "class Collider", "class Graphics::AnimComp", "class FlyComponent"}},
    };
    for (const auto& c : cases)
    {
        const std::string text = ReadText(kArchetypes / c.file);
        // Since ReadText returns an empty string for a missing file, this catches both a missing
        // and an empty archetype.
        ASSERT_FALSE(text.empty()) << c.file;
        EXPECT_NE(text.find("\"Name\""), std::string::npos) << c.file;
        EXPECT_NE(text.find("\"components\""), std::string::npos) << c.file;
        // This is a plain text search and not a parse: the type name and the single space after
        // the colon must match exactly, so reformatting an archetype can fail the test without
        // changing its meaning.
        for (const char* t : c.types)
            EXPECT_NE(text.find(std::string("\"Type\": \"") + t + "\""), std::string::npos) << c.file << ": " << t;
    }
    // The group name in the file is spelled differently from the file's own name; both are matched
    // literally, so neither can be respelled alone.
    EXPECT_NE(ReadText(kArchetypes / "CamoulageFly.archetype").find("\"CamouflageFlyCollisionGroup\""),
              std::string::npos);
}

// Adds up every regular file under Data at any depth, so new content of any kind counts towards
// the 40 MiB limit.
TEST(Content, DataStaysSmall)
{
    uintmax_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(kRoot / "Data"))
        if (e.is_regular_file())
            total += e.file_size();
    EXPECT_LT(total, 40u * 1024 * 1024);
}
