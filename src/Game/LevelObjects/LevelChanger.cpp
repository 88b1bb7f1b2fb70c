/*
 * Listens for the player touching the exit and passes levelName on, either to the current summary
 * or straight to the level change request.
 */
#include "Game/LevelObjects/LevelChanger.h"

#include "Engine/Levels/LevelManager.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Game/GameCollisionGroups.h"
#include "Game/LevelObjects/ContactHelpers.h"
#include "Game/UI/LevelSummary.h"

void LevelChanger::Initialize()
{
    // Replaces any m_name set earlier through the property list.
    m_name = "Level Changer";
    if (!mOwner)
        return;
    // Only the start event does any work; the other two get empty handlers, so staying in the exit
    // does not ask for the level again.
    mOwner->mEvents.RegisterHandler(this, &LevelChanger::HandleLevelExit);
    mOwner->mEvents.RegisterHandler(this, &LevelChanger::IgnorePersisted);
    mOwner->mEvents.RegisterHandler(this, &LevelChanger::IgnoreEnded);
    SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionStarted>());
    SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionPersisted>());
    SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionEnded>());
}

void LevelChanger::HandleLevelExit(OnCollisionStarted* event)
{
    // A null event is ignored like a contact with another group.
    if (!(event && event->IsGroup(GameGroups::kPlayer.Id())))
        return;
    // A level with a summary shows it first; the summary asks for the level when it ends.
    if (LevelSummary* summary = LevelSummary::Current())
        summary->Show(levelName);
    else
        RequestLevelChange(levelName, kLevelDirectory);
}
