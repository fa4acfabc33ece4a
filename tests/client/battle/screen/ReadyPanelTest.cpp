// The ready panel before a mode screen's battle: its cost icon by troop type, the troop laid out by
// formation with the stored formation's name, the way to the deck editor, and the league start's trophy
// check.
#include "client/battle/screen/NPanelGameReadyGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/net/session/NPopupManager.h"
#include "client/gui/NYNMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Makes the screen manager, session and popup list that the panel works with. Tests open the panel
// themselves, since its stage differs from case to case.
class ReadyPanelTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Manager = MakeScreen<NManagerBase>();
        // The session is fetched only after this frame, which gives the manager its first update;
        // the zero step lets no time pass.
        eng::testing::RunFrames(1, 0.0f);
        m_Session = NSession::sm_Session();
        ASSERT_NE(m_Session, nullptr) << "the screen's manager makes the session";
        m_Popups = eng::SceneObject::Create("NPopupManager")->AddComponent<NPopupManager>();
    }
    void TearDown() override {
        // The troop dictionary is static: heroes placed by one test would otherwise turn up in the
        // slots of the next.
        NCardTroopInven::TroopDic().Clear();
        ClientTest::TearDown();
    }
    // Sets the stage before the panel is made, so the panel finds it from its first update on.
    // Building from the registered template brings the slots, layouts and labels the tests read.
    NPanelGameReadyGui* Open(NSceneStage stage) {
        m_Session->SetCurrentStage(stage);
        eng::SceneObject* object = NObjectTemplate::Find(NPanelGameReadyGui::kPath)->Instantiate();
        eng::testing::RunFrames(1, 0.0f);
        return object->GetComponent<NPanelGameReadyGui>();
    }
    // The troop slots shown, by slot: the hero's sequence number, 0 where the slot is hidden.
    static std::vector<std::uint64_t> Slots(const NPanelGameReadyGui& panel) {
        std::vector<std::uint64_t> seqs;
        for (const eng::Ref<NUpdateCardInstInfo>& slot : panel.m_CardInfos) {
            // A slot that is active but holds no hero also gives 0, and the null card is not read.
            const bool shown = slot->Owner().ActiveSelf() && slot->Card_Inst();
            seqs.push_back(shown ? slot->Card_Inst()->CardSeq() : 0);
        }
        return seqs;
    }

    NManagerBase* m_Manager = nullptr;
    NSession* m_Session = nullptr;
    NPopupManager* m_Popups = nullptr;
};

