/*
 * Checks what NCardManager leaves in the world when it spawns heroes, traps, effect objects and
 * gauges, and when it equips or shades units. In the placement tests spots and a formation are
 * prepared first, SpawnPlayer then reads position and rotation from them, and the record it
 * returns ties the unit to its deck slot, death flag and gauge. The fixtures build on one another:
 * SpawnTest supplies spawn effects, EquipTest adds item tables and a troop, and GaugeTest adds
 * gauge templates, a GUI camera and a session. The tests share m_Side, the manager under test, and
 * mostly look at its roster, its trap list and the named objects in the world.
 */
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/NVitalGauge.h"
#include "client/data/NItemData.h"
#include "client/data/NTroopData.h"
#include "client/data/NTroopDevilSet.h"
#include "client/data/NTroopEquipSet.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/NCardManagerFixture.h"

#include <set>

using namespace cardmanagertest;

namespace {

// Walks the whole world and matches names exactly, so leftovers from an earlier spawn count too. A
// caller that spawns repeatedly has to compare the counts before and after. Objects made from a
// template carry the last part of its path without the extension: "bundle/effect/Spark.prefab" is
// counted as "Spark".
int CountObjects(std::string_view name) {
    int count = 0;
    eng::World::Get().ForEachObject(
        [&](eng::SceneObject& object) { count += object.Name() == name ? 1 : 0; });
    return count;
}

// Gives m_Side three spawn effects whose templates build empty objects, so that a test can tell
// from the object's name alone which effect was chosen.
class SpawnTest : public CardManagerTest {
protected:
    void SetUp() override {
        CardManagerTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            const std::string path = "Resources/Test/SpawnEff" + std::to_string(i);
            NObjectTemplate::Register(path, "", [](eng::SceneObject&) {});
            // The position in the list is what selects an effect, so the templates must go in from
            // the lowest grade to the highest: entry 0 serves grade 3, entry 1 grade 5 and entry 2
            // grade 7.
            m_Side->m_SpawnEffList.push_back(NObjectTemplate::Find(path));
        }
    }
};

// ---- heroes ----

