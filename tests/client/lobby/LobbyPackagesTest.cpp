#include "client/base/NConfigManager.h"
#include "client/data/NAchieveData.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NManagerBase.h"
#include "client/heroes/NPanelAccountSkillListGui.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NEventInven.h"
#include "client/modes/invade/NMercenaryDlg.h"
#include "client/resources/NObjectTemplate.h"
#include "client/net/session/NSession.h"
#include "client/social/events/pages/NEventBingGoDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiWidget.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/testing/Testing.h"
#include "engine/text/DateTime.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using NAttendanceType = NAttendanceData::NAttendanceType;
using PackageType = NSceneLobbyRootGui::PackageType;

// The lobby root screen over a small package catalogue: the small ruby package (product 501, board 100),
// the gold package (product 504, board 200) and the seven-day ruby package (product 506, board 6), all on
// the daily page; periods of 30 days.
class LobbyPackagesTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        eng::Settings::Main().DeleteAll();
        NShopInven::Instance() = NShopInven();
        NShopPackageInven::Instance() = NShopPackageInven();
        m_Manager = MakeScreen();
        m_Constants = eng::SceneObject::Create("NConstants")->AddComponent<NConstants>();
        m_Constants->attendenceDayMax = 30;
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        std::vector<NProductData> products(3);
        const int ids[] = {501, 504, 506};
        const int boards[] = {NShopPackageInven::DRUBY_ATTEN_INDEX, 200,
                              static_cast<int>(NShopPackageInven::SEVEN_DAY_RUBY_ATTEN_INDEX)};
        for (std::size_t i = 0; i < products.size(); ++i) {
            products[i].m_ProductIndex = ids[i];
            products[i].m_ShopPage = NShopPage::ShopPage_Daily;
            products[i].m_SellingState = NSellingState::Selling;
            products[i].m_Attendence = boards[i];
        }
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, products,
                                  &NProductData::m_ProductIndex);
        std::vector<NAttendanceData> rows(3);
        const NAttendanceType types[] = {NAttendanceType::DailyRuby, NAttendanceType::DailyGold,
                                         NAttendanceType::PackageDay7};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].m_DataIndex = static_cast<std::uint32_t>(boards[i]);
            rows[i].m_AttendanceType = types[i];
        }
        for (std::uint16_t day = 1; day <= 7; ++day) {
            rows[2].m_Step[day].m_Day = day;
        }
        testsupport::SetTableRows(m_Data->m_AttendanceDataLoad, m_Data->m_AttendanceDataMap, rows,
                                  &NAttendanceData::m_DataIndex);
        m_Screen = NObjectTemplate::Find(NSceneLobbyRootGui::kPath)
                       ->Instantiate()
                       ->GetComponent<NSceneLobbyRootGui>();
        eng::testing::RunFrames(1);
    }
    void TearDown() override {
        NShopInven::Instance() = NShopInven();
        NShopPackageInven::Instance() = NShopPackageInven();
        eng::Settings::Main().DeleteAll();
        NSession::ClearPacket();
        ClientTest::TearDown();
    }
    // The catalogue holds the player's state of these products: they are bought.
    static void Bought(std::initializer_list<std::uint32_t> ids) {
        for (std::uint32_t id : ids) {
            NetShopInfo held;
            held.ProductId = id;
            held.BuyCount = 1;
            NShopInven::Instance().m_ProductInstMap[static_cast<int>(id)] = std::make_shared<NProductInstance>(held);
        }
    }
    void Board(std::uint32_t index, std::uint8_t day, bool rewarded) {
        NetAttendenceInfo info;
        info.AttendenceIndex = index;
        info.Day = day;
        info.TodayRewarded = rewarded;
        m_User->SetAttendenceInfo(&info);
    }
    static bool Shown(const eng::Ref<eng::SceneObject>& object) { return object->ActiveSelf(); }
    // Without a store's answer the packages are checked again once a second.
    static void RunPastThePackageCheck() {
        eng::testing::RunFrames(
            std::lround(NSceneLobbyRootGui::kPackageCheckSeconds / eng::testing::kDefaultStep) + 1);
    }

    NManagerBase* m_Manager = nullptr;
    NConstants* m_Constants = nullptr;
    NUserInstance* m_User = nullptr;
    NDataManager* m_Data = nullptr;
    NSceneLobbyRootGui* m_Screen = nullptr;
};

