/*
 * Exercises the effects that draw a line between units: NBuffLine feeding a strip or a lightning
 * bolt, and NBuffSoulFragments feeding a single line. The tests set the drawing reference on the
 * component before handing it units, then run frames and read the resulting points back. NBuffLine
 * keeps its units and their attach points in two separate lists whose orders can differ, so both
 * are checked. Strip and soul line points are relative to the effect object, which is why the
 * expected values subtract its position.
 */
#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/ability/presentation/NBuffSoulFragments.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NAttachParent.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/LightningBolt.h"
#include "engine/effects/VolumetricLine.h"
#include "engine/effects/VolumetricLineStrip.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"
#include "tests/support/VectorExpect.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class BuffLineTest : public testsupport::FrameTest {
protected:
    // Returns the component, so callers reach the scene object itself through Owner().
    static NPlayer* MakeUnit(const char* name, const eng::Vector3& at) {
        eng::SceneObject* object = eng::SceneObject::Create(name);
        object->SetPosition(at);
        return object->AddComponent<NPlayer>();
    }

    // Lists the followed objects in attach point order. An empty entry becomes a null pointer
    // instead of being skipped, so positions still line up with m_AttachParentList.
    static std::vector<const eng::SceneObject*> Followed(const NBuffLine& line) {
        std::vector<const eng::SceneObject*> objects;
        for (const auto& attach : line.m_AttachParentList) {
            objects.push_back(attach ? attach->m_AttachObj.Get() : nullptr);
        }
        return objects;
    }
};

using testsupport::ExpectNear;

TEST_F(BuffLineTest, AStripFollowsItsLivingUnitsAndGoesWhenOneIsLeft) {
    eng::SceneObject* effect = eng::SceneObject::Create("Whip");
    effect->SetPosition({0, 0, -5});
    auto* strip = effect->AddComponent<eng::VolumetricLineStrip>();
    auto* line = effect->AddComponent<NBuffLine>();
    line->m_LineStrip = eng::Ref<eng::VolumetricLineStrip>(strip);
    NPlayer* first = MakeUnit("First", {0, 0, 0});
    NPlayer* second = MakeUnit("Second", {3, 0, 0});
    // Four calls leave two entries in both lists: the repeated unit and the null one are dropped.
    line->AddPlayer(first, false);
    line->AddPlayer(first, false);
    line->AddPlayer(second, false);
    line->AddPlayer(nullptr, false);
    ASSERT_EQ(line->m_AttachPlayerList.size(), 2u);
    ASSERT_EQ(line->m_AttachParentList.size(), 2u);
    // No node name is set on this line, so the point follows by position with an empty name list.
    // The bolt test below sets one and finds it in that list.
    const NAttachParent& point = *line->m_AttachParentList.front();
    EXPECT_EQ(point.Owner().Name(), "AttachObj_");
    EXPECT_EQ(point.Owner().Parent(), effect);
    EXPECT_TRUE(point.m_AttachPos);
    EXPECT_TRUE(point.m_AttachNodeNameList.empty());

    eng::testing::RunFrames(1);
    // Two units draw three points: the first, the first nudged forward, the second.
    const eng::Vector3 origin = effect->Position();
    const auto& vertices = strip->LineVertices();
    ASSERT_EQ(vertices.size(), 3u);
    // The effect stands at z -5, so a unit at z 0 gives a point at z 5.
    ExpectNear(vertices[0], first->GetHitPosition() - origin);
    ExpectNear(vertices[1], first->GetHitPosition() + eng::Vector3{0, 0, 0.1f} - origin);
    ExpectNear(vertices[2], second->GetHitPosition() - origin);

    // The first falls: the strip keeps its shape for the frame, the unit leaves the list.
    second->Owner().SetPosition({4, 0, 0});
    first->m_PlayerState = NPlayer::NPlayerState::Disable;
    eng::testing::RunFrames(1);
    ASSERT_EQ(strip->LineVertices().size(), 3u);
    ExpectNear(strip->LineVertices()[2], {3, second->GetHitPosition().y, 5});
    EXPECT_EQ(line->m_AttachPlayerList.size(), 1u);
    EXPECT_TRUE(strip->HasMesh());
    // It takes a second frame: the first takes the fallen unit off the list, the next finds a
    // single unit left and drops the mesh.
    eng::testing::RunFrames(1);
    EXPECT_FALSE(strip->HasMesh());
}

