// TongueSprites: the picture both tongues are drawn with (the real one and
// the fake one beyond a pipe) and the geometry they share. Three sprite
// objects: "TongueBegginning" at the mouth, "TongueMidPart" stretched between
// the two ends, "TongueEnding" at the tip. Growing puts the tip at
// origin + direction x length and thins the middle; shrinking pulls the tip
// back along the direction and thickens it again. Fit lays the tongue
// object's box over the drawn tongue, so its collider covers all of it.
//
// Usage: TongueSprites s = CreateTongueSprites(); LayOutTongueSprites(s, mouth, direction, 20.0f);
#pragma once

#include "Engine/Core/Vector.h"

class GameObject;

struct TongueSprites
{
    GameObject* mBegin = nullptr;
    GameObject* mMid = nullptr;
    GameObject* mEnd = nullptr;
};

inline constexpr float kTongueBeginDepth = 11.3f;
inline constexpr float kTongueMidDepth = 11.5f;
inline constexpr float kTongueEndDepth = 11.3f;

TongueSprites CreateTongueSprites();
// B at begin, E at B + (endOffset, 0), M midway; E at half scale.
void LayOutTongueSprites(const TongueSprites& sprites, Vec2 begin, float endOffset);
void SetTongueRotation(const TongueSprites& sprites, float angle);
// Extending: E = origin + direction x travelled; M thins from H as it grows.
void ExtendTongue(const TongueSprites& sprites, Vec2 origin, Vec2 direction, float travelled, float maxLength,
                  float midHeight);
// Retracting: E = B + direction x length; M thickens back with the travel.
void RetractTongue(const TongueSprites& sprites, Vec2 direction, float length, float travelled, float maxLength,
                   float endOffset, float midHeight);
void FitTongueObject(GameObject* tongue, const TongueSprites& sprites);
float TongueLength(const TongueSprites& sprites);
void KillTongueSprites(const TongueSprites& sprites);
