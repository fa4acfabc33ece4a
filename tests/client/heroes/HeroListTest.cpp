/*
 * Exercises the hero list and the sort helpers, from single comparisons up to whole rebuilds and
 * the card, sale and grade selection panels that work with them. Most list tests follow one path:
 * SetRows gives the data rows, File puts hero records on them, a sort or filter is set on m_List,
 * Rebuild lays out the cards and Shown reads back their sequence numbers. The sort direction
 * m_IsLow, the guild member sort and the NConfigManager settings are static, so a test that
 * depends on one sets it first. Panels are not handed to the list or card; they are found while
 * open, which is why tests create them before the action and destroy them between cases.
 */
#include "client/base/NConfigManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/GameSort.h"
#include "client/heroes/NHeroDecompositionGui.h"
#include "client/heroes/NHeroGradeSelectDlg.h"
#include "client/heroes/NHeroSellInfoGui.h"
#include "client/wire/NetGuildMemberInfo.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "tests/client/heroes/HeroListFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using GameSort::FilterType;
using GameSort::SortTool;
using GameSort::SortType;
using herotest::Record;
using herotest::Row;
using Seqs = std::vector<std::uint64_t>;

// Puts a hero in troop 1 of the base type; a record carrying it counts as placed in a troop.
constexpr NetCardTroopInfo kBase1{TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1};

