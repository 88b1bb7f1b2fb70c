// PlayerContext: the one place that knows the running level's player objects:
// the player ("player"), its head ("PlayerHead"), the mouth the tongue leaves
// from ("ThrowHead") and the tongue ("Tongue").
//
// Each answer is the one a name lookup would give (the first live object of
// that name, case ignored) without scanning the object list every time.
// Player, head and mouth are looked up by name on first use after a level
// loads and kept as NamedObject: a kept object is answered while it is alive and
// still has its name; once it is killed, renamed or destroyed (freeing a level
// destroys them all) the next call looks again, so a player made later, by a
// level or by hand, is found. A kept object stays the first match because new
// objects go to the end of the list. The tongue is never searched for: its
// TongueComponent announces it when it starts, so the frames without a tongue
// cost nothing. A level without a player (the menus) scans on each call, as
// before: a player may be made at any time.
//
// Usage: if (GameObject* player = PlayerContext::Instance().Player()) ...
#pragma once

#include "Engine/Core/Singleton.h"
#include "Engine/Objects/NamedObject.h"
#include "Engine/Objects/WeakRef.h"

#include <vector>

class GameObject;

class PlayerContext : public ISingleton<PlayerContext>
{
public:
    GameObject* Player();
    GameObject* Head();
    GameObject* Mouth();
    GameObject* Tongue();

    // Called by TongueComponent::Initialize; objects not named "Tongue" are ignored.
    void AddTongue(GameObject* tongue);

private:
    friend class ISingleton<PlayerContext>;
    PlayerContext() = default;

    NamedObject mPlayer{"player"};
    NamedObject mHead{"PlayerHead"};
    NamedObject mMouth{"ThrowHead"};
    // In the order they started, which is their order in the object list.
    std::vector<WeakRef<GameObject>> mTongues;
};
