#include "client/battle/NGameManager.h"
#include "client/heroes/NHeroManager.h"
#include "client/model/modes/NInfiniteInven.h"
#include "tests/support/BattleAttempt.h"
#include "tests/support/ClientTest.h"

#include <vector>

namespace {

using S = NSceneStage;
using T = TroopType;

class SessionStageTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Session = NSession::sm_Session();
        ASSERT_NE(m_Session, nullptr);
        m_Session->ClearSceneStage();
    }
    void Push(std::initializer_list<S> stages) {
        for (S stage : stages) {
            m_Session->PushSceneStage(stage);
        }
    }
    NSession* m_Session = nullptr;
};

class DeckHeroManager : public NHeroManager {
    ENG_CLASS(DeckHeroManager, NHeroManager)
public:
    TroopType GetTroopType() const override { return TroopType::Troop_Raid; }
};

}  // namespace

ENG_OPERATIONS(DeckHeroManager)

TEST_F(SessionStageTest, StackPushPopRemoveAndDepth) {
    Push({S::SceneStage_Lobby, S::SceneStage_Hero, S::SceneStage_Detail, S::SceneStage_Hero});
    EXPECT_EQ(m_Session->SceneStageStack(), (std::vector<S>{S::SceneStage_Lobby, S::SceneStage_Hero}));

    Push({S::SceneStage_Detail});
    EXPECT_EQ(m_Session->PopSceneStage(), S::SceneStage_Hero);
    EXPECT_EQ(m_Session->SceneStageStack(), (std::vector<S>{S::SceneStage_Lobby}));
    // A stack of one: that stage, and the stack is empty; then None.
    EXPECT_EQ(m_Session->PopSceneStage(), S::SceneStage_Lobby);
    EXPECT_TRUE(m_Session->SceneStageStack().empty());
    EXPECT_EQ(m_Session->PopSceneStage(), S::SceneStage_None);
    EXPECT_EQ(m_Session->GetSceneStage(0), S::SceneStage_None);
    // A screen's way back: its fallback on an empty history, the history's stage otherwise.
    EXPECT_EQ(m_Session->PopSceneStageOr(S::SceneStage_Lobby), S::SceneStage_Lobby);
    Push({S::SceneStage_Hero});
    EXPECT_EQ(m_Session->PopSceneStageOr(S::SceneStage_Lobby), S::SceneStage_Hero);

    Push({S::SceneStage_Lobby, S::SceneStage_Shop});
    EXPECT_EQ(m_Session->GetSceneStage(0), S::SceneStage_Shop);
    EXPECT_EQ(m_Session->LastSceneStage(), S::SceneStage_Lobby);
    EXPECT_EQ(m_Session->GetSceneStage(5), S::SceneStage_Lobby);
    EXPECT_TRUE(m_Session->ExistSceneStage(S::SceneStage_Shop));
    m_Session->RemoveSceneStage(S::SceneStage_Lobby);
    m_Session->RemoveSceneStage(S::SceneStage_Raid);
    EXPECT_EQ(m_Session->SceneStageStack(), (std::vector<S>{S::SceneStage_Shop}));
    EXPECT_FALSE(m_Session->ExistSceneStage(S::SceneStage_Lobby));
}

TEST_F(SessionStageTest, CurrentStageNotifiesAndLoadingStages) {
    int notified = 0;
    m_Session->NotifyChangeSceneStage = [&] { ++notified; };
    const S loading[] = {S::SceneStage_LobbyLoading,    S::SceneStage_AventureLoading,
                         S::SceneStage_GameLoading,     S::SceneStage_CutSceneLoading,
                         S::SceneStage_GameViewLoading, S::SceneStage_RegistLoading};
    for (S stage : loading) {
        m_Session->SetCurrentStage(stage);
        EXPECT_TRUE(m_Session->IsLoadingScene()) << eng::EnumToString(stage);
    }
    for (S stage : {S::SceneStage_ShowcaseLoading, S::SceneStage_Lobby, S::SceneStage_Game}) {
        m_Session->SetCurrentStage(stage);
        EXPECT_FALSE(m_Session->IsLoadingScene()) << eng::EnumToString(stage);
    }
    EXPECT_EQ(notified, 9);
    m_Session->NotifyChangeSceneStage = nullptr;
}

