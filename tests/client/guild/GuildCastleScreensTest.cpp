// The guild castle and its gates, the formation panels, the gate management dialog with its slot markers,
// and the lending screens: the pool list, the send dialog and a pool hero's detail.
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NAbilityData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/war/NGuildCastleGateGui.h"
#include "client/guild/war/NGuildSendTroopListGui.h"
#include "client/guild/war/NGuildTroopInGui.h"
#include "client/guild/war/NPanelGuildCamp.h"
#include "client/guild/war/NPanelGuildCampEnhance.h"
#include "client/guild/war/NPanelGuildCastleDlg.h"
#include "client/guild/war/NPanelGuildGateManagementDlg.h"
#include "client/guild/war/NPanelGuildHeroDetailDlg.h"
#include "client/guild/war/NPanelGuildSendDeckTroopDlg.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiWidget.h"
#include "engine/testing/Testing.h"
#include "engine/text/TextFormat.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"
#include "tests/support/DialogStack.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// These two sequence numbers tell the sides apart. Belong and Enemy push guild records under them
// into the same NGuildInven, and a gate widget is told by number whose castle to draw.
constexpr std::uint64_t kOwn = 9;
constexpr std::uint64_t kEnemy = 77;

// The fixture builds the client's stores by hand and offers three kinds of helper. Belong, Enemy
// and Lend put guild state into the store, Make opens a dialog on top of it, and Text, Shown,
// Question and Refusal read back what the player would see. Belong comes first in a test that uses
// Enemy or Lend with a slot, since those build on the player's own guild and castle.
class GuildCastleScreensTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen<NGuildManager>();
        eng::testing::RunFrames(1);
        eng::SceneObject* stores = eng::SceneObject::Create("Stores");
        // The fixture keeps plain pointers to the components that tests reach into. The scene
        // object "Stores" holds the components, so these pointers are borrowed and must not be
        // deleted here.
        m_Data = stores->AddComponent<NDataManager>();
        stores->AddComponent<NUserInstance>();
        m_Guild = stores->AddComponent<NGuildInven>();
        // Rows 83 and 103 are the stand-in defenders; 1001 to 1004 heroes of grades 3 to 6, each its own
        // family but 1004, of 1001's family.
        std::vector<NCardData> rows;
        for (const auto& [index, grade, group] : std::vector<std::tuple<int, int, int>>{
                 {83, 3, 83}, {103, 3, 103}, {1001, 3, 1}, {1002, 4, 2}, {1003, 5, 3}, {1004, 6, 1}}) {
            NCardData row;
            row.m_CardIndex = index;
            row.m_InitGrade = grade;
            row.m_CardGroup = group;
            // The icon name carries the row's index, so a test can tell from a sprite name alone
            // which hero a slot shows: row 1002 reads as "hero1002".
            row.m_IconName = "hero" + std::to_string(index);
            // The hero rows all name ability 1, which is the single row put into the ability table
            // below. A hero row with another ability number would need its own row there.
            row.m_AbilityDataId = 1;
            rows.push_back(row);
        }
        heroes::SetCardRows(*m_Data, rows);
        NAbilityData ability;
        ability.m_AbilityIndex = 1;
        testsupport::SetTableRows(m_Data->m_AbilityDataLoad, m_Data->m_AbilityDataMap, {ability},
                                  &NAbilityData::m_AbilityIndex);
        // The last chosen gate belongs to the configuration and not to the scene, and one test
        // here changes it. It is set to 1 on the way in and again in TearDown, so that neither an
        // earlier test nor this one leaves its choice behind.
        NConfigManager::SetLastGuildGate(1);
    }
    void TearDown() override {
        NConfigManager::SetLastGuildGate(1);
        ClientTest::TearDown();
    }
    // The player's guild 9, of that grade, in the war state, with a castle whose gates stand at these hit
    // points out of 1,000.
    NGuildInstance& Belong(NGuildWarState war, NGuildGrade grade = NGuildGrade::Master,
                           std::array<std::int64_t, 4> hp = {1000, 1000, 1000, 1000}) {
        // The guild number is set before the record with the same number is pushed, and the
        // player's instance is fetched after that. The result is used without a null check, so the
        // push must already have made the instance. Tests may call this more than once: the
        // formation panel test does so for each case to change war state and grade.
        m_Guild->m_GuildSeq = kOwn;
        m_Guild->SetGuildGrade(grade);
        NetGuildInfo info;
        info.guild_seq = kOwn;
        info.guild_name = "Hearth";
        info.guild_war_state = war;
        m_Guild->Push_GuildInfo(info);
        NGuildInstance& own = *m_Guild->MyGuildInst();
        own.GuildCastleInst->SetNetGuildCastleInfo(Castle(hp));
        return own;
    }
    // Builds a castle record whose gates all have a maximum of 1,000 and level 1; hp[0] belongs to
    // gate 1 and hp[3] to gate 4. The formations are left as the record starts them, so a test
    // that needs one sets it on the returned copy before handing it over.
    static NetGuildCastleInfo Castle(std::array<std::int64_t, 4> hp) {
        NetGuildCastleInfo castle;
        castle.castle_gate_1_max_hp = castle.castle_gate_2_max_hp = castle.castle_gate_3_max_hp =
            castle.castle_gate_4_max_hp = 1000;
        // Hit points go in as given, without a clamp, so that a test can feed a value below 0 and
        // see how the screen treats it.
        castle.castle_gate_1_current_hp = hp[0];
        castle.castle_gate_2_current_hp = hp[1];
        castle.castle_gate_3_current_hp = hp[2];
        castle.castle_gate_4_current_hp = hp[3];
        castle.castle_gate_1_level = castle.castle_gate_2_level = castle.castle_gate_3_level =
            castle.castle_gate_4_level = 1;
        return castle;
    }
    // The enemy of a war, known by name and guild record (its castle not yet received).
    NGuildInstance& Enemy(std::string name) {
        // The enemy's name travels in the war record alone; the guild record pushed below carries
        // just the number. A label that shows the name must therefore take it from the war
        // information.
        NetGuildWarInfo war;
        war.guild_war_seq = 5;
        war.enemy_guild_seq = kEnemy;
        war.enemy_guild_name = std::move(name);
        // Country 2 is what the castle dialog's test later expects to read as Label_Thanatos in
        // the banned nation's label.
        war.ban_country = 2;
        m_Guild->SetGuildWarInfo(war);
        NetGuildInfo info;
        info.guild_seq = kEnemy;
        m_Guild->Push_GuildInfo(info);
        // The caller gets the store's own instance, so giving it a castle later changes what an
        // open dialog finds at its next refresh.
        return *m_Guild->Find_GuildInst(kEnemy);
    }
    // A pool hero of the table row, placed at (gate, slot) when the slot is above 0.
    NTroopDic::CardPtr Lend(std::uint64_t seq, std::uint32_t index, int gate = 0, std::uint8_t slot = 0) {
        // A placed hero is recorded twice: in the card's troop number and slot, and in the
        // castle's troop dictionary through TroopJoin. With slot 0 the second step is left out and
        // the hero stays in the pool. Placing needs the castle that Belong sets up.
        NetGuildCardInfo card;
        card.user_seq = 4000;
        card.card_seq = seq;
        card.card_index = index;
        // The owner's name holds colour markup on purpose, so that the detail dialog's test can
        // check that it is shown as text and does not colour the label.
        card.nick_name = "[ff0000]Bob";
        // Troop numbers follow the gates: 1 is the troop of GateDoor, 2 that of GateWall, and 0
        // stands for a hero outside the gate decks.
        card.troop_num = static_cast<NTroopsNo>(gate);
        card.troop_slot_pos = slot;
        m_Guild->Push_GuildSendTroopsList(card);
        NTroopDic::CardPtr hero = m_Guild->Find_CardInst_InSendTroops(seq);
        hero->DirtyFlag = false;
        if (slot != 0) {
            m_Guild->MyGuildInst()->GuildCastleInst->TroopDic.TroopJoin(hero);
        }
        return hero;
    }
    // Opens a dialog through the manager's dialog stack and returns its component. The result is
    // null both when the dialog could not be opened and when its object lacks a T, so a test
    // asserts on it before the first use.
    template <class T>
    T* Make(const char* path) {
        eng::SceneObject* object =
            NManagerBase::sm_BaseInstance->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static std::string Text(const eng::Ref<eng::GuiLabel>& label) { return label ? label->Text() : "<none>"; }
    // Looks at the object's own active flag and not at its parents'. A missing object reads as
    // hidden, so a check for hidden does not prove that the object exists.
    static bool Shown(const eng::Ref<eng::SceneObject>& object) { return object && object->ActiveSelf(); }
    // Reads the yes/no box that is open, or gives an empty text when there is none. A question
    // means the tap passed its checks and waits for the player's answer.
    static std::string Question() {
        return NMessageBoxYesNo::sm_Instance ? NMessageBoxYesNo::sm_Instance->MESSAGE() : std::string();
    }
    // Reads the OK box, in which the screens explain why they refuse a tap. Tests close the box
    // between steps, since a box left open would be read again as the answer to the next tap.
    static std::string Refusal() { return testsupport::OkBoxText(); }
    // Expected texts go through the same lookup as the screens, so the tests compare by key and
    // survive a change of wording or language.
    static std::string L(const char* key) { return NUtil::Localize(key); }

    NDataManager* m_Data = nullptr;
    NGuildInven* m_Guild = nullptr;
};

