// Hero card taps: what a tap leads to on each scene stage and live screen, the growth material limit, the
// order of the busy-hero refusals, and questions whose yes acts on the hero asked about.
#include "client/base/NConfigManager.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NInvadeDefenceToolData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/net/session/NPopupManager.h"
#include "client/guild/economy/NGuildTrainingGui.h"
#include "client/guild/war/NPanelGuildGateManagementDlg.h"
#include "client/guild/war/NPanelGuildSendDeckTroopDlg.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NHeroSellInfoGui.h"
#include "client/heroes/NPanelHeroOverlapDlg.h"
#include "client/heroes/grade/NScenePromoteRootGui.h"
#include "client/heroes/grade/NTranscendCheckGui.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/heroes/growth/NHeroEnhanceGui.h"
#include "client/items/screens/NSceneRuneRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/social/NPostInstance.h"
#include "client/model/social/NPostInven.h"
#include "client/modes/invade/NDefenceToolInstance.h"
#include "client/modes/invade/NInvadeManager.h"
#include "client/modes/invade/NMercenaryDlg.h"
#include "client/modes/invade/NPanelInvadeDefenceToolDlg.h"
#include "client/modes/invade/NVisitHeroManager.h"
#include "client/modes/practice/NPraticeTargetPickDlg.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/post/NPostHeroChoiceGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A deck screen's manager: the action the tap left when the detail was asked for (the hero scene's own
// detail opening clears it).
class ActionRecordingManager : public NHeroManager {
    ENG_CLASS(ActionRecordingManager, NHeroManager)
public:
    void ChangeToDetail() override {
        const NSession* session = NSession::Existing();
        actionAtDetail = session ? session->SessionAction() : NSessionAction::SessionAction_None;
        NHeroManager::ChangeToDetail();
    }
    NSessionAction actionAtDetail = NSessionAction::SessionAction_None;
};

ENG_OPERATIONS(ActionRecordingManager)

using namespace heroes::troops;
using S = NSceneStage;

// Rows: 1001 grade 3 (family 40), 1002 grade 5 Core (41), 1003 grade 3 (42).
std::vector<NCardData> Rows() {
    struct Row {
        int index, grade, group;
        NJobType job;
    };
    const Row rows[] = {
        {1001, 3, 40, NJobType::Warrior}, {1002, 5, 41, NJobType::Core}, {1003, 3, 42, NJobType::Warrior}};
    std::vector<NCardData> cards;
    for (const Row& r : rows) {
        NCardData card;
        card.m_CardIndex = r.index;
        card.m_InitGrade = r.grade;
        card.m_CardGroup = r.group;
        card.m_JobType = r.job;
        card.m_bShow = true;
        cards.push_back(card);
    }
    return cards;
}

