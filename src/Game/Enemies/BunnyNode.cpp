/*
 * Lets a route marker fill in zero hop settings, then look for its bunny on each Update and hand
 * itself over once.
 */
#include "Game/Enemies/BunnyNode.h"

#include "Engine/Objects/GameObject.h"
#include "Game/Enemies/BunnyStateMachine.h"

int32_t gBunnyNodeCount = 0;

BunnyNode::BunnyNode()
{
    m_name = "BunnyNode";
    index = ++gBunnyNodeCount;
}

BunnyNode::~BunnyNode() { --gBunnyNodeCount; }

void BunnyNode::Initialize()
{
    // Zero counts as unset; the bunny divides its jump timer by half this value.
    if (jumpDuration == 0.0f)
        jumpDuration = 2.0f;
    if (heightModifier == 0.0f)
        heightModifier = 1.0f;
}

void BunnyNode::Update()
{
    if (mRegistered)
        return;
    GameObject* bunny = bunnyCogPath.Get();
    BunnyStateMachine* machine = bunny ? bunny->GetComponent<BunnyStateMachine>() : nullptr;
    if (!machine)
        return;
    machine->AddNode(this);
    mRegistered = true;
}
