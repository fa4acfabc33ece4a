// The castle and war records on their own, and the store's castle health and skill sprite names.
#include "client/model/guild/NGuildCastleInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/guild/NGuildWarInstance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using G = NGuildGate;
using F = NFormationType;

// Puts the same maximum on the four gates and takes the current hit points by position, door
// first, then wall, tower and room. The list is indexed 0 to 3 without a check, so a caller must
// pass at least four values.
NetGuildCastleInfo Gates(std::vector<std::int64_t> current, std::int64_t max = 100) {
    NetGuildCastleInfo info;
    info.castle_gate_1_max_hp = info.castle_gate_2_max_hp = info.castle_gate_3_max_hp =
        info.castle_gate_4_max_hp = max;
    info.castle_gate_1_current_hp = current[0];
    info.castle_gate_2_current_hp = current[1];
    info.castle_gate_3_current_hp = current[2];
    info.castle_gate_4_current_hp = current[3];
    return info;
}

// Having a record and having received one are two separate states. A default castle owns a zeroed
// record but counts as not received; the first real record raises the received state, and setting
// no record neither raises nor lowers it.
TEST(GuildCastleRecordTest, AnEmptyCastleHoldsAnEmptyRecordButHasReceivedNothingUntilAnAnswer) {
    NGuildCastleInstance castle;
    EXPECT_FALSE(castle.RecvCastleInfo()) << "the screens must wait for the server's castle";
    ASSERT_TRUE(castle.BaseInfo().has_value());
    // The default record answers with its own zero values here, so these reads do not go through
    // the fallbacks used when there is no record at all.
    for (G gate : {G::GateDoor, G::GateWall, G::GateTower, G::GateRoom}) {
        EXPECT_EQ(castle.GetGateLevel(gate), 0u) << eng::EnumName(gate);
        EXPECT_EQ(castle.GetDeckCampType(gate), F::FormationType_None) << eng::EnumName(gate);
    }
    EXPECT_EQ(castle.GetAttackEnableGateIdx(), 0);
    EXPECT_EQ(castle.GetCastleName(), "");

    castle.SetNetGuildCastleInfo(std::nullopt);
    EXPECT_FALSE(castle.RecvCastleInfo());
    castle.SetNetGuildCastleInfo(Gates({0, 5, 5, 5}));
    EXPECT_TRUE(castle.RecvCastleInfo());
    // This drops the record itself while the received state stays raised, so code that checks
    // RecvCastleInfo must still be ready for an absent record.
    castle.SetNetGuildCastleInfo(std::nullopt);
    EXPECT_TRUE(castle.RecvCastleInfo()) << "a later missing record keeps it received";
    // The two kinds of emptiness read differently: a default record gives gate level 0, an absent
    // one gives level 1.
    EXPECT_EQ(castle.GetGateLevel(G::GateDoor), 1u) << "without a record a gate is of level 1";

    // Construction follows the same rule as the setter: a record counts as received even when its
    // fields are all defaults, and no record does not.
    EXPECT_TRUE(NGuildCastleInstance(NetGuildCastleInfo{}).RecvCastleInfo());
    EXPECT_FALSE(NGuildCastleInstance(std::nullopt).RecvCastleInfo());
}

