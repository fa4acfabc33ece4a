/*
 * Exercises small presentation components: a template emitter, a sprite fade, a tween and spawn
 * helper, click events and toggle captions. The fixture registers three templates whose copies
 * carry their index in the name, so tests can read from the child list which template was used and
 * in what order. Timed parts run on frames of a given length, and component fields are filled in
 * before the first frame.
 */
#include "client/battle/units/effects/NParamComp.h"
#include "client/gui/NEventDelegate.h"
#include "client/gui/NGuiClickEventGui.h"
#include "client/gui/NGuiParticleEmitter.h"
#include "client/gui/NGuiPresentUtil.h"
#include "client/gui/NSpriteTweenAlpha.h"
#include "client/gui/NToggle.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "tests/support/ClientTest.h"

#include <string>

namespace {

// Three effect templates "fx/0".."fx/2", each named after its index.
class PresentationHelpersTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            // The index is captured by value, because the builder runs later, when a copy is made
            // and the loop is long over.
            NObjectTemplate::Register("fx/" + std::to_string(i), "", [i](eng::SceneObject& object) {
                object.SetName("fx" + std::to_string(i));
            });
        }
    }
    // The limit counts copies, not templates, so it may exceed the three templates.
    NGuiParticleEmitter* MakeEmitter(int count) {
        auto* emitter = eng::SceneObject::Create("Emitter")->AddComponent<NGuiParticleEmitter>();
        emitter->m_Prefabs = {"fx/0", "fx/1", "fx/2"};
        emitter->m_ParticleMax = count;
        return emitter;
    }
    // Drops the leading "fx" of each name, so children fx0, fx1 and fx2 read as "012" in child
    // order.
    static std::string Emitted(const eng::SceneObject& emitter) {
        std::string names;
        for (int i = 0; i < emitter.ChildCount(); ++i) {
            names += emitter.GetChild(i)->Name().substr(2);
        }
        return names;
    }
};

// Five copies from three templates start over after the last one, which gives 0, 1, 2, 0, 1.
TEST_F(PresentationHelpersTest, EmitterTakesTemplatesInOrderWithoutPausesInOneFrame) {
    NGuiParticleEmitter* emitter = MakeEmitter(5);
    emitter->m_DelayTimeMin = 0.0f;
    emitter->m_DelayTimeMax = 0.0f;
    emitter->m_RandomRect = {-50.0f, 10.0f, 50.0f, 10.0f};
    eng::testing::RunFrames(1);
    EXPECT_EQ(Emitted(emitter->Owner()), "01201");
    for (int i = 0; i < emitter->Owner().ChildCount(); ++i) {
        eng::Vector3 at = emitter->Owner().GetChild(i)->LocalPosition();
        EXPECT_GE(at.x, -50.0f);
        EXPECT_LE(at.x, 50.0f);
        // A rectangle whose minimum y equals its maximum puts every copy at y 0.
        EXPECT_EQ(at.y, 0.0f);
    }
}

// With frames of 0.1 s the first copy is due at 0.5 s, the second at 0.8 s and the third at 1.1 s.
// The checks at 0.4, 0.7 and 1.0 s fall between these moments, so rounding in the summed time
// cannot tip them.
TEST_F(PresentationHelpersTest, EmitterWaitsItsStartDelayAndPausesOnGameTime) {
    NGuiParticleEmitter* emitter = MakeEmitter(3);
    emitter->m_StartDelay = 0.5f;
    emitter->m_DelayTimeMin = 0.3f;
    emitter->m_DelayTimeMax = -1.0f;  // a negative end counts as 0, so the pause is the minimum
    eng::testing::RunFrames(4, 0.1f);
    EXPECT_EQ(Emitted(emitter->Owner()), "");
    eng::testing::RunFrames(3, 0.1f);
    EXPECT_EQ(Emitted(emitter->Owner()), "0");
    eng::testing::RunFrames(3, 0.1f);
    EXPECT_EQ(Emitted(emitter->Owner()), "01");
    // Ten more frames would leave room for further copies, but the limit of three ends the
    // emission.
    eng::testing::RunFrames(10, 0.1f);
    EXPECT_EQ(Emitted(emitter->Owner()), "012");
}

