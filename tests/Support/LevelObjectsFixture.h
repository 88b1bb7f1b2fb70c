// LevelObjectsFixture: a PlayerFixture on the level-objects level (a door, two
// levers, a tongue-tip stand-in, the player), with helpers to add boxes,
// to hit an object with another's collider and to run a span of seconds.
//
// Usage: class MyTest : public LevelObjectsFixture {};
//        StartLevelObjects(); Touch(Tip(), FindObjectByName("lever")); Seconds(2.5);
#pragma once

#include "Support/PlayerFixture.h"

#include <string>

class LevelObjectsFixture : public PlayerFixture
{
protected:
    void StartLevelObjects(const std::string& level = "level-objects.level");
    // A static box with a collider in the group (a ghost if asked).
    GameObject* MakeBox(const std::string& name, Vec2 position, Vec2 size, const std::string& group,
                        bool ghost = false);
    // Sends target an OnCollisionStarted between the two objects' colliders (other first).
    void Touch(GameObject* other, GameObject* target);
    // Runs frames until at least the given seconds of frame time have passed; returns the time run.
    float Seconds(float seconds);
    // Runs one frame and returns its frame time.
    float Frame();
    GameObject* Tip() const;
};
