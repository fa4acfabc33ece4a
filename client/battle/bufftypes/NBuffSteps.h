#pragma once

#include "client/battle/NTeamFlag.h"
#include "client/data/NApplyType.h"
#include "client/data/NVitalDealType.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace eng {
class SceneObject;
}
class NBuffInstance;
class NCardInstance;
class NCardManager;
class NExplosion;
class NPlayer;
class NProjectile;
class NRealTurnBuffInstance;
class NVitalGauge;
struct NBuffData;
struct NBuffKindRow;
struct NCardData;
enum class NBuffClosing : std::uint8_t;

// The words and the recurring steps every buff kind's begin is written with. Each step is written here once;
// a family file calls them and spells out only what its kinds do differently. A step whose unit, manager or
// row is missing does nothing: a buff never reports an error.
struct NBuffSteps {
    // ---- vocabulary ----
    // The unit carrying the buff, and the objects of its ability and of its unit; null when gone.
    static NPlayer* Carrier(const NBuffInstance& inst);
    static eng::SceneObject* CarrierObject(const NBuffInstance& inst);
    static eng::SceneObject* CarrierUnitObject(const NBuffInstance& inst);
    // A present unit that has not fallen.
    static bool IsEnabled(const NPlayer* unit);
    // The side manager of a unit's side, and that of the other side; null when that side has none.
    static NCardManager* SideManager(const NPlayer& unit);
    static NCardManager* OpposingSideManager(const NPlayer& unit);
    // The buff row named by this row's unscaled value, rounded halves to even; null when none is.
    static std::shared_ptr<const NBuffData> ChainedRow(const NBuffInstance& inst);
    // p percent of an amount, in single precision, rounded down; 64-bit amounts go through float first.
    static std::int64_t Percent(std::int64_t amount, float persent);
    // Buff for a caster on the target's own side, DeBuff otherwise (also without either unit).
    static NVitalDealType BeginDealType(const NPlayer* caster, const NPlayer* target);

