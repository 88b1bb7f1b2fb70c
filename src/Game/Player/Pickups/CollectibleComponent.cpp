/*
 * Keeps gLiveCollectibles in step with the number of living instances and refreshes the counter
 * text.
 */
#include "Game/Player/Pickups/CollectibleComponent.h"

#include "Engine/Graphics/GraphicsComponents/FontRenderer.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Game/LevelObjects/Collectibles.h"

#include <string>

CollectibleComponent::CollectibleComponent()
{
    m_name = "CollectibleComponent";
    // Copying is deleted, so each increment here has its decrement in the destructor.
    ++gLiveCollectibles;
}

CollectibleComponent::~CollectibleComponent() { --gLiveCollectibles; }

void CollectibleComponent::Update()
{
    // Looked up on each update, so the counter object may come and go.
    GameObject* counter = FindObjectByName("CollectibleCounter");
    if (!counter)
        return;
    if (auto* text = counter->GetComponent<Graphics::FontRenderer>())
        text->SetText("Provisional Counter: " + std::to_string(gCollectedCount) + " / " +
                      std::to_string(gCollectedCount));
}
