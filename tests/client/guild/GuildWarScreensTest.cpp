// The guild war's screens over the guild store: the attack dialog's checks, defenders and power comparison,
// the matching dialog's refusals, the war result (64-bit hit points, shown once per war end, the own row by
// user number), the war status dialog's gates, a reward's contents, the castle scene's gate effects and
// camera, and the guild dungeon's lists.
#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NAbilityData.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NGuildDungeonData.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NUINumberCounter.h"
#include "client/guild/NRtGuildManager.h"
#include "client/guild/NSceneGuildRootGui.h"
#include "client/guild/lobby/NGuildLobby.h"
#include "client/guild/war/NGuildCastleGateGui.h"
#include "client/guild/war/NGuildWarAttackDlg.h"
#include "client/guild/war/NGuildWarHelpScreens.h"
#include "client/guild/war/NGuildWarLogGui.h"
#include "client/guild/war/NGuildWarMemberRankGui.h"
#include "client/guild/war/NGuildWarMemberRewardGui.h"
#include "client/guild/war/NGuildWarTemplates.h"
#include "client/guild/war/NPanelGuildCastleDlg.h"
#include "client/guild/war/NPanelGuildDungeonDlg.h"
#include "client/guild/war/NPanelGuildSendDeckTroopDlg.h"
#include "client/guild/war/NPanelGuildWarContributivenessRankDlg.h"
#include "client/guild/war/NPanelGuildWarDlg.h"
#include "client/guild/war/NPanelGuildWarMatchingDlg.h"
#include "client/guild/war/NPanelGuildWarRankDlg.h"
#include "client/guild/war/NPanelGuildWarResultlDlg.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"
#include "tests/client/battle/TeamFixture.h"
#include "tests/client/guild/GuildServerFixture.h"
#include "tests/support/ChanceRows.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The two guild numbers differ from each other and from 8, which the matching test uses as a guild
// number that has no record in the store.
constexpr std::uint64_t kOwnGuild = 7;
constexpr std::uint64_t kEnemyGuild = 900;

// Common ground for the war screens: the player is master of guild 7, which is at war with guild
// 900. The enemy's own record is left out on purpose, so a test that doesn't call EnemyAtWar runs
// with the enemy's castle unknown.
class GuildWarScreensTest : public guildtest::GuildServerTest {
public:
    // The base set-up runs first because every later step works on the guild store it provides. A
    // test that needs another grade, guild number or war state overrides the values set here.
    void SetUp() override {
        GuildServerTest::SetUp();
        NRtGuildManager::RegisterScene();
        m_Guild->SetGuildSeq(kOwnGuild);
        m_Guild->SetGuildGrade(NGuildGrade::Master);
        NetGuildInfo own;
        own.guild_seq = kOwnGuild;
        own.guild_name = "Hearth";
        own.guild_war_state = NGuildWarState::War;
        m_Guild->SetMyGuildInst(std::make_shared<NGuildInstance>(own));
        NetGuildWarInfo war;
        war.guild_war_seq = 1;
        war.enemy_guild_seq = kEnemyGuild;
        // The war record names the enemy only by number. EnemyAtWar adds its instance under that
        // same number, which is how the screens get from the war to the enemy's castle.
        m_Guild->SetGuildWarInfo(war);
        // The troop inventory is reached through static calls, so heroes joined by an earlier test
        // would still stand in the attack troop without this.
        NCardTroopInven::Clear();
    }
    void TearDown() override {
        // The message box is static state too. One left open would make BoxText in the next test
        // read an old refusal.
        NOkMessageBox::CloseMessageBox();
        GuildServerTest::TearDown();
    }

    // The enemy guild at war, its castle told with the gates' current hit points (maximum 1000 each).
    NGuildInstance& EnemyAtWar(std::array<std::int64_t, 4> hp, NGuildWarState state = NGuildWarState::War) {
        // Every call builds a new instance under the same guild number, so a test calls this again
        // to move the war on. The local shared pointer ends with the function, so the returned
        // reference is good only while the store keeps the instance.
        NetGuildInfo info;
        info.guild_seq = kEnemyGuild;
        info.guild_name = "[ff0000]Raiders";
        info.guild_war_state = state;
        auto enemy = std::make_shared<NGuildInstance>(info);
        NetGuildCastleInfo castle;
        // With a maximum of 1000 a gate's current points read directly as tenths of a percent: 400
        // is 40 % and 600 is 60 %.
        castle.castle_gate_1_max_hp = castle.castle_gate_2_max_hp = castle.castle_gate_3_max_hp =
            castle.castle_gate_4_max_hp = 1000;
        castle.castle_gate_1_current_hp = hp[0];
        castle.castle_gate_2_current_hp = hp[1];
        castle.castle_gate_3_current_hp = hp[2];
        castle.castle_gate_4_current_hp = hp[3];
        enemy->GuildCastleInst->SetNetGuildCastleInfo(castle);
        m_Guild->AddGuildInst(kEnemyGuild, enemy);
        return *enemy;
    }
    // A hero of the card row in slot 1 of the guild war's attack troop.
    static void AttackTroopHero(int cardIndex) {
        NetCardInfo record(cardIndex);
        // The sequence number is derived from the row, for example 5210 for card 210, so heroes of
        // different rows never share one. Two heroes of the same row would.
        record.card_seq = 5000u + static_cast<std::uint64_t>(cardIndex);
        auto hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
        // The troop and slot are set on the hero before it joins, so it is already a member of the
        // guild war troop when the dictionary takes it in.
        hero->SetDeckSlotPos(TroopType::Troop_GuildWar, NTroopsNo::TroopsNo_1, 1);
        NCardTroopInven::TroopDic().TroopJoin(hero);
    }
    // Fills the card list and its map together, with the card index as key. Rows passed in one
    // call should therefore have different indexes.
    void CardRows(std::vector<NCardData> rows) {
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(rows),
                                  &NCardData::m_CardIndex);
    }
    static NCardData CardRow(int index, NCountry country = NCountry::None) {
        NCardData row;
        row.m_CardIndex = index;
        row.m_InitGrade = 1;
        row.m_Country = country;
        // Every card made here points at ability row 500, so heroes differ only in level and
        // number once that row exists. The power comparison test relies on this and supplies the
        // row itself.
        row.m_AbilityDataId = 500;
        return row;
    }
    // Builds a screen from its registered template and returns the wanted component from the root
    // object. The result is null when the path has no template, when instantiating gives no
    // object, or when the root lacks a T, so callers assert on it before use.
    template <class T>
    static T* Make(const char* path) {
        const std::optional<NObjectTemplate> made = NObjectTemplate::Find(path);
        eng::SceneObject* object = made ? made->Instantiate() : nullptr;
        return object ? object->GetComponent<T>() : nullptr;
    }
    NGuildWarAttackDlg* Attack(NGuildGate gate) {
        auto* dialog = Make<NGuildWarAttackDlg>(NConstants::NGuildWarAttackDlg_Path);
        if (dialog) {
            // The gate is chosen before any frame runs, so the dialog's start-up already works
            // with it. The run's condition is always false, so nothing ends it early.
            dialog->SetGuildGate(gate);
            RunPaced([] { return false; }, 2);
        }
        return dialog;
    }
    // An absent box and an empty text both give "". The tests use that to mean that no box opened,
    // which holds only if earlier boxes were closed first.
    static std::string BoxText() {
        return NOkMessageBox::sm_ContentText ? NOkMessageBox::sm_ContentText->Text() : std::string();
    }
};

