#include "client/base/NConfigManager.h"
#include "client/battle/units/effects/NGameObjList.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroTroopInGui.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/NTroopPlacement.h"
#include "client/heroes/detail/NHeroDetailInfoGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/i18n/TermStore.h"
#include "engine/testing/Testing.h"
#include "tests/client/heroes/PlacementRows.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/StandInServerTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace heroes::troops;
using F = NFormationType;

// Both paths are only keys under which SetUp registers a builder for the template. The deck panel
// and the root then get their markers and info pane from these builders, without loading an asset.
constexpr const char* kMarkerPath = "bundle/gui/test/NHeroTroopInGui.prefab";
constexpr const char* kInfoPath = "bundle/gui/test/NHeroDetailInfoGui.prefab";

// The account's heroes: base troop 1 holds 1 (family 40) in slot 1 and 2 in slot 2; 3 (family 40), 4, 5
// and 6 stand in no troop; 7 (family 40) stands in invasion troop 2.
std::vector<NetCardInfo> AccountHeroes() {
    // The first number is the hero's seq and the second its card row. Heroes 3 and 7 share row
    // 1003, and rows 1001 and 1003 are both of family 40, which is what the family refusals rest
    // on. By the cases below, 6 is a melee hero, 5 a ranged one and 4 has no skill row.
    return {heroes::Record(1, 1001, {{Base, T1, 1}}),
            heroes::Record(2, 1002, {{Base, T1, 2}}),
            heroes::Record(3, 1003),
            heroes::Record(4, 1004),
            heroes::Record(5, 1005),
            heroes::Record(6, 1006),
            heroes::Record(7, 1003, {{Invade, T2, 1}})};
}

// Gives an empty text when no box is open, so a test can check for the absence of a box and for
// its text with the same comparison.
std::string OkText() {
    return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
               ? NOkMessageBox::sm_ContentText->Text()
               : std::string();
}

std::string Question() {
    return NMessageBoxYesNo::sm_Instance ? NMessageBoxYesNo::sm_Instance->MESSAGE() : std::string();
}

// The question box is destroyed immediately and not at the end of the frame, because the case
// loops go on within the same frame and would otherwise read the question of the case before.
void CloseBoxes() {
    NOkMessageBox::CloseMessageBox();
    if (NMessageBoxYesNo::sm_Instance) {
        eng::World::DestroyImmediate(&NMessageBoxYesNo::sm_Instance->Owner());
    }
}

// The display manager, counting the troops it is asked to spawn.
class SpawnCountingManager : public NRtHeroManager {
    ENG_CLASS(SpawnCountingManager, NRtHeroManager)
public:
    // The real spawning still runs; the troop is only noted afterwards. Tests can thus compare the
    // list of spawns without changing what the scene does.
    void SetSpawnDeckList(NTroopsNo troopsNo, std::uint8_t deck_slot_pos) override {
        NRtHeroManager::SetSpawnDeckList(troopsNo, deck_slot_pos);
        spawned.push_back(troopsNo);
    }
    std::vector<NTroopsNo> spawned;
};

ENG_OPERATIONS(SpawnCountingManager)