    // ---- recurring steps ----
    // 1. The floating banner over an object (no object: nothing), and over the carrier's object.
    static void Banner(const NBuffInstance& inst, eng::SceneObject* obj, int value, NVitalDealType dealType,
                       const std::string& postfix);
    static void BannerOverCarrier(const NBuffInstance& inst, int value, NVitalDealType dealType,
                                  const std::string& postfix);
    // 2. The per-second timer starts at the cool-down.
    static void CoolDown(NBuffInstance& inst);
    // 3. True once: phase 1 moves to 2 and the kind's once-only work runs; false at phase 2 and later.
    static bool PhaseStep(NBuffInstance& inst);
    // 4. Halting a unit (its skill sync stopped, its AI to no state), the stun pose on or off, and frozen
    // or restored animation.
    static void Halt(NPlayer& unit);
    static void StunPose(NPlayer& unit, bool stun);
    static void AnimationSpeed(NPlayer& unit, float scale);
    // 5. The begin, act and end effects of the type row. A kept effect goes to m_InitEffect and is spawned
    // only while that is empty; the effect spawned (or already kept) is returned.
    enum class EffectPath : std::uint8_t { Begin, Act, End };
    static eng::SceneObject* Effect(NBuffInstance& inst, EffectPath path, eng::SceneObject* attach,
                                    bool autoDestroy, bool keep);
    // 6. The type row's explosion at a position; a kept one goes to m_InitExplosion.
    static eng::SceneObject* Explosion(NBuffInstance& inst, NPlayer* owner, const eng::Vector3& pos,
                                       bool reAct, int param, NApplyType applyType, bool keep,
                                       eng::SceneObject* attach = nullptr);
    // The kept explosion spawned only while m_InitExplosion is empty; the kept one otherwise.
    static eng::SceneObject* ExplosionIfNone(NBuffInstance& inst, NPlayer* owner, const eng::Vector3& pos,
                                             bool reAct, int param, NApplyType applyType,
                                             eng::SceneObject* attach = nullptr);
    // 7. One hit of the source skill computed by a unit against a target (or none).
    struct Hit {
        int ad = 0;
        int ap = 0;
        NVitalDealType dealType = NVitalDealType::None;
        std::int64_t Sum() const { return static_cast<std::int64_t>(ad) + ap; }
    };
    static Hit SkillDamage(const NBuffInstance& inst, NPlayer& unit, NPlayer* target, int forcedDamage,
                           bool buffCheck, NProjectile* proj, NExplosion* exp);
    // Skill damage of a unit as most kinds read it: forced damage 0, buff check on, AD + AP; 0 without the
    // unit.
    static std::int64_t SkillDamageSum(const NBuffInstance& inst, NPlayer* unit, NPlayer* target = nullptr,
                                       NProjectile* proj = nullptr, NExplosion* exp = nullptr);
    // 8. Damage to a unit with the source skill and printing on; a heal is a Recover hit of minus the amount.
    static void Damage(const NBuffInstance& inst, NPlayer& unit, NVitalDealType dealType, int ad, int ap,
                       bool notify, NPlayer* attacker);
    static void Heal(const NBuffInstance& inst, NPlayer& unit, int amount, NPlayer* attacker);
    // The banner a unit carrying a heal-blocking kind shows in place of a heal: the localised
    // "Bf_NotRecover" over the unit's object with the value.
    static void BlockedHealBanner(const NBuffInstance& inst, NPlayer& unit, int value);
    // A heal the unit's heal-blocking kinds may refuse: healed when its ability allows the amount, else the
    // blocked-heal banner. True when healed.
    static bool HealUnlessBlocked(const NBuffInstance& inst, NPlayer& unit, int amount, NPlayer* attacker);
    // 9. A buff row added to a unit with the caster, the source skill and item; hidden sets its icon off.
    static std::shared_ptr<NBuffInstance> AddBuff(const NBuffInstance& inst, NPlayer& unit,
                                                  std::shared_ptr<const NBuffData> row, NPlayer* target,
                                                  const eng::Vector3& pos, bool active, bool notify,
                                                  bool hidden = false);
    // 10. Whether the row may be put on the unit, with the caster as attacker and ultimates' immunity on.
    static bool DebuffTest(const NBuffInstance& inst, NPlayer& unit, bool active,
                           const std::shared_ptr<const NBuffData>& row);
    // 11. A summoned unit: spawned by a side manager for a side from a card instance of the card row,
    // kept in m_InitSpawn; null when the manager or the row is missing.
    // Steps 5 and 6 of a summoning: the unit spawned without effect, removed when it falls, owned by the
    // caster, timed, skill and ultimate locked, placed and turned, given its gauge; m_TargetPlayer and
    // m_InitSpawn then name it. Null when nothing was spawned. It fights for the caster's side; the form
    // with a SummonSpec (below) chooses side, locks and placement.
    static NPlayer* Summon(NBuffInstance& inst, NCardManager& manager, std::shared_ptr<NCardInstance> card,
                           float lifeTime, const eng::Vector3& pos, const eng::Quaternion& rot);

    // ---- closings ----
    // The closing a begin ends in: a banner over the carrier with the value, deal type and postfix, then the
    // base begin; or the base begin alone.
    static void Close(NRealTurnBuffInstance& inst, NBuffClosing closing, int value, NVitalDealType dealType,
                      const std::string& postfix, NProjectile* proj, NExplosion* exp);
    // The begin of every kind no family serves: banner over the carrier with 0, the begin deal type and no
    // postfix, then the base begin.
    static void GenericBegin(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                             NExplosion* exp);

    // ---- banner deal types (banner, trigger-holder and linked families) ----
    // Which deal type a kind's banner is shown with: none shown, the begin deal type, a fixed Buff or DeBuff,
    // or the source deal type.
    enum class BannerDeal : std::uint8_t { None, Begin, Buff, DeBuff, Source };
    static NVitalDealType DealTypeOf(const NRealTurnBuffInstance& inst, BannerDeal deal);
    // ---- added by the damage, heal and drain begins: the closing a kind works out, closed once ----
    struct Closing {
        bool banner = false;
        int value = 0;
        NVitalDealType dealType = NVitalDealType::DeBuff;
    };
    static Closing BaseOnly() { return {}; }
    static Closing BannerThenBase(int value, NVitalDealType dealType) { return {true, value, dealType}; }
    static void Close(NRealTurnBuffInstance& inst, const Closing& closing, NProjectile* proj,
                      NExplosion* exp);

