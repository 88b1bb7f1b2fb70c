/*
 * Follows a TrueType font's offsets with bounds checks and answers with an empty string or a
 * reason for refusal. CheckFont builds a FontWalk, whose Run locates the tables and then, for each
 * requested character, gets a glyph index from GlyphFor, checks its metrics and follows its
 * outline with Glyph. The walk reads through one FontReader whose failure flag is sticky: a bad
 * read yields 0 and work goes on until someone asks Bad. Code that loops on such values or reports
 * success from them must therefore test the flag first.
 */
#include "Engine/Graphics/GraphicsComponents/FontCheck.h"

#include <cmath>
#include <cstdint>

namespace Graphics
{
namespace
{
// Composite glyphs name other glyphs; a cycle would recurse forever in stb.
constexpr int kMaxCompositeDepth = 8;
// Composites can repeat parts; this bounds the points one glyph expands to.
constexpr uint64_t kMaxGlyphPoints = 1u << 20;

// Inclusive glyph bounds in font units, as stored in the glyph header.
struct Box
{
    int x0, y0, x1, y1;
};

// Big-endian reader over bytes it does not own; the vector must outlive it and keep its storage.
class FontReader
{
public:
    explicit FontReader(const std::vector<unsigned char>& bytes) : mData(bytes.data()), mSize(bytes.size()) {}

    // Compares length with the space left instead of adding it to offset, so a huge offset cannot
    // wrap round. In 100 bytes, offset 98 with length 2 passes and offset 99 fails. It leaves the
    // failure flag alone.
    bool Has(uint64_t offset, uint64_t length) const { return offset <= mSize && length <= mSize - offset; }
    uint8_t U8(uint64_t offset) { return Has(offset, 1) ? mData[offset] : Fail(); }
    uint16_t U16(uint64_t offset)
    {
        return Has(offset, 2) ? static_cast<uint16_t>(mData[offset] << 8 | mData[offset + 1]) : Fail();
    }
    int16_t S16(uint64_t offset) { return static_cast<int16_t>(U16(offset)); }
    uint32_t U32(uint64_t offset)
    {
        if (!Has(offset, 4))
            return Fail();
        // Each byte is widened before its shift; as a promoted int, a byte of 0x80 or more would
        // run into the sign bit.
        return static_cast<uint32_t>(mData[offset]) << 24 | static_cast<uint32_t>(mData[offset + 1]) << 16 |
               static_cast<uint32_t>(mData[offset + 2]) << 8 | mData[offset + 3];
    }
    bool Tag(uint64_t offset, const char* tag) const
    {
        // Compared byte by byte because a tag may contain zeros, where a string comparison would
        // stop.
        return Has(offset, 4) && mData[offset] == static_cast<unsigned char>(tag[0]) &&
               mData[offset + 1] == static_cast<unsigned char>(tag[1]) &&
               mData[offset + 2] == static_cast<unsigned char>(tag[2]) &&
               mData[offset + 3] == static_cast<unsigned char>(tag[3]);
    }
    bool Bad() const { return mBad; }

private:
    uint8_t Fail()
    {
        // Nothing clears this flag, so one test can cover a whole run of reads.
        mBad = true;
        return 0;
    }

    const unsigned char* mData;
    uint64_t mSize;
    bool mBad = false;
};

// Mirrors the reads stb_truetype makes, with every one checked.
class FontWalk
{
public:
    explicit FontWalk(const std::vector<unsigned char>& bytes) : mRead(bytes) {}

    // Empty result means the font passed. kerningSafe is written only on that path, so the caller
    // must initialise it.
    std::string Run(int firstChar, int charCount, bool& kerningSafe);

private:
    // Returns the table's absolute offset, or 0 for none; offset 0 holds the font header, so it
    // can stand for a missing table.
    uint32_t FindTable(const char* tag)
    {
        const uint16_t tables = mRead.U16(4);
        for (uint32_t i = 0; i < tables; ++i)
        {
            // Records of 16 bytes follow a 12-byte header, with the table offset 8 bytes in:
            // record 2 starts at 44 and its offset is at 52.
            const uint64_t record = 12 + 16ull * i;
            if (!mRead.Has(record, 16))
                return 0;
            if (mRead.Tag(record, tag))
                return mRead.U32(record + 8);
        }
        return 0;
    }