// A screen with one card; heroes 1 and 2 (1001) are free, 3 (1002) is a grade-5 Core hero, 4 (1003) stands in
// base troop 1, 5 (1003) is sent to the guild, 6 (1001) has a rental period that ended.
class CardTapTest : public testsupport::ClientTest {
public:
    void SetUp() override {
        ClientTest::SetUp();
        m_Screen = MakeScreen();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        heroes::SetCardRows(*m_Data, Rows());
        m_Session = NSession::sm_Session();
        m_Session->m_SelectCardInstList.clear();
        m_Session->SetSelectCardGuid("");
        m_Session->SetSessionAction(NSessionAction::SessionAction_None);
        NCardTroopInven::Clear();
        NConfigManager::SetCardOverlap(false);
        Join(1, 1001);
        Join(2, 1001);
        Join(3, 1002);
        Join(4, 1003, {{Base, T1, 1}});
        Join(5, 1003)->SetIsSendTroop(true);
        Join(6, 1001)->BaseInfo().expire_type = NItemExpireType::PeriodDisable;
        for (const char* path :
             {NConstants::NTranscendCheckGui_Path, NConstants::NPanelHeroOverlapDlg_Path}) {
            NObjectTemplate::Register(path, "UI", [path](eng::SceneObject& root) {
                if (std::string(path) == NConstants::NTranscendCheckGui_Path) {
                    root.AddComponent<NTranscendCheckGui>();
                } else {
                    root.AddComponent<NPanelHeroOverlapDlg>();
                }
            });
        }
        m_Card = eng::SceneObject::Create("Card")->AddComponent<NUpdateCardInstInfo>();
    }
    void TearDown() override {
        NOkMessageBox::CloseMessageBox();
        NCardTroopInven::Clear();
        NConfigManager::SetCardOverlap(false);
        m_Session->m_SelectCardInstList.clear();
        m_Session->ClearSceneStage();
        ClientTest::TearDown();
    }
    static std::shared_ptr<NCardInstance> Join(std::uint64_t seq, std::uint32_t index,
                                               std::vector<NetCardTroopInfo> troops = {}) {
        NCardTroopInven::TroopDic().TroopJoin(heroes::Card(seq, index, std::move(troops)));
        return Hero(seq);
    }
    static std::shared_ptr<NCardInstance> Hero(std::uint64_t seq) {
        return NCardTroopInven::TroopDic().FindCardInst(seq);
    }
    static std::string OkText() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : std::string();
    }
    static std::string Question() {
        return NMessageBoxYesNo::sm_Instance ? NMessageBoxYesNo::sm_Instance->MESSAGE() : std::string();
    }
    static void Yes() {
        ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
        NMessageBoxYesNo::sm_Instance->OnClick_Yes();
    }
    // Takes the boxes and dialogs of the last tap away, so that the next case starts clean.
    static void CloseBoxes() {
        NOkMessageBox::CloseMessageBox();
        if (NMessageBoxYesNo::sm_Instance) {
            eng::World::DestroyImmediate(&NMessageBoxYesNo::sm_Instance->Owner());
        }
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> guids;
        for (const auto& hero : m_Session->m_SelectCardInstList) {
            guids.push_back(hero->CardGuid());
        }
        return guids;
    }
    void Tap(S stage, std::uint64_t seq) {
        m_Session->SetCurrentStage(stage);
        m_Card->SetCard_Inst(Hero(seq));
        m_Card->OnClick_Pic();
    }
    template <class T>
    T* Live(const char* name) {
        T* screen = eng::SceneObject::Create(name)->AddComponent<T>();
        m_Live.push_back(&screen->Owner());
        return screen;
    }
    void Clear() {
        for (eng::SceneObject* object : m_Live) {
            eng::World::DestroyImmediate(object);
        }
        m_Live.clear();
        // Boxes open on the current manager: the screen's again once a case's own manager is gone.
        NManagerBase::sm_BaseInstance = eng::Ref<NManagerBase>(m_Screen);
        CloseBoxes();
        m_Session->m_SelectCardInstList.clear();
        m_Session->SetSelectCardGuid("");
        m_Session->SetSessionAction(NSessionAction::SessionAction_None);
        // The layout reset keeps the selection: the next case starts from an unselected, empty card.
        m_Card->ResetCardInfo();
        m_Card->SetSelected(false, false);
        m_Card->InitCardInfo();
    }

    NManagerBase* m_Screen = nullptr;
    NDataManager* m_Data = nullptr;
    NSession* m_Session = nullptr;
    NUpdateCardInstInfo* m_Card = nullptr;
    std::vector<eng::SceneObject*> m_Live;
};

