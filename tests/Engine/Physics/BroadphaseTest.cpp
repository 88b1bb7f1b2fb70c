/*
 * Plays randomly generated physics scenes twice, first with the broadphase off and then with it
 * on, and demands the same text from both runs. A seeded World builds the objects, a Journal
 * component on each one turns collision events into lines with floats as raw bits, and Mutate
 * disturbs the scene between frames. Journal handlers also spawn and kill objects, drawing from
 * the same random source, so one event out of place changes what follows. Each run therefore has
 * to start from a reset engine. Two separate tests hold ConservativeBounds against the exact pair
 * tests and against non-finite input.
 */
#include "Engine/Levels/LevelHooks.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Physics/Broadphase.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/CollisionGroup.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"

#include "Support/PhysicsFixture.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace
{
// Formats the bit pattern, so 1.0f becomes 3f800000. Comparing text this way tells 0 from -0,
// catches a difference in the last bit, and lets two NaNs with the same bits count as equal, which
// a float comparison would not.
std::string Bits(float value)
{
    // Eight hex digits and the terminating zero fit with room to spare.
    char text[12];
    std::snprintf(text, sizeof text, "%08x", std::bit_cast<uint32_t>(value));
    return text;
}

std::string Bits(const Vec2& v) { return Bits(v.x) + "," + Bits(v.y); }

// Make draws from the whole list, while the extra colliders added in Mutate draw from the first
// four names, so the order matters. Each name has to be registered before a World makes objects.
const char* const kGroups[] = {"default", "Floor", "Player", "hazard", "SheepCollisionGroup", "TongueCollisionGroup",
                               "CollectibleCollisionGroup", "WallCollisionGroup", "PipeCollisionGroup"};

struct World;

// Writes every collision event its object receives into the world's journal; some of them make the handler
// create an object or kill the partner, as gameplay handlers do.
class Journal : public Component
{
public:
    // Hearing an event takes two steps: the handlers are registered on the owner's own dispatcher,
    // and that dispatcher is then subscribed to the collision events.
    void Initialize() override
    {
        mOwner->mEvents.RegisterHandler(this, &Journal::OnStarted);
        mOwner->mEvents.RegisterHandler(this, &Journal::OnPersisted);
        mOwner->mEvents.RegisterHandler(this, &Journal::OnEnded);
        SubscribeCollisionEvents(mOwner->mEvents);
    }
    // Reads mOwner, so the component has to be destroyed while its owner's mEvents still exists.
    ~Journal() override
    {
        UnsubscribeCollisionEvents(mOwner->mEvents);
    }
    void OnStarted(OnCollisionStarted* event);
    void OnPersisted(OnCollisionPersisted* event) { Record("Persisted", event); }
    void OnEnded(OnCollisionEnded* event) { Record("Ended", event); }

    // Set by Make right after the component is added. The handlers use it without a check, so no
    // collision event may arrive before that.
    World* mWorld = nullptr;

private:
    void Record(const char* kind, const CollisionEvent* event);
};

// State of one run. mObjects and mNames run in parallel: the weak reference can go empty when an
// object is destroyed, and the name kept beside it still lets FinalState report which one is gone.
struct World
{
    std::vector<std::string> mJournal;
    std::vector<WeakRef<GameObject>> mObjects;
    std::vector<std::string> mNames;
    // Scene building, mutations and spawning handlers share this one generator. The two runs stay
    // in step only while they make the same draws in the same order, so a draw that depends on the
    // broadphase setting would break the comparison.
    std::mt19937 mRandom;
    int mSpawned = 0;
    int mKilled = 0;
    int mPoisoned = 0;
    bool mHandlersMeddle = true;

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(mRandom); }
    // Gives 0 to count - 1, so count must be at least 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(mRandom); }

    // Builds an object with body, collider and journal, and records it for FinalState. It uses up
    // one random draw for the collision group, also when a handler calls it in the middle of a
    // frame.
    GameObject* Make(const std::string& name, Vec2 position, Vec2 size, bool isStatic)
    {
        GameObject* object = GameObjectManager::Instance().CreateObject(name, true);
        object->mTransform->mPosition = position;
        object->mTransform->mScale = size;
        auto* body = object->AddComponent<RigidBody>();
        body->isStatic = isStatic;
        auto* collider = object->AddComponent<Collider>();
        collider->SetCollisionGroup(GetCollisionGroup(kGroups[Pick(std::size(kGroups))]));
        object->AddComponent<Journal>()->mWorld = this;
        mObjects.emplace_back(object);
        mNames.push_back(name);
        return object;
    }

    // Rotations, mirrored and offset boxes, ghosts, light and immovable bodies, bouncing ones.
    void Vary(GameObject* object)
    {
        Collider* collider = object->GetComponent<Collider>();
        RigidBody* body = object->GetComponent<RigidBody>();
        // One roll picks at most one shape change: 0 to 3 rotate the object, 4 rotates only the
        // collider, 5 mirrors it, 6 offsets and resizes the collider, and 7 to 19, or 13 in 20,
        // leave the box as it was.
        const int roll = Pick(20);
        if (roll < 4)
            object->mTransform->mAngle = Uniform(-3.2f, 3.2f);
        else if (roll == 4)
            collider->colliderTransform.mAngle = Uniform(-1.0f, 1.0f);
        else if (roll == 5)
            object->mTransform->mScale.x = -object->mTransform->mScale.x;
        else if (roll == 6)
        {
            collider->colliderTransform.mPosition = {Uniform(-20, 20), Uniform(-20, 20)};
            collider->colliderTransform.mScale = {Uniform(0.5f, 1.5f), Uniform(0.5f, 1.5f)};
        }
        if (Pick(8) == 0)
            collider->isGhost = true;
        const int mass = Pick(6);
        // An inverse mass of 0 makes the body immovable. One in six gets 0, one in six gets 1, and
        // the remaining four get 0.1.
        body->mInvMass = mass == 0 ? 0.0f : mass == 1 ? 1.0f : 0.1f;
        if (Pick(5) == 0)
        {
            body->isBouncy = true;
            body->mRestitution = Pick(2) ? 0.5f : 0.0f;
        }
        body->mVelocity = {Uniform(-200, 200), Uniform(-200, 200)};
        if (Pick(4) == 0)
            body->mAffectedByGravity = false;
    }

    // Makes four random changes between two frames. The same object can be picked more than once,
    // and a pick that hits a dead object is spent without a replacement.
    void Mutate(bool hostile, bool poison)
    {
        for (int k = 0; k < 4; ++k)
        {
            const int index = Pick(static_cast<int>(mObjects.size()));
            // Gives 0 to 7 in ordinary scenes and 0 to 9 in hostile ones. The value 9 needs an 8
            // from the first draw and a hit on the second, so it comes up once in 72.
            const int action = Pick(hostile ? 9 : 8) + (hostile && Pick(8) == 0);
            GameObject* object = mObjects[static_cast<size_t>(index)].Get();
            if (!object || !object->mAlive)
                continue;
            RigidBody* body = object->GetComponent<RigidBody>();
            Collider* collider = object->GetComponent<Collider>();
            switch (action)
            {
            case 0: body->isStatic = !body->isStatic; break;
            // Mode 3 disables an object, so this switches it off or back on.
            case 1: object->mMode = object->mMode == 3 ? 0 : 3; break;
            case 2: object->mTransform->mAngle = Pick(2) ? 0.0f : Uniform(-3.2f, 3.2f); break;
            case 3: object->mTransform->mPosition = {Uniform(0, mSpread), Uniform(0, mSpread)}; break;
            case 4: collider->isGhost = !collider->isGhost; break;
            case 5:
                if (Pick(3) == 0)
                    object->Kill();
                break;
            case 6:
                // The object may already have a collider, so this yields several colliders that
                // share one owner and one body.
                if (Pick(3) == 0)
                    object->AddComponent<Collider>()->SetCollisionGroup(GetCollisionGroup(kGroups[Pick(4)]));
                break;
            case 7: body->mVelocity = {Uniform(-300, 300), Uniform(-300, 300)}; break;
            case 8:
                // Both poison cases share the counter, which also rises when a poison is refused.
                // After two NaN scales, a third NaN is refused but counts, and then just one huge
                // scale still gets through. While poison is false the counter does not move.
                if (poison && mPoisoned++ < 2)
                    object->mTransform->mScale = {std::numeric_limits<float>::quiet_NaN(), 10.0f};
                break;
            default:
                if (poison && mPoisoned++ < 4)
                    object->mTransform->mScale = {Uniform(1e29f, 1e31f), 40.0f};
                break;
            }
        }
    }

    // Describes where the run ended: a line per object ever made, then the contacts kept for the
    // next step in their stored order. It reads the live collision system, so it has to run before
    // the next reset.
    std::string FinalState() const
    {
        std::string state;
        for (size_t i = 0; i < mObjects.size(); ++i)
        {
            const GameObject* object = mObjects[i].Get();
            state += mNames[i];
            if (!object)
            {
                state += " gone\n";
                continue;
            }
            const RigidBody* body = object->GetComponent<RigidBody>();
            state += " " + Bits(object->mTransform->mPosition) + " " + Bits(body->mVelocity) + " " +
                     std::to_string(object->mMode) + (body->isStatic ? " static\n" : " moving\n");
        }
        for (const ContactRecord& r : CollisionSystem::Instance().mPreviousContacts)
            state += r.mColliderA->mOwner->mName + "|" + r.mColliderB->mOwner->mName + " " + Bits(r.mNormal) + "\n";
        return state;
    }

    // Play overwrites this with the spread of its scene, so that objects moved by Mutate land in
    // the area where the scene was built.
    float mSpread = 1000.0f;
};

