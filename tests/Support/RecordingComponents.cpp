/*
 * Appends a line to one process-wide journal whenever a recorder updates, late-updates or is
 * destroyed, and counts the respawn events that reach a listener through its owner's event
 * handlers.
 */
#include "Support/RecordingComponents.h"

#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObject.h"

std::vector<std::string>& Journal()
{
    // Lives as long as the process, so lines from an earlier test stay until a test clears them.
    static std::vector<std::string> journal;
    return journal;
}

Recorder::~Recorder() { Journal().push_back("~ " + mLabel); }

void Recorder::Update()
{
    Journal().push_back("Update " + mLabel);
    if (mOnUpdate)
        mOnUpdate(*this);
}

void Recorder::LateUpdate()
{
    Journal().push_back("LateUpdate " + mLabel);
    if (mOnLateUpdate)
        mOnLateUpdate(*this);
}

void RespawnListener::Initialize()
{
    mOwner->mEvents.RegisterHandler(this, &RespawnListener::OnRespawn);
    EventDispatcher::Instance().Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnPlayerRespawn>());
}

RespawnListener::~RespawnListener()
{
    EventDispatcher::Instance().Unsubscribe(&mOwner->mEvents, Messaging::KeyOf<OnPlayerRespawn>());
}

void RespawnListener::OnRespawn(OnPlayerRespawn*) { ++mCalls; }