// One tap per stage and live screen, with what the player then sees or the screen that took the hero.
TEST_F(CardTapTest, EachStageAndLiveScreenLeadsWhereItsRowSays) {
    struct Case {
        const char* what;
        S stage;
        std::uint64_t hero;
        std::function<void(CardTapTest&)> live;
        std::function<void(CardTapTest&)> expect;
    };
    const Case cases[] = {
        {"hero screen: the detail of the hero", S::SceneStage_Hero, 1,
         [](CardTapTest& t) { t.Live<NHeroManager>("Heroes"); },
         [](CardTapTest& t) {
             EXPECT_EQ(t.m_Session->SelectCardGuid(), "1");
             EXPECT_EQ(NHeroManager::sm_Instance->DetailRequests(), 1);
         }},
        {"hero screen: a hero sent to the guild offers its guild menu", S::SceneStage_Hero, 5, nullptr,
         [](CardTapTest& t) {
             EXPECT_EQ(Question(), "This hero stands in the guild's troop. Go to the guild castle?");
             EXPECT_EQ(t.m_Session->SelectCardGuid(), "");
         }},
        {"hero screen with the sale open: the hero joins the sale", S::SceneStage_Hero, 1,
         [](CardTapTest& t) { t.Live<NHeroSellInfoGui>("Sell"); },
         [](CardTapTest& t) {
             EXPECT_EQ(NHeroSellInfoGui::sm_Instance->m_SelectedHeroList, std::vector<std::uint64_t>{1});
             EXPECT_TRUE(t.m_Card->Selected());
         }},
        {"sale open: a hero in a troop opens the explanation instead", S::SceneStage_Hero, 4,
         [](CardTapTest& t) { t.Live<NHeroSellInfoGui>("Sell"); },
         [](CardTapTest& t) {
             EXPECT_TRUE(NHeroSellInfoGui::sm_Instance->m_SelectedHeroList.empty());
             ASSERT_TRUE(NTranscendCheckGui::sm_Instance);
             EXPECT_EQ(NTranscendCheckGui::sm_Instance->m_CardInst, Hero(4));
             (void)t;
         }},
        {"a deck screen: the detail as a deck edit", S::SceneStage_RaidDeck, 2,
         [](CardTapTest& t) { t.Live<ActionRecordingManager>("Heroes"); },
         [](CardTapTest& t) {
             EXPECT_EQ(t.m_Session->SelectCardGuid(), "2");
             EXPECT_EQ(static_cast<ActionRecordingManager*>(NHeroManager::sm_Instance.Get())->actionAtDetail,
                       NSessionAction::SessionAction_ChallengeDeckEdit);
         }},
        {"a deck screen without its manager: nothing", S::SceneStage_GuildDeck, 2, nullptr,
         [](CardTapTest& t) { EXPECT_EQ(t.m_Session->SelectCardGuid(), ""); }},
        {"enhance: a free hero becomes material", S::SceneStage_Enhance, 1,
         [](CardTapTest& t) {
             t.Live<NHeroEnhanceGui>("Panel");
             t.Live<NEnhanceManager>("Enhance");
         },
         [](CardTapTest& t) {
             EXPECT_EQ(t.Listed(), std::vector<std::string>{"1"});
             EXPECT_TRUE(t.m_Card->Selected());
         }},
        {"enhance: a grade-5 Core hero asks about its grade only", S::SceneStage_Enhance, 3,
         [](CardTapTest& t) { t.Live<NHeroEnhanceGui>("Panel"); },
         [](CardTapTest& t) {
             EXPECT_EQ(Question(), "A hero of grade 5 or more is among the materials. Go on?");
             EXPECT_TRUE(t.Listed().empty());
         }},
        {"promote: the hero is the screen's material", S::SceneStage_Promote, 1,
         [](CardTapTest& t) { t.Live<NScenePromoteRootGui>("Promote"); },
         [](CardTapTest& t) {
             ASSERT_EQ(NScenePromoteRootGui::sm_Instance->m_MatCard, Hero(1));
             EXPECT_TRUE(t.m_Card->Selected());
         }},
        {"random level: the flag flips", S::SceneStage_RandLevel, 1, nullptr,
         [](CardTapTest& t) { EXPECT_TRUE(t.m_Card->Selected()); }},
        {"rune: the screen shows the hero", S::SceneStage_Rune, 2,
         [](CardTapTest& t) { t.Live<NSceneRuneRootGui>("Rune"); },
         [](CardTapTest&) { EXPECT_EQ(NSceneRuneRootGui::sm_Instance->m_EquipCardInst, Hero(2)); }},
        {"guild training: asks before training", S::SceneStage_Guild, 1,
         [](CardTapTest& t) { t.Live<NGuildTrainingGui>("Training")->m_OpenSlotCount = 1; },
         [](CardTapTest&) { EXPECT_EQ(Question(), "Send this hero to training?"); }},
        {"guild training without a free slot: refused", S::SceneStage_Guild, 1,
         [](CardTapTest& t) { t.Live<NGuildTrainingGui>("Training"); },
         [](CardTapTest&) { EXPECT_EQ(OkText(), "No training slot is free."); }},
        {"guild send troop: a base-troop hero is refused", S::SceneStage_GuildSendTroop, 4, nullptr,
         [](CardTapTest&) { EXPECT_EQ(OkText(), "A hero of a troop cannot be sold."); }},
        {"invasion: the hero is the selected one", S::SceneStage_Invade, 2, nullptr,
         [](CardTapTest& t) { EXPECT_EQ(t.m_Session->SelectCardGuid(), "2"); }},
        {"visit: the scene shows the hero", S::SceneStage_VisitHero, 2,
         [](CardTapTest& t) { t.Live<NVisitHeroManager>("Visit"); },
         [](CardTapTest&) { EXPECT_EQ(NVisitHeroManager::sm_Instance->m_CardInstance, Hero(2)); }},
        {"practice pick: the row fills an enemy slot", S::SceneStage_GameView, 3,
         [](CardTapTest& t) { t.Live<NPraticeTargetPickDlg>("Pick"); },
         [](CardTapTest&) {
             EXPECT_EQ(NPraticeTargetPickDlg::sm_Instance->m_EnemyTroops[0], Hero(3)->CardData());
         }},
        {"lobby with the mercenary dialog: the hero is the choice", S::SceneStage_Lobby, 2,
         [](CardTapTest& t) { t.Live<NMercenaryDlg>("Mercenary"); },
         [](CardTapTest& t) {
             EXPECT_EQ(NMercenaryDlg::sm_Instance->RegistSelectCard(), Hero(2));
             EXPECT_TRUE(t.m_Card->Selected());
         }},
        {"lobby without it: nothing", S::SceneStage_Lobby, 2, nullptr,
         [](CardTapTest& t) {
             EXPECT_FALSE(t.m_Card->Selected());
             EXPECT_EQ(OkText(), "");
             EXPECT_EQ(Question(), "");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.live) {
            c.live(*this);
        }
        Tap(c.stage, c.hero);
        c.expect(*this);
        Clear();
    }
}

// With the overlap setting on, a counted card opens its family's overlap view and nothing else; the view's
// own cards reach the rows.
TEST_F(CardTapTest, TheOverlapViewTakesTheTapOfACountedCard) {
    Live<NHeroManager>("Heroes");
    NConfigManager::SetCardOverlap(true);
    m_Card->SetCardCnt(2);
    Tap(S::SceneStage_Hero, 1);
    ASSERT_TRUE(NPanelHeroOverlapDlg::sm_Instance);
    EXPECT_EQ(NPanelHeroOverlapDlg::sm_Instance->CardGroup(), 40);
    EXPECT_EQ(m_Session->SelectCardGuid(), "") << "the row does not run";

    m_Card->m_bFromCardSelector = true;
    Tap(S::SceneStage_Hero, 1);
    EXPECT_EQ(m_Session->SelectCardGuid(), "1");
}

// The books key their staff pass on the server's user type: a Normal account meets the never-owned refusal,
// a GM account opens the page.
TEST_F(CardTapTest, BooksLetOnlyStaffAccountsOpenARowNeverOwned) {
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    m_Session->SetCurrentStage(S::SceneStage_Books);
    m_Card->SetCard_Data(std::shared_ptr<const NCardData>(m_Data->FindCardData(1003)));
    struct Case {
        UserTypeCode type;
        std::string refusal;
        NSessionAction action;
    };
    const Case cases[] = {
        {UserTypeCode::Normal, "The hero does not exist.", NSessionAction::SessionAction_None},
        {UserTypeCode::GM, "", NSessionAction::SessionAction_BookDetail}};
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.type));
        user->m_UserType = c.type;
        m_Session->SetSessionAction(NSessionAction::SessionAction_None);
        m_Card->OnClick_Pic();
        EXPECT_EQ(OkText(), c.refusal);
        EXPECT_EQ(m_Session->SessionAction(), c.action);
        if (c.action == NSessionAction::SessionAction_BookDetail) {
            EXPECT_EQ(m_Session->m_SelectCardDataIndex, 1003);
        }
        CloseBoxes();
    }
}

