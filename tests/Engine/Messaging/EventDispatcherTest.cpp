#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"

#include "Support/EngineFixture.h"
#include "Support/RecordingComponents.h"

namespace
{
struct Ping : Messaging::Event
{
};
struct DerivedPing : Ping
{
};

class PingCounter : public Component
{
public:
    void OnPing(Ping*) { ++mCalls; }
    int mCalls = 0;
};

class EventDispatcherTest : public EngineFixture
{
protected:
    EventDispatcher& mDispatcher = EventDispatcher::Instance();
    GameObjectManager& mObjects = GameObjectManager::Instance();
};

TEST_F(EventDispatcherTest, BroadcastRunsOncePerSubscriptionSendToOncePerMap)
{
    GameObject* object = mObjects.CreateObject("o");
    RespawnListener* first = object->AddComponent<RespawnListener>();
    RespawnListener* second = object->AddComponent<RespawnListener>();
    OnPlayerRespawn event;
    mDispatcher.Broadcast(&event);
    // Two subscriptions of one map, two handlers in it: each handler runs twice.
    EXPECT_EQ(first->mCalls, 2);
    EXPECT_EQ(second->mCalls, 2);
    mDispatcher.SendTo(&object->mEvents, &event);
    EXPECT_EQ(first->mCalls, 3);
    EXPECT_EQ(second->mCalls, 3);
}

TEST_F(EventDispatcherTest, RegisteringWithoutSubscribingReceivesNothingAndTypesMatchExactly)
{
    GameObject* object = mObjects.CreateObject("o");
    PingCounter* counter = object->AddComponent<PingCounter>();
    object->mEvents.RegisterHandler(counter, &PingCounter::OnPing);
    Ping ping;
    mDispatcher.Broadcast(&ping);
    mDispatcher.SendTo(&object->mEvents, &ping);
    EXPECT_EQ(counter->mCalls, 0);

    mDispatcher.Subscribe(&object->mEvents, Messaging::KeyOf<Ping>());
    DerivedPing derived;
    mDispatcher.Broadcast(&derived);
    EXPECT_EQ(counter->mCalls, 0) << "a handler of the base event gets none of the derived ones";
    mDispatcher.Broadcast(&ping);
    EXPECT_EQ(counter->mCalls, 1);
}

TEST_F(EventDispatcherTest, AKilledObjectHearsNothingFromThenOn)
{
    GameObject* object = mObjects.CreateObject("o");
    RespawnListener* listener = object->AddComponent<RespawnListener>();
    object->Kill();
    OnPlayerRespawn event;
    mDispatcher.Broadcast(&event);
    EXPECT_EQ(listener->mCalls, 0);
    EXPECT_EQ(object->mEvents.mOwner, nullptr);
}

TEST_F(EventDispatcherTest, ADestroyedObjectLeavesNoSubscriptionBehind)
{
    // A component that subscribes but never unsubscribes.
    struct Careless : Component
    {
        void Initialize() override
        {
            EventDispatcher::Instance().Subscribe(&mOwner->mEvents, Messaging::KeyOf<Ping>());
            EventDispatcher::Instance().Subscribe(&mOwner->mEvents, Messaging::KeyOf<Ping>());
        }
    };
    GameObject* doomed = mObjects.CreateObject("doomed");
    doomed->AddComponent<Careless>();
    EventHandlerMap* map = &doomed->mEvents;
    doomed->Kill();
    mObjects.RemoveDead();
    EXPECT_EQ(mDispatcher.SubscriptionCount(map, Messaging::KeyOf<Ping>()), 0u);
    Ping ping;
    mDispatcher.Broadcast(&ping);  // would read freed memory under ASan if the map were left
}

TEST_F(EventDispatcherTest, HandlersOfADestroyedComponentAreNeverCalled)
{
    GameObject* object = mObjects.CreateObject("o");
    PingCounter* doomed = object->AddComponent<PingCounter>();
    object->mEvents.RegisterHandler(doomed, &PingCounter::OnPing);
    PingCounter* survivor = object->AddComponent<PingCounter>();
    object->mEvents.RegisterHandler(survivor, &PingCounter::OnPing);
    mDispatcher.Subscribe(&object->mEvents, Messaging::KeyOf<Ping>());
    doomed->Kill();
    mObjects.RemoveDead();
    Ping ping;
    mDispatcher.Broadcast(&ping);
    EXPECT_EQ(survivor->mCalls, 1);
}

TEST_F(EventDispatcherTest, AMapSubscribedDuringABroadcastIsReachedInTheSameBroadcast)
{
    struct Chain : Component
    {
        void OnPing(Ping*)
        {
            ++mCalls;
            if (mNext)
                EventDispatcher::Instance().Subscribe(&mNext->mEvents, Messaging::KeyOf<Ping>());
            mNext = nullptr;
        }
        GameObject* mNext = nullptr;
        int mCalls = 0;
    };
    GameObject* a = mObjects.CreateObject("a");
    GameObject* b = mObjects.CreateObject("b");
    Chain* ca = a->AddComponent<Chain>();
    Chain* cb = b->AddComponent<Chain>();
    a->mEvents.RegisterHandler(ca, &Chain::OnPing);
    b->mEvents.RegisterHandler(cb, &Chain::OnPing);
    ca->mNext = b;
    mDispatcher.Subscribe(&a->mEvents, Messaging::KeyOf<Ping>());
    Ping ping;
    mDispatcher.Broadcast(&ping);
    EXPECT_EQ(ca->mCalls, 1);
    EXPECT_EQ(cb->mCalls, 1);
}

TEST_F(EventDispatcherTest, UnsubscribeRemovesOneOccurrenceAndClearAllEverything)
{
    GameObject* object = mObjects.CreateObject("o");
    const auto key = Messaging::KeyOf<Ping>();
    mDispatcher.Subscribe(&object->mEvents, key);
    mDispatcher.Subscribe(&object->mEvents, key);
    mDispatcher.Unsubscribe(&object->mEvents, key);
    EXPECT_EQ(mDispatcher.SubscriptionCount(&object->mEvents, key), 1u);
    mDispatcher.ClearAll();
    EXPECT_TRUE(mDispatcher.mSubscriptions.empty());
}
}
