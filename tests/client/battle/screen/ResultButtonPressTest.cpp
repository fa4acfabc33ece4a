// The result buttons pressed on screen, mode by mode: the request each starts, the dialog it opens or the
// scene it leaves for, against the stand-in server.
#include "client/base/NConfigManager.h"
#include "client/battle/screen/NPanelGameReadyGui.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/screen/results/NPanelRewardGui.h"
#include "client/data/NConstants.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/war/NGuildWarAttackDlg.h"
#include "client/lobby/NPanelGrowStrongGui.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NVisitInven.h"
#include "client/modes/challenge/NPanelChallengeSelectMatchGui.h"
#include "client/modes/towers/NStartInfiGameDlg.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTesting.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace heroes::troops;
using Stage = NSceneStage;

constexpr const char* kPressRowPath = "UI Root/UI Camera/NGameResultButtonContainer/ButtonContainer/";

// One press of a button of the result row, and what must follow it.
class ResultButtonPressTest;

struct Press {
    const char* name;
    NGameMode mode;
    int stageIndex;
    bool won;
    std::uint64_t bossHp;
    const char* button;  // the widget under the row's button container
    std::function<void(ResultButtonPressTest&)> arrange;
    std::function<void(ResultButtonPressTest&)> expect;
};

class ResultButtonPressTest : public modestest::ModeServerTest, public ::testing::WithParamInterface<Press> {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        heroes::SetCardRows(*m_Data, heroes::GroupedRows());
        // The first chapter, two tower floors (102 the top one) and the league's stage.
        std::vector<NStageData> stages;
        for (int index : {1, 2, 3, 101, 102, 5006}) {
            NStageData& row = stages.emplace_back();
            row.m_StageIndex = index;
            row.m_World = NAdvStageDepth::World1;
            row.m_Chapter = 1;
            row.m_Slot = index % 100;
        }
        NWorldData world;
        world.m_WorldIndex = static_cast<int>(NAdvStageDepth::World1);
        testsupport::SetCampaignRows(*m_Data, std::move(stages), {{1, NAdvStageDepth::World1}}, {world});
        // The dialogs the buttons open, each with its screen class.
        RegisterDialog<NStartInfiGameDlg>(NStartInfiGameDlg::kPath);
        RegisterDialog<NGuildWarAttackDlg>(NConstants::NGuildWarAttackDlg_Path);
        RegisterDialog<NPanelGrowStrongGui>(NPanelGrowStrongGui::kPath);
        RegisterDialog<NPanelChallengeSelectMatchGui>(NConstants::NPanelChallengeSelectMatchGui_Path);
        NManagerBase::sm_OnDialogPushed = [this](const NObjectTemplate& pushed) {
            m_Pushed.push_back(pushed.path);
        };
    }
    void TearDown() override {
        NManagerBase::sm_OnDialogPushed = nullptr;
        NOkMessageBox::CloseMessageBox();
        ModeServerTest::TearDown();
    }
    // The league rival's user number: a visit asks the stand-in for an account it keeps.
    std::uint64_t RivalSeq() const {
        const auto rival = m_Server->FindAccount("league-rival");
        return rival ? rival->userNo : 0;
    }
    template <class T>
    static void RegisterDialog(const char* path) {
        NObjectTemplate::Register(path, "UI", [](eng::SceneObject& root) { root.AddComponent<T>(); });
    }

    // A finished battle of the mode on the stage row, with its result row shown over the battle screen.
    NGameResultButtonContainer* ShowResult(NGameMode mode, int stageIndex, bool won, std::uint64_t bossHp) {
        TryStage(stageIndex);
        NGameManager* battle = StartBattle(mode);
        m_Stage->ResultGameData().SetSuccess(won);
        m_Stage->ResultGameData().Raid_BossHp = bossHp;
        eng::SceneObject* made =
            NObjectTemplate::Find(NGameResultButtonContainer::kPath)->Instantiate(battle->UI_Cam());
        eng::testing::RunFrames(1);
        m_Session->SetCurrentStage(m_Current);
        auto* row = made->GetComponent<NGameResultButtonContainer>();
        row->SetButtonActive(true);
        eng::testing::RunFrames(1);
        return row;
    }
    // The scene change asked for leads to the stage, straight or through the lobby loading.
    bool Leaves(NSceneStage stage) const {
        return m_Session->ToSceneStage() == stage ||
               (m_Session->ToSceneStage() == NSceneStage::SceneStage_LobbyLoading &&
                m_Session->ToSubSceneStage() == stage);
    }
    static std::string BoxText() {
        eng::GuiLabel* label = NOkMessageBox::sm_ContentText.Get();
        return NOkMessageBox::sm_OkMessageBox.Get() && label ? label->Text() : std::string();
    }

    // A canned answer of the stand-in for the packet.
    void Reply(const std::string& packet, std::string json) { m_Server->SetReply(packet, std::move(json)); }
    // Posts of the packet since the press.
    std::size_t Posted(const std::string& packet) const {
        const auto requests = m_Server->Requests();
        return static_cast<std::size_t>(std::count_if(requests.begin() + static_cast<std::ptrdiff_t>(m_Mark),
                                                      requests.end(),
                                                      [&](const auto& r) { return r.packet == packet; }));
    }

    std::vector<std::string> m_Pushed;
    std::size_t m_Mark = 0;
    std::vector<NSceneStage> m_StackBefore;
    // The scene stage the result is shown in: the battle's, or the survival stage's own result.
    NSceneStage m_Current = NSceneStage::SceneStage_Game;
};

