/*
 * Checks the top menu of a screen: which wealth counters a layout places, in what order and rows,
 * and what text and timer they show. One fixture builds the screen and the account, opens a menu
 * and reads the placement back from the scene tree. A second one builds on it, holding the clock
 * still and feeding the crystal's wealth info with server answers, so that the remaining times can
 * be computed exactly. Amounts go from the account or its wealth info to the labels only when
 * something redraws them, so the tests start, refresh or tick a counter before reading its text.
 */
#include "client/base/NEncoder.h"
#include "client/base/NUtil.h"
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
        // The frame lets the new account component start before a test opens a menu that reads it.
        eng::testing::RunFrames(1);
        ASSERT_NE(NSession::sm_Session(), nullptr);
    }
    NPanelTopMenu* Open(TM layout, NSceneStage stage = NSceneStage::SceneStage_Hero) {
        // The stage has to be set before the menu opens, because it decides whether the quick menu
        // button is placed; the default stage, Hero, keeps it.
        NSession::sm_Session()->SetCurrentStage(stage);
        NPanelTopMenu* menu = NPanelTopMenu::OpenTopMenu(layout);
        eng::testing::RunFrames(1);
        return menu;
    }
    // The counters placed in each row, by object name less its "Wealth_" prefix.
    static std::vector<std::vector<std::string>> Rows(const NPanelTopMenu& menu) {
        // One entry is kept per table, even when the table is empty, so an index here matches the
        // index in m_uiTableList.
        std::vector<std::vector<std::string>> rows;
        for (const eng::Ref<eng::GuiTable>& table : menu.m_uiTableList) {
            std::vector<std::string> row;
            for (int i = 0; i < table->Owner().ChildCount(); ++i) {
                const eng::SceneObject* child = table->Owner().GetChild(i);
                if (child->ActiveSelf()) {
                    // "Wealth_" is 7 characters long, so "Wealth_Gold" gives "Gold". An active
                    // child with a name shorter than that would make substr throw.
                    row.push_back(child->Name().substr(7));
                }
            }
            rows.push_back(row);
        }
        return rows;
    }
    // Joins the rows in table order, so a comparison of layouts does not depend on where a row
    // breaks.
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
    // The list for layout 23 holds all the entries and shows the fixed placing order; the other
    // lists are that order with entries left out. The layout's mask decides what is placed, not
    // its name: the TS and Daily layouts end in H but place no Honor. Layout 24 selects nothing,
    // yet still opens a menu.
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

// The first layout has exactly 7 entries, so it fills row 0 and must leave row 1 empty. Layout 23
// has 18 entries, which split into 7, 7 and 4.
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
    // Opening a second menu makes it the current instance, although the first was not closed.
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
    // The same layout on the Hero stage ends with "QuickMenu"; here the stage alone removes it.
    EXPECT_EQ(Placed(*menu), (std::vector<std::string>{"Crystal", "Gold", "Ruby", "Dia", "Chat"}));
    // Looks at the whole hierarchy, so the check holds whether the button itself or one of its
    // parents is switched off.
    EXPECT_FALSE(menu->m_QuickMenu->Owner().ActiveInHierarchy());
}

// SetMenuType changes the main currency at once, while the placement is read after Refresh. A
// counter the new layout does not use is switched off and moved under the inactive root, so it no
// longer takes a cell in a row.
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
    // No Refresh comes before this check: the main currency follows the layout directly, and a
    // layout without a main currency clears it, whereas the daily one left Dagger in place.
    EXPECT_EQ(menu->MainWealthType, WealthType::None);
}

