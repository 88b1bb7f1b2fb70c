/*
 * Turns a PNG on disk into RGBA pixels and, when a GL context exists, into a GL texture. The work
 * is in two halves: DecodeImageFile checks, decodes and flips the file and builds its alpha map
 * without touching GL, and LoadDecoded reports what happened and uploads the result. Load runs
 * both in a row, while a caller with its own threads can run them apart. LoadPixels skips the file
 * and joins at UploadRows, which expects the bottom row first.
 */
#include "Engine/Graphics/Texture.h"

#include "Engine/Core/FileReads.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Platform/ContentFile.h"
#include "Engine/Serialization/LoadContext.h"

#include <GL/glew.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace Graphics
{
Texture::~Texture()
{
    if (mGLName && GraphicsSystem::Instance().mHasContext)
        glDeleteTextures(1, &mGLName);
}

namespace
{
// stb_image grows its buffer to what a data chunk claims before reading it,
// so a few bytes claiming 2 GB would allocate 2 GB.
bool ChunksFitTheFile(FILE* file)
{
    bool fit = true;
    if (std::fseek(file, 0, SEEK_END) == 0)
    {
        const long size = std::ftell(file);
        // A header without its CRC still counts: the decoder reads the claim first.
        for (long at = 8; at + 8 <= size;)
        {
            unsigned char header[8];
            if (std::fseek(file, at, SEEK_SET) != 0 || std::fread(header, 1, sizeof header, file) != sizeof header)
                break;
            // PNG lengths are big-endian: bytes 00 00 01 00 give 256. The first byte is widened
            // before its shift because a value of 0x80 or more would not fit an int.
            const unsigned long length = (static_cast<unsigned long>(header[0]) << 24) | (header[1] << 16) |
                                         (header[2] << 8) | header[3];
            // The loop condition keeps the subtraction from going negative. In a 100-byte file
            // with a chunk at 33, 59 bytes follow its header, so a claim of 60 fails.
            if (length > static_cast<unsigned long>(size - at - 8))
            {
                fit = false;
                break;
            }
            if (std::memcmp(header + 4, "IEND", 4) == 0)
                break;
            // The 12 covers length, type and CRC, 4 bytes each. The 13-byte IHDR at 8 puts the
            // next chunk at 33.
            at += 12 + static_cast<long>(length);
        }
    }
    std::rewind(file);
    return fit;
}

// Why the file must not reach the decoder, or empty. stb_image guesses the
// format from the bytes; only its PNG reader is ever meant to see content.
std::string RefusalReason(FILE* file)
{
    static const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char signature[8] = {};
    const size_t read = std::fread(signature, 1, sizeof signature, file);
    std::rewind(file);
    if (read != sizeof signature || std::memcmp(signature, kPngSignature, sizeof signature) != 0)
        return "not a PNG file";
    if (!ChunksFitTheFile(file))
        return "a chunk claims more bytes than the file holds";
    // A header stb_image cannot parse yields no reason here, so ReadImageSize tests the second
    // stbi_info_from_file call itself. A side of exactly kMaxTextureSide passes.
    int width = 0, height = 0, channels = 0;
    // stbi_info_from_file leaves the file where it was.
    if (stbi_info_from_file(file, &width, &height, &channels) &&
        (width > kMaxTextureSide || height > kMaxTextureSide))
        return "image of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is larger than " +
               std::to_string(kMaxTextureSide) + " x " + std::to_string(kMaxTextureSide);
    return {};
}
}

void DecodedImage::FreePixels::operator()(unsigned char* pixels) const { stbi_image_free(pixels); }

DecodedImage DecodeImageFile(const char* path)
{
    DecodedImage image;
    std::string why;
    // A missing file leaves mOpened false and mRefusal empty, so LoadDecoded neither notes a read
    // nor reports anything.
    if (FILE* file = OpenContentFile(path, &why))
    {
        image.mOpened = true;
        image.mRefusal = RefusalReason(file);
        if (image.mRefusal.empty())
        {
            int channels = 0;
            // The final 4 forces RGBA whatever the file stores, which the flip's row size of width
            // * 4 depends on. The result is null when decoding fails.
            image.mPixels.reset(stbi_load_from_file(file, &image.mWidth, &image.mHeight, &channels, 4));
            // Here rather than at upload, so a worker thread does it.
            FlipRowsInPlace(image.mPixels.get(), image.mWidth, image.mHeight);
            image.mAlpha.Build(image.mPixels.get(), image.mWidth, image.mHeight);
        }
        std::fclose(file);
    }
    else if (!IsMissingFileError(why))
    {
        // Not a plain file, or too large: told on the main thread like any other refusal.
        const std::string prefix = std::string(path) + ": ";
        // LoadDecoded puts the path in front again, so keeping it here would print it twice.
        image.mRefusal = why.rfind(prefix, 0) == 0 ? why.substr(prefix.size()) : why;
    }
    return image;
}

bool ReadImageSize(const char* path, int& width, int& height)
{
    FILE* file = OpenContentFile(path);
    if (!file)
        return false;
    int channels = 0;
    const bool known = RefusalReason(file).empty() && stbi_info_from_file(file, &width, &height, &channels);
    std::fclose(file);
    return known;
}

bool Texture::Load(const char* path)
{
    DecodedImage image = DecodeImageFile(path);
    return LoadDecoded(path, image);
}

bool Texture::LoadDecoded(const char* path, DecodedImage& image)
{
    if (image.mOpened)
        NoteFileRead(path);
    if (!image.mRefusal.empty())
        serialization::ReportLoadProblem(std::string(path) + ": " + image.mRefusal + ", not loaded");
    if (!image.mPixels)
    {
        // Drops any earlier GL texture and alpha map but leaves mWidth and mHeight alone, so a
        // caller that set them ahead must zero them itself.
        LoadPixels(nullptr, 0, 0);
        return false;
    }
    UploadRows(image.mPixels.get(), image.mWidth, image.mHeight);
    // Must follow UploadRows, which clears mAlpha. The move empties the caller's image, so it can
    // be loaded only once.
    mAlpha = std::move(image.mAlpha);
    image.mPixels.reset();
    return true;
}

void Texture::LoadPixels(unsigned char* pixels, int width, int height)
{
    if (pixels)
        FlipRowsInPlace(pixels, width, height);
    UploadRows(pixels, width, height);
    if (pixels)
        mAlpha.Build(pixels, width, height);
}

void Texture::UploadRows(const unsigned char* pixels, int width, int height)
{
    const bool hasContext = GraphicsSystem::Instance().mHasContext;
    if (mGLName)
    {
        if (hasContext)
            glDeleteTextures(1, &mGLName);
        mGLName = 0;
    }
    mAlpha.Clear();
    if (!pixels)
        return;
    // Set outside the context check so that the size is known without GL too.
    mWidth = width;
    mHeight = height;
    if (hasContext)
    {
        glGenTextures(1, &mGLName);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, mGLName);
        // Rows of width * 4 bytes always meet this alignment, so GL expects no padding between
        // them.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, mWidth, mHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        const float border[4] = {1.0f, 0.0f, 0.0f, 0.0f};
        glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
        // Only level 0 is uploaded. GL's default minifying filter wants mipmaps, and without them
        // the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
}

void FlipRowsInPlace(unsigned char* pixels, int width, int height)
{
    if (!pixels || width <= 0 || height <= 1)
        return;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // With height 5, rows 0 and 4 swap, then 1 and 3, and row 2 stays. Running to the full height
    // would swap everything back.
    for (int r = 0; r < height / 2; ++r)
        std::swap_ranges(pixels + r * rowBytes, pixels + (r + 1) * rowBytes,
                         pixels + static_cast<size_t>(height - 1 - r) * rowBytes);
}
}
