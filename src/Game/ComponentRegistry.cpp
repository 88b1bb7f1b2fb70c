/*
 * Fills the ComponentFactory singleton with one row per component type, in a fixed sequence and
 * without conditions. Engine types go through RegisterEngineComponent by enum constant, while game
 * types are given as a template argument with a literal name. The two kinds are interleaved
 * because position matters, not grouping. After the rows, the game's level hooks are installed, so
 * one call sets up both.
 */
#include "Game/ComponentRegistry.h"

#include "Engine/Levels/EngineComponents.h"
#include "Engine/Levels/LevelTextures.h"
#include "Engine/Objects/ComponentFactory.h"
#include "Game/Enemies/BunnyNode.h"
#include "Game/Enemies/BunnyStateMachine.h"
#include "Game/Enemies/Detector.h"
#include "Game/Enemies/SheepStateMachine.h"
#include "Game/Enemies/SlothStateMachine.h"
#include "Game/Enemies/WolfStateMachine.h"
#include "Game/GameLevelHooks.h"
#include "Game/LevelObjects/Activable.h"
#include "Game/LevelObjects/ActivableObjectAction.h"
#include "Game/LevelObjects/CamZoom.h"
#include "Game/LevelObjects/Dialogue.h"
#include "Game/LevelObjects/Door.h"
#include "Game/LevelObjects/FishMovement.h"
#include "Game/LevelObjects/Laser.h"
#include "Game/LevelObjects/Laser2.h"
#include "Game/LevelObjects/LevelChanger.h"
#include "Game/LevelObjects/Light.h"
#include "Game/LevelObjects/ParallaxComponent.h"
#include "Game/LevelObjects/PropulsionActiv.h"
#include "Game/LevelObjects/Spawner.h"
#include "Game/LevelObjects/Steam.h"
#include "Game/LevelObjects/TrapDoor.h"
#include "Game/LevelObjects/TriggerDespawn.h"
#include "Game/LevelObjects/TriggerOnCollision.h"
#include "Game/Player/Climbing/ClimbableObject.h"
#include "Game/Player/Climbing/ZClimbableObject.h"
#include "Game/Player/Head/CamouflageComponent.h"
#include "Game/Player/Head/FlyComponent.h"
#include "Game/Player/Head/HeadComponent.h"
#include "Game/Player/Pickups/CollectibleComponent.h"
#include "Game/Player/Pickups/TriggerEnableGloves.h"
#include "Game/Player/Player.h"
#include "Game/Player/Respawn/Checkpoint.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/Player/Tongue/Pipe.h"
#include "Game/Player/Tongue/PropulsionObject.h"
#include "Game/Player/Tongue/TongueComponent.h"
#include "Game/StateMachine/StateMachine.h"
#include "Game/UI/AlphaBlink.h"
#include "Game/UI/AlphaReducer.h"
#include "Game/UI/Confirmation.h"
#include "Game/UI/CreditsComponent.h"
#include "Game/UI/CreditsEnding.h"
#include "Game/UI/HUDManager.h"
#include "Game/UI/LevelSummary.h"
#include "Game/UI/LogoTimeLapse.h"
#include "Game/UI/MenuButtons.h"
#include "Game/UI/PauseComponent.h"
#include "Game/UI/TimerBlink.h"
#include "Game/UI/VolumeMeter.h"

