// The hero growth families against the stand-in: the packet each sends, the keys of its body, what its
// answer changes on the client and in the account; and that a refused, unreadable or lost answer changes
// nothing and leaves no wait cover.
#include "client/data/NCardData.h"
#include "client/data/NCardSpecialRebirth.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/growth/NCardLevelUpManager.h"
#include "client/heroes/growth/NCardPotentialManager.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/heroes/growth/NSuccessorManager.h"
#include "client/items/costumes/NCostumeManager.h"
#include "client/items/costumes/NSceneCostumeRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NCostumeInven.h"
#include "client/model/items/NItemInven.h"
#include "client/social/NChatManager.h"
#include "engine/codec/JsonCodec.h"
#include "engine/gui/GuiLabel.h"
#include "testing/gameserver/CardGroups.h"
#include "tests/client/modes/HeroGrowthFixture.h"
#include "tests/support/CostumeRows.h"
#include "tests/support/FailedAnswers.h"
#include "tests/support/HeroRaiseRows.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Seqs = std::vector<std::uint64_t>;

// Row of both stone stacks. The client knows it as a plain counted material, while the Ready
// helpers register the same row with the server as whatever kind a case has to pay with: skill
// stone, period ticket or potential item.
constexpr std::uint32_t kHeroGrowthFamiliesStone = 601;
// Selected by SetUp, so requests that take their hero from the selection, such as the enhance,
// work on it without being given a seq.
constexpr std::uint64_t kTarget = 77;
constexpr std::uint32_t kSkill = 3001;
// Beyond 2^53: exact only as a JSON integer.
constexpr std::uint64_t kFarSeq = 9007199254740993ull;

// A signed-in player whose account and collection hold the target hero (with one skill at level 1), four
// material heroes 81-84, one at a seq beyond 2^53, and two stone stacks.
class HeroGrowthFamiliesTest : public modestest::HeroGrowthServerTest {
public:
    // Puts the table rows in place first, then the account's items and heroes, and last lets the
    // client read its items from the server. Cases call this again after TearDown on the same
    // fixture object, so whatever a case changes in the members has to be set back here or there.
    void SetUp() override {
        HeroGrowthServerTest::SetUp();
        // In place before the item list is read further down, since the stacks refer to this row.
        testsupport::SetItemRows(*m_Data, {testsupport::ItemRow(kHeroGrowthFamiliesStone, NItemType::Material,
                                                                NItemUseType::Count, 99)});
        // Row 1 is of the broadcast grade, row 2 below it.
        std::vector<NCardData> cards(3);
        cards[0].m_CardIndex = 1;
        cards[0].m_InitGrade = 5;
        cards[1].m_CardIndex = 2;
        cards[1].m_InitGrade = 4;
        // What a promotion of row 1 makes.
        cards[2].m_CardIndex = 3;
        // Of the broadcast grade as well, in keeping with the promotion case, which expects one
        // gain to be told.
        cards[2].m_InitGrade = 5;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                                  &NCardData::m_CardIndex);
        // The stand-in grows the heroes by its own rows: row 1 of grade 1, so that a material gives 13
        // enhance points or 300 experience of its own family, for 100 gold.
        testing_gameserver::CardGroups serverRows;
        // The arguments are row, family and grade. The client's row 1 has grade 5, but the server
        // reckons with grade 1, and the points and prices expected below follow from the server's
        // row.
        serverRows.Add(1, 1, 1);
        m_Server->SetCardGroups(serverRows);
        m_Chat = eng::SceneObject::Create("Chat")->AddComponent<NChatManager>();
        // The gains go to the channel, which relays them back; the test hears them as they leave.
        m_Gains = 0;
        // The listener captures this fixture, so its handle is kept and TearDown takes it off
        // again.
        m_GainListener = NChatManager::AddGainListener([this](const tsChatData&) { ++m_Gains; });
        // The counts the cases reckon from: stack 600 holds 5 and stack 610 holds 2, so using one
        // of each leaves 4 and 1.
        m_Server->SetItems("mode", {Stone(600, 5), Stone(610, 2)});
        // The order matters: cases reach into the account's list by position, where 0 is the
        // target, 1 is hero 81 and 2 is hero 82. The far seq is the highest, so a hero made by the
        // server gets kFarSeq + 1.
        FileGrowthHeroes({kTarget, 81, 82, 83, 84, kFarSeq}, kSkill);
        // Cleared so that the skill case can see the raise set it.
        Hero(kTarget)->DirtyFlag = false;
        // This is a real post, so the ItemListAll count is not zero when a case starts; tests that
        // count readings subtract what was there before.
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        ASSERT_EQ(NItemInven::Instance().ItemCount(), 2u);
        m_Session->SetSelectCardGuid(std::to_string(kTarget));
        // No materials are selected at the start, whatever an earlier case left in the session.
        m_Session->m_SelectCardInstList.clear();
        m_Session->m_SelectItemInstList.clear();
    }
    static NetItemInfo Stone(std::uint64_t seq, std::uint32_t count) {
        return testsupport::ItemRecord(seq, kHeroGrowthFamiliesStone, count);
    }
    // The server's side of a hero, as against Hero(), which reads the client's. Empty once the
    // hero has been spent, which is how cases check that a material left the account.
    std::optional<NetCardInfo> Stored(std::uint64_t seq) const {
        for (const NetCardInfo& hero : Account().heroes) {
            if (hero.card_seq == seq) {
                return hero;
            }
        }
        return std::nullopt;
    }
    // Returns a copy: changing it does nothing to the server until it is handed back through
    // SetHeroes or SetUserInfo. The account "mode" has to exist.
    testing_gameserver::AccountStore::Account Account() const { return *m_Server->FindAccount("mode"); }
    // Gives 0 both for a stack that is gone and for one with nothing left in it.
    std::uint32_t StoredCount(std::uint64_t itemSeq) const {
        const auto account = Account();
        for (const NetItemInfo& item : account.modes.items) {
            if (item.item_seq == itemSeq) {
                return item.item_count;
            }
        }
        return 0;
    }
    std::uint32_t AccountGold() const { return Account().userInfo.gold; }
    // Replaces the selected materials. The seqs should still be in the collection, since Hero()
    // gives an empty pointer for one that is not and that would be put in the list.
    void Select(const Seqs& seqs) {
        m_Session->m_SelectCardInstList.clear();
        for (std::uint64_t seq : seqs) {
            m_Session->m_SelectCardInstList.push_back(Hero(seq));
        }
    }
    // Everything a failed answer must leave alone.
    std::string Snapshot() const {
        // Reads the client's side alone: wallet, items, the six filed heroes and the sizes of both
        // selections. Tests that care about the account compare it separately.
        std::string text = std::to_string(m_User->Gold()) + "," + std::to_string(m_User->Ruby()) + ";";
        for (const auto& item : NItemInven::Instance().Items()) {
            text += eng::JsonCodec::Encode(item->BaseInfo().ToNetItemInfo());
        }
        // A fixed list rather than whatever the collection holds, so that the order stays the same
        // and a hero that has left shows up as "-".
        for (std::uint64_t seq :
             {kTarget, std::uint64_t{81}, std::uint64_t{82}, std::uint64_t{83}, std::uint64_t{84}, kFarSeq}) {
            const auto hero = Hero(seq);
            text += hero ? eng::JsonCodec::Encode(static_cast<const NetCardInfo&>(hero->BaseInfo())) : "-";
        }
        // The selections go in by size, so a list that was emptied is noticed, but not one hero
        // swapped for another.
        text += std::to_string(m_Session->m_SelectCardInstList.size()) + "," +
                std::to_string(m_Session->m_SelectItemInstList.size());
        return text;
    }
    std::size_t Gains() const { return m_Gains; }
    // The stand-in's rows (1 and 2, both of grade 1 there, so that a compose costs no gold) and the one
    // special rebirth recipe that makes `target`: heroes of row 1, stones and souls (stones too) by count.
    void ReadyRebirth(int target, int heroes, int stones, int souls) {
        // Replaces the card groups set in SetUp. A count of 0 leaves that kind of material out of
        // the recipe: (1, 2, 1, 0) asks for two heroes of row 1 and one stone, (2, 0, 0, 1) for a
        // single soul stone.
        testing_gameserver::CardGroups rows;
        rows.Add(1, 1, 1);
        rows.Add(2, 2, 1);
        NCardSpecialRebirth recipe;
        recipe.m_Index = target;
        if (heroes > 0) {
            recipe.m_MatCardList = {{1, heroes}};
        }
        if (stones > 0) {
            recipe.m_MatItemList = {{static_cast<int>(kHeroGrowthFamiliesStone), stones}};
        }
        if (souls > 0) {
            // Souls are paid with the same stone row as items, so stack 600 can serve either way;
            // the list it stands in makes the difference.
            recipe.m_MatSoulList = {{static_cast<int>(kHeroGrowthFamiliesStone), souls}};
        }
        rows.SetRebirthRecipe(recipe);
        Server().SetCardGroups(rows);
    }
    // The stand-in knows row 1 as a fire hero and the stones as fire skill stones, and the wallet pays a
    // skill step.
    void ReadySkillStones() {
        testing_gameserver::CardGroups rows;
        rows.Add(1, 1, 1);
        // The hero's attribute and the stones' kind below are both fire, so the stones fit the
        // hero.
        rows.SetTraits(1, {.attribute = NAttribute::Fire});
        Server().SetCardGroups(rows);
        testing_gameserver::ItemKinds kinds;
        kinds.Add(kHeroGrowthFamiliesStone, {NItemType::MatSkillFire, 0, 0});
        Server().SetItemKinds(std::move(kinds));
        // Raised in the account alone. The client learns its gold from the answer, which is why
        // the skill case compares its wallet with the account's rather than with a fixed number.
        NetUserInfo info = Account().userInfo;
        info.gold = 10000;
        Server().SetUserInfo("mode", info);
    }
    // The stand-in knows the stones' row as hero period tickets, the only kind a period removal takes.
    void ReadyPeriodTickets() {
        testing_gameserver::ItemKinds kinds;
        kinds.Add(kHeroGrowthFamiliesStone, {NItemType::CardPeriodRemove, 0, 0});
        Server().SetItemKinds(std::move(kinds));
    }
    // Loops restart the same fixture object, so member destructors do not run between cases; the
    // listener and the lowered gate have to be ended here by hand, before the base fixture goes
    // down.
    void TearDown() override {
        NChatManager::RemoveGainListener(m_GainListener);
        m_RaiseGate.reset();
        HeroGrowthServerTest::TearDown();
    }
    // The stand-in's account made fit for the potential and successor rules: it knows the rows, the stones
    // are potential items of grade 5, the target may take every step (the successor gate lowered below the
    // level cap), the material heroes are of the rows given and the wallet is wide.
    void ReadyForRaise(const std::vector<std::pair<std::uint64_t, int>>& materialRows,
                       std::uint32_t heirPoint = 0, std::uint32_t potentialPoint = 6000) {
        // The gate stays lowered for as long as this object is held, that is until TearDown resets
        // it.
        m_RaiseGate.emplace();
        Server().SetCardGroups(testsupport::HeroRaiseServerGroups());
        testing_gameserver::ItemKinds kinds = testsupport::HeroRaiseServerItems();
        // Added to the kinds the support rows already bring, so the other raise items stay known
        // to the server.
        kinds.Add(kHeroGrowthFamiliesStone, {NItemType::Potential, 5, 0});
        Server().SetItemKinds(std::move(kinds));
        // A copy is edited and written back as a whole by SetHeroes below.
        auto heroes = Account().heroes;
        for (NetCardInfo& hero : heroes) {
            if (hero.card_seq == kTarget) {
                testsupport::MakeRaiseTarget(hero);
                // Given by the caller, so that a case can start just where it needs to: 5760 for
                // the level step, 0 for gathering points.
                hero.card_heir_point = heirPoint;
                hero.potential_point = potentialPoint;
            }
            // Changes the material's row in the account but not on the client. Heroes that are not
            // listed stay in row 1, so with an empty list 81 and 82 still are of the target's
            // family.
            for (const auto& [seq, row] : materialRows) {
                if (hero.card_seq == seq) {
                    hero.card_index = static_cast<std::uint32_t>(row);
                }
            }
        }
        Server().SetHeroes("mode", heroes);
        NetUserInfo info = Account().userInfo;
        info.gold = kRaiseGold;
        Server().SetUserInfo("mode", info);
        // Both wallets start from the same sum, so cases can state the gold left as kRaiseGold
        // less the price.
        m_User->SetGold(kRaiseGold);
    }
    // Covers the dearest step in the table, the successor level step at 5 x 400000 = 2000000.
    static constexpr std::uint32_t kRaiseGold = 3000000;

    NChatManager* m_Chat = nullptr;
    // Counts gains as they leave the client; set back to 0 by SetUp, since the fixture object is
    // used for many cases.
    std::size_t m_Gains = 0;
    int m_GainListener = 0;
    // Optional because just the raise cases need it, and because it has to end with the case
    // rather than with the fixture object.
    std::optional<testsupport::SuccessorGateLowered> m_RaiseGate;
};