// A fallen gate shows as destroyed, the first standing one as the target; hit points below 0 read 0.
TEST_F(GuildCastleScreensTest, GateWidgetsMarkTheFallenGatesAndTheNextToAttack) {
    // The four values cover the cases at once. Gate 1 at 0 and gate 3 at -5 are destroyed, gate 2
    // at 500 is the first one standing and so the target, and gate 4 is untouched yet no target,
    // because gate 2 comes before it.
    Belong(NGuildWarState::None, NGuildGrade::Master, {0, 500, -5, 1000});
    eng::SceneObject* parent = eng::SceneObject::Create("Gates");
    struct Case {
        NGuildGate gate;
        const char* hp;
        bool destroyed, target;
    };
    const Case cases[] = {{NGuildGate::GateDoor, "0/1000", true, false},
                          {NGuildGate::GateWall, "500/1000", false, true},
                          {NGuildGate::GateTower, "0/1000", true, false},
                          {NGuildGate::GateRoom, "1000/1000", false, false}};
    for (const Case& c : cases) {
        NGuildCastleGateGui* widget = NGuildCastleGateGui::AddTo(*parent, c.gate, 0, 0);
        widget->UpdateGuildCastleGateGui(kOwn);
        EXPECT_EQ(Text(widget->m_TxGateHp), c.hp) << static_cast<int>(c.gate);
        EXPECT_EQ(Shown(widget->m_DestoryGate), c.destroyed) << static_cast<int>(c.gate);
        EXPECT_EQ(Shown(widget->m_TargetGate), c.target) << static_cast<int>(c.gate);
        // The enumerator's own name is the localisation key of the gate, so renaming an enumerator
        // of NGuildGate also changes which text is looked up.
        EXPECT_EQ(Text(widget->m_TxGateName), L(eng::EnumToString(c.gate).c_str()));
    }
}

