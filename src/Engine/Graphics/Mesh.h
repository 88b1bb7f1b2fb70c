// Mesh: indexed geometry in one vertex array: positions at attribute 0,
// texture coordinates at attribute 1, 32-bit indices. The graphics system owns
// the shared unit quad; text and line components own their own meshes.
//
// The lists are kept on the CPU as well; without a GL context Upload only
// keeps them.
//
// Usage: mesh.mPositions = {...}; mesh.mTexCoords = {...}; mesh.mIndices = {...}; mesh.Upload(false);
#pragma once

#include "Engine/Core/Vector.h"

#include <array>
#include <cstdint>
#include <vector>

class Mesh
{
public:
    explicit Mesh(bool isTriangles = true);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Uploads all three lists, with the dynamic-draw hint when dynamic.
    void Upload(bool dynamic);
    // Element count of a draw: indices for triangles, positions for lines.
    size_t DrawCount() const;

    bool mIsTriangles = true;
    unsigned int mVertexArray = 0;
    std::array<unsigned int, 3> mBuffers{};
    std::vector<Vec2> mPositions;
    std::vector<Vec2> mTexCoords;
    std::vector<uint32_t> mIndices;
};

// The shared quad: corners at +-0.5, texture coordinates 0..1, two triangles.
void FillUnitQuad(Mesh& mesh);