void Journal::OnStarted(OnCollisionStarted* event)
{
    Record("Started", event);
    if (!mWorld->mHandlersMeddle)
        return;
    // Counted after Record, so the size includes this event and also the frame headings. A size of
    // 26 spawns and 34 kills the partner. 221 divides by both 13 and 17 and spawns, until 40
    // spawns are used up and the kill takes over.
    const size_t n = mWorld->mJournal.size();
    if (n % 13 == 0 && mWorld->mSpawned < 40)
    {
        // The new object gets a Journal too, so it can trigger spawns of its own. The limit of 40
        // keeps that chain finite.
        GameObject* spawn = mWorld->Make("spawn" + std::to_string(mWorld->mSpawned++),
                                         mOwner->mTransform->mPosition + Vec2{5.0f, 30.0f}, {20.0f, 20.0f}, false);
        spawn->GetComponent<RigidBody>()->mInvMass = 1.0f;
    }
    else if (n % 17 == 0 && mWorld->mKilled < 15)
    {
        ++mWorld->mKilled;
        // The owner can be on either side of the event, so the partner is whichever collider
        // belongs to the other object.
        GameObject* partner =
            event->mColliderA->mOwner == mOwner ? event->mColliderB->mOwner : event->mColliderA->mOwner;
        partner->Kill();
    }
}