// The start button's checks in their order, each refusing with its own text and starting nothing.
TEST_F(GuildWarScreensTest, TheAttackStartRefusesInTheChecksOrder) {
    // Each refusal gets a text of its own, so the box alone tells which check stopped the start.
    // The refusal outside the war is not among these terms; its case compares with the literal
    // Korean text.
    testsupport::TestTerms terms({{"GateDoor", "door"},
                                  {"GateWall", "wall"},
                                  {"GateTower", "tower"},
                                  {"Guild_War_AlreadyFallGate", "{0} fell"},
                                  {"Guild_War_YetFallGate", "{0} first"},
                                  {"NeedToSetGuildWarDeck", "no troop"},
                                  {"Guild_War_CanNotJoinBanNationExist", "banned"}});
    // Card 210 belongs to Urk, so it passes while no nation is banned and is refused in the case
    // that bans Urk.
    CardRows({CardRow(210, NCountry::Urk), CardRow(211, NCountry::Akain)});
    struct Case {
        const char* name;
        NGuildWarState state;
        std::array<std::int64_t, 4> hp;
        NGuildGate gate;
        int hero;  // 0: an empty attack troop
        NCountry banned;
        std::string expected;
    };
    // The second case breaks two rules at once: the wall is down and the troop is empty. Reading
    // "wall fell" instead of "no troop" proves the gate check comes first. The other cases break
    // one rule each, so their text can come only from that rule. In the tower case the text names
    // the wall, the first gate still standing, and not the tower that was asked for.
    const Case cases[] = {
        {"outside the war, also resting",
         NGuildWarState::Rest,
         {1000, 1000, 1000, 1000},
         NGuildGate::GateDoor,
         210,
         NCountry::None,
         "전쟁 준비 기간입니다."},
        {"a fallen gate before any other check",
         NGuildWarState::War,
         {0, 0, 1000, 1000},
         NGuildGate::GateWall,
         0,
         NCountry::None,
         "wall fell"},
        {"the tower while the wall stands",
         NGuildWarState::War,
         {0, 500, 1000, 1000},
         NGuildGate::GateTower,
         210,
         NCountry::None,
         "wall first"},
        {"an empty attack troop",
         NGuildWarState::War,
         {1000, 1000, 1000, 1000},
         NGuildGate::GateDoor,
         0,
         NCountry::None,
         "no troop"},
        {"a hero of the banned nation",
         NGuildWarState::War,
         {1000, 1000, 1000, 1000},
         NGuildGate::GateDoor,
         210,
         NCountry::Urk,
         "banned"},
    };
    for (const Case& c : cases) {
        // The case with an empty troop follows one that joined a hero, so the troop is emptied
        // every time and not just at set-up.
        NCardTroopInven::Clear();
        if (c.hero) {
            AttackTroopHero(c.hero);
        }
        // The war state, the ban and the castle are all in place before the dialog is made, so it
        // never sees values of the previous case.
        m_Guild->MyGuildInst()->SetWar_State(c.state);
        m_Guild->GuildWarInst()->m_NetGuildWarInfo.enemy_guild_ban_country = c.banned;
        EnemyAtWar(c.hp);
        NGuildWarAttackDlg* dialog = Attack(c.gate);
        ASSERT_NE(dialog, nullptr) << c.name;
        dialog->OnClick_StartGuildWarGame();
        EXPECT_EQ(BoxText(), c.expected) << c.name;
        // The store's enemy gate still being GateNone shows that the refusal came before a battle
        // target was recorded, not merely that a box was shown.
        EXPECT_EQ(m_Guild->EnemyGuildGate(), NGuildGate::GateNone) << c.name << ": nothing started";
        NOkMessageBox::CloseMessageBox();
        // Destroyed at once and not at a later frame, so the next case's dialog is never up
        // together with this one.
        eng::World::DestroyImmediate(&dialog->Owner());
    }
}

