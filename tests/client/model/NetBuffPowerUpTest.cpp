/*
 * Checks when NCardManager::SetBuff gives a battle unit the power-up row that goes with an account
 * buff. The fixture pins the clock, loads the buff tables and files hero 7 with the player. A test
 * then sets the scene stage and battle mode through Context, fills the account buffs with
 * BuildBuffInstance and calls SetBuff on a new unit. The unit gets the buff only if the place
 * allows it, its hero is one the player owns and the first account power-up in the list is still
 * running.
 */
#include "client/battle/NCardManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NNetBuffInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/World.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/BattleAttempt.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <optional>
#include <vector>

namespace {

// Account buff 9001 is a power-up (type 9501); 9002 an extra-gold buff (type 9502); 201001 is the row the
// power-up gives a unit (type 9503). The player owns hero 7.
class NetBuffPowerUpTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // The clock is global and reads m_Now through this fixture, so buff ends are measured
        // against a fixed instant. TearDown has to reset it, or later reads would go through a
        // destroyed object.
        eng::DateTime::SetClock([this] { return m_Now.Ticks(); });
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        testsupport::SetTableKeys(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {1001},
                                  &NCardData::m_CardIndex);
        std::vector<NBuffTypeData> types(3);
        types[0].m_BuffTypeIndex = 9501;
        types[0].m_BuffType = NBuffType::AC_PowerUp;
        types[1].m_BuffTypeIndex = 9502;
        types[1].m_BuffType = NBuffType::AC_GoldGet;
        types[2].m_BuffTypeIndex = 9503;
        types[2].m_BuffType = NBuffType::AD;
        types[2].m_BuffUse = NBuffUse::Permanent;
        testsupport::SetTableRows(m_Data->m_BuffTypeDataLoad, m_Data->m_BuffTypeDataMap, types,
                                  &NBuffTypeData::m_BuffTypeIndex);
        SetBuffRows({{9001, 9501}, {9002, 9502}, {NNetBuffInven::kPowerUpBuffIndex, 9503}});
        m_Buffs = eng::SceneObject::Create("Buffs")->AddComponent<NNetBuffInven>();
        NCardTroopInven::TroopDic().TroopJoin(Hero(7));
    }
    void TearDown() override {
        // The hero collection is static and would otherwise carry hero 7 past the end of the test.
        NCardTroopInven::Clear();
        eng::DateTime::SetClock({});
        ClientTest::TearDown();
    }
    // Sets the buff table from pairs of buff index and type index. Tests call it again to add a
    // row or to leave one out.
    void SetBuffRows(const std::vector<std::pair<int, int>>& indexAndType) {
        std::vector<NBuffData> rows;
        for (auto [index, type] : indexAndType) {
            NBuffData& row = rows.emplace_back();
            row.m_BuffIndex = index;
            row.m_BuffTypeDataId = type;
        }
        testsupport::SetTableRows(m_Data->m_BuffDataLoad, m_Data->m_BuffDataMap, rows,
                                  &NBuffData::m_BuffIndex);
    }
    static std::shared_ptr<NCardInstance> Hero(std::uint64_t seq) { return heroes::Card(seq, 1001); }
    // A unit of that hero, its actor and ability linked as the unit template links them.
    NPlayer* Unit(std::uint64_t seq) {
        eng::SceneObject* object = eng::SceneObject::Create("Unit");
        NPlayer* unit = object->AddComponent<NPlayer>();
        NAbilityBase* ability = object->AddComponent<NAbilityBase>();
        unit->m_Ability = ability;
        ability->m_Player = unit;
        unit->SetCardInst(Hero(seq));
        return unit;
    }
    // A session in that scene stage and a battle of that mode, each only when given.
    void Context(std::optional<NSceneStage> stage, std::optional<NGameMode> mode) {
        // The objects of the previous case are destroyed at once, so that its session or battle
        // cannot decide the next case.
        for (eng::SceneObject* object : m_Context) {
            eng::World::DestroyImmediate(object);
        }
        m_Context.clear();
        if (stage) {
            m_Context.push_back(eng::SceneObject::Create("Session"));
            m_Context.back()->AddComponent<NSession>()->SetCurrentStage(*stage);
        }
        if (mode) {
            m_Context.push_back(eng::SceneObject::Create("Battle"));
            m_Context.back()->AddComponent<NGameManager>();
            testsupport::SetTriedMode(*mode);
        }
    }
    // The end is counted from the pinned clock: 0 seconds ends exactly now, -1 a second ago.
    NetBuffInfo Granted(std::uint32_t index, int secondsLeft) const {
        return {index, 0, m_Now.AddSeconds(secondsLeft)};
    }
    // Goes through the unit's ability link, so it must not be called on a unit whose ability has
    // been reset.
    static std::size_t Given(NPlayer* unit) { return unit->m_Ability->BuffInstList().size(); }

    eng::DateTime m_Now{2026, 3, 1, 12, 0, 0};
    NDataManager* m_Data = nullptr;
    NNetBuffInven* m_Buffs = nullptr;
    std::vector<eng::SceneObject*> m_Context;
};

