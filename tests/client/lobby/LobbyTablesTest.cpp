#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupManager.h"
#include "client/items/NCollectionInven.h"
#include "client/lobby/NBattleSelectDlgGui.h"
#include "client/lobby/NEventPageGate.h"
#include "client/lobby/NNetBuffInfoGui.h"
#include "client/lobby/NPanelEnterGameUseFreeTicketGui.h"
#include "client/lobby/NPanelRandScreenGui.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/lobby/NUpdateUserInfoGui.h"
#include "client/model/NUserInstance.h"
#include "client/modes/NRoadTrialInven.h"
#include "client/net/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"
#include "engine/testing/Testing.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Mode = NBattleSelectDlgGui::BattleMode;

class LobbyTablesTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        eng::SceneObject::Create("NConstants")->AddComponent<NConstants>();
        m_Popups = eng::SceneObject::Create("NPopupManager")->AddComponent<NPopupManager>();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        NBattleSelectDlgGui::sm_BattleMode = Mode::None;
    }
    void TearDown() override {
        NBattleSelectDlgGui::sm_BattleMode = Mode::None;
        ClientTest::TearDown();
    }
    // The unlock stages as adventure stages of world 1, and the account's depth.
    void Campaign(int depth) {
        auto* data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        std::vector<NStageData> stages;
        for (int index : {10, 20, 30, 40, 70, 110, 261}) {
            NStageData& row = stages.emplace_back();
            row.m_StageIndex = index;
            row.m_Chapter = 1;
            row.m_World = NAdvStageDepth::World1;
            row.m_GameMode = NGameMode::Adventure;
        }
        NWorldData world;
        world.m_WorldIndex = 1;
        testsupport::SetCampaignRows(*data, stages, {{1, NAdvStageDepth::World1}}, {world});
        data->BuildStageInfo();
        m_User->SetStageDepth(NStageDepth::Adventure, depth, false);
    }

    NPopupManager* m_Popups = nullptr;
    NUserInstance* m_User = nullptr;
};

TEST_F(LobbyTablesTest, BattleModesUnlockByTheirAdventureStage) {
    Campaign(30);
    m_User->m_UserType = UserTypeCode::Normal;
    eng::SceneObject* object = NObjectTemplate::Find(NBattleSelectDlgGui::kPath)->Instantiate();
    auto* dialog = object->GetComponent<NBattleSelectDlgGui>();
    eng::testing::RunFrames(2);
    ASSERT_TRUE(dialog->Init());
    struct Case {
        Mode mode;
        int stage;
        bool locked;
    };
    const Case cases[] = {
        {Mode::Tower, 10, false},       {Mode::Pvp, 20, false},      {Mode::Daily, 30, false},
        {Mode::Raid, 40, true},         {Mode::RoadTrial, 70, true}, {Mode::Invade, 110, true},
        {Mode::DeathTemple, 261, true}, {Mode::Arena, 261, true},
    };
    for (const Case& c : cases) {
        const auto index = static_cast<std::size_t>(c.mode);
        EXPECT_EQ(NBattleSelectDlgGui::UnlockStageOf(c.mode), c.stage);
        EXPECT_EQ(dialog->m_Locks[index]->ActiveSelf(), c.locked) << c.stage;
        EXPECT_EQ(NBattleSelectDlgGui::CheckEntry(c.mode), !c.locked) << c.stage;
    }
    // Staff accounts pass every lock.
    m_User->m_UserType = UserTypeCode::GM;
    EXPECT_TRUE(NBattleSelectDlgGui::CheckEntry(Mode::Arena));

    // A chosen mode is remembered and the dialog queued to reopen on the lobby, even with no lobby manager.
    dialog->OnClick_Raid();
    EXPECT_EQ(NBattleSelectDlgGui::sm_BattleMode, Mode::Raid);
    ASSERT_EQ(m_Popups->m_PopupList.size(), 1u);
    EXPECT_EQ(m_Popups->m_PopupList[0]->m_path, NBattleSelectDlgGui::kPath);
    EXPECT_EQ(m_Popups->m_PopupList[0]->m_stage, NSceneStage::SceneStage_Lobby);
}