// The cap itself is still shown as a plain amount; only one above it turns into a plus and the
// cap. Gold at 999,999,999 stays as it is, and 1,000,000,000 becomes "+999,999,999". Honor writes
// its capped text without grouping, "+10000", though 10000 itself is shown as "10,000".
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
        // The cases share one account and amounts set earlier stay on it, which does no harm
        // because each case reads only its own counter.
        c.set(*m_User);
        // TextOf needs no open menu. The fallback text makes a counter that has no text fail the
        // comparison with a readable message.
        EXPECT_EQ(NPanelTopMenu::TextOf(*m_User, c.counter).value_or("(none)"), c.text)
            << static_cast<int>(c.counter);
    }
    // The crystal gets no text from here, because its count and cap are written by the charge
    // counter component.
    EXPECT_FALSE(NPanelTopMenu::TextOf(*m_User, WT::WT_Crystal).has_value());
}

// The amounts are set before the menu opens, so its first drawing already shows them. A later
// change, such as ruby going from 42 to 43, reaches the label through UpdatePanelTopMenu.
TEST_F(TopMenuTest, TheCounterLabelsShowTheAccountsWealth) {
    m_User->SetGold(1000000000);
    m_User->SetRuby(42);
    m_User->SetTowerKey(7);
    NPanelTopMenu* menu = Open(TM::TopMenu_AS_G_R_D);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_Gold->m_txValue->Text(), "+999,999,999");
    EXPECT_EQ(menu->m_Ruby->m_txValue->Text(), "42");
    m_User->SetRuby(43);
    menu->UpdatePanelTopMenu();
    EXPECT_EQ(menu->m_Ruby->m_txValue->Text(), "43");
    // The light key does not charge: the timed redraw leaves the count the menu wrote.
    NPanelTopMenu* tower = Open(TM::TopMenu_TS_G_R_D_H);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->m_LightKey->m_txValue->Text(), "7/100");
    tower->UpdateWealtInfo();
    EXPECT_EQ(tower->m_LightKey->m_txValue->Text(), "7/100");
}

}  // namespace

namespace {

// A crystal counter under a top menu whose crystal the server has answered for.
class ChargeCounterTest : public TopMenuTest {
protected:
    void SetUp() override {
        // The timers read the clock: it stands still unless a test moves it.
        eng::DateTime::SetClock([] { return eng::DateTime(2031, 1, 2, 12, 0, 0).Ticks(); });
        // The base set-up comes after the clock is fixed, so the screen, the account and the menu
        // start on the same standing time that the tests compute with.
        TopMenuTest::SetUp();
        m_Menu = Open(TM::TopMenu_AS_G_R_D);
        ASSERT_NE(m_Menu, nullptr);
        // The wealth infos have to be created before the crystal's can be fetched.
        m_User->CreateWealthInfo();
        m_Crystal = m_User->GetWealthInfo(WealthType::Crystal);
        // This cap is the number after the slash in the expected texts, as in "10/62".
        m_Crystal->SetAutoChargeMaxCount(62);
    }
    void TearDown() override {
        TopMenuTest::TearDown();
        // The clock is shared beyond this fixture, so it is handed back; this comes last so that
        // the base tear-down still runs on the fixed time.
        eng::DateTime::SetClock({});
    }
    // The server's answer: count, and the last charge `ago` seconds before now.
    void Answer(std::uint32_t count, double ago) {
        const eng::DateTime now = NUserInstance::GetNow();
        m_Crystal->OnSyncReply(count, now.AddSeconds(-ago), now);
    }
    // Builds a counter outside the menu's own layout, so that a test controls its first frame. The
    // start reads the currency and the labels, so anything a test changes or adds has to be in
    // place before it runs a frame.
    NTopMenuWealthInfo* Counter(bool withLabel = true) {
        eng::SceneObject* object = eng::SceneObject::Create("Wealth_Crystal");
        auto* counter = object->AddComponent<NTopMenuWealthInfo>();
        counter->m_MainWealthType = WealthType::Crystal;
        if (withLabel) {
            counter->m_txValue = eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Value", object)->AddComponent<eng::GuiLabel>());
        }
        return counter;
    }
    NPanelTopMenu* m_Menu = nullptr;
    // The account's crystal data, owned by the account; the local variables named crystal in the
    // tests are counters that display it.
    WealthInfo* m_Crystal = nullptr;
};

TEST_F(ChargeCounterTest, TheCountAgainstTheCapAndTheTimerShowWhileBelowTheCap) {
    struct Case {
        const char* what;
        std::uint32_t count;
        double lastChargeAgo;
        std::string value;
        std::string timer;
        bool timerShown;
    };
    // Crystal charges every 600 s; the next sync comes 5 s after the charge.
    const Case cases[] = {
        {"below the cap, 4 minutes left", 10, 365, "10/62", "04:00", true},
        {"at the cap", 62, 0, "62", "", false},
        {"above the cap, grouped", 1200, 0, "1,200", "", false},
    };
    NTopMenuWealthInfo& crystal = *m_Menu->m_Crystal;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answer(c.count, c.lastChargeAgo);
        // The remaining time is stored by this call and not by the redraw, so it has to run
        // between the answer and UpdateWealtInfo.
        m_Crystal->Update_RemainedTime(NUserInstance::GetNow());
        crystal.UpdateWealtInfo();
        EXPECT_EQ(crystal.m_txValue->Text(), c.value);
        EXPECT_EQ(crystal.m_txOver->Text(), c.value);
        EXPECT_EQ(crystal.m_txTimer->Text(), c.timer);
        // The time object and the over object swap: one is shown below the cap, the other from the
        // cap on. Both value labels get the same text, so either can be the visible one.
        EXPECT_EQ(crystal.m_objTime->ActiveSelf(), c.timerShown);
        EXPECT_EQ(crystal.m_objOver->ActiveSelf(), !c.timerShown);
    }
}