TEST_F(SpawnTest, AHeroStartsFullOnItsPreparedSlot) {
    // The second spot is away from the origin and turned, so a spawn that ignored the prepared
    // spot or its rotation would miss. Slot 2 of formation 32 lies at (1, 0, 0.45) from its spot;
    // turned a quarter to the right that is (0.45, 0, -1), which puts the hero at (5.45, 0, 4).
    LaySpots(*m_Side, {{0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 5.0f}});
    m_Side->m_SpawnSpotList[1]->SetRotation(eng::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    m_Side->PrepareSpawnList(1, false, TroopType::Troop_Base, NFormationType::FormationType_32);
    NCardManager::RecordPtr record = m_Side->SpawnPlayer(Hero(101, 7, 2), false, true, NTeamFlag::User,
                                                         TroopType::Troop_Base, NTroopsNo::TroopsNo_1);
    ASSERT_TRUE(record);
    NPlayer* unit = record->m_Player.Get();
    // Beyond the 32-bit range: HP is 64-bit all the way.
    EXPECT_EQ(unit->m_Ability->Hp(), 5'000'000'000);
    EXPECT_EQ(unit->m_Ability->Mana(), 300);
    // GetPreparePos counts from 0 while deck slots count from 1, so slot 2 is position 1.
    ExpectNear(unit->Owner().Position(), m_Side->GetPreparePos(1), "slot 2");
    EXPECT_TRUE(unit->Owner().Rotation() == eng::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(record->m_DeckSlot, 2);
    EXPECT_FALSE(record->m_Death);
    EXPECT_TRUE(unit->m_DestroyOnDeath);
    EXPECT_EQ(unit->TeamFlag(), NTeamFlag::User);
    // The roster is searched by the card's sequence number, the second argument of Hero, and not
    // by the card index 101.
    EXPECT_EQ(m_Side->FindPlayer(7), unit);
}

TEST_F(SpawnTest, EnemyUnitsMoveToTheEnemyLayer) {
    // The layer has to be defined before the spawn, because the unit is moved to it by name. The
    // number 9 is arbitrary; it only has to differ from the default layer that the user's unit
    // keeps.
    eng::Layers::Define(9, "EnemyPlayer");
    NPlayer* user = Spawn(Hero(101, 1, 1), NTeamFlag::User);
    NPlayer* enemy = Spawn(Hero(102, 2, 2), NTeamFlag::Enemy);
    EXPECT_EQ(user->Owner().Layer(), eng::Layers::Default);
    EXPECT_EQ(enemy->Owner().Layer(), 9);
    EXPECT_EQ(enemy->TeamFlag(), NTeamFlag::Enemy);
}

// The hero's grade picks the entry in m_SpawnEffList, and the spawnEff argument decides whether an
// effect is made at all. The last case repeats the grade 7 hero with the argument off and expects
// none of the three counts to move.
TEST_F(SpawnTest, TheSpawnEffectFollowsTheHerosGrade) {
    struct Case {
        int cardIndex;  // grades 3, 5 and 7
        bool spawnEff;
        const char* effect;
    };
    const Case cases[] = {
        {101, true, "SpawnEff0"}, {102, true, "SpawnEff1"}, {103, true, "SpawnEff2"}, {103, false, nullptr}};
    for (const Case& c : cases) {
        // Effects of the earlier cases may still be in the world, so the counts are taken anew in
        // each round and only the difference is checked.
        const int before[] = {CountObjects("SpawnEff0"), CountObjects("SpawnEff1"),
                              CountObjects("SpawnEff2")};
        m_Side->PrepareSpawnList(0, false, TroopType::Troop_Base, NFormationType::FormationType_32);
        ASSERT_TRUE(m_Side->SpawnPlayer(Hero(c.cardIndex, 1, 1), c.spawnEff, false, NTeamFlag::User,
                                        TroopType::Troop_Base, NTroopsNo::TroopsNo_1));
        for (int i = 0; i < 3; ++i) {
            const std::string name = "SpawnEff" + std::to_string(i);
            // The null test must come before the comparison, since comparing a std::string with a
            // null pointer is undefined. For card 102 the expected differences are 0, 1 and 0,
            // which also proves that no second effect came along.
            EXPECT_EQ(CountObjects(name) - before[i], c.effect && name == c.effect ? 1 : 0)
                << c.cardIndex << " " << name;
        }
    }
}

// The hero's own troop type is Troop_Pvp while the spawn is for Troop_Base, so the hero has no
// place in the formation. Its slot 3 is dropped for deck slot 0, and it stands on the spot
// numbered by the enemy side's wave index.
TEST_F(SpawnTest, AHeroOutsideTheTroopStandsOnTheFallbackSpot) {
    LaySpots(*m_Side, {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}});
    // Wave 1 names the spot at z 10. The troop itself is prepared at spot 0, so the two possible
    // places cannot be confused.
    eng::SceneObject::Create("Enemies")->AddComponent<NEnemyManager>()->m_WaveIndex = 1;
    m_Side->PrepareSpawnList(0, false, TroopType::Troop_Base, NFormationType::FormationType_32);
    NCardManager::RecordPtr record =
        m_Side->SpawnPlayer(Hero(101, 1, 3, TroopType::Troop_Pvp), false, false, NTeamFlag::User,
                            TroopType::Troop_Base, NTroopsNo::TroopsNo_1);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_DeckSlot, 0);
    ExpectNear(record->m_Player->Owner().Position(), {0.0f, 0.0f, 10.0f}, "the enemies' wave spot");
}

// Goes through four ways to fail: no hero, a card index without a table row, a prefab that lacks
// NPlayer, and no prefab. Each must return an empty record, and the roster must still be empty at
// the end, so a failed spawn may not leave a half-made entry behind.
TEST_F(SpawnTest, ASpawnWithoutHeroRowOrUnitGivesNone) {
    eng::testing::LogCapture log;
    auto spawn = [this](std::shared_ptr<NCardInstance> hero) {
        return m_Side->SpawnPlayer(std::move(hero), true, false, NTeamFlag::User, TroopType::Troop_Base,
                                   NTroopsNo::TroopsNo_1);
    };
    EXPECT_FALSE(spawn(nullptr));
    EXPECT_FALSE(spawn(Hero(999, 1, 1)));  // no such row
    // This template can be instantiated but adds no component, so the failure comes from the
    // missing NPlayer and not from a missing prefab. The case after it clears the prefab to reach
    // the other message.
    NObjectTemplate::Register("Resources/Test/NoUnit", "", [](eng::SceneObject&) {});
    NConstants::sm_Instance->NPlayerPrefab = NObjectTemplate::Find("Resources/Test/NoUnit");
    EXPECT_FALSE(spawn(Hero(101, 1, 1)));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "SpawnPlayer::NPlayer dosen`t compoent"));
    NConstants::sm_Instance->NPlayerPrefab.reset();
    EXPECT_FALSE(spawn(Hero(101, 1, 1)));
    EXPECT_TRUE(log.Contains("NConstants.sm_Instance.NPlayerPrefab is null."));
    EXPECT_TRUE(m_Side->m_PlayerList.empty());
}