// An enemy gate nobody defends shows the stand-in defenders by the formation's front line (83 in front, 103
// behind); an own empty gate shows empty slots; a placed hero shows in its slot.
TEST_F(GuildCastleScreensTest, EmptyEnemyGatesShowStandInDefendersAndOwnGatesTheirHeroes) {
    NGuildInstance& own = Belong(NGuildWarState::War);
    NGuildInstance& enemy = Enemy("Rivals");
    NetGuildCastleInfo enemyCastle = Castle({1000, 1000, 1000, 1000});
    // Formation 32 is set for gate 1, the gate the widget below draws. It decides which slots
    // count as front: the first two get row 83 and the other three row 103.
    enemyCastle.gate_1_formation = NFormationType::FormationType_32;
    enemy.GuildCastleInst->SetNetGuildCastleInfo(enemyCastle);
    eng::SceneObject* parent = eng::SceneObject::Create("Gates");
    NGuildCastleGateGui* widget = NGuildCastleGateGui::AddTo(*parent, NGuildGate::GateDoor, 0, 0);
    // Collects the sprite names at the moment of the call, in slot order, so it has to be called
    // again after each update of the widget. An empty name stands for a slot without a hero.
    const auto icons = [&] {
        std::vector<std::string> names;
        for (const auto& sprite : widget->m_SpDeckList) {
            names.push_back(sprite->SpriteName());
        }
        return names;
    };
    widget->UpdateGuildCastleGateGui(kEnemy);
    EXPECT_EQ(icons(), (std::vector<std::string>{"hero83", "hero83", "hero103", "hero103", "hero103"}));
    EXPECT_TRUE(Shown(widget->m_NoneGateTroop));

    widget->UpdateGuildCastleGateGui(kOwn);
    EXPECT_EQ(icons(), (std::vector<std::string>(5, "")));
    // Slots count from 1, so the hero of row 1002 in slot 2 appears as the second entry of the
    // list, at index 1. A single hero is enough to turn the undefended marker off.
    own.GuildCastleInst->UpdateTroopSimple(NTroopsNo::TroopsNo_1, 2, 1002, 31);
    widget->UpdateGuildCastleGateGui(kOwn);
    EXPECT_EQ(icons(), (std::vector<std::string>{"", "hero1002", "", "", ""}));
    EXPECT_FALSE(Shown(widget->m_NoneGateTroop));
}

TEST_F(GuildCastleScreensTest, TheRemainingShareRoundsHalvesToEvenAndShowsAnyShareAboveNothing) {
    const std::pair<float, const char*> cases[] = {{0.0f, "0%"},    {0.004f, "1%"}, {0.125f, "12%"},
                                                   {0.375f, "38%"}, {0.5f, "50%"},  {1.0f, "100%"}};
    for (const auto& [share, text] : cases) {
        EXPECT_EQ(NPanelGuildCastleDlg::BreakthroughPercent(share), text) << share;
    }
    // Country 5 has a label while 6 gives an empty text, so a number past the known countries
    // shows nothing instead of failing.
    EXPECT_EQ(NPanelGuildCastleDlg::GetNationString(5), L("Label_Zen"));
    EXPECT_EQ(NPanelGuildCastleDlg::GetNationString(6), "");
}

// The side shown follows the war state: the enemy's gates once the war runs and its castle came; the enemy's
// name is its players' text and cannot colour the label.
TEST_F(GuildCastleScreensTest, TheCastleTurnsToTheEnemyOnceTheWarRunsAndItsCastleCame) {
    NGuildInstance& own = Belong(NGuildWarState::Ready);
    NGuildInstance& enemy = Enemy("[ff0000]Rivals");
    auto* castle = Make<NPanelGuildCastleDlg>(NPanelGuildCastleDlg::kPath);
    ASSERT_NE(castle, nullptr);
    castle->UpdateGuildCastleDlg();
    EXPECT_FALSE(castle->ShowsEnemy());
    EXPECT_TRUE(Shown(castle->m_StateContainers[1]));
    // The expected text is the escaped name, built with the label's own function. The brackets of
    // the name must arrive as characters, while the colour in the banned nation's label below
    // comes from the dialog itself and stays markup.
    EXPECT_EQ(Text(castle->m_lbEnemyGuildName), eng::GuiLabel::EscapeMarkup("[ff0000]Rivals"));
    EXPECT_EQ(
        Text(castle->m_lbBanNation),
        eng::TextFormat::Format("{0} : [ff0000]{1}[ffffff]", L("Guild_War_BanNation"), L("Label_Thanatos")));

    // The war state alone must not turn the view. Until the enemy's castle record has arrived
    // there are no gates to draw, so the dialog stays on the player's side.
    own.SetWar_State(NGuildWarState::War);
    castle->UpdateGuildCastleDlg();
    EXPECT_FALSE(castle->ShowsEnemy()) << "the enemy castle has not come";
    EXPECT_TRUE(Shown(castle->m_OurGateParent));
    // Gate 1 has fallen and the other three are whole, which leaves 3,000 of 4,000 hit points and
    // gives the 75% expected below.
    enemy.GuildCastleInst->SetNetGuildCastleInfo(Castle({0, 1000, 1000, 1000}));
    // The tap on the button for the player's own guild is also what redraws the dialog here, since
    // no update is called after the castle record came. The enemy side must appear all the same.
    castle->OnClick_OurGuild();
    EXPECT_TRUE(castle->ShowsEnemy()) << "the side follows the war state, not the button";
    EXPECT_TRUE(Shown(castle->m_EnemyGateParent));
    EXPECT_FALSE(Shown(castle->m_OurGateParent));
    EXPECT_EQ(Text(castle->m_lbEnemyBreakthroughRatio), "75%");

    // Leaving the war turns the view back even though the enemy's castle is still in the store, so
    // both conditions are needed at every refresh.
    own.SetWar_State(NGuildWarState::Rest);
    castle->UpdateGuildCastleDlg();
    EXPECT_FALSE(castle->ShowsEnemy());
    EXPECT_TRUE(Shown(castle->m_StateContainers[0]));
}

