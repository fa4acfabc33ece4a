// The tactical mode's captions and the range display of the chosen skill.
#include "client/battle/NcAutoDestruct.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NSkillData.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr const char* kRangePath = "Resources/Test/TacticalRange";
constexpr const char* kFadingRangePath = "Resources/Test/TacticalFadingRange";

class CaptionRangeTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        m_Tactical = eng::SceneObject::Create("Tactical")->AddComponent<NTacticalSystemGui>();
        // The screen component is disabled from the start, so the tests drive it by direct calls,
        // and the frames they run serve the tweens and the destruction of objects.
        m_Tactical->SetEnabled(false);
    }
    NTacticalSystemGui* m_Tactical = nullptr;
};

TEST_F(CaptionRangeTest, CaptionDropsInFromAboveAndOutBelow) {
    eng::SceneObject* caption = eng::SceneObject::Create("HeroCaption");
    caption->SetActive(false);
    auto* alpha = caption->AddComponent<eng::GuiTweenAlpha>();
    auto* pos = caption->AddComponent<eng::GuiTweenPosition>();
    m_Tactical->m_SelectHeroCaptionObj = eng::Ref<eng::SceneObject>(caption);
    m_Tactical->m_TwAlphaSelectHero = eng::Ref<eng::GuiTweenAlpha>(alpha);
    m_Tactical->m_TwPosSelectHero = eng::Ref<eng::GuiTweenPosition>(pos);
    m_Tactical->m_CaptionMoveDist = 30.0f;
    // The anchor gives the caption its resting place at y = 100. With a move distance of 30 it
    // enters from 100 + 30 = 130 and leaves towards 100 - 30 = 70.
    m_Tactical->m_SelectInitObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Anchor"));
    m_Tactical->m_SelectInitObj->SetLocalPosition({0.0f, 100.0f, 0.0f});

    m_Tactical->ShowSelectHeroCaptionObj(false, 0.0f);
    EXPECT_FALSE(caption->ActiveSelf()) << "hiding a caption never shown changes nothing";
    EXPECT_FLOAT_EQ(alpha->To(), 1.0f);

    m_Tactical->ShowSelectHeroCaptionObj(true, 0.4f);
    EXPECT_TRUE(caption->ActiveSelf());
    EXPECT_EQ(pos->From(), eng::Vector3(0.0f, 130.0f, 0.0f));
    EXPECT_EQ(pos->To(), eng::Vector3(0.0f, 100.0f, 0.0f));
    EXPECT_FLOAT_EQ(alpha->Delay(), 0.4f);

    m_Tactical->ShowSelectHeroCaptionObj(false, 0.0f);
    EXPECT_EQ(pos->To(), eng::Vector3(0.0f, 70.0f, 0.0f));
    EXPECT_FLOAT_EQ(alpha->To(), 0.0f);
    // No frame runs in this test, so the fade never finishes by itself and its end is reported by
    // hand.
    m_Tactical->OnNotify_SelectHeroCaption();
    EXPECT_FALSE(caption->ActiveSelf()) << "the end of the fade-out puts the caption away";
}

