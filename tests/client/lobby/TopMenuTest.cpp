#include "client/app/NUtil.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/shop/catalogue/NTopMenuWealthInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTable.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TM = NManagerBase::NTopMenu;
using WT = NPanelTopMenu::TopeMenuWealthType;

// A screen of some stage with an account, and the top menu its layout opens.
class TopMenuTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        eng::testing::RunFrames(1);
        ASSERT_NE(NSession::sm_Session(), nullptr);
    }
    NPanelTopMenu* Open(TM layout, NSceneStage stage = NSceneStage::SceneStage_Hero) {
        NSession::sm_Session()->SetCurrentStage(stage);
        NPanelTopMenu* menu = NPanelTopMenu::OpenTopMenu(layout);
        eng::testing::RunFrames(1);
        return menu;
    }
    // The counters placed in each row, by object name less its "Wealth_" prefix.
    static std::vector<std::vector<std::string>> Rows(const NPanelTopMenu& menu) {
        std::vector<std::vector<std::string>> rows;
        for (const eng::Ref<eng::GuiTable>& table : menu.m_uiTableList) {
            std::vector<std::string> row;
            for (int i = 0; i < table->Owner().ChildCount(); ++i) {
                const eng::SceneObject* child = table->Owner().GetChild(i);
                if (child->ActiveSelf()) {
                    row.push_back(child->Name().substr(7));
                }
            }
            rows.push_back(row);
        }
        return rows;
    }
    static std::vector<std::string> Placed(const NPanelTopMenu& menu) {
        std::vector<std::string> all;
        for (const auto& row : Rows(menu)) {
            all.insert(all.end(), row.begin(), row.end());
        }
        return all;
    }

    NUserInstance* m_User = nullptr;
};

TEST_F(TopMenuTest, EachLayoutPlacesItsMaskedCountersInTheirOrder) {
    struct Case {
        TM layout;
        std::vector<std::string> placed;
    };
    const std::vector<Case> cases = {
        {TM::TopMenu_None, {}},
        {TM::TopMenu_AS_G_R_D, {"Crystal", "Gold", "Ruby", "Dia", "Chat", "QuickMenu"}},
        {TM::TopMenu_AS_G_R_D_H__OC, {"Crystal", "Gold", "Ruby", "Dia", "Honor", "Chat", "QuickMenu"}},
        {TM::TopMenu_CS_G_R_D_H, {"Dagger", "Gold", "Ruby", "Dia", "Honor", "Chat", "QuickMenu"}},
        {TM::TopMenu_TS_G_R_D_H, {"LightKey", "Gold", "Ruby", "Dia", "Chat", "QuickMenu"}},
        // The Gcrystal and red-key bits select no counter.
        {TM::TopMenu_IS_G_R_D_H, {"Gold", "Ruby", "Dia", "Honor", "Chat", "QuickMenu"}},
        {TM::TopMenu_Daily_G_R_D_H, {"Stone", "Gold", "Ruby", "Dia", "Chat", "QuickMenu"}},
        {TM::TopMenu_Trial_G_R_D_H, {"Gold", "Ruby", "Dia", "Honor", "Chat", "QuickMenu"}},
        {TM::TopMenu_GuildGold_GF_G_R__C, {"GuildGold", "Gold", "Ruby", "Flag", "Chat", "QuickMenu"}},
        // Named with an R, but without the ruby bit.
        {TM::TopMenu_AS_R_H_T_DS, {"Crystal", "Honor", "Trophy", "DragonScale", "Chat", "QuickMenu"}},
        {TM::TopMenu_GuildGold_Seal_G_R__C, {"GuildGold", "Gold", "Ruby", "Seal", "Chat", "QuickMenu"}},
        {TM::TopMenu_R_RS1_RS2_RS3_C,
         {"Ruby", "DragonScale", "DragonScale2", "DragonScale3", "Chat", "QuickMenu"}},
        {static_cast<TM>(23),
         {"Crystal", "Dagger", "LightKey", "Skull", "Stone", "GuildGold", "Gold", "Ruby", "Dia", "Honor",
          "Flag", "Trophy", "DragonScale", "DragonScale2", "DragonScale3", "Seal", "Chat", "QuickMenu"}},
        {static_cast<TM>(24), {}},
    };
    for (const Case& c : cases) {
        NPanelTopMenu* menu = Open(c.layout);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Placed(*menu), c.placed) << static_cast<int>(c.layout);
    }
}

