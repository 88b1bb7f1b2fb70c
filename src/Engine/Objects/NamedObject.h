// NamedObject: a name lookup kept across frames. Get() answers what
// FindObjectByName(name) would (the first live object of that name, case
// ignored) without scanning the object list each time.
//
// The found object is kept as a WeakRef and answered while it is alive and
// still has the name; once it is killed, renamed or destroyed (a level free
// destroys them all) the next Get looks again, so an object made later is
// found. A kept object stays the first match because new objects join the
// end of the list. While nothing has the name, every Get scans, as a plain
// lookup would.
//
// Usage: NamedObject mPlayer{"player"};  if (GameObject* p = mPlayer.Get()) ...
#pragma once

#include "Engine/Objects/WeakRef.h"

#include <string>

class GameObject;

class NamedObject
{
public:
    explicit NamedObject(std::string name) : mName(std::move(name)) {}

    GameObject* Get();
    const std::string& Name() const { return mName; }

private:
    std::string mName;
    WeakRef<GameObject> mKept;
};