TEST_F(NetBuffPowerUpTest, ThePowerUpCountsInTheScreensAndBattlesAgainstTheGame) {
    struct Case {
        const char* name;
        std::optional<NSceneStage> stage;
        std::optional<NGameMode> mode;
        bool given;
    };
    // Stage and mode can each be enough: the hero screen counts without a battle, and a raid
    // battle without a session. The arena deck screen gives the buff although the arena battle
    // itself does not, and in SceneStage_Game the mode decides.
    const Case cases[] = {
        {"hero screen", NSceneStage::SceneStage_Hero, std::nullopt, true},
        {"arena deck screen", NSceneStage::SceneStage_ArenaDeck, std::nullopt, true},
        {"arena battle", NSceneStage::SceneStage_Arena, NGameMode::Arena, false},
        {"challenge battle", NSceneStage::SceneStage_Game, NGameMode::Challenge, false},
        {"friend battle", NSceneStage::SceneStage_Game, NGameMode::PvPFriend, false},
        {"guild war", NSceneStage::SceneStage_Game, NGameMode::GuildWar, false},
        {"adventure battle", NSceneStage::SceneStage_Game, NGameMode::Adventure, true},
        {"raid battle without a session", std::nullopt, NGameMode::Raid, true},
        {"lobby", NSceneStage::SceneStage_Lobby, std::nullopt, false},
        {"nowhere", std::nullopt, std::nullopt, false},
    };
    m_Buffs->BuildBuffInstance({Granted(9001, 60)});
    for (const Case& c : cases) {
        Context(c.stage, c.mode);
        // A new unit for each case starts without buffs, so a count of 1 can only come from this
        // call.
        NPlayer* unit = Unit(7);
        NCardManager::SetBuff(unit);
        ASSERT_EQ(Given(unit), c.given ? 1u : 0u) << c.name;
        if (c.given) {
            // The unit receives the separate row kPowerUpBuffIndex and not the account's 9001. It
            // is its own caster, there is no target, and the buff is not yet activated.
            const NBuffInstance& buff = *unit->m_Ability->BuffInstList().front();
            EXPECT_EQ(buff.BuffData()->m_BuffIndex, NNetBuffInven::kPowerUpBuffIndex) << c.name;
            EXPECT_EQ(buff.CastPlayer(), unit) << c.name;
            EXPECT_EQ(buff.TargetPlayer(), nullptr) << c.name;
            EXPECT_EQ(buff.Ability(), unit->m_Ability.Get()) << c.name;
            EXPECT_FALSE(buff.BuffActivate()) << c.name;
        }
    }
}

TEST_F(NetBuffPowerUpTest, OnlyAnAliveAccountPowerUpOnTheOwnHeroGivesIt) {
    Context(NSceneStage::SceneStage_Hero, std::nullopt);
    struct Case {
        const char* name;
        std::vector<NetBuffInfo> granted;
        std::uint64_t hero;
        bool given;
    };
    // The first case marks the boundary: a buff that ends at this very instant still counts, one
    // that ended a second ago does not. Hero 8 was not filed with TroopJoin, so it is not the
    // player's own.
    const Case cases[] = {
        {"alive", {Granted(9001, 0)}, 7, true},
        {"a friend's hero", {Granted(9001, 60)}, 8, false},
        {"another kind", {Granted(9002, 60)}, 7, false},
        {"ended", {Granted(9001, -1)}, 7, false},
        // The first power-up of the list decides until the frame's update drops it.
        {"ended first, alive second", {Granted(9001, -1), Granted(9003, 60)}, 7, false},
        {"none", {}, 7, false},
    };
    // Row 9003 is a second buff of the power-up type 9501, needed for the case that lists two of
    // them.
    SetBuffRows({{9001, 9501}, {9002, 9502}, {9003, 9501}, {NNetBuffInven::kPowerUpBuffIndex, 9503}});
    for (const Case& c : cases) {
        m_Buffs->BuildBuffInstance(c.granted);
        NPlayer* unit = Unit(c.hero);
        NCardManager::SetBuff(unit);
        EXPECT_EQ(Given(unit), c.given ? 1u : 0u) << c.name;
    }
    // The same grants as in the failing case above, but the update drops the ended 9001 first.
    // That makes 9003 the first power-up, and the unit gets its buff.
    m_Buffs->BuildBuffInstance({Granted(9001, -1), Granted(9003, 60)});
    m_Buffs->UpdateBuffInstance();
    NPlayer* unit = Unit(7);
    NCardManager::SetBuff(unit);
    EXPECT_EQ(Given(unit), 1u);
}

TEST_F(NetBuffPowerUpTest, NothingIsGivenWithoutItsRowOrAUnitToTakeIt) {
    Context(NSceneStage::SceneStage_Hero, std::nullopt);
    m_Buffs->BuildBuffInstance({Granted(9001, 60)});
    // Stage and account buff would allow the power-up here, so each of these three calls fails for
    // one reason: no unit, no hero, no ability.
    NCardManager::SetBuff(nullptr);
    NPlayer* noHero = Unit(7);
    noHero->SetCardInst(nullptr);
    NCardManager::SetBuff(noHero);
    EXPECT_EQ(Given(noHero), 0u);
    NPlayer* noAbility = Unit(7);
    // The ability is fetched before the link is reset, since afterwards the unit no longer leads
    // to it.
    NAbilityBase* ability = noAbility->m_Ability.Get();
    noAbility->m_Ability.Reset();
    NCardManager::SetBuff(noAbility);
    EXPECT_TRUE(ability->BuffInstList().empty());

    // The account buff still has its row 9001, but the row it would give to the unit is gone from
    // the table.
    SetBuffRows({{9001, 9501}});
    NPlayer* unit = Unit(7);
    NCardManager::SetBuff(unit);
    EXPECT_EQ(Given(unit), 0u);
}

}  // namespace