void PrintTo(const Press& press, std::ostream* out) {
    *out << press.name;
}

std::vector<Press> Presses() {
    const auto seasonFrom = [](int startDays, int endDays) {
        return [startDays, endDays](ResultButtonPressTest& t) {
            const eng::DateTime now = NSession::ServerNow();
            t.m_League->m_PvpInfo.m_SeasonStartTime = now.AddDays(startDays);
            t.m_League->m_PvpInfo.m_SeasonEndTime = now.AddDays(endDays);
            NCardTroopInven::TroopDic().TroopJoin(heroes::Card(4, 1002, {Entry{Pvp, T1, 1}}));
        };
    };
    const auto opponent = [](std::uint64_t seq) {
        return [seq](ResultButtonPressTest& t) {
            t.m_League->m_PvpEnemyInfo = std::make_shared<NPvpEnemyInfo>();
            t.m_League->m_PvpEnemyInfo->m_Seq = seq;
            t.m_League->m_PvpEnemyInfo->m_NickName = "Rival";
        };
    };
    const auto posted = [](const char* packet, std::vector<std::string> sent) {
        return [packet, sent](ResultButtonPressTest& t) {
            EXPECT_EQ(t.Posted(packet), 1u) << packet;
            t.ExpectBody(packet, sent, {});
        };
    };
    const auto rival = [](ResultButtonPressTest& t) {
        t.m_League->m_PvpEnemyInfo = std::make_shared<NPvpEnemyInfo>();
        t.m_League->m_PvpEnemyInfo->m_Seq = t.RivalSeq();
        t.m_League->m_PvpEnemyInfo->m_NickName = "Rival";
    };
    const auto visited = [](Stage back) {
        return [back](ResultButtonPressTest& t) {
            EXPECT_EQ(t.Posted("Visit"), 1u);
            ASSERT_NE(t.RivalSeq(), 0u);
            t.ExpectBody("Visit",
                         {"user_seq\":\"" + std::to_string(t.RivalSeq()) + "\"", R"(nickname":"Rival")",
                          R"(troop_type":2)"},
                         {});
            // The visited lobby's way back is the mode's screen; the answer loads the lobby in visit mode.
            ASSERT_FALSE(t.m_Session->SceneStageStack().empty());
            EXPECT_EQ(t.m_Session->SceneStageStack().back(), back);
            EXPECT_EQ(t.m_Session->SessionAction(), NSessionAction::SessionAction_Visit);
            EXPECT_EQ(t.m_Session->ToSubSceneStage(), Stage::SceneStage_Lobby);
        };
    };
    const auto nextFloor = [](ResultButtonPressTest& t) {
        EXPECT_EQ(t.m_Pushed, std::vector<std::string>{NStartInfiGameDlg::kPath});
        ASSERT_NE(NStartInfiGameDlg::sm_TryStageData, nullptr);
        EXPECT_EQ(NStartInfiGameDlg::sm_TryStageData->m_StageIndex, 102);
        EXPECT_EQ(t.m_Stage->TryGameData().TryStageData()->m_StageIndex, 102);
        EXPECT_EQ(NStartInfiGameDlg::sm_Floor, 5) << "the floor after the last one started";
        EXPECT_TRUE(NStartInfiGameDlg::sm_IsAngelTower) << "the saved tower side";
    };
    const auto towerFloor = [](ResultButtonPressTest& t) {
        t.m_Towers->SetLastTryFloor(4);
        NConfigManager::SetLastTower(true);
        NStartInfiGameDlg::sm_TryStageData.reset();
    };
    return {
        {"league repeat in season starts the next match", NGameMode::Challenge, 5006, true, 0, "Btn_Repeat",
         seasonFrom(-1, 1), posted("PvpStartGame", {})},
        {"league repeat before the season", NGameMode::Challenge, 5006, true, 0, "Btn_Repeat",
         seasonFrom(1, 2),
         [](ResultButtonPressTest& t) {
             EXPECT_EQ(t.BoxText(),
                       "The season is being tallied.\n 23:00 ~ 24:00 \nSee the notices for details.");
             EXPECT_EQ(t.Posted("PvpStartGame"), 0u);
         }},
        {"league repeat after the season", NGameMode::Challenge, 5006, true, 0, "Btn_Repeat",
         seasonFrom(-2, -1),
         [](ResultButtonPressTest& t) {
             EXPECT_EQ(t.BoxText(), "The challenge season is over.\nSee the notices for details.");
             EXPECT_EQ(t.Posted("PvpStartGame"), 0u);
         }},
        {"friendly match repeat", NGameMode::PvPFriend, 5006, true, 0, "Btn_Repeat",
         [](ResultButtonPressTest& t) {
             NCardTroopInven::TroopDic().TroopJoin(heroes::Card(4, 1002, {Entry{Pvp, T1, 1}}));
             auto* visit = t.m_Stage->Owner().AddComponent<NVisitInven>();
             visit->m_FriendInfo.user_seq = "9001";
             visit->m_FriendInfo.nick_name = "Friend";
         },
         posted("FriendlyMatch", {R"(user_seq":"9001")"})},
        {"guild war repeat", NGameMode::GuildWar, 1, true, 0, "Btn_Repeat",
         [](ResultButtonPressTest& t) {
             auto* guilds = t.m_Stage->Owner().AddComponent<NGuildInven>();
             guilds->SetGuildWarInfo(NetGuildWarInfo{});
             guilds->GuildWarInst()->m_NetGuildWarInfo.enemy_guild_seq = 77;
             guilds->GuildWarInst()->SetTryGuildGate(NGuildGate::GateTower);
             // The stand-in knows no guild 77: its castle answers as the enemy's would.
             t.Reply("GuildCastleInfo", R"({"ret_code":0})");
             // Nor the war of this record: the attack dialog's combat log comes back empty.
             t.Reply("GuildWarHistory", R"({"ret_code":0})");
         },
         [](ResultButtonPressTest& t) {
             EXPECT_EQ(t.Posted("GuildCastleInfo"), 1u) << "the enemy castle, refreshed";
             t.ExpectBody("GuildCastleInfo", {R"(guild_seq":77)"}, {});
             EXPECT_EQ(t.m_Pushed, std::vector<std::string>{NConstants::NGuildWarAttackDlg_Path});
             ASSERT_NE(NGuildWarAttackDlg::sm_Instance.Get(), nullptr);
             EXPECT_EQ(NGuildWarAttackDlg::sm_Instance->GuildGate(), NGuildGate::GateTower);
         }},
        {"raid repeat while the boss lives", NGameMode::Raid, 1, true, 5, "Btn_Repeat", nullptr,
         [](ResultButtonPressTest& t) {
             EXPECT_EQ(t.m_Pushed, std::vector<std::string>{NPanelGameReadyGui::kPath});
             EXPECT_EQ(NPanelGameReadyGui::sm_titleName, "The raid is getting ready.");
             EXPECT_EQ(NPanelGameReadyGui::sm_troopName, "Raid");
         }},
        {"visit a league opponent", NGameMode::Challenge, 5006, false, 0, "Btn_Visit", rival,
         visited(Stage::SceneStage_Challenge)},
        {"visit a friendly opponent", NGameMode::PvPFriend, 5006, false, 0, "Btn_Visit", rival,
         visited(Stage::SceneStage_Friend)},
        {"visit a bot", NGameMode::Challenge, 5006, true, 0, "Btn_Visit", opponent(0),
         [](ResultButtonPressTest& t) {
             EXPECT_EQ(t.BoxText(), "This player cannot be visited.");
             EXPECT_EQ(t.Posted("Visit"), 0u);
             EXPECT_EQ(t.m_Session->SceneStageStack(), t.m_StackBefore);
         }},
        {"infinity tower next floor", NGameMode::Infinity, 101, true, 0, "Btn_Next", towerFloor, nextFloor},
        {"dragon tower next floor", NGameMode::Dragon, 101, true, 0, "Btn_Next", towerFloor, nextFloor},
        {"survival shortcut outside the survival stage", NGameMode::Adventure, 1, true, 0, "Btn_Survival",
         nullptr, [](ResultButtonPressTest& t) { EXPECT_TRUE(t.Leaves(Stage::SceneStage_Survival)); }},
        {"survival shortcut inside the survival stage closes the reward panel", NGameMode::DeathTemple, 1,
         true, 0, "Btn_Survival",
         [](ResultButtonPressTest& t) {
             t.m_Current = Stage::SceneStage_Survival;
             eng::SceneObject::Create("Reward")->AddComponent<NPanelRewardGui>();
         },
         [](ResultButtonPressTest& t) {
             EXPECT_EQ(NPanelRewardGui::sm_Instance.Get(), nullptr);
             EXPECT_FALSE(t.Leaves(Stage::SceneStage_Survival)) << "no scene change";
         }},
    };
}

// Each press runs on a fresh account and screen: a start answer leaves for a scene that these tests do not
// load, and nothing of it may reach the next press.
TEST_P(ResultButtonPressTest, EachButtonStartsTheRequestOrOpensTheDialogOfItsMode) {
    const Press& press = GetParam();
    NCardTroopInven::Clear();
    if (press.arrange) {
        press.arrange(*this);
    }
    NGameResultButtonContainer* row = ShowResult(press.mode, press.stageIndex, press.won, press.bossHp);
    // The survival shortcut is shown by the template where the mode has one.
    row->m_BtnSurvival->SetActive(true);
    row->m_Grid->Reposition();
    m_Mark = m_Server->Requests().size();
    m_StackBefore = m_Session->SceneStageStack();
    m_Session->SetToSceneStage(NSceneStage::SceneStage_None);
    m_Pushed.clear();
    ASSERT_TRUE(eng::testing::TapWidget(std::string(kPressRowPath) + press.button));
    ASSERT_TRUE(RunQueue());
    press.expect(*this);
}

// The handlers that no button of the mode shows are reached by name (the repeat continuation, the yes of
// the repeat question, other screens); each still does what its mode asks.
TEST_F(ResultButtonPressTest, HandlersWithoutAShownButtonOpenTheirScreens) {
    m_Towers->SetLastTryFloor(4);
    NConfigManager::SetLastTower(false);
    NGameResultButtonContainer* row = ShowResult(NGameMode::Dragon, 101, true, 0);
    m_Pushed.clear();
    row->ChageToRepeat();
    EXPECT_EQ(m_Pushed, std::vector<std::string>{NStartInfiGameDlg::kPath});
    ASSERT_NE(NStartInfiGameDlg::sm_TryStageData, nullptr);
    EXPECT_EQ(NStartInfiGameDlg::sm_TryStageData->m_StageIndex, 101) << "the same floor again";
    EXPECT_EQ(NStartInfiGameDlg::sm_Floor, 4);
    EXPECT_FALSE(NStartInfiGameDlg::sm_IsAngelTower);

    m_Pushed.clear();
    row->Onclick_GrowStrong();
    row->OpenSelectMatchGui();
    eng::testing::RunFrames(1);
    row->OpenSelectMatchGui();
    EXPECT_EQ(m_Pushed, (std::vector<std::string>{NPanelGrowStrongGui::kPath,
                                                  NConstants::NPanelChallengeSelectMatchGui_Path}))
        << "the match selection opens once";

    // The hero screen's way back is the lobby.
    m_Session->ClearSceneStage();
    row->OnClick_Hero();
    EXPECT_EQ(m_Session->SceneStageStack(), std::vector<NSceneStage>{NSceneStage::SceneStage_Lobby});
    EXPECT_TRUE(Leaves(NSceneStage::SceneStage_Hero));
}

// Past the top floor the next button, reached anyway, goes back to the screen before the battle.
TEST_F(ResultButtonPressTest, NextPastTheTopFloorGoesBackToTheTowerScreen) {
    NGameResultButtonContainer* row = ShowResult(NGameMode::Infinity, 102, true, 0);
    EXPECT_FALSE(row->m_BtnNext->ActiveSelf());
    m_Session->ClearSceneStage();
    m_Session->PushSceneStage(NSceneStage::SceneStage_Lobby);
    m_Session->PushSceneStage(NSceneStage::SceneStage_InfiniteSelect);
    m_Session->PushSceneStage(NSceneStage::SceneStage_Game);
    m_Pushed.clear();
    row->ChangeToNext();
    EXPECT_TRUE(m_Pushed.empty());
    EXPECT_TRUE(Leaves(NSceneStage::SceneStage_InfiniteSelect));
}

std::string PressName(const ::testing::TestParamInfo<Press>& info) {
    std::string name;
    for (const char c : std::string(info.param.name)) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Modes, ResultButtonPressTest, ::testing::ValuesIn(Presses()), PressName);

}  // namespace
