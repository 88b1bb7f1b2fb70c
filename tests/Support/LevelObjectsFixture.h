// LevelObjectsFixture: a PlayerFixture on the level-objects level (a door, two
// levers, a tongue-tip stand-in, the player), with helpers to hit an object
// with another's collider and to run a span of seconds; boxes come from
// MakeStaticBox (ColliderBox.h).
//
// Usage: class MyTest : public LevelObjectsFixture {};
//        StartLevelObjects(); Touch(Tip(), FindObjectByName("lever")); Seconds(2.5);
#pragma once

#include "Support/ColliderBox.h"
#include "Support/PlayerFixture.h"

#include <string>

class LevelObjectsFixture : public PlayerFixture
{
protected:
    void StartLevelObjects(const std::string& level = "level-objects.level");
    // Sends target an OnCollisionStarted between the two objects' colliders (other first).
    void Touch(GameObject* other, GameObject* target);
    // Runs frames until at least the given seconds of frame time have passed; returns the time run.
    float Seconds(float seconds);
    // Runs one frame and returns its frame time.
    float Frame();
    GameObject* Tip() const;
};
