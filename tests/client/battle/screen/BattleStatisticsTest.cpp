// The battle statistics: one row per hero of the troop in slot order, bars against the best unit (never
// against less than 1000), figures in full width.
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/screen/results/NBattleStatisticObjGui.h"
#include "client/battle/screen/results/NPanelBattleStatisticDlg.h"
#include "client/battle/units/NPlayer.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "tests/client/battle/BattleFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Type = NPanelBattleStatisticDlg::NBattleStatisticType;

class BattleStatisticsTest : public battletest::BattleTest {
protected:
    // Records a unit with its two damage figures, whose sum is the damage shown. A non-null owner
    // marks it as summoned. The record goes into m_Deck, which must be set before the first call.
    std::shared_ptr<NPlayerStateInfo> AddUnit(int slot, std::int64_t ad, std::int64_t ap,
                                              NPlayer* owner = nullptr) {
        auto record = std::make_shared<NPlayerStateInfo>();
        NPlayer* unit = eng::SceneObject::Create("Unit")->AddComponent<NPlayer>();
        unit->m_OwnerPlayer = eng::Ref<NPlayer>(owner);
        record->m_Player = eng::Ref<NPlayer>(unit);
        record->m_DeckSlot = slot;
        record->m_AttAd = ad;
        record->m_AttAp = ap;
        m_Deck->m_PlayerList.push_back(record);
        return record;
    }
    // Collects the rows in the grid's child order, which is the order under test, and leaves out
    // inactive children.
    std::vector<NBattleStatisticObjGui*> Rows(const NPanelBattleStatisticDlg& dialog) {
        std::vector<NBattleStatisticObjGui*> rows;
        eng::SceneObject& grid = dialog.mGrid.Get()->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            if (grid.GetChild(i)->ActiveSelf()) {
                rows.push_back(grid.GetChild(i)->GetComponent<NBattleStatisticObjGui>());
            }
        }
        return rows;
    }
    // Set by the test after it has made its battle; not owned here.
    battletest::TestDeck* m_Deck = nullptr;
};

TEST_F(BattleStatisticsTest, RowsFollowTheSlotsAndBarsMeasureAgainstTheBestUnit) {
    MakeBattle(NGameMode::Adventure);
    m_Deck = MakeDeck();
    // Slot 2 is added before slot 1, so rows in mere list order would fail.
    std::shared_ptr<NPlayerStateInfo> second = AddUnit(2, 100, 200);
    std::shared_ptr<NPlayerStateInfo> first = AddUnit(1, 400, 200);
    // A summoned unit has no row.
    AddUnit(3, 50, 0, second->m_Player.Get());
    // The dialog is created only after the whole troop is recorded, and its rows are read after
    // one frame.
    eng::SceneObject* object = NObjectTemplate::Find(NPanelBattleStatisticDlg::kPath)->Instantiate();
    eng::testing::RunFrames(1);
    auto* dialog = object->GetComponent<NPanelBattleStatisticDlg>();
    std::vector<NBattleStatisticObjGui*> rows = Rows(*dialog);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->PlayerStateInfo(), first);
    EXPECT_EQ(rows[1]->PlayerStateInfo(), second);
    // The best unit dealt 600: the bars measure against 1000.
    EXPECT_FLOAT_EQ(rows[0]->m_Slder->Value(), 0.6f);
    // 300 of 1000. The 50 dealt by the summoned unit is not added to its owner's figure.
    EXPECT_FLOAT_EQ(rows[1]->m_Slder->Value(), 0.3f);
    EXPECT_EQ(rows[0]->m_TxValue->Text(), "600");
    // The figure is named by its term ("BattleStatistic_{0}").
    EXPECT_EQ(rows[0]->m_TxStatisticType->Text(), "Total damage");

    // No healing was recorded, so the best value is 0 and the floor of 1000 still gives the bars
    // something to divide by. The same row objects are checked again: the switch refills them.
    dialog->OnToggle_BattleStatistic_Heal(true);
    for (NBattleStatisticObjGui* row : rows) {
        EXPECT_FLOAT_EQ(row->m_Slder->Value(), 0.0f);
        EXPECT_EQ(row->m_TxValue->Text(), "0");
        EXPECT_EQ(row->m_TxStatisticType->Text(), "Healing");
    }
    // A toggle turning off changes nothing.
    dialog->OnToggle_BattleStatistic_Ad(false);
    // A group of toggles also reports the one being left, and that must not take the choice away
    // from Heal.
    EXPECT_EQ(dialog->BattleStatisticType(), Type::Heal);

    // Figures of a long battle pass 2^31 and are summed in full.
    first->m_AttAd = 3'000'000'000;
    first->m_AttAp = 2'000'000'000;
    // The records changed behind the open dialog; choosing the type again makes the rows read
    // them.
    dialog->OnToggle_BattleStatistic_Damage(true);
    EXPECT_EQ(rows[0]->m_TxValue->Text(), "5000000000");
    // At 5000000000 the best unit is far above the floor, so it is measured against itself and
    // fills the bar.
    EXPECT_FLOAT_EQ(rows[0]->m_Slder->Value(), 1.0f);
    EXPECT_EQ(NPanelBattleStatisticDlg::GetMaxValue(Type::Damage), 5'000'000'000);
}

}  // namespace
