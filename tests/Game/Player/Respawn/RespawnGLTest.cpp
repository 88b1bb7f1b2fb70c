// What the player sees after dying: whatever killed it, the respawned player
// stands at the respawn point with its body and its head drawn.

#include "Engine/Core/Engine.h"
#include "Engine/Core/FrameRateController.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/RenderLayer.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/StateMachine/State.h"

#include "Support/GLFixture.h"
#include "Support/RecordingComponents.h"

#include <cmath>
#include <ostream>
#include <string>

namespace
{
// One way of dying: the name used for the test and its picture, the object to touch, and how many
// touches it takes.
struct DeathKind
{
    const char* mName;
    const char* mHazard;
    // Steam only hurts a fresh player; the second touch kills.
    int mTouches;
};

void PrintTo(const DeathKind& kind, std::ostream* out) { *out << kind.mName; }

constexpr Vec2 kRespawnPoint{0.0f, 90.0f};
// World units shown across the 320 x 180 frame: two per pixel.
constexpr Vec2 kView{640.0f, 360.0f};

// Runs the same death and respawn once per kind, in a level that holds the hazards under the names
// given in the cases.
class RespawnKindsGLTest : public GLFixture, public ::testing::WithParamInterface<DeathKind>
{
protected:
    void SetUp() override
    {
        GLFixture::SetUp();
        PlayerStateMachine::GloveCounter = 0;
        LoadFixtureLevel("respawn-kinds.level");
        FRC::FrameRateController::Instance().Initialize();
        GameObject* listener = GameObjectManager::Instance().CreateObject("respawn listener", true);
        // Its count of respawns is what tells a hurt, which leaves it at 0, from a death, which
        // makes it 1.
        mRespawns = listener->AddComponent<RespawnListener>();
    }

    GameObject* Player() const { return FindObjectByName("player"); }
    std::string StateName() const
    {
        // The name is empty while there is no machine or no current state, so a comparison with a
        // state's name just fails. The player itself has to exist.
        auto* machine = Player()->GetComponent<PlayerStateMachine>();
        return machine && machine->mCurrentState ? machine->mCurrentState->mName : std::string();
    }

    // Puts the player beside the hazard's centre, overlapping it, at rest.
    void Touch(const char* hazard)
    {
        GameObject* object = FindObjectByName(hazard);
        ASSERT_TRUE(object && object->mTransform) << hazard;
        // The centres end up 100 units apart. A body 105 wide reaches 52.5 towards the hazard, so
        // the two overlap only if the hazard extends more than 47.5 to its left.
        Player()->mTransform->mPosition = {object->mTransform->mPosition.x - 100.0f, kRespawnPoint.y};
        Player()->GetComponent<RigidBody>()->mVelocity = {0.0f, 0.0f};
    }

    // Asks after each frame, never before the first, so even a condition that already holds costs
    // one frame. False means the frames ran out.
    template <typename Done>
    bool RunUntil(Done done, int maxFrames)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            RunFrame();
            if (done())
                return true;
        }
        return false;
    }

    // The frame as the play camera sees it around the player.
    FramePixels Shot()
    {
        Graphics::Camera* camera = GraphicsSystem::Instance().mLayers[1]->mCamera.Get();
        // With the camera centred on the player, the player's position falls on the middle of the
        // frame, 160 and 90. The rectangle in DrawnPixels is worked out from that.
        camera->mPosition = Player()->mTransform->mPosition;
        camera->mViewSize = kView;
        return DrawFrame();
    }

    // The outside count finds a part drawn in the wrong place, which the inside count alone would
    // not show.
    struct Difference
    {
        int mInside = 0;
        int mOutside = 0;
    };

    // Pixels that change when the object is not drawn, inside and outside its quad's screen rectangle.
    Difference DrawnPixels(const char* name)
    {
        // An object that is missing or has no animation gives 0 and 0, which fails the caller's
        // check for enough pixels inside.
        GameObject* object = FindObjectByName(name);
        auto* anim = object ? object->GetComponent<Graphics::AnimComp>() : nullptr;
        if (!anim)
            return {};
        const FramePixels shown = Shot();
        // Only this object's visibility differs between the two shots, so whatever changes was
        // drawn by it. It is switched on again before returning, because the next measurement
        // needs the whole player drawn.
        anim->mIsVisible = false;
        const FramePixels hidden = Shot();
        anim->mIsVisible = true;

        const Vec2 centre = object->mTransform->mPosition - Player()->mTransform->mPosition;
        // The width can be negative when a sprite is mirrored, hence the absolute value.
        const Vec2 half{std::fabs(object->mTransform->mScale.x) / 2.0f, object->mTransform->mScale.y / 2.0f};
        // 640 units over 320 pixels make 2 units per pixel. For the body, 105 x 180 and centred on
        // the player, left is 160 - 26.25 - 1 = 132.75, right is 187.25, bottom is 44 and top is
        // 136.
        const float perPixel = kView.x / kWidth;
        // One pixel of slack for the edges' rounding.
        const float left = kWidth / 2.0f + (centre.x - half.x) / perPixel - 1.0f;
        const float right = kWidth / 2.0f + (centre.x + half.x) / perPixel + 1.0f;
        const float bottom = kHeight / 2.0f + (centre.y - half.y) / perPixel - 1.0f;
        const float top = kHeight / 2.0f + (centre.y + half.y) / perPixel + 1.0f;
        Difference difference;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                const auto a = shown.At(x, y);
                const auto b = hidden.At(x, y);
                // Differences within the tolerance of 8 do not count as drawn pixels.
                if (NearColour(a, b[0], b[1], b[2], 8))
                    continue;
                const bool inside = x >= left && x <= right && y >= bottom && y <= top;
                ++(inside ? difference.mInside : difference.mOutside);
            }
        return difference;
    }

    RespawnListener* mRespawns = nullptr;
};