// The screen's own captions: each step asks in words, and a caption faded out goes by its fade's own end,
// with no call from outside.
TEST_F(CaptionRangeTest, TheScreensCaptionsAskInWordsAndGoWhenTheirFadeEnds) {
    // Kept in a local variable so that the wording lasts for the whole test; the captions are
    // expected to show these texts and not their keys.
    const testsupport::TestTerms terms{{"Label_Tactical_SelectHero", "Choose a hero."},
                                       {"Label_Tactical_SelectAction", "Choose an order."},
                                       {"Label_Tactical_SelectTarget", "Choose a target."},
                                       {"Label_Tactical_SelectPosition", "Choose where to go."},
                                       {"Label_Tactical_Limited", "Time stands still."}};
    // The captions are created here, so this must come before the table below, which copies their
    // pointers.
    m_Tactical->SetWidgetTemplates();
    NTacticalSystemGui* tactical = m_Tactical;
    struct Case {
        std::function<void(bool)> show;
        eng::SceneObject* caption;
        const char* text;
    };
    const Case cases[] = {
        {[tactical](bool show) { tactical->ShowSelectHeroCaptionObj(show, 0.0f); },
         tactical->m_SelectHeroCaptionObj.Get(), "Choose a hero."},
        {[tactical](bool show) { tactical->ShowSelectActionCaptionObj(show, 0.0f); },
         tactical->m_SelectActionCaptionObj.Get(), "Choose an order."},
        {[tactical](bool show) { tactical->ShowSelectTargetCaptionObj(show, 0.0f); },
         tactical->m_SelectTargetCaptionObj.Get(), "Choose a target."},
        {[tactical](bool show) { tactical->ShowSelectPositionCaptionObj(show, 0.0f); },
         tactical->m_SelectPositionCaptionObj.Get(), "Choose where to go."},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.caption, nullptr) << c.text;
        EXPECT_FALSE(c.caption->ActiveSelf()) << c.text;
        c.show(true);
        // Thirty frames of 0.05 s make 1.5 s, time enough for a fade to finish before the caption
        // is looked at.
        eng::testing::RunFrames(30, 0.05f);
        const eng::GuiLabel* label = c.caption->GetComponentInChildren<eng::GuiLabel>();
        // A caption without a label yields a readable mismatch here instead of a null dereference.
        EXPECT_EQ(label ? label->Text() : "no label", c.text);
        c.show(false);
        eng::testing::RunFrames(30, 0.05f);
        EXPECT_FALSE(c.caption->ActiveSelf()) << c.text << " stays after its fade-out";
    }
    m_Tactical->ShowLimetedCaptionObj(true);
    eng::testing::RunFrames(30, 0.05f);
    m_Tactical->ShowLimetedCaptionObj(false);
    eng::testing::RunFrames(30, 0.05f);
    EXPECT_FALSE(m_Tactical->m_LimitedCaptionObj->ActiveSelf());
}

TEST_F(CaptionRangeTest, RangeShowsTheSkillsReachAndGoesAway) {
    NObjectTemplate::Register(kRangePath, "", [](eng::SceneObject&) {});
    // The auto-destruct starts disabled, so its 0.1 s does not run while the range is on display;
    // it has to be set going when the range is cleared.
    NObjectTemplate::Register(kFadingRangePath, "", [](eng::SceneObject& root) {
        auto* autoDestruct = root.AddComponent<NcAutoDestruct>();
        autoDestruct->m_fLifeTime = 0.1f;
        autoDestruct->SetEnabled(false);
    });
    auto* unit = eng::SceneObject::Create("Hero")->AddComponent<NPlayer>();
    unit->Owner().SetPosition({2.0f, 0.0f, 1.0f});
    NSkillData skill;
    // The reach is a radius and the scale a width: 3 gives 6 along x and z, while the height stays
    // 1.
    skill.m_AttackRage = 3.0f;

    m_Tactical->m_RangeAttackEff = NObjectTemplate::Find(kRangePath);
    m_Tactical->SetRangeAttack(unit, skill);
    ASSERT_TRUE(m_Tactical->m_RangeAttack);
    // A second reference is taken before clearing, because ClearRangeAttack empties the member.
    // This one still tells whether the object itself exists.
    const eng::Ref<eng::SceneObject> range = m_Tactical->m_RangeAttack;
    EXPECT_EQ(range->LocalScale(), eng::Vector3(6.0f, 1.0f, 6.0f));
    EXPECT_EQ(range->Position(), eng::Vector3(2.0f, 0.0f, 1.0f));
    m_Tactical->ClearRangeAttack();
    EXPECT_FALSE(m_Tactical->m_RangeAttack);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(range) << "without an auto-destruct the range goes at once";

    m_Tactical->m_RangeAttackEff = NObjectTemplate::Find(kFadingRangePath);
    m_Tactical->SetRangeAttack(unit, skill);
    const eng::Ref<eng::SceneObject> fading = m_Tactical->m_RangeAttack;
    m_Tactical->ClearRangeAttack();
    // Checked before any frame runs: clearing lets go of the range but leaves the object in the
    // scene, and only the frames that follow remove it.
    EXPECT_TRUE(fading) << "an auto-destruct range removes itself";
    eng::testing::RunFrames(30);
    EXPECT_FALSE(fading);
}

}  // namespace
