// The gold mine's two dialogs: planning a gather (steps and typed amounts) and choosing the mine's next
// levels with their gold.
#include "client/modes/invade/NPanelInvadeGatheEnhanceDlg.h"
#include "client/modes/invade/NPanelInvadeGatherDlg.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <limits>
#include <optional>

namespace {

class InvadeMineDialogsTest : public modestest::ModeServerTest {
public:
    template <class Dialog>
    Dialog* Open() {
        Dialog::RegisterTemplate();
        eng::SceneObject* object = NObjectTemplate::Find(Dialog::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        return object->GetComponent<Dialog>();
    }
};

TEST(InvadeTypedAmountTest, OnlyDigitsAreTakenAndTheAmountIsKeptWithinThirtyTwoBits) {
    const std::int64_t max = std::numeric_limits<std::uint32_t>::max();
    struct Case {
        const char* text;
        std::optional<std::int64_t> amount;
    };
    const Case cases[] = {
        {"500", 500},          {"0", 0},           {"-1", std::nullopt},      {"abc", std::nullopt},
        {"12a", std::nullopt}, {"", std::nullopt}, {"+5", std::nullopt},      {"4294967295", max},
        {"4294967296", max},   {"99999999999999999999999", max},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NPanelInvadeGatherDlg::ParseTypedAmount(c.text), c.amount) << c.text;
    }
}

TEST_F(InvadeMineDialogsTest, ARefusedTypedAmountLeavesThePlanAndNothingWrapsIntoTheRequest) {
    m_Invade->m_Gold_Ore = 1500;
    m_Invade->m_MiningCount = 3;
    NPanelInvadeGatherDlg* dialog = Open<NPanelInvadeGatherDlg>();
    ASSERT_NE(dialog, nullptr);
    dialog->m_IpGoldBar->SetValue("-1");
    EXPECT_EQ(dialog->m_ToGoldBar, 0) << "a negative amount is refused";
    EXPECT_EQ(dialog->m_IpGoldBar->Value(), "0");
    dialog->m_IpMithril->SetValue("abc");
    EXPECT_EQ(dialog->m_ToMithril, 0);
    dialog->m_IpGold->SetValue("4294967296");
    EXPECT_EQ(dialog->m_ToGold, 4294967295);
    EXPECT_EQ(dialog->TryCount(), 0) << "typing uses no gathers";
    // 4294967295 gold needs far more ore than stored: refused, nothing sent.
    dialog->OnClick_Generate();
    EXPECT_EQ(LastPosted("InvadeResourceExtraction"), "");
    dialog->OnClick_Gold_Dn();
    EXPECT_EQ(dialog->m_ToGold, 4294967295 - 1000);
}

TEST_F(InvadeMineDialogsTest, StepsUseTheGathersLeftAndTheGatherSendsTheOrePerGood) {
    m_Invade->m_Gold_Ore = 1500;
    m_Invade->m_MiningCount = 3;
    NPanelInvadeGatherDlg* dialog = Open<NPanelInvadeGatherDlg>();
    ASSERT_NE(dialog, nullptr);
    dialog->OnClick_Generate();
    EXPECT_EQ(LastPosted("InvadeResourceExtraction"), "") << "an empty plan is refused";
    dialog->OnClick_GoldBar_Up();
    dialog->OnClick_Gold_Up();
    EXPECT_EQ(dialog->NeedGoldOre(), 1200);
    EXPECT_EQ(dialog->m_TxGoldOreCount->Text(), "300");
    EXPECT_EQ(dialog->m_TxMiningCount->Text(), "1/10");
    dialog->OnClick_Gold_Up();
    dialog->OnClick_Gold_Up();
    EXPECT_EQ(dialog->m_ToGold, 2000) << "a fourth step finds no gather left";
    EXPECT_EQ(dialog->m_TxMiningCount->Text(), "0/10");
    dialog->OnClick_Gold_Dn();
    dialog->OnClick_Generate();
    ASSERT_TRUE(RunQueue());
    ExpectBody("InvadeResourceExtraction", {"use_cnt\":2", "consume_to_gold\":200", "consume_to_goldbar\":1000"},
               {"consume_to_mithril"});
}

TEST_F(InvadeMineDialogsTest, TheMineStudyChoosesLevelsAndSumsTheirGold) {
    struct Case {
        int level;
        bool toMax;
        std::int32_t gold;
        const char* nextCount;
        const char* nextStorage;
    };
    const Case cases[] = {
        {1, false, 12000, "60", "6000"},
        {19, true, 10920000, "450", "45000"},
        {20, false, 160000, "165", "16500"},
        {1, true, 12054000, "450", "45000"},
        {40, false, 0, "450", "45000"},
    };
    for (const Case& c : cases) {
        m_Invade->m_MineEnhance = static_cast<std::uint8_t>(c.level);
        NPanelInvadeGatheEnhanceDlg* dialog = Open<NPanelInvadeGatheEnhanceDlg>();
        ASSERT_NE(dialog, nullptr);
        if (c.toMax) {
            dialog->OnClick_EnchantMax();
        }
        EXPECT_EQ(dialog->GetMiningEnhanceGold(), c.gold) << c.level;
        EXPECT_EQ(dialog->m_TxNextMiningCount->Text(), c.nextCount) << c.level;
        EXPECT_EQ(dialog->m_TxNextGoldOreCount->Text(), c.nextStorage) << c.level;
        if (!c.toMax) {
            dialog->OnClick_EnchantMinus();
            EXPECT_EQ(dialog->GetEnchantNum(), c.level < 40 ? 1 : 0) << "at least one level below the top";
        }
        eng::World::DestroyImmediate(&dialog->Owner());
    }
}

}  // namespace
