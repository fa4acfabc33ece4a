// The clear panel lights one star per clear grade point, half a second apart, after a second, under its
// clear word.
#include "client/battle/screen/results/NPanelGameClearGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

namespace {

class ClearPanelTest : public battletest::BattleTest {
protected:
    static int StarsShown(const NPanelGameClearGui& panel) {
        int shown = 0;
        for (const auto& star : panel.m_StarList) {
            shown += star.Get() && star.Get()->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(ClearPanelTest, TheStarsOfTheGradeLightOneByOne) {
    struct Case {
        NGameMode mode;
        int grade;  // an early easy chapter gives full marks in adventure; other modes grade 1
    };
    const Case cases[] = {{NGameMode::Adventure, 3}, {NGameMode::CrystalDungeon, 1}};
    for (const Case& c : cases) {
        NStageData row;
        row.m_GameMode = c.mode;
        row.m_Chapter = 1;
        row.m_Slot = 1;
        testsupport::SetTriedStage(row);
        NGameManager* battle = MakeScreen<NGameManager>();
        eng::SceneObject* object = NObjectTemplate::Find(NPanelGameClearGui::kPath)->Instantiate();
        auto* panel = object->GetComponent<NPanelGameClearGui>();
        ASSERT_EQ(panel->m_StarList.size(), 3u);
        eng::testing::RunFrames(1);
        EXPECT_EQ(StarsShown(*panel), 0);
        // Frames of 0.1 s: the first star at 1 s, then one every 0.5 s up to the grade.
        eng::testing::RunFrames(10, 0.1f);
        EXPECT_EQ(StarsShown(*panel), 1) << static_cast<int>(c.mode);
        eng::testing::RunFrames(5, 0.1f);
        EXPECT_EQ(StarsShown(*panel), std::min(2, c.grade)) << static_cast<int>(c.mode);
        eng::testing::RunFrames(20, 0.1f);
        EXPECT_EQ(StarsShown(*panel), c.grade) << static_cast<int>(c.mode);
        eng::World::DestroyImmediate(object);
        eng::World::DestroyImmediate(&battle->Owner());
    }
}

// What the won battle's banner shows: the clear word and, for each grade point, a star's icon.
TEST_F(ClearPanelTest, TheBannerShowsTheClearWordAndStarIcons) {
    const testsupport::TestTerms terms{{"Label_StateClear", "Clear"}};
    NStageData row;
    row.m_GameMode = NGameMode::Adventure;
    row.m_Chapter = 1;
    row.m_Slot = 1;
    testsupport::SetTriedStage(row);
    NGameManager* battle = MakeScreen<NGameManager>();
    eng::SceneObject* object = NObjectTemplate::Find(NPanelGameClearGui::kPath)->Instantiate();
    eng::testing::RunFrames(1);
    const eng::SceneObject* word = object->FindChild("lbClear");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->GetComponent<eng::GuiLabel>()->Text(), "Clear");
    for (const auto& star : object->GetComponent<NPanelGameClearGui>()->m_StarList) {
        const eng::GuiSprite* icon = star.Get() ? star.Get()->GetComponent<eng::GuiSprite>() : nullptr;
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->SpriteName(), "icon_star");
    }
    eng::World::DestroyImmediate(object);
    eng::World::DestroyImmediate(&battle->Owner());
}

}  // namespace