TEST(SortToolTest, LabelsAndItemTypes) {
    EXPECT_EQ(SortTool::GetSortString(SortType::Name), "Name");
    EXPECT_EQ(SortTool::GetSortString(SortType::Critical), "Charms");
    // Numbers without a label give an empty text, above the labelled values as well as below zero,
    // so a caller may pass an unchecked cast.
    EXPECT_EQ(SortTool::GetSortString(static_cast<SortType>(12)), "");
    EXPECT_EQ(SortTool::GetSortString(static_cast<SortType>(-1)), "");
    // Potential has no label of its own although it does convert to an item type further down.
    EXPECT_EQ(SortTool::GetFilterString(FilterType::Potential), "");
    EXPECT_EQ(SortTool::GetFilterString(FilterType::Devil), "Other");

    struct Case {
        FilterType filter;
        std::vector<NItemType> before;
        std::vector<NItemType> after;
    };
    // The conversion adds to the caller's list. Weapon starts with Weapon already in it and ends
    // with it once, followed by MaterialEnhance; All and the unknown filter 10 leave an empty list
    // empty.
    const Case cases[] = {
        {FilterType::All, {}, {}},
        {FilterType::Weapon, {NItemType::Weapon}, {NItemType::Weapon, NItemType::MaterialEnhance}},
        {FilterType::Potential, {}, {NItemType::Potential}},
        {static_cast<FilterType>(10), {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<NItemType> types = c.before;
        SortTool::ConvertFilterToItem(c.filter, types);
        EXPECT_EQ(types, c.after) << static_cast<int>(c.filter);
    }
    std::vector<NItemType> etc;
    SortTool::ConvertFilterToItem(FilterType::Etc, etc);
    // None, then 8..82 without MaterialEnhance and Potential.
    ASSERT_EQ(etc.size(), 1u + 75u - 2u);
    // None leads the list, so the range starting at 8 begins in the second place.
    EXPECT_EQ(etc.front(), NItemType::None);
    EXPECT_EQ(etc[1], NItemType::HighCardLottery);
    EXPECT_EQ(etc.back(), NItemType::AdvClearTicket);
    // The size alone would not tell which kinds were left out, so MaterialEnhance is looked for by
    // name.
    EXPECT_EQ(std::count(etc.begin(), etc.end(), NItemType::MaterialEnhance), 0);
}

TEST(SortToolTest, GuildMembersByContributionThenDateThenNickname) {
    NetGuildMemberInfo a, b, c;
    a.user_nickname = "beta";
    b.user_nickname = "Alpha";
    c.user_nickname = "gamma";
    a.contributiveness = b.contributiveness = 10;
    c.contributiveness = 20;
    // One shared date makes the date step tie, so a and b, both at 10, are decided by their
    // nicknames.
    c.contributiveness_update_dt = a.contributiveness_update_dt = b.contributiveness_update_dt =
        eng::DateTime(2026, 1, 1, 0, 0, 0, 0, eng::DateTimeKind::Utc);
    // The comparison takes its column and direction from these statics, not from arguments, so
    // they must be set before it is called.
    SortTool::sm_MemberSort = GameSort::NGuildMemberSort::Contribution;
    SortTool::sm_MemberSortHigh = true;
    EXPECT_EQ(SortTool::SortNetMember(&c, &a), -1);
    EXPECT_EQ(SortTool::SortNetMember(&b, &a), -1);  // equal values: nicknames A to Z
    // A missing member goes last: the result is 1 when it is the left side and -1 when it is the
    // right.
    EXPECT_EQ(SortTool::SortNetMember(nullptr, &a), 1);
    EXPECT_EQ(SortTool::SortNetMember(&a, nullptr), -1);
    SortTool::sm_MemberSortHigh = false;
    EXPECT_EQ(SortTool::SortNetMember(&c, &a), 1);
    // The low direction turns the nickname step around too, so Alpha now comes after beta.
    EXPECT_EQ(SortTool::SortNetMember(&b, &a), 1);
    // The statics outlive this test; it leaves them on Authority, high first, for whatever runs
    // next.
    SortTool::sm_MemberSort = GameSort::NGuildMemberSort::Authority;
    SortTool::sm_MemberSortHigh = true;
}

// Adds nothing to the shared fixture and only gives the comparison tests a suite name of their
// own.
class HeroSortTest : public herotest::HeroListTest {};

// Rows 1 (attack 100 x 1.5) and 2 (attack 140 x 1.0) of equal grade: the list's Attack sort reads the initial
// value without factor, the row sort multiplies by it.
TEST_F(HeroSortTest, AttackWithoutComparePlayersUsesTheInitialValueWhileRowsUseTheFactor) {
    SetRows({{1, "A", 5, 10, 100, 1.5f}, {2, "B", 5, 11, 140, 1.0f}});
    File({Record(11, 1), Record(12, 2)});
    const auto a = Hero(11);
    const auto b = Hero(12);
    m_List->SetSortType(SortType::Attack);
    // By initial attack it is 100 against 140, so hero 11 belongs after hero 12; the swapped call
    // must give the opposite sign.
    EXPECT_EQ(m_List->CardSort(a.get(), b.get()), 1);
    EXPECT_EQ(m_List->CardSort(b.get(), a.get()), -1);
    // With the factor it is 100 x 1.5 = 150 against 140 x 1.0 = 140, so the same two heroes come
    // out the other way round.
    EXPECT_EQ(SortTool::CardAbilitySort(a->CardData().get(), b->CardData().get(), SortType::Attack, true),
              -1);
    // Name compares initial grades only: a tie.
    EXPECT_EQ(SortTool::CardAbilitySort(a->CardData().get(), b->CardData().get(), SortType::Name, true), 0);
    // A row compared with itself ties, as a sort needs from its comparison.
    EXPECT_EQ(SortTool::CardAbilitySort(a->CardData().get(), a->CardData().get(), SortType::Attack, true), 0);
}

TEST_F(HeroSortTest, TieBreakChainAndDirection) {
    SetRows({{1, "Bravo", 5, 10}, {2, "Alpha", 3, 11}, {3, "Alpha", 5, 12}, {4, "Alpha", 5, 13}});
    File({Record(21, 1), Record(22, 2), Record(23, 3), Record(24, 4), Record(25, 4)});
    // The starting order is kept here and copied for each case, so no case sorts what an earlier
    // one left behind.
    const NTroopDic::CardList all{Hero(21), Hero(22), Hero(23), Hero(24), Hero(25)};
    struct Case {
        SortType sort;
        bool isLow;
        Seqs order;
    };
    // Larger first with m_IsLow: grade 5 before 3, then A before Z, then the larger index; two copies of one
    // row tie.
    const Case cases[] = {
        {SortType::None, true, {24, 25, 23, 21, 22}},
        {SortType::None, false, {22, 21, 23, 24, 25}},
        {SortType::Name, true, {24, 25, 23, 22, 21}},
        {SortType::Name, false, {21, 22, 23, 24, 25}},
    };
    for (const Case& c : cases) {
        // The direction belongs to the class and not to one list, so it has to be set anew for
        // each case.
        NHeroDeckInvenGui::m_IsLow = c.isLow;
        // Sorting by Name moves the name ahead of the grade: 22 (Alpha, grade 3) then comes before
        // 21 (Bravo, grade 5), while without a sort type the grade puts 22 behind 21.
        m_List->SetSortType(c.sort);
        NTroopDic::CardList heroes = all;
        m_List->SortCards(heroes);
        Seqs seqs;
        for (const auto& hero : heroes) {
            seqs.push_back(hero->Card_Seq());
        }
        // The two copies of row 4 may come in either order.
        if (c.isLow) {
            // Row 4 has the largest index among the grade 5 Alphas, so its two copies stand at the
            // front here and at the back in the other direction. Only that pair is put in a fixed
            // order; the rest must already be right.
            std::sort(seqs.begin(), seqs.begin() + 2);
        } else {
            std::sort(seqs.end() - 2, seqs.end());
        }
        EXPECT_EQ(seqs, c.order) << static_cast<int>(c.sort) << " low " << c.isLow;
    }
    EXPECT_EQ(m_List->CardSort(Hero(24).get(), Hero(25).get()), 0);
    // A missing hero ties with its partner here, unlike the guild member comparison, which sends a
    // missing one to the end.
    EXPECT_EQ(m_List->CardSort(nullptr, Hero(25).get()), 0);
}

TEST_F(HeroSortTest, EnhanceAndLevelComeBetweenGradeAndName) {
    SetRows({{1, "A", 5, 10}, {2, "B", 5, 11}});
    File({Record(31, 1), Record(32, 2)});
    // An entry holds its own copy of the compared values, so enhance and level can be set below
    // without changing the filed heroes.
    NHeroDeckInvenGui::SortEntry a = m_List->MakeSortEntry(Hero(31).get());
    NHeroDeckInvenGui::SortEntry b = m_List->MakeSortEntry(Hero(32).get());
    struct Case {
        int enhanceA, levelA, enhanceB, levelB;
        int expected;
    };
    const Case cases[] = {
        {0, 1, 0, 1, -1},  // names: A first
        {0, 1, 1, 1, 1},   // enhance beats the name
        {2, 1, 1, 9, -1},  // enhance beats the level
        {1, 3, 1, 4, 1},   // level beats the name
    };
    NHeroDeckInvenGui::m_IsLow = true;
    // In the third case enhance 2 against 1 decides for a although its level is 1 against 9; only
    // when enhance ties, as in the fourth, does level 4 beat level 3.
    for (const Case& c : cases) {
        a.enhance = c.enhanceA;
        a.level = c.levelA;
        b.enhance = c.enhanceB;
        b.level = c.levelB;
        EXPECT_EQ(m_List->CompareEntries(a, b), c.expected);
        // Swapping the sides must flip the sign, or the order would depend on which hero the sort
        // happens to pass first.
        EXPECT_EQ(m_List->CompareEntries(b, a), -c.expected);
    }
}

// Supplies one hero for each group the list treats apart, so a wrong group order shows up in the
// sequence numbers.
class HeroListRebuildTest : public herotest::HeroListTest {
protected:
    // 41 new, 42 in the base troop, 43 sent to the guild, 44 plain; all grade 5 except 44 (grade 6).
    void FileGroups() {
        SetRows({{1, "A", 5, 10}, {2, "B", 5, 11}, {3, "C", 5, 12}, {4, "D", 6, 13}});
        NetCardInfo guild = Record(43, 3);
        // A value other than 0 marks the hero as sent to the guild.
        guild.card_guild_troop = 1;
        File({Record(41, 1), Record(42, 2, {kBase1}), guild, Record(44, 4)});
        // The new mark is set on the collection's hero, not on the record, so the hero has to be
        // filed first.
        Hero(41)->newCard = true;
    }
};

TEST_F(HeroListRebuildTest, GroupsComeInTheirOrderAndTheNewGroupOnlyOnce) {
    FileGroups();
    // Asks for new heroes on top; without it 41 would be sorted among the plain heroes.
    m_List->SetFirstNewTopSort(true);
    Rebuild();
    EXPECT_EQ(Shown(), (Seqs{41, 42, 43, 44}));
    Rebuild();  // priority groups apply to one rebuild
    // Troop hero 42 and guild hero 43 still lead, but 41 is now a plain hero and falls behind 44,
    // which has grade 6 against its 5.
    EXPECT_EQ(Shown(), (Seqs{42, 43, 44, 41}));
    // Any other sort type sorts troop and guild heroes among the rest.
    m_List->SetSortType(SortType::Grade);
    Rebuild();
    // Grade 6 leads, and the three heroes of grade 5 follow by name: A, B, C.
    EXPECT_EQ(Shown(), (Seqs{44, 41, 42, 43}));
    EXPECT_EQ(m_List->m_ViewHeroCount, 4);
}

TEST_F(HeroListRebuildTest, FiltersDropHeroes) {
    FileGroups();
    NetCardInfo locked = Record(45, 1);
    // Hero 45 shares row 1 with 41 and differs by its lock, so the lock case must drop one of the
    // two and keep the other.
    locked.is_lock = 1;
    File({locked});
    struct Case {
        const char* name;
        void (*configure)(NHeroDeckInvenGui&);
        Seqs shown;
    };
    const Case cases[] = {
        {"troop", [](NHeroDeckInvenGui& l) { l.SetExceptionTroop(true); }, {43, 44, 45, 41}},
        {"guild", [](NHeroDeckInvenGui& l) { l.SetExceptSendGuild(true); }, {42, 44, 45, 41}},
        {"lock", [](NHeroDeckInvenGui& l) { l.SetExceptLockCard(true); }, {42, 43, 44, 41}},
        {"guid", [](NHeroDeckInvenGui& l) { l.SetExceptCardGuid("44"); }, {42, 43, 45, 41}},
        {"grade", [](NHeroDeckInvenGui& l) { l.SetSelectCardGrade(6); }, {44}},
        {"index", [](NHeroDeckInvenGui& l) { l.SetSelectCardIndex(1); }, {45, 41}},
        {"family",
         [](NHeroDeckInvenGui& l) {
             // Families 11 and 13 belong to rows 2 and 4, which leaves heroes 42 and 44.
             l.SetSelectCardGroup(std::vector<int>{11, 13});
         },
         {42, 44}},
        {"family unchecked",
         [](NHeroDeckInvenGui& l) {
             // The family stays chosen, but with the check off it drops nobody and the five heroes
             // are shown.
             l.SetSelectCardGroup(11);
             l.SetGroupCheck(false);
         },
         {42, 43, 44, 45, 41}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filters stay on a list once set, so each case starts with a fresh one. The new list has
        // to be stored in m_List, because Rebuild and Shown work through that pointer.
        eng::World::DestroyImmediate(&m_List->Owner());
        eng::SceneObject* listObject = eng::SceneObject::Create("HeroList");
        eng::SceneObject* gridObject = eng::SceneObject::Create("Grid", listObject);
        m_List = listObject->AddComponent<NHeroDeckInvenGui>();
        m_List->mGrid = gridObject->AddComponent<eng::GuiGrid>();
        m_List->mChildPrefab = NObjectTemplate::Find(herotest::kCardRow);
        // The filter must be in place before the rebuild, which is when heroes are dropped.
        c.configure(*m_List);
        Rebuild();
        Seqs shown = Shown();
        // 45 and 41 share row 1 and tie.
        std::sort(shown.end() -
                      std::min<std::ptrdiff_t>(2, std::count_if(shown.begin(), shown.end(),
                                                                [](auto s) { return s == 41 || s == 45; })),
                  shown.end(), std::greater<>());
        EXPECT_EQ(shown, c.shown);
        // The list of heroes behind the cards must have been filtered to the same number as the
        // cards themselves.
        const auto classified = m_List->GetCardClassifyingList();
        EXPECT_EQ(classified.size(), c.shown.size());
    }
}

TEST_F(HeroListRebuildTest, FoldingShowsOneCardPerFamilyWithItsCount) {
    // Three copies of family 20: grade 3 first, then grade 5, then grade 4; one of family 21.
    SetRows({{1, "A", 3, 20}, {2, "A", 5, 20}, {3, "A", 4, 20}, {4, "B", 5, 21}});
    File({Record(51, 1), Record(52, 2), Record(53, 3), Record(54, 4)});
    // Folding depends on this setting and, as the end of the test shows, on the stage.
    NConfigManager::SetCardOverlap(true);
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
    Rebuild();
    // Hero 52 stands for family 20 because its grade 5 beats 3 and 4, although 51 was filed first.
    EXPECT_EQ(Shown(), (Seqs{52, 54}));
    // The representative carries the number of heroes it stands for, itself included: 51, 52 and
    // 53 make 3.
    EXPECT_EQ(m_List->FindCharCardGui(std::uint64_t{52})->CardCnt(), 3);
    EXPECT_TRUE(m_List->FindCharCardGui(std::uint64_t{52})->m_bShwoCardCnt);
    EXPECT_EQ(m_List->FindCharCardGui(std::uint64_t{54})->CardCnt(), 1);
    // The representative in the stage troop is kept even against a higher grade.
    NConfigManager::SetLastDeck(1);
    // Places the weakest copy, of grade 3, in the troop that the last deck setting names.
    Hero(51)->BaseInfo().card_troop_info = std::vector<NetCardTroopInfo>{kBase1};
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Hero);
    // On the hero stage the list waits for its start step; setting the flag by hand lets the
    // rebuild go on here.
    m_List->m_bStageHeroUpdate = true;
    m_List->SetSortType(SortType::Grade);
    Rebuild();
    // Hero 51 now stands for family 20, and its own grade 3 puts it behind 54 with grade 5.
    EXPECT_EQ(Shown(), (Seqs{54, 51}));
    // Never on the visit-hero stage.
    m_Session->SetCurrentStage(NSceneStage::SceneStage_VisitHero);
    Rebuild();
    // The overlap setting is still on, so it is the stage alone that brings back the single cards.
    EXPECT_EQ(Shown().size(), 4u);
    // The card of 52 had its count switched on in the lobby; a rebuild without folding has to
    // switch it off again.
    EXPECT_FALSE(m_List->FindCharCardGui(std::uint64_t{52})->m_bShwoCardCnt);
}

TEST_F(HeroListRebuildTest, CardsArePooledAndCountersCountEveryHero) {
    FileGroups();
    eng::SceneObject* empty = eng::SceneObject::Create("Empty");
    m_List->m_lbEmptyMessage = empty->AddComponent<eng::GuiLabel>();
    eng::SceneObject* counter = eng::SceneObject::Create("Counter");
    m_List->m_txHeroCounter = counter->AddComponent<eng::GuiLabel>();
    m_List->SetEmptyMessage("No heroes");
    Rebuild();
    eng::GuiGrid* grid = m_List->mGrid.Get();
    EXPECT_EQ(grid->Owner().ChildCount(), 4);
    // No row has grade 2, so the filter empties the view without removing a hero from the
    // collection.
    m_List->SetSelectCardGrade(2);  // nobody
    Rebuild();
    EXPECT_EQ(grid->Owner().ChildCount(), 4);  // pooled, not destroyed
    EXPECT_EQ(Shown().size(), 0u);
    EXPECT_TRUE(empty->ActiveSelf());
    EXPECT_EQ(m_List->m_lbEmptyMessage->Text(), "No heroes");
    // The counter gives the heroes owned, not those shown: still 4 while the view is empty.
    EXPECT_EQ(m_List->m_txHeroCounter->Text(), "4");
    // Family 13 has one hero, 44, of grade 6; asking for the same family at grade 5 finds none.
    // The grade filter on the view plays no part.
    EXPECT_EQ(m_List->GetItemCount(13, 6), 1);
    EXPECT_EQ(m_List->GetItemCount(13, 5), 0);
}

TEST_F(HeroListRebuildTest, RemovingByGuidTextNeverAborts) {
    SetRows({{1, "A", 5, 10}});
    // 3000000000 is above 2147483647, so a sequence number squeezed through a signed 32-bit value
    // would no longer match.
    File({Record(3000000000ull, 1), Record(61, 1)});
    Rebuild();
    ASSERT_EQ(Shown().size(), 2u);
    // The texts cover letters, nothing at all, a minus sign, 2^64 (one more than 64 bits hold) and
    // digits with a letter behind them. Neither "-61" nor "61x" may be read as hero 61.
    for (const char* bad : {"abc", "", "-61", "18446744073709551616", "61x"}) {
        m_List->RemoveCard(std::string_view(bad));
        EXPECT_EQ(Shown().size(), 2u) << bad;
    }
    EXPECT_EQ(m_List->FindCharCardGuiByGuid(3000000000ull)->Card_Inst()->Card_Seq(), 3000000000ull);
    m_List->RemoveCard(std::string_view("3000000000"));
    // Gives the removal a frame to finish before the shown cards are read.
    eng::testing::RunFrames(1);
    EXPECT_EQ(Shown(), (Seqs{61}));
}

}  // namespace

namespace {

// Stat sorts read the compare players' totals only when both players are placed; each hero is built once
// per sort, into the first player.
TEST_F(HeroSortTest, StatSortsBuildHeroesIntoTheComparePlayersOnlyWhenBothArePlaced) {
    SetRows({{1, "A", 5, 10, 100, 1.5f}, {2, "B", 5, 11, 140, 1.0f}});
    File({Record(11, 1), Record(12, 2)});
    eng::SceneObject* playerA = eng::SceneObject::Create("PlayerA");
    // The ability component is put on the object before the player, whose m_Ability is read after
    // the sort.
    playerA->AddComponent<NAbilityBase>();
    auto* a = playerA->AddComponent<NPlayer>();
    m_List->m_ComparePlayerA = eng::Ref<NPlayer>(a);
    m_List->SetSortType(SortType::Attack);
    NTroopDic::CardList heroes{Hero(11), Hero(12)};
    m_List->SortCards(heroes);
    EXPECT_EQ(a->CardInst(), nullptr);  // B absent: initial values
    // By initial attack 140 beats 100. This order is also the starting order of the second sort.
    EXPECT_EQ(heroes.front(), Hero(12));
    eng::SceneObject* playerB = eng::SceneObject::Create("PlayerB");
    playerB->AddComponent<NAbilityBase>();
    auto* b = playerB->AddComponent<NPlayer>();
    m_List->m_ComparePlayerB = eng::Ref<NPlayer>(b);
    m_List->SortCards(heroes);
    // The sort itself placed a hero in the first player; the test never assigns one.
    ASSERT_NE(a->CardInst(), nullptr);
    ASSERT_TRUE(a->m_Ability);
    // Built once each, in list order ({12, 11} after the first sort): the last built is 11.
    EXPECT_EQ(a->CardInst()->Card_Seq(), 11u);
    // These rows give no attack total, so the totals tie and the names decide, where the initial attack
    // put 12 first.
    EXPECT_EQ(a->m_Ability->GetTotalAdMax(), 0);
    EXPECT_EQ(heroes.front(), Hero(11));
    EXPECT_EQ(m_List->CardSort(Hero(11).get(), Hero(12).get()), -1);
}

}  // namespace

namespace {

// Bulk selection by grade takes only spare heroes: not the master, not locked, in no troop, not away with
// the guild, and heroes with progress only when asked.
TEST_F(HeroListRebuildTest, GradeSelectionTakesOnlySpareHeroes) {
    SetRows(
        {{1, "A", 3, 10}, {2, "B", 4, 11}, {3, "C", 3, 12, 100, 1.0f, NJobType::Core}, {4, "D", 3, 2131}});
    NetCardInfo locked = Record(92, 1);
    locked.is_lock = 1;
    NetCardInfo training = Record(93, 1);
    training.card_guild_training = 1;
    NetCardInfo successor = Record(94, 1);
    // Successor points count as progress, so this hero is taken only when successors are asked
    // for.
    successor.card_heir_point = 5;
    File({Record(91, 1), locked, training, successor, Record(95, 1, {kBase1}), Record(96, 2), Record(97, 3),
          Record(98, 4)});
    struct Case {
        // The entry at index i stands for grade i + 1, so a lone true at index 2 picks grade 3. An
        // empty list picks no grade.
        std::vector<bool> grades;
        bool successor;
        bool core;
        Seqs selected;
    };
    // With both options on, 94 (successor points) and 97 (core) join 91 and 96. The locked 92, the
    // training 93, the placed 95 and 98 of family 2131 are in no expected list.
    const Case cases[] = {
        {{true, true, true, true, true, true}, false, false, {91, 96}},
        {{false, false, true, false, false, false}, false, false, {91}},  // grade 3 only
        {{true, true, true, true, true, true}, true, true, {91, 94, 96, 97}},
        {{}, true, true, {}},
    };
    for (const Case& c : cases) {
        // The selection goes to the open panel without being given it, so the panel exists before
        // the call and is destroyed before the next case opens its own.
        auto* panel = eng::SceneObject::Create("Decomposition")->AddComponent<NHeroDecompositionGui>();
        m_List->HeroGradeSelect(c.grades, false, false, c.core, c.successor);
        EXPECT_EQ(panel->m_SelectedHeroList, c.selected);
        // Closes a box the selection may have opened, so it cannot reach into the next case.
        NYNMessageBox::CloseMessageBox();
        eng::World::DestroyImmediate(&panel->Owner());
    }
}

}  // namespace

namespace {

// The grade selection dialog's confirmation selects by its toggles in the open panel and closes.
TEST_F(HeroListRebuildTest, TheGradeSelectionDialogSelectsByItsToggles) {
    SetRows({{1, "A", 3, 10}, {2, "B", 4, 11}, {3, "C", 3, 12, 100, 1.0f, NJobType::Core}});
    File({Record(91, 1), Record(96, 2), Record(97, 3)});
    auto* panel = eng::SceneObject::Create("Decomposition")->AddComponent<NHeroDecompositionGui>();
    eng::SceneObject* object = NObjectTemplate::Find(NHeroGradeSelectDlg::kPath)->Instantiate();
    ASSERT_TRUE(object);
    auto* dialog = object->GetComponent<NHeroGradeSelectDlg>();
    ASSERT_EQ(dialog->m_checkBtns.size(), 6u);
    // Index 2 is grade 3, which both 91 and 97 have; 97 is a core hero and its option stays off.
    dialog->m_checkBtns[2]->Set(true);  // grade 3
    dialog->OnClick_SelectOK();
    EXPECT_EQ(panel->m_SelectedHeroList, Seqs{91}) << "the core hero only with its toggle";
    // The reference turns empty once the dialog is destroyed, which the plain pointer could not
    // show. The frames give the dialog time to close.
    const eng::Ref<eng::SceneObject> closing(object);
    eng::testing::RunFrames(120);
    EXPECT_FALSE(closing);
    NYNMessageBox::CloseMessageBox();
}

// Each toggle of the grade selection dialog is a box that takes a touch and shows what it picks: its grade,
// or the kind of hero an option adds.
TEST_F(HeroListRebuildTest, TheGradeSelectionDialogsTogglesAreCaptionedBoxes) {
    eng::SceneObject* object = NObjectTemplate::Find(NHeroGradeSelectDlg::kPath)->Instantiate();
    ASSERT_TRUE(object);
    eng::testing::RunFrames(1);
    auto* dialog = object->GetComponent<NHeroGradeSelectDlg>();
    std::vector<eng::Ref<eng::GuiToggle>> toggles = dialog->m_checkBtns;
    // The four option toggles join the six of the grades, which makes the ten checked below.
    for (const auto& option : {dialog->m_checkReinforceHero, dialog->m_checkEnhanceAmpHero,
                               dialog->m_checkCoreHero, dialog->m_checkSuccessorHero}) {
        toggles.push_back(option);
    }
    ASSERT_EQ(toggles.size(), 10u);
    for (const eng::Ref<eng::GuiToggle>& toggle : toggles) {
        ASSERT_TRUE(toggle);
        SCOPED_TRACE(toggle->Owner().Name());
        const auto* box = toggle->Owner().GetComponent<eng::GuiSprite>();
        ASSERT_NE(box, nullptr);
        // Without a collider the box would be drawn but would not receive a touch.
        EXPECT_TRUE(box->HasCollider());
        const auto* caption = toggle->Owner().GetComponentInChildren<eng::GuiLabel>();
        ASSERT_NE(caption, nullptr);
        EXPECT_FALSE(caption->Text().empty());
    }
    eng::World::DestroyImmediate(object);
}

// A card tap chooses its hero for the open sale and takes it back on a second tap; a card's count and
// rental period follow its hero.
TEST_F(HeroListRebuildTest, ACardTapChoosesItsHeroForTheOpenSaleAndTheCardShowsCountAndPeriod) {
    SetRows({{1, "A", 3, 10}});
    NetCardInfo ended = Record(92, 1);
    ended.expire_type = NItemExpireType::PeriodDisable;
    File({Record(91, 1), ended});
    auto* card = eng::SceneObject::Create("Card")->AddComponent<NUpdateCardInstInfo>();
    card->m_lbCount = eng::Ref<eng::GuiLabel>(
        eng::SceneObject::Create("Count", &card->Owner())->AddComponent<eng::GuiLabel>());
    card->m_PeriodCover = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Cover", &card->Owner()));
    // The count appears only with this flag, and flag and number are set before the hero whose
    // card shows them as "+3".
    card->m_bShwoCardCnt = true;
    card->SetCardCnt(3);
    card->SetCard_Inst(Hero(91));
    EXPECT_EQ(card->m_lbCount->Text(), "+3");
    EXPECT_FALSE(card->m_PeriodCover->ActiveSelf());
    card->SetCard_Inst(Hero(92));
    EXPECT_TRUE(card->m_PeriodCover->ActiveSelf()) << "an ended rental is covered";

    // The card is given no link to the sale; an open sale panel on the hero stage is enough for a
    // tap to reach it.
    auto* sell = eng::SceneObject::Create("Sell")->AddComponent<NHeroSellInfoGui>();
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Hero);
    card->SetCard_Inst(Hero(91));
    card->OnClick();
    EXPECT_EQ(sell->m_SelectedHeroList, Seqs{91});
    EXPECT_TRUE(card->Selected());
    // The second tap has to clear both the sale's list and the card's own mark.
    card->OnClick();
    EXPECT_TRUE(sell->m_SelectedHeroList.empty());
    EXPECT_FALSE(card->Selected());

    // Forgetting the hero is its own step; the layout reset keeps hero and row for the refresh.
    card->InitCardInfo();
    EXPECT_TRUE(card->Card_Inst());
    card->ResetCardInfo();
    EXPECT_FALSE(card->Card_Inst());
    EXPECT_FALSE(card->Card_Data());
}

TEST_F(HeroListRebuildTest, SelectBoxFollowsTheSelectedHeroOnce) {
    FileGroups();
    m_List->m_spSelectBox = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("SelectBox"));
    Rebuild();
    // The result tells whether the box moved to a hero, not whether it is visible: a repeated call
    // for 43 gives false with the box still on.
    EXPECT_FALSE(m_List->ShowSelectBox(true));  // nothing selected
    m_Session->SetSelectCardGuid("43");
    EXPECT_TRUE(m_List->ShowSelectBox(true));
    EXPECT_TRUE(m_List->m_spSelectBox->ActiveSelf());
    EXPECT_FALSE(m_List->ShowSelectBox(true));  // the same hero again: left as it was
    EXPECT_TRUE(m_List->m_spSelectBox->ActiveSelf());
    // No card shows hero 404, so the box must go off and not stay on the card of 43.
    m_Session->SetSelectCardGuid("404");
    EXPECT_FALSE(m_List->ShowSelectBox(true));
    EXPECT_FALSE(m_List->m_spSelectBox->ActiveSelf());
}

}  // namespace

