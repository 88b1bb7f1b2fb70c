/*
 * Checks the registry that gives each collision group name a bit, and the table that says whether
 * two groups collide, overlap or ignore each other. The tests rely on the fixture having
 * registered the level groups already, and some clear the registry to look at its bare behaviour.
 * Failed lookups and duplicate registrations still return a group and report through a recorded
 * message box, so an empty list of boxes serves as proof that the names were found. The relation
 * cases run from a parameter table, and the camera is also checked against the full group list.
 */
#include "Engine/Levels/LevelHooks.h"
#include "Engine/Physics/CollisionGroup.h"
#include "Engine/Platform/MessageBox.h"

#include "Support/PhysicsFixture.h"

#include <vector>

namespace
{
class CollisionGroupTest : public PhysicsFixture
{
};

// The position is the bit number: "default" has bit 0, "player" bit 2 with value 4, and the 26th
// name bit 25. Inserting or moving a name shifts the bits after it.
const char* const kLevelGroupOrder[] = {
    "default", "floor", "player", "checkpoint", "detector", "climbableobj", "zclimbableobj", "propulsionobj",
    "tonguecollisiongroup", "sheepcollisiongroup", "slothcollisiongroup", "activable", "hazard", "flycollisiongroup",
    "camouflageflycollisiongroup", "collectiblecollisiongroup", "pipecollisiongroup", "faketonguecollisiongroup",
    "dropcollisiongroup", "disablepropulsion", "triggeroncollision", "dialogue", "wallcollisiongroup",
    "topdowncollisiongroup", "leftrightcollisiongroup", "cameracollisiongroup"};

TEST_F(CollisionGroupTest, LevelGroupsTakeTheirBitsInOrderUnderLowerCaseNames)
{
    uint32_t bit = 1;
    for (const char* name : kLevelGroupOrder)
    {
        const CollisionGroup group = GetCollisionGroup(name);
        EXPECT_EQ(group.mBit, bit) << name;
        EXPECT_EQ(group.mName, name);
        bit <<= 1;
    }
    // A failed lookup would have shown a box and returned the default group.
    EXPECT_TRUE(GetRecordedMessageBoxes().empty());
}

TEST_F(CollisionGroupTest, LookupIgnoresLetterCase)
{
    // Player is third in the order, hence 1 << 2 = 4. The group reports its name in lower case
    // however it was asked for.
    EXPECT_EQ(GetCollisionGroup("PLAYER").mBit, 4u);
    EXPECT_EQ(GetCollisionGroup("Player").mName, "player");
    EXPECT_TRUE(IsCollisionGroupRegistered("HaZaRd"));
    EXPECT_TRUE(GetRecordedMessageBoxes().empty());
}

TEST_F(CollisionGroupTest, DuplicateRegistrationShowsABoxAndGivesDefault)
{
    const CollisionGroup group = RegisterCollisionGroup("FLOOR");
    EXPECT_EQ(group.mName, "default");
    EXPECT_EQ(group.mBit, 1u);
    ASSERT_EQ(GetRecordedMessageBoxes().size(), 1u);
    // The message repeats the name as the caller wrote it, although the clash was found regardless
    // of case.
    EXPECT_EQ(GetRecordedMessageBoxes()[0].mText, "There is already a collision group of name FLOOR");
    EXPECT_EQ(GetRecordedMessageBoxes()[0].mCaption, "Glitch in the gantry");
    EXPECT_EQ(GetRecordedMessageBoxes()[0].mIcon, MessageBoxIcon::Error);
    // The counter did not move: the next group takes the 27th bit.
    EXPECT_EQ(RegisterCollisionGroup("Extra").mBit, 1u << 26);
}

TEST_F(CollisionGroupTest, UnknownNameShowsABoxAndGivesDefault)
{
    const CollisionGroup group = GetCollisionGroup("Lava");
    EXPECT_EQ(group.mName, "default");
    ASSERT_EQ(GetRecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(GetRecordedMessageBoxes()[0].mText, "Theres no collision group of nameLava passing default collision group.");
}

// With the registry empty there is no default entry to hand out, yet the caller still gets a group
// named default with bit 1. One box is shown, not a second one for the missing default.
TEST_F(CollisionGroupTest, UnknownNameWithoutADefaultGroupStillReturns)
{
    ClearCollisionGroups();
    const CollisionGroup group = GetCollisionGroup("Lava");
    EXPECT_EQ(group.mName, "default");
    EXPECT_EQ(group.mBit, 1u);
    EXPECT_EQ(GetRecordedMessageBoxes().size(), 1u);
}

TEST_F(CollisionGroupTest, ClearingRestartsTheBitCounter)
{
    ClearCollisionGroups();
    EXPECT_FALSE(IsCollisionGroupRegistered("default"));
    // Bits go by order of registration and not by name: the first group after clearing gets bit 1
    // whatever it is called. To own that bit, "default" has to be registered first.
    EXPECT_EQ(RegisterCollisionGroup("Anything").mBit, 1u);
    EXPECT_EQ(RegisterCollisionGroup("Else").mBit, 2u);
}

struct RelationCase
{
    const char* a;
    const char* b;
    CollisionRelation relation;
};

// Takes the parameter through WithParamInterface, because the base fixture already derives from
// the GoogleTest test class and TestWithParam would bring that in a second time.
class CollisionRelationTest : public CollisionGroupTest, public ::testing::WithParamInterface<RelationCase>
{
};

TEST_P(CollisionRelationTest, LevelTableGivesTheRelationInBothOrders)
{
    const CollisionGroup a = GetCollisionGroup(GetParam().a);
    const CollisionGroup b = GetCollisionGroup(GetParam().b);
    // Asked in both orders, since the two colliders of a pair can come either way round.
    EXPECT_EQ(GetRelation(a, b), GetParam().relation);
    EXPECT_EQ(GetRelation(b, a), GetParam().relation);
    // Guards the table itself. A misspelt name would silently be tested as the default group, and
    // a row that expects Collide could then pass for the wrong reason.
    EXPECT_TRUE(GetRecordedMessageBoxes().empty());
}

constexpr auto O = CollisionRelation::Overlap;
constexpr auto I = CollisionRelation::Ignore;
constexpr auto C = CollisionRelation::Collide;

// Rows give overlaps first, then ignored pairs, then collisions. A pair of a group with itself is
// a case of its own: Player ignores Player, while default collides with default.
INSTANTIATE_TEST_SUITE_P(
    Table, CollisionRelationTest,
    ::testing::Values(
        RelationCase{"Player", "Checkpoint", O}, RelationCase{"Player", "Detector", O},
        RelationCase{"Player", "ZClimbableObj", O}, RelationCase{"Player", "SheepCollisionGroup", O},
        RelationCase{"Player", "activable", O}, RelationCase{"Player", "hazard", O},
        RelationCase{"Player", "CollectibleCollisionGroup", O}, RelationCase{"Player", "Dialogue", O},
        RelationCase{"TongueCollisionGroup", "PipeCollisionGroup", O},
        RelationCase{"activable", "FakeTongueCollisionGroup", O},
        RelationCase{"CamouflageFlyCollisionGroup", "FakeTongueCollisionGroup", O},
        RelationCase{"Player", "Player", I}, RelationCase{"Player", "PropulsionObj", I},
        RelationCase{"Player", "TongueCollisionGroup", I}, RelationCase{"Player", "FlyCollisionGroup", I},
        RelationCase{"Player", "CamouflageFlyCollisionGroup", I}, RelationCase{"Player", "DisablePropulsion", I},
        RelationCase{"Checkpoint", "TongueCollisionGroup", I}, RelationCase{"Detector", "TongueCollisionGroup", I},
        RelationCase{"Detector", "SlothCollisionGroup", I},
        RelationCase{"TongueCollisionGroup", "TongueCollisionGroup", I},
        RelationCase{"TongueCollisionGroup", "hazard", I}, RelationCase{"TongueCollisionGroup", "DisablePropulsion", I},
        RelationCase{"TongueCollisionGroup", "Dialogue", I},
        RelationCase{"SheepCollisionGroup", "CollectibleCollisionGroup", I},
        RelationCase{"PipeCollisionGroup", "FakeTongueCollisionGroup", I},
        RelationCase{"FakeTongueCollisionGroup", "Dialogue", I},
        // Pairs the table does not list collide.
        RelationCase{"Player", "Floor", C}, RelationCase{"default", "default", C},
        RelationCase{"SheepCollisionGroup", "Floor", C}, RelationCase{"Player", "WallCollisionGroup", C},
        // The camera meets only camera walls.
        RelationCase{"CameraCollisionGroup", "TopDownCollisionGroup", C},
        RelationCase{"CameraCollisionGroup", "LeftRightCollisionGroup", C},
        RelationCase{"CameraCollisionGroup", "Player", I}, RelationCase{"CameraCollisionGroup", "CameraCollisionGroup", I},
        RelationCase{"TopDownCollisionGroup", "Player", C}));

// Walks the full list, so a group added there is checked against the camera without a new table
// row. The camera's own group is included and expected to be ignored.
TEST_F(CollisionGroupTest, CameraIgnoresEveryOtherLevelGroup)
{
    const CollisionGroup camera = GetCollisionGroup("CameraCollisionGroup");
    for (const char* name : kLevelGroupOrder)
    {
        const std::string n = name;
        const CollisionRelation expected =
            (n == "topdowncollisiongroup" || n == "leftrightcollisiongroup") ? C : I;
        EXPECT_EQ(GetRelation(camera, GetCollisionGroup(name)), expected) << name;
    }
}

// Relations are keyed by the two bits joined, here 4 | 8 = 12, and not by name, so they can be
// read while no group is registered. Setting the level up again gives the groups the same bits,
// and the relation holds under the names too.
TEST_F(CollisionGroupTest, RelationsOutliveTheRegistryAndLevelsRewriteThemTheSame)
{
    ClearCollisionGroups();
    EXPECT_EQ(GetRelation(4u | 8u), O) << "player's bit with checkpoint's";
    SetUpLevelCollisionGroups();
    EXPECT_EQ(GetRelation(GetCollisionGroup("player"), GetCollisionGroup("checkpoint")), O);
}
}
