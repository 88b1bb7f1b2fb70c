/*
 * Steps through the cells of a sprite sheet over time and gives the current cell's corners to the
 * shader. Update passes the frame time to Advance, which moves mFrame; CellCorners works out
 * texture coordinates from mFrame whenever Draw or SpriteCell asks, so no corners are stored.
 */
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/TextureCache.h"

#include <GL/glew.h>

#include <algorithm>
#include <typeinfo>

namespace Graphics
{
AnimComp::AnimComp()
{
    m_name = "Animation Component";
    mProgram = GraphicsSystem::Instance().GetProgram(kAnimationProgram);
    mTexture = GetTexture("Default.png");
}

void AnimComp::Initialize()
{
    Renderable::Initialize();
    mTexture = GetTexture(mAtlasName);
}

void AnimComp::Update() { Advance(static_cast<float>(FRC::FrameRateController::Instance().mDt)); }

void AnimComp::Advance(float dt)
{
    if (!mTexture)
        return;
    // Time adds up even while mPlaying is false, so after a pause the next cell can come at once.
    mFrameTime += dt * mSpeed;
    if (!mPlaying)
        return;
    // A cell without a delay entry is held indefinitely; the test also keeps the index below in
    // range.
    if (mFrame >= CompDelays.size())
        return;
    if (!(mFrameTime > CompDelays[mFrame]))
        return;
    ++mFrame;
    // The overshoot is dropped, not carried over: with a delay of 0.1 and a dt of 0.25 one cell
    // passes and the other 0.15 is lost.
    mFrameTime = 0.0f;
    if (static_cast<int64_t>(mFrame) < CompSprites)
        return;
    if (mLoop)
        mFrame = 0;
    else
        mPlaying = false;
}

void AnimComp::CellCorners(Vec2& start, Vec2& end) const
{
    const uint32_t columns = static_cast<uint32_t>(std::max(CompColumns, 1));
    const uint32_t rows = static_cast<uint32_t>(std::max(CompRows, 1));
    const uint32_t row = mFrame / columns;
    const uint32_t col = mFrame % columns;
    const float cellWidth = 1.0f / static_cast<float>(columns);
    const float cellHeight = 1.0f / static_cast<float>(rows);
    // Texture v runs upward while rows count downward, hence the 1 minus. With 2 rows and 4
    // columns, mFrame 5 is row 1, column 1: start (0.25, 0), end (0.5, 0.5).
    start = {static_cast<float>(col) * cellWidth, 1.0f - static_cast<float>(row + 1) * cellHeight};
    end = {static_cast<float>(col + 1) * cellWidth, 1.0f - static_cast<float>(row) * cellHeight};
}

bool AnimComp::SpriteCell(Vec2& start, Vec2& end) const
{
    // Compares the exact type, so an object of a class derived from AnimComp gets false and its
    // outputs stay untouched.
    if (typeid(*this) != typeid(AnimComp))
        return false;
    CellCorners(start, end);
    return true;
}

void AnimComp::Draw(Camera* camera)
{
    if (mIsVisible)
    {
        if (!mProgram)
            return;
        if (GraphicsSystem::Instance().mHasContext)
        {
            // glUniform2f writes to the program in use, so this has to come before the two corner
            // uniforms.
            glUseProgram(mProgram->mGLName);
            Vec2 start;
            Vec2 end;
            CellCorners(start, end);
            const int startLocation = mProgram->UniformLocation("StartPos");
            if (startLocation == -1)
                ReportMissingUniform(mProgram, "StartPos");
            else
                glUniform2f(startLocation, start.x, start.y);
            const int endLocation = mProgram->UniformLocation("EndPos");
            if (endLocation == -1)
                ReportMissingUniform(mProgram, "EndPos");
            else
                glUniform2f(endLocation, end.x, end.y);
        }
    }
    Renderable::Draw(camera);
}
}
