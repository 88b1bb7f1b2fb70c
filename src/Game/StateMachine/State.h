// State: one mode of a StateMachine, with a one-time Init and Enter, Exit and
// per-frame hooks. States are plain objects owned by their machine: never
// components, never made by the factory, never saved.
//
// Concrete states override only Init, OnEnter, OnExit and OnUpdate. Enter,
// Exit and TimedUpdate are the framework's entry points (AnimState alone
// overrides Enter). Handlers a state registers in Init keep being called while
// it is not current, so each one first checks that its state is current.
//
// Usage: class Idle : public State { void Init() override { mName = "Idle"; } };
#pragma once

#include "Engine/Objects/WeakRef.h"

#include <string>

class GameObject;
class StateMachine;

class State
{
public:
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    virtual ~State() = default;
    virtual void Init() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}
    // mTimeInState = 0, then OnEnter.
    virtual void Enter();
    virtual void Exit();
    // Adds the frame time to mTimeInState, then OnUpdate.
    virtual void TimedUpdate();

    // The machine owns this state and is owned by mOwner, so both outlive it.
    StateMachine* mMachine = nullptr;
    GameObject* mOwner = nullptr;
    std::string mName;
    double mTimeInState = 0.0;

    // Guards the handlers this state registers: they stop when it is destroyed.
    Lifetime mLifetime;
};
