// The engine's own component classes under the type keys level and archetype
// files name them by: enough for the engine alone to load a level of
// transforms, renderables, bodies, colliders, cameras, lines, text and sounds.
// The game's registry places each of them in its own fixed order, one by one;
// a program without the game registers them all at once.
//
// Usage: options.hooks.registerAllComponents = &RegisterEngineComponents;
//        RegisterEngineComponent(EngineComponent::Transform2D);
#pragma once

enum class EngineComponent
{
    Test,
    Transform2D,
    Renderable,
    RigidBody,
    Camera,
    AnimComp,
    CameraParallax,
    Collider,
    LineRenderer,
    TestPatherino,
    FontRenderer,
    SoundPlayer,
    Count
};

void RegisterEngineComponent(EngineComponent which);
// Every engine component, in the order of the enumeration.
void RegisterEngineComponents();