// A trap takes position and rotation straight from the caller, so no spots or formation are
// prepared here. It is kept in m_TrapList alone: FindPlayer must not find it, and the player list
// stays empty.
TEST_F(SpawnTest, ATrapStandsWhereItIsPutAndKeepsOutOfTheRoster) {
    const eng::Quaternion turn = eng::Quaternion::Euler(0.0f, 45.0f, 0.0f);
    NCardManager::RecordPtr trap =
        m_Side->SpawnTrap(Hero(102, 5, 4), NTeamFlag::Enemy, eng::Vector3{3.0f, 0.0f, 7.0f}, turn);
    ASSERT_TRUE(trap);
    NPlayer* unit = trap->m_Player.Get();
    ExpectNear(unit->Owner().Position(), {3.0f, 0.0f, 7.0f}, "trap");
    EXPECT_TRUE(unit->Owner().Rotation() == turn);
    EXPECT_EQ(trap->m_DeckSlot, 4);
    EXPECT_TRUE(unit->m_DestroyOnDeath);
    EXPECT_EQ(unit->TeamFlag(), NTeamFlag::Enemy);
    EXPECT_EQ(unit->m_Ability->Hp(), 5'000'000'000);
    ASSERT_EQ(m_Side->m_TrapList.size(), 1u);
    EXPECT_TRUE(m_Side->m_PlayerList.empty());
    EXPECT_EQ(m_Side->FindPlayer(5), nullptr);
    // The reference is held outside the manager so that it can show whether the unit itself is
    // gone, not just its list entry. A frame is run before the check to let the destruction
    // finish.
    const eng::Ref<NPlayer> ref = unit;
    m_Side->ClearTrapList();
    eng::testing::RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(m_Side->m_TrapList.empty());
}

// ---- table equipment ----

// A troop in formation 14 (front slots 1 to 4): the first front-line hero gets items 5001 and 5002, the first
// back-line hero item 5003 and one of the devil crystals 5101 to 5103.
class EquipTest : public SpawnTest {
protected:
    // Fills the three tables that equipping reads: items by index, equip sets and devil sets. The
    // troop row refers to the sets by index (4601, 4602, 4701) and the sets refer to the items, so
    // a number changed in one place has to be changed in the others as well.
    void SetUp() override {
        SpawnTest::SetUp();
        std::vector<NItemData> items;
        for (int index : {5001, 5002, 5003, 5101, 5102, 5103}) {
            NItemData row;
            row.m_ItemIndex = index;
            // The split at 5100 makes 5101 to 5103 crystals and leaves 5001 to 5003 as weapons.
            row.m_ItemType = index > 5100 ? NItemType::DevilCrystal : NItemType::Weapon;
            items.push_back(row);
        }
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, items,
                                  &NItemData::m_ItemIndex);
        std::vector<NTroopEquipSet> sets(2);
        sets[0].m_TroopEquipSetIndex = 4601;
        sets[0].m_TroopEquip0 = 5001;
        sets[0].m_TroopEquip1 = 5002;
        sets[1].m_TroopEquipSetIndex = 4602;
        sets[1].m_TroopEquip0 = 5003;
        testsupport::SetTableRows(m_Data->m_TroopEquipSetLoad, m_Data->m_TroopEquipSetMap, sets,
                                  &NTroopEquipSet::m_TroopEquipSetIndex);
        NTroopDevilSet devils;
        devils.m_TroopDevilSetIndex = 4701;
        devils.m_TroopDevil0 = 5101;
        devils.m_TroopDevil1 = 5102;
        devils.m_TroopDevil2 = 5103;
        testsupport::SetTableRows(m_Data->m_TroopDevilSetLoad, m_Data->m_TroopDevilSetMap, {devils},
                                  &NTroopDevilSet::m_TroopDevilSetIndex);
        m_Troop.m_CampType = NFormationType::FormationType_14;
        // The counts say how many heroes of a line are equipped, counted from the first. With 1 in
        // both lines just one front and one back hero get anything. No front devil set is given,
        // so crystals belong to the back line here.
        m_Troop.m_FrontTroopEquipCount = 1;
        m_Troop.m_FrontTroopEquipSet = 4601;
        m_Troop.m_BackTroopEquipCount = 1;
        m_Troop.m_BackTroopEquipSet = 4602;
        m_Troop.m_BackTroopDevilCount = 1;
        m_Troop.m_BackTroopDevilSet = 4701;
    }
    // Returns the item indices in the order the hero's equip list holds them. The tests rely on
    // that order: for a back-line hero the table item comes first and the crystal last.
    static std::vector<int> Worn(const NCardInstance& hero) {
        std::vector<int> out;
        for (const auto& item : hero.EquipList()) {
            out.push_back(item->ItemIndex());
        }
        return out;
    }
    NTroopData m_Troop;
};

