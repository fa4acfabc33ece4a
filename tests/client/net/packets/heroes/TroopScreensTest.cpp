// The mode screens and start dialogs that show a troop follow the troop replies: each open one shows the
// collection's heroes by slot afterwards, and none open changes nothing.
#include "client/base/NConfigManager.h"
#include "client/battle/screen/NPanelGameReadyGui.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/guild/economy/NGuildTrainingGui.h"
#include "client/guild/war/NGuildWarAttackDlg.h"
#include "client/guild/war/NPanelGuildSendDeckTroopDlg.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/modes/invade/NInvadeTroopGui.h"
#include "client/modes/invade/NSceneInvadeRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/modes/daily/NStartDailyGameDlg.h"
#include "client/modes/towers/NStartInfiGameDlg.h"
#include "client/modes/challenge/NChallengeInfoGui.h"
#include "client/modes/challenge/NStartChallengeDlg.h"
#include "client/modes/raid/NSceneRaidRootGui.h"
#include "client/modes/roadtrial/NRoadTrialInfoGui.h"
#include "client/modes/survival/NSurvivalInfoGui.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/model/TroopAccountFixture.h"
#include "tests/support/StandInServerTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace heroes::troops;

constexpr const char* kTroopScreensUser = "screens";

// One hero per troop the screens show; the base troop 1 holds two.
std::vector<NetCardInfo> TroopAccountHeroes() {
    using T = TroopType;
    return {heroes::Record(101, 1001, {{Base, T1, 1}}),
            heroes::Record(102, 1002, {{Base, T1, 2}, {T::Troop_Tower, T1, 2}}),
            heroes::Record(201, 1003, {{Pvp, T1, 1}}),
            heroes::Record(202, 1004, {{T::Troop_DeathTemple, T1, 2}}),
            heroes::Record(203, 1005, {{T::Troop_RoadTrial, T1, 1}}),
            heroes::Record(204, 1006, {{T::Troop_Raid, T1, 3}}),
            heroes::Record(205, 1007, {{Invade, T2, 1}}),
            heroes::Record(206, 1008, {{T::Troop_GuildWar, T1, 1}}),
            heroes::Record(207, 1009)};
}

// Slot → card seq of what a screen shows.
using Shown = std::map<int, std::uint64_t>;
Shown ShownOf(const NTroopSlots& troop) {
    Shown shown;
    for (std::uint8_t slot = 1; slot <= troop.m_Cards.size(); ++slot) {
        if (const NTroopDic::CardPtr hero = troop.At(slot)) {
            shown[slot] = hero->CardSeq();
        }
    }
    return shown;
}

