// Lifetime and WeakRef<T>: the rule for every pointer that one object keeps to
// another across frames.
//
// A GameObject and a Component each embed a Lifetime. A cached pointer to them
// is kept as a WeakRef, never as a raw pointer: once the target is destroyed
// (RemoveDead at the end of a frame, a level change) Get() returns null, so a
// stale cache can never be read. Killing does not destroy: a killed object is
// still reachable through a WeakRef until the end of the frame, so callers
// that must ignore killed objects also test mAlive.
//
// Usage: WeakRef<GameObject> mPlayer;  mPlayer = FindObjectByName("player");
//        if (GameObject* p = mPlayer.Get()) ...
#pragma once

#include <memory>

class Lifetime
{
public:
    Lifetime() : mToken(std::make_shared<char>(0)) {}
    // A copy is a different object with its own life.
    Lifetime(const Lifetime&) : mToken(std::make_shared<char>(0)) {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    std::weak_ptr<const void> Watch() const { return mToken; }

private:
    std::shared_ptr<char> mToken;
};

template <typename T>
class WeakRef
{
public:
    WeakRef() = default;
    WeakRef(T* target) { Set(target); }
    WeakRef& operator=(T* target) { Set(target); return *this; }

    T* Get() const { return mTarget && !mToken.expired() ? mTarget : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    void Reset() { mTarget = nullptr; mToken.reset(); }

private:
    void Set(T* target)
    {
        mTarget = target;
        mToken = target ? target->mLifetime.Watch() : std::weak_ptr<const void>();
    }

    T* mTarget = nullptr;
    std::weak_ptr<const void> mToken;
};
