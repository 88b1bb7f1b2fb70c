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
#include "Game/Player/ClimbableObject.h"
#include "Game/Player/PlayerStateMachine.h"
#include "Game/Player/TriggerEnableGloves.h"
#include "Game/Player/ZClimbableObject.h"
#include "Game/StateMachine/StateMachine.h"
#include "Game/UI/AlphaReducer.h"
#include "Game/UI/Confirmation.h"
#include "Game/UI/CreditsComponent.h"
#include "Game/UI/LogoTimeLapse.h"
#include "Game/UI/MenuButtons.h"
#include "Game/UI/PauseComponent.h"
#include "Game/UI/TimerBlink.h"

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
    factory.Register<PlayerStateMachine>("class PlayerStateMachine");
    factory.Register<Graphics::LineRenderer>("class Graphics::LineRenderer");
    factory.Register<TestPatherino>("class TestPatherino");
    factory.Register<ChangeLevelButton>("class ChangeLevelButton");
    factory.Register<CloseButton>("class CloseButton");
    factory.Register<Graphics::FontRenderer>("class Graphics::FontRenderer");
    factory.Register<TimerBlink>("class TimerBlink");
    factory.Register<PauseComponent>("class PauseComponent");
    factory.Register<SoundPlayer>("class SoundPlayer");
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
}