// The enhance list takes twelve heroes: the thirteenth is refused and its card does not stay chosen.
TEST_F(CardTapTest, TheMaterialListTakesTwelveHeroes) {
    Live<NHeroEnhanceGui>("Panel");
    Live<NEnhanceManager>("Enhance");
    for (std::uint64_t seq = 100; seq < 112; ++seq) {
        Join(seq, 1001);
        m_Session->m_SelectCardInstList.push_back(Hero(seq));
    }
    Tap(S::SceneStage_Enhance, 1);
    EXPECT_EQ(OkText(), "Choose the heroes to sell.");
    EXPECT_FALSE(m_Card->Selected());
    EXPECT_EQ(m_Session->m_SelectCardInstList.size(), 12u);

    CloseBoxes();
    m_Session->m_SelectCardInstList.pop_back();
    Tap(S::SceneStage_Enhance, 1);
    EXPECT_EQ(OkText(), "");
    EXPECT_EQ(m_Session->m_SelectCardInstList.size(), 12u) << "the twelfth fits";
    EXPECT_TRUE(m_Card->Selected());
}

// Each row tests the busy heroes in its own order: a leader sent to the guild meets the leader refusal in
// the enhance screen and the guild refusal in the promote screen; a mercenary in training meets training.
TEST_F(CardTapTest, BusyHeroRefusalsFollowEachRowsOrder) {
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    user->MasterCardInst = Hero(1);
    Hero(1)->SetIsSendTroop(true);
    Hero(2)->SetIsSendTraining(true);
    Hero(2)->SetIsMercenary(true);
    struct Case {
        S stage;
        std::uint64_t hero;
        const char* refusal;
    };
    const Case cases[] = {
        {S::SceneStage_Enhance, 1, "The leader cannot be a material."},
        {S::SceneStage_Promote, 1, "A hero sent to the guild cannot be composed."},
        {S::SceneStage_HeroLevelUp, 1, "The leader cannot be a material."},
        {S::SceneStage_Transcend, 1, "The leader cannot be a material."},
        {S::SceneStage_HeroPotential, 2, "A hero in training cannot be a material."},
        {S::SceneStage_Compose, 2, "The hero cannot be sent to training."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.stage));
        Tap(c.stage, c.hero);
        EXPECT_EQ(OkText(), c.refusal);
        EXPECT_FALSE(m_Card->Selected());
        CloseBoxes();
    }
}