// The phase countdown: the last minute of Ready shows "start soon", Rest always the remaining time.
TEST_F(GuildCastleScreensTest, ThePhaseLabelCountsDownAndNamesTheLastMinuteOfReady) {
    NGuildInstance& own = Belong(NGuildWarState::Ready);
    Enemy("Rivals");
    // Half a minute lies inside the last minute of Ready. The extra half second keeps the time
    // left away from a whole second, so the moment between the dialog's reading of the clock and
    // the expectation's does not change the text.
    const eng::DateTime soon = NSession::ServerNow().Add(eng::TimeSpan::FromSeconds(30.5));
    // Both phases end at the same instant, so the difference between the two labels below can come
    // from the war state alone.
    m_Guild->GuildWarInst()->m_NetGuildWarInfo.ready_dt = soon;
    m_Guild->GuildWarInst()->m_NetGuildWarInfo.rest_dt = soon;
    auto* castle = Make<NPanelGuildCastleDlg>(NPanelGuildCastleDlg::kPath);
    ASSERT_NE(castle, nullptr);
    castle->RefreshCastleInfo(true);
    castle->RefreshEnemyCastleInfo(true);
    // The dialog is updated by direct call, so the label is current when it is read on the next
    // line and no frame has to pass.
    castle->Update();
    EXPECT_EQ(Text(castle->m_TxGuildWarTime), L("Guild_War_StartSoon"));
    own.SetWar_State(NGuildWarState::Rest);
    castle->Update();
    EXPECT_EQ(Text(castle->m_TxGuildWarTime),
              eng::TextFormat::Format("{0} {1}", L("Fomat_PeriodTime_Colon"),
                                      NUtil::GetTimeString(soon - NSession::ServerNow())));
}

TEST_F(GuildCastleScreensTest, FormationEnhancementCostsByLevelAndStopsAtTheTopLevel) {
    // The cost is the level times a price that itself rises with the level: 10,000 at level 1,
    // 10,300 at levels 9 and 10, and 12,400 at level 79. Level 9 therefore costs 9 * 10,300 =
    // 92,700.
    const std::pair<int, std::int64_t> costs[] = {{1, 10000}, {9, 92700}, {10, 10 * 10300}, {79, 79 * 12400}};
    for (const auto& [level, cost] : costs) {
        EXPECT_EQ(NPanelGuildCampEnhance::EnhanceCost(level), cost) << level;
    }
    NGuildInstance& own = Belong(NGuildWarState::None);
    auto* camp = Make<NPanelGuildCamp>(NPanelGuildCamp::kPath);
    ASSERT_NE(camp, nullptr);
    // Level 80 is the top. The tap on the current formation is answered with a refusal and the
    // enhancement panel must not open behind it.
    own.GuildCastleInst->SetDeckCampLevel(NFormationType::FormationType_32, 80);
    camp->OnClick_CampType32();
    EXPECT_EQ(Refusal(), L("Message_GuildRf_MaxRfErr")) << "gate 1 has no formation: 32 is its current one";
    EXPECT_FALSE(NPanelGuildCampEnhance::sm_Instance);
    NOkMessageBox::CloseMessageBox();

    // A stored level of 0, a formation not enhanced yet, is read as level 1, so the panel offers
    // the first step at 10,000 and not at a cost of 0.
    own.GuildCastleInst->SetDeckCampLevel(NFormationType::FormationType_32, 0);
    camp->OnClick_CampType32();
    NPanelGuildCampEnhance* enhance = NPanelGuildCampEnhance::sm_Instance.Get();
    ASSERT_NE(enhance, nullptr);
    EXPECT_EQ(enhance->m_CampLevel, 1);
    EXPECT_EQ(enhance->m_CampEnhanceCost, 10000);

    // The same kind of tap has two meanings: on the formation in use it opens the enhancement, on
    // another one it asks whether to change to it.
    camp->OnClick_CampType23();
    EXPECT_EQ(Question(), eng::TextFormat::Format(L("Message_Guild_FormationChange"), L("CampType_23_Name")));
}

// The mended fault: a second troop-in without an answer between them used to leave two markers on every
// slot, one for a hero no longer chosen.
TEST_F(GuildCastleScreensTest, ASecondTroopInLeavesOneMarkerPerSlot) {
    Belong(NGuildWarState::None);
    auto* gates = Make<NPanelGuildGateManagementDlg>(NPanelGuildGateManagementDlg::kPath);
    ASSERT_NE(gates, nullptr);
    gates->SetGuildGate(NGuildGate::GateDoor);
    gates->UpdateGuildGateManagementDlg();
    gates->UpdateGuildTroopIn();
    ASSERT_EQ(gates->m_GuildTroopInList.size(), 5u);
    gates->UpdateGuildTroopIn();
    // Running a frame lets markers that were dropped by the second call really leave the scene, so
    // that the count below sees the final state.
    eng::testing::RunFrames(1);
    EXPECT_EQ(gates->m_GuildTroopInList.size(), 5u);
    int standing = 0;
    for (const auto& marker : gates->m_GuildTroopInList) {
        // A reference whose marker is gone reads as false. Counting the live ones checks that the
        // five entries are five standing markers and not entries left from the first call.
        standing += marker ? 1 : 0;
    }
    EXPECT_EQ(standing, 5);
    gates->ClearGuildTroopIn();
    EXPECT_TRUE(gates->m_GuildTroopInList.empty());
}

