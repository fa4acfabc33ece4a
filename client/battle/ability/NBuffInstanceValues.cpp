// What each buff kind does to the stats of the unit that carries it: a multiplier and an added amount for
// the asked stat. Both are tables over (own kind, asked stat); a row names a formula, and the formulas read
// the buff's scaled row numbers, its overlap level, activation, phase and working values, and where a row
// needs it the holder's totals, card, AI or the caster's side.
#include "client/battle/ability/NBuffInstance.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/wire/NAttribute.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NJobType.h"
#include "client/data/NSkillData.h"
#include "client/data/NTargetingType.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "client/model/guild/NGuildInven.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <typeinfo>
#include <vector>

namespace {

using T = NBuffType;

// The multiplier formulas. P, C and V are the scaled percent, the condition and the scaled value; N is the
// number of applications held (overlap level + 1), OC the overlap level, BV the working value.
enum class Mul : std::uint8_t {
    // Every multiplier passes the number check and the 0 to 10 clamp at the end of
    // GetBuffMulRatio, so a formula may overshoot: 1 - P/100 with P = 150 comes out as 0, not
    // -0.5.
    PlusP,            // 1 + P/100
    MinusP,           // 1 - P/100
    PlusC,            // 1 + C/100
    MinusC,           // 1 - C/100
    PlusV,            // 1 + V
    Zero,             // 0
    ActZero,          // activated: 0
    ActFourZero,      // activated with N >= 4: 0
    ActPhaseTwoZero,  // activated in phase 2: 0
    IdlePlusP,        // not activated: 1 + P/100
    IdlePlusC,        // not activated: 1 + C/100
    ActPlusP,         // activated: 1 + P/100
    IdlePlusActMinusP,
    ActMinusP,
    ActMinusC,
    ActMinusPAtMostOne,
    PlusPN,
    MinusPN,
    ActPlusPN,
    ActMinusPN,
    ActPlusCN,
    // The limit here is the type row's own overlap count, while PlusPScaledLevels takes the buff's
    // scaled one. The lower bounds differ too, 1 against 0.
    MinusPRowLevels,    // 1 - P/100 x clamp(N, 1, the type row's overlap count)
    PlusPScaledLevels,  // 1 + P/100 x clamp(N, 0, the scaled overlap limit)
    SuckSoulFragment,
    Outrage,
    RPS,
    IdleAdvance,
    StealAp,
    Emotion,  // 1 + P/100 x (1 + OC x level factor)
    WorkPlusP,
    IdleWorkPlusP,
    RoadTrial,
    BreakArmor,
    Berserk,
    HpConAp,
    SameTeamPlusP,
    OtherTeamMinusP,
    StarMarker,
    SprintRushAd,
    FreeRunAd,
    // For the formulas with a parameter, the row's param picks who or what qualifies. It is stored
    // as a plain int and compared with the holder's card, or turned back into a GuildStat.
    ActJobPlusP,     // param: the job
    AttributePlusP,  // param: the attribute
    Guild,           // param: which guild skill
};

// The added-value formulas, in the same notation; X is the scaled maximum.
enum class Add : std::uint8_t {
    // Added amounts are returned as the formula gives them, without the final clamp that
    // multipliers get. A negative amount lowers the asked stat.
    V,
    P,
    C,
    NegV,
    NegP,
    NegC,
    ActV,
    ActP,
    ActNegV,
    ActNegP,
    IdleP,  // not activated: P
    VN,
    NegVN,
    ActVN,
    ActPN,
    ActNegPN,
    NegPN,
    // P x OC. The first application has OC = 0 and adds nothing; with P = 5, the third adds 10 in
    // all.
    POC,
    WorkV,          // BV > 0: V x BV
    WorkTimesV,     // BV x V
    ClampWorkV,     // BV >= 1: clamp(V x BV, 0, X)
    ClampLevelV,    // OC >= 1: clamp(V x OC, 0, X)
    LifeP,          // holder's total life x P/100
    ManaP,          // holder's total mana x P/100
    IdleManaP,      // not activated: holder's total mana x P/100
    IdleBaseLifeP,  // not activated: holder's base life x P/100
    TimeControl,
    YouthSteal,
    CallOfIce,
    Watcher,
    MultipleOpponents,
    Berserk,
    Invalidation,
    CollaboAd,
    EmotionRegen,  // V/100 x (1 + OC x level factor)
    ActWork,       // activated: BV
    Work,          // BV
    WorkFloor,     // BV rounded down
    SameTeamV,
    HalleyComet,
    DarkSight,
    C100,
    ActCN100,
    BoostSuck,
    PenetrateShot,
    P100,
    GuildAdd,    // param: which guild skill
    GuildGate,   // param: which gate laboratory
    AttributeP,  // param: the attribute
    Marker,
};

// The order is also the order of the array in GuildOf, which these values index. A new stat needs
// an entry at the same position there.
enum class GuildStat : std::uint8_t { Ad, Armor, Ap, Resist, Life };

// The asked stat None stands for the buff's own kind.
constexpr T kOwn = T::None;

// The form in which the tables are written: every own kind is paired with every asked stat, under
// one formula. The SaberTiger row, with seven kinds and the two stats AD and AP, becomes 14
// entries.
template <class Formula>
struct Row {
    std::vector<T> own;
    std::vector<T> asked;
    Formula formula;
    // Read only by the formulas that name a job, attribute or guild stat; the others ignore it and
    // leave it 0.
    int param = 0;
};

// The form in which rows are looked up. The own kind is missing because the entry's place in the
// table already tells it.
template <class Formula>
struct Entry {
    T asked;
    Formula formula;
    int param;
};

// The rows sorted by own kind once, so that an answer looks only at the few rows of its own kind.
template <class Formula>
class Table {
public:
    explicit Table(std::initializer_list<Row<Formula>> rows) {
        for (const Row<Formula>& row : rows) {
            for (T own : row.own) {
                const auto at = static_cast<std::size_t>(own);
                // The outer vector grows to the highest kind listed, with empty lists for the
                // kinds skipped on the way. Growing keeps the entries already collected, so rows
                // may come in any order of kind.
                if (at >= m_ByOwn.size()) {
                    m_ByOwn.resize(at + 1);
                }
                for (T asked : row.asked) {
                    // The placeholder is replaced here, so one row can let many kinds answer their
                    // own stat: under {kOwn}, Strength is stored as answering Strength and AD as
                    // answering AD.
                    m_ByOwn[at].push_back({asked == kOwn ? own : asked, row.formula, row.param});
                }
            }
        }
    }
    // The rows of one own kind; none past the kinds listed.
    std::span<const Entry<Formula>> Of(std::size_t own) const {
        // The span borrows the table's storage. It stays valid because the lists do not change
        // after the constructor and the tables are static.
        return own < m_ByOwn.size() ? std::span<const Entry<Formula>>(m_ByOwn[own])
                                    : std::span<const Entry<Formula>>();
    }
    // One past the highest own kind listed, not the number of kinds that have rows.
    std::size_t Kinds() const { return m_ByOwn.size(); }

private:
    std::vector<std::vector<Entry<Formula>>> m_ByOwn;
};

// The row of the asked stat among one kind's rows; none when the kind does not answer it.
template <class Formula>
const Entry<Formula>* Find(std::span<const Entry<Formula>> rows, T asked) {
    // A linear scan is enough for the few rows of one kind. The first match wins, so a second row
    // for the same kind and stat would never be read.
    for (const Entry<Formula>& entry : rows) {
        if (entry.asked == asked) {
            return &entry;
        }
    }
    return nullptr;
}

int AttributeParam(NAttribute attribute) {
    return static_cast<int>(attribute);
}

// clang-format off
const Table<Mul>& MulTable() {
    // Built once, on the first call. A kind may appear in several rows with different stats and
    // formulas, as SprintRush does for Speed and AD. The leader rows come from a macro, which
    // writes six stats for each of seven attributes; another attribute takes one more use of it.
    static const Table<Mul> kTable{
        {{T::Strength, T::Agility, T::Intelligence, T::Stamina, T::AD, T::AP, T::Armor, T::ArmorDec,
          T::ArmorDecPersent, T::ArmorPass, T::Resist, T::ResistDec, T::ResistDecPersent, T::ResistPass,
          T::Life, T::Mana, T::Speed, T::DecCooling, T::LifeRegen, T::ManaRegen, T::Resist_Fire,
          T::Resist_Wind, T::Resist_Water, T::Resist_Earth, T::Resist_Dark, T::Resist_Light, T::ChaseAdd,
          T::Sight, T::IR_UltimateUp, T::IT_UltiOrder},
         {kOwn},
         Mul::PlusP},
        {{T::ArmorPassPersent, T::ArmorPassIncBuff}, {T::ArmorPass}, Mul::PlusP},
        {{T::ResistPassPersent, T::ResistPassIncBuff, T::ThunderStrike}, {T::ResistPass}, Mul::PlusP},
        {{T::LifeRegenPersent}, {T::LifeRegen}, Mul::PlusP},
        {{T::ManaRegenPersent}, {T::ManaRegen}, Mul::PlusP},
        {{T::AdUp, T::WaterAdUp, T::ArmorPiercingShell, T::Devil_Judge}, {T::AD}, Mul::PlusP},
        {{T::ApUp, T::Devil_Flame}, {T::AP}, Mul::PlusP},
        {{T::SaberTiger, T::AdApUpTime, T::MaylinUltimate, T::Formation_32_Back, T::Formation_23_Back,
          T::Formation_41_Back, T::Formation_14_Back},
         {T::AD, T::AP},
         Mul::PlusP},
        {{T::RoughSkin, T::ArmorIncBuff, T::Devil_Barrier}, {T::Armor}, Mul::PlusP},
        {{T::ResistIncBuff}, {T::Resist}, Mul::PlusP},
        {{T::Courage, T::LightShield, T::Immortality, T::ArmorResistIncPer, T::SteelShield, T::SandVortex,
          T::SoulSprint, T::DivinityWing, T::DragonHealth},
         {T::Armor, T::Resist},
         Mul::PlusP},
        {{T::ForceDoorOpen}, {T::AD, T::Armor, T::Resist}, Mul::PlusP},
        {{T::Adrenaline, T::CombatTraining}, {T::AD, T::AP, T::Armor, T::Resist}, Mul::PlusP},
        {{T::Formation_32_Front, T::Formation_23_Front, T::Formation_41_Front, T::Formation_14_Front},
         {T::Armor, T::Resist, T::Life},
         Mul::PlusP},
        {{T::AC_PowerUp}, {T::AD, T::AP, T::Armor, T::Resist, T::Life}, Mul::PlusP},
        {{T::SprintRush}, {T::Speed}, Mul::PlusP},
        {{T::SprintRush}, {T::AD}, Mul::SprintRushAd},
        {{T::FreeRun}, {T::AD}, Mul::FreeRunAd},
        {{T::AdDn, T::RainShower}, {T::AD}, Mul::MinusP},
        {{T::ApDn}, {T::AP}, Mul::MinusP},
        {{T::AdApDnTime}, {T::AD, T::AP}, Mul::MinusP},
        {{T::ArmorDecBuff}, {T::Armor}, Mul::MinusP},
        {{T::ResistDecBuff}, {T::Resist}, Mul::MinusP},
        {{T::ArmorResistDecPer}, {T::Armor, T::Resist}, Mul::MinusP},
        {{T::MakeChild}, {T::Armor, T::Resist, T::Speed}, Mul::MinusP},
        {{T::Slow, T::Poison, T::GroundStrike, T::PollutionArea, T::Dazzling, T::RuneGate},
         {T::Speed},
         Mul::MinusP},
        {{T::SkullFear, T::HuntingMark}, {T::Speed}, Mul::MinusC},
        {{T::DarkEnergy}, {T::AP}, Mul::MinusC},
        {{T::BladeDance}, {T::AD}, Mul::PlusC},
        {{T::SharpBlade}, {T::CriticalDamagePersent}, Mul::PlusV},
        {{T::LightJail,   T::RuneJail,   T::PlantJail,   T::DarkJail,    T::TrapJail,
          T::TreeJail,    T::MagicJail,  T::Stun,        T::AbsTimeStun, T::KnockBack,
          T::GlideAttker, T::Anchor,     T::WaterJail,   T::Taken,       T::Sleep,
          T::IceJail,     T::StoneMaker, T::KissOfSnake, T::BloodCocoon, T::KnockBackVerticality,
          T::WildCard,    T::ForceJail,  T::StunPunch,   T::Coma,        T::CollabHeroDSkill1},
         {T::Speed},
         Mul::Zero},
        // The hunting spot both holds the unit in place and raises its attack damage.
        {{T::HuntingSpot}, {T::Speed}, Mul::Zero},
        {{T::HuntingSpot}, {T::AD}, Mul::PlusP},
        {{T::Ignition, T::IgnitionAD, T::InfiIgnition, T::Judgment}, {T::LifeRegen}, Mul::Zero},
        {{T::DarkEnergy}, {T::LifeRegen}, Mul::Zero},
        {{T::AwStun, T::GazeOfFear, T::HuntingTrap, T::MakingAshes, T::GraceOfIce, T::ColdFrost,
          T::IW_KingSord, T::IH_SkillAttStun, T::IS_NorthGlacier, T::IS_SkillAttKnock},
         {T::Speed},
         Mul::ActZero},
        {{T::FireWay, T::Dragonflame, T::BurningWick, T::IW_RedIgnition, T::IA_Sunflame, T::Devil_Ignition},
         {T::LifeRegen},
         Mul::ActZero},
        {{T::StarNest}, {T::Speed}, Mul::ActFourZero},
        {{T::StoneSkin}, {T::Speed}, Mul::ActPhaseTwoZero},
        {{T::StoneSkin, T::LineOfLife}, {T::Armor, T::Resist}, Mul::IdlePlusP},
        {{T::IA_AmpAp}, {T::AP}, Mul::IdlePlusP},
        {{T::ConnectIfrit}, {T::AD}, Mul::IdlePlusC},
        {{T::Assault}, {T::AD, T::AP, T::Armor, T::Resist}, Mul::ActPlusP},
        {{T::KnotsOfFate, T::FlashIllusion, T::IH_BeginArmorRegi}, {T::Armor, T::Resist}, Mul::ActPlusP},
        {{T::Devil_Regeneration}, {T::LifeRegen}, Mul::ActPlusP},
        {{T::Giant, T::Stalactite}, {T::Armor, T::Resist}, Mul::IdlePlusActMinusP},
        {{T::LanternFirebird}, {T::AD}, Mul::ActMinusP},
        {{T::LanternDistortion, T::NebraSkyMoon, T::ChloeSkill3}, {T::Speed}, Mul::ActMinusP},
        {{T::SunReflector}, {T::Resist}, Mul::ActMinusP},
        {{T::IR_ArmorRegiDn}, {T::Armor, T::Resist}, Mul::ActMinusP},
        {{T::ColdSkin, T::ShoutOfOppression, T::IA_Fear, T::IN_ChainBall}, {T::Speed}, Mul::ActMinusC},
        {{T::Devil_Curse},
         {T::Resist, T::Resist_Fire, T::Resist_Wind, T::Resist_Water, T::Resist_Earth, T::Resist_Dark,
          T::Resist_Light},
         Mul::ActMinusPAtMostOne},
        {{T::AccumArmorUp}, {T::Armor, T::Resist}, Mul::PlusPN},
        {{T::AccumArmorDn}, {T::Armor, T::Resist}, Mul::MinusPN},
        {{T::AncientProtection}, {T::Armor}, Mul::ActPlusPN},
        {{T::Devil_Rune}, {T::AD}, Mul::ActPlusPN},
        {{T::SharpCrack}, {T::Armor, T::Resist}, Mul::ActMinusPN},
        {{T::IW_DarkAx}, {T::Armor}, Mul::ActMinusPN},
        {{T::RuneKnowledge}, {T::AP}, Mul::ActPlusCN},
        {{T::IncarnationOfRevenge}, {T::AD}, Mul::ActPlusCN},
        {{T::Govere}, {T::Armor, T::Resist}, Mul::ActPlusCN},
        {{T::BurnCloth}, {T::Armor, T::Resist}, Mul::MinusPRowLevels},
        {{T::Corrosion, T::CrackArmor}, {T::Armor}, Mul::MinusPRowLevels},
        {{T::SoulCrying}, {T::AD}, Mul::MinusPRowLevels},
        {{T::SuperStrength}, {T::AD, T::Armor, T::Resist}, Mul::PlusPScaledLevels},
        {{T::SuckSoulFragment}, {T::AD, T::AP, T::Armor, T::Resist}, Mul::SuckSoulFragment},
        {{T::Outrage}, {T::AD, T::AP}, Mul::Outrage},
        {{T::RPS}, {T::Armor, T::Resist}, Mul::RPS},
        {{T::IA_Advance}, {T::Armor, T::Resist}, Mul::IdleAdvance},
        {{T::IR_StealAp}, {T::AP}, Mul::StealAp},
        {{T::Emo_AdUp, T::Emo_AdUp2}, {T::AD}, Mul::Emotion},
        {{T::Emo_ApUp, T::Emo_ApUp2}, {T::AP}, Mul::Emotion},
        {{T::Emo_ArmorIncBuff, T::Emo_ArmorIncBuff2}, {T::Armor}, Mul::Emotion},
        {{T::Emo_ResistIncBuff, T::Emo_ResistIncBuff2}, {T::Resist}, Mul::Emotion},
        {{T::Emo_ArmorPassIncBuff, T::Emo_ArmorPassIncBuff2}, {T::ArmorPass}, Mul::Emotion},
        {{T::Emo_ResistPassIncBuff, T::Emo_ResistPassIncBuff2}, {T::ResistPass}, Mul::Emotion},
        {{T::SpiritOfSalvation}, {T::AP}, Mul::WorkPlusP},
        {{T::MultipleOpponents}, {T::AD}, Mul::WorkPlusP},
        {{T::Inconstructable}, {T::Armor, T::Resist}, Mul::WorkPlusP},
        {{T::IH_CollectKill}, {T::Armor, T::Resist}, Mul::IdleWorkPlusP},
        {{T::RoadTrial_Enemy}, {T::AD, T::AP, T::Armor, T::Resist, T::Life}, Mul::RoadTrial},
        {{T::BreakArmor}, {T::Armor, T::Resist}, Mul::BreakArmor},
        {{T::Berserk}, {T::AD}, Mul::Berserk},
        {{T::IH_HpConAp}, {T::AP}, Mul::HpConAp},
        {{T::DivinityProtect}, {T::Armor, T::Resist}, Mul::SameTeamPlusP},
        {{T::BattleManual}, {T::Armor, T::Resist}, Mul::OtherTeamMinusP},
        {{T::StarMarker}, {T::Armor, T::Resist}, Mul::StarMarker},
        {{T::WellofLife}, {T::AD}, Mul::ActJobPlusP, static_cast<int>(NJobType::Hunter)},
        {{T::WellofLife}, {T::AP}, Mul::ActJobPlusP, static_cast<int>(NJobType::Mage)},
        {{T::WellofLife}, {T::Armor, T::Resist}, Mul::ActJobPlusP, static_cast<int>(NJobType::Warrior)},
#define N_LEADER_ROWS(A)                                                                       \
    {{T::LdIncHp_##A}, {T::Life}, Mul::AttributePlusP, AttributeParam(NAttribute::A)},         \
        {{T::LdIncMana_##A}, {T::Mana}, Mul::AttributePlusP, AttributeParam(NAttribute::A)},   \
        {{T::LdIncAd_##A}, {T::AD}, Mul::AttributePlusP, AttributeParam(NAttribute::A)},       \
        {{T::LdIncAp_##A}, {T::AP}, Mul::AttributePlusP, AttributeParam(NAttribute::A)},       \
        {{T::LdIncArmor_##A}, {T::Armor}, Mul::AttributePlusP, AttributeParam(NAttribute::A)}, \
        {{T::LdIncResist_##A}, {T::Resist}, Mul::AttributePlusP, AttributeParam(NAttribute::A)},
        N_LEADER_ROWS(Water) N_LEADER_ROWS(Fire) N_LEADER_ROWS(Wind) N_LEADER_ROWS(Earth) N_LEADER_ROWS(Dark)
            N_LEADER_ROWS(Light) N_LEADER_ROWS(Super)
#undef N_LEADER_ROWS
                {{T::Guild_Ad}, {T::AD}, Mul::Guild, static_cast<int>(GuildStat::Ad)},
        {{T::Guild_Armor}, {T::Armor}, Mul::Guild, static_cast<int>(GuildStat::Armor)},
        {{T::Guild_Ap}, {T::AP}, Mul::Guild, static_cast<int>(GuildStat::Ap)},
        {{T::Guild_Resist}, {T::Resist}, Mul::Guild, static_cast<int>(GuildStat::Resist)},
        {{T::Guild_Life}, {T::Life}, Mul::Guild, static_cast<int>(GuildStat::Life)},
    };
    return kTable;
}

const Table<Add>& AddTable() {
    using A = NAttribute;
    // Many kinds are in both tables and answer with a multiplier and an amount: AD gives 1 + P/100
    // there and V here. For AttSpeedPersent the sign runs against the name: AttackSpeedUp gives -P
    // and AttackSpeedDn gives +P, so a new haste row needs a negative formula.
    static const Table<Add> kTable{
        {{T::Strength, T::Agility, T::Intelligence, T::Stamina, T::AD, T::AP, T::Armor, T::ArmorDec,
          T::ArmorDecPersent, T::ArmorPass, T::ArmorPassPersent, T::Resist, T::ResistDec, T::ResistDecPersent,
          T::ResistPass, T::ResistPassPersent, T::Life, T::Mana, T::Speed, T::DecCooling, T::LifeRegen,
          T::ManaRegen, T::Resist_Fire, T::Resist_Wind, T::Resist_Water, T::Resist_Earth, T::Resist_Dark,
          T::Resist_Light, T::IR_UltimateUp, T::IT_UltiOrder},
         {kOwn},
         Add::V},
        {{T::CriticalDamagePersent, T::CriticalChance, T::Strong, T::AdSucking, T::ApSucking, T::AwImmuneStun,
          T::AwImmuneSlow, T::AwImmuneBleed, T::AwImmuneDecStrong, T::AwImmuneIgnition, T::AwImmunePoison,
          T::AwImmuneJail, T::AwImmuneAirbone, T::Sight, T::Fragility},
         {kOwn},
         Add::P},
        {{T::AttSpeedPersent}, {kOwn}, Add::NegP},
        {{T::DoubleBlade}, {kOwn}, Add::ActP},
        {{T::ChaseAdd}, {kOwn}, Add::V},
        {{T::ChaseAdd}, {T::AttSpeedPersent}, Add::NegP},
        {{T::Courage, T::ArmorResistAdd, T::HowToUseTeam}, {T::Armor, T::Resist}, Add::V},
        {{T::ArmorResistRemove, T::CursedFlame}, {T::Armor, T::Resist}, Add::NegV},
        {{T::Referee}, {T::Armor, T::Resist}, Add::ActNegV},
        {{T::AccumArmorUp}, {T::Armor, T::Resist}, Add::VN},
        {{T::AccumArmorDn}, {T::Armor, T::Resist}, Add::NegVN},
        {{T::Assault}, {T::AD, T::AP, T::Armor, T::Resist}, Add::ActV},
        {{T::ArmorPiercingShell}, {T::ArmorPass, T::ResistPass}, Add::V},
        {{T::IronBullet}, {T::ArmorPass, T::ResistPass}, Add::ActV},
        {{T::ThunderStrike}, {T::ResistPass}, Add::V},
        {{T::SpeedSword86}, {T::ArmorPass}, Add::ActV},
        {{T::SpeedSword86}, {T::AttSpeedPersent}, Add::NegP},
        {{T::SharpBlade, T::Acc_CriUp}, {T::CriticalChance}, Add::P},
        {{T::CriticalPowerUp}, {T::CriticalDamagePersent}, Add::P},
        {{T::CriticalPowerUp}, {T::CriticalChance}, Add::V},
        {{T::IN_LastCri}, {T::CriticalChance}, Add::ActP},
        {{T::Adrenaline}, {T::AttSpeedPersent}, Add::NegP},
        {{T::Adrenaline}, {T::Strong}, Add::V},
        {{T::IS_Hermes}, {T::Strong}, Add::ActP},
        {{T::Acc_StrongUp}, {T::Strong}, Add::P},
        {{T::HpRegenUpBuff, T::SunnyDay, T::HealingFactor}, {T::LifeRegen}, Add::V},
        {{T::HpRegenDnBuff}, {T::LifeRegen}, Add::NegV},
        {{T::ManaRegenUpBuff}, {T::ManaRegen}, Add::V},
        {{T::ManaRegenDnBuff}, {T::ManaRegen}, Add::NegV},
        {{T::ArmorOfGod}, {T::LifeRegen}, Add::C},
        {{T::StrongWill, T::Devil_Regeneration}, {T::LifeRegen}, Add::ActV},
        {{T::GlassOfDrink}, {T::LifeRegen}, Add::ActVN},
        {{T::GlassOfDrink}, {T::ManaRegen}, Add::ActPN},
        {{T::IN_KillHpMpRegen}, {T::LifeRegen, T::ManaRegen}, Add::WorkV},
        {{T::Devil_Patience}, {T::LifeRegen}, Add::LifeP},
        {{T::Devil_ManaTree}, {T::ManaRegen}, Add::ManaP},
        {{T::Devil_CorpseSuck}, {T::ManaRegen}, Add::ClampWorkV},
        {{T::WestWind, T::AttackSpeedUp, T::MoonSkyDance, T::FreeRun, T::Cheerup, T::BladeDance,
          T::EnemyAssault},
         {T::AttSpeedPersent},
         Add::NegP},
        {{T::WindShield}, {T::AttSpeedPersent}, Add::NegV},
        {{T::AttackSpeedDn, T::IceMark, T::Snowstorm}, {T::AttSpeedPersent}, Add::P},
        {{T::RainShower, T::HuntingMark}, {T::AttSpeedPersent}, Add::C},
        {{T::TimeControl}, {T::AttSpeedPersent}, Add::TimeControl},
        {{T::ShieldOfKing, T::HeavySnow, T::WriteOnceMore, T::LowTemperature, T::ChloeSkill3, T::IA_IceArmor},
         {T::AttSpeedPersent},
         Add::ActP},
        {{T::ThunderHammer}, {T::AttSpeedPersent}, Add::IdleP},
        {{T::RapidBlow, T::SwiftBattle, T::IW_BoostAtt}, {T::AttSpeedPersent}, Add::ActNegP},
        {{T::ColdSkin, T::HighnoteOfThrill, T::IW_Roa, T::IN_SkillAttSpeedDn},
         {T::AttSpeedPersent},
         Add::ActPN},
        {{T::StormFencing, T::ValleyOfWind, T::AstuteAttack, T::IncarnationOfRevenge, T::IW_Anger,
          T::IW_AccAttSpeed, T::Devil_Accelerate},
         {T::AttSpeedPersent},
         Add::ActNegPN},
        {{T::YouthSteal}, {T::AttSpeedPersent}, Add::YouthSteal},
        {{T::CallOfIce}, {T::AttSpeedPersent}, Add::CallOfIce},
        {{T::IH_Watcher}, {T::AttSpeedPersent}, Add::Watcher},
        {{T::MultipleOpponents}, {T::AttSpeedPersent}, Add::MultipleOpponents},
        {{T::Berserk}, {T::AttSpeedPersent}, Add::Berserk},
        {{T::Invalidation}, {T::AttSpeedPersent}, Add::Invalidation},
        {{T::CollabHeroAUltimate}, {T::AttSpeedPersent}, Add::NegC},
        {{T::CollabHeroAUltimate}, {T::AD}, Add::CollaboAd},
        {{T::Emo_AttackSpeedUp, T::Emo_AttackSpeedUp2}, {T::AttSpeedPersent}, Add::NegPN},
        {{T::Emo_CriticalDamagePersent, T::Emo_CriticalDamagePersent2}, {T::CriticalDamagePersent}, Add::POC},
        {{T::Emo_CriticalChance, T::Emo_CriticalChance2}, {T::CriticalChance}, Add::POC},
        {{T::Emo_HpRegenUpBuff, T::Emo_HpRegenUpBuff2}, {T::LifeRegen}, Add::EmotionRegen},
        {{T::Emo_ManaRegenUpBuff, T::Emo_ManaRegenUpBuff2}, {T::ManaRegen}, Add::EmotionRegen},
        {{T::SummonIfrit}, {T::AD}, Add::ActWork},
        {{T::BattleManual}, {T::AD, T::AP}, Add::SameTeamV},
        {{T::HalleyComet}, {T::AP}, Add::HalleyComet},
        {{T::SpiritOfSalvation, T::Acc_ApUP}, {T::AP}, Add::V},
        {{T::MagicAmp}, {T::AP}, Add::Work},
        {{T::IW_MagicStone}, {T::AP}, Add::WorkFloor},
        {{T::RuneKnowledge}, {T::AP}, Add::IdleManaP},
        {{T::Devil_PowerMana}, {T::AP}, Add::ManaP},
        {{T::IW_FairyTear}, {T::AP}, Add::ClampLevelV},
        {{T::Devil_Mantra}, {T::AP}, Add::ClampWorkV},
        {{T::BloodContract}, {T::Life}, Add::WorkTimesV},
        {{T::IS_BoostLife}, {T::Life}, Add::IdleBaseLifeP},
        {{T::DarkSight}, {T::Sight}, Add::DarkSight},
        {{T::HuntingSpot}, {T::AttSpeedPersent}, Add::NegP},
        {{T::HuntingSpot}, {T::Sight}, Add::C100},
        {{T::ThrowStrength}, {T::Sight}, Add::ActCN100},
        {{T::IR_BoostSuck}, {T::AdSucking}, Add::BoostSuck},
        {{T::IR_PenetrateShot}, {T::ChaseAdd}, Add::PenetrateShot},
        {{T::Acc_AdUP}, {T::AD}, Add::V},
        {{T::Acc_ArmorIncBuff}, {T::Armor}, Add::V},
        {{T::Acc_ResistIncBuff}, {T::Resist}, Add::V},
        {{T::Acc_LifeUp}, {T::Stamina}, Add::V},
        {{T::Acc_CoolDn}, {T::DecCooling}, Add::P100},
        {{T::Guild_AdAdd}, {T::AD}, Add::GuildAdd, static_cast<int>(GuildStat::Ad)},
        {{T::Guild_ArmorAdd}, {T::Armor}, Add::GuildAdd, static_cast<int>(GuildStat::Armor)},
        {{T::Guild_ApAdd}, {T::AP}, Add::GuildAdd, static_cast<int>(GuildStat::Ap)},
        {{T::Guild_ResistAdd}, {T::Resist}, Add::GuildAdd, static_cast<int>(GuildStat::Resist)},
        {{T::Guild_LifeAdd}, {T::Life}, Add::GuildAdd, static_cast<int>(GuildStat::Life)},
        {{T::Guild_Gate_Ad}, {T::AD}, Add::GuildGate, static_cast<int>(GuildStat::Ad)},
        {{T::Guild_Gate_Ap}, {T::AP}, Add::GuildGate, static_cast<int>(GuildStat::Ap)},
        {{T::Guild_Gate_Armor}, {T::Armor}, Add::GuildGate, static_cast<int>(GuildStat::Armor)},
        {{T::Guild_Gate_Life}, {T::Life}, Add::GuildGate, static_cast<int>(GuildStat::Life)},
        {{T::LdIncCri_Water}, {T::CriticalChance}, Add::AttributeP, AttributeParam(A::Water)},
        {{T::LdIncCri_Fire}, {T::CriticalChance}, Add::AttributeP, AttributeParam(A::Fire)},
        {{T::LdIncCri_Wind}, {T::CriticalChance}, Add::AttributeP, AttributeParam(A::Wind)},
        {{T::LdIncCri_Earth}, {T::CriticalChance}, Add::AttributeP, AttributeParam(A::Earth)},
        {{T::LdIncCri_Dark}, {T::CriticalChance}, Add::AttributeP, AttributeParam(A::Dark)},
        {{T::LdIncCri_Light}, {T::CriticalChance}, Add::AttributeP, AttributeParam(A::Light)},
        {{T::LdIncCri_Super}, {T::CriticalChance}, Add::AttributeP, AttributeParam(A::Super)},
        {{T::MobRaidMarker, T::MobBossMarker, T::MobMidBossMarker, T::MobWarriorMarker, T::MobHunterMarker,
          T::MobMageMarker},
         {T::AD, T::AP, T::Armor, T::ArmorPass, T::Resist, T::ResistPass, T::Life, T::Strong, T::DecCooling},
         Add::Marker},
    };
    return kTable;
}
// clang-format on

}  // namespace

// Pairs the views of both tables for one kind, so that a single pointer on the buff serves the
// multiplier and the amount without another search by kind.
struct NBuffInstance::StatRows {
    std::span<const Entry<Mul>> mul;
    std::span<const Entry<Add>> add;
};

// Null means the kind lies past both tables. A kind inside the range but without rows gets a
// record with two empty spans, so a non-null result does not promise an answer.
const NBuffInstance::StatRows* NBuffInstance::StatRowsOf(NBuffType own) {
    // One record per kind, built once; the tables never change after their first use.
    static const std::vector<StatRows> kByOwn = [] {
        // Sized by the larger table, so that no kind is lost. If one table ended at 300 and the
        // other at 420, kinds 300 to 419 would get an empty span from the shorter one.
        std::vector<StatRows> rows(std::max(MulTable().Kinds(), AddTable().Kinds()));
        for (std::size_t at = 0; at < rows.size(); ++at) {
            rows[at] = {MulTable().Of(at), AddTable().Of(at)};
        }
        return rows;
    }();
    const auto at = static_cast<std::size_t>(own);
    return at < kByOwn.size() ? &kByOwn[at] : nullptr;
}

// The few facts about the holder, the caster and the source skill that some rows read.
class NBuffInstance::Facts {
public:
    // Keeps a reference to the buff and looks nothing up yet. The object lives for one stat query,
    // and each fact is fetched only if the chosen formula asks for it.
    explicit Facts(const NBuffInstance& buff) : m_Buff(buff) {}

    const NAbilityBase* Holder() const { return m_Buff.m_Ability.Get(); }
    // The chain from buff to ability to unit may break at any link, and the result is then null.
    // The callers treat that as a condition that is not met.
    NPlayer* HolderUnit() const {
        const NAbilityBase* ability = Holder();
        return ability ? ability->m_Player.Get() : nullptr;
    }
    // The pointer is borrowed from the holder's card and is used only within the query, not
    // stored.
    const NCardData* HolderCard() const {
        const NAbilityBase* ability = Holder();
        const NCardInstance* card = ability ? ability->Card() : nullptr;
        return card ? card->CardData().get() : nullptr;
    }
    // The caster lives and stands on the holder's side.
    bool SameTeam() const {
        // A missing or no longer enabled caster makes this false, the same as an enemy caster. The
        // formulas with an other-team side therefore switch to it: BattleManual, StarMarker and
        // HalleyComet lower their stats once an allied caster is gone.
        const NPlayer* caster = m_Buff.m_CastPlayer.Get();
        const NPlayer* holder = HolderUnit();
        return caster && holder && caster->m_PlayerState == NPlayer::NPlayerState::Enable &&
               caster->GetTeamFlag() == holder->GetTeamFlag();
    }
    // The caster's newest activated buff of this buff's row; none when the caster is gone or holds none.
    const NBuffInstance* CasterActOfSameRow() const {
        const NPlayer* caster = m_Buff.m_CastPlayer.Get();
        const NAbilityBase* ability = caster ? caster->m_Ability.Get() : nullptr;
        if (!ability || !m_Buff.m_BuffData) {
            return nullptr;
        }
        // Buffs are matched by row index and not by kind, so two rows that share a kind are not
        // mixed up. The search ends at the first match in list order.
        for (const std::shared_ptr<NBuffInstance>& buff : ability->BuffInstList()) {
            if (buff && buff->m_BuffActivate && buff->m_BuffData &&
                buff->m_BuffData->m_BuffIndex == m_Buff.m_BuffData->m_BuffIndex) {
                return buff.get();
            }
        }
        return nullptr;
    }
    // The source skill's level, for the guild rows; none without a source skill.
    bool SkillLevel(std::uint32_t& level) const {
        if (!m_Buff.m_BySkillInst) {
            return false;
        }
        // A negative level is raised to 0 before the cast, because -1 would turn into 4294967295.
        // Without a source skill the argument is left untouched and false is returned.
        level = static_cast<std::uint32_t>(std::max(m_Buff.m_BySkillInst->SkillLevel(), 0));
        return true;
    }
    // Without a holder these four give 0, which leaves the formulas neutral: a share of 0 life
    // adds nothing, and both speed formulas come out as 1.
    float TotalLife() const { return Holder() ? static_cast<float>(Holder()->GetTotalLifeMax()) : 0.0f; }
    float TotalMana() const { return Holder() ? static_cast<float>(Holder()->GetTotalManaMax()) : 0.0f; }
    float TotalSpeed() const { return Holder() ? Holder()->GetTotalSpeedMax() : 0.0f; }
    float BaseLife() const { return Holder() ? static_cast<float>(Holder()->GetLifeMax()) : 0.0f; }
    // The whole percentage of life the holder has lost, rounded to the nearest, halves to even; 0 for a
    // holder without a life total, which has nothing to lose.
    int LostLifePercent() const {
        // Integer arithmetic keeps the result exact for large life totals. With a total of 200 and
        // 133 HP, 67 are lost: 6700 / 200 is 33 with a rest of 100, a tie on an odd number, so 34.
        // With 135 HP it is 32.5, a tie on an even number, so 32.
        const NAbilityBase* ability = Holder();
        if (!ability) {
            return 0;
        }
        const std::int64_t life = ability->GetTotalLifeMax();
        if (life <= 0) {
            return 0;
        }
        // HP is first brought within 0 to the total, so HP above the total counts as nothing lost
        // and HP below 0 as everything lost.
        const std::int64_t lost = life - std::clamp<std::int64_t>(ability->Hp(), 0, life);
        // 100 x lost fits: a life total never comes near 2^56.
        const std::int64_t scaled = 100 * std::min<std::int64_t>(lost, INT64_MAX / 100);
        std::int64_t percent = scaled / life;
        const std::int64_t rest = scaled % life;
        // The distance to the next whole percent is compared with the rest, which decides the
        // rounding without doubling the rest.
        const std::int64_t toNext = life - rest;
        if (rest > toNext || (rest == toNext && percent % 2 == 1)) {
            ++percent;
        }
        return static_cast<int>(std::clamp<std::int64_t>(percent, 0, 100));
    }
    // The holder's HP over its life total reaches the fraction; never without a life total.
    bool HpAtLeast(float fraction) const {
        const NAbilityBase* ability = Holder();
        const std::int64_t life = ability ? ability->GetTotalLifeMax() : 0;
        // A life above 0 is possible only with an ability, so the test on the left also guards the
        // pointer on the right. The division is done in double because a float cannot hold large
        // HP values exactly.
        return life > 0 && static_cast<double>(ability->Hp()) / static_cast<double>(life) >= fraction;
    }
    // The targeting type of the holder's first base attack, as its AI looks it up.
    bool BaseSkillIsProjectile() const {
        // Only the exact Projectile type counts here, while ActiveSkillIsProjectile accepts a
        // range of types. A missing unit, AI or skill counts as not a projectile.
        const NPlayer* unit = HolderUnit();
        const NAiBase* ai = unit ? unit->m_Ai.Get() : nullptr;
        const std::shared_ptr<const NSkillData> skill = ai ? ai->GetBaseSkill() : nullptr;
        return skill && skill->m_TargetingType == NTargetingType::Projectile;
    }
    bool ActiveSkillIsProjectile() const {
        const NPlayer* unit = HolderUnit();
        const NAiBase* ai = unit ? unit->m_Ai.Get() : nullptr;
        const NSkillData* skill = ai ? ai->m_ActiveSkillData.get() : nullptr;
        // Relies on the enum order: every targeting type declared between Projectile and
        // ProjectileSpot counts as a projectile, including one added there later.
        return skill && skill->m_TargetingType >= NTargetingType::Projectile &&
               skill->m_TargetingType <= NTargetingType::ProjectileSpot;
    }

private:
    const NBuffInstance& m_Buff;
};

namespace {

// What each guild skill gives: its percentage, its added amount and its gate laboratory's amount by level.
struct GuildAnswers {
    // Plain function pointers, each taking a level. The first result is a percentage that the
    // multiplier divides by 100; the other two are amounts added as they are.
    float (*percent)(std::uint32_t);
    float (*added)(std::uint32_t);
    int (*gate)(std::uint32_t);
};

const GuildAnswers& GuildOf(GuildStat stat) {
    // The entries have to follow the order of GuildStat. Ad and Ap share one gate function, and
    // Armor and Resist share another.
    static constexpr std::array<GuildAnswers, 5> kGuild{{
        {&NGuildInven::GetSkillAbility_Ad, &NGuildInven::GetSkillAbility_AdAdd,
         &NGuildInven::GetLabAbility_Gate_ADAP},
        {&NGuildInven::GetSkillAbility_Armor, &NGuildInven::GetSkillAbility_ArmorAdd,
         &NGuildInven::GetLabAbility_Gate_ArmorRegi},
        {&NGuildInven::GetSkillAbility_Ap, &NGuildInven::GetSkillAbility_ApAdd,
         &NGuildInven::GetLabAbility_Gate_ADAP},
        {&NGuildInven::GetSkillAbility_Resist, &NGuildInven::GetSkillAbility_ResistAdd,
         &NGuildInven::GetLabAbility_Gate_ArmorRegi},
        {&NGuildInven::GetSkillAbility_Life, &NGuildInven::GetSkillAbility_LifeAdd,
         &NGuildInven::GetLabAbility_Gate_Hp},
    }};
    // The index is not checked. It holds because the guild rows take their param from GuildStat
    // values; a row using a guild formula with another number would read past the array.
    return kGuild[static_cast<std::size_t>(stat)];
}

// A whole number stored on the buff as a float, truncated; 0 for what is no number.
float Stored(float stored, float low, float high) {
    // The test for no number has to come first: std::clamp would hand it through, and converting
    // it to an integer afterwards is undefined.
    return std::isnan(stored) ? 0.0f : std::clamp(stored, low, high);
}

std::uint32_t LabLevel(float stored) {
    // The bounds keep the conversion defined: -2 becomes 0, 3.7 becomes 3, and anything above a
    // million is held there.
    return static_cast<std::uint32_t>(Stored(stored, 0.0f, 1.0e6f));
}

// A level count clamped to a range that may be empty: the upper bound wins.
float LevelsWithin(float levels, float low, float high) {
    // With levels 5, low 1 and high 3 this gives 3; with high 0 it gives 0. std::clamp may not be
    // used here, since its behaviour is undefined when low is above high, which a limit of 0 in
    // the data would cause.
    return std::min(std::max(levels, low), high);
}

}  // namespace

// True only for the exact base class. A derived buff gives false, even if it overrides nothing.
bool NBuffInstance::StatsFromRows() const {
    return typeid(*this) == typeid(NBuffInstance);
}

// The opposite of StatsFromRows: only a derived class can have overridden the hook.
bool NBuffInstance::MayAddLevels() const {
    // The base hook answers 0.
    return typeid(*this) != typeid(NBuffInstance);
}

void NBuffInstance::AppendAnsweredStats(std::vector<NBuffType>& asked) const {
    // Entries are added behind what the list already holds, and nothing is cleared. A stat
    // answered by both tables is added twice, as AD is for the AD kind, so a caller that needs
    // each stat once has to remove the repeats.
    if (!m_StatRows) {
        return;
    }
    for (const Entry<Mul>& row : m_StatRows->mul) {
        asked.push_back(row.asked);
    }
    for (const Entry<Add>& row : m_StatRows->add) {
        asked.push_back(row.asked);
    }
}

// Finds the row for the asked stat and evaluates its formula on the buff's present state. The
// neutral answer is 1, given when the buff has no rows, the kind does not answer the stat, or the
// formula's condition is not met.
float NBuffInstance::GetBuffMulRatio(NBuffType buffType) const {
    const Entry<Mul>* row = m_StatRows ? Find(m_StatRows->mul, buffType) : nullptr;
    if (!row) {
        return 1.0f;
    }
    // A kind with stat rows has its type row.
    const NBuffTypeData& type = *BuffTypeData();
    const Facts facts(*this);
    const bool act = m_BuffActivate;
    // The overlap count is 0 for the first application, so formulas using oc leave that one out
    // and formulas using n count it.
    const float oc = static_cast<float>(m_OverlapCount);
    const float n = oc + 1.0f;
    // Three similar names differ here: m_BuffValue is the working value the buff changes as it
    // runs, GetBuffValue() is the scaled number from its row, and GetBuffValue(buffType) is the
    // added amount for a stat.
    const float bv = m_BuffValue;
    // Only the row's own formula reads the row numbers it needs.
    const auto p = [this] { return GetBuffPersent() / 100.0f; };
    // Percent and condition are divided by 100 in this method only; in GetBuffValue the lambdas of
    // the same names return the plain numbers.
    const auto c = [this] { return GetBuffCondition() / 100.0f; };
    float ratio = 1.0f;
    switch (row->formula) {
        case Mul::PlusP:
            ratio = 1.0f + p();
            break;
        case Mul::MinusP:
            ratio = 1.0f - p();
            break;
        case Mul::PlusC:
            ratio = 1.0f + c();
            break;
        case Mul::MinusC:
            ratio = 1.0f - c();
            break;
        case Mul::PlusV:
            ratio = 1.0f + GetBuffValue();
            break;
        case Mul::Zero:
            ratio = 0.0f;
            break;
        case Mul::ActZero:
            ratio = act ? 0.0f : 1.0f;
            break;
        case Mul::ActFourZero:
            // Four applications are an overlap count of 3, the point at which GetEnableState and
            // GetMoveEnableState also begin to block for StarNest.
            ratio = act && n >= 4.0f ? 0.0f : 1.0f;
            break;
        case Mul::ActPhaseTwoZero:
            // Phase 2 is also the phase in which GetEnableState blocks for StoneSkin, so the unit
            // loses its speed and its readiness together.
            ratio = act && m_BuffPhase == 2 ? 0.0f : 1.0f;
            break;
        case Mul::IdlePlusP:
            ratio = act ? 1.0f : 1.0f + p();
            break;
        case Mul::IdlePlusC:
            ratio = act ? 1.0f : 1.0f + c();
            break;
        case Mul::ActPlusP:
            ratio = act ? 1.0f + p() : 1.0f;
            break;
        case Mul::IdlePlusActMinusP:
            // The same percentage turns from a bonus into a penalty on activation: P = 20 gives
            // 1.2 before and 0.8 after.
            ratio = act ? 1.0f - p() : 1.0f + p();
            break;
        case Mul::ActMinusP:
            ratio = act ? 1.0f - p() : 1.0f;
            break;
        case Mul::ActMinusC:
            ratio = act ? 1.0f - c() : 1.0f;
            break;
        case Mul::ActMinusPAtMostOne:
            // A curse can only lower resistances.
            ratio = act ? std::clamp(1.0f - p(), 0.0f, 1.0f) : 1.0f;
            break;
        case Mul::PlusPN:
            // Grows in a straight line and does not compound: P = 5 with an overlap count of 2
            // gives 1 + 0.05 x 3 = 1.15.
            ratio = 1.0f + p() * n;
            break;
        case Mul::MinusPN:
            ratio = 1.0f - p() * n;
            break;
        case Mul::ActPlusPN:
            ratio = act ? 1.0f + p() * n : 1.0f;
            break;
        case Mul::ActMinusPN:
            ratio = act ? 1.0f - p() * n : 1.0f;
            break;
        case Mul::ActPlusCN:
            ratio = act ? 1.0f + c() * n : 1.0f;
            break;
        case Mul::MinusPRowLevels:
            // With P = 10, five applications and a row limit of 3, only three count and the ratio
            // is 0.7. A row limit of 0 beats the lower bound of 1, and the ratio stays 1.
            ratio = 1.0f - p() * LevelsWithin(n, 1.0f, static_cast<float>(type.m_BuffOverlapCount));
            break;
        case Mul::PlusPScaledLevels:
            ratio = 1.0f + p() * LevelsWithin(n, 0.0f, GetBuffOverlapCount());
            break;
        case Mul::SuckSoulFragment:
            // One row serves two sides. The activated buff raises its carrier's stats by its own
            // applications, while the one that is not activated lowers its carrier's by the count
            // found on the caster.
            if (act) {
                ratio = 1.0f + p() * LevelsWithin(n, 0.0f, GetBuffOverlapCount());
            } else {
                // The caster's own act of the same row counts the fragments taken.
                const NBuffInstance* own = facts.CasterActOfSameRow();
                // If the caster is gone or holds no activated buff of this row, nothing counts as
                // taken and the victim's stats return to normal. With P = 5 and three taken, the
                // ratio is 0.85.
                const float taken = own ? static_cast<float>(own->m_OverlapCount + 1) : 0.0f;
                ratio = 1.0f - p() * LevelsWithin(taken, 0.0f, GetBuffOverlapCount());
            }
            break;
        case Mul::Outrage:
            // The step of a quarter per overlap level is fixed here and not read from the row: one
            // application gives 1, three give 1.5.
            ratio = 1.0f + 0.25f * oc;
            break;
        case Mul::RPS:
            // Takes effect from the second application on and is then flat: further levels do not
            // deepen it.
            ratio = m_OverlapCount >= 1 ? 1.0f - p() : 1.0f;
            break;
        case Mul::IdleAdvance:
            // The first application gives no bonus, and activation ends it. With P = 4 and an
            // overlap count of 3 the ratio is 1.12.
            ratio = !act && m_OverlapCount >= 1 ? 1.0f + oc * p() : 1.0f;
            break;
        case Mul::StealAp:
            // The two states count differently: activated uses all applications, otherwise the
            // first is left out. With P = 5 and an overlap count of 2, the activated buff gives
            // 0.85 and the other 1.10.
            ratio = act ? 1.0f - n * p() : (m_OverlapCount >= 1 ? 1.0f + oc * p() : 1.0f);
            break;
        case Mul::Emotion:
            // The first application gives the full percentage, and later ones add the type row's
            // level factor of it. With P = 10, a factor of 0.5 and an overlap count of 2, the
            // ratio is 1 + 0.1 x 2 = 1.2.
            ratio = 1.0f + p() * (1.0f + oc * type.m_LevelFactor);
            break;
        case Mul::WorkPlusP:
            // The working value acts as a count: 3 with P = 10 gives 1.3. Zero or less leaves the
            // stat alone, so a negative value cannot turn the bonus into a penalty.
            ratio = bv > 0.0f ? 1.0f + bv * p() : 1.0f;
            break;
        case Mul::IdleWorkPlusP:
            // Unlike WorkPlusP this needs a working value of at least 1, and it stops once the
            // buff is activated.
            ratio = !act && bv >= 1.0f ? 1.0f + bv * p() : 1.0f;
            break;
        case Mul::RoadTrial: {
            // Maps a working value from 1 to 10 onto a reduction from 99% to 0%: 1 leaves the
            // enemy 0.01 of its stats, 5.5 leaves 0.505, and 10 leaves them whole. Values outside
            // are held at the nearer end, so the stats do not reach 0.
            const float r = std::clamp(99.0f + 99.0f * (bv - 1.0f) / -9.0f, 0.0f, 99.0f);
            ratio = 1.0f - r / 100.0f;
            break;
        }
        case Mul::BreakArmor: {
            const float time = GetBuffTime();
            // The ratio follows the elapsed share of the buff's time: with a time of 5 and
            // m_ProcTime at 2, armor stands at 0.4. A time of 0 would divide by zero and counts as
            // no effect.
            ratio = time > 0.0f ? m_ProcTime / time : 1.0f;
            break;
        }
        case Mul::Berserk: {
            const int lost = facts.LostLifePercent();
            // Each whole percent of life lost adds P percent: 30 lost with P = 2 gives 1.6. The
            // attack speed row of the same kind uses the same count.
            ratio = lost >= 1 ? 1.0f + static_cast<float>(lost) * p() : 1.0f;
            break;
        }
        case Mul::HpConAp:
            // The condition is the share of life the holder must still have: with C = 70, AP rises
            // while HP is at 70% of the total or more, and drops back below it.
            ratio = facts.HpAtLeast(c()) ? 1.0f + p() : 1.0f;
            break;
        case Mul::SameTeamPlusP:
            ratio = facts.SameTeam() ? 1.0f + p() : 1.0f;
            break;
        case Mul::OtherTeamMinusP:
            // SameTeam is also false for a caster that is missing or not enabled, so the penalty
            // applies then as well.
            ratio = facts.SameTeam() ? 1.0f : 1.0f - p();
            break;
        case Mul::StarMarker:
            ratio = facts.SameTeam() ? 1.0f + p() : 1.0f - p();
            break;
        case Mul::SprintRushAd:
            // Counts the speed above 1, up to 10 points of it: speed 3 with a row value of 0.1
            // gives 1.2. Speeds of 1 or less give 1, so a slowed unit loses no attack damage
            // through this row.
            ratio = 1.0f + std::clamp(facts.TotalSpeed() - 1.0f, 0.0f, 10.0f) * GetBuffValue();
            break;
        case Mul::FreeRunAd:
            // Two percentages multiply here: speed 5 with P = 40 gives 1 + 0.05 x 0.4 = 1.02.
            ratio = 1.0f + facts.TotalSpeed() / 100.0f * p();
            break;
        case Mul::ActJobPlusP: {
            const NCardData* card = facts.HolderCard();
            // WellofLife has separate rows for each job, so a hunter gains only AD, a mage only AP
            // and a warrior only Armor and Resist. A holder without a card gains nothing.
            ratio = act && card && static_cast<int>(card->m_JobType) == row->param ? 1.0f + p() : 1.0f;
            break;
        }
        case Mul::AttributePlusP: {
            const NCardData* card = facts.HolderCard();
            // Leader bonuses reach only holders whose card has the row's attribute; the others
            // keep a ratio of 1.
            ratio = card && static_cast<int>(card->m_Attribute) == row->param ? 1.0f + p() : 1.0f;
            break;
        }
        case Mul::Guild: {
            std::uint32_t level = 0;
            // The level is that of the skill that caused the buff, and the guild function turns it
            // into a percentage. Without a source skill the ratio stays 1.
            ratio = facts.SkillLevel(level)
                        ? 1.0f + GuildOf(static_cast<GuildStat>(row->param)).percent(level) / 100.0f
                        : 1.0f;
            break;
        }
    }
    // A row number that turns the ratio into no number at all cancels nothing.
    if (std::isnan(ratio)) {
        return 1.0f;
    }
    // The upper bound caps one buff at ten times the stat, and the lower one keeps a large
    // reduction from making it negative. The check above is needed because std::clamp lets a value
    // that is no number through.
    return std::clamp(ratio, 0.0f, 10.0f);
}

// The counterpart of GetBuffMulRatio for flat amounts, with 0 as the neutral answer. It uses the
// same lookup and the same notation but returns straight from each case.
float NBuffInstance::GetBuffValue(NBuffType buffType) const {
    const Entry<Add>* row = m_StatRows ? Find(m_StatRows->add, buffType) : nullptr;
    if (!row) {
        return 0.0f;
    }
    // A kind with stat rows has its type row.
    const NBuffTypeData& type = *BuffTypeData();
    const Facts facts(*this);
    const bool act = m_BuffActivate;
    const float oc = static_cast<float>(m_OverlapCount);
    const float n = oc + 1.0f;
    const float bv = m_BuffValue;
    const auto v = [this] { return GetBuffValue(); };
    const auto p = [this] { return GetBuffPersent(); };
    const auto c = [this] { return GetBuffCondition(); };
    // The scaled maximum is read by ClampWorkV, ClampLevelV and DarkSight alone.
    const auto x = [this] { return GetBuffMax(); };
    switch (row->formula) {
        case Add::V:
            return v();
        case Add::P:
            return p();
        case Add::C:
            return c();
        case Add::NegV:
            return -v();
        case Add::NegP:
            return -p();
        case Add::NegC:
            return -c();
        case Add::ActV:
            return act ? v() : 0.0f;
        case Add::ActP:
            return act ? p() : 0.0f;
        case Add::ActNegV:
            return act ? -v() : 0.0f;
        case Add::ActNegP:
            return act ? -p() : 0.0f;
        case Add::IdleP:
            return act ? 0.0f : p();
        case Add::VN:
            return v() * n;
        case Add::NegVN:
            return -v() * n;
        case Add::ActVN:
            return act ? v() * n : 0.0f;
        case Add::ActPN:
            return act ? p() * n : 0.0f;
        case Add::ActNegPN:
            return act ? -p() * n : 0.0f;
        case Add::NegPN:
            return -p() * n;
        case Add::POC:
            return p() * oc;
        case Add::WorkV:
            return bv > 0.0f ? v() * bv : 0.0f;
        case Add::WorkTimesV:
            return bv * v();
        case Add::ClampWorkV:
            // With V = 5, a working value of 4 and X = 15, the product 20 is held at 15. A maximum
            // of 0 makes the amount 0; it does not mean unlimited.
            return bv >= 1.0f ? LevelsWithin(v() * bv, 0.0f, x()) : 0.0f;
        case Add::ClampLevelV:
            // Like ClampWorkV, but driven by the overlap level, so the first application adds
            // nothing.
            return m_OverlapCount >= 1 ? LevelsWithin(v() * oc, 0.0f, x()) : 0.0f;
        case Add::LifeP:
            // A share of the holder's total life: 5000 with P = 2 adds 100.
            return facts.TotalLife() * p() / 100.0f;
        case Add::ManaP:
            return facts.TotalMana() * p() / 100.0f;
        case Add::IdleManaP:
            return act ? 0.0f : facts.TotalMana() * p() / 100.0f;
        case Add::IdleBaseLifeP:
            // Takes the holder's GetLifeMax and not the total that LifeP uses; the row it serves
            // adds to Life itself.
            return act ? 0.0f : facts.BaseLife() * p() / 100.0f;
        case Add::TimeControl:
            // The sign flips on activation: with P = 20 the attack speed amount is +20 before it
            // and -20 after.
            return act ? -p() : p();
        case Add::YouthSteal:
            // Only the activated side grows with applications: with P = 4 and three of them it
            // gives -12, while the other side stays at +4.
            return act ? -p() * n : p();
        case Add::CallOfIce:
            // While activated, phase 2 lowers the amount by P and phase 3 raises it by P; any
            // other phase gives 0.
            if (act && m_BuffPhase == 2) {
                return -p();
            }
            return act && m_BuffPhase == 3 ? p() : 0.0f;
        case Add::Watcher:
            // The first application does not count: with P = 3 the amount is 0 for one application
            // and -6 for three.
            return m_OverlapCount >= 1 ? -oc * p() : 0.0f;
        case Add::MultipleOpponents:
            // Uses the condition, while the AD row of the same kind uses the percent, so one
            // working value drives two separately tuned effects.
            return -bv * c();
        case Add::Berserk: {
            const int lost = facts.LostLifePercent();
            return lost >= 1 ? -static_cast<float>(lost) * p() : 0.0f;
        }
        case Add::Invalidation:
            return facts.BaseSkillIsProjectile() ? p() : 0.0f;
        case Add::CollaboAd: {
            NDataManager* data = NDataManager::sm_Instance.Get();
            // The second working value carries a card id as a float. It is brought into the range
            // of int before the conversion and rounded to the nearest, so an id stored slightly
            // off is still found.
            const auto cardId = static_cast<int>(std::nearbyint(Stored(m_BuffValue1, -2.0e9f, 2.0e9f)));
            const auto card = data ? data->FindCardData(cardId) : nullptr;
            // The row's act time serves as the amount per grade here: a card of initial grade 5
            // with an act time of 12 adds 60. An unknown id or no data manager adds 0.
            return card ? static_cast<float>(card->m_InitGrade) * GetBuffActTime() : 0.0f;
        }
        case Add::EmotionRegen:
            // The value is stored in hundredths: V = 200 with a level factor of 0.5 and an overlap
            // count of 1 gives 2 x 1.5 = 3.
            return v() / 100.0f * (1.0f + oc * type.m_LevelFactor);
        case Add::ActWork:
            return act ? bv : 0.0f;
        case Add::Work:
            return bv;
        case Add::WorkFloor:
            return std::floor(bv);
        case Add::SameTeamV:
            return facts.SameTeam() ? v() : 0.0f;
        case Add::HalleyComet:
            // An ally's comet raises AP and any other lowers it by the same amount: V = 10 with
            // three applications gives +30 or -30.
            return facts.SameTeam() ? v() * n : -v() * n;
        case Add::DarkSight:
            // The reduction of sight is bounded by the maximum, both in hundredths: P = 300 with a
            // maximum of 250 takes away 2.5. A negative percent is held at 0 and cannot extend
            // sight.
            return -LevelsWithin(p() / 100.0f, 0.0f, x() / 100.0f);
        case Add::C100:
            return c() / 100.0f;
        case Add::ActCN100:
            return act ? c() * n / 100.0f : 0.0f;
        case Add::BoostSuck:
            // Needs the buff activated and at least a second application: with P = 5 and three
            // applications it adds 10.
            return act && m_OverlapCount >= 1 ? oc * p() : 0.0f;
        case Add::PenetrateShot:
            // Depends on the skill the AI has active at the moment of asking, so the amount can
            // change without any change in the buff itself.
            return act && facts.ActiveSkillIsProjectile() ? v() : 0.0f;
        case Add::P100:
            return p() / 100.0f;
        case Add::GuildAdd: {
            std::uint32_t level = 0;
            // The level comes from the source skill here, while GuildGate below reads a laboratory
            // level stored on the buff.
            return facts.SkillLevel(level) ? GuildOf(static_cast<GuildStat>(row->param)).added(level) : 0.0f;
        }
        case Add::GuildGate:
            return static_cast<float>(
                GuildOf(static_cast<GuildStat>(row->param)).gate(LabLevel(m_BuffValue1)));
        case Add::AttributeP: {
            const NCardData* card = facts.HolderCard();
            return card && static_cast<int>(card->m_Attribute) == row->param ? p() : 0.0f;
        }
        case Add::Marker:
            // Six kinds share this formula, so the kind is examined again to pick the mob class.
            // MobMageMarker has no case and takes the default; a new marker kind needs a case, or
            // it would get the mage amounts.
            switch (type.m_BuffType) {
                case T::MobRaidMarker:
                    return GetMobRaidMarker(buffType);
                case T::MobBossMarker:
                    return GetMobBossMarker(buffType);
                case T::MobMidBossMarker:
                    return GetMobMidBossMarker(buffType);
                case T::MobWarriorMarker:
                    return GetMobWarriorMarker(buffType);
                case T::MobHunterMarker:
                    return GetMobHunterMarker(buffType);
                default:
                    return GetMobMageMarker(buffType);
            }
    }
    // A formula added to the enum without a case above ends here and adds nothing.
    return 0.0f;
}