void Journal::Record(const char* kind, const CollisionEvent* event)
{
    mWorld->mJournal.push_back(std::string(kind) + " to " + mOwner->mName + ": " + event->mColliderA->mOwner->mName +
                               " " + event->mColliderB->mOwner->mName + " " + Bits(event->mContactPoint) + " " +
                               Bits(event->mNormal) + " " + Bits(event->mDepth));
}

struct SceneCase
{
    const char* mLabel;
    unsigned mSeed;
    int mStatics;
    int mDynamics;
    float mSpread;
    int mFrames;
    bool mHostile;
    // The broadphase must hand over less than this share of all pairs (0: no limit).
    float mMaxCandidateShare;
};

// Found by GoogleTest through argument lookup, so a failing case prints its label instead of the
// raw bytes of the struct.
void PrintTo(const SceneCase& scene, std::ostream* out) { *out << scene.mLabel; }

struct Outcome
{
    std::vector<std::string> mJournal;
    std::string mFinalState;
    size_t mCandidatePairs = 0;
    size_t mAllPairs = 0;
};

class BroadphaseEquivalenceTest : public PhysicsFixture, public ::testing::WithParamInterface<SceneCase>
{
protected:
    // Runs one scene from reset to final state. The journals keep a pointer to the local world, so
    // no collision event may reach them after this returns.
    Outcome Play(const SceneCase& scene, bool broadphase)
    {
        ResetEngine();
        ResetCollisionSystem();
        StartLevel("");
        // Registering a name twice shows a message box and returns the default group, so the
        // registry is emptied before the level groups go in.
        ClearCollisionGroups();
        SetUpLevelCollisionGroups();
        CollisionSystem& system = CollisionSystem::Instance();
        system.mUseBroadphase = broadphase;

        World world;
        world.mRandom.seed(scene.mSeed);
        world.mSpread = scene.mSpread;
        // A floor for things to rest on, then scattered static and moving boxes.
        for (int i = 0; i < scene.mStatics; ++i)
        {
            // Every third static is a floor piece, 60 units from the next: i = 0, 3, 6 land at x =
            // 0, 60, 120. Floor pieces skip Vary, so they start level and solid.
            const bool floor = i % 3 == 0;
            const Vec2 position = floor ? Vec2{i * 20.0f, 0.0f}
                                        : Vec2{world.Uniform(0, scene.mSpread), world.Uniform(0, scene.mSpread)};
            GameObject* object = world.Make("s" + std::to_string(i), position,
                                            {world.Uniform(10, 80), world.Uniform(10, 80)}, true);
            if (!floor)
                world.Vary(object);
        }
        for (int i = 0; i < scene.mDynamics; ++i)
        {
            GameObject* object =
                world.Make("d" + std::to_string(i), {world.Uniform(0, scene.mSpread), world.Uniform(0, scene.mSpread)},
                           {world.Uniform(10, 60), world.Uniform(10, 60)}, false);
            world.Vary(object);
        }
        if (scene.mHostile)
        {
            // These two start as ghosts, so their contacts are reported without pushing anything.
            // The twin below has two colliders 30 units apart, and the last object begins
            // disabled.
            world.Make("nan", {std::nanf(""), 100.0f}, {30, 30}, false)->GetComponent<Collider>()->isGhost = true;
            world.Make("huge", {500, 500}, {3e38f, 3e38f}, true)->GetComponent<Collider>()->isGhost = true;
            GameObject* twin = world.Make("twin", {300, 60}, {40, 40}, false);
            twin->AddComponent<Collider>()->colliderTransform.mPosition = {30, 0};
            world.Make("off", {200, 20}, {50, 50}, false)->mMode = 3;
        }

        Outcome outcome;
        for (int frame = 0; frame < scene.mFrames; ++frame)
        {
            world.mJournal.push_back("frame " + std::to_string(frame));
            // Taken before the frame, because handlers can add colliders during it. Static pairs
            // are left out, since they are not tested: 3 dynamic and 4 static colliders give 3 * 2
            // / 2 + 3 * 4 = 15 pairs.
            const size_t dynamics = system.mDynamicColliders.size();
            outcome.mAllPairs += dynamics * (dynamics - (dynamics > 0)) / 2 + dynamics * system.mStaticColliders.size();
            RunFrames(1);
            outcome.mCandidatePairs += system.mBroadphase.mCandidatePairs;
            // Solid NaN and huge boxes spread NaN to everything they touch: only near the end.
            world.Mutate(scene.mHostile, frame >= scene.mFrames - 8);
        }
        outcome.mJournal = std::move(world.mJournal);
        outcome.mFinalState = world.FinalState();
        // The collision system is a singleton, so the setting would otherwise carry over into
        // later tests.
        system.mUseBroadphase = true;
        return outcome;
    }
};