TEST_F(LobbyTablesTest, MarksLightFromTheirStoresAndShortMarkListsAreSkipped) {
    auto* collection = eng::SceneObject::Create("Collection")->AddComponent<NCollectionInven>();
    collection->NewReward = true;
    Campaign(40);
    m_User->SetShowRaid(true);
    auto* screen = eng::SceneObject::Create("Lobby")->AddComponent<NSceneLobbyRootGui>();
    screen->m_objBattleNew = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("BattleNew"));
    screen->m_NewMarks.emplace();
    for (int i = 0; i < 10; ++i) {
        eng::SceneObject* mark = eng::SceneObject::Create("Mark" + std::to_string(i));
        mark->SetActive(true);
        screen->m_NewMarks->emplace_back(i == 4 ? nullptr : mark);
    }
    screen->UpdateNewMarks();
    using M = NSceneLobbyRootGui::NewMarkType;
    struct Case {
        M mark;
        bool lit;
    };
    const Case cases[] = {
        {M::WebNotice, false}, {M::Collection, true}, {M::Achieve, false},
        {M::LeftFolder, true}, {M::Card, false},      {M::SummonShop, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((*screen->m_NewMarks)[static_cast<std::size_t>(c.mark)]->ActiveSelf(), c.lit)
            << eng::EnumToString(c.mark);
    }
    EXPECT_TRUE(screen->m_objBattleNew->ActiveSelf());
    for (M never : {M::PackageRuby, M::PackageGold, M::PackageRubyBig}) {
        EXPECT_FALSE(NSceneLobbyRootGui::IsNewMark(never));
    }
    m_User->SetShowRaid(false);
    screen->OnBattleNew();
    EXPECT_FALSE(screen->m_objBattleNew->ActiveSelf());
}

TEST_F(LobbyTablesTest, AWaitingRoadTrialRewardLightsTheBattleMarkAndTheModeDialogsMark) {
    auto* roadTrial = eng::SceneObject::Create("RoadTrial")->AddComponent<NRoadTrialInven>();
    // The raid is open, so its own mark may light.
    Campaign(40);
    auto* screen = eng::SceneObject::Create("Lobby")->AddComponent<NSceneLobbyRootGui>();
    screen->m_objBattleNew = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("BattleNew"));
    eng::SceneObject* object = NObjectTemplate::Find(NBattleSelectDlgGui::kPath)->Instantiate();
    auto* dialog = object->GetComponent<NBattleSelectDlgGui>();
    eng::testing::RunFrames(2);
    ASSERT_TRUE(dialog->m_objNewRoadTrial);
    struct Case {
        bool raid;
        bool reward;
        bool battleMark;
    };
    const Case cases[] = {
        {false, false, false}, {false, true, true}, {true, false, true}, {true, true, true}};
    for (const Case& c : cases) {
        m_User->SetShowRaid(c.raid);
        roadTrial->NewRewardFlag = c.reward;
        screen->OnBattleNew();
        dialog->InitBattleMenu();
        EXPECT_EQ(screen->m_objBattleNew->ActiveSelf(), c.battleMark) << c.raid << c.reward;
        EXPECT_EQ(dialog->m_objNewRoadTrial->ActiveSelf(), c.reward) << c.raid << c.reward;
    }
}

TEST_F(LobbyTablesTest, TheTopGridsButtonsFollowTheSessionsDisplayFlagsWhileTheScreenLives) {
    auto* screen = eng::SceneObject::Create("Lobby")->AddComponent<NSceneLobbyRootGui>();
    struct Case {
        eng::Ref<eng::SceneObject> NSceneLobbyRootGui::*button;
        void (*set)(bool);
    };
    const Case cases[] = {
        {&NSceneLobbyRootGui::m_EventBtn, &NSession::SetEventFlag},
        {&NSceneLobbyRootGui::m_SurvayEventBtn, &NSession::SetSurvayEventflag},
        {&NSceneLobbyRootGui::m_BtnSchool, &NSession::SetAdvSchoolflag},
        {&NSceneLobbyRootGui::m_NoticeEventBtn, &NSession::SetNoticeEventflag},
    };
    for (const Case& c : cases) {
        screen->*c.button = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Button"));
        c.set(true);
        EXPECT_TRUE((screen->*c.button)->ActiveSelf());
        c.set(false);
        EXPECT_FALSE((screen->*c.button)->ActiveSelf());
    }
    eng::SceneObject* kept = (screen->*cases[3].button).Get();
    eng::World::DestroyImmediate(&screen->Owner());
    // A closed screen hears nothing more.
    NSession::SetNoticeEventflag(true);
    EXPECT_FALSE(kept->ActiveSelf());
    NSession::SetNoticeEventflag(false);
}

TEST_F(LobbyTablesTest, EventPagesOpenOnlyHttpsAddressesOfAllowedHosts) {
    const std::vector<std::string> saved = NEventPageGate::sm_AllowedHosts;
    NEventPageGate::sm_AllowedHosts = {"events.example.test"};
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://events.example.test/season/1", true},
        {"HTTPS://Events.Example.Test:443/?a=1", true},
        {"http://events.example.test/", false},
        {"https://events.example.test.evil.test/", false},
        {"https://events.example.test@evil.test/", false},
        {"https://evil.test/?next=https://events.example.test/", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NEventPageGate::IsAllowed(c.url), c.allowed) << c.url;
    }
    NEventPageGate::sm_AllowedHosts = saved;
}

TEST_F(LobbyTablesTest, TheHeaderEscapesTheNicknameAndShowsOnlyADecimalAccountNumber) {
    struct Case {
        const char* nickname;
        const char* account;
        const char* text;
        const char* printed;
    };
    const Case cases[] = {
        {"Nova", "1234", "Nova(1234)", "Nova(1234)"},
        {"[ff0000]Red", "77", "[[ff0000]Red(77)", "[ff0000]Red(77)"},
        {"Nova", "12&x=1", "Nova()", "Nova()"},
    };
    for (const Case& c : cases) {
        const std::string text = NSceneLobbyRootGui::HeaderName(c.nickname, c.account);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(eng::GuiLabel::StripMarkup(text), c.printed);
    }
}

