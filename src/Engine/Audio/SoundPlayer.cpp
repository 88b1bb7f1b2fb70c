/*
 * Ties one looping voice to a component's lifetime: Initialize preloads the sound and subscribes
 * to the owner's collision events, the first Update takes the voice, and the destructor gives up
 * both.
 */
#include "Engine/Audio/SoundPlayer.h"

#include "Engine/Audio/SoundSystem.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/CollisionEvent.h"

SoundPlayer::~SoundPlayer()
{
    if (mVoice)
        ReleaseVoice(mVoice);
    if (mSubscribed && mOwner)
        EventDispatcher::Instance().Unsubscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionStarted>());
}

void SoundPlayer::Initialize()
{
    mVoice = nullptr;
    if (soundName != kNoSoundSelected)
        GetSound(soundName);
    // The flag keeps a repeated Initialize from registering twice and tells the destructor whether
    // there is anything to unsubscribe.
    if (mOwner && !mSubscribed)
    {
        mOwner->mEvents.RegisterHandler(this, &SoundPlayer::OnCollision);
        EventDispatcher::Instance().Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionStarted>());
        mSubscribed = true;
    }
}

void SoundPlayer::Update()
{
    if (mStarted)
        return;
    mVoice = PlayLoopedSound(soundName, nullptr, false);
    mStarted = true;
}

void SoundPlayer::OnCollision(OnCollisionStarted*) {}
