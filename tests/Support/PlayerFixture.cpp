/*
 * Runs the player through a level frame by frame under scripted keys, and records the states
 * entered and the sounds played. Keys go into the shared Input, Step runs the engine and then
 * compares the machine's state with the last one seen, and the other stepping helpers are built on
 * Step. The accessors look the player up afresh on each call, so they follow a reload and give
 * null or an empty value when there is no player.
 */
#include "Support/PlayerFixture.h"

#include "Engine/Audio/RecordingAudio.h"
#include "Engine/Audio/SoundSystem.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Engine.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/States/PlayerStateMachine.h"

#include <cstring>
#include <memory>

void PlayerFixture::SetUp()
{
    EngineFixture::SetUp();
    // The unique_ptr hands ownership to the caller and mAudio only observes it, so TearDown nulls
    // it after the sound shutdown. The factory captures this fixture and must be removed before
    // the fixture dies.
    SetAudioBackendFactory([this] {
        auto audio = std::make_unique<RecordingAudio>();
        mAudio = audio.get();
        return audio;
    });
    PlayerStateMachine::GloveCounter = 0;
    Input& input = Input::Instance();
    // Input is shared by the whole program, so keys left down by an earlier test would otherwise
    // show up here.
    std::memset(input.mKeys, 0, sizeof(input.mKeys));
    std::memset(input.mPrevKeys, 0, sizeof(input.mPrevKeys));
}

void PlayerFixture::TearDown()
{
    ReleaseAll();
    EngineFixture::TearDown();
    ShutdownSound();
    mAudio = nullptr;
    SetAudioBackendFactory({});
}

void PlayerFixture::StartCourse(const std::string& level)
{
    StartHeadless(level);
    mVisited.clear();
    // With no last state, the first Step also journals the state the player starts in.
    mLastState = nullptr;
}

void PlayerFixture::Hold(char key) { Input::Instance().HandleMessage(InputMessage::KeyDown, key); }

void PlayerFixture::Release(char key) { Input::Instance().HandleMessage(InputMessage::KeyUp, key); }

void PlayerFixture::ReleaseAll()
{
    for (char key : {'A', 'D', 'W', 'S'})
        Release(key);
}

void PlayerFixture::Step()
{
    RunFrame();
    PlayerStateMachine* machine = Machine();
    const void* current = machine ? machine->mCurrentState : nullptr;
    // States are compared by address once a frame, so staying in one adds nothing, and a switch
    // away and back within a single frame goes unseen.
    if (current && current != mLastState)
        mVisited.push_back(machine->mCurrentState->mName);
    mLastState = current;
    if (mAfterStep)
        mAfterStep();
}

void PlayerFixture::Steps(int count)
{
    for (int i = 0; i < count; ++i)
        Step();
}

// The condition is checked only after a step, so at least one frame runs even if it already holds,
// given a positive maxFrames.
bool PlayerFixture::RunUntil(const std::function<bool()>& done, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i)
    {
        Step();
        if (done())
            return true;
    }
    return false;
}

GameObject* PlayerFixture::Player() const { return FindObjectByName("player"); }

PlayerStateMachine* PlayerFixture::Machine() const
{
    GameObject* player = Player();
    return player ? player->GetComponent<PlayerStateMachine>() : nullptr;
}

RigidBody* PlayerFixture::Body() const
{
    GameObject* player = Player();
    return player ? player->GetComponent<RigidBody>() : nullptr;
}

Transform2D* PlayerFixture::PlayerTransform() const
{
    GameObject* player = Player();
    return player ? player->mTransform : nullptr;
}

std::string PlayerFixture::StateName() const
{
    PlayerStateMachine* machine = Machine();
    return machine && machine->mCurrentState ? machine->mCurrentState->mName : "";
}

Vec2 PlayerFixture::Position() const
{
    Transform2D* transform = PlayerTransform();
    return transform ? transform->mPosition : Vec2{};
}

void PlayerFixture::Place(Vec2 position)
{
    if (Transform2D* transform = PlayerTransform())
        transform->mPosition = position;
    if (RigidBody* body = Body())
    {
        body->mVelocity = {0.0f, 0.0f};
        body->mAcceleration = {0.0f, 0.0f};
    }
}

int PlayerFixture::PlayCount(const std::string& fileName) const
{
    if (!mAudio)
        return 0;
    int count = 0;
    // Matches the end of the path, so "jump.wav" counts "sounds/jump.wav" and also "highjump.wav".
    // The size check comes first because the subtraction would wrap for a shorter path.
    for (const auto& [handle, channel] : mAudio->mChannels)
        if (channel.mPath.size() >= fileName.size() &&
            channel.mPath.compare(channel.mPath.size() - fileName.size(), fileName.size(), fileName) == 0)
            ++count;
    return count;
}