// A question's yes acts on the hero asked about, even when the card has been given another hero meanwhile:
// the rental hero asked about is the one sold, the grade-5 hero asked about is the one used.
TEST_F(CardTapTest, AYesActsOnTheHeroAskedAboutNotTheCardsNewHero) {
    auto* sell = Live<NHeroSellInfoGui>("Sell");
    Tap(S::SceneStage_Hero, 6);
    ASSERT_EQ(Question(), "Period_MSG_NoticeCardSell");
    m_Card->SetCard_Inst(Hero(2));
    Yes();
    EXPECT_EQ(sell->m_SelectedHeroList, std::vector<std::uint64_t>{6});
    EXPECT_FALSE(m_Card->Selected()) << "the card's new hero is not marked";
    Clear();

    Live<NHeroEnhanceGui>("Panel");
    Live<NEnhanceManager>("Enhance");
    Tap(S::SceneStage_Enhance, 3);
    ASSERT_EQ(Question(), "A hero of grade 5 or more is among the materials. Go on?");
    m_Card->SetCard_Inst(Hero(1));
    Yes();
    EXPECT_EQ(Listed(), std::vector<std::string>{"3"});

    // A declined question leaves nothing behind: the next yes-less handler call acts on the card as it is.
    Clear();
    Live<NHeroEnhanceGui>("Panel");
    Live<NEnhanceManager>("Enhance");
    Tap(S::SceneStage_Enhance, 3);
    NMessageBoxYesNo::sm_Instance->OnClick_No();
    eng::testing::RunFrames(30);
    m_Card->SetCard_Inst(Hero(1));
    m_Card->EnchantSelect();
    EXPECT_EQ(Listed(), std::vector<std::string>{"1"});
}