// The gate's troop stands in the layout of its formation (32 without one); a slot outside the layout's cards
// stands nowhere; the engineer send wants material.
TEST_F(GuildCastleScreensTest, TheGateShowsItsTroopInItsFormationAndTheEngineerWantsMaterial) {
    Belong(NGuildWarState::None);
    // Three heroes test three rules. Hero 11 stands at gate 1 in slot 2, hero 12 asks for slot 9,
    // which the layout does not have, and hero 13 belongs to gate 2 and must not appear in the
    // dialog for gate 1.
    const NTroopDic::CardPtr second = Lend(11, 1001, 1, 2);
    Lend(12, 1002, 1, 9);
    Lend(13, 1003, 2, 1);
    auto* gates = Make<NPanelGuildGateManagementDlg>(NPanelGuildGateManagementDlg::kPath);
    ASSERT_NE(gates, nullptr);
    gates->SetGuildGate(NGuildGate::GateDoor);
    gates->UpdateGuildGateManagementDlg();
    EXPECT_TRUE(Shown(gates->m_TroopList[0]));
    EXPECT_FALSE(Shown(gates->m_TroopList[1]));
    std::vector<std::uint64_t> shown;
    eng::SceneObject* layout = gates->m_TroopList[0].Get();
    for (int i = 0; i < layout->ChildCount(); ++i) {
        const auto* card = layout->GetChild(i)->GetComponent<NUpdateCardInstInfo>();
        // A position without a hero is noted as 0, so the list keeps the places apart: {0, 11, 0,
        // 0, 0} says that hero 11 stands in the second position and the rest are empty.
        shown.push_back(card && card->Card_Inst() ? card->Card_Inst()->Card_Seq() : 0);
    }
    EXPECT_EQ(shown, (std::vector<std::uint64_t>{0, 11, 0, 0, 0}));
    EXPECT_EQ(Text(gates->m_TxFormation), L("FormationType_32"));
    EXPECT_EQ(Text(gates->m_TxGateHp), "HP: 1000");
    EXPECT_EQ(Text(gates->m_TxGateAddPointPer), "") << "no material";

    // The number of waiting requests is taken after the dialog has made its own, so an unchanged
    // number proves that the refused tap sent nothing.
    const std::size_t pending = NSession::PendingCount();
    gates->OnClick_GuildCastleEngineerSend();
    EXPECT_EQ(Refusal(), L("Message_Guild_Engineer_NoSelect"));
    EXPECT_EQ(NSession::PendingCount(), pending);
    NOkMessageBox::CloseMessageBox();
    // A hero that already stands at a gate is accepted as material as well. With one chosen, the
    // same button gets past its check and asks for confirmation before anything is sent.
    ASSERT_TRUE(gates->AddSelectCardEnhance(second));
    EXPECT_EQ(gates->EngineerMaterials(), (std::vector<std::uint64_t>{11}));
    gates->OnClick_GuildCastleEngineerSend();
    EXPECT_EQ(Question(), L("Message_Guild_Engineer_Send"));
}

// Formations change only out of the war phases and with the send-troop authority.
TEST_F(GuildCastleScreensTest, TheFormationPanelOpensOnlyOutOfTheWarPhasesWithTheAuthority) {
    struct Case {
        NGuildWarState war;
        NGuildGrade grade;
        const char* refusal;  // null: the panel opens
    };
    // The war state is checked for the master, who has the authority, and the authority in a state
    // that allows changes. Each refusal thus has one possible cause.
    const Case cases[] = {{NGuildWarState::Rest, NGuildGrade::Master, "CantDeckEditGuildInWar"},
                          {NGuildWarState::Ready, NGuildGrade::Master, "CantDeckEditGuildInWar"},
                          {NGuildWarState::Matching, NGuildGrade::Normal, "ERROR_GUILD_PERMISSION"},
                          {NGuildWarState::Matching, NGuildGrade::Master, nullptr},
                          {NGuildWarState::None, NGuildGrade::Master, nullptr}};
    for (const Case& c : cases) {
        Belong(c.war, c.grade);
        auto* gates = Make<NPanelGuildGateManagementDlg>(NPanelGuildGateManagementDlg::kPath);
        ASSERT_NE(gates, nullptr);
        // The dialog's own asks find no server here: their failure boxes go before the tap.
        eng::testing::RunFrames(2);
        NOkMessageBox::CloseMessageBox();
        gates->OnClick_OpenCampSelectDlg();
        // When the panel may open, the expected text is empty, which means that no box stands at
        // all. This works because the box was closed just before the tap.
        EXPECT_EQ(Refusal(), c.refusal ? L(c.refusal) : "") << static_cast<int>(c.war);
        eng::testing::RunFrames(1);
        EXPECT_EQ(NPanelGuildCamp::sm_Instance != nullptr, c.refusal == nullptr) << static_cast<int>(c.war);
        NOkMessageBox::CloseMessageBox();
        if (NPanelGuildCamp* camp = NPanelGuildCamp::sm_Instance.Get()) {
            // The panel is found through a static instance, so it is destroyed at once. If it
            // lived on, the next case would find it and take it for one opened by its own tap.
            eng::World::DestroyImmediate(&camp->Owner());
        }
        eng::World::DestroyImmediate(&gates->Owner());
    }
}

