// The cameras every level has: "mainCamera" (the play layer's) and the layer
// cameras "cameraLayer0", "cameraLayer2", "cameraLayer3", "cameraLayer4".
// The level load sets them up after its objects exist, creating each one the
// level lacks; the level free forgets the main camera.
//
// Usage: GameObject* main = SetUpLevelCameras();
#pragma once

class GameObject;
class Transform2D;

// Returns the main camera's object.
GameObject* SetUpLevelCameras();
void ForgetMainCamera();
// Points the main camera at what it follows (the player's transform).
void SetMainCameraTarget(Transform2D* target);