TEST_F(ChargeCounterTest, NothingIsShownBeforeTheServerAnswersOrWithoutATopMenu) {
    // The account already holds 30 crystals, but the counter stays blank because its wealth info
    // has had no answer yet.
    m_User->SetCrystal(30);
    NTopMenuWealthInfo& crystal = *m_Menu->m_Crystal;
    crystal.UpdateWealtInfo();
    EXPECT_EQ(crystal.m_txValue->Text(), "");
    EXPECT_TRUE(crystal.m_objTime->ActiveSelf());
    Answer(30, 0);
    // The sync answer redraws the menu's charge counters.
    WealthInfo::sm_OnSynced.Run();
    EXPECT_EQ(crystal.m_txValue->Text(), "30/62");
    m_Menu->CloseTopMenu();
    crystal.UpdateWealtInfo();
    // Without an open menu a redraw empties the label instead of leaving the last "30/62" in it.
    EXPECT_EQ(crystal.m_txValue->Text(), "");
}

TEST_F(ChargeCounterTest, TheDailyLayoutShowsTheDailyCountOrTheTimeToTheServersMidnight) {
    m_Menu->SetMenuType(TM::TopMenu_Daily_G_R_D_H);
    NTopMenuWealthInfo& stone = *m_Menu->m_Stone;
    // The daily count is read from the account's base info, so this counter needs no server answer
    // for its wealth info.
    m_User->BaseInfo().daily = 2;
    stone.UpdateWealtInfo();
    EXPECT_EQ(stone.m_txValue->Text(), "2");
    EXPECT_FALSE(stone.m_objTime->ActiveSelf());
    m_User->BaseInfo().daily = 0;
    stone.UpdateWealtInfo();
    // With none left, the counter changes from the bare count to "0/1" and brings up the timer,
    // which was hidden while 2 were left.
    EXPECT_EQ(stone.m_txValue->Text(), "0/1");
    const eng::DateTime now = NUserInstance::GetNow();
    // now.Date() is the start of the current day, so one day later is the next midnight. The
    // standing clock makes this difference equal to the one the counter worked out a moment
    // earlier.
    EXPECT_EQ(stone.m_txTimer->Text(), NEncoder::TimeToString(now.Date().AddDays(1) - now));
    EXPECT_TRUE(stone.m_objTime->ActiveSelf());
}