namespace {

// On the hero screen the list waits for its start step, takes the saved sort and direction there, and saves
// the player's changes at each rebuild.
TEST_F(HeroListRebuildTest, HeroScreenKeepsTheSortChoiceInTheSettings) {
    FileGroups();
    NCardTroopInven::SetDirtyFlag(false);  // the collection is loaded: refreshes rebuild at once
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Hero);
    // The choice is stored as the plain number of the sort type; both settings differ from what
    // the test chooses later.
    NConfigManager::SetHeroPopSort(static_cast<int>(SortType::Name));
    NConfigManager::SetHeroHighLow(false);
    // Uses a list of its own, created after the stage and settings are in place, so that its start
    // step finds them.
    eng::SceneObject* listObject = eng::SceneObject::Create("HeroScreenList");
    eng::SceneObject* gridObject = eng::SceneObject::Create("Grid", listObject);
    auto* list = listObject->AddComponent<NHeroDeckInvenGui>();
    list->mGrid = gridObject->AddComponent<eng::GuiGrid>();
    list->mChildPrefab = NObjectTemplate::Find(herotest::kCardRow);
    list->m_PopupSort = eng::SceneObject::Create("Popup", listObject)->AddComponent<eng::GuiPopupList>();
    list->m_ToggleHighLow = eng::SceneObject::Create("Toggle", listObject)->AddComponent<eng::GuiToggle>();
    list->SetPoupList(&SortTool::CardInvenDefault);
    // Filling the popup shows its default; the saved choice arrives only with the start step.
    EXPECT_EQ(list->m_PopupSort->Value(), "Level");
    list->UpdateHeroDeckInvenBySession(false);  // before the start step: nothing
    EXPECT_EQ(list->m_ViewHeroCount, 0);