// Gates are tried in order door, wall, tower, room, and the result is the position of the first
// with hit points above 0, counted from 1. With {0, 1, 100, 100} the door is skipped and the
// single point on the wall gives 2. The value 0 means there is no gate to attack.
TEST(GuildCastleRecordTest, TheFirstStandingGateIsTheOneToAttack) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> current;
        int gate;
    };
    const Case cases[] = {
        {"all standing", {100, 100, 100, 100}, 1},
        {"the door fell, the wall has 1", {0, 1, 100, 100}, 2},
        {"only the room stands", {0, 0, 0, 7}, 4},
        {"a broken negative door counts as fallen", {-3, 0, 9, 0}, 3},
        {"all fell", {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        const NGuildCastleInstance castle(Gates(c.current));
        EXPECT_EQ(castle.GetAttackEnableGateIdx(), c.gate) << c.what;
    }
    EXPECT_EQ(NGuildCastleInstance(std::nullopt).GetAttackEnableGateIdx(), 0) << "no record";
}

// Formations are fields of the castle record and vanish with it, while formation levels sit in a
// table of the castle instance and outlive it.
TEST(GuildCastleRecordTest, FormationsLiveInTheRecordAndFormationLevelsInTheirTable) {
    NGuildCastleInstance castle(NetGuildCastleInfo{});
    castle.SetDeckCampType(G::GateTower, F::FormationType_41);
    // GateNone has no field in the record, so this write is dropped. Reading GateNone later gives
    // the fallback FormationType_32, not the 14 passed here.
    castle.SetDeckCampType(G::GateNone, F::FormationType_14);
    EXPECT_EQ(castle.BaseInfo()->gate_3_formation, F::FormationType_41);
    EXPECT_EQ(castle.GetDeckCampType(G::GateTower), F::FormationType_41);
    EXPECT_EQ(castle.GetDeckCampType(G::GateNone), F::FormationType_32);
    EXPECT_EQ(castle.GetDeckCampType(G::GateDoorMax), F::FormationType_32);

    castle.SetNetGuildCastleInfo(std::nullopt);
    // With the record gone there is nowhere to store the formation. The write is lost without
    // creating a new record, and the read falls back to 32.
    castle.SetDeckCampType(G::GateDoor, F::FormationType_23);
    EXPECT_EQ(castle.GetDeckCampType(G::GateDoor), F::FormationType_32) << "without a record";

    // This works although the record was removed just above, because the level table does not
    // depend on it.
    castle.SetDeckCampLevel(F::FormationType_23, 7);
    // FormationType_None takes no level: the 9 is ignored and the read below gives the fallback 1.
    castle.SetDeckCampLevel(F::FormationType_None, 9);
    EXPECT_EQ(castle.GetDeckCampLevel(F::FormationType_23), 7);
    // A formation inside the table whose level was never set reads 0. The fallback of 1 is kept
    // for FormationType_None and for values past the end of the table.
    EXPECT_EQ(castle.GetDeckCampLevel(F::FormationType_14), 0);
    EXPECT_EQ(castle.GetDeckCampLevel(F::FormationType_None), 1);
    EXPECT_EQ(castle.GetDeckCampLevel(static_cast<F>(10)), 1) << "beyond the table";

    // The castle made empty keeps one level per formation (4); one made from a record a longer table (9).
    NGuildCastleInstance empty;
    empty.SetDeckCampLevel(F::FormationType_Max, 3);
    EXPECT_EQ(empty.GetDeckCampLevel(F::FormationType_Max), 1);
    castle.SetDeckCampLevel(F::FormationType_Max, 3);
    EXPECT_EQ(castle.GetDeckCampLevel(F::FormationType_Max), 3);
}

// An entry is identified by troop and slot together. The arguments after them are the card index,
// where 0 means clear the slot, and the hero number.
TEST(GuildCastleRecordTest, TheSlotListKeepsOneEntryPerTroopAndSlot) {
    NGuildCastleInstance castle(NetGuildCastleInfo{});
    // Refers to the list inside the castle's record, so each check below sees the latest state
    // without fetching it again. Replacing the record in between would break this.
    const auto& list = castle.BaseInfo()->guild_troop_simple_list;
    castle.UpdateTroopSimple(NTroopsNo::TroopsNo_2, 3, 0, 50);
    EXPECT_TRUE(list.empty()) << "clearing an empty slot";
    castle.UpdateTroopSimple(NTroopsNo::TroopsNo_2, 3, 101, 50);
    castle.UpdateTroopSimple(NTroopsNo::TroopsNo_2, 3, 102, 51);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].card_index, 102u);
    EXPECT_EQ(list[0].card_seq, 50u) << "the slot's hero number stays; only its card index is new";
    // Slot 3 of another troop and slot 4 of the same troop are both new keys, so the list grows
    // from one entry to three.
    castle.UpdateTroopSimple(NTroopsNo::TroopsNo_1, 3, 7, 60);
    castle.UpdateTroopSimple(NTroopsNo::TroopsNo_2, 4, 8, 61);
    // Card index 0 removes just troop 2, slot 3. Troop 1, slot 3 and troop 2, slot 4 remain, hence
    // two entries.
    castle.UpdateTroopSimple(NTroopsNo::TroopsNo_2, 3, 0, 0);
    ASSERT_EQ(list.size(), 2u);
    // Removal by troop takes out whatever slots that troop still has, here slot 4.
    castle.RemoveTroopSimple(NTroopsNo::TroopsNo_2);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].troop_num, NTroopsNo::TroopsNo_1);

    // Without a record both calls do nothing, and in particular they do not create one.
    NGuildCastleInstance none(std::nullopt);
    none.UpdateTroopSimple(NTroopsNo::TroopsNo_1, 1, 5, 5);
    none.RemoveTroopSimple(NTroopsNo::TroopsNo_1);
    EXPECT_FALSE(none.BaseInfo().has_value());
}