TEST_F(TopMenuTest, SevenCountersFillARowAndTheEighthStartsTheNext) {
    NPanelTopMenu* menu = Open(TM::TopMenu_AS_G_R_D_H);
    ASSERT_NE(menu, nullptr);
    const auto rows = Rows(*menu);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"Crystal", "Gold", "Ruby", "Dia", "Honor", "Chat", "QuickMenu"}));
    EXPECT_TRUE(rows[1].empty());

    // Every counter: rows of seven, the rest in the last row.
    NPanelTopMenu* wide = Open(static_cast<TM>(23));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(NPanelTopMenu::sm_Instance.Get(), wide);
    const auto wideRows = Rows(*wide);
    EXPECT_EQ(wideRows[0].size(), 7u);
    EXPECT_EQ(wideRows[1].size(), 7u);
    EXPECT_EQ(wideRows[2], (std::vector<std::string>{"DragonScale3", "Seal", "Chat", "QuickMenu"}));
    EXPECT_EQ(wide->m_uiTableList[0]->Columns(), 7);
}

TEST_F(TopMenuTest, TheLobbyHasNoQuickMenuButton) {
    NPanelTopMenu* menu = Open(TM::TopMenu_AS_G_R_D, NSceneStage::SceneStage_Lobby);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Placed(*menu), (std::vector<std::string>{"Crystal", "Gold", "Ruby", "Dia", "Chat"}));
    EXPECT_FALSE(menu->m_QuickMenu->Owner().ActiveInHierarchy());
}

TEST_F(TopMenuTest, RefreshParksTheCountersOfTheOldLayout) {
    NPanelTopMenu* menu = Open(TM::TopMenu_CS_G_R_D_H);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->MainWealthType, WealthType::Dagger);
    // The daily layout keeps the previous main currency.
    menu->SetMenuType(TM::TopMenu_Daily_G_R_D_H);
    EXPECT_EQ(menu->MainWealthType, WealthType::Dagger);
    menu->Refresh();
    EXPECT_EQ(Placed(*menu), (std::vector<std::string>{"Stone", "Gold", "Ruby", "Dia", "Chat", "QuickMenu"}));
    EXPECT_FALSE(menu->m_Dagger->Owner().ActiveSelf());
    EXPECT_EQ(menu->m_Dagger->Owner().Parent(), menu->m_UnActiveRoot.Get());
    menu->SetMenuType(TM::TopMenu_G_R_D_H);
    EXPECT_EQ(menu->MainWealthType, WealthType::None);
}

TEST_F(TopMenuTest, CountersOverTheirCapShowAPlusAndTheCap) {
    struct Case {
        WT counter;
        std::function<void(NUserInstance&)> set;
        std::string text;
    };
    const std::vector<Case> cases = {
        {WT::WT_Gold, [](NUserInstance& u) { u.SetGold(1000000000); }, "+999,999,999"},
        {WT::WT_Gold, [](NUserInstance& u) { u.SetGold(999999999); }, NUtil::GetMoneyString(999999999.0, 1)},
        {WT::WT_Gold, [](NUserInstance& u) { u.SetGold(1234); }, "1,234"},
        {WT::WT_Honor, [](NUserInstance& u) { u.SetHonor(10001); }, "+10000"},
        {WT::WT_Honor, [](NUserInstance& u) { u.SetHonor(10000); }, "10,000"},
        {WT::WT_Ruby, [](NUserInstance& u) { u.SetRuby(100000000); }, "+99,999,999"},
        {WT::WT_Dia, [](NUserInstance& u) { u.SetDiamond(100000); }, "+99,999"},
        {WT::WT_Dia, [](NUserInstance& u) { u.SetDiamond(99999); }, "99,999"},
        {WT::WT_Seal, [](NUserInstance& u) { u.SetSeal(10000); }, "+9,999"},
        {WT::WT_Trophy, [](NUserInstance& u) { u.SetTrophy(1000000); }, "+999,999"},
        {WT::WT_LightKey, [](NUserInstance& u) { u.SetTowerKey(7); }, "7/100"},
        // No guild store, no guild: zero.
        {WT::WT_GuildGold, [](NUserInstance&) {}, "0"},
    };
    for (const Case& c : cases) {
        c.set(*m_User);
        EXPECT_EQ(NPanelTopMenu::TextOf(*m_User, c.counter).value_or("(none)"), c.text)
            << static_cast<int>(c.counter);
    }
    EXPECT_FALSE(NPanelTopMenu::TextOf(*m_User, WT::WT_Crystal).has_value());
}