    // ---- shape and effect-list steps (model and shape family, presentation family) ----
    // The scale of a unit's card row; 1 when the row gives none or the unit has no card.
    static float CardScale(const NPlayer& unit);
    // The carrier's local scale becomes (s, s, s). The scale it had before the first shape change of this
    // buff is kept in m_SavedScale, which the end puts back.
    static void ScaleCarrier(NRealTurnBuffInstance& inst, NPlayer& carrier, float scale);
    // One effect of the type row spawned without attachment and not kept in m_InitEffect, turned to a world
    // rotation and appended to m_InitEffectList; null when nothing spawned.
    static eng::SceneObject* EffectIntoList(NBuffInstance& inst, EffectPath path, const eng::Quaternion& rot);
    // ---- summoning, for the summon and summoned-copy families and every kind that puts a unit down ----
    // How a summoned unit is made: the side it fights for, its lifetime, where it stands (a copy with no
    // caster to stand by keeps its spawn spot) and which of its skills its AI may not use.
    struct SummonSpec {
        NTeamFlag side = NTeamFlag::None;
        float lifeTime = 0.0f;
        std::optional<eng::Vector3> pos;
        eng::Quaternion rot;
        bool lockSkillAttack = false;
        bool lockUltimate = false;
    };
    static NPlayer* Summon(NBuffInstance& inst, NCardManager& manager, std::shared_ptr<NCardInstance> card,
                           const SummonSpec& spec);
    // A hero made for a summon, of a card row or as a copy of a unit's hero. Its sequence number comes from
    // the battle's reserved range (NCardManager::NewBattleSeq), so no record lookup by number can mistake
    // it for a real hero or for another summon. Null without a row.
    static std::shared_ptr<NCardInstance> SummonCard(std::shared_ptr<const NCardData> row);
    static std::shared_ptr<NCardInstance> SummonCopy(const NCardInstance& card);
    // A summon's level: the source's level scaled by the percent, rounded half to even.
    static int SummonLevel(int level, float persent);
    // Copies of the server records of every item the source hero wears, worn by the summon's hero.
    static void CopyEquipment(NCardInstance& to, const NCardInstance& from);
    // A summon's hero builds the items it wears (copies of its source's) and the unit its abilities again.
    // A worn item's buff may summon in turn, and that summon would wear the same copies: while a summon is
    // spawned or its gear built, Summon gives no unit, so that a summon's gear never summons without end.
    static void BuildSummonGear(NCardInstance& card, NPlayer& unit);
    // The side a copy of the unit fights for: Enemy against the player's side, the player's otherwise.
    static NTeamFlag OpposingSide(const NPlayer& unit);
    // Whether both units' heroes have card rows of one card group.
    static bool SameCardGroup(const NPlayer& a, const NPlayer& b);

    // ---- added by the percentage damage and re-action families ----
    // A unit that is there: set and not being destroyed.
    static bool IsPresent(const NPlayer* unit);

    // ---- a unit's object and gauge (area explosion, further explosion, model and hero kind families, end)
    // ---- The object of a unit's ability, where its banners and attached effects go; the unit's own object
    // when it has no ability, null without the unit.
    static eng::SceneObject* ObjectOf(NPlayer* unit);
    // The vital gauge a side manager keeps for the unit's hero; null without the side, the record or the
    // gauge.
    static NVitalGauge* GaugeOf(const NCardManager* side, const NPlayer& unit);

    // ---- added by the marker and state updates: shared with the transformation end ----
    // The gauge and the ground plan follow the model of a card index once it is there: the gauge searches
    // its node afresh, the ground plan hangs on the model's root bone. False while the model is missing.
    static bool RebindToModel(NPlayer& unit, int cardIndex);
};
