/*
 * Checks fish movement with plain rectangles. Each level's objects are sorted into water tiles,
 * solid floor boxes and fish, and every fish gets a pond box built from the tiles around its
 * initial position. The level then runs one frame at a time, and each fish's box is compared with
 * its pond and with every solid. ponds[i] belongs to swimmers[i], so the two lists must stay in
 * the same order.
 */
#include "Support/Playthrough.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/FishMovement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
struct Box
{
    float mX0, mY0, mX1, mY1;
    // Shared edges count for Contains and Touches but not for Overlaps: a fish may brush a block,
    // and tiles that merely meet still join. All three tests need mX0 <= mX1 and mY0 <= mY1.
    bool Contains(const Box& b) const { return b.mX0 >= mX0 && b.mX1 <= mX1 && b.mY0 >= mY0 && b.mY1 <= mY1; }
    bool Overlaps(const Box& b) const { return b.mX0 < mX1 && mX0 < b.mX1 && b.mY0 < mY1 && mY0 < b.mY1; }
    bool Touches(const Box& b) const { return b.mX0 <= mX1 && mX0 <= b.mX1 && b.mY0 <= mY1 && mY0 <= b.mY1; }
};

Box BoxOf(const Transform2D& t)
{
    // A negative scale would swap the edges, hence fabs: position 100 with scale -40 gives
    // 80..120.
    const float w = std::fabs(t.mScale.x) / 2, h = std::fabs(t.mScale.y) / 2;
    return {t.mPosition.x - w, t.mPosition.y - h, t.mPosition.x + w, t.mPosition.y + h};
}

// The water a fish starts in: the water tiles around its start, joined.
Box PondAround(const Vec2& start, const std::vector<Box>& water, bool& found)
{
    // A box of no size lets Contains work as a point test. It is returned unchanged, with found
    // false, if no tile holds the start.
    Box pond{start.x, start.y, start.x, start.y};
    found = false;
    std::vector<bool> taken(water.size(), false);
    // Passes repeat until one adds nothing, because a tile early in the list may touch the pond
    // only after a later one has joined. Each tile is taken once, so the loop ends.
    for (bool grew = true; grew;)
    {
        grew = false;
        for (size_t i = 0; i < water.size(); ++i)
            if (!taken[i] && (found ? pond.Touches(water[i]) : water[i].Contains(pond)))
            {
                taken[i] = grew = true;
                // Joining keeps the bounding box: tiles spanning 0..100 and 100..200 become
                // 0..200.
                pond = found ? Box{std::min(pond.mX0, water[i].mX0), std::min(pond.mY0, water[i].mY0),
                                   std::max(pond.mX1, water[i].mX1), std::max(pond.mY1, water[i].mY1)}
                             : water[i];
                found = true;
            }
    }
    return pond;
}
}

class FishPondTest : public PlaythroughFixture
{
};

// Every fish of every play level swims inside the water it starts in, and
// never through the ground or a platform in the pond, over a few whole
// rounds of its path.
TEST_F(FishPondTest, FishStayInTheirPonds)
{
    int fish = 0;
    for (const char* level : {"Tutorial.level", "Meadow.level", "Grove.level", "Forest.level"})
    {
        StartLevel(level, "Data/Levels/");
        std::vector<Box> water;
        std::vector<Box> solid;
        std::vector<GameObject*> swimmers;
        for (const auto& object : GameObjectManager::Instance().mObjects)
        {
            if (!object->mTransform)
                continue;
            if (auto* sprite = object->GetComponent<Graphics::Renderable>(); sprite && sprite->mTextureName == "Water.png")
                water.push_back(BoxOf(*object->mTransform));
            // Ghost colliders and groups other than "floor" are left out, so fish may pass through
            // those.
            if (auto* collider = object->GetComponent<Collider>(); collider && !collider->isGhost &&
                                                                    collider->mGroup.mName == "floor")
            {
                const WorldBox b = collider->GetWorldBox();
                solid.push_back({b.mCenter.x - std::fabs(b.mSize.x) / 2, b.mCenter.y - std::fabs(b.mSize.y) / 2,
                                 b.mCenter.x + std::fabs(b.mSize.x) / 2, b.mCenter.y + std::fabs(b.mSize.y) / 2});
            }
            if (object->GetComponent<FishMovement>())
                swimmers.push_back(object.get());
        }
        std::vector<Box> ponds;
        for (GameObject* swimmer : swimmers)
        {
            ++fish;
            bool found = false;
            ponds.push_back(PondAround(swimmer->GetComponent<FishMovement>()->InitialPosition, water, found));
            EXPECT_TRUE(found) << level << ": \"" << swimmer->mName << "\" starts out of the water";
        }
        // HasFailure covers the whole test, so one failure ends the frame loop after that frame
        // and skips it for later levels, whose starting positions are still checked.
        for (int frame = 0; frame < 1500 && !HasFailure(); ++frame)
        {
            Play(PlaythroughScript::Parse("1 - - -"));
            for (size_t i = 0; i < swimmers.size(); ++i)
            {
                const Box at = BoxOf(*swimmers[i]->mTransform);
                EXPECT_TRUE(ponds[i].Contains(at))
                    << level << ": \"" << swimmers[i]->mName << "\" leaves its pond at frame " << frame << ": x "
                    << at.mX0 << ".." << at.mX1 << ", y " << at.mY0 << ".." << at.mY1 << " (pond x " << ponds[i].mX0
                    << ".." << ponds[i].mX1 << ", y " << ponds[i].mY0 << ".." << ponds[i].mY1 << ")";
                for (const Box& block : solid)
                    EXPECT_FALSE(block.Overlaps(at))
                        << level << ": \"" << swimmers[i]->mName << "\" swims into the ground at frame " << frame;
            }
        }
    }
    // Fails if no level had a fish, since the loops would then have checked nothing.
    EXPECT_GT(fish, 0);
}