// An enemy gate without defenders shows the placeholder heroes (83 in front, 103 behind, level 30) in the
// gate's formation, FormationType_14 when the castle is not known; the comparison is against them, so a
// troop weaker than the defence does not read as easy.
TEST_F(GuildWarScreensTest, AnEmptyGateShowsPlaceholderDefendersAndThePowerComparesWithThem) {
    // The defenders are shown as units, so a unit template has to be registered and handed to the
    // constants before the dialog opens.
    NObjectTemplate::Register(team::kUnitPath, "", team::BuildUnit);
    // The constants are a singleton that may already exist. A second one is created only when
    // there is none, and the prefab is set on whichever is in use.
    NConstants* constants = NConstants::sm_Instance.Get();
    if (!constants) {
        constants = eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
    }
    constants->NPlayerPrefab = NObjectTemplate::Find(team::kUnitPath);
    // One ability row serves the attacker and all defenders, because every card row points at 500.
    // Its value is above 0 so that both sides have a power to compare; with two zeros the test
    // would show nothing.
    NAbilityData stats;
    stats.m_AbilityIndex = 500;
    stats.m_InitAD = 300;
    testsupport::SetTableRows(m_Data->m_AbilityDataLoad, m_Data->m_AbilityDataMap, {stats},
                              &NAbilityData::m_AbilityIndex);
    // Battle ability is kept in a static cache. It is dropped after the new ability row is in and
    // before any power is worked out, so no figure rests on older rows.
    NCardManager::ClearBattleAbilityCache();
    CardRows({CardRow(NConstants::GUILD_WAR_DEFENCE_FRONT_CARD_INDEX),
              CardRow(NConstants::GUILD_WAR_DEFENCE_BACK_CARD_INDEX), CardRow(210)});
    AttackTroopHero(210);
    // EnemyAtWar is not called in this test, so the castle is unknown and the dialog has to fall
    // back to its default formation.
    NGuildWarAttackDlg* dialog = Attack(NGuildGate::GateDoor);
    ASSERT_NE(dialog, nullptr);
    std::vector<int> shown;
    for (const NTroopDic::CardPtr& hero : dialog->m_DefenceCards) {
        // A missing defender is listed as 0, so an empty slot shows up as a difference in the
        // comparison below and does not crash the test.
        shown.push_back(hero ? hero->m_CardIndex() : 0);
    }
    // The expected order gives the formation's shape: four slots take the front card 83 and the
    // fifth takes the back card 103.
    EXPECT_EQ(shown, (std::vector<int>{83, 83, 83, 83, 103})) << "FormationType_14 without the castle";
    ASSERT_TRUE(dialog->m_DefenceCards.front());
    // Level is checked through experience: a defender must carry exactly the amount that reaches
    // the maximum card level at grade 1, the grade CardRow gives.
    EXPECT_EQ(dialog->m_DefenceCards.front()->m_CardExp(),
              NDataManager::GetCardLevelExp(NConstantsCS::Restriction::MaxCardLevel, 1));
    EXPECT_GT(dialog->m_EnemyTotalPower, 0) << "the defence's power is counted";
    // The own power is worked out here separately, from the same troop and slot that
    // AttackTroopHero fills, so the label is checked against a figure the dialog did not supply.
    const int own = NCardManager::GetTotalDeckBattleAbility(
        NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_GuildWar, NTroopsNo::TroopsNo_1), {},
        true, NTeamFlag::User);
    ASSERT_GT(own, 0);
    const int index = NUtil::ComparePowerIndex(own, dialog->m_EnemyTotalPower);
    // Index 0 stands for the easiest fight. All heroes share one set of stats, so one against five
    // at maximum level must land elsewhere; a defence counted as 0 would give a wrong, easy
    // reading.
    EXPECT_NE(index, 0) << "one hero against five defenders is not the easiest";
    EXPECT_EQ(dialog->m_lbDeckTotalPower->Text(),
              NUtil::Localize(eng::TextFormat::Format("Combat_LevelOfDifficulty_{0}", index)));
}

// The combat log shows an attacker's nickname as written: markup in it colours nothing.
TEST_F(GuildWarScreensTest, TheCombatLogEscapesTheAttackersNickname) {
    testsupport::TestTerms terms({{"Guild_War_HistoryLog_Format", "{0} hit {1}"}});
    NetGuildWarHistory entry;
    entry.nick_name = "[00ff00]Eve";
    entry.damage = 375;
    // The same entry is given twice and two rows are expected, so equal entries are not merged.
    m_Guild->SetWarHistory({entry, entry});
    NGuildWarAttackDlg* dialog = Attack(NGuildGate::GateDoor);
    ASSERT_NE(dialog, nullptr);
    // The gate's history was asked for as the dialog opened; its answer redraws the log.
    dialog->UpdateCombatLog();
    std::vector<NGuildWarLogGui*> rows =
        dialog->m_CombatLogGrid->Owner().GetComponentsInChildren<NGuildWarLogGui>();
    ASSERT_EQ(rows.size(), 2u);
    const std::string text = rows.front()->m_TxLog->Text();
    // The name must appear in its escaped form, while the damage below keeps its raw colour tags.
    // Escaping therefore applies to the nickname alone; escaping the finished line would turn the
    // log's own colours into visible text.
    EXPECT_NE(text.find(eng::GuiLabel::EscapeMarkup("[00ff00]Eve")), std::string::npos) << text;
    EXPECT_NE(text.find("[ff0000]375[ffffff]"), std::string::npos) << text;
}

// Only the master matches, and only with the price in the guild's gold; the nation chosen goes with it.
TEST_F(GuildWarScreensTest, MatchingNeedsTheMasterAndThePriceInGuildGold) {
    testsupport::TestTerms terms({{"ERROR_GUILD_PERMISSION", "not master"},
                                  {"NoneGuild", "no guild"},
                                  {"Guild_ShotGold", "short {0}"}});
    struct Case {
        const char* name;
        NGuildGrade grade;
        bool guild;
        std::uint64_t gold;
        std::string expected;  // empty: the request goes and the dialog closes
    };
    // The price is 50000, so 49999 is short by 1 and 50000 itself is enough. The last case guards
    // the width of the comparison: 2^32 + 5 cut to 32 bits would be 5 and would be refused. The
    // sub-master has 90000 gold, so only the grade can refuse him, and the case without a record
    // has a master, so the grade check is passed there.
    const Case cases[] = {
        {"a sub-master", NGuildGrade::SubMaster, true, 90000, "not master"},
        {"a master without the guild's record", NGuildGrade::Master, false, 0, "no guild"},
        {"49999 gold", NGuildGrade::Master, true, 49999, "short 1"},
        {"50000 gold", NGuildGrade::Master, true, 50000, ""},
        {"gold beyond 32 bits", NGuildGrade::Master, true, (1ull << 32) + 5, ""},
    };
    for (const Case& c : cases) {
        m_Guild->SetGuildGrade(c.grade);
        // Guild 8 was never added to the store, so the player has a guild number but no record
        // behind it.
        m_Guild->SetGuildSeq(c.guild ? kOwnGuild : 8);
        // Gold can be set only where there is a record to hold it, so the case without one skips
        // this.
        if (c.guild) {
            m_Guild->MyGuildInst()->SetGold(c.gold);
        }
        auto* dialog = Make<NPanelGuildWarMatchingDlg>(NConstants::NPanelGuildWarMatchingDlg_Path);
        ASSERT_NE(dialog, nullptr);
        RunPaced([] { return false; }, 1);
        // Toggle 3 must select Urk. The index is checked right after the toggle and before the
        // button, so a wrong mapping is not hidden by a refusal.
        dialog->m_tgSelectNations[3]->Set(true);
        EXPECT_EQ(dialog->m_SelectNationIndex, static_cast<int>(NCountry::Urk)) << c.name;
        dialog->OnClick_GuildWarMatching();
        EXPECT_EQ(BoxText(), c.expected) << c.name;
        // Closing goes with success only: after a refusal the dialog stays, so the master can
        // still see it and try again.
        EXPECT_EQ(dialog->m_WillClose, c.expected.empty()) << c.name;
        NOkMessageBox::CloseMessageBox();
        eng::World::DestroyImmediate(&dialog->Owner());
    }
    m_Guild->SetGuildSeq(kOwnGuild);
}

