/*
 * Checks how GameObject::FromJson builds components by looking up each entry's "Type" in
 * ComponentFactory. A key that is not registered produces an error box, which the tests read back
 * from the recorded boxes, and only that entry is skipped. The remaining tests cover a key
 * registered twice and the values an object and its components take from the data.
 */
#include "Engine/Objects/ComponentFactory.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Objects/TestComponents.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/MessageBox.h"

#include "Support/EngineFixture.h"

namespace
{
class ComponentFactoryTest : public EngineFixture
{
};

// The base already derives from GoogleTest's Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class UnknownTypeTest : public ComponentFactoryTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(UnknownTypeTest, ShowsTheCreatorBoxAndSkipsTheEntry)
{
    Json::Value node;
    node["Name"] = "thing";
    node["components"][0]["Type"] = GetParam();
    // A valid entry placed after the bad one shows that loading carries on past the failure.
    node["components"][1]["Type"] = "class Test";
    GameObject* object = GameObjectManager::Instance().CreateObject("thing");
    object->FromJson(node);

    ASSERT_EQ(GetRecordedMessageBoxes().size(), 1u);
    const RecordedMessageBox& box = GetRecordedMessageBoxes()[0];
    EXPECT_EQ(box.mCaption, "CREATOR FOR COMPONENT NOT FOUND");
    EXPECT_EQ(box.mText, std::string("The creator for the type with the name \"") + GetParam() +
                             "\" couldn't be found. Make sure to register a component to be able to read it from "
                             "file.\n");
    EXPECT_EQ(box.mIcon, MessageBoxIcon::Error);
    ASSERT_EQ(object->mComponents.size(), 1u) << "the rest of the object loads";
    // The leading colons are needed: inside a fixture, plain Test means GoogleTest's own base
    // class.
    EXPECT_NE(dynamic_cast<::Test*>(object->mComponents[0].get()), nullptr);
}

// Keys must match exactly: "class test" differs from the registered "class Test" only in letter
// case, and "Transform2D" lacks the "class " in front.
INSTANTIATE_TEST_SUITE_P(Keys, UnknownTypeTest, ::testing::Values("class test", "Transform2D", "", "class Nope"));

TEST_F(ComponentFactoryTest, AnEntryWithoutTypeLooksUpTheEmptyString)
{
    Json::Value node;
    node["components"][0]["data"]["f"] = 1.0;
    // A number in place of an entry is handled like an object without a type, which gives the
    // second of the two boxes.
    node["components"][1] = 17;  // not even an object
    GameObject* object = GameObjectManager::Instance().CreateObject("x");
    object->FromJson(node);
    EXPECT_TRUE(object->mComponents.empty());
    ASSERT_EQ(GetRecordedMessageBoxes().size(), 2u);
    EXPECT_NE(GetRecordedMessageBoxes()[0].mText.find("name \"\" couldn't"), std::string::npos);
}

TEST_F(ComponentFactoryTest, RegisteringAKeyTwiceKeepsTheFirstCreator)
{
    ComponentFactory& factory = ComponentFactory::Instance();
    // The factory is a singleton, so this takes a key of its own and leaves the creators used by
    // other tests alone. The key need not match the class it creates.
    factory.Register<::Test>("class DoubleKey");
    factory.Register<Transform2D>("class DoubleKey");
    std::unique_ptr<Component> made = factory.CreateComponent("class DoubleKey");
    EXPECT_NE(dynamic_cast<::Test*>(made.get()), nullptr);
    EXPECT_EQ(made->m_name, "Test") << "the class's constructor sets its name";
}

TEST_F(ComponentFactoryTest, LoadedComponentsTakeTheirIdAndObjectsTheirModeFromData)
{
    Json::Value node;
    node["Name"] = "player";
    node["ID"] = Json::UInt64(7);
    node["Mode"] = 2;
    node["components"][0]["Type"] = "class Transform2D";
    node["components"][0]["ID"] = Json::UInt64(8);
    node["components"][1]["Type"] = "class Test";
    // Created without a name, so the name checked below can only have come from the data.
    GameObject* object = GameObjectManager::Instance().CreateObject("");
    object->FromJson(node);
    EXPECT_EQ(object->mName, "player");
    EXPECT_EQ(object->mId, 7u);
    EXPECT_EQ(object->mMode, 2);
    ASSERT_EQ(object->mComponents.size(), 2u);
    EXPECT_EQ(object->mComponents[0]->mId, 8u);
    EXPECT_EQ(object->mComponents[1]->mId, 0u) << "no ID in data gives 0";
    // Loading a transform also sets the object's shortcut to it, so no separate step is needed
    // after FromJson.
    EXPECT_EQ(object->mTransform, object->mComponents[0].get());
}
}