// The server's war data is replaced as a whole, while the chosen gate and the skill list are kept
// beside it and survive the update.
TEST(GuildCastleRecordTest, AWarAnswerReplacesTheRecordAndKeepsTheGateAndTheSkills) {
    NetGuildWarInfo first;
    first.guild_war_seq = 3;
    NGuildWarInstance war(first);
    EXPECT_EQ(war.TryGuildGate(), G::GateNone);
    war.SetTryGuildGate(G::GateTower);
    war.m_GuildSkillInfoList.resize(2);
    NetGuildWarInfo later;
    later.guild_war_seq = 4;
    later.enemy_guild_seq = 8;
    war.UpdateNetGuildInfo(later);
    EXPECT_EQ(war.m_NetGuildWarInfo.guild_war_seq, 4u);
    EXPECT_EQ(war.m_NetGuildWarInfo.enemy_guild_seq, 8u);
    EXPECT_EQ(war.TryGuildGate(), G::GateTower);
    EXPECT_EQ(war.m_GuildSkillInfoList.size(), 2u);
}

// A gate above 0 hit points adds its share of the maximum, capped at 1, times 0.25. One gate at 50
// of 100 adds 0.5 * 0.25 = 0.125, and 500 of 100 is capped to 0.25. A gate at 0 or below adds
// nothing, and a standing gate with maximum 0 counts as full, which avoids a division by zero.
TEST(GuildCastleRecordTest, TheCastleHealthWeighsEachStandingGateAQuarter) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> current;
        std::int64_t max;
        float value;
    };
    const Case cases[] = {
        {"two full, two destroyed", {100, 0, 100, 0}, 100, 0.5f},
        {"all full", {100, 100, 100, 100}, 100, 1.0f},
        {"one gate at half", {50, 0, 0, 0}, 100, 0.125f},
        {"a third of each", {1, 1, 1, 1}, 3, 4 * (1.0f / 3.0f * 0.25f)},
        {"a broken gate above its maximum weighs a quarter", {500, 0, 0, 0}, 100, 0.25f},
        {"negative hit points add nothing", {-100, 100, 0, 0}, 100, 0.25f},
        {"hit points on a gate without a maximum", {5, 0, 0, 0}, 0, 0.25f},
        {"all fell", {0, 0, 0, 0}, 100, 0.0f},
    };
    for (const Case& c : cases) {
        const NGuildCastleInstance castle(Gates(c.current, c.max));
        // The comparison allows for float rounding, which the row of thirds needs.
        EXPECT_FLOAT_EQ(NGuildInven::GetGuildHpValue(&castle), c.value) << c.what;
    }
    EXPECT_EQ(NGuildInven::GetGuildHpValue(nullptr), 0.0f);
}

// A base skill and its Add variant must give the same sprite name, so a new Add kind has to be
// mapped to its base and not to a name of its own.
TEST(GuildCastleRecordTest, ASkillAndItsAddedKindShareTheBaseKindsSprite) {
    using S = NGuildSkillType;
    struct Case {
        S type;
        const char* sprite;
    };
    const Case cases[] = {
        {S::Ad, "skGuildAd"},
        {S::AdAdd, "skGuildAd"},
        {S::Armor, "skGuildArmor"},
        {S::ArmorAdd, "skGuildArmor"},
        {S::Ap, "skGuildAp"},
        {S::ApAdd, "skGuildAp"},
        {S::Resist, "skGuildResist"},
        {S::ResistAdd, "skGuildResist"},
        {S::Life, "skGuildLife"},
        {S::LifeAdd, "skGuildLife"},
        {S::CardChance, "skGuildCardChance"},
        {S::GoldPersent, "skGuildGoldPersent"},
        {S::ItemChance, "skGuildItemChance"},
        {S::Max, "skGuildMax"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NGuildInven::GetSkillSpriteName(c.type), c.sprite) << eng::EnumName(c.type);
    }
}

}  // namespace
