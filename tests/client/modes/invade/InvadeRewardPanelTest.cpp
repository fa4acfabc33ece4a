// The invasion's result panel: the progress and the ore taken from the battle result, and the explanation of
// a clear that took nothing while the player's own storage is full.
#include "client/gui/NUINumberCounter.h"
#include "client/lobby/NPanelInvadeNotifyPopup.h"
#include "client/modes/invade/NPanelInvadeRewardGui.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/modes/ModeServerFixture.h"

namespace {

class InvadeRewardPanelTest : public modestest::ModeServerTest {};

TEST_F(InvadeRewardPanelTest, ShowsTheProgressAndTheOreTakenAndWhyNothingWasTaken) {
    NPanelInvadeRewardGui::RegisterTemplate();
    const std::int64_t full = m_Invade->GetGoldOreStorageMax();
    ASSERT_GT(full, 1);
    struct Case {
        std::uint16_t progress;
        std::int32_t taken;
        std::int64_t stored;
        bool explained;
    };
    const Case cases[] = {
        {100, 1400, 1400, false},     // ore taken: nothing to explain
        {60, 0, full, true},          // nothing taken, storage full
        {60, 0, full - 1, false},     // nothing taken, room left: an empty description
        {100, 200, full, false},      // taken up to the limit
    };
    for (const Case& c : cases) {
        m_Stage->ResultGameData().InvadeClearStep = c.progress;
        m_Stage->ResultGameData().InvadeLastPoint = c.taken;
        m_Invade->m_Gold_Ore = static_cast<std::uint32_t>(c.stored);
        eng::SceneObject* object = NObjectTemplate::Find(NPanelInvadeRewardGui::kInvadePath)->Instantiate();
        auto* panel = object->GetComponent<NPanelInvadeRewardGui>();
        ASSERT_NE(panel, nullptr);
        panel->m_TxInvadeDesc->SetText("stale");
        panel->Set_InvadePointGui();
        EXPECT_EQ(panel->m_InvadeProgress->Number(), c.progress) << c.taken;
        EXPECT_EQ(panel->m_InvadeGoldOre->Number(), c.taken);
        EXPECT_EQ(panel->m_TxInvadeDesc->Text().empty(), !c.explained) << c.taken << " " << c.stored;
        EXPECT_EQ(NPanelInvadeRewardGui::DescriptionKey(c.taken, c.stored, full).empty(), !c.explained);
        eng::World::DestroyImmediate(object);
    }
}

// The invaded notice counts five seconds of game time down (rounded) and closes itself; outside the lobby its
// revenge button leads nowhere.
TEST_F(InvadeRewardPanelTest, TheInvadedNoticeCountsFiveSecondsDownAndCloses) {
    NPanelInvadeNotifyPopup::RegisterTemplate();
    NetInvadeHistory history;
    history.history_seq = 3;
    history.target_nick_name = "Raider";
    eng::SceneObject* object = NObjectTemplate::Find(NPanelInvadeNotifyPopup::kPath)->Instantiate();
    auto* popup = object->GetComponent<NPanelInvadeNotifyPopup>();
    ASSERT_NE(popup, nullptr);
    popup->SetInvade_history(history);
    eng::testing::RunFrames(1);
    EXPECT_EQ(popup->m_TxInvadeName->Text(), "Raider");
    EXPECT_EQ(popup->m_TxInvadeTime->Text(), "5");
    popup->OnClick_Revenge();
    eng::testing::RunFrames(2 * 60);
    EXPECT_EQ(popup->m_TxInvadeTime->Text(), "3");
    eng::Ref<NPanelInvadeNotifyPopup> held(popup);
    eng::testing::RunUntil([&] { return !held.Get(); }, 4 * 60);
    EXPECT_EQ(held.Get(), nullptr) << "closed after five seconds";
}

}  // namespace