// Checks which units are equipped, and that only those are rebuilt. The manager has to count
// places within a line and not within the roster: slot 5 is fourth in the roster but first in the
// back line, so it is equipped, while slots 2, 3 and 4 are later members of the front line and get
// nothing.
TEST_F(EquipTest, OnlyTheFirstUnitsOfEachLineGetTheTroopsItems) {
    m_Side->PrepareSpawnList(0, true, TroopType::Troop_Base, NFormationType::FormationType_14);
    std::vector<NPlayer*> units;
    // Slot 5 is spawned before slot 4 so that roster order and slot order differ.
    for (std::uint8_t slot : {1, 2, 3, 5, 4}) {
        units.push_back(Spawn(*m_Side, Hero(101, slot, slot), NTeamFlag::Enemy));
    }
    // This must follow the spawns and precede EquipPlayerList. The units already hold
    // 5,000,000,000 HP, so the higher maximum reaches a unit's HP only if equipping builds its
    // ability again, and clearing the counters makes that build the only one counted.
    for (NPlayer* unit : units) {
        AbilityOf(unit).m_LifeMax = 7'000'000'000;  // the items raise it
        AbilityOf(unit).m_Builds = 0;               // counted from here: the spawn built each unit once
        static_cast<TestSkills&>(*unit->m_SkillInven.Get()).m_Builds = 0;
    }
    m_Side->EquipPlayerList(&m_Troop, TroopType::Troop_Base, NTroopsNo::TroopsNo_1);

    struct Expected {
        std::size_t items;  // worn in total
        bool rebuilt;
    };
    // Roster order: slots 1, 2, 3 (front), 5 (back), 4 (front).
    const Expected expected[] = {{2, true}, {0, false}, {0, false}, {2, true}, {0, false}};
    for (std::size_t i = 0; i < units.size(); ++i) {
        const NCardInstance& hero = *units[i]->CardInst();
        ASSERT_EQ(hero.EquipList().size(), expected[i].items) << i;
        EXPECT_EQ(AbilityOf(units[i]).m_Builds, expected[i].rebuilt ? 1 : 0) << i;
        EXPECT_EQ(static_cast<TestSkills&>(*units[i]->m_SkillInven.Get()).m_Builds,
                  expected[i].rebuilt ? 1 : 0)
            << i;
        // A rebuilt unit ends with its HP filled to the new maximum of 7,000,000,000. The others
        // keep the HP of their spawn although their maximum was raised too.
        EXPECT_EQ(units[i]->m_Ability->Hp(), expected[i].rebuilt ? 7'000'000'000 : 5'000'000'000) << i;
    }
    EXPECT_EQ(Worn(*units[0]->CardInst()), (std::vector<int>{5001, 5002}));
    // Only the first item is compared, because the second is a randomly drawn crystal.
    EXPECT_EQ(Worn(*units[3]->CardInst())[0], 5003);
}

TEST_F(EquipTest, TableItemsTakeBattleNumbersThatNoRealItemCarries) {
    // Numbers drawn from the small range real items use could repeat one the hero already wears, and
    // the hero would then refuse the table item.
    NCardInstance hero(101);
    std::set<std::uint64_t> seqs;
    // Slot 5 is the back line of formation 14 and 0 is the hero's place within that line, so item
    // 5003 and one crystal are put on. Two items are the least that can show a repeated number.
    NCardManager::EquipPlayer(&m_Troop, &hero, 5, 0, nullptr);
    ASSERT_EQ(hero.EquipList().size(), 2u);
    for (const auto& item : hero.EquipList()) {
        EXPECT_TRUE(NCardManager::IsBattleSeq(item->ItemSeq())) << item->ItemSeq();
        // A set's insert reports false in its second value when the number is already there, so
        // this line both collects the numbers and checks that they differ.
        EXPECT_TRUE(seqs.insert(item->ItemSeq()).second) << "repeated " << item->ItemSeq();
    }
}

// Draws with fixed seeds, so the outcome is the same on each run. The loop ends as soon as the
// three crystals have been seen, and 40 seeds is the limit before the test fails.
TEST_F(EquipTest, TheDevilCrystalIsDrawnFromTheWholeList) {
    std::set<int> drawn;
    for (std::uint32_t seed = 1; seed <= 40 && drawn.size() < 3; ++seed) {
        eng::Random::InitState(seed);
        // A new hero is needed in every round: on a reused one the items of earlier rounds would
        // still be worn, and the last entry would not have to be this round's draw.
        NCardInstance hero(101);
        NCardManager::EquipPlayer(&m_Troop, &hero, 5, 0, nullptr);
        drawn.insert(Worn(hero).back());
    }
    EXPECT_EQ(drawn, (std::set<int>{5101, 5102, 5103}));
}

TEST_F(EquipTest, BeyondTheCountsOrWithoutATroopNothingIsWorn) {
    NCardInstance hero(101);
    // Place 1 is not below the front count of 1, so this hero is passed over. The next two calls
    // leave out the troop and then the hero, and both must return without doing anything.
    NCardManager::EquipPlayer(&m_Troop, &hero, 1, 1, nullptr);  // the second front-line hero
    NCardManager::EquipPlayer(nullptr, &hero, 1, 0, nullptr);
    NCardManager::EquipPlayer(&m_Troop, nullptr, 1, 0, nullptr);
    EXPECT_TRUE(hero.EquipList().empty());
}