// A hero screen over the stand-in: the display manager with one position per slot of each formation, the
// deck panel that makes the troop-in markers, and the terms that show the invasion refusal's number.
class TroopInTest : public testsupport::StandInServerTest {
protected:
    // The order counts here. The static inventory is cleared before the heroes are placed, the
    // request screen supplies the session and the data that the rows are written to, and the
    // heroes must be in the inventory before SetDetailsRead looks them up.
    void SetUp() override {
        StandInServerTest::SetUp();
        NCardTroopInven::Clear();
        NConfigManager::SetLastDeck(1);
        m_Data = MakeRequestScreen(m_Session);
        ASSERT_NE(m_Session, nullptr);
        placement::SetRows(*m_Data);
        auto source = std::make_shared<eng::TermSource>("test");
        // Only this message gets a text, so that its box shows the troop number put into it, as in
        // \"Troop 2\". The other messages have no term and come out as their own key, which is why
        // the tests expect keys such as Message_Hero_Troop_Error_001.
        source->AddTerm("English", "Message_Hero_Troop_Error_003", "Troop {0}");
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().AddSource(source);
        eng::TermStore::Get().SetCurrentLanguage("English");
        NObjectTemplate::Register(kMarkerPath, "UI",
                                  [](eng::SceneObject& root) { root.AddComponent<NHeroTroopInGui>(); });
        NObjectTemplate::Register(kInfoPath, "UI",
                                  [](eng::SceneObject& root) { root.AddComponent<NHeroDetailInfoGui>(); });
        NCardTroopInven::Organized(NetTroopsDisposition{});
        NCardTroopInven::TroopDic().PlacementCard(AccountHeroes());
        SetDetailsRead();
    }
    // The heroes' details count as read, so that the detail view builds without asking.
    static void SetDetailsRead() {
        // The range has to match the seqs given in AccountHeroes, because each hero found is used
        // without a check.
        for (std::uint64_t seq = 1; seq <= 7; ++seq) {
            Hero(seq)->DirtyFlag = false;
        }
    }
    void TearDown() override {
        CloseBoxes();
        NSession::ClearPacket();
        NCardTroopInven::Clear();
        NCardTroopInven::ClearSortCardList();
        // The session is still null when SetUp stopped at its assertion, and teardown runs even
        // then.
        if (m_Session) {
            m_Session->ClearSceneStage();
            m_Session->SetSessionAction(NSessionAction::SessionAction_None);
            m_Session->SetSelectCardGuid("");
        }
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("");
        StandInServerTest::TearDown();
    }

