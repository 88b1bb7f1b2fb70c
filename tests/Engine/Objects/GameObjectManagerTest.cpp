/*
 * Covers lookup, the update passes and destruction in GameObjectManager. Recorder components write
 * their calls and their destruction into the shared Journal under a label, and the tests compare
 * the whole journal, so order and absence are checked as well as presence. Kill only marks an
 * object or component: name lookup skips a killed object at once, but its memory and updates last
 * until RemoveDead, and pointers held by a test are usable up to that point.
 */
#include "Engine/Core/Globals.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Objects/NamedObject.h"

#include "Support/EngineFixture.h"
#include "Support/RecordingComponents.h"

namespace
{
class GameObjectManagerTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The journal is shared by all tests, so entries from an earlier one must go first.
        Journal().clear();
    }

    // Returns the recorder so that a test can hang hooks on it or kill it later.
    Recorder* Add(GameObject* object, const std::string& label, bool whenPaused = false)
    {
        Recorder* r = object->AddComponent<Recorder>();
        r->mLabel = label;
        r->mUpdateWhenPaused = whenPaused;
        return r;
    }

    GameObjectManager& mObjects = GameObjectManager::Instance();
};

TEST_F(GameObjectManagerTest, FindObjectByNameIgnoresCaseAndSkipsKilledObjects)
{
    GameObject* first = mObjects.CreateObject("player");
    EXPECT_EQ(mObjects.FindObjectByName("Player"), first);
    EXPECT_EQ(mObjects.FindObjectByName("PLAYER"), first);
    EXPECT_EQ(mObjects.FindObjectByName("player2"), nullptr);
    first->Kill();
    EXPECT_EQ(mObjects.FindObjectByName("player"), nullptr);
    // The killed first object is still in the list with a matching name, so the lookup has to pass
    // over it to reach this one.
    GameObject* second = mObjects.CreateObject("PlAyEr");
    EXPECT_EQ(mObjects.FindObjectByName("player"), second);
    EXPECT_EQ(mObjects.FindObjectById(first->mId), first) << "ID lookup finds dead objects too";
}

// A kept lookup must answer exactly what a fresh lookup would, at every step.
TEST_F(GameObjectManagerTest, ANamedObjectAnswersAsTheLookupDoesThroughKillRenameAndDestruction)
{
    // Made before any object exists: an empty answer must not be kept, or the object created next
    // would be missed.
    NamedObject player{"player"};
    EXPECT_EQ(player.Get(), nullptr);
    GameObject* first = mObjects.CreateObject("Player");
    EXPECT_EQ(player.Get(), first) << "made after the first empty answer";
    GameObject* second = mObjects.CreateObject("PLAYER");
    EXPECT_EQ(player.Get(), first) << "the first match stays the answer";

    first->Kill();
    EXPECT_EQ(player.Get(), second) << "a killed object is no longer the answer";
    // The name is a plain member and nothing announces the change, so a kept answer has to be
    // compared with the current name each time.
    second->mName = "corpse";
    EXPECT_EQ(player.Get(), nullptr) << "nor a renamed one";
    second->mName = "player";
    EXPECT_EQ(player.Get(), second);

    second->Kill();
    // This destroys both first and second. A kept pointer that was checked by reading the object's
    // name would now read freed memory.
    mObjects.RemoveDead();
    EXPECT_EQ(player.Get(), nullptr) << "nothing left, and nothing destroyed is read";
    GameObject* third = mObjects.CreateObject("player");
    EXPECT_EQ(player.Get(), third);
}

struct PauseCase
{
    bool paused;
    int mode;
    bool whenPaused;
    bool updates;
};

void PrintTo(const PauseCase& c, std::ostream* os)
{
    *os << (c.paused ? "paused" : "running") << ", mode " << c.mode << (c.whenPaused ? ", updates when paused" : "");
}

// The whole fixture is reused, and the parameter interface adds the table rows to it.
class UpdateRulesTest : public GameObjectManagerTest, public ::testing::WithParamInterface<PauseCase>
{
};

TEST_P(UpdateRulesTest, PauseAndModeDecideWhoUpdates)
{
    const PauseCase& c = GetParam();
    GameObject* object = mObjects.CreateObject("o");
    object->mMode = c.mode;
    Add(object, "x", c.whenPaused);
    gGamePaused = c.paused;
    mObjects.UpdateAll();
    mObjects.LateUpdateAll();
    std::vector<std::string> expected;
    if (c.updates)
        expected.push_back("Update x");
    // LateUpdate is expected in each row, whatever the pause flag and the mode say.
    expected.push_back("LateUpdate x");
    EXPECT_EQ(Journal(), expected);
}