// ---- objects ----

TEST_F(SpawnTest, ObjectsComeFromSafeTemplatePathsOnly) {
    eng::testing::LogCapture log;
    NObjectTemplate::Register("bundle/effect/Spark.prefab", "", [](eng::SceneObject&) {});
    const eng::Quaternion turn = eng::Quaternion::Euler(0.0f, 30.0f, 0.0f);
    eng::SceneObject* spark = m_Side->SpawnObject({1.0f, 2.0f, 3.0f}, turn, "bundle/effect/Spark.prefab");
    ASSERT_NE(spark, nullptr);
    ExpectNear(spark->Position(), {1.0f, 2.0f, 3.0f}, "spark");
    EXPECT_TRUE(spark->Rotation() == turn);

    EXPECT_EQ(m_Side->SpawnObject({}, turn, "bundle/effect/None.prefab"), nullptr);
    EXPECT_TRUE(log.Contains("NCardManager::SpawnObject:: bundle/effect/None.prefab"));
    for (const char* unsafe : {"/etc/effect.prefab", "bundle/../../effect.prefab"}) {
        // The refused paths are registered as well, so the null result can only come from the path
        // check and not from a failed lookup. One path starts at the root, the other climbs out of
        // its folder with "..".
        NObjectTemplate::Register(unsafe, "", [](eng::SceneObject&) {});
        EXPECT_EQ(m_Side->SpawnObject({}, turn, unsafe), nullptr) << unsafe;
        EXPECT_TRUE(log.Contains(std::string("unsafe path ") + unsafe)) << unsafe;
    }
}

TEST_F(SpawnTest, ADelayedObjectOfNoWaitComesOnTheNextFrame) {
    NObjectTemplate::Register("bundle/effect/Spark.prefab", "", [](eng::SceneObject&) {});
    // Starting the task must not create the object yet: even with a wait of 0 the coroutine gives
    // up one frame first. The counts 0 and then 1 pin down both sides of that frame.
    m_Side->StartTask(m_Side->SpawnObjectCo(0.0f, {1.0f, 0.0f, 0.0f}, eng::Quaternion::Identity(),
                                            "bundle/effect/Spark.prefab"));
    EXPECT_EQ(CountObjects("Spark"), 0);
    eng::testing::RunFrames(1);
    EXPECT_EQ(CountObjects("Spark"), 1);
}

// ---- gauges, models and shaders ----

constexpr const char* kUserGauge = "bundle/gui/ingame/NVitalGaugePreFab.prefab";
// The unit's team chooses between the two templates: a user's unit gets the one above and an
// enemy's unit this one.
constexpr const char* kEnemyGauge = "bundle/gui/ingame/NEnemyVitalGaugePreFab.prefab";

// A battle manager whose GUI camera holds the gauges; heroes 101, 102 and 103 are of classes 7, 9 and 5 in
// the current wave's troop.
class GaugeTest : public SpawnTest {
protected:
    // Puts in place what gauge creation looks up: both templates, a game manager, a screen with
    // its GUI camera and a session whose troop lists the heroes' classes. ShowDeckGauge reads
    // those classes to tell bosses apart, so cards and classes must stay paired by position: 101
    // with 7, 102 with 9 and 103 with 5.
    void SetUp() override {
        SpawnTest::SetUp();
        for (const char* path : {kUserGauge, kEnemyGauge}) {
            // The template is only a root with NVitalGauge and a child for m_Frame. The frame is
            // needed because hiding the gauges switches it off as well.
            NObjectTemplate::Register(path, "", [](eng::SceneObject& root) {
                root.AddComponent<NVitalGauge>()->m_Frame = eng::SceneObject::Create("Frame", &root);
            });
        }
        eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
        auto* screen = eng::SceneObject::Create("Screen")->AddComponent<NManagerBase>();
        screen->m_UiCam = eng::SceneObject::Create("UI Camera");
        NManagerBase::sm_BaseInstance = screen;
        // Kept apart from the screen's own reference, because one test clears that reference and
        // still has to know which camera to expect.
        m_UiCam = screen->m_UiCam.Get();
        NTroopData troop;
        troop.m_TroopIndex = 801;
        troop.m_CardListId0 = 101;
        troop.m_CardListId1 = 102;
        troop.m_CardListId2 = 103;
        troop.m_ClassListId0 = 7;
        troop.m_ClassListId1 = 9;
        troop.m_ClassListId2 = 5;
        testsupport::SetTableRows(m_Data->m_TroopDataLoad, m_Data->m_TroopDataMap, {troop},
                                  &NTroopData::m_TroopIndex);
        // Makes troop 801 the session's troop for wave 0.
        eng::SceneObject::Create("Session")->AddComponent<NSession>()->SetRandTroop(0, 801);
    }
    // The result of the lookup is dereferenced unchecked, so the unit must be in m_Side's roster.
    NPlayerStateInfo& Record(NPlayer* unit) { return *m_Side->FindPlayerStateInfoByPlayer(unit); }
    eng::SceneObject* m_UiCam = nullptr;
};