    // The hero scene's manager with five positions per formation, and the deck panel.
    void MakeHeroScene() {
        eng::SceneObject* scene = eng::SceneObject::Create("HeroScene");
        m_Manager = scene->AddComponent<SpawnCountingManager>();
        // Builds one layout per formation, each with five positions for the five slots of a troop.
        // The layouts are added in the order of the formations, so the first entry belongs to
        // formation 1.
        for (int formation = 1; formation <= 4; ++formation) {
            eng::SceneObject* layout = eng::SceneObject::Create("Camp" + std::to_string(formation), scene);
            auto* positions = layout->AddComponent<NGameObjList>();
            for (int slot = 1; slot <= 5; ++slot) {
                positions->m_GameObjs.emplace_back(
                    eng::SceneObject::Create("Pos" + std::to_string(slot), layout));
            }
            m_Manager->m_CampTypeList.emplace_back(layout);
        }
        m_Deck = eng::SceneObject::Create("Deck")->AddComponent<NHeroDeckInfoGui>();
        m_Deck->m_CampDeckList = {eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Cards"))};
        m_Deck->m_HeroTroopInGuiPath = kMarkerPath;
    }
    // A marker for the slot and troop, as the invasion screen or the deck panel makes one.
    NHeroTroopInGui* Marker(int slot, NTroopsNo troopsNo = NTroopsNo::TroopsNo_None) {
        // This marker stands alone and is not in the deck panel's list, so a test that makes one
        // has to remove it itself or leave it to the end of the test.
        auto* marker = eng::SceneObject::Create("Marker")->AddComponent<NHeroTroopInGui>();
        marker->InitTroopIn(slot, troopsNo);
        return marker;
    }
    static NTroopDic::CardPtr Hero(std::uint64_t seq) {
        return NCardTroopInven::TroopDic().FindCardInst(seq);
    }
    // The session keeps the chosen hero as the text of its seq. Nothing is looked up here, so a
    // seq without a hero, such as 99, can be chosen as well.
    void Select(std::uint64_t seq) { m_Session->SetSelectCardGuid(std::to_string(seq)); }

    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;
    SpawnCountingManager* m_Manager = nullptr;
    NHeroDeckInfoGui* m_Deck = nullptr;
};

TEST_F(TroopInTest, AMarkerTapRefusesAsksOrSendsByThePlacementRules) {
    struct Case {
        const char* name;
        NSceneStage stage;
        std::uint64_t hero;
        int slot;
        NTroopsNo troop;  // the marker's troop (invasion markers carry theirs)
        F formation;
        // At most one of these is filled in a case, and a request is expected only where both are
        // empty.
        std::string box, question;
        bool sent;
    };
    const NSceneStage hero = NSceneStage::SceneStage_Hero;
    const NSceneStage invade = NSceneStage::SceneStage_Invade;
    const NTroopsNo none = NTroopsNo::TroopsNo_None;
    const std::string melee = "Label_Troop_WaringMeele", ranged = "Label_Troop_WaringProj";
    // Hero 3 is of hero 1's family: on slot 3 it is refused, on slot 1 it replaces hero 1. For
    // invasion, hero 7 does the same in troop 2. The skill cases follow the front slots: base 3-2
    // has 1 and 2 in front, so melee hero 6 is warned on 3 and sent on 1, and ranged hero 5 the
    // other way round. Invasion 4-1 has no front slot, so there even slot 1 warns melee and lets
    // ranged through.
    const Case cases[] = {
        {"001: a second hero of a family", hero, 3, 3, T1, F::FormationType_32,
         "Message_Hero_Troop_Error_001", "", false},
        {"the family's holder of the slot is replaced", hero, 3, 1, T1, F::FormationType_32, "", "", true},
        {"003: a family's copy in invasion troop 2", invade, 3, 1, T1, F::FormationType_32, "Troop 2", "",
         false},
        {"the invasion copy in the target slot is replaced", invade, 3, 1, T2, F::FormationType_32, "", "",
         true},
        {"004: the slot the hero holds", hero, 1, 1, T1, F::FormationType_32, "Message_Hero_Troop_Error_004",
         "", false},
        {"another slot of its own troop goes on to the question", hero, 1, 4, T1, F::FormationType_32, "",
         melee, false},
        {"melee on slot 3 of 32", hero, 6, 3, T1, F::FormationType_32, "", melee, false},
        {"melee on slot 1 of 32", hero, 6, 1, T1, F::FormationType_32, "", "", true},
        {"ranged on slot 1", hero, 5, 1, T1, F::FormationType_32, "", ranged, false},
        {"ranged behind the front", hero, 5, 3, T1, F::FormationType_32, "", "", true},
        {"invasion 41: melee on slot 1 is warned", invade, 6, 1, T1, F::FormationType_41, "", melee, false},
        {"invasion 41: ranged on slot 1 is not", invade, 5, 1, T1, F::FormationType_41, "", "", true},
        // A troop's layout never reads as none: without one it is 3-2.
        {"no formation: melee in front is sent", hero, 6, 1, T1, F::FormationType_None, "", "", true},
        {"no formation: ranged in front is warned", hero, 5, 1, T1, F::FormationType_None, "", ranged, false},
        {"no skill row: sent without a question", hero, 4, 1, T1, F::FormationType_32, "", "", true},
        {"no hero chosen", hero, 99, 1, T1, F::FormationType_32, "NotExistCard", "", false},
        {"the troop comes from the marker without a hero scene", hero, 6, 1, none, F::FormationType_32, "",
         "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stage is cleared and pushed anew because the troop type is read from it in the next
        // step; a stage left from the case before must not decide the type.
        m_Session->ClearSceneStage();
        m_Session->PushSceneStage(c.stage);
        const TroopType type = m_Session->GetPreStageTroopType(0);
        NCardTroopInven::SetCampFormation(type, c.troop, c.formation);
        Select(c.hero);
        NHeroTroopInGui* marker = Marker(c.slot, c.troop);
        marker->OnClick_TroopIn();
        EXPECT_EQ(OkText(), c.box);
        EXPECT_EQ(Question(), c.question);
        // The queue is not run in this test, so a request stays pending after the tap, and the
        // waiting state shows whether one was made.
        EXPECT_EQ(NSession::IsWait2S(), c.sent);
        // Seq 99 has no hero, so the marker has no hero, type or troop to compare in that case.
        if (c.hero != 99) {
            EXPECT_EQ(marker->SendCardInst(), Hero(c.hero));
            EXPECT_EQ(marker->SendTroopType(), type);
            EXPECT_EQ(marker->SelectTroopsNo(), c.troop);
        }
        CloseBoxes();
        // Drops the pending request; if it stayed, the next case would count as sent whatever its
        // tap did.
        NSession::ClearPacket();
        eng::World::DestroyImmediate(&marker->Owner());
    }
}

TEST_F(TroopInTest, FrontSlotsFollowTheFormationAndNoneHasNone) {
    struct Case {
        F formation;
        TroopType type;
        std::vector<int> front;
    };
    // Invasion has one front slot fewer than the base troop in both formations listed for both:
    // 3-2 goes from slots 1 and 2 to slot 1, and 4-1 from slot 1 to none. The last row asks the
    // rule itself, which has no front without a formation; the marker taps above get 3-2 instead,
    // because the troop's layout is filled in before the rule is asked.
    const Case cases[] = {{F::FormationType_32, Base, {1, 2}},      {F::FormationType_32, Invade, {1}},
                          {F::FormationType_41, Base, {1}},         {F::FormationType_41, Invade, {}},
                          {F::FormationType_14, Invade, {1, 2, 3}}, {F::FormationType_None, Base, {}}};
    for (const Case& c : cases) {
        // Starts at 0, one below the first slot, to show that a position outside the troop does
        // not count as front.
        for (int slot = 0; slot <= 5; ++slot) {
            const bool front = std::find(c.front.begin(), c.front.end(), slot) != c.front.end();
            EXPECT_EQ(NTroopPlacement::IsFrontSlot(c.formation, c.type, slot), front)
                << static_cast<int>(c.formation) << " slot " << slot;
        }
    }
}

TEST_F(TroopInTest, APvpTroopRefusesASecondHeroOfAFamilyWithItsOwnText) {
    m_Session->PushSceneStage(NSceneStage::SceneStage_ChallengeDeck);
    const NTroopDic::CardPtr leader = Hero(1);
    // Hero 1 is withdrawn, given its PvP slot and joined again, in this order, so that the troop
    // dictionary takes it in with the new slot.
    NCardTroopInven::TroopDic().Withdraw(leader.get());
    leader->SetDeckSlotPos(Pvp, T1, 1);
    NCardTroopInven::TroopDic().TroopJoin(leader);
    Select(3);
    // Slot 2 is free while the family's hero stands in slot 1. On slot 1 the tap would be a
    // replacement and not a second hero of the family.
    Marker(2, T1)->OnClick_TroopIn();
    EXPECT_EQ(OkText(), "Message_Hero_Troop_Error_002");
    EXPECT_FALSE(NSession::IsWait2S());
}

TEST_F(TroopInTest, TheHeroScenesTroopReplacesTheMarkersAndARefusalsOkClearsTheMarkers) {
    MakeHeroScene();
    m_Manager->m_SpawnTroopsNo = T1;
    m_Session->PushSceneStage(NSceneStage::SceneStage_Hero);
    m_Deck->UpdateTroopIn();
    ASSERT_EQ(m_Deck->TroopInGuiList().size(), 5u);
    NHeroTroopInGui* third = m_Deck->FindHeroTroopInGui(3);
    ASSERT_NE(third, nullptr);
    // The panel's markers carry no troop of their own, so the troop that the tap ends up with, T1,
    // has to come from the scene's manager.
    EXPECT_EQ(third->TroopsNo(), NTroopsNo::TroopsNo_None);
    m_Manager->SetActivePlayerSelectGui(false);
    Select(3);
    third->OnClick_TroopIn();
    EXPECT_EQ(third->SelectTroopsNo(), T1) << "the troop standing in the scene";
    ASSERT_EQ(OkText(), "Message_Hero_Troop_Error_001");
    // Runs what the box's OK button does, which includes clearing the panel's markers; merely
    // closing the box would not show this.
    NOkMessageBox::sm_OkMessageBox->GetComponent<NOkMessageBox>()->Execute();
    eng::testing::RunFrames(1);
    EXPECT_TRUE(m_Deck->TroopInGuiList().empty());
    EXPECT_FALSE(NSession::IsWait2S()) << "nothing is sent after a refusal";
}

TEST_F(TroopInTest, AWarningSendsOnYesAndKeepsTheMarkersOnNo) {
    // Hero 6 is melee and slot 4 lies behind the front of 3-2, so both passes get the same
    // question and differ only in the answer.
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        Select(6);
        NHeroTroopInGui* marker = Marker(4, T1);
        marker->OnClick_TroopIn();
        ASSERT_EQ(Question(), "Label_Troop_WaringMeele");
        NMessageBoxYesNo* box = NMessageBoxYesNo::sm_Instance.Get();
        if (yes) {
            box->OnClick_Yes();
        } else {
            box->OnClick_No();
        }
        EXPECT_EQ(NSession::IsWait2S(), yes);
        // A frame is run first, so that a removal of the marker put off to the end of the frame
        // would have happened before the check.
        eng::testing::RunFrames(1);
        EXPECT_TRUE(static_cast<bool>(eng::Ref<NHeroTroopInGui>(marker))) << "the marker stays";
        // The pass with yes comes first and leaves a request pending; it has to go before the pass
        // with no can expect none.
        NSession::ClearPacket();
    }
}

// The root screen with its mode title, detail collider, previous and next buttons and a hero list toggle.
class HeroRootTest : public TroopInTest {
protected:
    void SetUp() override {
        TroopInTest::SetUp();
        MakeRoot();
    }
    // Kept apart from SetUp so that a derived fixture can do its own work, such as a login, before
    // the scene and the root exist. The hero scene is made first because the root is handed its
    // deck panel.
    void MakeRoot() {
        MakeHeroScene();
        eng::SceneObject* object = eng::SceneObject::Create("HeroRoot");
        m_Root = object->AddComponent<NSceneHeroV3RootGui>();
        m_Root->m_HeroDeckInfoGui = eng::Ref<NHeroDeckInfoGui>(m_Deck);
        m_Root->m_txModeName = eng::Ref<eng::GuiLabel>(
            eng::SceneObject::Create("ModeName", object)->AddComponent<eng::GuiLabel>());
        m_Root->m_DetailModeCollider =
            eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Collider", object));
        m_Root->m_btnPreHero =
            eng::Ref<eng::GuiButton>(eng::SceneObject::Create("Pre", object)->AddComponent<eng::GuiButton>());
        m_Root->m_btnNextHero = eng::Ref<eng::GuiButton>(
            eng::SceneObject::Create("Next", object)->AddComponent<eng::GuiButton>());
        // The template is found by its path, so this works only after the base SetUp has
        // registered it.
        m_Root->m_HeroDetailInfoGuiPrefab = NObjectTemplate::Find(kInfoPath);
        m_Root->m_HeroDetailInfoParent = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Info", object));
        for (int i = 0; i < 3; ++i) {
            m_Root->m_SideArrow.emplace_back(eng::SceneObject::Create("Arrow" + std::to_string(i), object));
        }
        // The stage is set before the first frame runs, since that frame is when the root picks
        // its mode and title.
        m_Session->SetCurrentStage(NSceneStage::SceneStage_Hero);
    }
    std::string Title() const { return m_Root->m_txModeName->Text(); }

