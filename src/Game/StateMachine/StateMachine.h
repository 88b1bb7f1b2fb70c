// StateMachine: a component that owns a list of States, runs the current one
// and switches to a requested one at the start of its next Update, so a state
// can be asked to change from anywhere (its own update, a collision handler,
// another object) without being torn down while it runs.
//
// A concrete machine adds its states in Initialize, then sets both
// mInitialState and mNextState; the first Update enters that state. At most one
// switch happens per Update and the state entered also gets its first OnUpdate
// in that Update. The last request before a switch wins; a request for a state
// type that was never added is ignored. Lookups compare the exact dynamic type.
//
// Usage: mMachine->ChangeState<PlayerSM::Idle_State>();
#pragma once

#include "Engine/Objects/Component.h"
#include "Game/StateMachine/State.h"

#include <memory>
#include <typeinfo>
#include <vector>

class StateMachine : public Component
{
public:
    StateMachine() { m_name = "State Machine"; }
    ~StateMachine() override;

    void Update() override;

    // The first state whose dynamic type is exactly T, or null.
    template <typename T>
    T* GetState() const
    {
        for (const auto& state : mStates)
        {
            const State& candidate = *state;
            if (typeid(candidate) == typeid(T))
                return static_cast<T*>(state.get());
        }
        return nullptr;
    }

    // Creates, attaches and initialises a T once; later calls return that one.
    template <typename T>
    T* AddState()
    {
        if (T* existing = GetState<T>())
            return existing;
        auto state = std::make_unique<T>();
        T* raw = state.get();
        raw->mMachine = this;
        raw->mOwner = mOwner;
        mStates.push_back(std::move(state));
        raw->Init();
        return raw;
    }

    template <typename T>
    void ChangeState()
    {
        if (State* next = GetState<T>())
            RequestState(next);
    }

    // The untyped form of ChangeState; null is ignored.
    void RequestState(State* next);
    void ClearStates();

    std::vector<std::unique_ptr<State>> mStates;
    // These point into mStates.
    State* mCurrentState = nullptr;
    State* mNextState = nullptr;
    State* mInitialState = nullptr;
    State* mPreviousState = nullptr;
};