TEST_P(RespawnKindsGLTest, TheRespawnedPlayerIsDrawnWithBodyAndHead)
{
    const DeathKind& kind = GetParam();
    RunFrame();
    // Starts at 1 to leave the last touch for the lethal one below. Steam, with two touches, goes
    // through here once; the kinds with one touch skip it.
    for (int touch = 1; touch < kind.mTouches; ++touch)
    {
        Touch(kind.mHazard);
        // The hurt has to be seen first. The player is idle before the touch takes effect, so
        // waiting for Idle_State alone would succeed too early.
        ASSERT_TRUE(RunUntil([&] { return StateName() == "Damage_State"; }, 10)) << "hurt";
        ASSERT_TRUE(RunUntil([&] { return StateName() == "Idle_State"; }, 300)) << "stands up again";
        ASSERT_EQ(mRespawns->mCalls, 0) << "a hurt is not a death";
    }
    Touch(kind.mHazard);
    ASSERT_TRUE(RunUntil([&] { return mRespawns->mCalls > 0; }, 600)) << "never respawned";
    // Further frames let the player settle at the respawn point and would bring out a second
    // respawn.
    for (int i = 0; i < 10; ++i)
        RunFrame();
    EXPECT_EQ(mRespawns->mCalls, 1) << "one death, one respawn";
    ASSERT_EQ(StateName(), "Idle_State");
    ASSERT_NEAR(Player()->mTransform->mPosition.x, kRespawnPoint.x, 1.0f);
    ASSERT_NEAR(Player()->mTransform->mPosition.y, kRespawnPoint.y, 5.0f);

    const std::string path = SaveFrame(Shot(), std::string("respawn-") + kind.mName + ".png");
    // Body and head are 105 x 180 units, about 52 x 90 pixels; a quarter of that is their opaque art.
    const Difference body = DrawnPixels("player");
    // 52 x 90 is 4680 pixels and a quarter of that 1170, so 800 leaves room for the art to change
    // a little.
    EXPECT_GT(body.mInside, 800) << "the body is not drawn; see " << path;
    EXPECT_EQ(body.mOutside, 0) << "the body is drawn away from the player";
    const Difference head = DrawnPixels("PlayerHead");
    EXPECT_GT(head.mInside, 500) << "the head is not drawn; see " << path;
    EXPECT_EQ(head.mOutside, 0) << "the head is drawn away from the player";
}

// GoogleTest accepts only letters, digits and underscores in these names, which is why
// "FlashingLaser" stands beside the hazard "flashing laser".
INSTANTIATE_TEST_SUITE_P(Kinds, RespawnKindsGLTest,
                         ::testing::Values(DeathKind{"Steam", "steam", 2}, DeathKind{"Sheep", "sheep", 1},
                                           DeathKind{"Laser", "laser", 1},
                                           DeathKind{"FlashingLaser", "flashing laser", 1},
                                           DeathKind{"Wolf", "wolf", 1}),
                         [](const auto& info) { return std::string(info.param.mName); });
}
