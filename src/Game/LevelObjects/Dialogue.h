// Dialogue: a trigger that, once the player touches it, shows a box of
// picture pages (texName, in order) that follows the camera. A game-stopping
// dialogue (StopGame) freezes the player, sits in the upper part of the view
// and turns a page after timeToDisplay seconds or on a click, Space or
// Enter, ending after its last page; otherwise it sits low, pages by time
// only and ends after pages x timeToDisplay seconds. It plays once per level.
// A dialogue without pages shows nothing and ends at once.
//
// The trigger object needs a Collider (made solid here, ghost once shown);
// the box is an object named "dialogue" that this component owns by killing
// it at the end.
//
// Usage (level file): { "Type": "class Dialogue", "data": { "timeToDisplay": 5, "StopGame": true,
//     "texName": ["Dialogue walk.png", "Dialogue jump.png"] } }
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Serialization/PropertyList.h"

#include <cstdint>
#include <string>
#include <vector>

class PlayerStateMachine;
struct OnCollisionStarted;
struct RigidBody;

namespace Graphics
{
class Renderable;
}

class Dialogue : public Component
{
public:
    Dialogue() { m_name = "Dialogue"; }
    PROPERTY_LIST("timeToDisplay, StopGame, texName", timeToDisplay, StopGame, texName)

    void Initialize() override;
    void Update() override;
    void HandleTouch(OnCollisionStarted* event);

    float timeToDisplay = 0.0f;
    bool StopGame = false;
    std::vector<std::string> texName;
    float mPageTimer = 0.0f;
    float mTotalTimer = 0.0f;
    bool mTriggered = false;
    bool mShown = false;
    uint32_t mPage = 0;
    WeakRef<Graphics::Renderable> mBoxRenderable;
    WeakRef<GameObject> mPlayer;
    WeakRef<GameObject> mBox;
    WeakRef<PlayerStateMachine> mPlayerMachine;
    WeakRef<RigidBody> mPlayerBody;

private:
    void Show();
    void ShowPage(uint32_t page);
    bool PageInputTriggered() const;
    void SetPlayerFrozen(bool frozen);
    void End();
};