// The result keeps the records' 64-bit hit points: a castle of 5,000,000,000 points at half reads 50 % and
// its damage in full.
TEST_F(GuildWarScreensTest, TheResultKeepsSixtyFourBitHitPoints) {
    struct Case {
        std::uint64_t remain, total;
        const char* percent;
        std::uint64_t damage;
    };
    // 1 of 1000 is 0.1 % and 5 of 1000 is 0.5 %, yet both read 1 %, so 0 % is kept for a castle
    // with nothing left. Damage is total less remaining, as in 1000 - 5 = 995. The total of
    // 5000000000 does not fit in 32 bits; cut down it would be 705032704, less than what remains.
    // A total of 0 must give 0 % and no division by zero.
    const Case cases[] = {
        {1, 1000, "1%", 999},
        {0, 1000, "0%", 1000},
        {1000, 1000, "100%", 0},
        {5, 1000, "1%", 995},
        {2500000000u, 5000000000u, "50%", 2500000000u},
        {0, 0, "0%", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NPanelGuildWarResultlDlg::HpPercentText(c.remain, c.total), c.percent)
            << c.remain << "/" << c.total;
        EXPECT_EQ(NPanelGuildWarResultlDlg::Damage(c.remain, c.total), c.damage)
            << c.remain << "/" << c.total;
    }
}

// An end-of-war result shows once; the last-result button's always shows. A loss shows no gold and no
// ruby, and the player's row is found by user number, not by a nickname another member may share.
TEST_F(GuildWarScreensTest, AnEndOfWarResultShowsOnceWithTheOwnRowByUserNumber) {
    testsupport::TestTerms terms({{"GuildWar_TotalDamage", "{0} taken"}});
    NetGuildWarResult result;
    result.guildWarInfo.guild_war_seq = 3;
    result.guildWarInfo.result = 2;
    result.guildWarInfo.total_hp = 5000000000u;
    result.guildWarInfo.remain_hp = 2500000000u;
    // The two rows are built to mislead a search by name: the player's row carries another
    // nickname, and the other member's row carries the player's. Matching by name would mark rank
    // 1 instead of rank 2.
    NetGuildWarRankInfo mine;
    mine.rank = 2;
    mine.user_seq = m_User->UserSeq();
    mine.nick_name = "Renamed";
    NetGuildWarRankInfo namesake;
    namesake.rank = 1;
    namesake.user_seq = m_User->UserSeq() + 1;
    namesake.nick_name = m_User->m_NickName();
    // The player's row with rank 2 is put first, so the expected order 1, 2 appears only if the
    // dialog sorts by rank.
    const std::vector<NetGuildWarRankInfo> ranks{mine, namesake};

    m_Guild->Request_GuildWarResult(true);
    // This flag announces a result that is still to be shown. Opening uses it up, which is checked
    // below.
    NPanelGuildWarResultlDlg::EndOfTheGuildWar = true;
    // The first argument tells the two ways in apart: true for the war's end, false for the
    // last-result button.
    NPanelGuildWarResultlDlg::Open(true, result, &ranks);
    RunPaced([] { return false; }, 2);
    NPanelGuildWarResultlDlg* dialog = NPanelGuildWarResultlDlg::sm_Instance.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(NPanelGuildWarResultlDlg::EndOfTheGuildWar);
    EXPECT_EQ(dialog->m_lbOurGateHP->Text(), "50%");
    // The figure is total less remaining, 5,000,000,000 - 2,500,000,000, grouped by thousands and
    // still above what a signed 32-bit number can hold.
    EXPECT_EQ(dialog->m_lbOurDamage->Text(), "2,500,000,000 taken");
    EXPECT_FALSE(dialog->m_WinRuby->ActiveSelf()) << "result 2 is a loss";
    EXPECT_EQ(dialog->m_GetGuildGold->Number(), 0);
    std::vector<std::pair<std::uint32_t, bool>> rows;
    for (const auto* row :
         dialog->mGrid->Owner().GetComponentsInChildren<NGuildWarContributivenessRankObj>()) {
        rows.emplace_back(row->_Net->rank, row->m_IsMine->ActiveSelf());
    }
    EXPECT_EQ(rows, (std::vector<std::pair<std::uint32_t, bool>>{{1, false}, {2, true}}))
        << "sorted by rank; only the player's user number is marked";
    // The first dialog has to be gone before the second call. Otherwise the null check below could
    // not tell a refused opening from a dialog left standing.
    eng::World::DestroyImmediate(&dialog->Owner());
    NPanelGuildWarResultlDlg::Open(true, result, &ranks);
    EXPECT_EQ(NPanelGuildWarResultlDlg::sm_Instance.Get(), nullptr) << "the war's end was shown";
    NPanelGuildWarResultlDlg::Open(false, result, &ranks);
    EXPECT_NE(NPanelGuildWarResultlDlg::sm_Instance.Get(), nullptr)
        << "the last-result button shows it again";
}

