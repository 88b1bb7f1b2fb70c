/*
 * Supplies empty definitions: CreateTongue yields null, the sprite set holds null pointers, and
 * the component's hooks do nothing.
 */
#include "Game/Player/TongueComponent.h"

GameObject* CreateTongue() { return nullptr; }
TongueSprites CreateTongueSprites() { return {}; }
TongueComponent::~TongueComponent() = default;
void TongueComponent::Initialize() {}
void TongueComponent::Update() {}
void TongueComponent::LateUpdate() {}