// The gauge shows its hero's level from the binding on, and a level-up redraws it from the hero.
TEST_F(GaugeTest, AGaugeShowsItsHerosLevelAndRedrawsItOnALevelUp) {
    const std::shared_ptr<NCardInstance> hero = Hero(103, 1, 1);
    hero->SetLevel(29);
    NPlayer* unit = Spawn(hero);
    Record(unit).m_ShowVitalGauge = true;
    m_Side->CreateDeckGauge(true, &Record(unit));
    NVitalGauge* gauge = Record(unit).m_VitalGauge.Get();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->Level(), 29);
    hero->SetLevel(30);
    // The argument is added to the hero's present level and not to the level last shown: 30 + 0
    // gives 30, and the next call gives 30 + 2 = 32.
    gauge->UpdateLevel(0);
    EXPECT_EQ(gauge->Level(), 30);
    gauge->UpdateLevel(2);
    EXPECT_EQ(gauge->Level(), 32) << "a bonus adds to the hero's level";
}

TEST_F(GaugeTest, AGaugeIsMadeUnderTheBattleGuiCameraAndReplacedWhenMadeAgain) {
    NPlayer* unit = Spawn(Hero(103, 1, 1));
    NPlayer* enemy = Spawn(Hero(103, 2, 2), NTeamFlag::Enemy);
    for (NPlayer* each : {unit, enemy}) {
        Record(each).m_ShowVitalGauge = true;
    }
    m_Side->CreateDeckGauge(true, &Record(unit));
    // This reference outlives the record's own, which the second CreateDeckGauge call overwrites,
    // and so can show that the first gauge is destroyed and not merely forgotten.
    const eng::Ref<NVitalGauge> first = Record(unit).m_VitalGauge;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Owner().Parent(), m_UiCam);
    EXPECT_EQ(first->AttachPlayer(), unit);
    EXPECT_TRUE(first->Owner().ActiveSelf());
    EXPECT_EQ(first->Owner().Name(), "NVitalGaugePreFab");

    m_Side->CreateDeckGauge(true, &Record(unit));
    eng::testing::RunFrames(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(Record(unit).m_VitalGauge);
    // Only gauges count: the battle's loading overlay also opens under this camera once its template is
    // known.
    int gauges = 0;
    for (int i = 0; i < m_UiCam->ChildCount(); ++i) {
        gauges += m_UiCam->GetChild(i)->GetComponent<NVitalGauge>() ? 1 : 0;
    }
    EXPECT_EQ(gauges, 1);

    m_Side->CreateDeckGauge(true, &Record(enemy));
    EXPECT_EQ(Record(enemy).m_VitalGauge->Owner().Name(), "NEnemyVitalGaugePreFab");
}

// The preview battle's screen stands in its scene before its manager shows anything, so the manager has not
// looked its camera up when the first gauges are made: they still go under the camera, over the units.
TEST_F(GaugeTest, AGaugeFindsTheCameraTheManagerHasNotLookedUpYet) {
    // Only the screen's reference is cleared. The camera object stays in the scene, where it has
    // to be found again.
    NManagerBase::sm_BaseInstance->m_UiCam.Reset();
    NPlayer* unit = Spawn(Hero(103, 1, 1));
    Record(unit).m_ShowVitalGauge = true;
    m_Side->CreateDeckGauge(true, &Record(unit));
    ASSERT_TRUE(Record(unit).m_VitalGauge);
    EXPECT_EQ(Record(unit).m_VitalGauge->Owner().Parent(), m_UiCam);
}

// The gauge is visible only if three conditions hold together: the caller asks for it, the record
// allows it and the game GUI is shown. Each of the last three cases turns off exactly one. The
// gauge is created in every case; the conditions decide only whether it is active.
TEST_F(GaugeTest, AGaugeShowsOnlyWhenAskedAllowedAndTheGameGuiIsShown) {
    auto* root = eng::SceneObject::Create("Root")->AddComponent<NSceneGameRootGui>();
    struct Case {
        const char* name;
        bool initActive, showVital, showGameGui, active;
    };
    const Case cases[] = {
        {"all", true, true, true, true},
        {"not asked", false, true, true, false},
        {"not allowed", true, false, true, false},
        {"game GUI hidden", true, true, false, false},
    };
    for (const Case& c : cases) {
        NPlayer* unit = Spawn(Hero(103, 1, 1));
        Record(unit).m_ShowVitalGauge = c.showVital;
        root->m_ShowGameGui = c.showGameGui;
        m_Side->CreateDeckGauge(c.initActive, &Record(unit));
        ASSERT_TRUE(Record(unit).m_VitalGauge) << c.name;
        EXPECT_EQ(Record(unit).m_VitalGauge->Owner().ActiveSelf(), c.active) << c.name;
    }
}

