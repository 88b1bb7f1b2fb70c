/*
 * Resolves collision group names, in whatever letter case, to the ids that the registry holds at
 * that moment. The fixture rebuilds the registry with four groups before each test, so the bits
 * follow from the order of those registrations. The tests look names up, swap the registry under
 * name objects that have already resolved, and then use the ids on contact events from real
 * collision steps. Failed look-ups show in the recorded message boxes, which is why several tests
 * end by checking that list.
 */
#include "Engine/Physics/NamedCollisionGroup.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/MessageBox.h"

#include "Support/PhysicsFixture.h"

namespace
{
class NamedCollisionGroupTest : public PhysicsFixture
{
protected:
    void SetUp() override
    {
        PhysicsFixture::SetUp();
        // The bits follow the order of registration, so a group left from before would shift them
        // and Player would no longer get 4.
        ClearCollisionGroups();
        RegisterCollisionGroup("default");
        RegisterCollisionGroup("Floor");
        RegisterCollisionGroup("Player");
        RegisterCollisionGroup("hazard");
    }

    // Collides once on the collision system, and hands over the contacts for the next step.
    static void StepCollisions()
    {
        CollisionSystem::Instance().Step();
        CollisionSystem::Instance().RollOverContacts();
    }
};

TEST_F(NamedCollisionGroupTest, ANameInAnyCaseResolvesToTheRegisteredId)
{
    const CollisionGroupId player = GetCollisionGroup("player").Id();
    ASSERT_NE(player, kNoCollisionGroup);
    for (const char* spelling : {"Player", "player", "PLAYER", "pLaYeR"})
        EXPECT_EQ(NamedCollisionGroup(spelling).Id(), player) << spelling;
    EXPECT_NE(NamedCollisionGroup("hazard").Id(), player);
    // GetCollisionGroup falls back to the default group with a box when a name is unknown, so an
    // empty list also proves that "player" was really found above.
    EXPECT_TRUE(GetRecordedMessageBoxes().empty());
}

TEST_F(NamedCollisionGroupTest, AnUnregisteredNameIsNoGroupOrDefaultWithTheBoxOfEachLookUp)
{
    const NamedCollisionGroup lava("Lava");
    EXPECT_EQ(lava.Id(), kNoCollisionGroup);
    EXPECT_TRUE(GetRecordedMessageBoxes().empty()) << "the strict id shows nothing";
    EXPECT_EQ(lava.IdOrDefault(), GetCollisionGroup("default").Id());
    // The second failed look-up must show a box of its own. The look-ups of "default" succeed and
    // add none, so the count below is 2.
    EXPECT_EQ(lava.IdOrDefault(), GetCollisionGroup("default").Id());
    ASSERT_EQ(GetRecordedMessageBoxes().size(), 2u) << "one box per look-up, as GetCollisionGroup shows";
    EXPECT_EQ(GetRecordedMessageBoxes()[0].mText, "Theres no collision group of nameLava passing default collision group.");

    Collider inDefault;
    // The no-group id matches no collider, here a newly made one, and a null collider is accepted
    // and belongs to no group.
    EXPECT_FALSE(InCollisionGroup(&inDefault, lava.Id()));
    EXPECT_FALSE(InCollisionGroup(nullptr, GetCollisionGroup("default").Id()));
}

TEST_F(NamedCollisionGroupTest, AnIdLookedUpBeforeTheRegistryChangedIsLookedUpAgain)
{
    const NamedCollisionGroup player("Player");
    const NamedCollisionGroup lava("Lava");
    // Each group takes the next power of two: default 1, Floor 2, Player 4.
    EXPECT_EQ(player.Id().mBit, 4u);
    EXPECT_EQ(lava.Id(), kNoCollisionGroup);

    // A level freed: nothing resolves into the emptied registry.
    ClearCollisionGroups();
    EXPECT_EQ(player.Id(), kNoCollisionGroup);

    // The next registry, in another order: the new bits, not the remembered ones.
    RegisterCollisionGroup("Lava");
    RegisterCollisionGroup("PLAYER");
    // Both name objects were made before the registry was emptied. A remembered id would still
    // give 4 for the player and no group for lava.
    EXPECT_EQ(player.Id().mBit, 2u);
    EXPECT_EQ(lava.Id().mBit, 1u);
}

TEST_F(NamedCollisionGroupTest, AContactTellsEachHandlerWhichColliderIsInWhichGroup)
{
    // The boxes are 10 wide with centres 5 apart, so they overlap by 5 on x and the first step
    // starts a contact.
    GameObject* player = MakeBox("player", {0, 0}, {10, 10}, false, "PLAYER");
    player->GetComponent<RigidBody>()->mAffectedByGravity = false;
    GameObject* hazard = MakeBox("hazard", {5, 0}, {10, 10}, true, "Hazard");
    auto* playerLog = player->AddComponent<ContactListener>();
    auto* hazardLog = hazard->AddComponent<ContactListener>();
    const CollisionGroupId playerGroup = NamedCollisionGroup("player").Id();
    const CollisionGroupId hazardGroup = NamedCollisionGroup("HAZARD").Id();
    const CollisionGroupId floorGroup = NamedCollisionGroup("floor").Id();

    StepCollisions();
    ASSERT_EQ(playerLog->mEvents, (std::vector<std::string>{"Started player hazard"}));
    // Both listeners hear of the same contact. ColliderIn picks by group and not by who receives
    // the event, so the answers must agree on both sides.
    for (const CollisionEvent* event : {&playerLog->mLast, &hazardLog->mLast})
    {
        EXPECT_EQ(event->ColliderIn(playerGroup), ColliderOf(player));
        EXPECT_EQ(event->ColliderIn(hazardGroup), ColliderOf(hazard));
        EXPECT_EQ(event->ColliderIn(floorGroup), nullptr);
        EXPECT_FALSE(event->IsGroup(kNoCollisionGroup));
    }

    // A group changed while the contact lasts is the one its end reports.
    ColliderOf(hazard)->SetCollisionGroup(GetCollisionGroup("Floor"));
    // At 500 the boxes no longer touch, so the next step ends the contact that the first one
    // handed over.
    hazard->mTransform->mPosition = {500, 0};
    StepCollisions();
    ASSERT_EQ(hazardLog->mEvents.back(), "Ended player hazard");
    EXPECT_EQ(hazardLog->mLast.ColliderIn(floorGroup), ColliderOf(hazard));
    EXPECT_FALSE(hazardLog->mLast.IsGroup(hazardGroup));
    EXPECT_TRUE(GetRecordedMessageBoxes().empty());
}
}
