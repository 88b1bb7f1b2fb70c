// The engine's own events: mouse clicks and releases in world coordinates
// (broadcast by the input update), the player's respawn and a first checkpoint
// activation (broadcast by gameplay). Collision events live with the collision
// system.
//
// Usage: MouseClickEvent click{x, y}; EventDispatcher::Instance().Broadcast(&click);
#pragma once

#include "Engine/Messaging/Event.h"

struct MouseClickEvent : Messaging::Event
{
    MouseClickEvent(float px = 0.0f, float py = 0.0f) : x(px), y(py) {}
    float x;
    float y;
};

struct MouseReleaseEvent : Messaging::Event
{
    MouseReleaseEvent(float px = 0.0f, float py = 0.0f) : x(px), y(py) {}
    float x;
    float y;
};

struct OnPlayerRespawn : Messaging::Event
{
};

struct OnCheckpointActivation : Messaging::Event
{
};
