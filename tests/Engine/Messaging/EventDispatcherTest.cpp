/*
 * Follows events from EventDispatcher through an object's handler map to its components. A
 * component registers its handler in the map, and the map must also be subscribed under the event
 * type's key before Broadcast or SendTo reaches it. Broadcast runs the map's handlers once for
 * each subscription, SendTo once in total. The tests count handler calls, and several check that
 * killed or destroyed receivers drop out.
 */
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"

#include "Support/EngineFixture.h"
#include "Support/RecordingComponents.h"

#include <cstddef>

namespace
{
struct Ping : Messaging::Event
{
};
// Adds nothing to its base; it exists to show that keys follow the exact type and not the
// inheritance.
struct DerivedPing : Ping
{
};

// Registers and subscribes nothing by itself, so each test decides which of the two steps is done.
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
    // SendTo does not multiply by the two subscriptions: each handler goes from 2 to 3.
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
    // SendTo names the map directly and still calls nothing, because it too depends on the
    // subscription.
    mDispatcher.SendTo(&object->mEvents, &ping);
    EXPECT_EQ(counter->mCalls, 0);

    mDispatcher.Subscribe(&object->mEvents, Messaging::KeyOf<Ping>());
    DerivedPing derived;
    mDispatcher.Broadcast(&derived);
    EXPECT_EQ(counter->mCalls, 0) << "a handler of the base event gets none of the derived ones";
    // The exact type arrives over the same subscription, so the zero above came from the type and
    // not from missing set-up.
    mDispatcher.Broadcast(&ping);
    EXPECT_EQ(counter->mCalls, 1);
}

TEST_F(EventDispatcherTest, AKilledObjectHearsNothingFromThenOn)
{
    GameObject* object = mObjects.CreateObject("o");
    RespawnListener* listener = object->AddComponent<RespawnListener>();
    // Kill alone cuts the map off, without RemoveDead. The listener's memory still exists, so its
    // counter can be read below.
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
            // Subscribing twice makes the clean-up prove that it removes all entries of the map
            // and not just the first.
            EventDispatcher::Instance().Subscribe(&mOwner->mEvents, Messaging::KeyOf<Ping>());
            EventDispatcher::Instance().Subscribe(&mOwner->mEvents, Messaging::KeyOf<Ping>());
        }
    };
    GameObject* doomed = mObjects.CreateObject("doomed");
    doomed->AddComponent<Careless>();
    // After RemoveDead this address serves only as a lookup key; the map behind it is gone and
    // must not be dereferenced.
    EventHandlerMap* map = &doomed->mEvents;
    doomed->Kill();
    mObjects.RemoveDead();
    EXPECT_EQ(mDispatcher.SubscriptionCount(map, Messaging::KeyOf<Ping>()), 0u);
    Ping ping;
    mDispatcher.Broadcast(&ping);  // would read freed memory under ASan if the map were left
}

// Its storage outlives it, so a call through a stale handler lands in memory that is
// still there and is counted instead of being undefined.
class LingeringCounter : public Component
{
public:
    // A new expression for this class prefers this over the global operator. Each instance gets
    // the same buffer, so only one may exist at a time.
    static void* operator new(size_t size)
    {
        EXPECT_LE(size, sizeof(sStorage));
        return sStorage;
    }
    // The buffer is static, so there is nothing to give back.
    static void operator delete(void*) {}
    void OnPing(Ping*) { ++sCalls; }
    // Static, because a counter inside the object could not be relied on once the object is
    // destroyed.
    static int sCalls;
    // Memory from a replaced operator new must suit the object's alignment, which a plain byte
    // array does not promise.
    alignas(std::max_align_t) static unsigned char sStorage[256];
};
int LingeringCounter::sCalls = 0;
alignas(std::max_align_t) unsigned char LingeringCounter::sStorage[256];

TEST_F(EventDispatcherTest, HandlersOfADestroyedComponentAreNeverCalled)
{
    static_assert(sizeof(LingeringCounter) <= sizeof(LingeringCounter::sStorage));
    // The counter outlives the test, so it is reset for repeated runs.
    LingeringCounter::sCalls = 0;
    GameObject* object = mObjects.CreateObject("o");
    LingeringCounter* doomed = object->AddComponent<LingeringCounter>();
    object->mEvents.RegisterHandler(doomed, &LingeringCounter::OnPing);
    // This handler shares the map with the doomed one. Its count of 2 at the end shows that the
    // second broadcast did reach the map.
    PingCounter* survivor = object->AddComponent<PingCounter>();
    object->mEvents.RegisterHandler(survivor, &PingCounter::OnPing);
    mDispatcher.Subscribe(&object->mEvents, Messaging::KeyOf<Ping>());
    Ping ping;
    mDispatcher.Broadcast(&ping);
    ASSERT_EQ(LingeringCounter::sCalls, 1) << "alive, it hears the event";
    doomed->Kill();
    mObjects.RemoveDead();
    mDispatcher.Broadcast(&ping);
    EXPECT_EQ(LingeringCounter::sCalls, 1) << "destroyed, its handler is never called";
    EXPECT_EQ(survivor->mCalls, 2);
}

TEST_F(EventDispatcherTest, AMapSubscribedDuringABroadcastIsReachedInTheSameBroadcast)
{
    struct Chain : Component
    {
        // Subscribes the next object's map while the broadcast that called it is still running,
        // then forgets it so that it is subscribed once.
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
    // Only the map of a is subscribed at the start. Its handler adds that of b, so the dispatcher
    // has to cope with a subscription list that grows while it is being walked.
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
    // The container itself must be empty, not merely hold keys with empty lists.
    EXPECT_TRUE(mDispatcher.mSubscriptions.empty());
}
}