// One growth request and what is expected of it. `start` prepares account and client and returns
// the request's task; `sent` and `absent` are pieces of the body, written without the key's
// opening quote; `applied` checks both sides after an accepted answer.
struct HeroGrowthFamiliesFamily {
    const char* name;
    std::function<eng::Task(HeroGrowthFamiliesTest&)> start;
    const char* packet;
    std::vector<std::string> sent;
    std::vector<std::string> absent;
    std::function<void(HeroGrowthFamiliesTest&)> applied;
};

std::uint32_t AccountGoldOf(const HeroGrowthFamiliesTest& t) {
    return t.AccountGold();
}

// The table both the accepted and the failed runs go through. Its functions capture nothing and
// get the fixture as an argument, so one table stays good while the loops tear the fixture down
// and set it up again. Lookups such as Hero(83) belong inside these functions, where they find the
// current case's instance.
std::vector<HeroGrowthFamiliesFamily> HeroGrowthFamilies() {
    using T = HeroGrowthFamiliesTest;
    return {
        {"enhance with the selection, a far seq included",
         [](T& t) {
             // The enhance request takes its materials from the selection and its target from the
             // selected guid, so both have to be set before it is made.
             t.Select({81, kFarSeq});
             return t.m_Session->Process_CardEnhance();
         },
         "CardEnhance",
         {"enhance_card_seq\":77", "mat_card_seq_list\":[81,9007199254740993]"},
         {},
         [](T& t) {
             // Two materials at 13 points each give 26, and at 100 gold each they cost the 200
             // checked below.
             EXPECT_EQ(T::Hero(kTarget)->EnhancePoint(), 26u);
             // The values the enhance screen goes from and to: nothing before the step, 26 after
             // it.
             EXPECT_EQ(NEnhanceManager::sm_LastSelectEnhancePoint, 0);
             EXPECT_EQ(NEnhanceManager::sm_NextSelectEnhancePoint, 26);
             EXPECT_FALSE(T::Hero(81));
             // Rounded to a double, 9007199254740993 would become a neighbouring number and the
             // wrong seq would be sent; that this hero leaves both sides shows the seq survived
             // the trip.
             EXPECT_FALSE(T::Hero(kFarSeq));
             EXPECT_FALSE(t.Stored(kFarSeq));
             EXPECT_TRUE(t.m_Session->m_SelectCardInstList.empty());
             EXPECT_EQ(t.m_User->Gold(), T::kGold - 200);
         }},
        {"level-up",
         [](T& t) {
             // The materials are passed as an argument here; the selection is filled as well, as
             // it would be on the screen.
             t.Select({81, 82});
             return t.m_Session->Process_CardLevelUp(kTarget, {81, 82});
         },
         "CardLevelUp",
         {"levelup_card_seq\":77", "mat_card_seq_list\":[81,82]"},
         {},
         [](T& t) {
             // Two materials at 300 experience each.
             EXPECT_EQ(T::Hero(kTarget)->m_CardExp(), 600);
             EXPECT_EQ(NCardLevelUpManager::sm_NextSelectExpPoint, 600);
             EXPECT_FALSE(T::Hero(82));
             EXPECT_FALSE(t.Stored(82));
             EXPECT_EQ(t.m_User->Gold(), T::kGold - 200);
         }},
        {"potential: a stack listed twice loses two counts; the gold counts the points",
         [](T& t) {
             // Three unbound grade-5 items (25 points each) and a potential material hero of grade 5 (250
             // below the grade-6 target) on a hero at 6000 points.
             t.ReadyForRaise({{83, testsupport::heroraise::kPotentialMat5}});
             // Stack 600 is named twice and 610 once, so three pieces are paid in all: one entry
             // in the list stands for one piece.
             return t.m_Session->Process_CardPotentialEnhance(kTarget, {600, 600, 610}, {83});
         },
         "CardPotentialEnhance",
         {"base_card_seq\":77", "material_item_seq_list\":[600,600,610]", "material_card_seq_list\":[83]"},
         {},
         [](T& t) {
             // 6000 to begin with, 3 x 25 from the items and 250 from hero 83 make 6325.
             EXPECT_EQ(T::Hero(kTarget)->PotentialTotalPoint(), 6325u);
             EXPECT_EQ(NCardPotentialManager::sm_NextSelectPotentialPoint, 6325);
             // 5 less the two pieces named.
             EXPECT_EQ(T::Count(600), 3);
             EXPECT_EQ(t.StoredCount(600), 3u);
             EXPECT_EQ(T::Count(610), 1);
             EXPECT_FALSE(T::Hero(83));
             // The 325 points gained cost 250 gold each, 81250 in all.
             EXPECT_EQ(t.m_User->Gold(), T::kRaiseGold - 325 * 250);
         }},
        {"successor points; the level step flag stays out",
         [](T& t) {
             // A grade-3 successor material gives 3600 of the 5760 that level 5 needs, at 500 a point.
             t.ReadyForRaise({{84, testsupport::heroraise::kSuccessorMat3}});
             // Hero 84 is both selected and passed; the body is built with the seq once.
             t.Select({84});
             return t.m_Session->Process_CardHeirEnhance(kTarget, {84}, false);
         },
         "CardHeirEnhance",
         {"heri_card_seq\":77", "mat_card_seq_list\":[84]"},
         {"isLevelUp"},
         [](T& t) {
             EXPECT_EQ(T::Hero(kTarget)->SuccessorPoint(), 3600u);
             // 3600 points fall short of the 5760 for the next level, so the hero stays at 4.
             EXPECT_EQ(T::Hero(kTarget)->SuccessorLevel(), 4u);
             EXPECT_EQ(NSuccessorManager::sm_LastSuccessorLevel, 4);
             EXPECT_FALSE(T::Hero(84));
             // 3600 points at 500 each are 1800000, which leaves 1200000.
             EXPECT_EQ(t.m_User->Gold(), T::kRaiseGold - 3600 * 500);
         }},
        {"successor level step",
         [](T& t) {
             // The target starts with the full 5760 points, so the step to level 5 is open to it.
             t.ReadyForRaise({{84, testsupport::heroraise::kCoreFire6}}, 5760);
             return t.m_Session->Process_CardHeirEnhance(kTarget, {84}, true);
         },
         "CardHeirEnhance",
         {"isLevelUp\":true"},
         {},
         [](T& t) {
             EXPECT_EQ(T::Hero(kTarget)->SuccessorLevel(), 5u);
             EXPECT_EQ(t.Stored(kTarget)->card_heir_level, 5u);
             // 2000000 gold for the step, leaving 1000000.
             EXPECT_EQ(t.m_User->Gold(), T::kRaiseGold - 5 * 400000);
         }},
        {"skill with stones; no crystal worn leaves the crystal out",
         [](T& t) {
             t.ReadySkillStones();
             return t.m_Session->Process_SkillEnhance(kSkill, true, {{600, 1}, {610, 2}});
         },
         "SkillEnhance",
         {"base_card_seq\":77", "base_skill_index\":3001",
          "use_material\":[{\"ItemSeq\":600,\"UseCount\":1},{\"ItemSeq\":610,\"UseCount\":2}]"},
         {"devil_item_seq"},
         [](T& t) {
             EXPECT_EQ(T::Count(600), 4) << "lowered by the amount used";
             // Both pieces of the stack were used. Its count reads 0 and the stack itself is gone
             // from the inventory, as the next check shows.
             EXPECT_EQ(T::Count(610), 0);
             EXPECT_FALSE(NItemInven::Instance().FindItemInst(610));
             EXPECT_EQ(t.StoredCount(600), 4u);
             // From the level 1 it was filed with.
             EXPECT_EQ(T::Hero(kTarget)->GetSkillLevel(kSkill), 2);
             // SetUp cleared this flag, so the raise has marked the hero's details as out of date.
             EXPECT_TRUE(T::Hero(kTarget)->DirtyFlag);
             EXPECT_EQ(t.m_User->Gold(), AccountGoldOf(t));
         }},
        {"promotion with keep tickets; told to the chat",
         [](T& t) {
             t.ReadyForPromote(kTarget, 2, kHeroGrowthFamiliesStone);
             // The heroes go in as strings and stand in the body as plain numbers.
             return t.m_Session->Process_CardPromote("77", "81", std::vector<NetUseMaterial>{{600, 2}});
         },
         "CardPromote",
         {"card_seq\":77", "mat_card_seq\":81", "keepitem_list\":[{\"ItemSeq\":600,\"UseCount\":2}]"},
         {},
         [](T& t) {
             EXPECT_EQ(T::Hero(kTarget)->m_CardPromotePoint(), 1);
             // The material hero is spent, while the target keeps its seq and remains the selected
             // hero.
             EXPECT_FALSE(T::Hero(81));
             EXPECT_FALSE(t.Stored(81));
             // Two of the five stones went as keep tickets.
             EXPECT_EQ(T::Count(600), 3);
             EXPECT_EQ(t.m_Session->SelectCardGuid(), "77");
             EXPECT_EQ(t.Gains(), 1u);
         }},
        {"promotion without tickets leaves the key out",
         [](T& t) {
             t.ReadyForPromote(kTarget, 0, kHeroGrowthFamiliesStone);
             // No value at all leaves the key out of the body, which is not the same as an empty
             // list: the promotion message further down does send an empty one.
             return t.m_Session->Process_CardPromote("77", "81", std::nullopt);
         },
         "CardPromote",
         {"mat_card_seq\":81"},
         {"keepitem_list"},
         [](T&) { EXPECT_EQ(T::Count(600), 5); }},
        {"transcendence withdraws its material hero",
         [](T& t) {
             t.ReadyGradeStep(kHeroGrowthFamiliesStone, NItemType::TranscendenceStone, 0, {{82, 4}});
             // Spends the whole of stack 610, so the stack itself has to be gone afterwards and
             // not just lowered.
             return t.m_Session->Process_CardTranscend("77", "82", {{610, 2}});
         },
         "CardTranscendence2",
         {"base_card_seq\":77", "material_card_seq\":82",
          "material_item\":[{\"ItemSeq\":610,\"UseCount\":2}]"},
         {},
         [](T& t) {
             EXPECT_EQ(T::Hero(kTarget)->m_CardTranscendence(), 1);
             EXPECT_FALSE(T::Hero(82)) << "the spent material stays filed otherwise";
             EXPECT_FALSE(t.Stored(82));
             EXPECT_FALSE(NItemInven::Instance().FindItemInst(610));
         }},
        {"combination with a free ticket",
         [](T& t) {
             t.ReadyGradeStep(kHeroGrowthFamiliesStone, NItemType::RebornTicket, 0, {});
             // Neither hero survives a combination: 81 and 82 are both given up for a new one.
             return t.m_Session->Process_CardCompose("81", "82", NetUseMaterial{610, 1});
         },
         "CardCompose",
         {"base_card_seq\":81", "material_card_seq\":82", "freeitem\":{\"ItemSeq\":610,\"UseCount\":1}"},
         {},
         [](T& t) {
             EXPECT_FALSE(T::Hero(81));
             EXPECT_FALSE(T::Hero(82));
             // The new hero gets the seq after the highest in the account, 9007199254740994 here.
             // The check stops this function if the hero is missing.
             ASSERT_TRUE(T::Hero(kFarSeq + 1));
             // The selection moves to the new hero, since the one it named before is not the
             // result.
             EXPECT_EQ(t.m_Session->SelectCardGuid(), std::to_string(kFarSeq + 1));
             EXPECT_EQ(T::Count(610), 1);
             // 0 after a plain combination; the retry below leaves 1.
             EXPECT_EQ(NCardTroopInven::m_CardComposeDiretionType, 0);
             EXPECT_EQ(t.Gains(), 1u);
         }},
        {"combination retry",
         [](T& t) {
             t.ReadyComposeRetry(kHeroGrowthFamiliesStone, 83);
             // Takes the hero itself rather than its seq, because the body names its row as well.
             return t.m_Session->Process_CardComposeRetry(T::Hero(83));
         },
         "CardComposeRetry",
         {"cardSeq\":83", "cardIndex\":1"},
         {},
         [](T& t) {
             EXPECT_FALSE(T::Hero(83));
             // The hero given up has left the collection, yet the selection still holds it, alone;
             // the shared pointer in the list keeps it alive.
             ASSERT_EQ(t.m_Session->m_SelectCardInstList.size(), 1u);
             EXPECT_EQ(t.m_Session->m_SelectCardInstList[0]->Card_Seq(), 83u);
             ASSERT_TRUE(T::Hero(kFarSeq + 1));
             // The replacement is marked as new, and its seq again follows the highest in the
             // account.
             EXPECT_TRUE(T::Hero(kFarSeq + 1)->newCard);
             EXPECT_EQ(t.m_User->Diamond(), t.Account().userInfo.diamond);
             EXPECT_EQ(NCardTroopInven::m_CardComposeDiretionType, 1);
         }},
        {"special combination paid with soul material",
         [](T& t) {
             t.ReadyRebirth(2, 0, 0, 1);
             // With no value for either material list both keys stay out of the body, and the
             // payment is in the last argument alone.
             return t.m_Session->Process_CardSpecialCompose(true, 2, std::nullopt, std::nullopt, {{600, 1}});
         },
         "CardSpecialRebirth",
         {"targetCardIndex\":2", "isSoul_material\":true",
          "rebirthItemList\":[{\"ItemSeq\":600,\"UseCount\":1}]"},
         {"matCardSeqList", "matItemSeqList"},
         [](T& t) {
             ASSERT_TRUE(T::Hero(kFarSeq + 1));
             EXPECT_EQ(T::Hero(kFarSeq + 1)->CardIndex(), 2u);
             // The recipe asks for no heroes, so those of the collection stay.
             EXPECT_TRUE(T::Hero(81));
             EXPECT_EQ(T::Count(600), 4);
             // The result is of row 2, whose grade 4 is below the broadcast grade.
             EXPECT_EQ(t.Gains(), 0u) << "grade 4 is not told";
         }},
        {"special combination from heroes and items",
         [](T& t) {
             // The recipe and the lists sent below have to agree: two heroes of row 1 and one
             // stone.
             t.ReadyRebirth(1, 2, 1, 0);
             return t.m_Session->Process_CardSpecialCompose(false, 1, Seqs{81, 82}, Seqs{600}, {});
         },
         "CardSpecialRebirth",
         {"matCardSeqList\":[81,82]", "matItemSeqList\":[600]"},
         {"isSoul_material"},
         [](T&) {
             EXPECT_FALSE(T::Hero(81));
             EXPECT_FALSE(T::Hero(82));
             EXPECT_EQ(T::Count(600), 4);
         }},
        {"special combination paying three pieces of one stack",
         [](T& t) {
             // Three stones of one stack are asked for, and the request names the stack once for
             // each piece.
             t.ReadyRebirth(1, 1, 3, 0);
             return t.m_Session->Process_CardSpecialCompose(false, 1, Seqs{81}, Seqs{600, 600, 600}, {});
         },
         "CardSpecialRebirth",
         {"matItemSeqList\":[600,600,600]"},
         {},
         [](T& t) {
             // 5 less 3, on the client and in the account alike.
             EXPECT_EQ(T::Count(600), 2);
             EXPECT_EQ(t.StoredCount(600), 2u);
         }},
        {"random level changes the rubies",
         [](T& t) { return t.m_Session->Process_CardRandLevel("77"); },
         "CardRandLevel",
         {"card_seq\":77"},
         {},
         [](T& t) { EXPECT_EQ(t.m_User->Ruby(), t.Account().userInfo.ruby); }},
        {"promotion message",
         [](T& t) { return t.m_Session->Process_CardPromoteUpdate(); },
         "CardPromoteUpdate",
         {"material_items\":[]"},
         {"card_seq"},
         [](T&) {}},
        {"a costume",
         [](T& t) {
             // The account owns costume 7 of the hero's family.
             testing_gameserver::CardGroups groups;
             // Puts the hero's row in family 3, the one under which the account owns costume 7
             // below.
             groups.Add(t.Stored(kTarget)->card_index, 3);
             t.Server().SetCardGroups(groups);
             t.Server().SetCostumes("mode", {{3, {7}}});
             return t.m_Session->Process_CardCostumeEquip(kTarget, 7);
         },
         "CardCostumeEquip",
         {"card_seq\":77", "costume_index\":7"},
         {},
         [](T& t) {
             EXPECT_EQ(T::Hero(kTarget)->CoustumeIndex(), 7u);
             EXPECT_EQ(t.Stored(kTarget)->costume_index, 7u);
         }},
        {"undressing leaves the costume out",
         [](T& t) { return t.m_Session->Process_CardCostumeEquip(kTarget, 0); },
         "CardCostumeEquip",
         {"card_seq\":77"},
         {"costume_index"},
         [](T&) { EXPECT_EQ(T::Hero(kTarget)->CoustumeIndex(), 0u); }},
        {"a costume list files each owned costume under its row's hero group",
         [](T& t) {
             // Costume 5 belongs to hero group 1 and costume 6 to group 2.
             testsupport::SetCostumeRows(*t.m_Data, {{5, 1}, {6, 2}});
             // The answer is filed in this component, which the checks reach through sm_Instance,
             // so it has to exist before the request is made.
             eng::SceneObject::Create("Costumes")->AddComponent<NCostumeInven>();
             // Costume 9 has no row: the client cannot tell whose it is.
             t.Server().SetCostumes("mode", {{1, {5, 9}}, {2, {6}}});
             // Group 1 has costumes, group 4 has none, and group 2 has one but is left out of the
             // question; each gives a different entry below.
             return t.m_Session->Process_CardCostumeList({1, 4});
         },
         "CardCostumeList",
         {"card_groups\":[1,4]"},
         {},
         [](T&) {
             const NCostumeInven& costumes = *NCostumeInven::sm_Instance;
             // Costume 9 is owned in this group too, but is dropped because it has no row.
             EXPECT_EQ(costumes.CostumeList(1), std::vector<std::uint32_t>{5});
             EXPECT_TRUE(costumes.HasCardGroup(4)) << "a group without costumes gets an empty entry";
             EXPECT_TRUE(costumes.CostumeList(4).empty());
             EXPECT_FALSE(costumes.HasCardGroup(2)) << "group 2 was not asked for";
         }},
        {"an unlock for use frees a locked, placed hero",
         [](T& t) {
             // Position 1 in the account's list is hero 81.
             auto heroes = t.Account().heroes;
             heroes[1].is_lock = 1;
             heroes[1].card_troop_info =
                 std::vector<NetCardTroopInfo>{{TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 2},
                                               {TroopType::Troop_GuildGate, NTroopsNo::TroopsNo_1, 1}};
             t.Server().SetHeroes("mode", heroes);
             // SetHeroes changes the account alone, so the same lock and placements are given to
             // the client's hero by hand.
             T::Hero(81)->BaseInfo().card_troop_info = heroes[1].card_troop_info;
             T::Hero(81)->SetIsLock(true);
             return t.m_Session->Process_UnLockForUse("81", true);
         },
         "CardUnLockForUse",
         {"CardSeq\":81"},
         {},
         [](T& t) {
             EXPECT_FALSE(T::Hero(81)->IsLock());
             EXPECT_EQ(T::Hero(81)->GetTroopNo(TroopType::Troop_Pvp), NTroopsNo::TroopsNo_None);
             // The unlock takes the hero out of the pvp troop but leaves its place at the guild
             // gate.
             EXPECT_EQ(T::Hero(81)->GetTroopNo(TroopType::Troop_GuildGate), NTroopsNo::TroopsNo_1);
             EXPECT_EQ(t.Stored(81)->is_lock, 0);
         }},
        {"a rental period lifted with a ticket",
         [](T& t) {
             // Position 2 is hero 82. Its period is set in the account, and that is the side
             // checked at the end.
             auto heroes = t.Account().heroes;
             heroes[2].expire_type = NItemExpireType::PeriodEnable;
             t.Server().SetHeroes("mode", heroes);
             t.ReadyPeriodTickets();
             return t.m_Session->Process_PeriodCard(T::Hero(82), true, {{610, 1}});
         },
         "RemovePeriodOfCard",
         {"CardSeq\":82", "UseTicket\":true", "use_material\":[{\"ItemSeq\":610,\"UseCount\":1}]"},
         {},
         [](T& t) {
             // One of the two tickets is used.
             EXPECT_EQ(T::Count(610), 1);
             EXPECT_EQ(t.StoredCount(610), 1u);
             EXPECT_EQ(t.Stored(82)->expire_type, NItemExpireType::None);
         }},
    };
}

