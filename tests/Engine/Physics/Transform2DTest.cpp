/*
 * Checks the values a new transform starts with, the matrix it builds from position, angle and
 * scale, and which slot of its object it fills when read from JSON.
 */
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"

#include "Support/EngineFixture.h"

#include <cmath>

namespace
{
class Transform2DTest : public EngineFixture
{
};

TEST_F(Transform2DTest, FreshTransformIsFiftyUnitsAtTheOriginInFront)
{
    GameObject* object = GameObjectManager::Instance().CreateObject("box", true);
    ASSERT_NE(object->mTransform, nullptr);
    EXPECT_EQ(object->mTransform->mScale, (Vec2{50.0f, 50.0f}));
    EXPECT_EQ(object->mTransform->mPosition, (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(object->mTransform->mZorder, 1.0f);
    EXPECT_EQ(object->mTransform->m_name, "Transform");
}

TEST_F(Transform2DTest, LocalToWorldIsTranslationRotationScale)
{
    Transform2D t;
    t.mPosition = {10.0f, 20.0f};
    t.mScale = {4.0f, 2.0f};
    t.mAngle = static_cast<float>(M_PI / 2.0);
    const Mat4 m = t.LocalToWorld();
    // The quad's right edge (0.5, 0) goes to the top: (10, 20 + 0.5 * 4).
    const float x = m.At(0, 0) * 0.5f + m.At(0, 3);
    const float y = m.At(1, 0) * 0.5f + m.At(1, 3);
    EXPECT_NEAR(x, 10.0f, 1e-5f);
    EXPECT_NEAR(y, 22.0f, 1e-5f);
    // With a quarter turn and sy = 2 this is -1 * 2 = -2. Scaling after the rotation would put sx
    // here and give -4.
    EXPECT_NEAR(m.At(0, 1), -2.0f, 1e-5f) << "column 1 is (-sin a * sy, cos a * sy)";
    EXPECT_EQ(m.At(2, 2), 1.0f);
    EXPECT_EQ(m.At(3, 3), 1.0f);
}

TEST_F(Transform2DTest, ChildTransformFillsTheChildSlotOnly)
{
    Json::Value node;
    node["Name"] = "child";
    node["components"][0]["Type"] = "class Transform2D";
    node["components"][0]["data"]["mIsChild"] = true;
    // Created without a transform, so whatever ends up in either slot comes from FromJson.
    GameObject* object = GameObjectManager::Instance().CreateObject("child", false);
    object->FromJson(node);
    EXPECT_EQ(object->mTransform, nullptr);
    ASSERT_EQ(object->mComponents.size(), 1u);
    // The slot is a plain pointer to the component that mComponents owns, so it is valid only as
    // long as that entry.
    EXPECT_EQ(object->mChildTransform, object->mComponents[0].get());
}
}
