// AnimState: a State that carries a sprite-sheet animation and pushes it into
// the owner's Graphics::AnimComp every time the state is entered.
//
// The concrete machine fills the fields right after adding the state. OnEnter
// runs before the copy, so a state may pick another texture there and it
// shows in the same entry. The AnimComp's playing flag is left alone.
// A non-looping animation is a looping one with a very long last delay.
//
// Usage: auto* s = AddState<Idle>(); s->mSprites = s->mColumns = 17; s->mTexture = GetTexture("Idle body.png");
#pragma once

#include "Game/StateMachine/State.h"

#include <vector>

namespace Graphics
{
class Texture;
class AnimComp;
}

class AnimState : public State
{
public:
    void Enter() override;

    // Copies this state's animation into anim and restarts it at frame 0.
    void ApplyAnimation(Graphics::AnimComp& anim) const;

    int mRows = 1;
    int mColumns = 1;
    int mSprites = 1;
    float mDuration = 1.0f;
    float mSpeed = 1.0f;
    // Owned by the texture table.
    Graphics::Texture* mTexture = nullptr;
    std::vector<float> mDelays;
    bool mLoop = true;
};
