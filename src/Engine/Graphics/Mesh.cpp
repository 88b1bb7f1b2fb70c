/*
 * Keeps geometry in CPU lists and copies it to GL buffers under one vertex array. The constructor
 * makes the GL names, Upload fills them, and DrawCount tells the drawer how many elements to ask
 * for.
 */
#include "Engine/Graphics/Mesh.h"

#include "Engine/Graphics/GraphicsSystem.h"

#include <GL/glew.h>

namespace
{
bool HasContext() { return GraphicsSystem::Instance().mHasContext; }

// The mesh's vertex array must be bound: it records the attribute together with the buffer bound
// here.
void UploadPairs(GLuint buffer, GLuint attribute, const std::vector<Vec2>& pairs, GLenum usage)
{
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pairs.size() * sizeof(Vec2)), pairs.data(), usage);
    glVertexAttribPointer(attribute, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(attribute);
}
}

static_assert(sizeof(Vec2) == 2 * sizeof(float), "positions are uploaded as tightly packed float pairs");

Mesh::Mesh(bool isTriangles) : mIsTriangles(isTriangles)
{
    // The names stay 0 without a context, and Upload keeps skipping such a mesh even if a context
    // comes later.
    if (!HasContext())
        return;
    glGenVertexArrays(1, &mVertexArray);
    glGenBuffers(3, mBuffers.data());
}

Mesh::~Mesh()
{
    if (!HasContext())
        return;
    if (mVertexArray)
        glDeleteVertexArrays(1, &mVertexArray);
    // The three names are made together, so the first stands for all.
    if (mBuffers[0])
        glDeleteBuffers(3, mBuffers.data());
}

void Mesh::Upload(bool dynamic)
{
    if (!HasContext() || !mVertexArray)
        return;
    const GLenum usage = dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(mVertexArray);
    UploadPairs(mBuffers[0], 0, mPositions, usage);
    UploadPairs(mBuffers[1], 1, mTexCoords, usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mBuffers[2]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mIndices.size() * sizeof(uint32_t)),
                 mIndices.data(), usage);
    // Unbound last, so later index buffer bindings do not change this mesh.
    glBindVertexArray(0);
}

// The unit quad gives 6. Renderable::Draw passes this count to glDrawElements for lines too, so a
// line mesh needs at least one index per position.
size_t Mesh::DrawCount() const { return mIsTriangles ? mIndices.size() : mPositions.size(); }

void FillUnitQuad(Mesh& mesh)
{
    mesh.mIsTriangles = true;
    mesh.mPositions = {{-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}};
    mesh.mTexCoords = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    // Two counter-clockwise triangles sharing the diagonal from top left to bottom right.
    mesh.mIndices = {0, 1, 2, 0, 2, 3};
}