TEST_F(LobbyTablesTest, TheLevelBarLabelShowsHundredthsOfAPercent) {
    struct Case {
        double fraction;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0%"}, {0.5, "50%"}, {0.375, "37.5%"}, {0.123456, "12.34%"}, {0.99999, "99.99%"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NUpdateUserInfoGui::PercentText(c.fraction), c.text) << c.fraction;
    }
}

TEST_F(LobbyTablesTest, TheFreeTicketPanelShowsEachModesPriceAndRefusesWithoutAPass) {
    struct Case {
        NGameMode mode;
        const char* caption;
        const char* price;
    };
    const Case cases[] = {
        {NGameMode::DailyDungeon, "Label_InGame_To_Day", "0"},
        {NGameMode::Raid, "Label_BattleMenu_Raid", "100"},
    };
    for (const Case& c : cases) {
        NPanelEnterGameUseFreeTicketGui* panel =
            NPanelEnterGameUseFreeTicketGui::OpenUseFreeTicketGui(c.mode);
        ASSERT_NE(panel, nullptr);
        eng::testing::RunFrames(1);
        EXPECT_EQ(panel->m_lbCaption->Text(), c.caption);
        EXPECT_EQ(panel->m_TxPrice->Text(), c.price);
        EXPECT_EQ(panel->m_lbTicketCount->Text(), "X 0");
        EXPECT_TRUE(panel->m_WealthIcons[static_cast<std::size_t>(WealthType::Ruby)]->ActiveSelf());
        panel->OnClick_UseTicket();
        ASSERT_TRUE(NOkMessageBox::sm_ContentText);
        EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), "GameEnter_ShotFreePass");
        eng::testing::RunFrames(1);
        EXPECT_EQ(NPanelEnterGameUseFreeTicketGui::sm_Instance.Get(), panel) << "the panel stays open";
        NOkMessageBox::CloseMessageBox();
        eng::World::Destroy(&panel->Owner());
        eng::testing::RunFrames(1);
    }
}

// Counts the notices a buff widget sends by name.
class NoticeTarget : public eng::Component {
    ENG_CLASS(NoticeTarget, eng::Component)
public:
    void UpdateBuff() { ++m_Notices; }
    int m_Notices = 0;
};

TEST_F(LobbyTablesTest, AnEndedAccountBuffNotifiesItsTargetOncePerSet) {
    auto* target = eng::SceneObject::Create("Target")->AddComponent<NoticeTarget>();
    eng::SceneObject* object = eng::SceneObject::Create("Buff");
    auto* widget = object->AddComponent<NNetBuffInfoGui>();
    widget->m_lbRemaindTimer =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Timer", object)->AddComponent<eng::GuiLabel>());
    auto ended = std::make_shared<NetBuffInfo>();
    ended->end_date = eng::DateTime::Now().AddSeconds(-5);
    const NNetBuffInven::NNetBuffInstance buff(ended);
    widget->Set(&buff, target, "UpdateBuff");
    eng::testing::RunFrames(5);
    EXPECT_EQ(target->m_Notices, 1);
    widget->Set(&buff, target, "UpdateBuff");
    eng::testing::RunFrames(3);
    EXPECT_EQ(target->m_Notices, 2);
    // A target without such an operation is no error.
    widget->Set(&buff, target, "NoSuchOperation");
    eng::testing::RunFrames(2);
    EXPECT_EQ(target->m_Notices, 2);
}

TEST_F(LobbyTablesTest, TheRandomScreenPutsItsButtonWithinTheRectangle) {
    for (int width : {300, 1, 0}) {
        eng::SceneObject* object = eng::SceneObject::Create("Rand");
        auto* panel = object->AddComponent<NPanelRandScreenGui>();
        auto* rect = eng::SceneObject::Create("Rect", object)->AddComponent<eng::GuiWidget>();
        rect->SetDimensions(width, 10);
        panel->m_AbleRandRect = eng::Ref<eng::GuiWidget>(rect);
        panel->m_Button = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Button", object));
        panel->m_Button->SetLocalPosition({7.0f, 20.0f, 1.0f});
        for (int draw = 0; draw < 200; ++draw) {
            panel->RandPosition();
            const eng::Vector3 at = panel->m_Button->LocalPosition();
            EXPECT_GE(at.x, static_cast<float>(-(width / 2)));
            EXPECT_LT(at.x, static_cast<float>(width - width / 2 > 0 ? width - width / 2 : 1));
            EXPECT_EQ(at.y, 20.0f);
        }
    }
}

}  // namespace

ENG_OPERATIONS(NoticeTarget, ENG_OP(UpdateBuff))
