// The invasion store's figures: the state by the clock, the mine's curves, the tools as hero cards and their
// placement, and the answers that fill it.
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NInvadeDefenceToolData.h"
#include "client/model/NCardInstance.h"
#include "client/modes/invade/NDefenceToolInstance.h"
#include "client/modes/invade/NInvadeDefenceToolObjGui.h"
#include "client/modes/invade/NInvadeInfoGui.h"
#include "client/modes/invade/NInvadeObjectBaseGui.h"
#include "client/modes/invade/NInvadeTroopGui.h"
#include "client/modes/invade/NPanelInvadeDefenceEnchantDlg.h"
#include "client/modes/invade/NPanelInvadeDefenceToolDlg.h"
#include "client/modes/invade/NPanelInvadeStartDlg.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <optional>
#include <tuple>

namespace {

// Checks the invasion store and the panels that read it, from plain calculations up to dialogs run
// frame by frame. SetUp fills small hero and tool tables whose gaps are deliberate, and the tests
// look tools up through them by group and grade. A test usually writes owned tools into WeaponList
// and placements into WeaponTroopList, creates a panel from its template or by hand, and reads its
// labels and buttons. Requests go through a queue to the test server, so RunQueue has to run
// before posts are counted or answers show in the store.
class InvadeStoreTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        // Group 500: grades 1 to 3 (501 to 503); group 600 has only grade 2; tool 9 names a missing hero.
        std::vector<NCardData> cards;
        // The columns are index, group and grade. Group 500 has rows 500, 501 and 502 for grades
        // 1, 2 and 3, while group 600 starts at grade 2, so a lookup of its grade 1 finds nothing.
        for (const auto& [index, group, grade] : std::vector<std::tuple<int, int, int>>{
                 {500, 500, 1}, {501, 500, 2}, {502, 500, 3}, {600, 600, 2}}) {
            NCardData& card = cards.emplace_back();
            card.m_CardIndex = index;
            card.m_CardGroup = group;
            card.m_InitGrade = grade;
            card.m_IconName = "spCard" + std::to_string(index);
        }
        // The rows are moved into the table and keyed by the member given last, so the local
        // vector must not be used afterwards.
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                                  &NCardData::m_CardIndex);
        std::vector<NInvadeDefenceToolData> tools;
        // Pairs of tool and hero index. Tool 7 leads to hero 500 and tool 8 to 600; no card row
        // has index 999, which gives tool 9 a valid tool row with a broken hero link.
        for (const auto& [id, card] : std::vector<std::pair<int, int>>{{7, 500}, {8, 600}, {9, 999}}) {
            NInvadeDefenceToolData& tool = tools.emplace_back();
            tool.m_Index = id;
            tool.m_Level = 1;
            tool.m_CardIndex = card;
        }
        testsupport::SetTableRows(m_Data->m_xmlInvadeDefenceToolDataLoad, m_Data->m_InvadeDefenceToolDataMap,
                                  std::move(tools), &NInvadeDefenceToolData::m_Index);
    }
};

TEST_F(InvadeStoreTest, TheStateIsShieldToItsEndThenInvadeForThreeDaysThenPeace) {
    using S = NInvadeInven::InvadeState;
    // StateAt takes the time as an argument, so a fixed moment lets the cases sit exactly on the
    // edges without depending on the running clock.
    const eng::DateTime now = eng::DateTime(2026, 3, 10, 12, 0, 0);
    struct Case {
        eng::DateTime shield;
        eng::DateTime invaded;
        S expected;
    };
    // The shield's end is inclusive: ending right now still reads as Shield, and it wins over an
    // invasion at the same moment. The three days are exclusive: one second short of them is
    // Invade, exactly three days is already Peace. Default times, a store never filled, read as
    // Peace.
    const Case cases[] = {
        {now, now.AddDays(-10), S::Shield},
        {now.AddSeconds(1), now, S::Shield},
        {now.AddSeconds(-1), now.AddDays(-3).AddSeconds(1), S::Invade},
        {now.AddSeconds(-1), now.AddDays(-3), S::Peace},
        {eng::DateTime(), eng::DateTime(), S::Peace},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NInvadeInven::StateAt(c.shield, c.invaded, now), c.expected)
            << c.shield.Ticks() << " / " << c.invaded.Ticks();
    }
}

TEST_F(InvadeStoreTest, TheMineCurvesTurnAtLevelTwenty) {
    struct Case {
        int level;
        std::int32_t storage;
        std::int32_t mining;
    };
    // Up to level 20 the storage is 5000 plus 500 a level: level 3 gives 5000 + 1500 = 6500. Above
    // it, 1500 is added for each level past 20: level 21 gives 15000 + 1500 = 16500 and level 40
    // gives 15000 + 30000 = 45000. The mining count is a hundredth of the storage in these cases.
    const Case cases[] = {{1, 5500, 55}, {3, 6500, 65}, {19, 14500, 145}, {20, 15000, 150},
                          {21, 16500, 165}, {40, 45000, 450}};
    for (const Case& c : cases) {
        EXPECT_EQ(NInvadeInven::GetGoldOreStorageMax(c.level), c.storage) << c.level;
        EXPECT_EQ(NInvadeInven::GetMiningCount(c.level), c.mining) << c.level;
    }
    // The overload without an argument reads the store's own mine level, so it must agree with the
    // curve at 21.
    m_Invade->m_MineEnhance = 21;
    EXPECT_EQ(m_Invade->GetGoldOreStorageMax(), 16500);
}