    // One frame runs the start step, which puts the saved choice in the popup and the toggle and
    // lets refreshes through.
    eng::testing::RunFrames(1);
    EXPECT_TRUE(list->m_bStageHeroUpdate);
    EXPECT_EQ(list->m_PopupSort->Value(), "Name");
    EXPECT_FALSE(list->m_ToggleHighLow->Value());
    list->UpdateHeroDeckInvenBySession(false);
    EXPECT_EQ(list->m_SelectSort, SortType::Name);
    EXPECT_FALSE(NHeroDeckInvenGui::m_IsLow);
    EXPECT_EQ(list->m_ViewHeroCount, 4);

    // "Class" is the label of SortType::Job. The toggle then turns the saved false into true.
    list->m_PopupSort->SetValue("Class");
    list->OnToggleHighLow();
    // No refresh is called by hand here; the changes lead to a rebuild within these frames, and
    // that rebuild writes the settings.
    eng::testing::RunFrames(2);
    EXPECT_EQ(list->m_SelectSort, SortType::Job);
    EXPECT_TRUE(NHeroDeckInvenGui::m_IsLow);
    EXPECT_EQ(NConfigManager::HeroPopSort(), static_cast<int>(SortType::Job));
    EXPECT_TRUE(NConfigManager::HeroHighLow());
}

}  // namespace