TEST_F(LobbyPackagesTest, ADailyPackageShowsWhenSoldBoughtAndInItsPeriodAndThenStays) {
    struct Case {
        const char* what;
        bool bought;
        std::uint8_t day;
        bool shown;
    };
    const Case cases[] = {
        {"not bought", false, 3, false},
        {"period over", true, 31, false},
        {"last day", true, 30, true},
    };
    for (const Case& c : cases) {
        NShopInven::Instance().Clear();
        if (c.bought) {
            Bought({501});
        }
        Board(NShopPackageInven::DRUBY_ATTEN_INDEX, c.day, false);
        m_Screen->Start();
        EXPECT_EQ(Shown(m_Screen->m_BtnPackageRubySmall), c.shown) << c.what;
        EXPECT_FALSE(Shown(m_Screen->m_BtnPackageGold)) << c.what;  // no board for the gold package
    }
    // Once shown, the button stays while the lobby lives, even past its period.
    Board(NShopPackageInven::DRUBY_ATTEN_INDEX, 40, false);
    eng::testing::RunFrames(2);
    EXPECT_TRUE(Shown(m_Screen->m_BtnPackageRubySmall));
}

TEST_F(LobbyPackagesTest, ThePackageDetailTellsTheDaysLeftOfThePeriod) {
    testsupport::TestTerms terms{{"Product_NS_Shop_Daily_Gold", "Gold pack"},
                                 {"FormatShopDaily_PeriodTime", "{0} days left"},
                                 {"FormatShopDaily_PeriodComplete", "Complete"},
                                 {"FormatShopDaily_PeriodEnd", "Ended"}};
    Bought({504});
    struct Case {
        std::uint8_t day;
        bool rewarded;
        const char* text;
    };
    const Case cases[] = {
        {28, false, "Gold pack\n3 days left"}, {28, true, "Gold pack\n2 days left"},
        {30, false, "Gold pack\n1 days left"}, {30, true, "Gold pack\nComplete"},
        {31, false, "Gold pack\nEnded"},
    };
    for (const Case& c : cases) {
        Board(200, c.day, c.rewarded);
        m_Screen->UpdateDailyEvent();
        m_Screen->OnClick_PackageGold();
        EXPECT_EQ(m_Screen->m_TxPackageRemainTime->Text(), c.text) << int(c.day) << c.rewarded;
        EXPECT_TRUE(Shown(m_Screen->m_WgtPackageDetail));
        EXPECT_EQ(m_Screen->m_WgtPackageDetail->Parent(), m_Screen->m_PosGoldDetail.Get());
    }
    EXPECT_EQ(m_Screen->m_CurPackageType, PackageType::Gold);
    // The bubble leads to the package shop on the package's tab.
    m_Screen->OnClick_PackageDetail();
    EXPECT_EQ(NShopPackageInven::Instance().LastTabIndex, 504);
    EXPECT_EQ(NSession::sm_Session()->ToSceneStage(), NSceneStage::SceneStage_ShopPackage);
}

TEST_F(LobbyPackagesTest, SevenDayRubyButtonWaitsForItsClaimedDaysAndMarksItsOffer) {
    // Not bought: offered, but hidden until the claimed days have arrived.
    EXPECT_TRUE(NShopPackageInven::IsEnable7DayRuby());
    EXPECT_FALSE(Shown(m_Screen->m_BtnPackage7DayRuby));
    NShopPackageInven::Instance().Dirty7DayRuby = false;
    RunPastThePackageCheck();
    EXPECT_TRUE(Shown(m_Screen->m_BtnPackage7DayRuby));
    // The seven-day event package needs its running event: no event store, no button.
    NShopPackageInven::Instance().Dirty7DayEvent = false;
    RunPastThePackageCheck();
    EXPECT_FALSE(Shown(m_Screen->m_BtnPackage7Day));

    // Its mark: not bought, offered once the player has cleared the adventure far enough (13 by default).
    using M = NSceneLobbyRootGui::NewMarkType;
    m_User->BaseInfo().highest_clear_advstage_index = 12;
    EXPECT_FALSE(NSceneLobbyRootGui::IsNewMark(M::Package7DayRuby));
    m_User->BaseInfo().highest_clear_advstage_index = 13;
    EXPECT_TRUE(NSceneLobbyRootGui::IsNewMark(M::Package7DayRuby));
    // Bought: the mark asks whether today's day is still to be taken.
    Bought({506});
    Board(NShopPackageInven::SEVEN_DAY_RUBY_ATTEN_INDEX, 2, false);
    m_User->FindAttendenceInfo(NShopPackageInven::SEVEN_DAY_RUBY_ATTEN_INDEX)->Attendence = 2;
    EXPECT_TRUE(NSceneLobbyRootGui::IsNewMark(M::Package7DayRuby));
    m_User->FindAttendenceInfo(NShopPackageInven::SEVEN_DAY_RUBY_ATTEN_INDEX)->TodayRewarded = true;
    EXPECT_FALSE(NSceneLobbyRootGui::IsNewMark(M::Package7DayRuby));
    // Whatever the store says, the daily packages' own marks stay dark.
    for (M never : {M::PackageRuby, M::PackageGold, M::PackageRubyBig}) {
        EXPECT_FALSE(NSceneLobbyRootGui::IsNewMark(never));
    }
}

