// ObjectRef: a property that names another object by its 64-bit ID, resolved
// on use. Get() scans the object list for the first object with that ID (dead
// or alive) and caches it; the cache is a WeakRef, so once the object is
// destroyed the next Get() scans again instead of reading freed memory. An ID
// that matches nothing gives null and is retried on the next call.
//
// Usage: ObjectRef exitCogPath; ... if (GameObject* exit = exitCogPath.Get()) ...
#pragma once

#include "Engine/Objects/WeakRef.h"

#include <cstdint>

class GameObject;

class ObjectRef
{
public:
    ObjectRef() = default;
    explicit ObjectRef(uint64_t id) : mId(id) {}

    GameObject* Get() const;

    uint64_t mId = 0;

private:
    mutable WeakRef<GameObject> mCached;
};
