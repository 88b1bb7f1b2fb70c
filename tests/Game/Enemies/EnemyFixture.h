// EnemyFixture: a PlayerFixture on one of the enemy levels, with shortcuts to
// an enemy's machine and state, the player's camouflage, and whether the
// player has been hurt or killed.
//
// Usage: class SheepTest : public EnemyFixture {};  Start("sheep.level"); auto* sheep = MachineOn<SheepStateMachine>("sheep");
#pragma once

#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/Head/CamouflageActive.h"
#include "Game/Player/Head/CamouflageComponent.h"
#include "Game/Player/States/DamageState.h"
#include "Support/PlayerFixture.h"

#include <string>

class EnemyFixture : public PlayerFixture
{
protected:
    void TearDown() override
    {
        CamouflageActive = false;
        PlayerFixture::TearDown();
    }

    // Loads the level and runs one frame, so every machine has entered its first state.
    void Start(const std::string& level)
    {
        CamouflageActive = false;
        StartCourse(level);
        Step();
    }

    template <typename T>
    T* MachineOn(const std::string& objectName) const
    {
        GameObject* object = FindObjectByName(objectName);
        return object ? object->GetComponent<T>() : nullptr;
    }

    static std::string CurrentName(const StateMachine* machine)
    {
        return machine && machine->mCurrentState ? machine->mCurrentState->mName : std::string();
    }

    // The frame count until machine's current state is named state, or -1.
    int FramesUntil(const StateMachine* machine, const std::string& state, int maxFrames)
    {
        for (int i = 1; i <= maxFrames; ++i)
        {
            Step();
            if (CurrentName(machine) == state)
                return i;
        }
        return -1;
    }

    // Both what the component holds and the flag it raises, as the game would see them.
    void SetCamouflage(bool on)
    {
        if (auto* camouflage = Player()->GetComponent<CamouflageComponent>())
            camouflage->mActive = on;
        CamouflageActive = on;
    }

    PlayerSM::Damage_State* Damage() const { return Machine()->GetState<PlayerSM::Damage_State>(); }

    // The player's machine is in, or about to enter, its damage state.
    bool PlayerDamaged() const
    {
        const State* damage = Damage();
        return damage && (Machine()->mCurrentState == damage || Machine()->mNextState == damage);
    }
    bool PlayerKilled() const { return PlayerDamaged() && Damage()->mHitsLeft == 0; }

    static Vec2 PositionOf(const GameObject* object) { return object->mTransform->mPosition; }

    static int LiveObjectsNamed(const std::string& name)
    {
        int count = 0;
        for (const auto& object : GameObjectManager::Instance().mObjects)
            if (object->mAlive && object->mName == name)
                ++count;
        return count;
    }
};