TEST_F(LobbyPackagesTest, ThePackageShopGlowsUntilEveryPackageIsBought) {
    EXPECT_TRUE(Shown(m_Screen->m_ObjPackageFx));
    // The seven-day ruby row is no daily ruby or gold package: bought or not, the shop keeps glowing.
    Bought({501, 504, 506});
    RunPastThePackageCheck();
    EXPECT_TRUE(Shown(m_Screen->m_ObjPackageFx));
    m_Data->m_ProductDataMap.Clear();
    std::vector<NProductData> rows(2);
    rows[0].m_ProductIndex = 501;
    rows[0].m_Attendence = NShopPackageInven::DRUBY_ATTEN_INDEX;
    rows[1].m_ProductIndex = 504;
    rows[1].m_Attendence = 200;
    for (NProductData& row : rows) {
        row.m_ShopPage = NShopPage::ShopPage_Daily;
        row.m_SellingState = NSellingState::Selling;
    }
    testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, rows,
                              &NProductData::m_ProductIndex);
    RunPastThePackageCheck();
    EXPECT_FALSE(Shown(m_Screen->m_ObjPackageFx));
}

TEST_F(LobbyPackagesTest, AnIdleFrameLeavesThePackagesUntilAnAnswerOrTheNextSecond) {
    Bought({501});
    Board(NShopPackageInven::DRUBY_ATTEN_INDEX, 3, false);
    NShopPackageInven::Instance().Dirty7DayRuby = false;
    eng::testing::RunFrames(2);
    EXPECT_FALSE(Shown(m_Screen->m_BtnPackageRubySmall));
    EXPECT_FALSE(Shown(m_Screen->m_BtnPackage7DayRuby));
    // A store's answer redraws the marks, and the packages with them.
    m_Screen->UpdateNewMarks();
    EXPECT_TRUE(Shown(m_Screen->m_BtnPackageRubySmall));
    EXPECT_TRUE(Shown(m_Screen->m_BtnPackage7DayRuby));
    // What changes with no answer is seen within a second.
    Bought({504});
    Board(200, 3, false);
    eng::testing::RunFrames(2);
    EXPECT_FALSE(Shown(m_Screen->m_BtnPackageGold));
    RunPastThePackageCheck();
    EXPECT_TRUE(Shown(m_Screen->m_BtnPackageGold));
}

TEST_F(LobbyPackagesTest, TheSchoolGlowsForAMissionStepNotSeenYet) {
    auto* achievements = eng::SceneObject::Create("Achievements")->AddComponent<NAchieveInven>();
    NAchieveData row;
    row.m_AchieveDataIndex = 7001;
    row.m_AchieveType = NAchieveType::School;
    testsupport::SetTableRows(m_Data->m_AchieveDataLoad, m_Data->m_AchieveDataMap, {row},
                              &NAchieveData::m_AchieveDataIndex);
    RunPastThePackageCheck();
    EXPECT_FALSE(Shown(m_Screen->m_objSchoolFx));  // no mission held
    AchievementParser::Achievement::Unit unit;
    unit.id = 7001;
    unit.step = 2;
    achievements->Recv_AchieveList({unit});
    struct Case {
        int savedIndex;
        int savedStep;
        NAchieveState state;
        bool glows;
    };
    const Case cases[] = {
        {0, 0, NAchieveState::None, true},          // nothing saved yet
        {7001, 2, NAchieveState::None, false},      // the step last seen
        {7001, 1, NAchieveState::None, true},       // a new step of the same mission
        {7001, 1, NAchieveState::Complete, false},  // complete: no running mission left
    };
    for (const Case& c : cases) {
        NConfigManager::SetLastSchoolIndex(c.savedIndex);
        NConfigManager::SetLastSchoolStep(c.savedStep);
        unit.state = c.state;
        achievements->Recv_AchieveList({unit});
        // The achievement list's answer redraws the lobby's marks.
        m_Screen->UpdateNewMarks();
        EXPECT_EQ(Shown(m_Screen->m_objSchoolFx), c.glows) << c.savedIndex << "/" << c.savedStep;
    }
}