TEST_F(InvadeStoreTest, AToolStandsAsTheHeroOfItsGroupAtTheGradeAfterItsEvolves) {
    // The second argument is a grade. Tool 7 names hero 500, that hero's group is 500, and the row
    // of that group with the wanted grade is returned: grade 1 is row 500, grade 3 is row 502.
    // Grade 4 has no row, so the result is null and not the nearest grade.
    EXPECT_EQ(NInvadeInven::FindCardData(7, 1)->m_CardIndex, 500);
    EXPECT_EQ(NInvadeInven::FindCardData(7, 3)->m_CardIndex, 502);
    EXPECT_EQ(NInvadeInven::FindCardData(7, 4), nullptr);
    EXPECT_EQ(NInvadeInven::FindCardData(9, 1), nullptr) << "a tool whose hero row is missing";
    EXPECT_EQ(NInvadeInven::FindCardData(42, 1), nullptr) << "no tool row";

    // The fields are tool, level, enchant and evolve. The grade is evolve plus one, so evolve 2
    // stands as grade 3, which is hero 502 below.
    m_Invade->WeaponList = {{7, 12, 3, 2}};
    // The fields are tool, troop and slot: tool 7 stands in troop 2, slot 1. The different numbers
    // make a swapped argument in the lookups below show up.
    m_Invade->WeaponTroopList = {{7, 2, 1}};
    std::shared_ptr<NCardInstance> card = m_Invade->CreateDefenceToolCardInstance(7u);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardData()->m_CardIndex, 502);
    EXPECT_EQ(card->Level(), 12);
    EXPECT_EQ(card->GetCardEnhance(), 3);
    EXPECT_EQ(card->m_CardTranscendence(), 2);
    EXPECT_EQ(m_Invade->CreateDefenceToolCardInstance(8u), nullptr) << "not owned";
    ASSERT_NE(m_Invade->CreateDefenceToolCardInstance(2, 1), nullptr);
    EXPECT_EQ(m_Invade->CreateDefenceToolCardInstance(2, 2), nullptr);
    // Mind the argument order: GetSlotDefenceTool takes the slot and then the troop, while the
    // CreateDefenceToolCardInstance overload above takes the troop and then the slot. A result of
    // 0 means that the slot is empty.
    EXPECT_EQ(m_Invade->GetSlotDefenceTool(1, 2), 7);
    EXPECT_EQ(m_Invade->GetSlotDefenceTool(2, 2), 0);
    EXPECT_EQ(m_Invade->GetDefenceToolDeckSlot(7, 2), 1);
    EXPECT_EQ(m_Invade->GetDefenceToolDeckSlot(7, 1), 0);
    // The first argument is the hero group here and not the tool. Tool 7 belongs to group 500, so
    // its slot 1 is found; group 600 has nothing placed and gives 0.
    EXPECT_EQ(m_Invade->GetDefenceToolDeckSlotByGroup(500, 2), 1);
    EXPECT_EQ(m_Invade->GetDefenceToolDeckSlotByGroup(600, 2), 0);
}

TEST_F(InvadeStoreTest, AnOpponentsEvolvedToolOfAnotherGroupShowsTheToolsOwnHeroAtPositionFourOrFive) {
    NInvadeInfoInstance target;
    // Tool 7 evolved once is hero 501 (group 500); tool 8 evolved once would be hero 601, missing.
    target.WeaponList = std::vector<NetInvadeWeapon>{{7, 5, 1, 1}, {8, 6, 0, 1}};
    target.WeaponTroopList = std::vector<NetInvadeWeaponTroop>{{7, 3, 1}, {8, 3, 2}};
    std::shared_ptr<NCardInstance> first = target.CreateDefenceToolCardInstance(3, 1);
    std::shared_ptr<NCardInstance> second = target.CreateDefenceToolCardInstance(3, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->CardData()->m_CardIndex, 501);
    EXPECT_EQ(first->Level(), 5);
    // No row 601 exists, so the tool falls back to the hero its own row names, 600, instead of
    // giving no card.
    EXPECT_EQ(second->CardData()->m_CardIndex, 600);
    // A tool's deck position is its slot plus 3: slot 1 stands at 4 and slot 2 at 5.
    EXPECT_EQ(first->GetDeckSlotPos(TroopType::Troop_Invade, NTroopsNo::TroopsNo_3), 4);
    EXPECT_EQ(second->GetDeckSlotPos(TroopType::Troop_Invade, NTroopsNo::TroopsNo_3), 5);
    EXPECT_EQ(target.GetDeckWeaponList(TroopType::Troop_Base, 3).size(), 2u);
    EXPECT_TRUE(target.GetDeckWeaponList(TroopType::Troop_Invade, 1).empty());
}