// The member root screen asks for the war's result when it starts after a battle of a war that has ended
// since, and only then.
TEST_F(GuildWarScreensTest, TheRootScreenAsksForTheResultOnceAfterTheWarsEnd) {
    // Keeps the argument of each raise, so one comparison covers both how often the screen asked
    // and with which value.
    std::vector<bool> asked;
    NGuildInven::sm_OnEndOfTheGuildWar.Add([&asked](bool check) { asked.push_back(check); });
    struct Case {
        NGuildWarState state, last;
        bool asks;
    };
    // Only the change from War to something else asks. A war still going on does not, and neither
    // does a player who had no war before.
    const Case cases[] = {
        {NGuildWarState::None, NGuildWarState::War, true},
        {NGuildWarState::War, NGuildWarState::War, false},
        {NGuildWarState::None, NGuildWarState::None, false},
    };
    for (const Case& c : cases) {
        // The handler is added once, before the loop, and goes on collecting, so the list is
        // emptied for each case.
        asked.clear();
        m_Guild->MyGuildInst()->SetWar_State(c.state);
        m_Guild->SetLastWarState(c.last);
        auto* root = Make<NSceneGuildRootGui>(NSceneGuildRootGui::kPath);
        ASSERT_NE(root, nullptr);
        RunPaced([] { return false; }, 1);
        EXPECT_EQ(asked, c.asks ? std::vector<bool>{true} : std::vector<bool>{});
        // The remembered state is reset in every case, also when nothing was asked. With None
        // remembered, the next start falls under the third case and does not ask for the same war
        // again.
        EXPECT_EQ(m_Guild->LastWarState(), NGuildWarState::None);
        eng::World::DestroyImmediate(&root->Owner());
    }
}

// The damage ranking shows its entries in the list's order: an unranked member reads "-", a nickname is
// shown as written and the damage grouped by thousands; a missing list leaves the rows as they were.
TEST_F(GuildWarScreensTest, TheDamageRankingShowsEachMember) {
    testsupport::TestTerms terms({{"Format_Rankings", "No.{0}"}});
    auto* list = Make<NGuildWarMemberRankGui>(NGuildWarMemberRankGui::kPath);
    ASSERT_NE(list, nullptr);
    NetGuildWarMember first;
    first.rank = 1;
    first.nick_name = "[ff0000]Ann";
    first.damage = 1234567;
    // Rank and damage are left at their defaults, which must read "-" and 0 and not "No.0".
    NetGuildWarMember unranked;
    unranked.nick_name = "Bo";
    const std::vector<NetGuildWarMember> members{first, unranked};
    list->UpdateRankList(&members);
    std::vector<std::string> shown;
    for (const eng::Ref<NGuildWarRankInfoGui>& row : list->m_RankInfo) {
        shown.push_back(row->m_lbRank->Text() + " " + row->m_lbName->Text() + " " + row->m_lbDamage->Text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "No.1 " + eng::GuiLabel::EscapeMarkup("[ff0000]Ann") + " 1,234,567", "- Bo 0"}));
    // A null list is accepted and leaves m_RankInfo without entries.
    list->UpdateRankList(nullptr);
    EXPECT_TRUE(list->m_RankInfo.empty());
}

// A reward's contents in its entries' order: a hero card per hero of a draw, an item card per item without a
// count, a currency as its item with the count when there is one; other stores add nothing, a second look
// adds after the first, and a reward of none shows the notice alone.
TEST_F(GuildWarScreensTest, ARewardsContentsListEachHeroItemAndCurrency) {
    // Item 5001 is the plain item. Items 1 and 16 carry the types Gold and Seal, which is how an
    // amount for the gold or seal store finds the item that represents it.
    std::vector<NItemData> items(3);
    items[0].m_ItemIndex = 5001;
    items[1].m_ItemIndex = 1;
    items[1].m_ItemType = NItemType::Gold;
    items[2].m_ItemIndex = 16;
    items[2].m_ItemType = NItemType::Seal;
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, items, &NItemData::m_ItemIndex);
    CardRows({CardRow(1001), CardRow(1002)});
    // Both heroes of the draw's table are expected in the list: the screen shows what may come
    // out, not the result of one draw.
    auto table = testsupport::OneGroupChanceTable(*m_Data, 71, NRewardReposit::CardInven, {1001, 1002});
    NRewardData reward;
    reward.m_RewardIndex = 120100;
    auto draw = std::make_shared<NRewardData::NRewardChance>();
    draw->m_ChanceTable = table;
    reward.AddReward(draw);
    auto item = std::make_shared<NRewardData::NRewardBaseItem>();
    item->m_RewardItem = 5001;
    // The count of 4 is set so that the test can show it is left out: the row reads "item 5001"
    // with no number.
    item->m_CountMin = item->m_CountMax = 4;
    reward.AddReward(item);
    // Three outcomes for an amount: 300 gold gives "item 1 x300", a count of 0 gives "item 16"
    // without a number, and the 9 for HonorInven gives no row.
    for (const auto& [reposit, count] :
         std::vector<std::pair<NRewardReposit, int>>{{NRewardReposit::GoldInven, 300},
                                                     {NRewardReposit::SealInven, 0},
                                                     {NRewardReposit::HonorInven, 9}}) {
        auto amount = std::make_shared<NRewardData::NRewardAmountInfo>();
        amount->m_Reposit = reposit;
        amount->m_CountMin = amount->m_CountMax = count;
        reward.AddReward(amount);
    }
    // The braces copy the reward into the table, so all its entries must have been added before
    // this call.
    testsupport::SetTableRows(m_Data->m_RewardDataLoad, m_Data->m_RewardDataMap, {reward},
                              &NRewardData::m_RewardIndex);

    auto* list = Make<NGuildWarMemberRewardGui>(NGuildWarMemberRewardGui::kPath);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->m_TemplateItem && list->m_TemplateCard && list->m_objNotice);
    EXPECT_FALSE(list->m_objNotice->ActiveSelf()) << "the notice starts hidden";
    // Reads the grid back as text, in child order. A row counts as a hero when its card component
    // has data, otherwise as an item when its slot has data; a row with neither is left out.
    const auto shown = [list] {
        std::vector<std::string> rows;
        const eng::SceneObject& grid = list->mGrid->Owner();
        for (int at = 0; at < grid.ChildCount(); ++at) {
            const eng::SceneObject* row = grid.GetChild(at);
            // Hidden children are rows put back for reuse. They remain in the grid, so counting
            // them would report rows the player doesn't see.
            if (!row->ActiveSelf()) {
                continue;
            }
            if (const auto* card = row->GetComponent<NUpdateCardInstInfo>(); card && card->Card_Data()) {
                rows.push_back("hero " + std::to_string(card->Card_Data()->m_CardIndex));
            } else if (const auto* slot = row->GetComponent<NUpdateItemInfo>(); slot && slot->Item_Data()) {
                const auto& inst = slot->Item_Inst();
                // The number comes from the item instance, which a row without a count does not
                // have, so the instance is checked first.
                rows.push_back("item " + std::to_string(slot->Item_Data()->m_ItemIndex) +
                               (inst ? " x" + std::to_string(inst->BaseInfo().item_count) : ""));
            }
        }
        return rows;
    };
    list->UpdateRewardData(120100);
    const std::vector<std::string> once{"hero 1001", "hero 1002", "item 5001", "item 1 x300", "item 16"};
    EXPECT_EQ(shown(), once);
    list->UpdateRewardData(120100);
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(shown(), twice) << "a second look adds after the first";
    EXPECT_FALSE(list->m_objNotice->ActiveSelf());

    // Hides the ten rows shown so far but keeps them as children. The next update can then take
    // them up again, which is why the order and kind of the reused rows are checked.
    list->UnActiveChild();
    list->m_TemplateCard.reset();
    list->UpdateRewardData(120100);
    EXPECT_EQ(shown(), (std::vector<std::string>{"item 5001", "item 1 x300", "item 16"}))
        << "a kind without its row template adds nothing; the others take pooled rows of their own kind";
    // Reward 0 means none. The three rows from the call before stay as they are and only the
    // notice is switched on.
    list->UpdateRewardData(0);
    EXPECT_TRUE(list->m_objNotice->ActiveSelf());
    EXPECT_EQ(shown().size(), 3u) << "a reward of none adds nothing";
}