    NSceneHeroV3RootGui* m_Root = nullptr;
};

TEST_F(HeroRootTest, TheSceneChoosesTheModeOneFrameAfterItStarts) {
    for (bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "entered on a hero's detail" : "entered on the troop");
        // The root chooses its mode only once after its start, so each pass needs a new screen.
        // The one built by the framework is thrown away at first, and the framework's own teardown
        // at the end pairs with the last SetUp here.
        TearDown();
        SetUp();
        Select(3);
        // The hero and the action must be in place before the frame below, because the root reads
        // them when it chooses between detail and deck.
        m_Session->SetSessionAction(direct ? NSessionAction::SessionAction_HeroDetail
                                           : NSessionAction::SessionAction_None);
        eng::testing::RunFrames(1);
        EXPECT_EQ(m_Root->HeroDetailMode(), direct ? NHeroDetailMode::Detail : NHeroDetailMode::Deck)
            << "chosen at the end of the first frame";
        EXPECT_EQ(Title(), direct ? "Label_Hero_Detail" : "Label_Hero_Manager");
        EXPECT_EQ(m_Root->m_DetailModeCollider->ActiveSelf(), direct);
        EXPECT_EQ(m_Root->Select(), direct);
    }
}

TEST_F(HeroRootTest, LeavingADirectDetailResetsTheActionAndThePanesComeAFrameLate) {
    Select(3);
    m_Session->SetSessionAction(NSessionAction::SessionAction_HeroDetail);
    eng::testing::RunFrames(1);
    ASSERT_EQ(m_Root->HeroDetailMode(), NHeroDetailMode::Detail);
    EXPECT_EQ(m_Session->SessionAction(), NSessionAction::SessionAction_HeroDetail) << "kept while in Detail";
    // Reports the loaded model by hand, as no model is loaded in this test; the info pane is made
    // in answer to this call.
    m_Manager->OnEndInstanceAssetLoad();  // the hero's model has loaded
    EXPECT_EQ(m_Root->CurHeroDetailInfoGui(), nullptr) << "the info pane waits for the end of the frame";
    eng::testing::RunFrames(1);
    ASSERT_NE(m_Root->CurHeroDetailInfoGui(), nullptr);
    EXPECT_EQ(m_Root->CurHeroDetailInfoGui()->Hero(), Hero(3));

    // Action, title and collider change within this call, while the panes are closed only by the
    // next frame, so the checks stand on both sides of that frame.
    m_Root->SetHeroDetailMode(NHeroDetailMode::Deck, false, false);
    EXPECT_EQ(m_Session->SessionAction(), NSessionAction::SessionAction_None);
    EXPECT_EQ(Title(), "Label_Hero_Manager");
    EXPECT_FALSE(m_Root->m_DetailModeCollider->ActiveSelf());
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Root->CurHeroDetailInfoGui(), nullptr) << "the mode change closes the panes";
    EXPECT_TRUE(m_Root->Select()) << "the list's selection box stays allowed";
}