TEST_F(InvadeStoreTest, AnInformationAnswerWithoutToolsGivesTheFirstGradeOfEachAtLevelOne) {
    // The reply leaves out the weapon list, which makes the store fill in the starting tools
    // itself. Tool 8's group has no grade 1 and tool 9's hero is missing, so both are skipped and
    // tool 7 alone is added.
    m_Server->SetReply("InvadeInfo", R"({"ret_code":0,"gold_ore":120,"mine_enhance":0})");
    ASSERT_TRUE(Run(m_Session->Process_InvadeInfo()));
    ASSERT_EQ(m_Invade->WeaponList.size(), 1u) << "only tool 7's hero has grade 1";
    EXPECT_EQ(m_Invade->WeaponList[0].weapon_idx, 7u);
    EXPECT_EQ(m_Invade->WeaponList[0].lv, 1);
    EXPECT_EQ(m_Invade->m_MineEnhance, 1) << "a level of 0 is kept as 1";
    EXPECT_EQ(m_Invade->m_Gold_Ore, 120u);
}

TEST_F(InvadeStoreTest, TheFlagsAskOnceAfterEachResetAndTheHistoryComesNewestFirst) {
    // The call returns true when it asks and false when it has asked already. Clear resets the
    // flag, so the same call asks again after it.
    EXPECT_TRUE(m_Invade->PacketInvadeInfo());
    EXPECT_FALSE(m_Invade->PacketInvadeInfo());
    EXPECT_TRUE(m_Invade->PacketInvadeBattleLogList());
    EXPECT_FALSE(m_Invade->PacketInvadeBattleLogList());
    m_Invade->Clear();
    EXPECT_TRUE(m_Invade->PacketInvadeInfo());

    // By date the order is 2, 3, 1. Sorting by sequence number or simply reversing the reply would
    // both give 3, 2, 1, so the check can tell a real sort by date from either.
    m_Server->SetReply("InvadeHistoryList", R"({"ret_code":0,"invade_history_list":[
        {"history_seq":1,"reg_dt":"2026-01-01T00:00:00"},
        {"history_seq":2,"reg_dt":"2026-01-03T00:00:00"},
        {"history_seq":3,"reg_dt":"2026-01-02T00:00:00"}]})");
    int redrawn = 0;
    NModeReplyHooks::OnInvadeHistoryChanged.Add([&] { ++redrawn; });
    EXPECT_TRUE(m_Invade->Request_InvadeHistoryList());
    ASSERT_TRUE(RunQueue());
    // Three rows arrive in one answer, and the hook must fire once for the list and not once per
    // row.
    EXPECT_EQ(redrawn, 1);
    ASSERT_EQ(m_Invade->InvadeHistoryList.size(), 3u);
    EXPECT_EQ(m_Invade->InvadeHistoryList[0].history_seq, 2u);
    EXPECT_EQ(m_Invade->InvadeHistoryList[2].history_seq, 1u);
}

// The tool dialog of one troop: its list, the buttons by the slot the selected tool's group holds, and the
// out buttons, which take out only the slot they stand for.
TEST_F(InvadeStoreTest, TheToolDialogsOutButtonTakesOutOnlyItsOwnSlot) {
    m_Invade->WeaponList = {{7, 30, 5, 2}, {8, 1, 0, 0}};
    // Tool 7 is in troop 1, slot 2. Troop and slot differ on purpose, so a button that compared
    // the wrong one of the two would act on the wrong slot further down.
    m_Invade->WeaponTroopList = {{7, 1, 2}};
    NPanelInvadeDefenceToolDlg::RegisterTemplate();
    eng::SceneObject* object = NObjectTemplate::Find(NConstants::NPanelInvadeDefenceToolDlg_Path)->Instantiate();
    NPanelInvadeDefenceToolDlg* dialog = object->GetComponent<NPanelInvadeDefenceToolDlg>();
    dialog->SetSelectTroopsNo(NTroopsNo::TroopsNo_1);
    eng::testing::RunFrames(1);
    ASSERT_EQ(dialog->ListedTools().size(), 2u) << "one row per owned tool with a row of its own";
    EXPECT_FALSE(dialog->m_SelectToolObj->ActiveSelf());
    dialog->SetSelectDefenceTool(dialog->ListedTools()[0]);
    EXPECT_TRUE(dialog->m_SelectToolObj->ActiveSelf());
    // Group 500 stands in slot 2: the first in button and the second out button.
    EXPECT_TRUE(dialog->m_BtnTroopIn1->ActiveSelf());
    EXPECT_FALSE(dialog->m_BtnTroopOut1->ActiveSelf());
    EXPECT_TRUE(dialog->m_BtnTroopOut2->ActiveSelf());
    EXPECT_FALSE(dialog->m_BtnTroopIn2->ActiveSelf());
    // Level 30, enchant 5, evolve 2: only the evolve button; the counters read against 5.
    EXPECT_FALSE(dialog->m_BtnLevelUp->ActiveSelf());
    EXPECT_FALSE(dialog->m_BtnEnchant->ActiveSelf());
    EXPECT_TRUE(dialog->m_BtnEvolve->ActiveSelf());
    EXPECT_EQ(dialog->m_TxEvolve->Text(), "2/5");
    // The stats unit holds the grade its evolve reaches (evolve 2: grade 3, row 502) at the owned level, and
    // the panel shows that unit's stats.
    const NPlayer* unit = dialog->m_SelectPlayer.Get();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->CardInst(), nullptr);
    EXPECT_EQ(unit->CardInst()->CardData()->m_CardIndex, 502);
    EXPECT_EQ(unit->CardInst()->Level(), 30);
    EXPECT_EQ(dialog->m_SelectAbilityInfo->Ability(), unit->m_Ability.Get());
    // Tool 8's group has no first grade: the unit keeps its row and takes tool 8's level only.
    dialog->SetSelectDefenceTool(dialog->ListedTools()[1]);
    EXPECT_EQ(unit->CardInst()->CardData()->m_CardIndex, 502);
    EXPECT_EQ(unit->CardInst()->Level(), 1);
    dialog->SetSelectDefenceTool(dialog->ListedTools()[0]);

    // Slot 1 holds nothing of the group: its out button sends nothing, whatever the troop number.
    dialog->OnClick_TroopOut1();
    RunQueue();
    EXPECT_EQ(LastPosted("InvadeWeaponTroopChange"), "");
    ASSERT_EQ(m_Invade->WeaponTroopList.size(), 1u);
    dialog->OnClick_TroopOut2();
    ASSERT_TRUE(RunQueue());
    EXPECT_TRUE(m_Invade->WeaponTroopList.empty()) << "slot 2's tool is taken out";
    // The first list must appear in the posted body and the second must not: taking a tool out
    // names the tool and the troop, and leaves the slot out.
    ExpectBody("InvadeWeaponTroopChange", {"weapon_index\":7", "troop_num\":1"}, {"troop_slot"});
}