// Runs each family on a restarted fixture, then checks what was sent, what the answer changed, and
// two rules shared by the whole table: the client's gold agrees with the account's, and no wait
// cover is left.
TEST_F(HeroGrowthFamiliesTest, EachFamilySendsItsPacketAndBodyAndAppliesItsAnswer) {
    for (const HeroGrowthFamiliesFamily& family : HeroGrowthFamilies()) {
        SCOPED_TRACE(family.name);
        TearDown();
        SetUp();
        // A failure here ends the whole test, so the families after it are not run.
        ASSERT_TRUE(Run(family.start(*this)));
        ExpectBody(family.packet, family.sent, family.absent);
        family.applied(*this);
        // Holds for families that cost no gold too, and so catches an answer whose gold was not
        // taken over.
        EXPECT_EQ(m_User->Gold(), AccountGold());
        EXPECT_FALSE(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover.Get());
    }
}

// Crosses each kind of failure with each family. What has to stay the same is the client's state,
// whether or not the server applied the request.
TEST_F(HeroGrowthFamiliesTest, ARefusedUnreadableOrLostAnswerChangesNothingAndLeavesNoCover) {
    // The refusal carries a gold and a point value on purpose: a client that applied them in spite
    // of the code would show 1 gold and fail the comparison.
    for (const testsupport::FailedAnswer& failure :
         testsupport::FailedAnswers(R"({"ret_code":210001,"after_gold":1,"enhance_point":9})")) {
        for (const HeroGrowthFamiliesFamily& family : HeroGrowthFamilies()) {
            SCOPED_TRACE(std::string(failure.name) + ": " + family.name);
            TearDown();
            SetUp();
            // Arranged for this family's packet before the request is made, so other packets are
            // answered as usual.
            failure.arrange(Server(), family.packet);
            // Gives families that select nothing themselves two selected heroes, so that a
            // selection wrongly emptied shows in the snapshot.
            Select({81, 82});
            // Takes in the log lines that the failures bring with them; it lasts for one round of
            // the loop.
            eng::testing::LogCapture quiet;
            // The start may change the selection as its screen would; the snapshot is taken once it ran.
            eng::Task task = family.start(*this);
            // Preparation changes gold, heroes and locks, so a snapshot taken before the start
            // would differ for reasons that have nothing to do with the answer.
            const std::string started = Snapshot();
            ASSERT_TRUE(Run(std::move(task)));
            // At least one and not exactly one, because a request whose answer was lost may be
            // sent again.
            EXPECT_GE(m_Server->PostCount(family.packet), 1u);
            EXPECT_EQ(Snapshot(), started);
            EXPECT_EQ(Gains(), 0u);
            EXPECT_FALSE(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover.Get());
            EXPECT_FALSE(NPopupMessageBox::sm_PopupMessageBox.Get());
        }
    }
}

