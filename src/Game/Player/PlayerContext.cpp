#include "Game/Player/PlayerContext.h"

#include "Engine/Objects/GameObjectManager.h"

#include <string_view>

namespace
{
constexpr std::string_view kTongue = "Tongue";
}

GameObject* PlayerContext::Player() { return mPlayer.Get(); }

GameObject* PlayerContext::Head() { return mHead.Get(); }

GameObject* PlayerContext::Mouth() { return mMouth.Get(); }

GameObject* PlayerContext::Tongue()
{
    std::erase_if(mTongues, [](const WeakRef<GameObject>& kept) { return !kept; });
    for (const WeakRef<GameObject>& kept : mTongues)
        if (GameObject* object = kept.Get(); object && object->mAlive && NamesMatch(object->mName, kTongue))
            return object;
    return nullptr;
}

void PlayerContext::AddTongue(GameObject* tongue)
{
    std::erase_if(mTongues, [](const WeakRef<GameObject>& kept) { return !kept; });
    if (tongue && NamesMatch(tongue->mName, kTongue))
        mTongues.emplace_back(tongue);
}