// A marker places only a chosen pool hero, and only out of the war phases: nothing goes out otherwise (no
// choice reads as card 0, which used to go out as a placement of nothing).
TEST_F(GuildCastleScreensTest, ATroopInMarkerRefusesWithoutAChosenHeroOrDuringTheWar) {
    NGuildInstance& own = Belong(NGuildWarState::None);
    Lend(11, 1001);
    Lend(0, 1002);  // a broken card list's hero without a number: no choice must find it
    NSession* session = NSession::Existing();
    ASSERT_NE(session, nullptr);
    // The marker is put on a bare object without the gate dialog around it, which shows that it
    // takes the chosen hero from the session and the war state from the guild store.
    auto* marker = eng::SceneObject::Create("Marker")->AddComponent<NGuildTroopInGui>();
    marker->InitTroopIn(1);
    const std::size_t pending = NSession::PendingCount();
    // The choice is kept as text. An empty text means no choice, "0" would match the hero without
    // a number lent above and must still be refused, and "999" is a number that no pool hero has.
    for (const char* chosen : {"", "0", "999"}) {
        session->SetSelectCardGuid(chosen);
        marker->OnClick_GuildTroopIn();
        EXPECT_EQ(Refusal(), L("NotExistCard")) << chosen;
        NOkMessageBox::CloseMessageBox();
    }
    // Hero 11 is in the pool, so the check for a chosen hero passes and the refusal now comes from
    // the war state. The number of requests compared below covers all four taps.
    session->SetSelectCardGuid("11");
    own.SetWar_State(NGuildWarState::Rest);
    marker->OnClick_GuildTroopIn();
    EXPECT_EQ(Refusal(), L("Cant_Gate_Deck_In_War"));
    EXPECT_EQ(NSession::PendingCount(), pending);
}

// The pool list: an empty pool says so and counts 0 of 40; sorting by name orders as by grade.
TEST_F(GuildCastleScreensTest, ThePoolListCountsItsHeroesAndSortsNameLikeGrade) {
    Belong(NGuildWarState::None);
    NGuildSendTroopListGui* list = NGuildSendTroopListGui::AddTo(*eng::SceneObject::Create("Root"), 0, 0);
    list->SetPoupList(&GameSort::SortTool::CardInvenMaterial);
    list->SetEmptyMessage("empty");
    list->UpdateGuildSendTroopListGui();
    EXPECT_EQ(Text(list->m_Counter), "0 / 40");
    EXPECT_EQ(Text(list->m_lbEmptyMessage), "empty");
    EXPECT_TRUE(list->m_lbEmptyMessage->Owner().ActiveSelf());

    // The grades are 4, 3 and 5 in the order of lending, so greatest first gives 13, 11, 12. That
    // differs from the lending order and from its reverse, so an unsorted list cannot pass.
    Lend(11, 1002);
    Lend(12, 1001);
    Lend(13, 1003);
    const auto order = [&](GameSort::SortType sort) {
        // The sort is chosen as a player would, by setting the text in the popup. The list reads
        // that text at its next update, so the update has to follow.
        list->m_PopupSort->SetValue(GameSort::SortTool::GetSortString(sort));
        list->UpdateGuildSendTroopListGui();
        std::vector<std::uint64_t> seqs;
        eng::SceneObject& rows = list->mGrid->Owner();
        for (int i = 0; i < rows.ChildCount(); ++i) {
            const auto* card = rows.GetChild(i)->GetComponent<NUpdateCardInstInfo>();
            // Inactive rows and rows without a hero are passed over, so the result holds just the
            // heroes a player can see, in the order of the rows.
            if (rows.GetChild(i)->ActiveSelf() && card && card->Card_Inst()) {
                seqs.push_back(card->Card_Inst()->Card_Seq());
            }
        }
        return seqs;
    };
    const std::vector<std::uint64_t> byGrade = order(GameSort::SortType::Grade);
    EXPECT_EQ(byGrade, (std::vector<std::uint64_t>{13, 11, 12})) << "the toggle starts on: greatest first";
    EXPECT_EQ(order(GameSort::SortType::Name), byGrade);
    EXPECT_FALSE(list->m_lbEmptyMessage->Owner().ActiveSelf());
    EXPECT_EQ(Text(list->m_Counter), "3 / 40");
}