TEST_F(InvadeStoreTest, AnOpponentsTroopNamesItsOwnFormationWithItsToolsBehindTheHeroes) {
    // TargetOf gives a reference into the store, so these writes are what the troop panel reads
    // when it is told to draw the opponent.
    NInvadeInfoInstance& target = m_Invade->TargetOf(false);
    target.m_Nick_name = "Keeper";
    target.m_Fmt_2 = NFormationType::FormationType_41;
    target.WeaponList = std::vector<NetInvadeWeapon>{{7, 5, 0, 0}};
    target.WeaponTroopList = std::vector<NetInvadeWeaponTroop>{{7, 2, 2}};
    eng::SceneObject* object = eng::SceneObject::Create("Troop");
    auto* troop = object->AddComponent<NInvadeTroopGui>();
    troop->m_TxFormation = eng::Ref<eng::GuiLabel>(
        eng::SceneObject::Create("lbFormation", object)->AddComponent<eng::GuiLabel>());
    for (int i = 0; i < 5; ++i) {
        troop->m_DeckParentList.emplace_back(eng::SceneObject::Create("Slot" + std::to_string(i + 1), object));
    }
    NTroopDic empty;
    // Without its tool template a tool's place stays empty.
    troop->UpdateInvadeTroopGui(empty, 2, true);
    EXPECT_TRUE(troop->m_CardGuiList.empty());
    // A minimal card template with just the name label, enough to show where the panel puts the
    // card and that it hides the name.
    NObjectTemplate::Register("test/ToolCard.prefab", "UI", [](eng::SceneObject& root) {
        auto* card = root.AddComponent<NUpdateCardInstInfo>();
        card->TxName = eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("TxName", &root)->AddComponent<eng::GuiLabel>());
    });
    troop->m_DefenceToolPrefab = NObjectTemplate::Find("test/ToolCard.prefab");
    troop->UpdateInvadeTroopGui(empty, 2, true);
    EXPECT_EQ(troop->m_TxFormation->Text(), NUtil::Localize("CampType_41_Name"));
    ASSERT_EQ(troop->m_CardGuiList.size(), 1u);
    // The tool is in slot 2, and tool places come after the first three, so it lands in the fifth
    // parent, index 4 of the list.
    EXPECT_EQ(troop->m_CardGuiList[0]->Owner().Parent()->Name(), "Slot5");
    EXPECT_EQ(troop->m_CardGuiList[0]->Owner().Name(), "DefenceTool");
    EXPECT_FALSE(troop->m_CardGuiList[0]->TxName->Owner().ActiveSelf());
    // The player's own troop 2 has no formation set: it reads as 3-2.
    troop->UpdateInvadeTroopGui(empty, 2, false);
    EXPECT_EQ(troop->m_TxFormation->Text(), NUtil::Localize("CampType_32_Name"));
    // Drawing again must remove the opponent's tool card; without that, cards from the previous
    // draw would stay under the slots.
    EXPECT_TRUE(troop->m_CardGuiList.empty());
}