class TroopScreensTest : public heroes::TroopAccountTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LogInTroops(kTroopScreensUser, TroopAccountHeroes(), 9));
    }
    template <class T>
    static T* Open(const char* name) {
        return eng::SceneObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(TroopScreensTest, ATroopListRedrawsEveryOpenTroopScreenWithItsModesTroop) {
    // Nothing open: the reply is taken and nothing breaks.
    m_Server->SetReply("TroopsInfo", R"({"ret_code":0})");
    m_Session->StartTask(m_Session->Process_TroopsInfo(Base, T1));
    ASSERT_TRUE(RunQueue());

    struct Case {
        const char* screen;
        std::function<const NTroopSlots*()> shown;
        Shown expected;
    };
    Open<NChallengeInfoGui>("Challenge");
    Open<NSurvivalInfoGui>("Survival");
    Open<NRoadTrialInfoGui>("RoadTrial");
    Open<NSceneRaidRootGui>("Raid");
    Open<NSceneInvadeRootGui>("Invade");
    Open<NStartAdventureGameDlg>("Adventure");
    Open<NStartDailyGameDlg>("Daily");
    Open<NStartInfiGameDlg>("Tower");
    Open<NPanelGameReadyGui>("Ready");
    Open<NGuildWarAttackDlg>("GuildWar");
    const Shown baseTroop{{1, 101}, {2, 102}};
    const Case cases[] = {
        {"league info", [] { return &NChallengeInfoGui::sm_Instance->m_Troop; }, {{1, 201}}},
        {"death temple info", [] { return &NSurvivalInfoGui::sm_Instance->m_Troop; }, {{2, 202}}},
        {"road trial info", [] { return &NRoadTrialInfoGui::sm_Instance->m_Troop; }, {{1, 203}}},
        {"raid root", [] { return &NSceneRaidRootGui::sm_Instance->m_Troop; }, {{3, 204}}},
        {"invasion troop 2", [] { return &NSceneInvadeRootGui::sm_Instance->m_TroopList[1]; }, {{1, 205}}},
        {"adventure start", [] { return &NStartAdventureGameDlg::sm_Instance->m_Troop; }, baseTroop},
        {"daily start", [] { return &NStartDailyGameDlg::sm_Instance->m_Troop; }, baseTroop},
        // The tower dialog shows troop 1 of the tower's troop type (the angel tower without the store).
        {"tower start", [] { return &NStartInfiGameDlg::sm_Instance->m_Troop; }, {{2, 102}}},
        {"battle ready", [] { return &NPanelGameReadyGui::sm_Instance->m_Troop; }, baseTroop},
        {"guild war attack", [] { return &NGuildWarAttackDlg::sm_Instance->m_Troop; }, {{1, 206}}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(ShownOf(*c.shown()).empty()) << c.screen << " shows nothing before the reply";
    }
    m_Session->StartTask(m_Session->Process_TroopsInfo(Base, T1));
    ASSERT_TRUE(RunQueue());
    for (const Case& c : cases) {
        EXPECT_EQ(ShownOf(*c.shown()), c.expected) << c.screen;
    }
}

TEST_F(TroopScreensTest, FormationRepliesReachTheReadyPanelAndTheLeagueStartDialog) {
    NPanelGameReadyGui* ready = Open<NPanelGameReadyGui>("Ready");
    NStartChallengeDlg* start = Open<NStartChallengeDlg>("Start");
    NSceneInvadeRootGui* invade = Open<NSceneInvadeRootGui>("Invade");
    // The ready panel asks for its troop as it opens; that answer is in before the change.
    ASSERT_TRUE(RunQueue());

    m_Session->StartTask(m_Session->Process_TroopsFormationChange(NFormationType::FormationType_41, Base));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(ready->m_Troop.m_Formation, NFormationType::FormationType_41);
    EXPECT_EQ(ShownOf(ready->m_Troop), (Shown{{1, 101}, {2, 102}}));
    EXPECT_EQ(start->m_Troop.m_Formation, NFormationType::FormationType_41);
    EXPECT_EQ(ShownOf(start->m_Troop), (Shown{{1, 201}}));
    EXPECT_EQ(ShownOf(invade->m_TroopList[1]), (Shown{{1, 205}})) << "the invasion troops are redrawn";

    // A formation raised one level: both show the raised formation at its new level.
    m_Session->StartTask(m_Session->Process_CampTypeEnhance(NFormationType::FormationType_14, 1));
    ASSERT_TRUE(RunQueue());
    const int level = m_User->GetCampTypeLevel(NFormationType::FormationType_14);
    ASSERT_GT(level, 0);
    for (const NTroopSlots* troop : {&ready->m_Troop, &start->m_Troop}) {
        EXPECT_EQ(troop->m_Formation, NFormationType::FormationType_14);
        EXPECT_EQ(troop->m_FormationLevel, level);
    }
}

TEST_F(TroopScreensTest, AnInvasionCardChangeRedrawsTheInvasionRootsShownTroop) {
    NSceneInvadeRootGui* invade = Open<NSceneInvadeRootGui>("Invade");
    invade->SetDeckInfoGui(T2, 1);
    m_Session->StartTask(m_Session->Process_TroopsCardChange(Hero(207), Invade, T2, 2, true));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(invade->m_DeckInfo.m_TroopsNo, T2);
    EXPECT_EQ(ShownOf(invade->m_DeckInfo), (Shown{{1, 205}, {2, 207}}));
    EXPECT_EQ(invade->m_DeckSlot, 0) << "the change shows the troop with no slot picked";
}

// A hero placed in an invasion troop redraws that troop's widget on the invasion screen, and only it (the
// widget kept the heroes it showed before the placement): the screen draws its troops when it starts, the
// placement comes after.
TEST_F(TroopScreensTest, AnInvasionCardChangeRedrawsThatTroopsWidget) {
    NSceneInvadeRootGui* invade = Open<NSceneInvadeRootGui>("Invade");
    std::vector<NInvadeTroopGui*> troops;
    for (int k = 0; k < 3; ++k) {
        auto* troop = eng::SceneObject::Create("Troop" + std::to_string(k + 1), &invade->Owner())
                          ->AddComponent<NInvadeTroopGui>();
        troop->m_CardPrefab = NObjectTemplate::Find(NInvadeTroopGui::kCardPath);
        for (int position = 1; position <= 5; ++position) {
            troop->m_DeckParentList.emplace_back(
                eng::SceneObject::Create("Place" + std::to_string(position), &troop->Owner()));
        }
        invade->m_InvadeTroopGuiList.emplace_back(troop);
        troops.push_back(troop);
    }
    ASSERT_TRUE(troops[1]->m_CardPrefab);
    eng::testing::RunFrames(2);
    m_Session->StartTask(m_Session->Process_TroopsCardChange(Hero(207), Invade, T2, 2, true));
    ASSERT_TRUE(RunQueue());
    std::vector<std::uint64_t> shown;
    for (const eng::Ref<NUpdateCardInstInfo>& card : troops[1]->m_CardGuiList) {
        if (card && card->Card_Inst()) {
            shown.push_back(card->Card_Inst()->CardSeq());
        }
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(troops[1]->m_TroopsNo, T2);
    EXPECT_EQ(shown, (std::vector<std::uint64_t>{205, 207}));
}

TEST_F(TroopScreensTest, ATroopDetailReplyShowsTheReadyPanelsTroopAndAsksOnlyForWhatIsMissing) {
    NPanelGameReadyGui* ready = Open<NPanelGameReadyGui>("Ready");
    const std::size_t before = m_Server->Requests().size();
    m_Session->StartTask(m_Session->Process_TroopsDetailInfo(Base, T1));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(ShownOf(ready->m_Troop), (Shown{{1, 101}, {2, 102}}));
    ASSERT_TRUE(RunQueue());
    ASSERT_TRUE(RunQueue());
    // The panel asks for the troop list once (not asked yet since the collection was filed), never for the
    // details again: the reply left no hero of the troop without them, so the two replies do not loop.
    std::vector<std::string> sent;
    for (std::size_t i = before; i < m_Server->Requests().size(); ++i) {
        sent.push_back(m_Server->Requests()[i].packet);
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"TroopsDetailInfo", "TroopsInfo"}));
}

// The hero inventory's refresh reaches the guild: the model's sent heroes, the send dialog and the training
// screen; the whole list's refresh leaves the training screen as it is.
TEST_F(TroopScreensTest, AHeroRefreshRedrawsTheGuildsSentHeroesAndTrainingScreen) {
    std::vector<NetCardInfo> heroes = TroopAccountHeroes();
    heroes[2].card_guild_troop = 1;     // 201 is sent to the guild
    heroes[8].card_guild_training = 1;  // 207 trains
    m_Server->SetHeroes(kTroopScreensUser, heroes);
    auto* guilds = eng::SceneObject::Create("Guild")->AddComponent<NGuildInven>();
    guilds->m_TrainingInfoList = {NetGuildTrainingInfo{207, {}}, NetGuildTrainingInfo{999, {}}};
    auto* send = Open<NPanelGuildSendDeckTroopDlg>("Send");
    auto* training = Open<NGuildTrainingGui>("Training");
    const auto seqs = [](const NTroopDic::CardList& list) {
        std::vector<std::uint64_t> out;
        for (const NTroopDic::CardPtr& hero : list) {
            out.push_back(hero ? hero->CardSeq() : 0);
        }
        return out;
    };

    m_Session->StartTask(m_Session->Process_CardAllList());
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(guilds->MySendTroops(), (std::vector<std::uint64_t>{201}));
    EXPECT_EQ(seqs(send->m_SendCards), (std::vector<std::uint64_t>{201}));
    EXPECT_TRUE(training->m_SlotCards.empty()) << "the whole list leaves the training screen";

    m_Session->StartTask(m_Session->Process_CardInvenInfo());
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(seqs(send->m_SendCards), (std::vector<std::uint64_t>{201}));
    EXPECT_EQ(seqs(training->m_SlotCards), (std::vector<std::uint64_t>{207, 0}))
        << "a hero not held: empty slot";
    const std::vector<std::uint64_t> picks = seqs(training->m_PickCards);
    EXPECT_EQ(picks.size(), 7u);
    for (std::uint64_t busy : {201, 207}) {
        EXPECT_EQ(std::count(picks.begin(), picks.end(), busy), 0) << busy << " is not offered";
    }
}

}  // namespace