// The war's plain pages register their open instance while they stand.
TEST_F(GuildWarScreensTest, TheWarsPlainPagesRegisterWhileOpen) {
    // Each page class has its own static instance, so the table holds a small function per class
    // that reports whether that instance is set.
    struct Case {
        const char* path;
        bool (*open)();
    };
    for (const Case& c :
         {Case{NPanelGuildGateManagementHelpDlg::kPath,
               [] { return bool(NPanelGuildGateManagementHelpDlg::sm_Instance); }},
          Case{NPanelGuildWarHelpDlg::kPath, [] { return bool(NPanelGuildWarHelpDlg::sm_Instance); }},
          Case{NGuildWarInfoFrameGui::kPath, [] { return bool(NGuildWarInfoFrameGui::sm_Instance); }}}) {
        auto* page = Make<NGuiBase>(c.path);
        ASSERT_NE(page, nullptr) << c.path;
        EXPECT_TRUE(c.open()) << c.path;
        // This removal is not the immediate one, so a frame is run before the instance is expected
        // to be cleared.
        eng::World::Destroy(&page->Owner());
        RunPaced([] { return false; }, 1);
        EXPECT_FALSE(c.open()) << c.path;
    }
}

// Adds a castle scene built by hand: a guild manager with a camera, some of the gate anchors and
// the effect templates for all four gates.
class GuildCastleSceneTest : public GuildWarScreensTest {
public:
    void SetUp() override {
        GuildWarScreensTest::SetUp();
        eng::SceneObject* object = eng::SceneObject::Create("Castle manager");
        m_Manager = object->AddComponent<NRtGuildManager>();
        m_Camera = eng::SceneObject::Create("Camera")->AddComponent<NMainCamera>();
        m_Manager->m_MainCam = eng::Ref<NMainCamera>(m_Camera);
        // Anchors differ only in z, so the camera's destination tells by one number which anchor
        // was used.
        auto anchor = [](const char* name, float z) {
            eng::SceneObject* a = eng::SceneObject::Create(name);
            a->SetLocalPosition({0.0f, 0.0f, z});
            return eng::Ref<eng::SceneObject>(a);
        };
        // Gate 4 gets a position and a target, gate 3 a position alone. The camera test needs this
        // gap, so adding a target for gate 3 would break it.
        m_Manager->m_CamGate4Pos = anchor("Gate4Pos", 40.0f);
        m_Manager->m_CamGate4Tar = anchor("Gate4Tar", 44.0f);
        m_Manager->m_CamGate3Pos = anchor("Gate3Pos", 30.0f);
        for (const char* kind : {"Battle", "Fire", "Destroy"}) {
            auto& list = std::string(kind) == "Battle" ? m_Manager->m_GateBattleTemplates
                         : std::string(kind) == "Fire" ? m_Manager->m_GateFireTemplates
                                                       : m_Manager->m_GateDestroyTemplates;
            // Templates are added in gate order, so gate n sits at index n - 1 in each of the
            // three lists.
            for (int gate = 1; gate <= 4; ++gate) {
                list.push_back(NObjectTemplate::Find("bundle/shape/effect/guild/Gate" + std::string(kind) +
                                                     "_" + std::to_string(gate) + ".prefab"));
            }
        }
    }
    // An effect that isn't there reads "-", so a whole scene can be compared as one list of names.
    static std::string NameOf(const eng::Ref<eng::SceneObject>& effect) {
        return effect ? effect->Name() : "-";
    }
    // The order is fixed: battle, fire, then the destruction effects by gate. Entry 1 is therefore
    // always the fire, which the 60 % check picks out by index.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown{NameOf(m_Manager->m_GateBattleEffObj),
                                       NameOf(m_Manager->m_GateFireEffObj)};
        for (const auto& destroyed : m_Manager->m_GateDestroyEffList) {
            shown.push_back(NameOf(destroyed));
        }
        return shown;
    }
    NRtGuildManager* m_Manager = nullptr;
    NMainCamera* m_Camera = nullptr;
};

