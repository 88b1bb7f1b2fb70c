/*
 * Connects each EngineComponent value to a component class and the string key it is registered
 * under in the ComponentFactory singleton. RegisterEngineComponent handles one value, so a caller
 * can choose its own order, and RegisterEngineComponents walks the whole enumeration through it.
 */
#include "Engine/Levels/EngineComponents.h"

#include "Engine/Audio/SoundPlayer.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/CameraParallax.h"
#include "Engine/Graphics/GraphicsComponents/FontRenderer.h"
#include "Engine/Graphics/GraphicsComponents/LineRenderer.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Objects/ComponentFactory.h"
#include "Engine/Objects/TestComponents.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"

void RegisterEngineComponent(EngineComponent which)
{
    ComponentFactory& factory = ComponentFactory::Instance();
    switch (which)
    {
    // The key is a literal that includes the class or struct keyword and any namespace, as
    // RigidBody's "struct" shows. Level and archetype files name components by it, so renaming a
    // C++ class must not change its key.
    case EngineComponent::Test: factory.Register<Test>("class Test"); break;
    case EngineComponent::Transform2D: factory.Register<Transform2D>("class Transform2D"); break;
    case EngineComponent::Renderable: factory.Register<Graphics::Renderable>("class Graphics::Renderable"); break;
    case EngineComponent::RigidBody: factory.Register<RigidBody>("struct RigidBody"); break;
    case EngineComponent::Camera: factory.Register<Graphics::Camera>("class Graphics::Camera"); break;
    case EngineComponent::AnimComp: factory.Register<Graphics::AnimComp>("class Graphics::AnimComp"); break;
    case EngineComponent::CameraParallax:
        factory.Register<Graphics::CameraParallax>("class Graphics::CameraParallax");
        break;
    case EngineComponent::Collider: factory.Register<Collider>("class Collider"); break;
    case EngineComponent::LineRenderer: factory.Register<Graphics::LineRenderer>("class Graphics::LineRenderer"); break;
    case EngineComponent::TestPatherino: factory.Register<TestPatherino>("class TestPatherino"); break;
    case EngineComponent::FontRenderer: factory.Register<Graphics::FontRenderer>("class Graphics::FontRenderer"); break;
    case EngineComponent::SoundPlayer: factory.Register<SoundPlayer>("class SoundPlayer"); break;
    // Count is the loop bound, not a component, so it registers nothing.
    case EngineComponent::Count: break;
    }
}

void RegisterEngineComponents()
{
    // Relies on the enumerators running from 0 without gaps: Test is 0, SoundPlayer 11 and Count
    // 12. A new component goes before Count and needs its own case above.
    for (int i = 0; i < static_cast<int>(EngineComponent::Count); ++i)
        RegisterEngineComponent(static_cast<EngineComponent>(i));
}