TEST_F(InvadeStoreTest, ALogRowNamesItsKindAndOutcomeByAsciiKeysAndRedsADefencesLosses) {
    eng::SceneObject* object = eng::SceneObject::Create("LogRow");
    auto* row = object->AddComponent<NInvadeObjectBaseGui>();
    const auto label = [&](const char* name) {
        return eng::Ref<eng::GuiLabel>(eng::SceneObject::Create(name, object)->AddComponent<eng::GuiLabel>());
    };
    row->m_TxUserName = label("lbName");
    row->m_TxUserLevel = label("lbLevel");
    row->m_TxUserHonor = label("lbHonor");
    row->m_TxUserGold = label("lbGold");
    row->m_TxAorD = label("lbAorD");
    row->m_BtnRevenge = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Btn_Revenge", object));
    for (int i = 0; i < 3; ++i) {
        row->m_GradeSprites.emplace_back(eng::SceneObject::Create("Grade" + std::to_string(i), object));
    }
    struct Case {
        std::uint8_t attack;
        std::uint8_t clearStep;
        const char* honor;
        const char* aord;
        bool revenge;
    };
    const std::string attack = NUtil::Localize("Label_Invade_Attack");
    const std::string defence = NUtil::Localize("Armor");
    const std::string won = NUtil::Localize("Label_Invade_Success");
    const std::string lost = NUtil::Localize("Label_Invade_Failure");
    // The same 12 points read as a gain on an attack and as a red loss on a defence. Only the
    // defence row offers revenge.
    const Case cases[] = {
        {1, 3, "12", "", false},
        {0, 2, "[ff1212]-12[-]", "", true},
    };
    for (const Case& c : cases) {
        NInvadeBattleLogInfo log;
        log.attack = c.attack;
        log.clear_step = c.clearStep;
        log.get_point = 12;
        log.get_gold = 500;
        log.enemy_nick_name = "Raider[ff0000]";
        row->SetINVADE_LOGINFO(log);
        eng::testing::RunFrames(1);
        EXPECT_EQ(row->m_TxUserHonor->Text(), c.honor);
        EXPECT_EQ(row->m_TxUserLevel->Text(), "1") << "no experience is level 1";
        // The opening bracket of the name is doubled, so the label shows a colour tag typed into a
        // name as text and does not apply it.
        EXPECT_EQ(row->m_TxUserName->Text(), "Raider[[ff0000]");
        // The expected text is put together from the localized words, so the check follows
        // whatever wording the string table has. The red tags wrap the whole defence text and not
        // just the outcome.
        EXPECT_EQ(row->m_TxAorD->Text(),
                  c.attack == 1 ? attack + " " + won : "[ff1212]" + defence + " " + lost + "[-]");
        EXPECT_EQ(row->m_BtnRevenge->ActiveSelf(), c.revenge);
        // The sprites light up to the clear step: step 2 lights the second but not the third, and
        // step 3 lights the third as well.
        EXPECT_TRUE(row->m_GradeSprites[1]->ActiveSelf());
        EXPECT_EQ(row->m_GradeSprites[2]->ActiveSelf(), c.clearStep == 3);
    }
}

TEST_F(InvadeStoreTest, TheStartDialogSearchesAtMostEveryFiveSecondsAndClosesAfterThirtyWithAMatch) {
    NPanelInvadeStartDlg::RegisterTemplate();
    NInvadeInfoInstance& match = m_Invade->TargetOf(false);
    match.m_Nick_name = "Keeper";
    eng::SceneObject* object = NObjectTemplate::Find(NConstants::NPanelInvadeStartDlg_Path)->Instantiate();
    NPanelInvadeStartDlg* dialog = object->GetComponent<NPanelInvadeStartDlg>();
    eng::testing::RunFrames(1);
    EXPECT_TRUE(dialog->m_MatchInfoObj->ActiveSelf());
    EXPECT_EQ(dialog->m_TxUserName->Text(), "Keeper");
    // No frame runs between the two taps, so the second falls inside the five-second wait. The
    // match must already be forgotten on return, before the request has gone out.
    dialog->OnClick_Search();
    dialog->OnClick_Search();
    EXPECT_FALSE(match.ExistMatchInfo()) << "a search forgets the match it replaces";
    ASSERT_TRUE(RunQueue());
    std::size_t searches = 0;
    for (const auto& request : m_Server->Requests()) {
        searches += request.packet == "InvadeFindMatch" ? 1 : 0;
    }
    EXPECT_EQ(searches, 1u) << "the second tap came within five seconds";
    eng::testing::RunFrames(1);
    // rfind with position 0 is a test for the start of the text. The last digit is left open
    // because the countdown from five seconds is already running.
    EXPECT_EQ(dialog->m_lbResearchCount->Text().rfind("00:0", 0), 0u) << dialog->m_lbResearchCount->Text();
    // The stand-in found no other base for this account: no match is held, so the dialog waits.
    if (!m_Invade->InvadeTargetInfo->ExistMatchInfo()) {
        // A nickname is enough for the store to count as holding a match, which the thirty-second
        // close depends on.
        m_Invade->InvadeTargetInfo->m_Nick_name = "Keeper";
    }
    // Restarts the thirty seconds, so the frames already run above don't count. At 60 frames a
    // second, 29 * 60 frames end one second short, and the wait of up to two more seconds covers
    // the close.
    dialog->ResetAutoCancleTime();
    eng::testing::RunFrames(29 * 60);
    EXPECT_TRUE(NPanelInvadeStartDlg::sm_Instance) << "still open before 30 s";
    eng::testing::RunUntil([&] { return !NPanelInvadeStartDlg::sm_Instance; }, 2 * 60);
    EXPECT_FALSE(NPanelInvadeStartDlg::sm_Instance) << "closed after 30 s of a held match";
}

