#include "Game/ComponentRegistry.h"

#include "Engine/Objects/ComponentFactory.h"
#include "Engine/Objects/TestComponents.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/StateMachine/StateMachine.h"

void RegisterAllComponents()
{
    // The order is part of the data format's history: keep new rows in place.
    ComponentFactory& factory = ComponentFactory::Instance();
    factory.Register<Test>("class Test");
    factory.Register<Transform2D>("class Transform2D");
    factory.Register<StateMachine>("class StateMachine");
    factory.Register<TestPatherino>("class TestPatherino");
}
