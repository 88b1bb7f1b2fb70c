// TongueFixture: the player on the tongue course (tests/Fixtures/Levels/
// tongue-course.level) with a scripted mouse: Click puts the cursor at a
// world point and presses the left button for one frame, as the window's
// events would. The tongue's, camouflage's and counters' process-wide values
// are reset around every test.
//
// Usage: class MyTest : public TongueFixture {};  StartTongueCourse(); Click({0, 1000}); EXPECT_TRUE(Tongue());
#pragma once

#include "Engine/Core/Vector.h"
#include "Support/PlayerFixture.h"

class GameObject;
class TongueComponent;

class TongueFixture : public PlayerFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    void StartTongueCourse();
    // Cursor at the world point, left button down for the next frame, released after it.
    void Click(Vec2 world, int button = 0);
    GameObject* Object(const char* name) const;
    GameObject* Tongue() const;
    TongueComponent* TongueOf() const;
    Vec2 PositionOf(const char* name) const;
    // Alpha of the object's animation (the body, the heads).
    float AlphaOf(const char* name) const;
    // Frames until the tongue is gone (false if it outlives maxFrames).
    bool RunUntilTongueGone(int maxFrames);

    static Vec2 sCursor;
};