TEST_F(InvadeStoreTest, TheInfoPanelShowsTheShieldAndAsksAgainOnlyWhenTheMineHasRoomToProduce) {
    eng::SceneObject* object = eng::SceneObject::Create("Info");
    auto* info = object->AddComponent<NInvadeInfoGui>();
    const auto label = [&](const char* name) {
        return eng::Ref<eng::GuiLabel>(eng::SceneObject::Create(name, object)->AddComponent<eng::GuiLabel>());
    };
    info->m_lbState = label("lbState");
    info->m_lbGoldOreCount = label("lbGoldOreCount");
    // The colours are picked by state, and the shield takes the third, which is why the label is
    // expected to be green.
    info->m_StateColors = {eng::Color::White(), eng::Color::Red(), eng::Color::Green()};
    const eng::DateTime now = NSession::ServerNow();
    m_Invade->m_ShieldTime = now.AddHours(1);
    m_Invade->m_MineEnhance = 1;
    // 5500 is the full storage of level 1. The gathering time is already past, so the full storage
    // is the one thing that holds the request back.
    m_Invade->m_Gold_Ore = 5500;
    m_Invade->m_NextGatheringTime = now.AddMinutes(-1);
    const auto infoAsks = [&] {
        std::size_t asks = 0;
        for (const auto& request : m_Server->Requests()) {
            asks += request.packet == "InvadeInfo" ? 1 : 0;
        }
        return asks;
    };
    // Counted as a difference, so requests sent before this point don't matter.
    const std::size_t before = infoAsks();
    // Ninety frames are a second and a half, time enough for the panel's check to have run and to
    // have asked if it were going to.
    eng::testing::RunFrames(90);
    info->UpdateGui();
    EXPECT_EQ(info->m_lbState->Text(), NUtil::Localize("InvadeState_Protection"));
    EXPECT_EQ(info->m_lbState->GetColor(), eng::Color::Green());
    EXPECT_EQ(info->m_lbGoldOreCount->Text(), "5,500 / 5,500");
    RunQueue();
    EXPECT_EQ(infoAsks(), before) << "a full storage produces nothing";
    m_Invade->m_Gold_Ore = 100;
    eng::testing::RunFrames(90);
    RunQueue();
    EXPECT_EQ(infoAsks(), before + 1);
    // The answer must move the gathering time past now. If it stayed in the past, the condition
    // for asking would still hold after the answer.
    EXPECT_GT(m_Invade->m_NextGatheringTime, now);
}

TEST(InvadeEnchantPriceTest, LevelsAndEnchantsByStepsAndAnEvolveByTheGradeReached) {
    using Dlg = NPanelInvadeDefenceEnchantDlg;
    struct Case {
        int type;
        bool ruby;
        int current;
        int target;
        std::optional<int> evolve;
        std::uint32_t price;
    };
    // A level costs 10 ruby or 40000 gold: 12 to 30 is 18 steps, so 180 or 720000. An enchant step
    // costs 100 or 400000. An evolve ignores the levels and costs 200 ruby or 6 mithril times
    // evolve plus one: evolve 2 gives 600 or 18, and a missing value counts as 0. The price is
    // unsigned, so a target at or below the current level must give 0 and not wrap around. An
    // unknown type costs 0 too.
    const Case cases[] = {
        {Dlg::kLevelUp, true, 12, 13, 0, 10},        {Dlg::kLevelUp, false, 12, 13, 0, 40000},
        {Dlg::kLevelUp, true, 12, 30, 0, 180},       {Dlg::kLevelUp, false, 12, 30, 0, 720000},
        {Dlg::kLevelUp, true, 30, 30, 0, 0},         {Dlg::kLevelUp, true, 14, 13, 0, 0},
        {Dlg::kEnchant, true, 3, 4, 0, 100},         {Dlg::kEnchant, false, 3, 5, 0, 800000},
        {Dlg::kEvolve, true, 0, 0, 2, 600},          {Dlg::kEvolve, false, 0, 0, 2, 18},
        {Dlg::kEvolve, true, 0, 0, 0, 200},          {Dlg::kEvolve, true, 0, 0, 4, 1000},
        {Dlg::kEvolve, true, 0, 0, std::nullopt, 200}, {Dlg::kEvolve, false, 0, 0, std::nullopt, 6},
        {7, true, 0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Dlg::CostPrice(c.type, c.ruby, c.current, c.target, c.evolve), c.price)
            << c.type << " " << c.ruby << " " << c.current << "->" << c.target;
    }
}

// Builds on the store fixture for its hero and tool tables. WeaponList has to be filled before
// Open, because the dialog works out its first figures when the tool is selected.
class InvadeEnchantDlgTest : public InvadeStoreTest {
public:
    NPanelInvadeDefenceEnchantDlg* Open(int type, int weapon) {
        NPanelInvadeDefenceEnchantDlg::RegisterTemplates();
        // The evolve has a template of its own with different widgets, so the path must match the
        // type given to SetSelectDefenceTool below.
        const char* path = type == NPanelInvadeDefenceEnchantDlg::kEvolve ? NPanelInvadeDefenceEnchantDlg::kEvolvePath
                                                                          : NPanelInvadeDefenceEnchantDlg::kPath;
        eng::SceneObject* object = NObjectTemplate::Find(path)->Instantiate();
        eng::testing::RunFrames(1);
        auto* dlg = object->GetComponent<NPanelInvadeDefenceEnchantDlg>();
        auto tool = std::make_shared<NDefenceToolInstance>();
        // The instance gets just the table row here. The level, enchant and evolve the dialog
        // shows come from the store's WeaponList entry for the same tool.
        tool->SetInvadeDefenceToolData(m_Data->FindInvadeDefenceToolData(weapon));
        dlg->SetSelectDefenceTool(type, tool);
        return dlg;
    }
};

