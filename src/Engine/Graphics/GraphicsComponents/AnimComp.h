// Graphics::AnimComp: a Renderable that plays a sprite-sheet animation. The
// atlas is a grid of CompRows x CompColumns equal cells numbered row by row
// from the top-left; Update shows each cell for its CompDelays entry (at most
// one cell per frame) and Draw hands the cell's corners to the animation
// program. Mirroring comes from a negative x scale of the transform.
//
// Rows or columns below 1 (outside the data model) are drawn as 1.
//
// Usage: anim->CompDelays = {0.1f, 0.1f}; anim->CompSprites = 2; anim->mFrame = 0;
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"

#include <cstdint>
#include <vector>

namespace Graphics
{
class AnimComp : public Renderable
{
public:
    AnimComp();
    PROPERTY_LIST("mAtlasName, CompRows, CompColumns, CompSprites, CompDuration, CompDelays, mLayer, originalColor",
                  mAtlasName, CompRows, CompColumns, CompSprites, CompDuration, CompDelays, mLayer, originalColor)

    void Initialize() override;
    void Update() override;
    void Draw(Camera* camera) override;
    bool SpriteCell(Vec2& start, Vec2& end) const override;

    // Advances by dt seconds of frame time (Update passes the frame's mDt).
    void Advance(float dt);
    // Lower-left (start) and upper-right (end) texture coordinates of cell mFrame.
    void CellCorners(Vec2& start, Vec2& end) const;

    std::string mAtlasName = "Default.png";
    uint32_t mFrame = 0;
    float mFrameTime = 0.0f;
    bool mLoop = true;
    bool mPlaying = true;
    bool mFlipped = false;
    int CompRows = 1;
    int CompColumns = 1;
    int CompSprites = 1;
    float CompDuration = 2.0f;
    float mSpeed = 1.0f;
    std::vector<float> CompDelays;
};
}
