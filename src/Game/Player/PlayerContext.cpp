#include "Game/Player/PlayerContext.h"

#include "Engine/Objects/GameObjectManager.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace
{
bool Named(const GameObject& object, std::string_view name)
{
    return std::equal(object.mName.begin(), object.mName.end(), name.begin(), name.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Still the answer while alive and under the name (a renamed object is no longer it).
bool StillIt(const GameObject* object, std::string_view name)
{
    return object && object->mAlive && Named(*object, name);
}

GameObject* Kept(WeakRef<GameObject>& kept, const char* name)
{
    if (GameObject* object = kept.Get(); StillIt(object, name))
        return object;
    GameObject* found = FindObjectByName(name);
    kept = found;
    return found;
}

constexpr std::string_view kTongue = "Tongue";
}

GameObject* PlayerContext::Player() { return Kept(mPlayer, "player"); }

GameObject* PlayerContext::Head() { return Kept(mHead, "PlayerHead"); }

GameObject* PlayerContext::Mouth() { return Kept(mMouth, "ThrowHead"); }

GameObject* PlayerContext::Tongue()
{
    std::erase_if(mTongues, [](const WeakRef<GameObject>& kept) { return !kept; });
    for (const WeakRef<GameObject>& kept : mTongues)
        if (GameObject* object = kept.Get(); StillIt(object, kTongue))
            return object;
    return nullptr;
}

void PlayerContext::AddTongue(GameObject* tongue)
{
    std::erase_if(mTongues, [](const WeakRef<GameObject>& kept) { return !kept; });
    if (tongue && Named(*tongue, kTongue))
        mTongues.emplace_back(tongue);
}