// The fade covers 0.5 s to 1.1 s. The checks come at 0.5 s, still opaque, at 0.9 s, partly faded,
// and at 1.4 s, when alpha is 0 and the component has switched itself off. Child sprites fade
// along with the object's own.
TEST_F(PresentationHelpersTest, SpriteFadeWaitsThenFadesAndTurnsItselfOff) {
    eng::SceneObject* root = eng::SceneObject::Create("Sprites");
    auto* own = root->AddComponent<eng::SpriteRenderer>();
    own->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    auto* child = eng::SceneObject::Create("Child", root)->AddComponent<eng::SpriteRenderer>();
    auto* fade = root->AddComponent<NSpriteTweenAlpha>();
    fade->m_fDelayTime = 0.5f;
    fade->m_fDurationTime = 0.6f;
    eng::testing::RunFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(own->GetColor().a, 1.0f);
    eng::testing::RunFrames(4, 0.1f);
    EXPECT_TRUE(fade->Enabled());
    EXPECT_LT(child->GetColor().a, 1.0f);
    EXPECT_GT(child->GetColor().a, 0.0f);
    // The colour is kept; only the alpha moves.
    EXPECT_FLOAT_EQ(own->GetColor().r, 1.0f);
    EXPECT_FLOAT_EQ(own->GetColor().g, 0.0f);
    eng::testing::RunFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(own->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(child->GetColor().a, 0.0f);
    EXPECT_FALSE(fade->Enabled());
}

TEST_F(PresentationHelpersTest, PresentUtilRestartsTweensSpawnsTemplatesAndCloses) {
    eng::SceneObject* parent = eng::SceneObject::Create("Parent");
    eng::SceneObject* object = eng::SceneObject::Create("Present", parent);
    auto* util = object->AddComponent<NGuiPresentUtil>();
    auto* alpha = object->AddComponent<eng::GuiTweenAlpha>();
    alpha->SetEnabled(false);
    auto* move = object->AddComponent<eng::GuiTweenPosition>();
    move->SetEnabled(false);
    util->m_GuiAlphaList = {eng::Ref<eng::GuiTweenAlpha>(alpha)};
    // The empty first entry shifts the real tween to index 1 and stands for a reference that was
    // not filled in.
    util->m_GuiPosList = {eng::Ref<eng::GuiTweenPosition>(), eng::Ref<eng::GuiTweenPosition>(move)};
    util->m_SpawnGuiPrefabList = {"fx/0", "fx/1"};

    util->EnableTweenAlpha(0, 0.2f, 0.0f, 0.0f, 0.5f);
    util->EnableTweenPosition(1, 0.2f, 0.0f, eng::Vector3(0.0f), {10.0f, 0.0f, 0.0f});
    util->EnableTweenAlpha(3, 1.0f, 0.0f, 0.0f, 1.0f);  // not in the list: nothing
    EXPECT_FALSE(util->IsEndTweenAlpha(0));
    // An empty entry and an index beyond the list both answer false, the same as a tween still
    // running, so waiting on such an index would not end.
    EXPECT_FALSE(util->IsEndTweenPosition(0));
    EXPECT_FALSE(util->IsEndTweenAlpha(5));
    eng::testing::RunFrames(20);
    EXPECT_TRUE(util->IsEndTweenAlpha(0));
    EXPECT_TRUE(util->IsEndTweenPosition(1));
    EXPECT_FLOAT_EQ(alpha->To(), 0.5f);
    EXPECT_NEAR(object->LocalPosition().x, 10.0f, 1e-4f);

    // With m_ChildSpawnGui unset the copy becomes a sibling: the parent then holds this object and
    // the copy. Once the flag is set, copies go under the object itself.
    util->SpawnGuiPrefab_1();
    EXPECT_EQ(parent->ChildCount(), 2);
    util->m_ChildSpawnGui = true;
    util->SpawnGuiPrefab_0();
    util->SpawnGuiPrefab_2();  // no template there
    EXPECT_EQ(object->ChildCount(), 1);
    EXPECT_EQ(object->GetChild(0)->Name(), "fx0");

    eng::Ref<eng::SceneObject> alive(object);
    // The close is called by its name, and the object is checked after a frame has passed, through
    // a Ref that can tell it is gone.
    EXPECT_TRUE(util->CallOperation("OnNotify_Close"));
    eng::testing::RunFrames(1);
    EXPECT_FALSE(alive);
}

TEST_F(PresentationHelpersTest, ClickEventsAndToggleCaptions) {
    auto* clicks = eng::SceneObject::Create("Button")->AddComponent<NGuiClickEventGui>();
    int downs = 0;
    int ups = 0;
    // The event records start out empty and must be made before a callback can be set on them.
    clicks->m_DownEvent = std::make_shared<NEventDelegate>();
    clicks->m_DownEvent->Set(NEventDelegate::Callback([&downs] { ++downs; }));
    clicks->OnPress(true);
    clicks->OnPress(false);
    clicks->OnClick();
    // Every press notification runs the down record; without an up record a click runs nothing.
    EXPECT_EQ(downs, 2);
    clicks->m_UpEvent = std::make_shared<NEventDelegate>();
    clicks->m_UpEvent->Set(NEventDelegate::Callback([&ups] { ++ups; }));
    clicks->OnClick();
    EXPECT_EQ(ups, 1);

    eng::SceneObject* toggleObject = eng::SceneObject::Create("Toggle");
    auto* toggle = toggleObject->AddComponent<NToggle>();
    auto* on = eng::SceneObject::Create("On", toggleObject)->AddComponent<eng::GuiLabel>();
    auto* off = eng::SceneObject::Create("Off", toggleObject)->AddComponent<eng::GuiLabel>();
    // The gap in the middle must be skipped without ending the loop, or the last caption would
    // keep its old text.
    toggle->m_txToogleNameList = {eng::Ref<eng::GuiLabel>(on), eng::Ref<eng::GuiLabel>(),
                                  eng::Ref<eng::GuiLabel>(off)};
    // Without a parameter component only the captions change and the number is not stored; once
    // m_Param is set, the number lands in m_ParamA.
    toggle->SetName("Week", 7);
    EXPECT_EQ(on->Text(), "Week");
    EXPECT_EQ(off->Text(), "Week");
    toggle->m_Param = toggleObject->AddComponent<NParamComp>();
    toggle->SetName("Day", 3);
    EXPECT_EQ(toggle->m_Param->m_ParamA, 3);
}

}  // namespace