TEST_F(BuffLineTest, AFallenUnitTakesItsOwnAttachPointOffTheChainAfterASort) {
    eng::SceneObject* effect = eng::SceneObject::Create("Knots");
    auto* bolt = effect->AddComponent<eng::LightningBolt>();
    auto* line = effect->AddComponent<NBuffLine>();
    line->m_LightningBolt = eng::Ref<eng::LightningBolt>(bolt);
    line->m_AttachNodeName = "Bip001";
    NPlayer* first = MakeUnit("First", {0, 0, 0});
    NPlayer* far = MakeUnit("Far", {10, 0, 0});
    NPlayer* near = MakeUnit("Near", {2, 0, 0});
    line->AddPlayer(first, true);
    line->AddPlayer(far, true);
    // With two units the order of adding stands, even though the second is 10 away.
    EXPECT_EQ(line->m_AttachPlayerList[1].Get(), far);
    line->AddPlayer(near, true);
    // Sorted from the third unit on, nearest first; the attach points keep their order.
    ASSERT_EQ(line->m_AttachPlayerList.size(), 3u);
    EXPECT_EQ(line->m_AttachPlayerList[1].Get(), near);
    EXPECT_EQ(line->m_AttachPlayerList[2].Get(), far);
    EXPECT_EQ(Followed(*line),
              (std::vector<const eng::SceneObject*>{&first->Owner(), &far->Owner(), &near->Owner()}));
    EXPECT_EQ(line->m_AttachParentList[0]->m_AttachNodeNameList, (std::vector<std::string>{"Bip001"}));
    ASSERT_EQ(bolt->PathPoints().size(), 3u);

    // The near unit is second among the units but third among the attach points. Removing by the
    // same index in both lists would take away the far unit's point instead.
    near->m_PlayerState = NPlayer::NPlayerState::Disable;
    eng::testing::RunFrames(1);
    EXPECT_EQ(Followed(*line), (std::vector<const eng::SceneObject*>{&first->Owner(), &far->Owner()}));
    ASSERT_EQ(bolt->PathPoints().size(), 2u);
    // The bolt's path has to shrink with the chain, and its second point is now the one that
    // follows the far unit.
    EXPECT_EQ(bolt->PathPoints()[1].Get(), &line->m_AttachParentList[1]->Owner());
    EXPECT_EQ(line->m_AttachPlayerList.size(), 2u);
    // Two children remain under the effect, so the fallen unit's attach object is gone as well,
    // not just its list entry.
    EXPECT_EQ(effect->ChildCount(), 2);
}

TEST_F(BuffLineTest, ASoulLineRunsFromTheTargetToTheCasterUnlessTheyAreOne) {
    struct Case {
        const char* name;
        bool sameUnit;
        bool nodes;
    };
    const Case cases[] = {
        {"two units", false, false}, {"two units by node", false, true}, {"one unit", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case builds its own scene, so nothing from the previous one is left over.
        eng::testing::ResetEngine();
        NPlayer* caster = MakeUnit("Caster", {0, 0, 0});
        NPlayer* target = c.sameUnit ? caster : MakeUnit("Target", {0, 0, 6});
        // With one unit the loop visits it twice and gives it two Spine children; that case names
        // no node.
        for (NPlayer* unit : {caster, target}) {
            eng::SceneObject::Create("Spine", &unit->Owner())->SetLocalPosition({0, 1.5f, 0});
        }
        eng::SceneObject* effect = eng::SceneObject::Create("Soul");
        effect->SetPosition({1, 0, 1});
        auto* soul = effect->AddComponent<NBuffSoulFragments>();
        auto* line = effect->AddComponent<eng::VolumetricLine>();
        soul->m_Line = eng::Ref<eng::VolumetricLine>(line);
        soul->m_TargetObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("TargetMark"));
        soul->m_CasterObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("CasterMark"));
        if (c.nodes) {
            soul->m_AttachNodeName = "Spine";
        }
        eng::testing::RunFrames(1);
        // Until InitSoulFragments has named the units, a frame leaves the line switched off.
        EXPECT_FALSE(line->Enabled());
        soul->InitSoulFragments(caster, target);
        eng::testing::RunFrames(1);
        // The marks sit at the units' own positions, not at the height of the line.
        ExpectNear(soul->m_TargetObj->Position(), target->Owner().Position());
        ExpectNear(soul->m_CasterObj->Position(), caster->Owner().Position());
        EXPECT_EQ(line->Enabled(), !c.sameUnit);
        if (c.sameUnit) {
            continue;
        }
        // By node, the line runs at the Spine's height, 1.5 above the unit. Otherwise it uses the
        // hit height, and the target's value serves both ends since both units stand at y 0.
        const float height = c.nodes ? 1.5f : target->GetHitPosition().y;
        // The line starts at the target. By node, with the effect at (1, 0, 1), the start is (-1,
        // 1.5, 5) and the end is (-1, 1.5, -1).
        ExpectNear(line->StartPos(), eng::Vector3{0, height, 6} - effect->Position());
        ExpectNear(line->EndPos(), eng::Vector3{0, height, 0} - effect->Position());
    }
}

}  // namespace
