// The cameras every level has, and which camera draws which layer (the
// renderer's layers hold them). "mainCamera" is the play layer's (layer 1) and gMainCamera; the
// layer cameras "cameraLayer0", "cameraLayer2", "cameraLayer3" and
// "cameraLayer4" draw layers 0, 2, 3 and 4. The level load sets them up after
// its objects exist, creating each one the level lacks (with a transform, a
// camera and a parallax at modifiers 1); the level free forgets them all.
// Everything here is held weakly: cameras die with their level.
//
// The mouse is read through the play layer's camera: CursorToWorld, which
// ConnectMouseToCameras gives Input at start-up.
//
// Usage: GameObject* main = SetUpLevelCameras();  if (Graphics::Camera* c = GetLayerCamera(1)) ...
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/WeakRef.h"

class GameObject;
class Transform2D;

namespace Graphics
{
class Camera;
}

inline constexpr int kLayerCameraCount = 5;

extern WeakRef<Graphics::Camera> gMainCamera;

// Returns the main camera's object.
GameObject* SetUpLevelCameras();
void ForgetMainCamera();
// Points the main camera at what it follows (the player's transform).
void SetMainCameraTarget(Transform2D* target);

// The camera of a draw layer, null when none (or the index is outside 0 to 4).
Graphics::Camera* GetLayerCamera(int layer);
void SetLayerCamera(int layer, Graphics::Camera* camera);

// Client pixels to world units through the play layer's camera; the origin without one.
Vec2 CursorToWorld(const Vec2& cursor);
void ConnectMouseToCameras();
