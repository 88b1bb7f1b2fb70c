/*
 * Builds the three tongue sprites and computes their positions, sizes and angle. The functions
 * keep no state of their own: everything is read from and written to the sprites' transforms.
 * LayOutTongueSprites is for a fresh set; after that ExtendTongue or RetractTongue moves the tip
 * and restretches the middle, and FitTongueObject, which reads the result, has to follow them.
 * Functions that need all three parts do nothing when one is missing.
 */
#include "Game/Player/Tongue/TongueSprites.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"

#include <cmath>

namespace
{
GameObject* CreateSprite(const char* name, const char* texture, float depth)
{
    GameObject* sprite = GameObjectManager::Instance().CreateObject(name, true);
    sprite->mTransform->mScale = {100.0f, 100.0f};
    sprite->mTransform->mZorder = depth;
    auto* renderable = sprite->AddComponent<Graphics::Renderable>();
    renderable->mTextureName = texture;
    renderable->SetTexture(texture);
    // The body is static and without gravity or inverse mass, as the sprite is moved only by
    // writing its transform.
    auto* body = sprite->AddComponent<RigidBody>();
    body->mAffectedByGravity = false;
    body->isStatic = true;
    body->mInvMass = 0.0f;
    return sprite;
}

Transform2D* T(GameObject* object) { return object ? object->mTransform : nullptr; }

bool Complete(const TongueSprites& s) { return T(s.mBegin) && T(s.mMid) && T(s.mEnd); }

// Both ends must be placed first, and Complete must have been checked, since the transforms are
// used without a test. Ends at (0, 0) and (30, 40) give a middle at (15, 20) with width 50.
void PlaceMid(const TongueSprites& s)
{
    Transform2D* b = T(s.mBegin);
    Transform2D* m = T(s.mMid);
    Transform2D* e = T(s.mEnd);
    m->mPosition = (b->mPosition + e->mPosition) * 0.5f;
    m->mScale.x = Length(e->mPosition - b->mPosition);
}
}

TongueSprites CreateTongueSprites()
{
    TongueSprites sprites;
    sprites.mBegin = CreateSprite("TongueBegginning", "BEGGING.png", kTongueBeginDepth);
    sprites.mMid = CreateSprite("TongueMidPart", "MIDPART.png", kTongueMidDepth);
    sprites.mEnd = CreateSprite("TongueEnding", "ENDING.png", kTongueEndDepth);
    sprites.mBegin->mTransform->mScale = {40.0f, 40.0f};
    return sprites;
}

void LayOutTongueSprites(const TongueSprites& s, Vec2 begin, float endOffset)
{
    if (!Complete(s))
        return;
    T(s.mBegin)->mPosition = begin;
    T(s.mEnd)->mPosition = begin + Vec2{endOffset, 0.0f};
    T(s.mMid)->mPosition = (T(s.mBegin)->mPosition + T(s.mEnd)->mPosition) * 0.5f;
    // Scales what is there, so a new tip goes from 100 to 50 and a second call would make it 25.
    T(s.mEnd)->mScale = T(s.mEnd)->mScale * 0.5f;
}

void SetTongueRotation(const TongueSprites& s, float angle)
{
    for (GameObject* sprite : {s.mBegin, s.mMid, s.mEnd})
        if (Transform2D* t = T(sprite))
            t->mAngle = angle;
}

void ExtendTongue(const TongueSprites& s, Vec2 origin, Vec2 direction, float travelled, float maxLength,
                  float midHeight)
{
    if (!Complete(s))
        return;
    T(s.mEnd)->mPosition = origin + direction * travelled;
    PlaceMid(s);
    // With midHeight 100 and maxLength 500, 250 travelled gives 50. At 400 the formula gives 20,
    // which is under a quarter, so the height stays at 20 from there on instead of reaching zero.
    float height = maxLength != 0.0f ? midHeight - (travelled / maxLength) * midHeight : 0.0f;
    if (height < 0.25f * midHeight)
        height = 0.2f * midHeight;
    T(s.mMid)->mScale.y = height;
}

void RetractTongue(const TongueSprites& s, Vec2 direction, float length, float travelled, float maxLength,
                   float endOffset, float midHeight)
{
    if (!Complete(s))
        return;
    // Only length places the tip; travelled affects nothing but the thickness below.
    T(s.mEnd)->mPosition = T(s.mBegin)->mPosition + direction * length;
    PlaceMid(s);
    // Starts from a fifth of midHeight and adds up to another fifth as travelled reaches maxLength
    // past endOffset. With midHeight 100, maxLength 500 and endOffset 20, 270 travelled gives 30.
    float height = maxLength != 0.0f ? ((travelled - endOffset) / maxLength) * 0.2f * midHeight + 0.2f * midHeight
                                     : 1.2f * midHeight;
    if (height > 1.25f * midHeight)
        height = 1.2f * midHeight;
    T(s.mMid)->mScale.y = height;
}

void FitTongueObject(GameObject* tongue, const TongueSprites& s)
{
    Transform2D* t = T(tongue);
    if (!t || !Complete(s))
        return;
    const Transform2D* m = T(s.mMid);
    t->mAngle = m->mAngle;
    t->mPosition = m->mPosition;
    t->mScale.y = m->mScale.y * 0.5f;
    // Mirrored ends have negative widths; the box covers them all the same.
    t->mScale.x = std::fabs(T(s.mBegin)->mScale.x) * 0.5f + std::fabs(m->mScale.x) +
                  std::fabs(T(s.mEnd)->mScale.x) * 0.5f;
}

float TongueLength(const TongueSprites& s)
{
    return Complete(s) ? Length(T(s.mEnd)->mPosition - T(s.mBegin)->mPosition) : 0.0f;
}

// Each part is tested by itself, so an incomplete set is removed too. The pointers in s are left
// as they were.
void KillTongueSprites(const TongueSprites& s)
{
    for (GameObject* sprite : {s.mBegin, s.mMid, s.mEnd})
        if (sprite)
            sprite->Kill();
}
