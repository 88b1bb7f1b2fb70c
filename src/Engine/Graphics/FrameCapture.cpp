/*
 * Copies the GL back buffer into memory and turns that copy into a PNG. ReadFramePixels fills a
 * FramePixels with width * height * 4 bytes, and EncodeFramePng checks that size again before it
 * flips the rows and compresses them. A frame that could not be read stays empty, encodes to an
 * empty string and makes WriteFramePng return false before the disk is touched.
 */
#include "Engine/Graphics/FrameCapture.h"

#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Platform/AtomicFile.h"

#include <GL/glew.h>
#include <stb_image_write.h>

#include <algorithm>

std::array<uint8_t, 4> FramePixels::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return {0, 0, 0, 0};
    // Widened to size_t before multiplying, so large frames don't overflow int. In a 320 wide
    // frame, pixel (10, 20) starts at (20 * 320 + 10) * 4 = 25640.
    const size_t i = (static_cast<size_t>(y) * mWidth + x) * 4;
    return {mRgba[i], mRgba[i + 1], mRgba[i + 2], mRgba[i + 3]};
}

FramePixels ReadFramePixels(int width, int height)
{
    FramePixels frame;
    if (!GraphicsSystem::Instance().mHasContext || width <= 0 || height <= 0)
        return frame;
    frame.mWidth = width;
    frame.mHeight = height;
    frame.mRgba.resize(static_cast<size_t>(width) * height * 4);
    // Alignment 1 means GL puts no padding between rows, which the buffer size and At both count
    // on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.mRgba.data());
    return frame;
}

std::string EncodeFramePng(const FramePixels& frame)
{
    std::string png;
    if (frame.mWidth <= 0 || frame.mHeight <= 0 ||
        frame.mRgba.size() != static_cast<size_t>(frame.mWidth) * frame.mHeight * 4)
        return png;
    const size_t stride = static_cast<size_t>(frame.mWidth) * 4;
    // PNG rows go top first; GL's go bottom first.
    std::vector<uint8_t> rows(frame.mRgba.size());
    // In a 180 row frame, output row 0 comes from source row 179.
    for (int y = 0; y < frame.mHeight; ++y)
        std::copy_n(frame.mRgba.data() + (frame.mHeight - 1 - y) * stride, stride, rows.data() + y * stride);
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    // A failed encode may already have appended bytes; clearing them keeps empty as the one sign
    // of failure.
    if (stbi_write_png_to_func(append, &png, frame.mWidth, frame.mHeight, 4, rows.data(), static_cast<int>(stride)) ==
        0)
        png.clear();
    return png;
}

bool WriteFramePng(const FramePixels& frame, const std::string& path, std::string* error)
{
    // Encoded in memory first, so a full disk can never leave half a picture under the final name.
    const std::string png = EncodeFramePng(frame);
    if (png.empty())
    {
        if (error)
            *error = "Could not write " + path + ": there is no frame to save";
        return false;
    }
    return WriteFileAtomically(path, png, error);
}