// The guild's send-deck dialog refuses every hero during the war's ready and war states; out of it a tap
// chooses the hero, a second tap takes it out at once, and a hero placed in a gate deck is asked about first.
// The gate management dialog refuses only in the war state.
TEST_F(CardTapTest, GuildDialogsFollowTheWarStateAndAskBeforeTakingAGateHeroOut) {
    eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    auto* guilds = Live<NGuildInven>("Guilds");
    guilds->m_GuildSeq = 9;
    auto guild = std::make_shared<NGuildInstance>();
    guilds->SetMyGuildInst(guild);
    auto* send = Live<NPanelGuildSendDeckTroopDlg>("Send");
    Join(7, 1003, {{TroopType::Troop_GuildGate, T1, 2}});

    guild->BaseInfo().guild_war_state = NGuildWarState::Ready;
    Tap(S::SceneStage_Guild, 1);
    EXPECT_EQ(OkText(), "Cant_Troop_Send_In_War");
    EXPECT_FALSE(send->m_SelectCards[0]);
    CloseBoxes();

    guild->BaseInfo().guild_war_state = NGuildWarState::None;
    Tap(S::SceneStage_Guild, 1);
    EXPECT_EQ(send->m_SelectCards[0], Hero(1));
    EXPECT_TRUE(m_Card->Selected());
    m_Card->OnClick_Pic();
    EXPECT_FALSE(send->m_SelectCards[0]) << "a hero outside the gate decks leaves at once";
    EXPECT_FALSE(m_Card->Selected());

    Tap(S::SceneStage_Guild, 7);
    ASSERT_EQ(send->m_SelectCards[0], Hero(7));
    m_Card->OnClick_Pic();
    EXPECT_EQ(Question(), "Take the troop back from the guild?");
    EXPECT_EQ(send->m_SelectCards[0], Hero(7));
    Yes();
    EXPECT_FALSE(send->m_SelectCards[0]);
    eng::World::DestroyImmediate(&send->Owner());
    m_Live.pop_back();

    Live<NPanelGuildGateManagementDlg>("Gates");
    for (NGuildWarState war : {NGuildWarState::Ready, NGuildWarState::War}) {
        CloseBoxes();
        guild->BaseInfo().guild_war_state = war;
        Tap(S::SceneStage_Guild, 1);
        EXPECT_EQ(OkText(), war == NGuildWarState::War ? "Cant_Gate_Deck_In_War" : "") << eng::EnumName(war);
    }
}