TEST_F(InvadeEnchantDlgTest, ALevelUpOpensOneStepOnAndTheCountRunsFromNoneToTheTop) {
    m_Invade->WeaponList = {{7, 12, 0, 0}};
    NPanelInvadeDefenceEnchantDlg* dlg = Open(NPanelInvadeDefenceEnchantDlg::kLevelUp, 7);
    EXPECT_EQ(dlg->m_AfterEnchantLevel, 13);
    EXPECT_EQ(dlg->m_TxEnchantLevel->Text(), "1");
    EXPECT_EQ(dlg->m_TxRuby->Text(), "10");
    EXPECT_EQ(dlg->m_TxGold->Text(), "40,000");
    EXPECT_EQ(dlg->m_TxBeforeLevel->Text(), "12");
    EXPECT_EQ(dlg->m_TxAfterLevel->Text(), "13");
    EXPECT_FALSE(dlg->m_ObjEnchantNum.Get() == nullptr);
    EXPECT_TRUE(dlg->m_ObjEnchantNum->ActiveSelf());
    dlg->OnClick_EnchantMax();
    // The count is the number of steps and not the level reached: 30 - 12 = 18.
    EXPECT_EQ(dlg->m_TxEnchantLevel->Text(), "18");
    EXPECT_EQ(dlg->m_TxRuby->Text(), "180");
    EXPECT_EQ(dlg->m_TxGold->Text(), "720,000");
    EXPECT_EQ(dlg->m_TxAfterLevel->Text(), "30");
    dlg->OnClick_EnchantPlus();
    EXPECT_EQ(dlg->m_AfterEnchantLevel, 30) << "not past the top";
    // Twenty taps are two more than the 18 steps from 30 back to 12, so the last two push against
    // the lower end.
    for (int i = 0; i < 20; ++i) {
        dlg->OnClick_EnchantMinus();
    }
    EXPECT_EQ(dlg->m_AfterEnchantLevel, 12) << "down to no step, never below";
    EXPECT_EQ(dlg->m_TxEnchantLevel->Text(), "0");
    EXPECT_EQ(dlg->m_TxRuby->Text(), "0");
    EXPECT_FALSE(dlg->m_BtnRuby->GetComponent<eng::GuiButton>()->Enabled()) << "nothing to pay for";
    EXPECT_FALSE(dlg->m_BtnGold->GetComponent<eng::GuiButton>()->Enabled());
    dlg->OnClick_EnchantPlus();
    // One step has a price again, so the button must come back on and not stay off after the count
    // has been at zero.
    EXPECT_TRUE(dlg->m_BtnRuby->GetComponent<eng::GuiButton>()->Enabled());
}

TEST_F(InvadeEnchantDlgTest, AnEnchantStopsAtFiveAndKeepsTheLevel) {
    m_Invade->WeaponList = {{7, 30, 3, 0}};
    NPanelInvadeDefenceEnchantDlg* dlg = Open(NPanelInvadeDefenceEnchantDlg::kEnchant, 7);
    EXPECT_EQ(dlg->m_AfterEnchantLevel, 4);
    EXPECT_EQ(dlg->m_TxRuby->Text(), "100");
    EXPECT_EQ(dlg->m_TxGold->Text(), "400,000");
    dlg->OnClick_EnchantPlus();
    EXPECT_EQ(dlg->m_TxEnchantLevel->Text(), "2");
    EXPECT_EQ(dlg->m_TxRuby->Text(), "200");
    EXPECT_EQ(dlg->m_TxGold->Text(), "800,000");
    // The target is already 5, the top for an enchant, so this tap changes nothing.
    dlg->OnClick_EnchantPlus();
    EXPECT_EQ(dlg->m_AfterEnchantLevel, 5);
    EXPECT_EQ(dlg->m_TxAfterEnchant->Text(), "5");
    EXPECT_EQ(dlg->m_TxAfterLevel->Text(), "30");
    EXPECT_EQ(dlg->m_TxBeforeEnchant->Text(), "3");
}

TEST_F(InvadeEnchantDlgTest, AnEvolvePreviewsTheNextGradeAtLevelOneAndWantsItsMithril) {
    m_Invade->WeaponList = {{7, 30, 5, 1}};
    NPanelInvadeDefenceEnchantDlg* dlg = Open(NPanelInvadeDefenceEnchantDlg::kEvolve, 7);
    // The price follows the evolve held before the step: evolve 1 gives 200 * 2 = 400 ruby and 6 *
    // 2 = 12 mithril. The grades shown are evolve plus one, so 2 becomes 3.
    EXPECT_EQ(dlg->m_TxRuby->Text(), "400");
    EXPECT_EQ(dlg->m_TxMithril->Text(), "12");
    EXPECT_EQ(dlg->m_TxBeforeGrade->Text(), "2");
    EXPECT_EQ(dlg->m_TxAfterGrade->Text(), "3");
    // The level 30 and enchant 5 held now don't carry over: the preview starts the new grade at
    // level 1 with enchant 0.
    EXPECT_EQ(dlg->m_TxAfterLevel->Text(), "1");
    EXPECT_EQ(dlg->m_TxAfterEnchant->Text(), "0");
    // The evolve template has no gold button, so dialog code shared by both templates has to allow
    // for a null here.
    EXPECT_EQ(dlg->m_BtnGold.Get(), nullptr);
    EXPECT_EQ(dlg->StepCount(), 1);
    // No mithril held: the shortage is told and nothing is sent.
    dlg->OnClick_Mithril();
    RunQueue();
    EXPECT_EQ(LastPosted("InvadeWeaponEnhance"), "");
    EXPECT_NE(NPanelInvadeDefenceEnchantDlg::sm_Instance.Get(), nullptr) << "the dialog stays open";
}
}  // namespace

