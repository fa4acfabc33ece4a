#pragma once

#include "client/base/NConfigManager.h"
#include "client/battle/NBattleContent.h"
#include "client/battle/NGameManager.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NAdventureInven.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/model/modes/NCrystalInven.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/modes/NQuestInven.h"
#include "client/model/modes/NRaidInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/model/modes/NStoryInven.h"
#include "client/model/modes/NSurvivalInven.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "testing/gameserver/LeagueRules.h"
#include "testing/gameserver/StartAccount.h"
#include "tests/support/BattleAttempt.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/StandInServerTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace modestest {

// A logged-in player of the stand-in with sample wealth, the first chapter's three stages, and the stage,
// league, crystal and adventure stores; no battle runs unless a test starts one.
class ModeServerTest : public testsupport::StandInServerTest {
public:
    static constexpr std::uint32_t kGold = 1000;
    static constexpr std::uint32_t kRuby = 500;
    static constexpr std::uint32_t kDiamond = 50;
    static constexpr std::uint32_t kCrystal = 60;
    static constexpr std::uint32_t kDagger = 5;
    // Set by a fixture before SetUp: the fixture's account is past the modes' unlock stages.
    bool m_PastTheUnlocks = false;

    void SetUp() override {
        StandInServerTest::SetUp();
        // These tests make their battle by hand: a start answer leaves the screen where it is instead of
        // loading the battle's loading scene (whose stage rows here name no battle scene).
        eng::SceneManager::Unregister(NBattleContent::kLoadingScenePath);
        NCardTroopInven::Clear();
        MakeScreen();
        m_Session = NSession::sm_Session();
        ASSERT_NE(m_Session, nullptr);
        m_Session->m_LastHeartBeatTime = eng::DateTime::MaxValue();
        // The data, the account and the stores outlive scene loads, as the client's persistent services do:
        // a reply that leaves for the lobby loads its scene.
        eng::SceneObject* data = eng::SceneObject::Create("Data");
        data->DontDestroyOnLoad();
        m_Data = data->AddComponent<NDataManager>();
        m_Data->m_SecurityData = m_Security;
        std::vector<NStageData> stages;
        for (int i = 1; i <= 3; ++i) {
            NStageData& row = stages.emplace_back();
            row.m_StageIndex = i;
            row.m_World = NAdvStageDepth::World1;
            row.m_Chapter = 1;
            row.m_Slot = i;
            testsupport::PlayableStage(*m_Data, row);
        }
        NWorldData world;
        world.m_WorldIndex = static_cast<int>(NAdvStageDepth::World1);
        testsupport::SetCampaignRows(*m_Data, std::move(stages), {{1, NAdvStageDepth::World1}}, {world});
        eng::SceneObject* user = eng::SceneObject::Create("User");
        user->DontDestroyOnLoad();
        m_User = user->AddComponent<NUserInstance>();
        eng::SceneObject* stores = eng::SceneObject::Create("Stores");
        stores->DontDestroyOnLoad();
        m_Stage = stores->AddComponent<NStageInstance>();
        m_League = stores->AddComponent<NChallengeInven>();
        stores->AddComponent<NCrystalInven>();
        stores->AddComponent<NAdventureInven>();
        m_Quests = stores->AddComponent<NQuestInven>();
        m_RoadTrial = stores->AddComponent<NRoadTrialInven>();
        m_Invade = stores->AddComponent<NInvadeInven>();
        stores->AddComponent<NStoryInven>();
        m_Survival = stores->AddComponent<NSurvivalInven>();
        m_Raids = stores->AddComponent<NRaidInven>();
        m_Towers = stores->AddComponent<NInfiniteInven>();
        m_Events = stores->AddComponent<NEventInven>();
        NetUserInfo wealth;
        wealth.gold = kGold;
        wealth.ruby = kRuby;
        wealth.diamond = kDiamond;
        wealth.crystal = kCrystal;
        wealth.dagger = kDagger;
        wealth.flag = 3;
        wealth.skull = 3;
        wealth.light_key = 3;
        m_Server->SetStartWealth(wealth);
        // Before the league makes the player's account, so that it starts past the unlocks too.
        if (m_PastTheUnlocks) {
            StartPastTheUnlocks();
        }
        PrepareLeague();
        ASSERT_TRUE(m_Session->Set_SLV_Gameserver(m_Server->BaseUrl()));
        Login();
        ASSERT_FALSE(m_Session->SessoinKey().empty());
        // Past the forced tutorial with its progress held: a reply that leaves for the lobby finds it set up
        // at once, without the tutorial's refreshes answering later.
        m_User->SetLastTutorialIndex(NConfigManager::ForceTutorialIndex());
        m_User->m_Tutolist.emplace();
        m_User->m_TutolistListed = true;
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        StandInServerTest::TearDown();
    }
    // The league the stand-in runs for these tests: a rival account with a league troop (which also holds
    // the hall of fame's places), a last-season reward waiting, and the player's league troop of one hero.
    static constexpr std::uint64_t kLeagueHeroSeq = 9001;
    void PrepareLeague() {
        testing_gameserver::LeagueSettings league;
        league.lastSeasonRewardDataId = 9;
        testing_gameserver::LeagueSettings::Rival& rival = league.rivals.emplace_back();
        rival.socialId = "league-rival";
        rival.nickName = "Rival";
        NetCardInfo& hero = rival.heroes.emplace_back(1001u);
        hero.card_seq = 9101;
        hero.SetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 1);
        league.hallOfFame = {{1, 1, "league-rival"}, {2, 70000, "league-rival"}, {4, 1, "league-rival"}};
        // The defence tools a new base owns.
        league.startWeapons = {5, 6, 7};
        m_Server->SetLeague(std::move(league));
        NetCardInfo own(1001u);
        own.card_seq = kLeagueHeroSeq;
        own.SetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 1);
        m_Server->SetHeroes("mode", {own});
    }
    void Login(const std::string& userId = "mode") {
        m_Session->StartTask(m_Session->Process_UserLogin(userId));
        ASSERT_TRUE(RunQueue());
    }
    // New accounts start having cleared the campaign's last stage, which opens every mode that waits for an
    // adventure stage (the daily dungeon, the towers, the raids).
    void StartPastTheUnlocks() {
        testing_gameserver::StartAccount past;
        past.stages = {{NConstantsCS::ContentsLock_Tarn::deathTowerStage, 3}};
        m_Server->SetStartAccount(past);
    }
    // Logs in such an account beside the fixture's own.
    void LoginPastTheUnlocks() {
        StartPastTheUnlocks();
        Login("mode past the unlocks");
    }
    bool Run(eng::Task task) {
        m_Session->StartTask(std::move(task));
        return RunQueue();
    }
    // The last posted body of the packet holds each sent key ("key" alone names a member; a text with a
    // quote is matched from the member's name on) and none of the absent members.
    void ExpectBody(const std::string& packet, const std::vector<std::string>& sent,
                    const std::vector<std::string>& absent) const {
        const std::string body = LastPosted(packet);
        for (const std::string& key : sent) {
            EXPECT_NE(body.find(key.find('"') == std::string::npos ? "\"" + key + "\":" : "\"" + key),
                      std::string::npos)
                << key << " in " << body;
        }
        for (const std::string& key : absent) {
            EXPECT_EQ(body.find("\"" + key + "\":"), std::string::npos) << key << " in " << body;
        }
    }
    // The stand-in's adventure chapter of that id (its stages and star-reward needs).
    void SetServerChapter(int chapter, testing_gameserver::ChapterRule rule) {
        m_Server->SetChapterRules({{chapter, std::move(rule)}});
    }
    void TryStage(int index) { m_Stage->TryGameData().SetTryStageData(m_Data->FindStageData(index)); }
    // A tower floor's stage, outside the campaign table.
    void TryTowerFloor(int index) {
        auto row = std::make_shared<NStageData>();
        row->m_StageIndex = index;
        m_Stage->TryGameData().SetTryStageData(row);
    }
    // The battle manager is its scene's manager: EndBattle gives the screen back to the one before it.
    NGameManager* StartBattle(NGameMode mode) {
        m_ScreenBeforeBattle = NManagerBase::sm_BaseInstance;
        NGameManager* battle = eng::SceneObject::Create("Battle")->AddComponent<NGameManager>();
        testsupport::SetTriedMode(mode);
        battle->m_GameState = NGameState::NGameState_GameClearWait;
        return battle;
    }
    void EndBattle() {
        eng::World::DestroyImmediate(NGameManager::sm_GameManager.Get());
        NManagerBase::sm_BaseInstance = m_ScreenBeforeBattle;
    }
    eng::Ref<NManagerBase> m_ScreenBeforeBattle;

    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;
    NStageInstance* m_Stage = nullptr;
    NChallengeInven* m_League = nullptr;
    NQuestInven* m_Quests = nullptr;
    NRoadTrialInven* m_RoadTrial = nullptr;
    NInvadeInven* m_Invade = nullptr;
    NSurvivalInven* m_Survival = nullptr;
    NRaidInven* m_Raids = nullptr;
    NInfiniteInven* m_Towers = nullptr;
    NEventInven* m_Events = nullptr;
};

}  // namespace modestest
