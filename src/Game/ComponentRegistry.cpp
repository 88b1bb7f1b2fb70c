#include "Game/ComponentRegistry.h"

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
#include "Game/Enemies/BunnyNode.h"
#include "Game/Enemies/BunnyStateMachine.h"
#include "Game/Enemies/Detector.h"
#include "Game/Enemies/SheepStateMachine.h"
#include "Game/Enemies/SlothStateMachine.h"
#include "Game/Enemies/WolfStateMachine.h"
#include "Game/Player/CamouflageComponent.h"
#include "Game/Player/Checkpoint.h"
#include "Game/Player/ClimbableObject.h"
#include "Game/Player/CollectibleComponent.h"
#include "Game/Player/HeadComponent.h"
#include "Game/Player/PlayerStateMachine.h"
#include "Game/Player/TriggerEnableGloves.h"
#include "Game/Player/ZClimbableObject.h"
#include "Game/StateMachine/StateMachine.h"
#include "Game/UI/AlphaBlink.h"

void RegisterAllComponents()
{
    // The order is part of the data format's history: keep new rows in place.
    ComponentFactory& factory = ComponentFactory::Instance();
    factory.Register<Test>("class Test");
    factory.Register<Transform2D>("class Transform2D");
    factory.Register<Graphics::Renderable>("class Graphics::Renderable");
    factory.Register<RigidBody>("struct RigidBody");
    factory.Register<Graphics::Camera>("class Graphics::Camera");
    factory.Register<Graphics::AnimComp>("class Graphics::AnimComp");
    factory.Register<StateMachine>("class StateMachine");
    factory.Register<Graphics::CameraParallax>("class Graphics::CameraParallax");
    factory.Register<ClimbableObject>("class ClimbableObject");
    factory.Register<ZClimbableObject>("class ZClimbableObject");
    factory.Register<Collider>("class Collider");
    factory.Register<SheepStateMachine>("class SheepStateMachine");
    factory.Register<HeadComponent>("class HeadComponent");
    factory.Register<PlayerStateMachine>("class PlayerStateMachine");
    factory.Register<Graphics::LineRenderer>("class Graphics::LineRenderer");
    factory.Register<SlothStateMachine>("class SlothStateMachine");
    factory.Register<TestPatherino>("class TestPatherino");
    factory.Register<Detector>("class Detector");
    factory.Register<Checkpoint>("class Checkpoint");
    factory.Register<WolfStateMachine>("class WolfStateMachine");
    factory.Register<CamouflageComponent>("class CamouflageComponent");
    factory.Register<CollectibleComponent>("class CollectibleComponent");
    factory.Register<Graphics::FontRenderer>("class Graphics::FontRenderer");
    factory.Register<BunnyNode>("class BunnyNode");
    factory.Register<BunnyStateMachine>("class BunnyStateMachine");
    factory.Register<AlphaBlink>("class AlphaBlink");
    factory.Register<SoundPlayer>("class SoundPlayer");
    factory.Register<TriggerEnableGloves>("class TriggerEnableGloves");
}