namespace {

// A tool row draws the owned tool as the card of its current grade, with the owned level and enchant, and a
// tool not owned with its own row's portrait; a tap selects the tool only while the tool dialog is open.
TEST_F(InvadeStoreTest, AToolRowShowsTheOwnedGradesCardAndStatsAndSelectsItsTool) {
    m_Invade->WeaponList = {{7, 30, 5, 2}};
    NInvadeDefenceToolObjGui::RegisterTemplate();
    const auto rowOf = [&](int id) {
        eng::SceneObject* object = NObjectTemplate::Find(NInvadeDefenceToolObjGui::kPath)->Instantiate();
        auto* row = object->GetComponent<NInvadeDefenceToolObjGui>();
        auto tool = std::make_shared<NDefenceToolInstance>();
        tool->SetInvadeDefenceToolData(m_Data->FindInvadeDefenceToolData(id));
        row->SetDefenceToolInstance(tool);
        return row;
    };
    NInvadeDefenceToolObjGui* owned = rowOf(7);
    const NCardInstance* card = owned->m_Player.Get()->CardInst();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardData()->m_CardIndex, 502) << "evolve 2 stands as grade 3 of the group";
    EXPECT_EQ(card->Level(), 30);
    EXPECT_EQ(card->GetCardEnhance(), 5);
    EXPECT_EQ(owned->Ability(), owned->m_Player.Get()->m_Ability.Get()) << "the stats are the unit's";
    EXPECT_EQ(owned->m_CardPic.Get()->SpriteName(), "spCard502");

    // Tool 8 isn't in WeaponList, so there is no level or grade to build a card from. The portrait
    // comes from the hero its table row names, 600.
    NInvadeDefenceToolObjGui* notOwned = rowOf(8);
    EXPECT_EQ(notOwned->m_Player.Get()->CardInst(), nullptr) << "no card of its own";
    EXPECT_EQ(notOwned->m_CardPic.Get()->SpriteName(), "spCard600");

    notOwned->OnClick_SelectDefenceTool();  // no dialog open: nothing
    NPanelInvadeDefenceToolDlg::RegisterTemplate();
    eng::SceneObject* object = NObjectTemplate::Find(NConstants::NPanelInvadeDefenceToolDlg_Path)->Instantiate();
    auto* dialog = object->GetComponent<NPanelInvadeDefenceToolDlg>();
    dialog->SetSelectTroopsNo(NTroopsNo::TroopsNo_1);
    eng::testing::RunFrames(1);
    owned->OnClick_SelectDefenceTool();
    // Compares the shared pointers: the dialog must hold the very instance of the tapped row and
    // not a copy with the same values.
    EXPECT_EQ(dialog->SelectDefenceToolInstance(), owned->DefenceToolInstance());
    // The dialog's own list is made of these rows.
    ASSERT_EQ(dialog->ListedTools().size(), 1u);
    const auto* listed = dialog->m_Grid.Get()->GetChild(0)->GetComponent<NInvadeDefenceToolObjGui>();
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->DefenceToolInstance(), dialog->ListedTools()[0]);
}

// After a grow the grown tool's row and the selection show the store's new values.
TEST_F(InvadeStoreTest, AGrowRedrawsTheGrownToolsRowAndTheSelection) {
    // Tool 8 needs evolve 1 here: that makes it grade 2, the one grade group 600 has. At evolve 0
    // it would have no card and its row no level to read.
    m_Invade->WeaponList = {{7, 10, 0, 0}, {8, 3, 0, 1}};
    NInvadeDefenceToolObjGui::RegisterTemplate();
    NPanelInvadeDefenceToolDlg::RegisterTemplate();
    eng::SceneObject* object = NObjectTemplate::Find(NConstants::NPanelInvadeDefenceToolDlg_Path)->Instantiate();
    auto* dialog = object->GetComponent<NPanelInvadeDefenceToolDlg>();
    dialog->SetSelectTroopsNo(NTroopsNo::TroopsNo_1);
    eng::testing::RunFrames(1);
    ASSERT_EQ(dialog->m_Grid.Get()->ChildCount(), 2);
    const auto rowLevel = [&](int i) {
        const auto* row = dialog->m_Grid.Get()->GetChild(i)->GetComponent<NInvadeDefenceToolObjGui>();
        const NCardInstance* card = row ? row->m_Player.Get()->CardInst() : nullptr;
        // -1 stands for a row without a card, so a missing card can't pass for a real level.
        return card ? card->Level() : -1;
    };
    ASSERT_EQ(rowLevel(0), 10);
    ASSERT_EQ(rowLevel(1), 3);
    dialog->SetSelectDefenceTool(dialog->ListedTools()[0]);
    // The store is changed before the dialog is told, because the rows redraw from the store. The
    // second row must keep its 3, which shows that the new values went to the grown tool alone.
    m_Invade->WeaponList[0].lv = 12;
    dialog->UpdateWeaponEnchant(12, 0, 0);
    EXPECT_EQ(rowLevel(0), 12);
    EXPECT_EQ(rowLevel(1), 3);
    EXPECT_EQ(dialog->m_SelectPlayer.Get()->CardInst()->Level(), 12);
}

}  // namespace