// For an enabled unit, hiding the object or the model hides the gauge, and showing it shows the
// gauge only if the record and the game GUI both allow it. For a disabled unit the gauge is left
// as it was, so those rows expect the same state before and after.
TEST_F(GaugeTest, AUnitsGaugeFollowsItsObjectAndModelByTheVisibilityRule) {
    auto* root = eng::SceneObject::Create("Root")->AddComponent<NSceneGameRootGui>();
    struct Case {
        const char* name;
        bool viaModel;  // ShowPlayerModel, else SetObjActivePlayer
        bool show;
        bool showVital, showGameGui;
        bool enabled;
        bool gaugeBefore, gaugeAfter;
    };
    const Case cases[] = {
        {"object hidden", false, false, true, true, true, true, false},
        {"object shown", false, true, true, true, true, false, true},
        {"object shown while the game GUI is hidden", false, true, true, false, true, false, false},
        {"object shown for a unit whose gauge may not show", false, true, false, true, true, false, false},
        {"object of a fallen unit", false, false, true, true, false, true, true},
        {"model hidden", true, false, true, true, true, true, false},
        {"model shown", true, true, true, true, true, false, true},
        {"model of a fallen unit shown", true, true, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        NPlayer* unit = Spawn(Hero(103, 1, 1));
        NPlayerStateInfo& record = Record(unit);
        record.m_ShowVitalGauge = true;
        m_Side->CreateDeckGauge(true, &record);
        ASSERT_TRUE(record.m_VitalGauge) << c.name;
        eng::SceneObject& gauge = record.m_VitalGauge->Owner();
        // Gauge and object start from chosen states, the object opposite to the one requested, so
        // a call that did nothing would fail wherever a change is expected.
        gauge.SetActive(c.gaugeBefore);
        unit->Owner().SetActive(!c.show);
        // The flag is set only now because the gauge above was created with it on; the call under
        // test must read the current value.
        record.m_ShowVitalGauge = c.showVital;
        root->m_ShowGameGui = c.showGameGui;
        unit->m_PlayerState = c.enabled ? NPlayer::NPlayerState::Enable : NPlayer::NPlayerState::Disable;
        if (c.viaModel) {
            record.ShowPlayerModel(c.show);
            EXPECT_EQ(unit->RenderModel(), c.show) << c.name;
        } else {
            record.SetObjActivePlayer(c.show);
            EXPECT_EQ(unit->Owner().ActiveSelf(), c.show) << c.name;
        }
        EXPECT_EQ(gauge.ActiveSelf(), c.gaugeAfter) << c.name;
    }
}

// For a living unit a second CreateDeckGauge call replaces the gauge. Once m_Death is set the same
// call must keep the very same gauge and only deactivate it, which is why both its survival after
// a frame and its identity are checked.
TEST_F(GaugeTest, AFallenUnitsGaugeIsOnlyHidden) {
    NPlayer* unit = Spawn(Hero(103, 1, 1));
    NPlayerStateInfo& record = Record(unit);
    record.m_ShowVitalGauge = true;
    m_Side->CreateDeckGauge(true, &record);
    const eng::Ref<NVitalGauge> gauge = record.m_VitalGauge;
    record.m_Death = true;
    m_Side->CreateDeckGauge(true, &record);
    eng::testing::RunFrames(1);
    ASSERT_TRUE(gauge);
    EXPECT_EQ(record.m_VitalGauge.Get(), gauge.Get());
    EXPECT_FALSE(gauge->Owner().ActiveSelf());
}

TEST_F(GaugeTest, AMissingGaugeTemplateIsLogged) {
    eng::testing::LogCapture log;
    // The asset cache is cleared along with the registration, so that an earlier load cannot
    // supply the template.
    eng::Templates::Unregister(kUserGauge);
    AssetLoader::ClearCaching(true);
    NPlayer* unit = Spawn(Hero(103, 1, 1));
    m_Side->CreateDeckGauge(true, &Record(unit));
    EXPECT_FALSE(Record(unit).m_VitalGauge);
    EXPECT_TRUE(log.Contains("CreateDeckGauge:: bundle/gui/ingame/NVitalGaugePreFab.prefab cant find."));
}

// Follows one roster through show, hide, destroy and show again. Classes 7 and 9 count as bosses
// and get no gauge, while class 5 does.
TEST_F(GaugeTest, ShowingGaugesSkipsBossesAndHidingTellsEveryLivingGauge) {
    NPlayer* boss = Spawn(Hero(101, 1, 1));
    NPlayer* raid = Spawn(Hero(102, 2, 2));
    NPlayer* midBoss = Spawn(Hero(103, 3, 3));
    NPlayer* hidden = Spawn(Hero(103, 4, 4));
    for (NPlayer* unit : {boss, raid, midBoss, hidden}) {
        Record(unit).m_ShowVitalGauge = true;
    }
    // This gauge exists but starts inactive, so the next call has to bring up an existing gauge as
    // well as make the missing one for midBoss.
    m_Side->CreateDeckGauge(false, &Record(hidden));
    m_Side->ShowDeckGauge(true);
    EXPECT_FALSE(Record(boss).m_VitalGauge);
    EXPECT_FALSE(Record(raid).m_VitalGauge);
    ASSERT_TRUE(Record(midBoss).m_VitalGauge);
    EXPECT_TRUE(Record(hidden).m_VitalGauge->Owner().ActiveSelf());

    m_Side->ShowDeckGauge(false);
    for (NPlayer* unit : {midBoss, hidden}) {
        EXPECT_FALSE(Record(unit).m_VitalGauge->Owner().ActiveSelf());
        EXPECT_FALSE(Record(unit).m_VitalGauge->m_Frame->ActiveSelf());
    }
    m_Side->DestroyDeckGauge();
    EXPECT_FALSE(Record(midBoss).m_VitalGauge);
    EXPECT_FALSE(Record(hidden).m_VitalGauge);

    // A unit whose gauge may not show gets its gauge hidden, though the template's gauge is shown.
    Record(midBoss).m_ShowVitalGauge = false;
    // Both gauges were destroyed, so this call makes them again. The one for midBoss is created
    // too, but stays inactive because its record forbids showing it.
    m_Side->ShowDeckGauge(true);
    ASSERT_TRUE(Record(midBoss).m_VitalGauge);
    EXPECT_FALSE(Record(midBoss).m_VitalGauge->Owner().ActiveSelf());
    EXPECT_TRUE(Record(hidden).m_VitalGauge->Owner().ActiveSelf());
}

TEST_F(SpawnTest, ShadersSkipLockedAndExceptedUnitsWhileColoursSkipOnlyExceptedOnes) {
    NPlayer* plain = Spawn(Hero(101, 1, 1));
    NPlayer* locked = Spawn(Hero(102, 2, 2));
    NPlayer* excepted = Spawn(Hero(103, 3, 3));
    locked->LockShader = true;
    // The exception list holds scene objects, not NPlayer components, so the unit's owner goes in.
    const NCardManager::ObjectList except{eng::Ref<eng::SceneObject>(&excepted->Owner())};
    for (NPlayer* unit : {plain, locked, excepted}) {
        unit->FadeModelStep = 1.0f;
    }
    m_Side->SetShader("Custom/Touch", &except);
    EXPECT_EQ(plain->ShaderName(), "Custom/Touch");
    EXPECT_TRUE(locked->ShaderName().empty());
    EXPECT_TRUE(excepted->ShaderName().empty());
    // Without an exception list the third unit is shaded as well, but the lock still holds, even
    // with the last argument set to true.
    m_Side->SetShader("Custom/Tactic", nullptr, true);
    EXPECT_EQ(excepted->ShaderName(), "Custom/Tactic");
    EXPECT_TRUE(locked->ShaderName().empty());

    // Clearing the fade ignores LockShader: the locked unit drops from 1 to 0, and only the
    // excepted unit keeps its value.
    m_Side->ClearFade(&except);
    EXPECT_EQ(plain->FadeModelStep, 0.0f);
    EXPECT_EQ(locked->FadeModelStep, 0.0f);
    EXPECT_EQ(excepted->FadeModelStep, 1.0f);
    m_Side->RecoverShader(nullptr);
    EXPECT_TRUE(plain->ShaderName().empty());
}

TEST_F(SpawnTest, ObjectListsKeepRosterOrderAndCanLeaveOutTheFallen) {
    NPlayer* first = Spawn(Hero(101, 1, 1));
    NPlayer* fallen = Spawn(Hero(102, 2, 2));
    NPlayer* third = Spawn(Hero(103, 3, 3));
    m_Side->FindPlayerStateInfoByPlayer(fallen)->m_Death = true;
    NCardManager::ObjectList objects;
    // The flag leaves out fallen units. The second call turns it off and excepts the first unit
    // instead, so the fallen one appears, still ahead of the third. The two overloads fill lists
    // of scene objects and of units by the same rules.
    m_Side->SetPlayerObjectList(objects, true, nullptr);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].Get(), &first->Owner());
    EXPECT_EQ(objects[1].Get(), &third->Owner());
    NCardManager::PlayerList units;
    const NCardManager::ObjectList except{eng::Ref<eng::SceneObject>(&first->Owner())};
    m_Side->SetPlayerObjectList(units, false, &except);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].Get(), fallen);
    EXPECT_EQ(units[1].Get(), third);
}

}  // namespace