// In these rows a running game updates modes 0 and 2 but not 3. A paused one updates mode 1, and
// mode 0 only if the component asks for it; asking does not help mode 3.
INSTANTIATE_TEST_SUITE_P(Table, UpdateRulesTest,
                         ::testing::Values(PauseCase{false, 0, false, true}, PauseCase{false, 2, false, true},
                                           PauseCase{false, 3, false, false}, PauseCase{true, 0, false, false},
                                           PauseCase{true, 0, true, true}, PauseCase{true, 1, false, true},
                                           PauseCase{true, 2, false, false}, PauseCase{true, 3, true, false}));

TEST_F(GameObjectManagerTest, ObjectsCreatedDuringUpdateUpdateAtOnceDuringLateUpdateNextTime)
{
    GameObject* spawner = mObjects.CreateObject("spawner");
    Recorder* r = Add(spawner, "spawner");
    // UpdateAll must notice that the list grew during its pass, since the child's update is
    // expected in the same call.
    r->mOnUpdate = [this](Recorder& self) {
        self.mOnUpdate = nullptr;
        Add(mObjects.CreateObject("child"), "updateChild");
    };
    // LateUpdateAll behaves the other way: "lateChild" is missing from the first journal and
    // appears only in the second pass.
    r->mOnLateUpdate = [this](Recorder& self) {
        self.mOnLateUpdate = nullptr;
        Add(mObjects.CreateObject("child"), "lateChild");
    };
    mObjects.UpdateAll();
    mObjects.LateUpdateAll();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Update spawner", "Update updateChild", "LateUpdate spawner",
                                                   "LateUpdate updateChild"}));
    Journal().clear();
    mObjects.LateUpdateAll();
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"LateUpdate spawner", "LateUpdate updateChild", "LateUpdate lateChild"}));
}

TEST_F(GameObjectManagerTest, KilledThingsStillUpdateUntilRemoveDeadDestroysThemInOrder)
{
    GameObject* a = mObjects.CreateObject("a");
    Recorder* a1 = Add(a, "a1");
    Add(a, "a2");
    Recorder* a3 = Add(a, "a3");
    GameObject* b = mObjects.CreateObject("b");
    Add(b, "b1");
    GameObject* c = mObjects.CreateObject("c");
    // a1 updates first, so both kills happen before a3 and b1 have had their turn, and yet both
    // still appear in the journal. Capturing by reference is fine because the locals outlive the
    // UpdateAll call.
    a1->mOnUpdate = [&](Recorder&) {
        a3->Kill();
        b->Kill();
    };
    mObjects.UpdateAll();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Update a1", "Update a2", "Update a3", "Update b1"}));
    Journal().clear();
    // Objects are handled in list order, so the killed component of a goes before the component
    // that goes down with b.
    mObjects.RemoveDead();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"~ a3", "~ b1"}));
    ASSERT_EQ(mObjects.mObjects.size(), 2u);
    EXPECT_EQ(mObjects.mObjects[0].get(), a);
    // Taking out b closes the gap and keeps the order, so c moves from index 2 to 1.
    EXPECT_EQ(mObjects.mObjects[1].get(), c);
    EXPECT_EQ(a->mComponents.size(), 2u);
}

TEST_F(GameObjectManagerTest, ComponentsAreInitialisedBeforeTheyAreAppended)
{
    struct SeesItself : Component
    {
        void Initialize() override { sawItself = mOwner->GetComponent<SeesItself>() != nullptr; }
        // Starts as true so that the test also fails if Initialize is never called.
        bool sawItself = true;
    };
    GameObject* object = mObjects.CreateObject("o");
    SeesItself* c = object->AddComponent<SeesItself>();
    EXPECT_EQ(c->mOwner, object);
    EXPECT_FALSE(c->sawItself);
    EXPECT_EQ(object->GetComponent<Component>(), c) << "GetComponent matches derived classes";
}

TEST_F(GameObjectManagerTest, DestroyingTheMainTransformClearsTheShortcut)
{
    // The second argument gives the new object a transform, which is then its first component.
    GameObject* object = mObjects.CreateObject("o", true);
    ASSERT_NE(object->mTransform, nullptr);
    object->mComponents[0]->Kill();
    mObjects.RemoveDead();
    // Left as it was, the shortcut would point to a destroyed component.
    EXPECT_EQ(object->mTransform, nullptr);
}
}
