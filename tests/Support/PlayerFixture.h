// PlayerFixture: the engine started headless on a player level, with keys
// pressed the way the window's event handling would (raw 1 down, 0 up, seen
// from the next frame's input update) and a journal of the state names the
// player's machine enters, one entry per switch.
//
// Usage: class MyTest : public PlayerFixture {};
//        StartCourse(); Hold('D'); RunUntil([&] { return X() > 300; }, 120); EXPECT_EQ(StateName(), "MoveRight_State");
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Support/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

class GameObject;
class RecordingAudio;
struct RigidBody;
class Transform2D;

class PlayerFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads tests/Fixtures/Levels/<level> and runs no frame yet.
    void StartCourse(const std::string& level = "player-course.level");

    void Hold(char key);
    void Release(char key);
    void ReleaseAll();
    // One frame, noting the state entered (if any).
    void Step();
    void Steps(int count);
    // Steps until done() holds after a frame; false if maxFrames passed first.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    GameObject* Player() const;
    PlayerStateMachine* Machine() const;
    RigidBody* Body() const;
    Transform2D* PlayerTransform() const;
    std::string StateName() const;
    Vec2 Position() const;

    // Puts the player at a position, at rest.
    void Place(Vec2 position);
    // Requests a state of the player's machine and runs the frame that enters it.
    template <typename T>
    T* Enter()
    {
        Machine()->template ChangeState<T>();
        Step();
        return Machine()->template GetState<T>();
    }

    // Plays of sounds whose path ends with the file name, since the start.
    int PlayCount(const std::string& fileName) const;

    // The sound back-end of every start-up: records, plays nothing.
    RecordingAudio* mAudio = nullptr;

    // Runs after every Step (benchmarks time the frames of a run with it).
    std::function<void()> mAfterStep;

    // Every state entered since the start (or the last ClearVisits), in order.
    std::vector<std::string> mVisited;
    void ClearVisits() { mVisited.clear(); }

private:
    const void* mLastState = nullptr;
};
