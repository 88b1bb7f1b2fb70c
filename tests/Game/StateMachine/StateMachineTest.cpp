/*
 * Checks the rules of the state machine: how states are added and found, when a requested switch
 * happens, which request wins and how time in a state is counted. Two logging states write each
 * callback to one shared list, and the tests compare that list with the exact order expected. A
 * switch is only noted by ChangeState and carried out by the next Update, so the tests look at the
 * machine both before and after that call.
 */
#include "Game/StateMachine/StateMachine.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Objects/GameObjectManager.h"

#include "Support/EngineFixture.h"

#include <string>
#include <vector>

namespace
{
// The list outlives a single test because it is static, so each test has to begin with it empty.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// The callbacks are written once here. Label is virtual, so each entry names the derived state it
// was called on.
class Logged : public State
{
public:
    void Init() override { Calls().push_back("Init " + Label()); }
    void OnEnter() override { Calls().push_back("Enter " + Label()); }
    void OnExit() override { Calls().push_back("Exit " + Label()); }
    void OnUpdate() override { Calls().push_back("Update " + Label()); }
    virtual std::string Label() const { return "Logged"; }
};

class A : public Logged
{
    std::string Label() const override { return "A"; }
};

class B : public Logged
{
    std::string Label() const override { return "B"; }
};

// Used to ask for a type that the machine doesn't hold.
class NeverAdded : public State
{
};

class StateMachineTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Calls().clear();
        mObject = GameObjectManager::Instance().CreateObject("machine");
        mMachine = mObject->AddComponent<StateMachine>();
        mA = mMachine->AddState<A>();
        mB = mMachine->AddState<B>();
        // Stands in for a first request: the first Update then enters A.
        mMachine->mInitialState = mMachine->mNextState = mA;
        // Adding the states has logged their Init calls. They are dropped here so that the tests
        // see only what they cause themselves.
        Calls().clear();
    }

    GameObject* mObject = nullptr;
    StateMachine* mMachine = nullptr;
    A* mA = nullptr;
    B* mB = nullptr;
};

TEST_F(StateMachineTest, AddStateSetsOwnerOnceAndLookupIsByExactType)
{
    // Adding a type twice returns the state already stored, so there is one state per type and its
    // data is kept.
    EXPECT_EQ(mMachine->AddState<A>(), mA);
    EXPECT_TRUE(Calls().empty()) << "a second AddState must not run Init again";
    EXPECT_EQ(mA->mMachine, mMachine);
    EXPECT_EQ(mA->mOwner, mObject);
    EXPECT_EQ(mMachine->GetState<B>(), mB);
    EXPECT_EQ(mMachine->GetState<Logged>(), nullptr) << "a base class of stored states is not found";
    EXPECT_EQ(mMachine->GetState<NeverAdded>(), nullptr);
    EXPECT_EQ(mMachine->mStates.size(), 2u);
    EXPECT_EQ(mMachine->m_name, "State Machine");
}

TEST_F(StateMachineTest, SwitchesAtTheStartOfUpdateAndTheLastRequestWins)
{
    mMachine->Update();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Enter A", "Update A"})) << "first update: no Exit";
    EXPECT_EQ(mMachine->mPreviousState, nullptr);

    Calls().clear();
    // Three requests before one Update. Only the last counts, so A is left once and B entered
    // once, with no trace of the request for A in between.
    mMachine->ChangeState<B>();
    mMachine->ChangeState<A>();
    mMachine->ChangeState<B>();
    EXPECT_EQ(mMachine->mCurrentState, mA) << "nothing happens before the next Update";
    mMachine->Update();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Exit A", "Enter B", "Update B"}));
    EXPECT_EQ(mMachine->mPreviousState, mA);

    Calls().clear();
    // Asking for the state that is already running causes neither Exit nor Enter, only the normal
    // Update. The previous state changes all the same, so it can equal the current one.
    mMachine->ChangeState<B>();
    mMachine->Update();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Update B"})) << "the current state is not re-entered";
    EXPECT_EQ(mMachine->mPreviousState, mB) << "still recorded as the previous state";

}

TEST_F(StateMachineTest, ARequestForAStateNeverAddedIsIgnoredAndKeepsThePendingOne)
{
    mMachine->Update();
    mMachine->ChangeState<B>();
    mMachine->Update();
    ASSERT_EQ(mMachine->mPreviousState, mA);

    mMachine->ChangeState<NeverAdded>();
    // After a switch mNextState keeps pointing at the running state, and the unknown type must not
    // overwrite it with null.
    EXPECT_EQ(mMachine->mNextState, mB);
    EXPECT_EQ(mMachine->mPreviousState, mA) << "the ignored request records nothing";

    mMachine->ChangeState<A>();
    // Here a real request is waiting when the unknown one arrives, and the waiting one must
    // survive.
    mMachine->ChangeState<NeverAdded>();
    Calls().clear();
    mMachine->Update();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Exit B", "Enter A", "Update A"})) << "the earlier request stands";
    EXPECT_EQ(mMachine->mPreviousState, mB);
}

TEST_F(StateMachineTest, TimeInStateAdvancesOnlyThroughTimedUpdateAndResetsOnEnter)
{
    mMachine->Update();
    // With a fixed 0.25 s per frame, two timed updates must give exactly 0.5.
    FRC::FrameRateController::Instance().mDt = 0.25;
    mA->TimedUpdate();
    mA->TimedUpdate();
    EXPECT_DOUBLE_EQ(mA->mTimeInState, 0.5);
    mMachine->Update();
    EXPECT_DOUBLE_EQ(mA->mTimeInState, 0.5) << "the machine calls OnUpdate, not TimedUpdate";
    // A has to be left and entered again for the reset, since a request for the running state
    // doesn't enter it anew.
    mMachine->ChangeState<B>();
    mMachine->Update();
    mMachine->ChangeState<A>();
    mMachine->Update();
    EXPECT_DOUBLE_EQ(mA->mTimeInState, 0.0);
}

TEST_F(StateMachineTest, ClearStatesForgetsEveryState)
{
    mMachine->Update();
    mMachine->ClearStates();
    EXPECT_TRUE(mMachine->mStates.empty());
    EXPECT_EQ(mMachine->mCurrentState, nullptr);
    EXPECT_EQ(mMachine->mNextState, nullptr);
    EXPECT_EQ(mMachine->mInitialState, nullptr);
    EXPECT_EQ(mMachine->mPreviousState, nullptr);
    mMachine->Update();
    // The list still holds only the first update's two entries, so clearing doesn't call OnExit on
    // the running state either, and an Update without states does nothing.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Enter A", "Update A"})) << "no state runs after clearing";
}
}