// The event button stands for an event tab that is on now (hours applied), the adventure banner for a
// multiple-reward event within its hours; both are checked with the packages, once a second.
TEST_F(LobbyPackagesTest, TheEventButtonAndTheBoostBannerFollowTheRunningEvents) {
    const auto at = [](int day, int hour) { return *eng::DateTime::FromParts(2031, 3, day, hour, 0, 0); };
    eng::DateTime::SetClock([&] { return at(10, 12).Ticks(); });
    auto* events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
    const auto event = [&](NEventType type, int beginHour, int endHour) {
        NetEventInfo info;
        info.eventType = type;
        info.eventNum = 1;
        info.beginDate = at(5, 0);
        info.endDate = at(20, 0);
        info.beginHour = static_cast<std::uint8_t>(beginHour);
        info.endHour = static_cast<std::uint8_t>(endHour);
        return info;
    };
    struct Case {
        const char* what;
        std::vector<NetEventInfo> list;
        bool button;
        bool banner;
    };
    const Case cases[] = {
        {"no event", {}, false, false},
        {"no tab of its own", {event(NEventType::StageClearAttendence, 0, 24)}, false, false},
        {"boost within its hours", {event(NEventType::MultipleReward, 10, 14)}, true, true},
        {"boost outside its hours", {event(NEventType::MultipleReward, 18, 20)}, false, false},
        {"an exchange", {event(NEventType::ExchangeObject, 0, 24)}, true, false},
    };
    for (const Case& c : cases) {
        events->SetEventInfoList(c.list);
        RunPastThePackageCheck();
        EXPECT_EQ(Shown(m_Screen->m_EventBtn), c.button) << c.what;
        EXPECT_EQ(NSession::EventFlag(), c.button) << c.what;
        EXPECT_EQ(Shown(m_Screen->m_objEventBurningAdvanture), c.banner) << c.what;
    }
    eng::DateTime::SetClock({});
}

// The screen's two folding side menus: folded at the start, unfolded by their toggles (the column slides to
// its shown place, the arrow turns), folded again when the screen closes its folders.
TEST_F(LobbyPackagesTest, TheFoldersStartFoldedUnfoldOnTheirTogglesAndFoldAgain) {
    struct Side {
        eng::Ref<eng::GuiToggle> NSceneLobbyRootGui::*toggle;
        eng::Ref<eng::SceneObject> NSceneLobbyRootGui::*group;
        eng::Ref<eng::SceneObject> NSceneLobbyRootGui::*hide;
        eng::Ref<eng::SceneObject> NSceneLobbyRootGui::*show;
        std::vector<eng::Ref<eng::SceneObject>> NSceneLobbyRootGui::*arrows;
        bool NSceneLobbyRootGui::*open;
    };
    using L = NSceneLobbyRootGui;
    for (const Side side : {Side{&L::m_TgFolder, &L::m_FolderObj, &L::m_objFolderHide, &L::m_objFolderShow,
                                 &L::m_sideArrow, &L::m_OpenFolder},
                            Side{&L::m_TgRtFolder, &L::m_RtFolderObj, &L::m_objRtFolderHide,
                                 &L::m_objRtFolderShow, &L::m_RtSideArrow, &L::m_RtOpenFolder}}) {
        L& screen = *m_Screen;
        ASSERT_TRUE(screen.*side.toggle);
        ASSERT_TRUE(screen.*side.group);
        ASSERT_EQ((screen.*side.arrows).size(), 2u);
        const float hidden = (screen.*side.hide)->LocalPosition().x;
        const float shown = (screen.*side.show)->LocalPosition().x;
        EXPECT_EQ((screen.*side.group)->LocalPosition().x, hidden);
        EXPECT_FALSE(screen.*side.open);
        EXPECT_TRUE((screen.*side.arrows)[0]->ActiveSelf());
        EXPECT_FALSE((screen.*side.arrows)[1]->ActiveSelf());

        (screen.*side.toggle)->Set(true);
        eng::testing::RunFrames(30);
        EXPECT_TRUE(screen.*side.open);
        EXPECT_FLOAT_EQ((screen.*side.group)->LocalPosition().x, shown);
        EXPECT_FALSE((screen.*side.arrows)[0]->ActiveSelf());
        EXPECT_TRUE((screen.*side.arrows)[1]->ActiveSelf());

        screen.CloseTgFolder();
        eng::testing::RunFrames(30);
        EXPECT_FALSE((screen.*side.toggle)->Value());
        EXPECT_FALSE(screen.*side.open);
        EXPECT_FLOAT_EQ((screen.*side.group)->LocalPosition().x, hidden);
        EXPECT_TRUE((screen.*side.arrows)[0]->ActiveSelf());
    }
}