// On the invasion screen an enemy hero whose family is a defence tool opens the defence-tool dialog on its
// invasion troop and hands it the tool a frame later; the player's own heroes are no tools, and while the
// dialog is open taps do nothing.
TEST_F(CardTapTest, AnEnemyDefenceToolOpensTheToolDialogOnItsTroop) {
    NInvadeDefenceToolData tool;
    tool.m_Index = 1;
    tool.m_CardIndex = 42;  // the family of row 1003
    testsupport::SetTableRows(m_Data->m_xmlInvadeDefenceToolDataLoad, m_Data->m_InvadeDefenceToolDataMap,
                              std::vector<NInvadeDefenceToolData>{tool}, &NInvadeDefenceToolData::m_Index);
    NObjectTemplate::Register(NConstants::NPanelInvadeDefenceToolDlg_Path, "UI", [](eng::SceneObject& root) {
        root.AddComponent<NPanelInvadeDefenceToolDlg>();
    });
    Live<NInvadeManager>("Invade");
    // The dialog selects a tool only beside the invasion store.
    eng::SceneObject::Create("InvadeStore")->AddComponent<NInvadeInven>();
    m_Session->SetCurrentStage(S::SceneStage_Invade);

    m_Card->SetCard_Inst(Hero(4));
    m_Card->OnClick_Pic();
    eng::testing::RunFrames(2);
    EXPECT_FALSE(NPanelInvadeDefenceToolDlg::sm_Instance) << "an own hero is no tool";
    EXPECT_EQ(m_Session->SelectCardGuid(), "4");

    m_Card->SetCard_Inst(heroes::Card(50, 1003, {{Invade, T2, 1}}));
    m_Card->OnClick_Pic();
    ASSERT_TRUE(NPanelInvadeDefenceToolDlg::sm_Instance);
    EXPECT_EQ(NPanelInvadeDefenceToolDlg::sm_Instance->SelectTroopsNo(), T2);
    EXPECT_FALSE(NPanelInvadeDefenceToolDlg::sm_Instance->SelectDefenceToolInstance()) << "handed over a frame later";
    eng::testing::RunFrames(2);
    ASSERT_TRUE(NPanelInvadeDefenceToolDlg::sm_Instance->SelectDefenceToolInstance());
    EXPECT_EQ(NPanelInvadeDefenceToolDlg::sm_Instance->SelectDefenceToolInstance()->InvadeDefenceToolData()->m_Index,
              1);

    m_Session->SetSelectCardGuid("");
    m_Card->SetCard_Inst(Hero(4));
    m_Card->OnClick_Pic();
    EXPECT_EQ(m_Session->SelectCardGuid(), "") << "the open dialog takes no taps";
}

// A card of the post box's hero choice chooses on its first tap and opens its book page on the next, with
// the post box queued to reopen in the lobby on the same post; in a battle the book page only says it cannot
// open.
TEST_F(CardTapTest, APostChoiceCardChoosesThenOpensItsBookPageAndQueuesThePostBox) {
    auto* choice = Live<NPostHeroChoiceGui>("Choice");
    auto* post = Live<NPostInven>("Post");
    post->m_PostInstanace = std::make_shared<NPostInstance>();
    auto* popups = Live<NPopupManager>("Popups");
    Live<NConstants>("Constants");
    m_Card->SetIsPostCheck(true);
    choice->m_CardList.emplace_back(m_Card);

    Tap(S::SceneStage_Lobby, 1);
    EXPECT_EQ(choice->m_SelectCard.Get(), m_Card);
    EXPECT_EQ(post->m_SelectIdx, 1001);
    EXPECT_TRUE(m_Card->Selected());
    EXPECT_EQ(m_Session->SessionAction(), NSessionAction::SessionAction_None);

    m_Card->OnClick_Pic();
    EXPECT_EQ(m_Session->SessionAction(), NSessionAction::SessionAction_BookDetail);
    EXPECT_EQ(m_Session->m_SelectCardDataIndex, 1001);
    EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_BooksDetail);
    ASSERT_EQ(popups->m_PopupList.size(), 1u);
    EXPECT_EQ(popups->m_PopupList[0]->m_path, "bundle/gui/post/NPostBoxPrefab.prefab");
    EXPECT_EQ(popups->m_PopupList[0]->m_stage, S::SceneStage_Lobby);

    m_Session->SetSessionAction(NSessionAction::SessionAction_None);
    m_Session->SetCurrentStage(S::SceneStage_Game);
    m_Card->OnClick_BooksDetail();
    EXPECT_EQ(OkText(), "The book cannot be opened during a battle.");
    EXPECT_EQ(m_Session->SessionAction(), NSessionAction::SessionAction_None);
}

}  // namespace