    // Glyph for a code exactly as stb looks it up; -1 when a read leaves the file.
    int64_t GlyphFor(int code);
    // Walks one glyph outline and its parts; false when stb would read outside the file.
    bool Glyph(int64_t glyph, int depth, uint64_t& points, Box* bounds);

    FontReader mRead;
    uint32_t mIndexMap = 0;
    uint32_t mLoca = 0, mGlyf = 0, mHmtx = 0, mHhea = 0;
    uint32_t mNumGlyphs = 0;
    // 0: loca holds halved 16-bit offsets; 1: full 32-bit offsets.
    int mLocFormat = 0;
};

// A code the map does not cover gives 0, the missing glyph, which Run then checks like any other.
int64_t FontWalk::GlyphFor(int code)
{
    const uint64_t map = mIndexMap;
    const uint16_t format = mRead.U16(map);
    int64_t glyph = 0;
    if (format == 0)
    {
        const int32_t bytes = mRead.U16(map + 2);
        // The length includes a 6-byte header, so a 262-byte map serves codes 0 to 255. A negative
        // code also passes this test and is refused inside.
        if (code < bytes - 6)
        {
            if (code < 0)
                return -1;
            glyph = mRead.U8(map + 6 + static_cast<uint64_t>(code));
        }
    }
    else if (format == 6)
    {
        const uint32_t first = mRead.U16(map + 6);
        const uint32_t count = mRead.U16(map + 8);
        // The unsigned casts turn a negative code into a huge one that fails the upper bound. With
        // first 32 and count 10, code 41 is entry 9, read at byte 28 of the map.
        if (static_cast<uint32_t>(code) >= first && static_cast<uint32_t>(code) < first + count)
            glyph = mRead.U16(map + 10 + (static_cast<uint64_t>(static_cast<uint32_t>(code)) - first) * 2);
    }
    else if (format == 4)
    {
        // The map stores these as byte counts of 16-bit entries; halving gives entry counts, which
        // the addresses below double again.
        const uint16_t segcount = mRead.U16(map + 6) >> 1;
        uint16_t searchRange = mRead.U16(map + 8) >> 1;
        uint16_t entrySelector = mRead.U16(map + 10);
        const uint16_t rangeShift = mRead.U16(map + 12) >> 1;
        const uint32_t endCount = mIndexMap + 14;
        uint32_t search = endCount;
        if (code > 0xffff)
            return 0;
        // stb compares the code as an int with unsigned shorts; a negative code walks like one.
        if (code >= mRead.U16(static_cast<uint64_t>(search) + rangeShift * 2u))
            search += rangeShift * 2u;
        // Stepping back one entry keeps search on an end code below the wanted one, so the +2
        // after the loop lands on the first end at or above it. With ends 100, 200, 300, 65535 and
        // code 250, the probes hit 200 (move) and 300 (stay), giving item 2.
        search -= 2;
        while (entrySelector)
        {
            searchRange >>= 1;
            const uint16_t end = mRead.U16(uint64_t{search} + searchRange * 2u);
            if (code > end)
                search += searchRange * 2u;
            --entrySelector;
            // entrySelector comes from the file and can be as high as 65535, so a failed read ends
            // the search at once.
            if (mRead.Bad())
                return -1;
        }
        search += 2;
        const uint16_t item = static_cast<uint16_t>((search - endCount) >> 1);
        // Start codes follow the end codes after 2 bytes of padding, then come the deltas and the
        // range offsets, each array segcount entries long; hence the 2, 4 and 6 bytes per segment.
        const uint16_t start = mRead.U16(uint64_t{mIndexMap} + 14 + segcount * 2u + 2 + 2u * item);
        const uint16_t last = mRead.U16(uint64_t{endCount} + 2u * item);
        if (mRead.Bad())
            return -1;
        if (code < start || code > last)
            return 0;
        // Zero means glyph = code + delta modulo 65536, so code 65 with delta -36 gives 29.
        // Otherwise the offset counts from its own position in the map, which is why that address
        // is added again.
        const uint16_t offset = mRead.U16(uint64_t{mIndexMap} + 14 + segcount * 6u + 2 + 2u * item);
        if (offset == 0)
            glyph = static_cast<uint16_t>(
                code + mRead.S16(uint64_t{mIndexMap} + 14 + segcount * 4u + 2 + 2u * item));
        else
            glyph = mRead.U16(uint64_t{offset} + static_cast<uint64_t>(code - start) * 2 + mIndexMap + 14 +
                              segcount * 6u + 2 + 2u * item);
    }
    else if (format == 12 || format == 13)
    {
        const uint32_t groups = mRead.U32(map + 12);
        // Read as signed: a count with the top bit set puts high below low, and the search finds
        // nothing.
        int64_t low = 0, high = static_cast<int32_t>(groups);
        while (low < high)
        {
            const int64_t mid = low + ((high - low) >> 1);
            const uint32_t startChar = mRead.U32(map + 16 + static_cast<uint64_t>(mid) * 12);
            const uint32_t endChar = mRead.U32(map + 16 + static_cast<uint64_t>(mid) * 12 + 4);
            if (mRead.Bad())
                return -1;
            if (static_cast<uint32_t>(code) < startChar)
                high = mid;
            else if (static_cast<uint32_t>(code) > endChar)
                low = mid + 1;
            else
            {
                const uint32_t startGlyph = mRead.U32(map + 16 + static_cast<uint64_t>(mid) * 12 + 8);
                // Format 12 counts up through the group, format 13 gives all its codes one glyph.
                // For a group starting at code 32 with glyph 3, code 65 gives 36 or 3. An index
                // too big for int32 turns negative, which Run refuses.
                glyph = static_cast<int32_t>(format == 12 ? startGlyph + static_cast<uint32_t>(code) - startChar
                                                          : startGlyph);
                break;
            }
        }
    }
    return mRead.Bad() ? -1 : glyph;
}

// points is the running total over the glyph and its nested parts. An empty glyph succeeds and
// leaves it unchanged, which is how a composite recognises a part with nothing to draw.
bool FontWalk::Glyph(int64_t glyph, int depth, uint64_t& points, Box* bounds)
{
    // Part numbers are read as signed, so one above 32767 arrives here negative.
    if (glyph < 0 || depth > kMaxCompositeDepth)
        return false;
    if (glyph >= mNumGlyphs)
        return true;  // stb treats it as empty
    uint32_t g1 = 0, g2 = 0;
    // A glyph ends where the next one starts, so two entries are read. A short entry of 300 means
    // byte 600 of glyf.
    if (mLocFormat == 0)
    {
        g1 = mGlyf + mRead.U16(mLoca + static_cast<uint64_t>(glyph) * 2) * 2u;
        g2 = mGlyf + mRead.U16(mLoca + static_cast<uint64_t>(glyph) * 2 + 2) * 2u;
    }
    else
    {
        g1 = mGlyf + mRead.U32(mLoca + static_cast<uint64_t>(glyph) * 4);
        g2 = mGlyf + mRead.U32(mLoca + static_cast<uint64_t>(glyph) * 4 + 4);
    }
    // Must come before the comparison: two failed reads give equal offsets and would pass for an
    // empty glyph.
    if (mRead.Bad())
        return false;
    if (g1 == g2)
        return true;
    const uint64_t g = g1;
    if (!mRead.Has(g, 10))
        return false;
    const int16_t contours = mRead.S16(g);
    const Box box{mRead.S16(g + 2), mRead.S16(g + 4), mRead.S16(g + 6), mRead.S16(g + 8)};
    if (box.x0 > box.x1 || box.y0 > box.y1)
        return false;
    if (bounds)
        *bounds = box;
    if (contours > 0)
    {
        // Contour ends are followed by the instruction length, the instructions, the flags, all x
        // deltas and then all y deltas; p runs through the last three.
        const uint64_t endPts = g + 10;
        const uint16_t instructions = mRead.U16(endPts + contours * 2ull);
        uint64_t p = endPts + contours * 2ull + 2 + instructions;
        // The last contour end is the index of the last point: ends 3 and 7 mean 8 points.
        const uint32_t n = 1u + mRead.U16(endPts + contours * 2ull - 2);
        // Contour ends must rise, or stb's contour walk skips past its vertex bound.
        int last = -1;
        for (int c = 0; c < contours; ++c)
        {
            const int end = mRead.U16(endPts + 2ull * c);
            if (end <= last)
                return false;
            last = end;
        }
        std::vector<uint8_t> flags(n);
        uint8_t flag = 0, repeat = 0;
        for (uint32_t i = 0; i < n; ++i)
        {
            if (repeat == 0)
            {
                flag = mRead.U8(p++);
                // Flag 8 says the next byte counts further points with the same flags, so a count
                // of 3 covers four points.
                if (flag & 8)
                    repeat = mRead.U8(p++);
            }
            else
                --repeat;
            flags[i] = flag;
        }
        int16_t x = 0;
        for (uint32_t i = 0; i < n; ++i)
        {
            // Flag 2 means a one-byte delta with flag 16 as its sign. Without flag 2, flag 16
            // means x is unchanged, and neither means a signed 16-bit delta.
            if (flags[i] & 2)
            {
                const int dx = mRead.U8(p++);
                x = static_cast<int16_t>(x + ((flags[i] & 16) ? dx : -dx));
            }
            else if (!(flags[i] & 16))
            {
                x = static_cast<int16_t>(x + mRead.S16(p));
                p += 2;
            }
            // The composite test below uses only box corners, so it relies on each point lying
            // inside the box.
            if (x < box.x0 || x > box.x1)
                return false;
        }
        int16_t y = 0;
        for (uint32_t i = 0; i < n; ++i)
        {
            // Same scheme with flags 4 and 32; p must carry on from the end of the x data.
            if (flags[i] & 4)
            {
                const int dy = mRead.U8(p++);
                y = static_cast<int16_t>(y + ((flags[i] & 32) ? dy : -dy));
            }
            else if (!(flags[i] & 32))
            {
                y = static_cast<int16_t>(y + mRead.S16(p));
                p += 2;
            }
            if (y < box.y0 || y > box.y1)
                return false;
        }
        points += n;
        return !mRead.Bad() && points <= kMaxGlyphPoints;
    }
    if (contours < 0)
    {
        uint64_t comp = g + 10;
        bool more = true;
        while (more)
        {
            // A read past the end gives flags of 0, which the next test refuses, so this loop
            // cannot run on.
            const uint16_t flags = mRead.U16(comp);
            const int16_t part = mRead.S16(comp + 2);
            comp += 4;
            // stb asserts on point-matched parts.
            if (!(flags & 2))
                return false;
            // A 2x2 matrix in the first four entries, then the offset; it starts as the identity.
            double m[6] = {1, 0, 0, 1, 0, 0};
            if (flags & 1)
            {
                m[4] = mRead.S16(comp);
                m[5] = mRead.S16(comp + 2);
                comp += 4;
            }
            else
            {
                // Byte offsets are signed: 0xFE moves the part by -2.
                m[4] = static_cast<int8_t>(mRead.U8(comp));
                m[5] = static_cast<int8_t>(mRead.U8(comp + 1));
                comp += 2;
            }
            // One scale for both axes, one for each, or a full matrix, as signed numbers with 14
            // fraction bits: 8192 is 0.5.
            if (flags & (1 << 3))
            {
                m[0] = m[3] = mRead.S16(comp) / 16384.0;
                comp += 2;
            }
            else if (flags & (1 << 6))
            {
                m[0] = mRead.S16(comp) / 16384.0;
                m[3] = mRead.S16(comp + 2) / 16384.0;
                comp += 4;
            }
            else if (flags & (1 << 7))
            {
                m[0] = mRead.S16(comp) / 16384.0;
                m[1] = mRead.S16(comp + 2) / 16384.0;
                m[2] = mRead.S16(comp + 4) / 16384.0;
                m[3] = mRead.S16(comp + 6) / 16384.0;
                comp += 8;
            }
            if (mRead.Bad())
                return false;
            Box partBox{0, 0, 0, 0};
            const uint64_t before = points;
            if (!Glyph(part, depth + 1, points, &partBox))
                return false;
            if (points != before)
            {
                // stb casts each moved point to a short; it must land inside this glyph's box.
                const double sx = std::sqrt(m[0] * m[0] + m[1] * m[1]);
                // The scale lengths multiply the offset too, as in stb: scale 0.5, offset 10 and x
                // 100 give 0.5 * (50 + 10) = 30.
                const double sy = std::sqrt(m[2] * m[2] + m[3] * m[3]);
                // A linear map takes its extremes at the corners, so four points stand for the
                // whole part.
                for (const int px : {partBox.x0, partBox.x1})
                    for (const int py : {partBox.y0, partBox.y1})
                    {
                        const double nx = sx * (m[0] * px + m[2] * py + m[4]);
                        const double ny = sy * (m[1] * px + m[3] * py + m[5]);
                        // One unit of slack: with x1 at 50, 50.5 passes and 51.5 does not.
                        if (!(nx >= box.x0 - 1 && nx <= box.x1 + 1 && ny >= box.y0 - 1 && ny <= box.y1 + 1))
                            return false;
                    }
            }
            more = flags & (1 << 5);
        }
    }
    // A header with zero contours also ends here and counts as empty.
    return !mRead.Bad();
}

// The order matters: the table offsets, character map, glyph count and loca format must be set
// before the character loop, since GlyphFor and Glyph read them.
std::string FontWalk::Run(int firstChar, int charCount, bool& kerningSafe)
{
    if (!mRead.Has(0, 12))
        return "too short for a font";
    if (mRead.Tag(0, "ttcf"))
        return "font collections are not supported";
    if (!(mRead.Tag(0, "1\0\0\0") || mRead.Tag(0, "\0\1\0\0") || mRead.Tag(0, "true")))
        return "not a TrueType font";
    // With the whole directory known to fit, a 0 from FindTable means the table is absent or its
    // offset is 0.
    if (!mRead.Has(12, 16ull * mRead.U16(4)))
        return "table directory runs past the end";
    const uint32_t cmap = FindTable("cmap");
    mLoca = FindTable("loca");
    const uint32_t head = FindTable("head");
    mGlyf = FindTable("glyf");
    mHhea = FindTable("hhea");
    mHmtx = FindTable("hmtx");
    const uint32_t kern = FindTable("kern");
    const uint32_t maxp = FindTable("maxp");
    if (!cmap || !head || !mHhea || !mHmtx || !mGlyf || !mLoca)
        return "a required table (cmap, head, hhea, hmtx, glyf, loca) is missing";
    mNumGlyphs = maxp ? mRead.U16(maxp + 4ull) : 0xffff;

    const uint16_t maps = mRead.U16(cmap + 2ull);
    for (uint32_t i = 0; i < maps && !mRead.Bad(); ++i)
    {
        const uint64_t record = cmap + 4ull + 8ull * i;
        const uint16_t platform = mRead.U16(record);
        const uint16_t encoding = mRead.U16(record + 2);
        // Subtable offsets count from the start of cmap. When several records qualify, the last
        // one wins.
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
            mIndexMap = cmap + mRead.U32(record + 4);
    }
    if (mRead.Bad())
        return "cmap table runs past the end";
    if (mIndexMap == 0)
        return "no Unicode character map";
    const uint16_t format = mRead.U16(mIndexMap);
    if (mRead.Bad() || !(format == 0 || format == 4 || format == 6 || format == 12 || format == 13))
        return "unsupported character map format";
    // A failed read gives 0 and passes the next test; the Bad test further down catches it.
    mLocFormat = mRead.U16(head + 50ull);
    if (mLocFormat > 1)
        return "bad glyph location format";
    const int ascent = mRead.S16(mHhea + 4ull);
    const int descent = mRead.S16(mHhea + 6ull);
    // The value is dropped; the read only raises the flag if the line gap lies outside the file.
    // The head read below does the same.
    mRead.S16(mHhea + 8ull);
    const uint32_t longMetrics = mRead.U16(mHhea + 34ull);
    mRead.U16(head + 18ull);
    if (mRead.Bad())
        return "head or hhea table runs past the end";
    // Scaling to a pixel height divides by this difference, so it must be positive; ascent 800 and
    // descent -200 give 1000.
    if (ascent - descent <= 0)
        return "bad vertical metrics";

    // Codes can share a glyph, above all the missing one, so each glyph is walked once.
    std::vector<bool> seen(mNumGlyphs, false);
    for (int64_t code = firstChar; code < static_cast<int64_t>(firstChar) + charCount; ++code)
    {
        const int64_t glyph = GlyphFor(static_cast<int>(code));
        if (glyph < 0 || glyph >= mNumGlyphs)
            return "character " + std::to_string(code) + " maps outside the font";
        if (seen[static_cast<size_t>(glyph)])
            continue;
        seen[static_cast<size_t>(glyph)] = true;
        const uint64_t g = static_cast<uint64_t>(glyph);
        // Glyphs below longMetrics have a 4-byte record; later ones reuse the last advance and add
        // a 2-byte bearing. With longMetrics 10, glyph 12 needs bytes 36 to 39 and 44 to 45.
        const bool metrics = g < longMetrics
                                 ? mRead.Has(mHmtx + 4 * g, 4)
                                 : longMetrics > 0 && mRead.Has(mHmtx + 4ull * (longMetrics - 1), 4) &&
                                       mRead.Has(mHmtx + 4ull * longMetrics + 2 * (g - longMetrics), 2);
        if (!metrics)
            return "glyph " + std::to_string(glyph) + " has no horizontal metrics";
        uint64_t points = 0;
        if (!Glyph(glyph, 0, points, nullptr))
            return "glyph " + std::to_string(glyph) + " outline is damaged";
    }

    // A missing or short kern table leaves this false without refusing the font.
    kerningSafe = false;
    if (kern && mRead.Has(kern, 12))
    {
        // Pairs count as used only if there is a subtable and its coverage is exactly 1. They take
        // 6 bytes each from byte 18, so 100 pairs need 600 bytes.
        const bool used = mRead.U16(kern + 2ull) >= 1 && mRead.U16(kern + 8ull) == 1;
        kerningSafe = !used || mRead.Has(kern + 18ull, 6ull * mRead.U16(kern + 10ull));
    }
    return "";
}
}

FontCheck CheckFont(const std::vector<unsigned char>& ttf, int firstChar, int charCount)
{
    FontCheck check;
    // With no characters, Run's loop would check no glyph and still pass the font.
    if (charCount <= 0)
    {
        check.mWhy = "no characters to bake";
        return check;
    }
    FontWalk walk(ttf);
    check.mWhy = walk.Run(firstChar, charCount, check.mKerningSafe);
    check.mOk = check.mWhy.empty();
    return check;
}
}