// The first attempt's answer is lost though the server applied it; the resend is refused, since its
// materials are gone. The client then reads the collection again and shows what the server holds, and the
// items too for a step that paid with them (the promotion's keep tickets). A resend that goes through
// (nothing applied before) needs no reading.
TEST_F(HeroGrowthFamiliesTest, AResentStepRefusedAfterItsFirstAttemptWasAppliedReadsTheCollectionAgain) {
    // `items` tells whether the item list has to be read again as well; `spent` names the heroes
    // the first attempt took.
    struct Case {
        const char* name;
        const char* packet;
        std::function<eng::Task(HeroGrowthFamiliesTest&)> start;
        bool items;
        Seqs spent;
    };
    const Case cases[] = {
        {"enhance",
         "CardEnhance",
         [](HeroGrowthFamiliesTest& t) {
             t.Select({81, 82});
             return t.m_Session->Process_CardEnhance();
         },
         false,
         {81, 82}},
        {"promotion with keep tickets",
         "CardPromote",
         [](HeroGrowthFamiliesTest& t) {
             t.ReadyForPromote(kTarget, 2, kHeroGrowthFamiliesStone);
             return t.m_Session->Process_CardPromote("77", "81", std::vector<NetUseMaterial>{{600, 2}});
         },
         true,
         {81}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Meets the first post alone. That attempt is carried out but answered with an error, and
        // the resend is then judged against an account whose materials are already gone.
        m_Server->SetFaultOnce(c.packet, testing_gameserver::Fault::ErrorStatus);
        // SetUp has read the items already, so just the readings added after this point count.
        const std::size_t itemReads = m_Server->PostCount("ItemListAll");
        eng::testing::LogCapture quiet;
        ASSERT_TRUE(Run(c.start(*this)));
        // Lets the readings that follow the refusal finish before anything is counted.
        ASSERT_TRUE(RunQueue());
        ASSERT_EQ(m_Server->PostCount(c.packet), 2u) << "sent again after the lost answer";
        // Together with the check above this makes sure the situation really came about; without
        // it the checks below would prove nothing.
        ASSERT_FALSE(Stored(81)) << "the first attempt was applied";
        // SetUp files the heroes without this request, so the one reading belongs to the recovery.
        EXPECT_EQ(m_Server->PostCount("CardAllList"), 1u);
        EXPECT_EQ(m_Server->PostCount("ItemListAll") - itemReads, c.items ? 1u : 0u);
        for (std::uint64_t seq : c.spent) {
            EXPECT_FALSE(Hero(seq)) << seq;
        }
        ASSERT_TRUE(Hero(kTarget));
        // For the enhance this is 26 points, which the client cannot know from the refusal and can
        // have just from the new reading.
        EXPECT_EQ(Hero(kTarget)->EnhancePoint(), Stored(kTarget)->card_enhance_point);
        EXPECT_EQ(Hero(kTarget)->CardIndex(), Stored(kTarget)->card_index);
        // 5 for the enhance, 3 for the promotion, whose two tickets were taken by the first
        // attempt.
        EXPECT_EQ(Count(600), static_cast<int>(StoredCount(600)));
    }
}

// Transcendence and compose pay with items as well: a resend refused after the first attempt was applied
// reads the collection and the items again, and the client shows what the server holds.
TEST_F(HeroGrowthFamiliesTest, AResentGradeStepRefusedAfterItsFirstAttemptWasAppliedReadsHeroesAndItems) {
    // `spent` is one hero that the applied first attempt removed.
    struct Case {
        const char* name;
        const char* packet;
        std::function<eng::Task(HeroGrowthFamiliesTest&)> start;
        std::uint64_t spent;
    };
    const Case cases[] = {
        {"transcendence", "CardTranscendence2",
         [](HeroGrowthFamiliesTest& t) {
             t.ReadyGradeStep(kHeroGrowthFamiliesStone, NItemType::TranscendenceStone, 0, {{82, 4}});
             return t.m_Session->Process_CardTranscend("77", "82", {{610, 2}});
         },
         82},
        {"compose", "CardCompose",
         [](HeroGrowthFamiliesTest& t) {
             t.ReadyGradeStep(kHeroGrowthFamiliesStone, NItemType::RebornTicket, 0, {});
             return t.m_Session->Process_CardCompose("81", "82", NetUseMaterial{610, 1});
         },
         81},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The base for the one further item reading expected below.
        const std::size_t itemReads = m_Server->PostCount("ItemListAll");
        m_Server->SetFaultOnce(c.packet, testing_gameserver::Fault::ErrorStatus);
        eng::testing::LogCapture quiet;
        ASSERT_TRUE(Run(c.start(*this)));
        ASSERT_EQ(m_Server->PostCount(c.packet), 2u) << "sent again after the lost answer";
        ASSERT_FALSE(Stored(c.spent)) << "the first attempt was applied";
        // The readings go on after the task has ended, so they are waited for rather than counted
        // at once.
        EXPECT_TRUE(eng::testing::RunUntil([&] {
            return m_Server->PostCount("CardAllList") == 1u &&
                   m_Server->PostCount("ItemListAll") == itemReads + 1;
        })) << "the collection and the items read again";
        // A post is counted when the server gets it; these frames give the client time to file the
        // answers before its state is checked.
        eng::testing::RunFrames(10);
        EXPECT_FALSE(Hero(c.spent));
        // Nothing is left after the transcendence, which used both pieces, and one piece after the
        // combination.
        EXPECT_EQ(Count(610), static_cast<int>(StoredCount(610)));
    }
}

// A retry gives up the hero just made and is paid in diamonds: it is never sent twice, so a lost answer
// costs one retry at most and the client keeps what it showed.
TEST_F(HeroGrowthFamiliesTest, AComposeRetryIsNotSentAgainAfterALostAnswer) {
    ReadyComposeRetry(kHeroGrowthFamiliesStone, 83);
    m_Server->SetFaultOnce("CardComposeRetry", testing_gameserver::Fault::ErrorStatus);
    eng::testing::LogCapture quiet;
    // The result is not checked, since the answer is lost and what matters is what was posted and
    // paid.
    Run(m_Session->Process_CardComposeRetry(Hero(83)));
    // Gives a resend, if there were one, time to show up in the count.
    eng::testing::RunFrames(30);
    EXPECT_EQ(m_Server->PostCount("CardComposeRetry"), 1u);
    EXPECT_EQ(Account().userInfo.diamond, 900u) << "one retry paid, not two";
    // On the server the hero was replaced, but without an answer the client has no ground to drop
    // it.
    EXPECT_TRUE(Hero(83)) << "the client heard no answer";
}

// What leaves the collection is what the request named: a selection that changed while the request was
// out costs no other hero.
TEST_F(HeroGrowthFamiliesTest, TheHeroesSentLeaveNotTheSelectionAtReplyTime) {
    struct Case {
        const char* name;
        std::function<eng::Task(HeroGrowthFamiliesTest&)> start;
    };
    const Case cases[] = {
        {"enhance",
         [](HeroGrowthFamiliesTest& t) {
             t.Select({81, 82});
             return t.m_Session->Process_CardEnhance();
         }},
        {"level-up",
         [](HeroGrowthFamiliesTest& t) {
             return t.m_Session->Process_CardLevelUp(kTarget, {81, 82});
         }},
        {"successor",
         [](HeroGrowthFamiliesTest& t) {
             t.ReadyForRaise({});  // 81 and 82 are of the target's family
             return t.m_Session->Process_CardHeirEnhance(kTarget, {81, 82}, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Started without waiting, so that the selection can change while the request is still
        // out; Run would see it through first.
        m_Session->StartTask(c.start(*this));
        Select({83, 84});  // the screen moved on before the answer came
        ASSERT_TRUE(RunQueue());
        EXPECT_FALSE(Hero(81));
        EXPECT_FALSE(Hero(82));
        // 83 and 84 were selected when the answer came, but had not been sent.
        EXPECT_TRUE(Hero(83));
        EXPECT_TRUE(Hero(84));
        EXPECT_TRUE(Stored(83));
        // The answer still empties the selection, even though it holds other heroes by now.
        EXPECT_TRUE(m_Session->m_SelectCardInstList.empty());
    }
}

TEST_F(HeroGrowthFamiliesTest, AnEnhanceTargetThatIsNoNumberSendsNothing) {
    Select({81});
    // Letters, a negative number, and 2^64, which is one more than the largest seq that fits in 64
    // bits.
    for (const char* guid : {"abc", "-5", "18446744073709551616"}) {
        m_Session->SetSelectCardGuid(guid);
        // The task still ends normally: an unusable guid means that nothing is sent, not that the
        // request hangs.
        ASSERT_TRUE(Run(m_Session->Process_CardEnhance()));
    }
    EXPECT_EQ(m_Server->PostCount("CardEnhance"), 0u);
    EXPECT_TRUE(Hero(81));
}

// The stand-in refuses a short wallet, an unknown or locked material, the target among its materials and
// a stone overdrawn, and changes nothing.
TEST_F(HeroGrowthFamiliesTest, TheStandInRefusesBadInputAndChangesNothing) {
    // Each case breaks one rule and has the rest prepared as far as needed. The client sends the
    // request in each of them, so that the refusal comes from the server.
    struct Case {
        const char* name;
        std::function<eng::Task(HeroGrowthFamiliesTest&)> start;
        const char* packet;
    };
    const Case cases[] = {
        {"unknown material",
         [](HeroGrowthFamiliesTest& t) {
             // 81 is a good material and 5 is in no collection; the one unknown seq spoils the
             // whole request, and 81 has to stay.
             return t.m_Session->Process_CardLevelUp(kTarget, {81, 5});
         },
         "CardLevelUp"},
        {"target as material",
         [](HeroGrowthFamiliesTest& t) { return t.m_Session->Process_CardLevelUp(kTarget, {kTarget}); },
         "CardLevelUp"},
        {"material twice",
         [](HeroGrowthFamiliesTest& t) {
             // Makes the target fit for successor points, so that the hero named twice is what
             // there is to refuse.
             t.ReadyForRaise({});
             return t.m_Session->Process_CardHeirEnhance(kTarget, {81, 81}, false);
         },
         "CardHeirEnhance"},
        {"unknown target",
         [](HeroGrowthFamiliesTest& t) { return t.m_Session->Process_CardPotentialEnhance(5, {600}, {}); },
         "CardPotentialEnhance"},
        {"stone overdrawn",
         [](HeroGrowthFamiliesTest& t) {
             t.ReadyForRaise({});
             // Stack 610 holds two pieces and is named three times.
             return t.m_Session->Process_CardPotentialEnhance(kTarget, {610, 610, 610}, {});
         },
         "CardPotentialEnhance"},
        {"skill stones overdrawn",
         [](HeroGrowthFamiliesTest& t) {
             t.ReadySkillStones();
             // One more than the five pieces of stack 600.
             return t.m_Session->Process_SkillEnhance(kSkill, false, {{600, 6}});
         },
         "SkillEnhance"},
        {"short gold",
         [](HeroGrowthFamiliesTest& t) {
             NetUserInfo info = t.Account().userInfo;
             // Two materials cost 200. The client's own wallet is left as it was, so it sends the
             // request and the server has to notice.
             info.gold = 150;
             t.Server().SetUserInfo("mode", info);
             return t.m_Session->Process_CardLevelUp(kTarget, {81, 82});
         },
         "CardLevelUp"},
        {"a stack named for more pieces than it holds",
         [](HeroGrowthFamiliesTest& t) {
             t.ReadyRebirth(1, 1, 6, 0);
             // The round brackets make six entries of 600; curly ones would make the two entries 6
             // and 600. The list matches the recipe's six stones, but the stack holds five.
             return t.m_Session->Process_CardSpecialCompose(false, 1, Seqs{81}, Seqs(6, 600), {});
         },
         "CardSpecialRebirth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        eng::testing::LogCapture quiet;
        eng::Task task = c.start(*this);
        // Taken after the start, which may have changed wallets and heroes in preparation; the
        // account's target and gold are noted at the same point.
        const std::string before = Snapshot();
        const std::string account = eng::JsonCodec::Encode(Account().heroes[0]);
        const std::uint32_t gold = AccountGold();
        ASSERT_TRUE(Run(std::move(task)));
        // Exactly one post: a refusal is an answer, so the request is not repeated as it is after
        // a lost one.
        EXPECT_EQ(m_Server->PostCount(c.packet), 1u);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(eng::JsonCodec::Encode(Account().heroes[0]), account);
        // The target, the four materials 81 to 84 and the far seq.
        EXPECT_EQ(Account().heroes.size(), 6u);
        EXPECT_EQ(StoredCount(600), 5u);
        EXPECT_EQ(AccountGold(), gold);
    }
}

// A skill of the hero's row that was never raised has no record on either side, and the client shows it at
// level 1: the stand-in raises it from there and keeps its record. A skill the row does not hold, recorded
// or not, is still refused and changes nothing.
TEST_F(HeroGrowthFamiliesTest, TheStandInRaisesARowSkillThatWasNeverRecordedFromLevelOne) {
    // Held by the hero's row but without a record; kSkill, on the other hand, is the one skill
    // recorded for the target.
    constexpr std::uint32_t kRowSkill = 3002;
    constexpr std::uint32_t kForeignSkill = 3999;
    // Has to come before the rows below, since it sets card groups of its own that would replace
    // the ones with the row's skills.
    ReadySkillStones();
    testing_gameserver::CardGroups rows;
    rows.Add(1, 1, 1);
    rows.SetTraits(1, {.attribute = NAttribute::Fire, .activeSkills = {kRowSkill, 0}});
    Server().SetCardGroups(rows);
    // Read after the helper has raised the account's gold, so that the price can be taken from it.
    const std::uint32_t gold = AccountGold();
    {
        eng::testing::LogCapture quiet;
        // Three stones are offered, the same as for the accepted raise below, so the amount is not
        // the reason for the refusal.
        ASSERT_TRUE(Run(m_Session->Process_SkillEnhance(kForeignSkill, false, {{600, 3}})));
    }
    EXPECT_EQ(StoredCount(600), 5u);
    EXPECT_EQ(AccountGold(), gold);
    // Still the one record of kSkill: the refused skill was not given one.
    EXPECT_EQ(Stored(kTarget)->card_skill_info->size(), 1u);
    ASSERT_TRUE(Run(m_Session->Process_SkillEnhance(kRowSkill, false, {{600, 3}})));
    EXPECT_EQ(StoredCount(600), 2u);
    // The price is looked up for level 2, the level being reached.
    EXPECT_EQ(AccountGold(), gold - static_cast<std::uint32_t>(NSkillData::GetSkillEnhanceGoldCost(2)));
    // Kept in a variable because Stored returns a new copy on each call, and the search needs its
    // begin and end from the same list.
    const std::vector<NetCardSkillInfo> stored =
        Stored(kTarget)->card_skill_info.value_or(std::vector<NetCardSkillInfo>{});
    const auto raised = std::find_if(stored.begin(), stored.end(),
                                     [](const NetCardSkillInfo& s) { return s.skill_index == kRowSkill; });
    ASSERT_NE(raised, stored.end());
    // One step up from the level 1 that an unrecorded skill counts as.
    EXPECT_EQ(raised->skill_level, 2u);
    EXPECT_EQ(m_User->Gold(), AccountGold());
}

}  // namespace

// The costume screen sends only an owned costume the hero does not wear yet, and the accepted answer redraws
// the costume stage with the hero dressed.
TEST_F(HeroGrowthFamiliesTest, TheCostumeScreenDressesOnlyInAnOwnedCostumeTheHeroDoesNotWear) {
    // Replaces the client's card table by a single row in hero group 3, the group the costumes
    // below are matched against.
    std::vector<NCardData> cards(1);
    cards[0].m_CardIndex = 1;
    cards[0].m_CardGroup = 3;
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                              &NCardData::m_CardIndex);
    for (const auto& hero : {Hero(kTarget)}) {
        // The hero was filed while the earlier rows were in place, so it is given the new row 1 by
        // hand.
        hero->SetCardData(m_Data->m_CardDataMap.Share(1));
    }
    // Costume 5 fits the hero's group 3, costume 6 belongs to group 4.
    testsupport::SetCostumeRows(*m_Data, {{5, 3}, {6, 4}});
    auto* costumes = eng::SceneObject::Create("Costumes")->AddComponent<NCostumeInven>();
    // The client owns costume 5 for group 3, so the screen's list holds just that one.
    costumes->SetCostumeData(std::vector<std::uint32_t>{3}, std::vector<std::uint32_t>{5});
    auto* root = eng::SceneObject::Create("CostumeRoot")->AddComponent<NSceneCostumeRootGui>();
    root->UpdateGui();
    ASSERT_EQ(root->ShownCard(), Hero(kTarget));
    EXPECT_EQ(root->CostumeList(), std::vector<std::uint32_t>{5});

    struct Case {
        const char* name;
        std::uint32_t selected;
        const char* refusal;
    };
    const Case cases[] = {
        {"a costume of another group", 6, "That could not be found."},
        {"no costume on a hero without one", 0, "The hero already wears that look."},
    };
    // The fixture is not restarted here: both cases use the same open screen, and the post count
    // has to stay 0 over the two of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root->m_SelectCostumeIndex = c.selected;
        root->OnClick_ApplyCostume();
        ASSERT_TRUE(RunQueue());
        // The text belongs to the message box, so it is checked to be there before it is read.
        ASSERT_TRUE(NOkMessageBox::sm_ContentText);
        EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), c.refusal);
        EXPECT_EQ(m_Server->PostCount("CardCostumeEquip"), 0u);
    }

    // The server owns costume 5 in the hero's family too.
    testing_gameserver::CardGroups groups;
    // The client's costume rows tell the server nothing; it needs the hero's family and the owned
    // costume itself, or it would refuse the request.
    groups.Add(Stored(kTarget)->card_index, 3);
    m_Server->SetCardGroups(groups);
    m_Server->SetCostumes("mode", {{3, {5}}});
    // Opened before the click, so that the stage is there to be redrawn when the answer comes.
    auto* manager = eng::SceneObject::Create("CostumeStage")->AddComponent<NCostumeManager>();
    root->m_SelectCostumeIndex = 5;
    root->OnClick_ApplyCostume();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("CardCostumeEquip"), 1u);
    EXPECT_EQ(Stored(kTarget)->costume_index, 5u);
    ASSERT_TRUE(manager->ShownCard()) << "the stage shows the hero again";
    EXPECT_EQ(manager->ShownCard()->Card_Seq(), Hero(kTarget)->Card_Seq());
    EXPECT_EQ(manager->ShownCard()->CoustumeIndex(), 5u);
    // The stage's hero and the collection's are different objects with the same seq, and both wear
    // costume 5, so the answer reached the two of them.
    EXPECT_NE(manager->ShownCard(), Hero(kTarget)) << "a working copy, which previews may change";
    EXPECT_EQ(Hero(kTarget)->CoustumeIndex(), 5u);
}