// The send dialog fills the first gap and sends the slots in order; lending is closed during Ready and War
// and asks first otherwise.
TEST_F(GuildCastleScreensTest, TheSendDialogFillsGapsInSlotOrderAndRefusesDuringTheWar) {
    NGuildInstance& own = Belong(NGuildWarState::None);
    auto* send = Make<NPanelGuildSendDeckTroopDlg>(NPanelGuildSendDeckTroopDlg::kPath);
    ASSERT_NE(send, nullptr);
    // These heroes are made directly and not lent to the pool: the dialog handles heroes that the
    // player is about to lend.
    const auto hero = [](std::uint64_t seq, std::uint32_t index) { return heroes::Card(seq, index); };
    const NTroopDic::CardPtr a = hero(1, 1001);
    const NTroopDic::CardPtr b = hero(2, 1002);
    const NTroopDic::CardPtr c = hero(3, 1003);
    ASSERT_TRUE(send->AddSelectCard(a));
    ASSERT_TRUE(send->AddSelectCard(b));
    ASSERT_TRUE(send->AddSelectCard(c));
    // Heroes 1001 and 1004 share group 1, so the second is refused although it is a different card
    // of another grade. The text of the refusal shows that the family is the reason.
    EXPECT_FALSE(send->AddSelectCard(hero(4, 1004)));
    EXPECT_EQ(Refusal(), L("GuildSendTroop_SamHeroError")) << "1004 is of 1001's family";
    NOkMessageBox::CloseMessageBox();
    ASSERT_TRUE(send->RemoveSelectCard(*b));
    EXPECT_FALSE(Shown(eng::Ref<eng::SceneObject>(&send->m_CardInstInfoList[1]->Owner())));
    // Hero 2 comes back into the gap in the middle and not to the end, so the order is 1, 2, 3.
    // Appending would have given 1, 3, 2.
    ASSERT_TRUE(send->AddSelectCard(b));
    EXPECT_EQ(send->SelectedSeqs(), (std::vector<std::uint64_t>{1, 2, 3}));
    // Here the first slot stays empty. The list to be sent skips the gap and must not carry a 0
    // for it.
    ASSERT_TRUE(send->RemoveSelectCard(*a));
    EXPECT_EQ(send->SelectedSeqs(), (std::vector<std::uint64_t>{2, 3}));

    for (NGuildWarState war : {NGuildWarState::Ready, NGuildWarState::War}) {
        own.SetWar_State(war);
        send->OnClick_SendDeckTroop();
        EXPECT_EQ(Refusal(), L("Cant_Troop_Send_In_War"));
        EXPECT_FALSE(NMessageBoxYesNo::sm_Instance);
        NOkMessageBox::CloseMessageBox();
    }
    // In Rest lending is open, though placing heroes at the gates is refused in that state. Heroes
    // 2 and 3 are still chosen, so there is something to send and the dialog asks first.
    own.SetWar_State(NGuildWarState::Rest);
    send->OnClick_SendDeckTroop();
    EXPECT_EQ(Question(), L("DoYouSendTroop"));
}

