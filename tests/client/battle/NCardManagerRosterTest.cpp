/*
 * Exercises the roster a battle side keeps: the records of its units, the figures booked on them,
 * and the lookups, searches and notifications that work from them. A typical test spawns heroes,
 * sets the state of a unit or its record directly, calls the side and then reads the record, the
 * recording AI or the recording screen root. Unit state and record state are separate, and several
 * tests set just one of them to show which one a method asks. Work that the side delays or that
 * destroys objects shows only after frames have run, at 60 frames a second.
 */
#include "client/battle/screen/NGamePauseDlg.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/NVitalGauge.h"
#include "client/gui/NGuiBase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Saturate.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/NCardManagerFixture.h"

#include <limits>

using namespace cardmanagertest;

namespace {

// The largest figure a total can hold; adding even 1 to it with plain arithmetic would overflow.
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// A battle screen root that records the skill buttons it is told about and the drops it shows.
class RecordingRootGui : public NSceneGameRootGui {
    ENG_CLASS(RecordingRootGui, NSceneGameRootGui)
public:
    void EnableSkillGui(NPlayer* nPlayer, bool enableFalg) override {
        // Calls are kept in order, so the last entry is the latest word on a button and the size
        // tells how often the screen was told.
        m_SkillGui.emplace_back(nPlayer, enableFalg);
    }
    eng::Task SpawnDropGuiCo(float waitTime, eng::SceneObject* spawnObj,
                             NPlayerStateInfo::NDeathSpawnType deathSpawnType) override {
        m_DropWait = waitTime;
        m_DropObj = spawnObj;
        m_DropType = deathSpawnType;
        // Ends without waiting, so the drop is recorded as soon as the body runs. The co_return is
        // also what makes this function a coroutine.
        co_return;
    }
    std::vector<std::pair<NPlayer*, bool>> m_SkillGui;
    float m_DropWait = 0.0f;
    eng::SceneObject* m_DropObj = nullptr;
    NPlayerStateInfo::NDeathSpawnType m_DropType = NPlayerStateInfo::NDeathSpawnType::None;
};

ENG_OPERATIONS(RecordingRootGui)

class RosterTest : public CardManagerTest {
protected:
    // Dereferences the result of the lookup, so it may be called only for a unit that has a record
    // on this side.
    NPlayerStateInfo& Record(NPlayer* unit) { return *m_Side->FindPlayerStateInfoByPlayer(unit); }
};

// ---- statistics ----

TEST_F(RosterTest, HitsAndHealsAreBookedOnTheSideOfTheirUnits) {
    NPlayer* first = Spawn(Hero(101, 1, 1));
    NPlayer* second = Spawn(Hero(102, 2, 2));
    // Units of no record on this side: an enemy, a summon of the first hero, and a summon whose owner is no
    // hero but which shows the second hero.
    NPlayer* outsider =
        Spawn(*eng::SceneObject::Create("Other")->AddComponent<NCardManager>(), Hero(103, 9, 1));
    // Added by hand and not through Spawn, so this side holds no record for it; its figures can
    // reach the roster only through its owner.
    NPlayer* summon = eng::SceneObject::Create("Summon")->AddComponent<NPlayer>();
    summon->SetCardInst(Hero(103, 10, 0));
    summon->m_OwnerPlayer = first;
    NPlayer* prop = eng::SceneObject::Create("Prop")->AddComponent<NPlayer>();
    NPlayer* propSummon = eng::SceneObject::Create("PropSummon")->AddComponent<NPlayer>();
    // The card has the same row and sequence number as the second hero's. The owner, prop, has no
    // card, so the hit cannot go to the owner and lands on the second hero's record.
    propSummon->SetCardInst(Hero(102, 2, 0));
    propSummon->m_OwnerPlayer = prop;

    struct Figures {
        std::int64_t attAd, attAp, heal, onHit;
    };
    struct Case {
        const char* name;
        NPlayer* attacker;
        NPlayer* victim;
        std::int64_t ad, ap;
        Figures first, second;
        std::int64_t sideTotal;
    };
    // A negative amount is healing and is booked as a positive heal on the healer: -120 becomes
    // 120 on the first hero and leaves the healed unit's figures alone. The side's total counts
    // only damage its own units take, so 30 + 20 gives 50 while dealing 100 + 50 gives 0. In the
    // last row a plain sum of the two amounts would wrap to -2.
    const Case cases[] = {
        {"hit on an enemy", first, outsider, 100, 50, {100, 50, 0, 0}, {0, 0, 0, 0}, 0},
        {"hit taken", outsider, second, 30, 20, {0, 0, 0, 0}, {0, 0, 0, 50}, 50},
        {"heal of 120", first, second, -120, 0, {0, 0, 120, 0}, {0, 0, 0, 0}, 0},
        {"regeneration without victim", second, nullptr, -5, 0, {0, 0, 0, 0}, {0, 0, 5, 0}, 0},
        {"summon books for its summoner", summon, outsider, 10, 0, {10, 0, 0, 0}, {0, 0, 0, 0}, 0},
        {"summon of no hero books as itself", propSummon, outsider, 0, 7, {0, 0, 0, 0}, {0, 7, 0, 0}, 0},
        {"beyond 32 bits",
         outsider,
         second,
         3'000'000'000,
         3'000'000'000,
         {0, 0, 0, 0},
         {0, 0, 0, 6'000'000'000},
         6'000'000'000},
        {"saturates at the 64-bit top",
         outsider,
         second,
         kMax64,
         kMax64,
         {0, 0, 0, 0},
         {0, 0, 0, kMax64},
         kMax64},
    };
    for (const Case& c : cases) {
        for (NPlayer* unit : {first, second}) {
            // The figures add up from call to call, so they are cleared on both records and on the
            // side; otherwise a row would also see the hits of the rows before it.
            Record(unit).m_AttAd = Record(unit).m_AttAp = Record(unit).m_Heal = Record(unit).m_OnHit = 0;
        }
        m_Side->SetDeckTotalDamage(0);
        m_Side->m_WaveTotalDamage = 0;
        m_Side->AddDeckDamage(c.attacker, c.victim, c.ad, c.ap);
        // Both heroes are checked in every row, so a figure booked on the wrong one fails as well
        // as a missing one.
        for (auto [unit, expected] : {std::pair{first, c.first}, std::pair{second, c.second}}) {
            EXPECT_EQ(Record(unit).m_AttAd, expected.attAd) << c.name;
            EXPECT_EQ(Record(unit).m_AttAp, expected.attAp) << c.name;
            EXPECT_EQ(Record(unit).m_Heal, expected.heal) << c.name;
            EXPECT_EQ(Record(unit).m_OnHit, expected.onHit) << c.name;
        }
        EXPECT_EQ(m_Side->DeckTotalDamage(), c.sideTotal) << c.name;
        EXPECT_EQ(m_Side->WaveTotalDamage(), c.sideTotal) << c.name;
    }
    // A further hit at the top stays there rather than wrapping to a negative total.
    m_Side->AddDeckDamage(outsider, second, kMax64, 1);
    EXPECT_EQ(m_Side->DeckTotalDamage(), kMax64);
    EXPECT_EQ(Record(second).m_OnHit, kMax64);
}

TEST_F(RosterTest, KillsNeverFallBelowZeroNorWrap) {
    struct Case {
        int before, kill, after;
    };
    // The count is held between 0 and the top of int: 3 - 5 would be -2 and becomes 0, while one
    // more kill at the top changes nothing.
    const Case cases[] = {{3, -5, 0},
                          {3, 2, 5},
                          {0, -1, 0},
                          {std::numeric_limits<int>::max(), 1, std::numeric_limits<int>::max()}};
    for (const Case& c : cases) {
        m_Side->m_DeckTotalKill = c.before;
        m_Side->AddDeckKill(c.kill);
        EXPECT_EQ(m_Side->DeckTotalKill(), c.after) << c.before << " + " << c.kill;
    }
}

// Needs no scene, so it uses no fixture. Values out of range go to the nearest end instead of
// wrapping: -1 becomes 0 and not 4,294,967,295, and 70,000 becomes 65,535 and not 4,464. Values
// that fit, such as -42, pass unchanged.
TEST(BattleFigureNarrowing, SixtyFourBitFiguresSaturateIntoNarrowerFields) {
    EXPECT_EQ(eng::SaturateCast<std::int32_t>(6'000'000'000), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(eng::SaturateCast<std::int32_t>(-6'000'000'000), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(eng::SaturateCast<std::uint32_t>(-1), 0u);
    EXPECT_EQ(eng::SaturateCast<std::uint32_t>(5'000'000'000), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(eng::SaturateCast<std::uint16_t>(70'000), 65'535);
    EXPECT_EQ(eng::SaturateCast<std::uint64_t>(kMax64), static_cast<std::uint64_t>(kMax64));
    EXPECT_EQ(eng::SaturateCast<std::int32_t>(-42), -42);
    EXPECT_EQ(eng::SaturatingAdd(std::numeric_limits<std::int64_t>::min(), -1),
              std::numeric_limits<std::int64_t>::min());
}

// ---- lookups and lists ----

TEST_F(RosterTest, LookupsFindTheFirstPresentHeroThatMatches) {
    // A record whose unit is gone stands first: every lookup passes over it.
    auto gone = std::make_shared<NPlayerStateInfo>();
    // Takes position 0 in the roster, which is why the first hero is expected at position 1
    // further down.
    m_Side->m_PlayerList.push_back(gone);
    // The number is 4,294,967,297, whose low 32 bits are 1. A lookup that compared only those bits
    // would wrongly find this hero when asked for 1.
    NPlayer* first = Spawn(Hero(101, 0x1'0000'0001ull, 1));
    auto secondHero = Hero(102, 2, 2, TroopType::Troop_Base, NTroopsNo::TroopsNo_2);
    // One hero can hold a slot in several troops. This one has slot 2 in base troop 2 and slot 4
    // in Pvp troop 1, so slot 2 is found when the troop number is left open but not when base
    // troop 1 is asked for.
    secondHero->SetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 4);
    NPlayer* second = Spawn(secondHero);
    NPlayer* third = Spawn(Hero(103, 3, 3));

    struct Case {
        const char* name;
        NPlayer* found;
        NPlayer* expected;
    };
    // The lookups run while the table is being built, all against the same roster; the loop below
    // only compares.
    const Case cases[] = {
        {"sequence, all 64 bits", m_Side->FindPlayer(0x1'0000'0001ull), first},
        {"sequence, low 32 bits only", m_Side->FindPlayer(1), nullptr},
        {"card index", m_Side->FindPlayerByCardIndex(102), second},
        {"card group", m_Side->FindPlayerByCardGroup(13), third},
        {"unknown group", m_Side->FindPlayerByCardGroup(99), nullptr},
        {"base slot, whatever troop number", m_Side->FindPlayerByDeckSlot(2), second},
        {"slot of troop Pvp 1", m_Side->FindPlayerByDeckSlot(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 4),
         second},
        {"slot of base troop 1",
         m_Side->FindPlayerByDeckSlot(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 2), nullptr},
        {"record by deck slot", m_Side->FindPlayerStateInfoByDeckSlot(3)->m_Player.Get(), third},
        {"record at position 1", m_Side->GetPlayerList(1)->m_Player.Get(), first},
        {"no class without a battle manager", m_Side->FindPlayerByClass(0), nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.found, c.expected) << c.name;
    }
    EXPECT_EQ(m_Side->FindPlayerStateInfo(3), m_Side->FindPlayerStateInfoByPlayer(third));
    // The roster holds four records, counting the one without a unit, so 4 is the first position
    // past the end. That and a negative position give null.
    EXPECT_EQ(m_Side->GetPlayerList(4), nullptr);
    EXPECT_EQ(m_Side->GetPlayerList(-1), nullptr);
    EXPECT_EQ(m_Side->FindPlayerStateInfoByPlayer(nullptr), nullptr);
}

TEST_F(RosterTest, UnitListsLeaveOutSummonsAndTheExceptedUnit) {
    NPlayer* first = Spawn(Hero(101, 1, 1));
    NPlayer* second = Spawn(Hero(102, 2, 2));
    NPlayer* third = Spawn(Hero(103, 3, 3));
    NPlayer* summon = Spawn(Hero(103, 4, 4));
    // The summon was spawned like a hero and does have a record, so it is this owner alone that
    // keeps it out of both lists.
    summon->m_OwnerPlayer = first;
    third->m_PlayerState = NPlayer::NPlayerState::Disable;

    auto raw = [](const NCardManager::PlayerList& list) {
        std::vector<NPlayer*> out;
        for (const auto& unit : list) {
            out.push_back(unit.Get());
        }
        return out;
    };
    // A disabled unit still belongs to the general list, so the third hero is in it. The second
    // list takes enabled units only, and a null exception leaves nobody out.
    EXPECT_EQ(raw(m_Side->GetPlayerList(second)), (std::vector<NPlayer*>{first, third}));
    EXPECT_EQ(raw(m_Side->GetEnablePlayerList(nullptr)), (std::vector<NPlayer*>{first, second}));
}

// ---- deaths and returns ----

TEST_F(RosterTest, AFallenUnitKeepsItsRecordAndHiddenGaugeUnlessItVanishes) {
    auto* root = eng::SceneObject::Create("Root")->AddComponent<RecordingRootGui>();
    struct Case {
        const char* name;
        bool destroyOnDeath;
        bool showGauge;
    };
    const Case cases[] = {
        {"stays", false, true}, {"stays, gauge never shown", false, false}, {"vanishes", true, true}};
    for (const Case& c : cases) {
        // Each case starts from an empty roster, so the hero of the case before cannot be met. The
        // button log is emptied too, because its size is checked.
        m_Side->m_PlayerList.clear();
        root->m_SkillGui.clear();
        NPlayer* unit = Spawn(*m_Side, Hero(101, 1, 1), NTeamFlag::User, c.destroyOnDeath);
        // A plain pointer into a record that the roster owns. When the unit vanishes the roster
        // drops the record, so the pointer must not be used after the notification; the continue
        // below sees to that.
        NPlayerStateInfo* record = m_Side->FindPlayerStateInfoByPlayer(unit);
        auto* gauge = eng::SceneObject::Create("Gauge")->AddComponent<NVitalGauge>();
        record->m_VitalGauge = gauge;
        record->m_ShowVitalGauge = c.showGauge;

        unit->m_PlayerState = NPlayer::NPlayerState::Disable;
        // The side learns of the change only through this call and reads the new state from the
        // unit, so the state has to be set first.
        m_Side->OnNotify_PlayerState(unit);
        EXPECT_EQ(AiOf(unit).m_ReserveCancels, 1) << c.name;
        ASSERT_EQ(root->m_SkillGui.size(), 1u) << c.name;
        EXPECT_FALSE(root->m_SkillGui[0].second) << c.name;
        if (c.destroyOnDeath) {
            EXPECT_EQ(m_Side->FindPlayerStateInfoByPlayer(unit), nullptr) << c.name;
            // The reference turns false once its object is destroyed, which a plain pointer could
            // not show. The frame is needed because destruction is not immediate.
            const eng::Ref<NVitalGauge> gone = gauge;
            eng::testing::RunFrames(1);
            EXPECT_FALSE(gone) << c.name;
            continue;
        }
        ASSERT_EQ(m_Side->FindPlayerStateInfoByPlayer(unit), record) << c.name;
        EXPECT_TRUE(record->m_Death) << c.name;
        EXPECT_FALSE(gauge->Owner().ActiveSelf()) << c.name;

        // The return undoes the death: the flag clears and the skill button comes back. The gauge
        // reappears only if it was meant to be shown, so a gauge that was never shown stays
        // hidden.
        unit->m_PlayerState = NPlayer::NPlayerState::Enable;
        m_Side->OnNotify_PlayerState(unit);
        EXPECT_FALSE(record->m_Death) << c.name;
        EXPECT_EQ(gauge->Owner().ActiveSelf(), c.showGauge) << c.name;
        EXPECT_TRUE(root->m_SkillGui.back().second) << c.name;
    }
}

TEST_F(RosterTest, AReturnLeavesTheGaugeAloneWhileTheScreenHidesItsGameGui) {
    auto* root = eng::SceneObject::Create("Root")->AddComponent<RecordingRootGui>();
    root->m_ShowGameGui = false;
    NPlayer* unit = Spawn(Hero(101, 1, 1));
    NPlayerStateInfo& record = Record(unit);
    record.m_VitalGauge = eng::SceneObject::Create("Gauge")->AddComponent<NVitalGauge>();
    record.m_ShowVitalGauge = true;
    // Hidden by hand, so a return that ignored the screen's setting would be caught switching it
    // on.
    record.m_VitalGauge->Owner().SetActive(false);
    m_Side->OnNotify_PlayerState(unit);  // the unit is enabled
    EXPECT_FALSE(record.m_VitalGauge->Owner().ActiveSelf());
}

TEST_F(RosterTest, ADeathWithADropPlacesItHalfASecondLaterInFrontOfTheUnit) {
    auto* root = eng::SceneObject::Create("Root")->AddComponent<RecordingRootGui>();
    // The object made from this path is found below as Coin, the file name without folder or
    // extension.
    NObjectTemplate::Register("bundle/effect/drop/Coin.prefab", "", [](eng::SceneObject&) {});
    struct Case {
        NPlayerStateInfo::NDeathSpawnType type;
        bool icon;
    };
    // Both types place the drop in the scene. The type decides only whether the screen is also
    // told to show it, which None does not.
    for (const Case& c : {Case{NPlayerStateInfo::NDeathSpawnType::Gold, true},
                          Case{NPlayerStateInfo::NDeathSpawnType::None, false}}) {
        root->m_DropObj = nullptr;
        NPlayer* unit = Spawn(Hero(101, 1, 1));
        unit->Owner().SetPosition({4.0f, 0.0f, 2.0f});
        unit->Owner().SetRotation(eng::Quaternion::Euler(0.0f, 90.0f, 0.0f));  // facing +x
        NPlayerStateInfo& record = Record(unit);
        record.m_DeathSpawnPrefab = NObjectTemplate::Find("bundle/effect/drop/Coin.prefab");
        record.m_DeathSpawnType = c.type;
        unit->m_PlayerState = NPlayer::NPlayerState::Destroy;
        m_Side->OnNotify_PlayerState(unit);

        // 20 frames are 0.33 seconds, short of the half second, so nothing may be there yet. The
        // next 20 bring it to 0.67 seconds.
        eng::testing::RunFrames(20);  // a third of a second
        EXPECT_EQ(eng::World::Get().Find("Coin"), nullptr);
        eng::testing::RunFrames(20);
        eng::SceneObject* drop = eng::World::Get().Find("Coin");
        ASSERT_NE(drop, nullptr);
        // The unit stands at (4, 0, 2) and faces +x, so a drop 1.5 in front of it lies at x 5.5.
        // The turn matters: an offset fixed along z would pass unnoticed with an unturned unit.
        ExpectNear(drop->Position(), {5.5f, 0.0f, 2.0f}, "drop");
        EXPECT_EQ(root->m_DropObj == drop, c.icon);
        if (c.icon) {
            EXPECT_FLOAT_EQ(root->m_DropWait, 3.0f);
            EXPECT_EQ(root->m_DropType, c.type);
        }
        // Removed at once and not at the end of a frame, since the next case begins by expecting
        // that no Coin exists.
        eng::World::DestroyImmediate(drop);
    }
}

TEST_F(RosterTest, AnUnsafeDropPathIsRefused) {
    eng::testing::LogCapture log;
    NObjectTemplate::Register("../outside/Coin.prefab", "", [](eng::SceneObject&) {});
    NPlayer* unit = Spawn(Hero(101, 1, 1));
    Record(unit).m_DeathSpawnPrefab = NObjectTemplate::Find("../outside/Coin.prefab");
    unit->m_PlayerState = NPlayer::NPlayerState::Disable;
    m_Side->OnNotify_PlayerState(unit);
    // These 0.67 seconds outlast the drop's delay, so the absence of the object means that it was
    // refused and not merely late.
    eng::testing::RunFrames(40);
    EXPECT_EQ(eng::World::Get().Find("Coin.prefab"), nullptr);
    EXPECT_EQ(eng::World::Get().Find("Coin"), nullptr);
    EXPECT_TRUE(log.Contains("unsafe path ../outside/Coin.prefab"));
}

// ---- searches ----

class SearchTest : public RosterTest {
protected:
    void SetUp() override {
        RosterTest::SetUp();
        // Along x: living units at 5, 1 and 3, one that may not be targeted at 2, a fallen one at 0.5.
        const float xs[] = {5.0f, 1.0f, 3.0f, 2.0f, 0.5f};
        // Index i becomes sequence number and slot i + 1, so m_Units[4], for example, is the unit
        // in slot 5.
        for (int i = 0; i < 5; ++i) {
            NPlayer* unit =
                Spawn(Hero(101, static_cast<std::uint64_t>(i + 1), static_cast<std::uint8_t>(i + 1)));
            unit->Owner().SetPosition({xs[i], 0.0f, 0.0f});
            m_Units.push_back(unit);
        }
        AbilityOf(m_Units[3]).m_Targetable = false;
        // Only the record is marked fallen; the unit itself stays enabled. That difference
        // separates the methods that ask the record from those that ask the unit.
        Record(m_Units[4]).m_Death = true;
    }
    // Every unit has its own x, so a list of x values tells both which units were found and in
    // what order.
    std::vector<float> Xs(const NCardManager::PlayerList& list) const {
        std::vector<float> out;
        for (const auto& unit : list) {
            out.push_back(unit->Owner().Position().x);
        }
        return out;
    }
    std::vector<NPlayer*> m_Units;
};

TEST_F(SearchTest, SearchesTakeTargetableUnitsByDistance) {
    struct Case {
        const char* name;
        bool olnyDeath, includeDeath;
        float range;
        int maxCount;
        std::size_t held;  // units already in the list
        bool exceptNearest;
        bool descending;
        std::vector<float> expected;  // the units added, by x
    };
    // A range of 0 and a maximum of 0 both mean no limit. The maximum counts units already in the
    // list, so with two held and at most three only the nearest one, at 1, is added. includeDeath
    // adds nothing to a search for the living, and both flags together match nobody.
    const Case cases[] = {
        {"every living unit, nearest first", false, false, 0.0f, 0, 0, false, false, {1.0f, 3.0f, 5.0f}},
        {"farthest first", false, false, 0.0f, 0, 0, false, true, {5.0f, 3.0f, 1.0f}},
        {"within range", false, false, 3.5f, 0, 0, false, false, {1.0f, 3.0f}},
        {"living with includeDeath", false, true, 0.0f, 0, 0, false, false, {1.0f, 3.0f, 5.0f}},
        {"fallen only", true, false, 0.0f, 0, 0, false, false, {0.5f}},
        {"both flags: none", true, true, 0.0f, 0, 0, false, false, {}},
        {"two held, at most three", false, false, 0.0f, 3, 2, false, false, {1.0f}},
        {"excepted unit skipped", false, false, 0.0f, 0, 0, true, false, {3.0f, 5.0f}},
    };
    for (const Case& c : cases) {
        // The units already held are copies of the one at x 2, which may not be targeted. No
        // search would add it, so it cannot be confused with a result; the copies are cut off
        // again before the comparison.
        NCardManager::PlayerList targets(c.held, eng::Ref<NPlayer>(m_Units[3]));
        NCardManager::ObjectList except;
        if (c.exceptNearest) {
            // The exceptions are scene objects and not units, hence the owner's address.
            except.emplace_back(&m_Units[1]->Owner());
        }
        m_Side->SearchPlayer(c.olnyDeath, c.includeDeath, {0.0f, 0.0f, 0.0f}, c.range, &targets, c.maxCount,
                             c.exceptNearest ? &except : nullptr, c.descending);
        targets.erase(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(c.held));
        EXPECT_EQ(Xs(targets), c.expected) << c.name;
    }
    // The sorted list asks only the unit's own state, so the fallen record whose unit is enabled is in it.
    EXPECT_EQ(Xs(m_Side->GetPlayerListSort({0.0f, 0.0f, 0.0f}, true)),
              (std::vector<float>{0.5f, 1.0f, 3.0f, 5.0f}));
    // Seen from x 6 the distances are 5.5, 5, 3 and 1, so false puts the farthest first. The flag
    // thus has the opposite sense to the last argument of SearchPlayer, where true means farthest
    // first.
    EXPECT_EQ(Xs(m_Side->GetPlayerListSort({6.0f, 0.0f, 0.0f}, false)),
              (std::vector<float>{0.5f, 1.0f, 3.0f, 5.0f}));
    // From 6 to 2 is 4, so the record keeps the plain distance and not its square, 16.
    EXPECT_FLOAT_EQ(Record(m_Units[3]).m_SortDist, 4.0f);  // measured though it is no candidate
}

TEST_F(SearchTest, ASearchWithoutATargetListOnlyLogs) {
    eng::testing::LogCapture log;
    // A missing list must end in a log entry, not in a crash.
    m_Side->SearchPlayer(false, false, {0.0f, 0.0f, 0.0f}, 0.0f, nullptr, 0, nullptr, false);
    EXPECT_TRUE(log.Contains("NCardManager::SearchPlayer::wrong param targetList is null."));
}

TEST_F(SearchTest, AChainHopsToTheNearestUnvisitedUnitWithinRange) {
    struct Case {
        float range;
        std::vector<float> expected;
    };
    // The chain begins with the starting unit at 1. With range 2.5 it goes 2 to the unit at 3 and
    // 2 more to the one at 5, though 5 is out of reach from the start. With 1.5 even 3 is too far,
    // and the nearer unit at 2 may not be targeted, so the chain stays at one.
    for (const Case& c : {Case{2.5f, {1.0f, 3.0f, 5.0f}}, Case{1.5f, {1.0f}}}) {
        NCardManager::PlayerList chain;
        m_Side->SearchPlayerChain(false, false, m_Units[1], c.range, &chain, 1, nullptr);
        EXPECT_EQ(Xs(chain), c.expected) << c.range;
    }
}

TEST_F(SearchTest, TheDeathFilterPicksRecordsBySlotRankOrPosition) {
    struct Case {
        const char* name;
        NPlayerStateInfo* found;
        NPlayer* expected;
    };
    // The three lookups count differently: slots start at 1, while ranks and positions start at 0.
    // A rank counts only records that pass the filter, so rank 0 of the fallen is the last unit. A
    // position names one record, and if that one fails the filter the answer is null, not the next
    // that fits.
    const Case cases[] = {
        {"living by slot", m_Side->AvailableTargetPlayerInfo(2, false, false), m_Units[1]},
        {"fallen by slot, living asked", m_Side->AvailableTargetPlayerInfo(5, false, true), nullptr},
        {"fallen by slot, fallen asked", m_Side->AvailableTargetPlayerInfo(5, true, false), m_Units[4]},
        {"both flags", m_Side->AvailableTargetPlayerInfo(2, true, true), nullptr},
        {"third living", m_Side->AvailableTargetPlayerInfoOrder(2, false, false), m_Units[2]},
        {"first fallen", m_Side->AvailableTargetPlayerInfoOrder(0, true, false), m_Units[4]},
        {"past the living", m_Side->AvailableTargetPlayerInfoOrder(4, false, false), nullptr},
        {"at position 4, living asked", m_Side->AvailableTargetPlayerInfoAt(4, false, false), nullptr},
        {"at position 0", m_Side->AvailableTargetPlayerInfoAt(0, false, false), m_Units[0]},
        {"past the end", m_Side->AvailableTargetPlayerInfoAt(5, false, false), nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.found ? c.found->m_Player.Get() : nullptr, c.expected) << c.name;
    }
}

// ---- queries and fan-outs ----

TEST_F(RosterTest, AnEmptyRosterIsReadyAndIdle) {
    // With no units there is nobody to wait for, so an empty side counts as ready and does not
    // hold up the battle.
    EXPECT_TRUE(m_Side->IsReadyToBattle());
    EXPECT_FALSE(m_Side->IsQueueAction());
    EXPECT_EQ(m_Side->GetSkillActionPlayer(), nullptr);
    EXPECT_FALSE(m_Side->IsNaviActive());
}

TEST_F(RosterTest, ReadinessWaitsForEveryIdleLivingUnit) {
    struct Case {
        const char* name;
        NAiState state;
        bool skillSync;
        bool dead;
        float lifeTime;
        bool ready;
    };
    // A unit holds the side up while it is alive, has no life time and is either not idle or in a
    // skill sync. Falling or having a limited life releases the side even while the unit still
    // moves.
    const Case cases[] = {
        {"idle", NAiState::AiState_None, false, false, 0.0f, true},
        {"moving", NAiState::AiState_Move, false, false, 0.0f, false},
        {"in a skill sync", NAiState::AiState_None, true, false, 0.0f, false},
        {"moving but fallen", NAiState::AiState_Move, false, true, 0.0f, true},
        {"moving with a life time", NAiState::AiState_Move, false, false, 4.0f, true},
    };
    NPlayer* idle = Spawn(Hero(101, 1, 1));
    NPlayer* unit = Spawn(Hero(102, 2, 2));
    // Every setting is written anew for each row, so none carries over. The other unit stays idle
    // throughout, which leaves the answer to this one alone.
    for (const Case& c : cases) {
        AiOf(unit).SetState(c.state);
        AiOf(unit).SetSkillSync(c.skillSync);
        Record(unit).m_Death = c.dead;
        unit->SetLifeTime(c.lifeTime);
        EXPECT_EQ(m_Side->IsReadyToBattle(), c.ready) << c.name;
    }
    EXPECT_TRUE(AiOf(idle).AiState() == NAiState::AiState_None);
}

TEST_F(RosterTest, QueuedActionsAndSkillsCountOnlyForLivingUnits) {
    NPlayer* first = Spawn(Hero(101, 1, 1));
    NPlayer* second = Spawn(Hero(102, 2, 2));
    AiOf(first).m_Queued = true;
    AiOf(first).SetState(NAiState::AiState_Skill);
    // The AI still has a queued action and a skill running; the fallen record alone makes both
    // queries pass over the unit.
    Record(first).m_Death = true;
    EXPECT_FALSE(m_Side->IsQueueAction());
    EXPECT_EQ(m_Side->GetSkillActionPlayer(), nullptr);
    AiOf(second).m_Queued = true;
    AiOf(second).SetState(NAiState::AiState_Skill);
    EXPECT_TRUE(m_Side->IsQueueAction());
    EXPECT_EQ(m_Side->GetSkillActionPlayer(), second);
}

TEST_F(RosterTest, StoppingTheAiCancelsReservationsAndForgetsTargets) {
    NPlayer* first = Spawn(Hero(101, 1, 1));
    NPlayer* second = Spawn(Hero(102, 2, 2));
    // Gives the first unit a target and a running attack, so the stop has something to clear; the
    // second starts idle and must be stopped just the same.
    AiOf(first).m_TargetList.emplace_back(second);
    AiOf(first).SetState(NAiState::AiState_Attack);
    m_Side->SetAiState_None();
    m_Side->SetTurnQueueProcTime(0.75f);
    for (NPlayer* unit : {first, second}) {
        EXPECT_EQ(AiOf(unit).m_ReserveCancels, 1);
        EXPECT_EQ(AiOf(unit).m_NoneCalls, 1);
        EXPECT_TRUE(AiOf(unit).m_TargetList.empty());
        EXPECT_FLOAT_EQ(AiOf(unit).m_TurnTime, 0.75f);
    }
}

// ---- lifecycle ----

TEST_F(RosterTest, InitResetsTheWaveAndAForcedEndClosesThePauseDialog) {
    // The fields are moved away from their starting values first, since otherwise an Init that did
    // nothing could pass.
    m_Side->m_WaveIndex = 2;
    m_Side->m_ProcTime = 9.0f;
    m_Side->m_PvpSkillOrder = 4;
    m_Side->m_PvpUltiOrder = 3;
    m_Side->Init();
    EXPECT_EQ(m_Side->m_WaveIndex, 0);
    EXPECT_EQ(m_Side->m_ProcTime, 0.0f);
    EXPECT_TRUE(m_Side->ProcEnable());
    EXPECT_TRUE(m_Side->m_ClearSlow);
    EXPECT_EQ(m_Side->PvpSkillOrder(), 0);
    EXPECT_EQ(m_Side->PvpUltiOrder(), 0);

    eng::SceneObject* pause = eng::SceneObject::Create("Pause");
    auto* dialog = pause->AddComponent<NGamePauseDlg>();
    m_Side->ForceGameEnd();
    // The dialog is only marked to close here; no frame runs in between, so the mark must be set
    // within the call itself.
    EXPECT_TRUE(dialog->m_WillClose);
    EXPECT_TRUE(m_Side->IsForceGameEnd());
    EXPECT_FALSE(m_Side->ProcEnable());
}

TEST_F(RosterTest, ClearingTheRosterDestroysItsUnits) {
    // Held as references and not as plain pointers, so that they can be asked whether their units
    // still exist after the destruction.
    const eng::Ref<NPlayer> first = Spawn(Hero(101, 1, 1));
    const eng::Ref<NPlayer> second = Spawn(Hero(102, 2, 2));
    m_Side->RemovePlayerObj(&first->Owner());
    eng::testing::RunFrames(1);
    EXPECT_FALSE(first);
    ASSERT_EQ(m_Side->m_PlayerList.size(), 1u);
    m_Side->StartTask(m_Side->ClearPlayerListCo(0.5f));
    // After 0.17 of the 0.5 seconds the roster must be untouched. After 30 more frames, 0.67
    // seconds in all, it must be empty.
    eng::testing::RunFrames(10);
    EXPECT_EQ(m_Side->m_PlayerList.size(), 1u);
    eng::testing::RunFrames(30);
    EXPECT_TRUE(m_Side->m_PlayerList.empty());
    EXPECT_FALSE(second);  // its object went at the end of that frame
}

}  // namespace