TEST_F(HeroRootTest, TheShowcaseButtonFollowsTheHeroShownInTheDetail) {
    // Hero 1's row (1001) has a showcase, hero 2's (1002) none.
    m_Data->m_CardDataMap.Find(1001)->m_ShowcaseId = 73;
    m_Root->m_BtnShowcase = eng::Ref<eng::GuiButton>(
        eng::SceneObject::Create("Showcase", &m_Root->Owner())->AddComponent<eng::GuiButton>());
    struct Case {
        std::uint64_t hero;
        bool enabled;
    };
    // Entered on the hero with a showcase, then on one without, then back: each detail decides.
    const Case cases[] = {{1, true}, {2, false}, {1, true}};
    // The third row returns to the hero with a showcase to prove that the button is enabled again,
    // not only switched off once. No frame runs in between, so the button has to be right as soon
    // as the mode is set, even from detail to detail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero);
        Select(c.hero);
        m_Root->SetHeroDetailMode(NHeroDetailMode::Detail, false, false);
        EXPECT_EQ(m_Root->m_BtnShowcase->IsEnabled(), c.enabled);
    }
}

TEST_F(HeroRootTest, TitlesFollowTheSceneStage) {
    struct Case {
        NSceneStage stage;
        std::string detail, deck;
    };
    // The Challenge row gives an empty key for both modes, meaning that this stage has no title of
    // its own.
    const Case cases[] = {
        {NSceneStage::SceneStage_GuildDeck, "Label_Guild_Detail", "Label_Guild_Manager"},
        {NSceneStage::SceneStage_SurvivalDeck, "Label_DeathTemple_Deatil", "Label_DeathTemple_Manager"},
        {NSceneStage::SceneStage_InfinityDeck, "Label_Infinity_Deatil", "Label_Infinity_Manager"},
        {NSceneStage::SceneStage_ArenaDeck, "Label_Arena_Detail", "Label_Arena_Manager"},
        {NSceneStage::SceneStage_Challenge, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NSceneHeroV3RootGui::ModeTitleKey(c.stage, true), c.detail);
        EXPECT_EQ(NSceneHeroV3RootGui::ModeTitleKey(c.stage, false), c.deck);
    }
    // Lets the root set its first title, so that there is a text to keep when the stage without
    // titles is entered below.
    eng::testing::RunFrames(1);
    ASSERT_EQ(Title(), "Label_Hero_Manager");
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Challenge);
    Select(3);
    m_Root->SetHeroDetailMode(NHeroDetailMode::Detail, true, false);
    EXPECT_EQ(Title(), "Label_Hero_Manager") << "a stage without titles leaves the title";
}