TEST_F(ReadyPanelTest, TheCostIconFollowsTheTroopType) {
    struct Case {
        TroopType type;
        const char* sprite;
    };
    // Invade and guild war have no cost icon and give an empty name. The lookup is static, so no
    // panel is opened.
    const Case cases[] = {{TroopType::Troop_Base, "stamina"},
                          {TroopType::Troop_Pvp, "staminaPvp"},
                          {TroopType::Troop_Invade, ""},
                          {TroopType::Troop_Raid, "icRaidAttack"},
                          {TroopType::Troop_DeathTemple, "staminaSuvival"},
                          {TroopType::Troop_RoadTrial, "staminaRoadTrial"},
                          {TroopType::Troop_GuildWar, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(NPanelGameReadyGui::GetWealthSprite(c.type), c.sprite) << static_cast<int>(c.type);
    }
}

TEST_F(ReadyPanelTest, TheLayoutFollowsTheFormationAndAHeroWithoutAPositionIsLeftOut) {
    for (std::uint64_t seq : {11u, 12u, 13u}) {
        NetCardInfo hero(1001u);
        hero.card_seq = seq;
        // Heroes 11 and 12 get slots 1 and 2 (sequence number minus 10); hero 13 gets 0, which
        // stands for no position. All three share one card id, so only the sequence number tells
        // them apart.
        const std::uint8_t slot = seq == 13 ? 0 : static_cast<std::uint8_t>(seq - 10);
        hero.card_troop_info =
            std::vector<NetCardTroopInfo>{{TroopType::Troop_Base, NTroopsNo::TroopsNo_1, slot}};
        NCardTroopInven::TroopDic().PlacementCard(hero);
    }
    NPanelGameReadyGui* panel = Open(NSceneStage::SceneStage_Story);
    // The heroes were placed under Troop_Base, so the panel is pointed at that troop before it is
    // updated.
    panel->m_troopType = TroopType::Troop_Base;
    panel->UpdateGui(static_cast<NFormationType>(7));
    ASSERT_EQ(panel->m_CampDecks.size(), 5u);
    for (std::size_t i = 0; i < panel->m_CampDecks.size(); ++i) {
        EXPECT_EQ(panel->m_CampDecks[i]->ActiveSelf(), i == 4) << "formation 7 shows the last layout";
    }
    EXPECT_EQ(Slots(*panel), (std::vector<std::uint64_t>{11, 12, 0, 0, 0}));
    // The argument 7 chose the layout but not this name: the test stores no formation of its own,
    // and the label still reads 3-2.
    EXPECT_EQ(panel->m_lbCampName->Text(), "Formation 3-2 Lv.1") << "the name follows the stored formation";

    // Updating the same panel again must switch the layout, turning index 4 off as index 2 comes
    // on. The heroes keep their slots, because a slot belongs to the hero's position and not to
    // the layout.
    panel->UpdateGui(NFormationType::FormationType_41);
    EXPECT_TRUE(panel->m_CampDecks[2]->ActiveSelf());
    EXPECT_FALSE(panel->m_CampDecks[4]->ActiveSelf());
    EXPECT_EQ(Slots(*panel), (std::vector<std::uint64_t>{11, 12, 0, 0, 0}));
}

TEST_F(ReadyPanelTest, ChangingHeroesQueuesThePanelOnlyWhereADeckEditorOpens) {
    struct Case {
        NSceneStage stage;
        NSceneStage editor;  // None: no deck editor
    };
    // The editor column decides both expectations: a named editor means one queued panel and a
    // scene change to it, None means neither.
    const Case cases[] = {
        {NSceneStage::SceneStage_Challenge, NSceneStage::SceneStage_ChallengeDeck},
        {NSceneStage::SceneStage_Story, NSceneStage::SceneStage_Hero},
        {NSceneStage::SceneStage_Friend, NSceneStage::SceneStage_ChallengeDeck},
        // The arena has no deck editor: a queued panel would pop up over a later screen.
        {NSceneStage::SceneStage_Arena, NSceneStage::SceneStage_None},
    };
    for (const Case& c : cases) {
        NPanelGameReadyGui* panel = Open(c.stage);
        // Popup list and session outlive the panel, so both are reset for each row. Without that,
        // the arena row would still see the panel queued and the ChallengeDeck target set by the
        // friend row.
        m_Popups->m_PopupList.clear();
        m_Session->SetToSceneStage(NSceneStage::SceneStage_None);
        panel->OnClick_ChangeHero();
        const bool editor = c.editor != NSceneStage::SceneStage_None;
        EXPECT_EQ(m_Popups->m_PopupList.size(), editor ? 1u : 0u) << static_cast<int>(c.stage);
        EXPECT_EQ(m_Session->ToSceneStage(), c.editor) << static_cast<int>(c.stage);
        eng::World::DestroyImmediate(&panel->Owner());
    }
}

TEST_F(ReadyPanelTest, ALeagueStartAtTheTrophyCapAsksFirst) {
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    NPanelGameReadyGui* panel = Open(NSceneStage::SceneStage_Challenge);
    // The two presses sit on either side of the limit: one trophy below it no question comes, at
    // the limit itself it does. The lower value goes first, because a box left open by the other
    // press would spoil the check for none.
    user->SetTrophy(NConstantsCS::WealthDefine::TROPHY_CNT_MAX - 1);
    panel->OnClick_GameStart();
    EXPECT_FALSE(NYNMessageBox::sm_YNMessageBox) << "below the cap the start goes ahead";
    user->SetTrophy(NConstantsCS::WealthDefine::TROPHY_CNT_MAX);
    panel->OnClick_GameStart();
    EXPECT_TRUE(NYNMessageBox::sm_YNMessageBox) << "exactly at the cap the player confirms";
}

}  // namespace
