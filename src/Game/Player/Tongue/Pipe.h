// Pipe: a pipe the tongue can enter. When a tongue touches it and its exit
// (exitCogPath, the object where the tongue comes out) exists, a FakeTongue
// grows out of the exit with the length the real tongue had left (the full
// default length with LongerPipeTongueEnabled); the real tongue waits, then
// retracts. A launched camouflage fly touching it comes out of the exit
// (FlyComponent). An exit that names no object makes a plain wall of it.
//
// Usage: { "Type": "class Pipe", "data": { "m_name": "Pipe System", "exitCogPath": 4021 } }
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/ObjectRef.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Serialization/PropertyList.h"

#include <cstdint>

class GameObject;
struct OnCollisionStarted;

class Pipe : public Component
{
public:
    Pipe() { m_name = "Pipe System"; }
    ~Pipe() override;
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    PROPERTY_LIST("m_name, exitCogPath", m_name, exitCogPath)

    void Initialize() override;
    void Update() override;

    ObjectRef exitCogPath{UINT64_MAX};
    WeakRef<GameObject> mExit;
    WeakRef<GameObject> mFakeTongue;

private:
    void OnTongue(OnCollisionStarted* event);
};