TEST_F(SessionStageTest, TroopTypeOfEachScreen) {
    struct Case {
        S stage;
        T current;  // GetStageTroopType with that stage shown
        T before;   // GetPreStageTroopType of that stage in the stack
    };
    const Case cases[] = {
        {S::SceneStage_Lobby, T::Troop_Base, T::Troop_Base},
        {S::SceneStage_Hero, T::Troop_Base, T::Troop_Base},
        {S::SceneStage_InfiniteSelect, T::Troop_Tower, T::Troop_Base},
        {S::SceneStage_InfinityDeck, T::Troop_Base, T::Troop_Tower},
        {S::SceneStage_Survival, T::Troop_DeathTemple, T::Troop_DeathTemple},
        {S::SceneStage_SurvivalDeck, T::Troop_Base, T::Troop_DeathTemple},
        {S::SceneStage_Challenge, T::Troop_Pvp, T::Troop_Pvp},
        {S::SceneStage_ChallengeDeck, T::Troop_Base, T::Troop_Pvp},
        {S::SceneStage_LobbyVisit, T::Troop_Pvp, T::Troop_Base},
        {S::SceneStage_Friend, T::Troop_Pvp, T::Troop_Base},
        {S::SceneStage_RoadTrial, T::Troop_RoadTrial, T::Troop_RoadTrial},
        {S::SceneStage_RoadTrialDeck, T::Troop_Base, T::Troop_RoadTrial},
        {S::SceneStage_Arena, T::Troop_Arena, T::Troop_Arena},
        {S::SceneStage_ArenaDeck, T::Troop_Base, T::Troop_Arena},
        {S::SceneStage_Guild, T::Troop_GuildWar, T::Troop_GuildWar},
        {S::SceneStage_GuildDeck, T::Troop_Base, T::Troop_GuildWar},
        {S::SceneStage_Invade, T::Troop_Invade, T::Troop_Invade},
        {S::SceneStage_Raid, T::Troop_Raid, T::Troop_Raid},
        {S::SceneStage_RaidDeck, T::Troop_Base, T::Troop_Raid},
        {S::SceneStage_GameView, T::Troop_Base, T::None},
        {S::SceneStage_Promote, T::None, T::Troop_Base},
        {S::SceneStage_Enhance, T::None, T::Troop_Base},
        {S::SceneStage_Compose, T::None, T::Troop_Base},
        {S::SceneStage_SpecialCompose, T::None, T::Troop_Base},
        {S::SceneStage_Transcend, T::None, T::Troop_Base},
        {S::SceneStage_VisitHero, T::None, T::Troop_Base},
        {S::SceneStage_HeroPotential, T::None, T::Troop_Base},
        {S::SceneStage_HeroLevelUp, T::None, T::Troop_Base},
    };
    for (const Case& c : cases) {
        m_Session->ClearSceneStage();
        Push({c.stage, S::SceneStage_Lobby});
        m_Session->SetCurrentStage(c.stage);
        EXPECT_EQ(m_Session->GetStageTroopType(), c.current) << eng::EnumToString(c.stage);
        EXPECT_EQ(m_Session->GetPreStageTroopType(1), c.before) << eng::EnumToString(c.stage);
    }

    // With the tower store on the dragon tower both tower stages give the dragon deck.
    NInfiniteInven* towers = eng::SceneObject::Create("Towers")->AddComponent<NInfiniteInven>();
    towers->IsAngelTower = false;
    m_Session->SetCurrentStage(S::SceneStage_InfiniteSelect);
    EXPECT_EQ(m_Session->GetStageTroopType(), T::Troop_Dragon);
    Push({S::SceneStage_InfinityDeck});
    EXPECT_EQ(m_Session->GetPreStageTroopType(0), T::Troop_Dragon);
}

TEST_F(SessionStageTest, BattleModeAndHeroScreenComeFirst) {
    eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
    m_Session->SetCurrentStage(S::SceneStage_Arena);
    struct Case {
        NGameMode mode;
        T troop;
    };
    const Case cases[] = {
        {NGameMode::Invade, T::Troop_Invade},
        {NGameMode::Infinity, T::Troop_Tower},
        {NGameMode::Dragon, T::Troop_Dragon},
        {NGameMode::GuildWar, T::Troop_GuildWar},
        {NGameMode::DeathTemple, T::Troop_DeathTemple},
        {NGameMode::Challenge, T::Troop_Pvp},
        {NGameMode::PvPFriend, T::Troop_Pvp},
        {NGameMode::Raid, T::Troop_Raid},
        {NGameMode::RoadTrial, T::Troop_RoadTrial},
        {NGameMode::Arena, T::Troop_Arena},
        {NGameMode::Adventure, T::Troop_Base},
        {NGameMode::Story, T::Troop_Base},
        {NGameMode::None, T::Troop_Base},
    };
    for (const Case& c : cases) {
        testsupport::SetTriedMode(c.mode);
        EXPECT_EQ(m_Session->GetStageTroopType(), c.troop) << eng::EnumToString(c.mode);
    }
    // A replay started from the arena deck screen fights with the arena deck.
    Push({S::SceneStage_Lobby, S::SceneStage_ArenaDeck, S::SceneStage_GameView});
    testsupport::SetTriedMode(NGameMode::GameView);
    EXPECT_EQ(m_Session->GetStageTroopType(), T::Troop_Arena);

    // The hero screen's own answer wins over the battle's.
    eng::SceneObject::Create("Heroes")->AddComponent<DeckHeroManager>();
    EXPECT_EQ(m_Session->GetStageTroopType(), T::Troop_Raid);
}