TEST_F(TopMenuTest, TheCounterLabelsShowTheAccountsWealth) {
    m_User->SetGold(1000000000);
    m_User->SetRuby(42);
    m_User->SetCrystal(30);
    NPanelTopMenu* menu = Open(TM::TopMenu_AS_G_R_D);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_Gold->m_lbValue->Text(), "+999,999,999");
    EXPECT_EQ(menu->m_Ruby->m_lbValue->Text(), "42");
    menu->UpdateWealtInfo();
    EXPECT_EQ(menu->m_Crystal->m_lbValue->Text(), "30");
    m_User->SetRuby(43);
    menu->UpdatePanelTopMenu();
    EXPECT_EQ(menu->m_Ruby->m_lbValue->Text(), "43");
}

}  // namespace

namespace {

TEST_F(TopMenuTest, ACounterWhoseTimerStartsLaterRefreshesOnceASecond) {
    eng::SceneObject* object = eng::SceneObject::Create("Wealth_Crystal");
    auto* counter = object->AddComponent<NTopMenuWealthInfo>();
    counter->m_WealthType = WealthType::Crystal;
    eng::GuiLabel* value = eng::SceneObject::Create("Value", object)->AddComponent<eng::GuiLabel>();
    counter->m_lbValue = eng::Ref<eng::GuiLabel>(value);
    m_User->BaseInfo().crystal = 7;
    // No timer: the menu's refreshes alone write it.
    eng::testing::RunFrames(90);
    EXPECT_EQ(value->Text(), "");
    counter->SetUseTimeUpdate(true);
    EXPECT_EQ(value->Text(), "7");
    m_User->BaseInfo().crystal = 8;
    eng::testing::RunFrames(30);
    EXPECT_EQ(value->Text(), "7");
    eng::testing::RunFrames(31);
    EXPECT_EQ(value->Text(), "8");
}

// A hidden counter's second stands still while it is hidden: shown again, it refreshes when the rest of that
// second has passed, not at once.
TEST_F(TopMenuTest, AHiddenCountersSecondStandsStillUntilItShowsAgain) {
    eng::SceneObject* object = eng::SceneObject::Create("Wealth_Crystal");
    auto* counter = object->AddComponent<NTopMenuWealthInfo>();
    counter->m_WealthType = WealthType::Crystal;
    eng::GuiLabel* value = eng::SceneObject::Create("Value", object)->AddComponent<eng::GuiLabel>();
    counter->m_lbValue = eng::Ref<eng::GuiLabel>(value);
    m_User->BaseInfo().crystal = 7;
    counter->SetUseTimeUpdate(true);
    m_User->BaseInfo().crystal = 8;
    eng::testing::RunFrames(30);
    object->SetActive(false);
    eng::testing::RunFrames(120);
    object->SetActive(true);
    eng::testing::RunFrames(28);
    EXPECT_EQ(value->Text(), "7");
    eng::testing::RunFrames(4);
    EXPECT_EQ(value->Text(), "8");
}

}  // namespace