// The hero list of the send dialog lies below its slots: once a slot shows its hero, a tap on the list's
// first hero still reaches that hero (it reached the slot, so a chosen hero could not be tapped off).
TEST_F(GuildCastleScreensTest, TheSendDialogsHeroListLiesClearOfItsSlots) {
    Belong(NGuildWarState::None);
    auto* send = Make<NPanelGuildSendDeckTroopDlg>(NPanelGuildSendDeckTroopDlg::kPath);
    ASSERT_NE(send, nullptr);
    ASSERT_TRUE(send->m_HeroDeckInvenGuiObj);
    eng::SceneObject* grid = send->m_HeroDeckInvenGuiObj->FindChild("Grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->GetComponent<eng::GuiGrid>(), nullptr);
    // Two rows of heroes, as the list lays them out.
    std::vector<eng::GuiWidget*> cards;
    for (int i = 0; i < 4; ++i) {
        auto* card = eng::SceneObject::Create("Card", grid)->AddComponent<eng::GuiWidget>();
        card->SetDimensions(150, 120);
        cards.push_back(card);
    }
    // The cards were added by hand, so the grid is told to lay them out now; until then they have
    // no places worth comparing.
    grid->GetComponent<eng::GuiGrid>()->Reposition();
    for (const eng::Ref<NUpdateCardInstInfo>& slot : send->m_CardInstInfoList) {
        ASSERT_TRUE(slot);
        // An empty slot is switched off, so the slots are switched on here without choosing
        // heroes. It is the shown slot that could cover the list.
        slot->Owner().SetActive(true);
    }
    eng::testing::RunFrames(1);
    for (const eng::Ref<NUpdateCardInstInfo>& slot : send->m_CardInstInfoList) {
        const auto* slotWidget = slot->Owner().GetComponent<eng::GuiWidget>();
        ASSERT_NE(slotWidget, nullptr);
        for (const eng::GuiWidget* card : cards) {
            // The rectangles are compared in world space, as the slots and the cards hang under
            // different parents. Every slot is tested against all four cards.
            EXPECT_FALSE(slotWidget->WorldRect().Overlaps(card->WorldRect())) << slot->Owner().Name();
        }
    }
}

// The lent-hero list's order controls lie clear of the Close button of both dialogs that hold the list: a tap
// on High/Low reached Close and shut the dialog.
TEST_F(GuildCastleScreensTest, ThePoolListsOrderControlsLieClearOfTheDialogsClose) {
    Belong(NGuildWarState::None);
    // Pairs a dialog's close button with the three order controls of its list. Without a list the
    // controls stay empty, and the check for a count of 3 below then stops the test instead of
    // letting an empty loop pass.
    const auto controlsOf = [](eng::SceneObject& dialog, const NGuildSendTroopListGui* list) {
        std::vector<const eng::SceneObject*> controls;
        if (list) {
            controls = {&list->m_ToggleHighLow->Owner(), list->Owner().FindChild("ToggleParent/Btn_HighLow"),
                        &list->m_PopupSort->Owner()};
        }
        return std::pair{dialog.FindChild("Btn_Close"), controls};
    };
    auto* send = Make<NPanelGuildSendDeckTroopDlg>(NPanelGuildSendDeckTroopDlg::kPath);
    auto* gates = Make<NPanelGuildGateManagementDlg>(NPanelGuildGateManagementDlg::kPath);
    ASSERT_NE(send, nullptr);
    ASSERT_NE(gates, nullptr);
    eng::testing::RunFrames(1);
    // The list is placed by each dialog on its own, so the same controls have to be checked in
    // both.
    for (const auto& [close, controls] : {controlsOf(send->Owner(), send->m_SendTroopList.Get()),
                                          controlsOf(gates->Owner(), gates->m_SendTroopList.Get())}) {
        ASSERT_NE(close, nullptr);
        ASSERT_EQ(controls.size(), 3u);
        const eng::Rect closeRect = close->GetComponent<eng::GuiWidget>()->WorldRect();
        for (const eng::SceneObject* control : controls) {
            ASSERT_NE(control, nullptr);
            const auto* widget = control->GetComponent<eng::GuiWidget>();
            ASSERT_NE(widget, nullptr) << control->Name();
            EXPECT_FALSE(closeRect.Overlaps(widget->WorldRect()))
                << close->Parent()->Name() << ": " << control->Name();
        }
    }
}

// A pool hero's detail offers troop-in outside the gate decks, troop-out inside, and the swap only within
// the gate last chosen; its buttons refuse in the war phases and without the authority.
TEST_F(GuildCastleScreensTest, APoolHerosDetailOffersTheButtonsOfItsPlacement) {
    NGuildInstance& own = Belong(NGuildWarState::None);
    struct Case {
        int gate;
        std::uint8_t slot;
        int lastGate;
        bool in, out, swap;
        std::string label;
    };
    // The first hero is in the pool and can go in. The other two stand at gate 2, slot 3, and can
    // go out; the swap depends on the gate last chosen, so it is offered with 2 and missing with
    // 1. The label names the placement, "GateWall - 3" before localisation, and is empty in the
    // pool.
    const Case cases[] = {{0, 0, 1, true, false, false, ""},
                          {2, 3, 2, false, true, true, L("GateWall") + " - 3"},
                          {2, 3, 1, false, true, false, L("GateWall") + " - 3"}};
    std::uint64_t seq = 20;
    for (const Case& c : cases) {
        // The last gate is set before the hero is handed to the dialog, since it takes part in
        // deciding which buttons are shown.
        NConfigManager::SetLastGuildGate(c.lastGate);
        // Counting up first gives the heroes the numbers 21, 22 and 23, so no case finds the hero
        // of an earlier one in the pool.
        const NTroopDic::CardPtr hero = Lend(++seq, 1001, c.gate, c.slot);
        auto* detail = Make<NPanelGuildHeroDetailDlg>(NPanelGuildHeroDetailDlg::kPath);
        ASSERT_NE(detail, nullptr);
        detail->SetCardInst(hero);
        eng::testing::RunFrames(1);
        EXPECT_EQ(Shown(detail->m_btnTroopInObj), c.in) << seq;
        EXPECT_EQ(Shown(detail->m_btnTroopOutObj), c.out) << seq;
        EXPECT_EQ(Shown(detail->m_btnTroopSwapObj), c.swap) << seq;
        EXPECT_EQ(Text(detail->m_TxTroopGate), c.label) << seq;
        // The yellow around the name is the dialog's own markup. The owner's name inside it is
        // escaped, so the red in "[ff0000]Bob" stays plain text.
        EXPECT_EQ(Text(detail->m_TxOwnerName),
                  eng::TextFormat::Format("[ffff00]{0}[ffffff]", eng::GuiLabel::EscapeMarkup("[ff0000]Bob")));
        eng::World::DestroyImmediate(&detail->Owner());
    }

    NConfigManager::SetLastGuildGate(1);
    // The gate dialog is opened first and stays open below the detail, because a troop-in from the
    // detail puts its slot markers into this dialog.
    auto* gates = Make<NPanelGuildGateManagementDlg>(NPanelGuildGateManagementDlg::kPath);
    ASSERT_NE(gates, nullptr);
    gates->SetGuildGate(NGuildGate::GateDoor);
    gates->UpdateGuildGateManagementDlg();
    const NTroopDic::CardPtr free = Lend(40, 1003);
    // The underscore keeps this type from hiding the fixture's Refusal(), which is called in the
    // loop below.
    struct Refusal_ {
        NGuildWarState war;
        NGuildGrade grade;
        const char* refusal;
    };
    const Refusal_ refusals[] = {{NGuildWarState::Rest, NGuildGrade::Master, "Cant_Gate_Deck_In_War"},
                                 {NGuildWarState::None, NGuildGrade::Normal, "ERROR_GUILD_PERMISSION"}};
    for (const Refusal_& r : refusals) {
        own.SetWar_State(r.war);
        m_Guild->SetGuildGrade(r.grade);
        auto* detail = Make<NPanelGuildHeroDetailDlg>(NPanelGuildHeroDetailDlg::kPath);
        detail->SetCardInst(free);
        detail->OnClick_TroopIn();
        EXPECT_EQ(Refusal(), L(r.refusal));
        // A refusal must come before any marker is made; otherwise the player could still tap a
        // slot after being told no.
        EXPECT_TRUE(gates->m_GuildTroopInList.empty());
        NOkMessageBox::CloseMessageBox();
        eng::World::DestroyImmediate(&detail->Owner());
    }
    // The last case left the grade at Normal, so both the war state and the grade are put back
    // before the tap that has to succeed.
    own.SetWar_State(NGuildWarState::None);
    m_Guild->SetGuildGrade(NGuildGrade::Master);
    auto* detail = Make<NPanelGuildHeroDetailDlg>(NPanelGuildHeroDetailDlg::kPath);
    detail->SetCardInst(free);
    detail->OnClick_TroopIn();
    // The tap sends nothing by itself. It stores the hero's number as text in the session, where a
    // marker's tap looks for it, and puts one marker on each of the gate's five slots.
    EXPECT_EQ(NSession::Existing()->SelectCardGuid(), "40");
    EXPECT_EQ(gates->m_GuildTroopInList.size(), 5u);
}

}  // namespace