// The stand-in dresses a hero only in a costume the account owns in the hero's own family; a refusal leaves
// the hero as it was on both sides.
TEST_F(HeroGrowthFamiliesTest, TheStandInDressesOnlyInAnOwnedCostumeOfTheHerosFamily) {
    // `owned` maps a hero family to its costumes, and costume 0 stands for undressing.
    struct Case {
        const char* name;
        std::map<std::uint32_t, std::vector<std::uint32_t>> owned;
        std::uint32_t costume;
        bool dressed;
    };
    const Case cases[] = {
        {"owned in the hero's family", {{3, {5, 8}}}, 8, true},
        {"undressing needs nothing", {}, 0, true},
        {"not owned", {{3, {5}}}, 8, false},
        {"owned in another family", {{3, {5}}, {4, {8}}}, 8, false},
        {"nothing owned", {}, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        testing_gameserver::CardGroups groups;
        // Puts the hero in family 3 for each case, so just the owned lists and the costume asked
        // for differ.
        groups.Add(Stored(kTarget)->card_index, 3);
        m_Server->SetCardGroups(groups);
        m_Server->SetCostumes("mode", c.owned);
        // What a refused hero has to go on wearing, on the server as on the client.
        const std::uint32_t before = Stored(kTarget)->costume_index;
        eng::testing::LogCapture quiet;
        ASSERT_TRUE(Run(m_Session->Process_CardCostumeEquip(kTarget, c.costume)));
        // For the undressing case the expected value is 0, the costume sent.
        EXPECT_EQ(Stored(kTarget)->costume_index, c.dressed ? c.costume : before);
        EXPECT_EQ(Hero(kTarget)->CoustumeIndex(), c.dressed ? c.costume : before);
    }
}

// A random level step's experience is the hero's as soon as the server answers, whichever screen is open:
// the rubies are spent either way. The hero screen then presents the gain behind the touch blocker.
TEST_F(HeroGrowthFamiliesTest, ARandomLevelStepTakesItsExperienceWithTheAnswer) {
    // Kept so that the step can be shown to have changed something; two sides that both stood
    // still would agree as well.
    const std::uint32_t before = Hero(kTarget)->BaseInfo().card_exp;
    ASSERT_TRUE(Run(m_Session->Process_CardRandLevel("77")));
    EXPECT_EQ(Hero(kTarget)->BaseInfo().card_exp, Stored(kTarget)->card_exp) << "no hero screen";
    EXPECT_NE(Hero(kTarget)->BaseInfo().card_exp, before);

    // Opens the hero screen, so the second step runs with a presentation where the first had none.
    eng::SceneObject::Create("DeckScene")->AddComponent<NRtHeroManager>();
    ASSERT_TRUE(Run(m_Session->Process_CardRandLevel("77")));
    // The new value is already there while the blocker is up, so it does not depend on the
    // presentation running to its end.
    EXPECT_EQ(Hero(kTarget)->BaseInfo().card_exp, Stored(kTarget)->card_exp) << "before the presentation";
    EXPECT_TRUE(NPopupNoTouchBox::sm_Instance) << "the presentation runs";
    // Enough frames for the presentation to finish and take the blocker away.
    eng::testing::RunFrames(90);
    EXPECT_FALSE(NPopupNoTouchBox::sm_Instance);
    // Compared once more, because a presentation that added the gain itself would count it twice.
    EXPECT_EQ(Hero(kTarget)->BaseInfo().card_exp, Stored(kTarget)->card_exp);
}