// Gates 1 and 2 down and gate 3 at 40 %: battle and fire on gate 3, destruction on gates 1 and 2; the same
// state again changes nothing; a guild not at war, or none, clears every effect.
TEST_F(GuildCastleSceneTest, TheGateEffectsFollowTheFirstStandingGate) {
    EnemyAtWar({0, 0, 400, 1000});
    m_Manager->SetGateEff(kEnemyGuild);
    const std::vector<std::string> expected{"GateBattle_3",  "GateFire_3", "GateDestroy_1",
                                            "GateDestroy_2", "-",          "-"};
    EXPECT_EQ(Shown(), expected);
    // The object itself is kept, since a rebuilt effect would have the same name and the list of
    // names could not show the difference.
    eng::SceneObject* battle = m_Manager->m_GateBattleEffObj.Get();
    m_Manager->SetGateEff(kEnemyGuild);
    EXPECT_EQ(m_Manager->m_GateBattleEffObj.Get(), battle) << "a same-state call builds nothing again";
    EXPECT_EQ(Shown(), expected);

    EnemyAtWar({0, 0, 600, 1000});
    // Gate 3 is still the first one standing and the guild is the same, so the call would count as
    // a repeat and leave the old fire burning. Clearing the remembered guild forces the effects to
    // be worked out again.
    m_Manager->m_GateEff_GuildSeq = 0;
    m_Manager->SetGateEff(kEnemyGuild);
    EXPECT_EQ(Shown()[1], "-") << "no fire at 60 %";

    m_Manager->SetGateEff(0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-", "-", "-", "-", "-", "-"}));
    // The gates are the same as at the start, where they gave four effects. Only the state
    // differs, so the empty list is due to the guild not being at war.
    EnemyAtWar({0, 0, 400, 1000}, NGuildWarState::Rest);
    m_Manager->SetGateEff(kEnemyGuild);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-", "-", "-", "-", "-", "-"})) << "a guild not at war";
    EXPECT_EQ(m_Manager->m_GateEff_GuildGate, NGuildGate::GateNone);
}

// The war status dialog lays the enemy's gates over the lobby's gate marks and draws them from the enemy's
// castle; its own-guild button pushes the castle dialog only when none is open, whatever its object's name.
TEST_F(GuildCastleSceneTest, TheWarStatusShowsTheEnemyGatesAndOpensOneCastle) {
    auto* lobby = eng::SceneObject::Create("Lobby")->AddComponent<NGuildLobby>();
    // The marks are added in gate order, so entry i of the dialog's gate list can be compared with
    // entry i here.
    for (int gate = 1; gate <= 4; ++gate) {
        lobby->m_GateMark.emplace_back(eng::SceneObject::Create("GateMark" + std::to_string(gate)));
    }
    // The lobby and the enemy have to be in place before the dialog is made, because its start-up
    // attaches the gates and fills in their hit points.
    m_Manager->m_GuildLobby = eng::Ref<NGuildLobby>(lobby);
    EnemyAtWar({0, 500, 1000, 1000});
    auto* dialog = Make<NPanelGuildWarDlg>(NConstants::NPanelGuildWarDlg_Path);
    ASSERT_NE(dialog, nullptr);
    RunPaced([] { return false; }, 2);
    ASSERT_EQ(dialog->m_GateList.size(), 4u);
    std::vector<std::string> gates;
    for (std::size_t i = 0; i < dialog->m_GateList.size(); ++i) {
        const NGuildCastleGateGui& gate = *dialog->m_GateList[i];
        EXPECT_EQ(gate.m_AttachObj.Get(), lobby->m_GateMark[i].Get()) << i;
        gates.push_back(gate.m_TxGateHp->Text());
    }
    EXPECT_EQ(gates, (std::vector<std::string>{"0/1000", "500/1000", "1000/1000", "1000/1000"}));
    EXPECT_TRUE(dialog->m_UpdateGuildWarStep);

    // Counts by component and not by object name, and skips entries whose object is gone. Only
    // dialogs pushed through the manager are in this list, so one that merely stands in the scene
    // is not counted.
    const auto castles = [this] {
        int open = 0;
        for (const eng::Ref<NGuiBase>& pushed : m_Manager->m_DialogList) {
            open += pushed && pushed->Owner().GetComponent<NPanelGuildCastleDlg>() ? 1 : 0;
        }
        return open;
    };
    // A castle dialog that stands under another object's name is open all the same.
    eng::SceneObject* standing = eng::SceneObject::Create("Castle");
    standing->AddComponent<NPanelGuildCastleDlg>();
    ASSERT_TRUE(NPanelGuildCastleDlg::sm_Instance);
    dialog->OnClick_ShowMyGuild();
    EXPECT_EQ(castles(), 0);
    eng::World::Destroy(standing);
    // The button looks at the open instance, so the removal has to be complete before it is
    // pressed again; the assertion below confirms that.
    RunPaced([] { return false; }, 1);
    ASSERT_FALSE(NPanelGuildCastleDlg::sm_Instance);
    auto* again = Make<NPanelGuildWarDlg>(NConstants::NPanelGuildWarDlg_Path);
    ASSERT_NE(again, nullptr);
    again->OnClick_ShowMyGuild();
    EXPECT_EQ(castles(), 1);
}

// A castle button's dialog: the button, and how to stand one, see one open and know one pushed.
struct CastleButtonCase {
    const char* what;
    // A pointer to the button's handler, so one loop can press different buttons on the same
    // castle dialog.
    void (NPanelGuildCastleDlg::*press)();
    void (*stand)(eng::SceneObject&);
    bool (*open)();
    // Tells whether an entry of the manager's list is this case's dialog, whatever else has been
    // pushed.
    bool (*pushed)(const NGuiBase&);
};

// Fills in a case from the dialog's class alone. The class must be a component with a static
// sm_Instance. None of the lambdas captures anything, which is what lets them convert to the plain
// function pointers of the struct.
template <class Dialog>
CastleButtonCase CaseOf(const char* what, void (NPanelGuildCastleDlg::*press)()) {
    return {what, press, [](eng::SceneObject& at) { at.AddComponent<Dialog>(); },
            [] { return bool(Dialog::sm_Instance); },
            [](const NGuiBase& gui) { return gui.Owner().GetComponent<Dialog>() != nullptr; }};
}

// The castle dialog's buttons push their dialog only when none of its class is open, wherever it stands.
TEST_F(GuildCastleSceneTest, TheCastleButtonsPushADialogOnlyWhenNoneOfItsClassIsOpen) {
    auto* castle = Make<NPanelGuildCastleDlg>(NConstants::NPanelGuildCastleDlg_Path);
    ASSERT_NE(castle, nullptr);
    using Case = CastleButtonCase;
    const Case cases[] = {
        CaseOf<NPanelGuildSendDeckTroopDlg>("send", &NPanelGuildCastleDlg::OnClick_SendTroop),
        CaseOf<NPanelGuildWarMatchingDlg>("matching", &NPanelGuildCastleDlg::OnClicl_CastleWar),
        CaseOf<NPanelGuildWarRankDlg>("war rank", &NPanelGuildCastleDlg::OnClicl_GuildWarRank),
        CaseOf<NPanelGuildWarContributivenessRankDlg>("contribution",
                                                      &NPanelGuildCastleDlg::OnClick_ContributivenessRank),
    };
    for (const Case& c : cases) {
        // The list is not emptied between cases, so dialogs pushed by earlier buttons may still be
        // in it. Counting only this case's class keeps the expected numbers at 0 and 1.
        const auto pushed = [this, &c] {
            int count = 0;
            for (const eng::Ref<NGuiBase>& gui : m_Manager->m_DialogList) {
                count += gui && c.pushed(*gui) ? 1 : 0;
            }
            return count;
        };
        // The name matches no real dialog, so the button can find this one only by its class.
        eng::SceneObject* standing = eng::SceneObject::Create(std::string("Standing ") + c.what);
        c.stand(*standing);
        ASSERT_TRUE(c.open()) << c.what;
        (castle->*c.press)();
        EXPECT_EQ(pushed(), 0) << c.what << ": one stands already";
        eng::World::Destroy(standing);
        RunPaced([] { return false; }, 1);
        ASSERT_FALSE(c.open()) << c.what;
        (castle->*c.press)();
        // Three presses give 0, 1 and 1: refused while one stands, pushed once it is gone, then
        // refused again because of the dialog it has just pushed itself.
        EXPECT_EQ(pushed(), 1) << c.what;
        (castle->*c.press)();
        EXPECT_EQ(pushed(), 1) << c.what << ": the pushed one is open";
    }
}

// The camera goes to gate 4's anchors; another value, or a gate missing an anchor, leaves it.
TEST_F(GuildCastleSceneTest, TheCameraMovesToAGateWithBothAnchors) {
    m_Manager->SetCameraToGate(NGuildGate::GateRoom);
    EXPECT_EQ(m_Camera->CamMoveDestPos().z, 40.0f);
    EXPECT_EQ(m_Camera->CamTarMoveDestPos().z, 44.0f);
    m_Manager->SetCameraToGate(NGuildGate::GateDoorMax);
    // Gate 3 has a position at 30 but no target. The destination staying at 40 shows that both
    // anchors are checked before either is used, so the camera is never left half moved.
    m_Manager->SetCameraToGate(NGuildGate::GateTower);
    EXPECT_EQ(m_Camera->CamMoveDestPos().z, 40.0f) << "gate 3 has no target anchor";
}

// A slot every three guild levels, 1 to 10, and a row telling the level asked for until all ten are open.
TEST_F(GuildWarScreensTest, TheDungeonListHasASlotEveryThreeGuildLevels) {
    // The samples fit the level divided by 3 without remainder, kept between 1 and 10: 29 gives 9,
    // level 1 is raised from 0 to 1, and 45 is held at 10 instead of 15. The pairs 5 and 6, and 29
    // and 30, sit on either side of a step.
    const std::pair<int, int> slots[] = {{1, 1}, {5, 1}, {6, 2}, {29, 9}, {30, 10}, {45, 10}};
    for (const auto& [level, expected] : slots) {
        EXPECT_EQ(NGuildDungeonGui::DungeonSlots(level), expected) << "level " << level;
    }
    testsupport::TestTerms terms({{"Fomat_Guild_Level_Need", "level {0}"}});
    auto* dialog = Make<NPanelGuildDungeonDlg>(NConstants::NPanelGuildDungeonDlg_Path);
    ASSERT_NE(dialog, nullptr);
    RunPaced([] { return false; }, 1);
    dialog->SetGuildDungeonMode(NGuildDungeonMode::Dungeon);
    std::vector<std::pair<NGuildDungeonStep, std::string>> rows;
    for (const auto* row :
         dialog->m_GuildDungeonGui->mGrid->Owner().GetComponentsInChildren<NGuildDungeonGuiObj>()) {
        // The level label is read only on the row that asks for a level; the others are entered as
        // empty, so what their label may hold does not matter.
        rows.emplace_back(row->m_Step,
                          row->m_Step == NGuildDungeonStep::NeedLevel ? row->m_TxNeedLevel->Text() : "");
    }
    EXPECT_EQ(rows, (std::vector<std::pair<NGuildDungeonStep, std::string>>{
                        {NGuildDungeonStep::Create, ""}, {NGuildDungeonStep::NeedLevel, "level 3"}}))
        << "a level 1 guild";
}

// A dungeon kind costing 100000 against 60000 guild gold names the 40,000 missing; with enough nothing opens.
TEST_F(GuildWarScreensTest, ADungeonKindTheGuildCannotAffordNamesTheShortfall) {
    testsupport::TestTerms terms({{"Guild_ShotGold", "short {0}"}});
    // The dungeon row is handed straight to the component, so no table has to be filled for this
    // check.
    auto row = std::make_shared<NGuildDungeonData>();
    row->m_NeedGold = 100000;
    eng::SceneObject* object = eng::SceneObject::Create("Kind");
    auto* kind = object->AddComponent<NGuildDungeonCreateObj>();
    kind->SetGuildDungeonData(row);
    // The shortfall is 100000 - 60000 = 40000, and the box shows it grouped by thousands.
    m_Guild->MyGuildInst()->SetGold(60000);
    kind->OnClick_CreateDungeon();
    EXPECT_EQ(BoxText(), "short 40,000");
    // Closed before the second press, so the empty text at the end can only mean that this press
    // opened no box.
    NOkMessageBox::CloseMessageBox();
    m_Guild->MyGuildInst()->SetGold(150000);
    kind->OnClick_CreateDungeon();
    EXPECT_EQ(BoxText(), "");
}

}  // namespace