TEST_P(BroadphaseEquivalenceTest, SameEventsAndPositionsAsAllPairsBitForBit)
{
    const SceneCase& scene = GetParam();
    const Outcome reference = Play(scene, false);
    const Outcome broadphase = Play(scene, true);

    // The journal holds one heading per frame, so more than two lines per frame means more than
    // one event per frame on average. Two nearly empty journals would match without proving much.
    ASSERT_GT(reference.mJournal.size(), static_cast<size_t>(scene.mFrames) * 2) << "the scene must have contacts";
    const size_t common = std::min(reference.mJournal.size(), broadphase.mJournal.size());
    // Stops at the first differing line, since the lines after it may differ only as a
    // consequence. The lengths are compared afterwards, in case one journal merely continues
    // further.
    for (size_t i = 0; i < common; ++i)
        ASSERT_EQ(broadphase.mJournal[i], reference.mJournal[i]) << "first difference at journal line " << i;
    EXPECT_EQ(broadphase.mJournal.size(), reference.mJournal.size());
    EXPECT_EQ(broadphase.mFinalState, reference.mFinalState);
    // NaN spreads through contacts (a rotated NaN box touches everything and pushes its partners to NaN), so
    // hostile scenes end up testing many pairs, as they should.
    if (scene.mMaxCandidateShare > 0)
    {
        // Sparse starts with 60 * 59 / 2 + 60 * 400 = 25770 pairs, so at those counts a share of
        // 0.1 allows fewer than 2577 candidates per frame.
        EXPECT_LT(static_cast<double>(broadphase.mCandidatePairs),
                  scene.mMaxCandidateShare * static_cast<double>(broadphase.mAllPairs));
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, BroadphaseEquivalenceTest,
                         ::testing::Values(SceneCase{"Sparse", 1, 400, 60, 3000, 150, false, 0.1f},
                                           SceneCase{"Crowded", 2, 150, 120, 600, 150, false, 0.25f},
                                           SceneCase{"Switching", 4, 100, 100, 800, 250, false, 0.25f},
                                           SceneCase{"Hostile", 3, 200, 60, 1000, 150, true, 0.0f},
                                           SceneCase{"HostileCrowded", 5, 120, 90, 500, 150, true, 0.0f}),
                         [](const auto& info) { return std::string(info.param.mLabel); });

// The bounds are the broadphase's whole promise: whenever either pair test finds two boxes touching, their
// bounds overlap, for boxes that only just touch or just miss, rotated or not, near and far from the origin.
TEST(ConservativeBoundsTest, EveryTouchingPairHasOverlappingBounds)
{
    std::mt19937 random(7);
    auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    int touching = 0;
    for (int trial = 0; trial < 40000; ++trial)
    {
        // Scales sizes, positions and the search range together. A float's rounding error grows
        // with its value, so margins that suffice near 1 are also tried at a million times and a
        // thousandth of that size.
        const float far = trial % 4 == 0 ? 1e6f : trial % 4 == 1 ? 1e-3f : 1.0f;
        // The parts are wired up by hand on the stack, without the object manager or a step.
        GameObject a, b;
        Transform2D ta, tb;
        a.mTransform = &ta;
        b.mTransform = &tb;
        Collider ca, cb;
        ca.mOwner = &a;
        cb.mOwner = &b;
        ta.mScale = {uniform(0.1f, 50) * far, uniform(0.1f, 50) * far};
        tb.mScale = {uniform(0.1f, 50) * far, uniform(0.1f, 50) * far};
        ta.mPosition = {uniform(-100, 100) * far, uniform(-100, 100) * far};
        // The divisors 3, 5 and 2 mix rotated and level boxes. Trial 6, for example, leaves both
        // boxes unrotated.
        if (trial % 3 != 0)
            ta.mAngle = uniform(-4, 4);
        if (trial % 5 == 0)
            ca.colliderTransform.mAngle = uniform(-1, 1);
        tb.mAngle = trial % 2 ? uniform(-4, 4) : 0.0f;
        // Place B where it just touches A along a random direction, give or take a hair.
        const float angle = uniform(-4, 4);
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        // Bisection between a distance that touches and one that misses. At 0 the centres
        // coincide. Two boxes with sides of at most 50 reach about 71 together along their
        // diagonals, so 200 is clear of contact.
        float low = 0, high = 200 * far;
        for (int step = 0; step < 40; ++step)
        {
            const float mid = (low + high) / 2;
            tb.mPosition = ta.mPosition + direction * mid;
            const bool hit = IntersectRotatedBoxes(ca.GetWorldBox(), cb.GetWorldBox(), nullptr);
            (hit ? low : high) = mid;
        }
        tb.mPosition = ta.mPosition + direction * low;
        // low is the largest distance found to touch, so the boxes are now barely in contact. Both
        // pair tests are asked again, because a hit from either one obliges the bounds to overlap.
        const bool rotatedHit = IntersectRotatedBoxes(ca.GetWorldBox(), cb.GetWorldBox(), nullptr);
        const bool boxHit = IntersectBoxes(ca.GetWorldBox(), cb.GetWorldBox(), nullptr);
        touching += rotatedHit || boxHit;
        if (rotatedHit || boxHit)
        {
            ASSERT_TRUE(ConservativeBounds(&ca).Overlaps(ConservativeBounds(&cb))) << "trial " << trial;
        }
        // Detaches the colliders before the locals go out of scope, so their destructors find no
        // owner.
        ca.mOwner = cb.mOwner = nullptr;
    }
    // The bounds are checked only for pairs that touch, so this makes sure that at least three
    // quarters of the trials did check them.
    EXPECT_GT(touching, 30000);
}

TEST(ConservativeBoundsTest, NaNOrHugeNumbersCountAsEverywhere)
{
    GameObject object;
    Transform2D transform;
    object.mTransform = &transform;
    Collider collider;
    collider.mOwner = &object;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each row spoils one property and leaves the others ordinary. The row with 3e38 holds finite
    // numbers, yet they are so near the float limit that it must count as everywhere too.
    const struct
    {
        Vec2 mPosition, mScale;
        float mAngle;
    } cases[] = {{{nan, 0}, {10, 10}, 0}, {{0, 0}, {nan, 10}, 0}, {{0, 0}, {10, 10}, nan},
                 {{inf, 0}, {10, 10}, 0}, {{0, 0}, {3e38f, 3e38f}, 0}, {{0, 0}, {10, 10}, inf}};
    for (const auto& c : cases)
    {
        transform.mPosition = c.mPosition;
        transform.mScale = c.mScale;
        transform.mAngle = c.mAngle;
        EXPECT_EQ(ConservativeBounds(&collider), Bounds::Everywhere());
    }
    // The same collider with an ordinary transform must give finite bounds again, so the result
    // follows the current numbers and is not Everywhere for each input.
    transform = Transform2D{};
    EXPECT_TRUE(ConservativeBounds(&collider).IsFinite());
    collider.mOwner = nullptr;
}
}