TEST_F(ChargeCounterTest, OnlyTheCrystalAndDaggerCountersTakeTheTimeLeftAtTheirStart) {
    Answer(10, 365);
    // The last tick saw 9 minutes left; the start takes the 4 left now.
    m_Crystal->Update_RemainedTime(NUserInstance::GetNow().AddSeconds(-300));
    NTopMenuWealthInfo* crystal = Counter();
    crystal->m_txTimer = eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Timer", &crystal->Owner())->AddComponent<eng::GuiLabel>());
    eng::testing::RunFrames(1);
    EXPECT_EQ(crystal->m_txTimer->Text(), "04:00");
    EXPECT_EQ(crystal->m_txValue->Text(), "10/62");

    // A skull counter's start only empties its timer label.
    m_User->GetWealthInfo(WealthType::Skull)->OnSyncReply(2, NUserInstance::GetNow(), NUserInstance::GetNow());
    NTopMenuWealthInfo* skull = Counter();
    // Counter() sets Crystal; the currency is replaced before the first frame, so the start sees
    // Skull.
    skull->m_MainWealthType = WealthType::Skull;
    skull->m_txTimer = eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Timer", &skull->Owner())->AddComponent<eng::GuiLabel>());
    // Old text is put in first, so that the clearing done by the start can be seen.
    skull->m_txTimer->SetText("old");
    eng::testing::RunFrames(1);
    EXPECT_EQ(skull->m_txTimer->Text(), "");
    EXPECT_EQ(skull->m_txValue->Text(), "");
}

TEST_F(ChargeCounterTest, ACounterWhoseTimerStartsLaterRefreshesOnceASecond) {
    NTopMenuWealthInfo* counter = Counter();
    eng::GuiLabel* value = counter->m_txValue.Get();
    Answer(7, 0);
    // Its start draws it; without a timer the menu's refreshes alone write it after that.
    eng::testing::RunFrames(1);
    EXPECT_EQ(value->Text(), "7/62");
    m_User->SetCrystal(8);
    // Ninety frames are more than a second, yet the new 8 does not appear: a counter whose timed
    // update is off does not redraw itself.
    eng::testing::RunFrames(90);
    EXPECT_EQ(value->Text(), "7/62");
    // Switching the timed update on redraws at once, before any frame runs, and the second is
    // counted from here.
    counter->SetUseTimeUpdate(true);
    EXPECT_EQ(value->Text(), "8/62");
    m_User->SetCrystal(9);
    eng::testing::RunFrames(30);
    EXPECT_EQ(value->Text(), "8/62");
    // The first 30 frames fall short of a second; with these 31 the total is 61, just past it, so
    // the 9 appears.
    eng::testing::RunFrames(31);
    EXPECT_EQ(value->Text(), "9/62");
}

// A hidden counter's second stands still while it is hidden: shown again, it refreshes when the rest of that
// second has passed, not at once.
TEST_F(ChargeCounterTest, AHiddenCountersSecondStandsStillUntilItShowsAgain) {
    NTopMenuWealthInfo* counter = Counter();
    eng::GuiLabel* value = counter->m_txValue.Get();
    eng::SceneObject* object = &counter->Owner();
    Answer(7, 0);
    eng::testing::RunFrames(1);
    // Switched on while the count is still 7, because this call redraws at once. The 8 set
    // afterwards can then reach the label only through the timed refresh.
    counter->SetUseTimeUpdate(true);
    m_User->SetCrystal(8);
    eng::testing::RunFrames(30);
    object->SetActive(false);
    eng::testing::RunFrames(120);
    object->SetActive(true);
    // The 30 frames before hiding and these 28 make 58, just short of a second; the next 4 bring
    // it to 62. Had the 120 hidden frames counted, the 8 would already show here. Had the second
    // started again on showing, 32 frames would not be enough for it.
    eng::testing::RunFrames(28);
    EXPECT_EQ(value->Text(), "7/62");
    eng::testing::RunFrames(4);
    EXPECT_EQ(value->Text(), "8/62");
}

}  // namespace