// Each folder button folds both folders or leaves them open as its handler says (the collection, help,
// mercenaries and compose choice fold them; the bingo, account skills and the screen changes (the books,
// the towers) leave them; the dialogs that check first are asked for once, not again while they stand.
TEST_F(LobbyPackagesTest, EachFolderButtonFoldsTheFoldersAsItsHandlerSaysAndOpensItsDialogOnce) {
    std::vector<std::string> asked;
    NManagerBase::sm_OnTemplateMissing.Add([&asked](const std::string& path) { asked.push_back(path); });
    const auto click = [this](const char* path) {
        eng::SceneObject* object = m_Screen->Owner().FindChild(path);
        eng::GuiButton* button = object ? object->GetComponent<eng::GuiButton>() : nullptr;
        EXPECT_NE(button, nullptr) << path;
        if (button) {
            button->OnClick();
        }
        eng::testing::RunFrames(30);
    };
    struct Fold {
        const char* button;
        bool folds;
    };
    const Fold buttons[] = {
        {"Tg_FolderMenu/Btn_Collection", true},    {"Tg_FolderMenu/Btn_Help", true},
        {"Tg_FolderMenu/Btn_Mercenary", true},     {"Tg_FolderMenu/Btn_BingGo", false},
        {"Tg_FolderMenu/Btn_AccountSkill", false}, {"Tg_RtFolderMenu/Btn_Books", false},
        {"Tg_RtFolderMenu/Btn_ItemBook", false},   {"Tg_RtFolderMenu/Btn_Infinity", false},
        {"Tg_RtFolderMenu/Btn_Compose", true},
    };
    for (const Fold& button : buttons) {
        SCOPED_TRACE(button.button);
        m_Screen->m_TgFolder->Set(true);
        m_Screen->m_TgRtFolder->Set(true);
        eng::testing::RunFrames(30);
        click(button.button);
        EXPECT_EQ(m_Screen->m_TgFolder->Value(), !button.folds);
        EXPECT_EQ(m_Screen->m_TgRtFolder->Value(), !button.folds);
        EXPECT_EQ(m_Screen->m_OpenFolder, !button.folds);
        EXPECT_EQ(m_Screen->m_RtOpenFolder, !button.folds);
    }
    // The folders' dialogs stand from the first round: each is closed, asked for by its button and stands,
    // then its button asks for nothing more.
    struct Open {
        const char* button;
        const char* path;
        std::function<eng::Component*()> standing;
    };
    const Open dialogs[] = {
        {"Tg_FolderMenu/Btn_Mercenary", NSceneLobbyRootGui::kMercenaryPath,
         [] { return NMercenaryDlg::sm_Instance.Get(); }},
        {"Tg_FolderMenu/Btn_BingGo", NSceneLobbyRootGui::kBingGoPath,
         [] { return NEventBingGoDlg::sm_Instance.Get(); }},
        {"Tg_FolderMenu/Btn_AccountSkill", NSceneLobbyRootGui::kAccountSkillPath,
         [] { return NPanelAccountSkillListGui::sm_Instance.Get(); }},
    };
    NManagerBase::sm_OnDialogPushed = [&asked](const NObjectTemplate& pushed) { asked.push_back(pushed.path); };
    for (const Open& dialog : dialogs) {
        SCOPED_TRACE(dialog.button);
        if (eng::Component* open = dialog.standing()) {
            eng::World::Destroy(&open->Owner());
            eng::testing::RunFrames(2);
        }
        ASSERT_EQ(dialog.standing(), nullptr);
        asked.clear();
        click(dialog.button);
        EXPECT_EQ(std::count(asked.begin(), asked.end(), dialog.path), 1);
        ASSERT_NE(dialog.standing(), nullptr);
        asked.clear();
        click(dialog.button);
        EXPECT_TRUE(asked.empty()) << asked.front();
    }
    NManagerBase::sm_OnDialogPushed = {};
}

// The package detail bubble takes the touch that leads to its package in the shop: it has a widget the GUI
// camera hits.
TEST_F(LobbyPackagesTest, ThePackageDetailBubbleHasATouchArea) {
    ASSERT_TRUE(m_Screen->m_WgtPackageDetail);
    const eng::GuiWidget* face = m_Screen->m_WgtPackageDetail->GetComponent<eng::GuiWidget>();
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->HasCollider());
    EXPECT_GT(face->Width(), 0);
    EXPECT_GT(face->Height(), 0);
}

}  // namespace