// A game component needs its header included above and a row here, since the row names the class
// as a template argument.
void RegisterAllComponents()
{
    // The order is part of the data format's history: keep new rows in place.
    ComponentFactory& factory = ComponentFactory::Instance();
    // Engine rows give only an enum constant; the class and its registered name are not spelled
    // out here.
    RegisterEngineComponent(EngineComponent::Test);
    RegisterEngineComponent(EngineComponent::Transform2D);
    RegisterEngineComponent(EngineComponent::Renderable);
    RegisterEngineComponent(EngineComponent::RigidBody);
    // The name is a literal, "class " prefix included, and is not derived from the type. Renaming
    // the C++ class leaves it unchanged, and the compiler does not check that the two agree, so
    // take care when copying a row.
    factory.Register<Pipe>("class Pipe");
    // Camera stays between two game types because moving it up to the other engine rows would
    // shift Pipe.
    RegisterEngineComponent(EngineComponent::Camera);
    RegisterEngineComponent(EngineComponent::AnimComp);
    factory.Register<Player>("class Player");
    // StateMachine has a row of its own, apart from the sheep, sloth, wolf, bunny and player state
    // machines further down.
    factory.Register<StateMachine>("class StateMachine");
    RegisterEngineComponent(EngineComponent::CameraParallax);
    factory.Register<PropulsionObject>("class PropulsionObject");
    factory.Register<ClimbableObject>("class ClimbableObject");
    factory.Register<ZClimbableObject>("class ZClimbableObject");
    factory.Register<TongueComponent>("class TongueComponent");
    // Counted from one, this is the fifteenth row. A row inserted anywhere above would make it the
    // sixteenth and move everything after it as well.
    RegisterEngineComponent(EngineComponent::Collider);
    factory.Register<SheepStateMachine>("class SheepStateMachine");
    factory.Register<HeadComponent>("class HeadComponent");
    factory.Register<PlayerStateMachine>("class PlayerStateMachine");
    RegisterEngineComponent(EngineComponent::LineRenderer);
    factory.Register<SlothStateMachine>("class SlothStateMachine");
    RegisterEngineComponent(EngineComponent::TestPatherino);
    factory.Register<Detector>("class Detector");
    factory.Register<Checkpoint>("class Checkpoint");
    factory.Register<Activable>("class Activable");
    factory.Register<Door>("class Door");
    factory.Register<TrapDoor>("class TrapDoor");
    factory.Register<Light>("class Light");
    factory.Register<PropulsionActiv>("class PropulsionActiv");
    factory.Register<Laser>("class Laser");
    // Laser2 is a separate type from Laser, with its own header and name, so neither row stands in
    // for the other.
    factory.Register<Laser2>("class Laser2");
    factory.Register<WolfStateMachine>("class WolfStateMachine");
    factory.Register<CamouflageComponent>("class CamouflageComponent");
    factory.Register<FlyComponent>("class FlyComponent");
    factory.Register<ParallaxComponent>("class ParallaxComponent");
    factory.Register<Steam>("class Steam");
    // The button classes have no header named after them in the list above, unlike the
    // neighbouring rows. That holds for CloseButton, BoolButton, FScreenButton, WindowedButton,
    // ResolutionButton and VolumeButton too.
    factory.Register<ChangeLevelButton>("class ChangeLevelButton");
    factory.Register<CloseButton>("class CloseButton");
    factory.Register<CollectibleComponent>("class CollectibleComponent");
    RegisterEngineComponent(EngineComponent::FontRenderer);
    factory.Register<CamZoom>("class CamZoom");
    factory.Register<LevelChanger>("class LevelChanger");
    factory.Register<BunnyNode>("class BunnyNode");
    factory.Register<BunnyStateMachine>("class BunnyStateMachine");
    factory.Register<ActivableObjectAction>("class ActivableObjectAction");
    factory.Register<AlphaBlink>("class AlphaBlink");
    factory.Register<Spawner>("class Spawner");
    factory.Register<FishMovement>("class FishMovement");
    factory.Register<HUDManager>("class HUDManager");
    factory.Register<Dialogue>("class Dialogue");
    factory.Register<TimerBlink>("class TimerBlink");
    factory.Register<PauseComponent>("class PauseComponent");
    // Attaches a texture list to a component name and is not a component row itself. The string
    // must match the one in the row above exactly. Textures() is called on the class, so no
    // PauseComponent has to exist yet.
    RegisterComponentTextures("class PauseComponent", PauseComponent::Textures());
    RegisterEngineComponent(EngineComponent::SoundPlayer);
    factory.Register<TriggerOnCollision>("class TriggerOnCollision");
    factory.Register<TriggerEnableGloves>("class TriggerEnableGloves");
    factory.Register<BoolButton>("class BoolButton");
    factory.Register<Confirmation>("class Confirmation");
    factory.Register<FScreenButton>("class FScreenButton");
    factory.Register<WindowedButton>("class WindowedButton");
    factory.Register<CreditsComponent>("class CreditsComponent");
    factory.Register<AlphaReducer>("class AlphaReducer");
    factory.Register<LogoTimeLapse>("class LogoTimeLapse");
    factory.Register<ResolutionButton>("class ResolutionButton");
    factory.Register<VolumeButton>("class VolumeButton");
    factory.Register<VolumeMeter>("class VolumeMeter");
    factory.Register<TriggerDespawn>("class TriggerDespawn");
    factory.Register<LevelSummary>("class LevelSummary");
    // A new component goes directly after this row, which leaves every existing position as it is.
    factory.Register<CreditsEnding>("class CreditsEnding");
    // Runs once all the rows above are in place. Any program that calls this function for the
    // components gets the game's level hooks as well.
    InstallGameLevelHooks();
}