TEST_F(HeroRootTest, PreviousAndNextWalkTheListOrderWithoutWrappingAround) {
    // The buttons walk this sorted list and not the whole inventory: heroes 3, 4 and 5 are the
    // only stops, with 3 as the first and 5 as the last.
    NCardTroopInven::AddSortCard({Hero(3), Hero(4), Hero(5)});
    Select(3);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(m_Root->m_btnPreHero->Owner().ActiveSelf()) << "Deck mode shows neither";
    m_Root->SetHeroDetailMode(NHeroDetailMode::Detail, true, false);
    EXPECT_TRUE(m_Root->m_btnPreHero->Owner().ActiveSelf());
    EXPECT_FALSE(m_Root->m_btnPreHero->IsEnabled()) << "the first hero has none before it";
    EXPECT_TRUE(m_Root->m_btnNextHero->IsEnabled());
    // The handler is called directly, past the disabled button, so the limit at the start of the
    // list must hold in the handler too; the selection stays on 3.
    m_Root->OnClick_PrepHero();
    EXPECT_EQ(m_Session->SelectCardGuid(), "3");
    // Two steps lead from 3 over 4 to 5, the end of the list.
    m_Root->OnClick_NextHero();
    m_Root->OnClick_NextHero();
    EXPECT_EQ(m_Session->SelectCardGuid(), "5");
    EXPECT_EQ(m_Root->HeroDetailMode(), NHeroDetailMode::Detail);
    EXPECT_TRUE(m_Root->m_btnPreHero->IsEnabled());
    EXPECT_FALSE(m_Root->m_btnNextHero->IsEnabled()) << "the last hero has none after it";
    EXPECT_EQ(m_Root->m_btnNextHero->GetState(), eng::GuiButton::State::Disabled);
    // One more step at the end must neither wrap round to 3 nor clear the selection.
    m_Root->OnClick_NextHero();
    EXPECT_EQ(m_Session->SelectCardGuid(), "5");
}

