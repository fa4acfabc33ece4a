// Invasion answers that once misled the player: the start dialog a revenge opens, the gold ore the mine
// reports as gathered and the defence tools' placement.
#include "client/gui/NManagerBase.h"
#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <algorithm>

namespace {

class InvadeMendsTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        // A bare start dialog: what matters is how many are pushed.
        NObjectTemplate::Register(NConstants::NPanelInvadeStartDlg_Path, "UI",
                                  [](eng::SceneObject& root) { root.AddComponent<NGuiBase>(); });
    }
    static std::size_t OpenDialogs() {
        const NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        if (!manager) {
            return 0;
        }
        return static_cast<std::size_t>(std::count_if(manager->m_DialogList.begin(),
                                                      manager->m_DialogList.end(),
                                                      [](const eng::Ref<NGuiBase>& d) { return d.Get(); }));
    }
};

TEST_F(InvadeMendsTest, ARevengeOpensOneStartDialogAndAnOpenOneStaysTheOnlyOne) {
    // The answer the server gives a revenge on an invasion the account suffered (the fixture's account has
    // suffered none).
    m_Server->SetReply("InvadeRevenge", R"({"ret_code":0,"nick_name":"Raider"})");
    ASSERT_TRUE(Run(m_Session->Process_InvadeRevenge(77)));
    EXPECT_EQ(OpenDialogs(), 1u);
    EXPECT_TRUE(m_Invade->IsRevengeState);
    ASSERT_TRUE(Run(m_Session->Process_InvadeRevenge(78)));
    EXPECT_EQ(OpenDialogs(), 1u) << "the open dialog shows the new target";
}

TEST_F(InvadeMendsTest, TheGatheredTotalAddsTheGoldOreEachExtractionAskedToSpend) {
    struct Case {
        std::uint32_t toGold, toGoldBar, toMithril, toSeal;
        std::uint32_t spent;
    };
    const Case cases[] = {
        {7, 1, 0, 0, 1 + 1000},
        {0, 0, 0, 2, 10000},
        // More than the field holds: the request asks for the most it can, and so much is counted.
        {0, 0, 1'000'000, 0, 4294967295u},
    };
    for (const Case& c : cases) {
        m_Invade->m_TotalGatherGoldOreCount = 0;
        m_Server->SetReply("InvadeResourceExtraction", R"({"ret_code":0,"po_gold_ore":5,"po_mining_cnt":2})");
        ASSERT_TRUE(Run(
            m_Session->Process_InvadeResourceExtraction(1, c.toGold, c.toGoldBar, c.toMithril, c.toSeal)));
        EXPECT_EQ(m_Invade->m_TotalGatherGoldOreCount, c.spent) << c.toGold << "/" << c.toMithril;
        EXPECT_EQ(m_Invade->m_Gold_Ore, 5u);
    }
}

TEST_F(InvadeMendsTest, EachPlacementChangeMovesOneToolInOneTroopsSlot) {
    struct Step {
        int tool;
        NTroopsNo troop;
        std::uint8_t slot;
        std::vector<NetInvadeWeaponTroop> placed;
    };
    const auto T1 = NTroopsNo::TroopsNo_1;
    const auto T2 = NTroopsNo::TroopsNo_2;
    const Step steps[] = {
        {5, T1, 1, {{5, 1, 1}}},
        // The slot takes the new tool instead of holding two.
        {6, T1, 1, {{6, 1, 1}}},
        // A tool may stand in another troop too.
        {6, T2, 1, {{6, 1, 1}, {6, 2, 1}}},
        {6, T1, 0, {{6, 2, 1}}},
        {-1, T2, 1, {}},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(Run(m_Session->Process_InvadeWeaponTroopChange(step.tool, step.troop, step.slot)));
        const auto& placed = m_Invade->WeaponTroopList;
        ASSERT_EQ(placed.size(), step.placed.size()) << step.tool << "/" << static_cast<int>(step.troop);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].weapon_idx, step.placed[i].weapon_idx);
            EXPECT_EQ(placed[i].troop_num, step.placed[i].troop_num);
            EXPECT_EQ(placed[i].troop_slot, step.placed[i].troop_slot);
        }
    }
}

}  // namespace
