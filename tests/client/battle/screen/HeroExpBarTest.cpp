// A troop hero's experience bar on the reward panel: from the stage's start to now, one level-up effect per
// level gained, a full bar at the cap, the death mark for a fallen hero.
#include "client/battle/screen/results/NCardBattleRewardGui.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSlider.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr const char* kEffectPath = "Resources/Test/LevelUpEffect.prefab";

// Builds a reward widget around a hero of grade 3 and lets its own frames move the bar. The tests
// choose the experience before and after the stage, then compare the slider, the level reached and
// the number of effects.
class HeroExpBarTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        NObjectTemplate::Register(kEffectPath, "",
                                  [](eng::SceneObject& root) { root.SetName("LevelUpEffect"); });
    }
    NCardBattleRewardGui* MakeWidget(std::int32_t from, std::int32_t to, bool live) {
        auto row = std::make_shared<NCardData>();
        row->m_InitGrade = kGrade;
        eng::SceneObject* object = eng::SceneObject::Create("Card");
        // The object stays inactive until every field is set, so the widget doesn't start on
        // half-filled data; activating it at the end lets it run.
        object->SetActive(false);
        auto* widget = object->AddComponent<NCardBattleRewardGui>();
        eng::SceneObject* bar = eng::SceneObject::Create("Bar", object);
        widget->m_ExpSlider = eng::Ref<eng::GuiSlider>(bar->AddComponent<eng::GuiSlider>());
        eng::SceneObject* mark = eng::SceneObject::Create("LevelUp", object);
        // The level-up mark and the death mark both start hidden, so finding one active later
        // proves that the widget showed it.
        mark->SetActive(false);
        widget->m_LevelUpObj = eng::Ref<eng::SceneObject>(mark);
        widget->m_LevelUpEffect = NObjectTemplate::Find(kEffectPath);
        eng::SceneObject* death = eng::SceneObject::Create("Death", object);
        death->SetActive(false);
        widget->m_spDeath = eng::Ref<eng::SceneObject>(death);
        widget->SetCard_Inst(std::make_shared<NCardInstance>(row));
        widget->m_FromExp = from;
        widget->m_ToExp = to;
        widget->m_isLive = live;
        // The bar rests for one second before it moves; the frame counts in the tests are chosen
        // around this pause.
        widget->m_fWaitTime = 1.0f;
        object->SetActive(true);
        return widget;
    }
    // The experience at which a level begins for this grade. The midpoint of two neighbouring
    // values therefore lies inside the lower level.
    static int LevelExp(int level) { return NDataManager::GetCardLevelExp(level, kGrade); }
    static constexpr int kGrade = 3;
};

TEST_F(HeroExpBarTest, TheBarRunsThroughEachLevelGainedToTheNewPosition) {
    // Half-way into level 2, then half-way into level 4: two levels gained.
    const int from = (LevelExp(2) + LevelExp(3)) / 2;
    const int to = (LevelExp(4) + LevelExp(5)) / 2;
    NCardBattleRewardGui* widget = MakeWidget(from, to, true);
    eng::testing::RunFrames(1, 0.1f);
    EXPECT_EQ(widget->m_From, 2);
    const float start = widget->m_ExpSlider->Value();
    EXPECT_NEAR(start, widget->LevelPosition(from, 2), 1e-5f);
    // Nothing moves during the pause.
    eng::testing::RunFrames(5, 0.1f);
    // Six frames of 0.1 have passed, 0.6 of the one-second pause.
    EXPECT_FLOAT_EQ(widget->m_ExpSlider->Value(), start);
    // Brings the total to 6.6 seconds, which leaves 5.6 after the pause for the run through both
    // level-ups.
    eng::testing::RunFrames(60, 0.1f);
    EXPECT_EQ(widget->m_From, 4);
    EXPECT_NEAR(widget->m_ExpSlider->Value(), widget->LevelPosition(to, 4), 1e-5f);
    // One effect is added under the mark for each level gained: from 2 to 4 makes two.
    EXPECT_EQ(widget->m_LevelUpObj->ChildCount(), 2);
    EXPECT_TRUE(widget->m_LevelUpObj->ActiveSelf());
    EXPECT_FALSE(widget->m_spDeath->ActiveSelf());
}

TEST_F(HeroExpBarTest, AnUnchangedHeroRestsAndAFallenOneShowsItsMark) {
    // The same value serves as start and end, so there is nothing to gain and no effect to expect.
    const int exp = (LevelExp(3) + LevelExp(4)) / 2;
    NCardBattleRewardGui* widget = MakeWidget(exp, exp, false);
    eng::testing::RunFrames(1, 0.1f);
    const float start = widget->m_ExpSlider->Value();
    // 4.1 seconds in all, well past the pause, so a bar that still stands where it was is truly at
    // rest and not just waiting.
    eng::testing::RunFrames(40, 0.1f);
    EXPECT_FLOAT_EQ(widget->m_ExpSlider->Value(), start);
    EXPECT_EQ(widget->m_LevelUpObj->ChildCount(), 0);
    EXPECT_TRUE(widget->m_spDeath->ActiveSelf());
}

TEST_F(HeroExpBarTest, AHeroAtTheCapShowsAFullBar) {
    // Ten points into level 30, the cap. The 500 gained on top must neither raise the level nor
    // add an effect, and the bar shows full instead of a position within the level.
    const int capped = LevelExp(30) + 10;
    NCardBattleRewardGui* widget = MakeWidget(capped, capped + 500, true);
    eng::testing::RunFrames(20, 0.1f);
    EXPECT_EQ(widget->m_From, 30);
    EXPECT_FLOAT_EQ(widget->m_ExpSlider->Value(), 1.0f);
    EXPECT_EQ(widget->m_LevelUpObj->ChildCount(), 0);
}

}  // namespace