TEST_F(HeroRootTest, TheListSlidesSilentlyOnceAndTheSideArrowsAlternate) {
    auto* toggle = eng::SceneObject::Create("TgHeroInven")->AddComponent<eng::GuiToggle>();
    // The toggle reaches the root by the method's name, so renaming OnChange_HeroInven would cut
    // the link between the list's toggle and the root.
    toggle->onChange.emplace_back(m_Root, "OnChange_HeroInven");
    m_Root->m_TgHeroInven = eng::Ref<eng::GuiToggle>(toggle);
    EXPECT_FALSE(m_Root->InvenSound());
    m_Root->OpenHeroInven(true);
    EXPECT_TRUE(m_Root->m_OpenHeroInven);
    EXPECT_TRUE(m_Root->InvenSound()) << "the first slide was silent; every later one sounds";
    // The outer two arrows share one state and the middle one has the opposite: open shows only
    // index 1, closed shows 0 and 2.
    EXPECT_FALSE(m_Root->m_SideArrow[0]->ActiveSelf());
    EXPECT_TRUE(m_Root->m_SideArrow[1]->ActiveSelf());
    EXPECT_FALSE(m_Root->m_SideArrow[2]->ActiveSelf());
    m_Root->OpenHeroInven(false);
    EXPECT_TRUE(m_Root->m_SideArrow[0]->ActiveSelf());
    EXPECT_FALSE(m_Root->m_SideArrow[1]->ActiveSelf());
    EXPECT_TRUE(m_Root->m_SideArrow[2]->ActiveSelf());
}

TEST_F(HeroRootTest, TheFormationLabelsCountNoFormationAsThreeTwoAndLevelZeroAsOne) {
    NUserInstance* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    user->SetCampTypeLevel(F::FormationType_32, 0);
    m_Root->m_HeroCampLevel =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("CampLevel")->AddComponent<eng::GuiLabel>());
    // The troop has no formation, and a level is filed only for 3-2. The label following that
    // level, first 0 shown as 1 and then 7, proves that the missing formation is read as 3-2.
    NCardTroopInven::SetCampFormation(Base, T1, F::FormationType_None);
    m_Root->UpdateCampType();
    EXPECT_EQ(m_Root->m_HeroCampLevel->Text(), "1");
    user->SetCampTypeLevel(F::FormationType_32, 7);
    m_Root->UpdateCampType();
    EXPECT_EQ(m_Root->m_HeroCampLevel->Text(), "7");
}

TEST_F(HeroRootTest, TheLeaderDialogRefusesNoHeroAndTheTitleHero) {
    NUserInstance* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    // Makes hero 1 the title hero, so choosing it again is refused with a different text from that
    // for no hero at all.
    user->MasterCardInst = Hero(1);
    m_Root->OpenLeaderDlg(nullptr);
    EXPECT_EQ(OkText(), "Incorrect_Information");
    // The first box is closed so that the second check cannot pass or fail on its text.
    CloseBoxes();
    m_Root->OpenLeaderDlg(Hero(1));
    EXPECT_EQ(OkText(), "Message_Hero_LeaderSetErr");
}

// The hero screen entered on a hero's detail, then the detail pane's troop-in button and a marker's tap:
// one troop change goes out, and its reply moves the hero, takes the markers away and re-spawns the troop.
class HeroSceneEndToEndTest : public HeroRootTest {
protected:
    // The player logs in before the hero scene starts.
    void SetUp() override {
        // Calls the SetUp of TroopInTest and skips that of HeroRootTest, which would build the
        // root before the login. The login also brings the heroes in anew with their details
        // unread, and they are left so, because the test counts the request for them.
        TroopInTest::SetUp();
        ASSERT_TRUE(LogInWithHeroes(*m_Session, "troopin", AccountHeroes(), NetUserInfo{}));
        MakeRoot();
    }
};

TEST_F(HeroSceneEndToEndTest, FromTheDetailTheTroopInMarkerSendsOneChangeAndTheReplyRespawnsTheTroop) {
    m_Session->PushSceneStage(NSceneStage::SceneStage_Hero);
    m_Manager->m_SpawnTroopsNo = T1;
    NCardTroopInven::SetCampFormation(Base, T1, F::FormationType_32);
    Select(6);
    m_Session->SetSessionAction(NSessionAction::SessionAction_HeroDetail);
    eng::testing::RunFrames(1);
    // After the first frame the request for the details is at most queued; it is posted only when
    // the queue runs.
    EXPECT_EQ(m_Server->PostCount("CardDetailInfo"), 0u);
    ASSERT_EQ(m_Root->HeroDetailMode(), NHeroDetailMode::Detail);
    // The hero's model is at hand, so the view is built at once: the hero's details are read first, and
    // their reply builds it again.
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("CardDetailInfo"), 1u);
    EXPECT_FALSE(Hero(6)->DirtyFlag);
    eng::testing::RunFrames(1);
    NHeroDetailInfoGui* info = m_Root->CurHeroDetailInfoGui();
    ASSERT_NE(info, nullptr);

    // The button in the detail leads back to deck mode and puts up one marker for each of the five
    // slots.
    info->OnClick_TroopIn();
    EXPECT_EQ(m_Root->HeroDetailMode(), NHeroDetailMode::Deck);
    ASSERT_EQ(m_Deck->TroopInGuiList().size(), 5u);
    // The change is counted from here, and the spawn list is emptied, so that only what the tap
    // causes is measured and not the spawns made while the scene was opening.
    const std::size_t posted = m_Server->PostCount("TroopsCardChange");
    m_Manager->spawned.clear();
    m_Deck->FindHeroTroopInGui(1)->OnClick_TroopIn();  // melee in front: no question
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("TroopsCardChange"), posted + 1);
    // Hero 6 takes slot 1 from hero 1. A position of 0 means that a hero is not in the troop.
    EXPECT_EQ(Hero(6)->GetDeckSlotPos(Base, T1), 1);
    EXPECT_EQ(Hero(1)->GetDeckSlotPos(Base, T1), 0) << "the hero that stood there left the troop";
    EXPECT_TRUE(m_Deck->TroopInGuiList().empty());
    EXPECT_EQ(m_Manager->spawned, std::vector<NTroopsNo>{T1}) << "the troop is spawned again";
    const std::optional<testing_gameserver::AccountStore::Account> account = m_Server->FindAccount("troopin");
    ASSERT_TRUE(account);
    for (const NetCardInfo& hero : account->heroes) {
        if (hero.card_seq == 6 || hero.card_seq == 1) {
            EXPECT_EQ(hero.GetDeckSlotPos(Base, T1), hero.card_seq == 6 ? 1 : 0) << "the stand-in agrees";
        }
    }
}

}  // namespace
