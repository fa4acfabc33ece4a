#pragma once

#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/data/NVitalDealType.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class SceneObject;
}
class NBuffInstance;
class NCardManager;
class NPlayer;
class NSkillInstance;

// The steps every buff kind's per-frame behaviour is written with, each once; the update family files call
// them and spell out only what their kinds do differently. The words of the begins (carrier, sides, effects,
// explosions) are NBuffSteps'. A step whose unit, manager or row is missing does nothing.
struct NBuffUpdateSteps {
    using Hit = NBuffSteps::Hit;

    // 1. Every N seconds: true when the tick timer has reached N, which then starts again at 0 (the time past
    // N is dropped). The timer starts at 1, so a one-second tick acts on the first update.
    static bool Tick(NBuffInstance& inst, float seconds = 1.0f);
    // Whether that tick is due, changing nothing: a step may ask it before the lookups it needs to act.
    static bool TickDue(const NBuffInstance& inst, float seconds = 1.0f);
    // True while the tick is not due, and the step then rests until it is (NBuffInstance::RestStepUntil):
    // only for a step that does nothing at all before its tick, whatever else holds.
    static bool RestUntilTick(NBuffInstance& inst, float seconds = 1.0f);
    // Rests the step until the buff changes form, phase or source skill or is initialised again: for a
    // step that can do nothing until then.
    static void RestUntilChange(NBuffInstance& inst);
    // True when the buff has no source skill, or is in its activated form, and the step then rests until
    // that changes: for a holder step whose every action waits for its skill to be ready, in the plain
    // form. (A skill without its row may still get one, so only a missing skill rests.)
    static bool RestWithoutSkillOrActive(NBuffInstance& inst);
    // 2. P% of a stat, in single precision, rounded down; the percent is the row's unless one is given.
    static std::int64_t PercentOf(const NBuffInstance& inst, double stat);
    static std::int64_t PercentOf(double stat, float persent);
    // 3. The caster's skill damage against a target (the carrier, or none) with the buff's skill, no
    // projectile or explosion; 0 and 0 without a caster.
    static Hit CasterSkillDamage(const NBuffInstance& inst, NPlayer* target, int forcedDamage = 0,
                                 bool buffCheck = true);
    // 4. The hit adjusted as a buff hit by the hooks of the carrier's buffs (the caster as attacker, the
    // carrier's item skill as the skill, kind Buff). Runs only when AD + AP > 0; true when the adjusted
    // AD + AP is still above 0, so that it is dealt.
    static bool AdjustAsBuffHit(const NBuffInstance& inst, Hit& hit);
    // 5. Damage dealt to the carrier with buff notification on, the caster as attacker, the buff's skill and
    // the number shown.
    static void Deal(const NBuffInstance& inst, NVitalDealType kind, int ad, int ap);
    // The kind of the buff's skill (none without one: Max), and the buff's own.
    static NVitalDealType SkillKind(const NBuffInstance& inst);
    // 6. A heal of the carrier the carrier's heal-blocking kinds may refuse ("Bf_NotRecover" shown instead);
    // true when healed. Without the check the heal always lands.
    static bool Heal(const NBuffInstance& inst, int amount);
    static void HealWithoutCheck(const NBuffInstance& inst, int amount);
    // 7. The buff's text over the carrier with a value and kind; the item postfix unless left out.
    static void Notify(const NBuffInstance& inst, int value, NVitalDealType kind, bool itemPostfix = true);
    // 8. Distance travelled: adds the way walked since the last frame (forced moves and teleports count) and
    // is true once per world unit, starting the count again.
    static bool DistanceTravelled(NBuffInstance& inst);
    // 9. Whether the carrier's AI may use the buff's skill now (Success or State), and using it (its cost and
    // cool-down).
    static bool SkillReady(const NBuffInstance& inst, bool reserve = false);
    static void UseSkill(const NBuffInstance& inst);
    // 10. An active copy of the buff on a unit: the caster as caster, the unit (or none) as target, the same
    // row, skill and item, at the zero position, notified.
    static std::shared_ptr<NBuffInstance> AddActiveCopy(const NBuffInstance& inst, NPlayer& unit,
                                                        bool unitAsTarget = true);
    // 11. A world-space step added to the carrier's displacement for this frame (several pushes add up).
    static void Displace(const NBuffInstance& inst, const eng::Vector3& step);
    // A step of a direction at a speed over the frame's scaled time.
    static eng::Vector3 FrameStep(const eng::Vector3& direction, float speed);
    // 12. The side managers of the caster (none without a caster, or for a caster of neither side).
    static NCardManager* CasterSide(const NBuffInstance& inst);
    static NCardManager* CasterOppositeSide(const NBuffInstance& inst);
    // 13. The living units of a side within a radius of a point, nearest first; the caster's object left
    // out when asked.
    static std::vector<eng::Ref<NPlayer>> UnitsInRadius(const NBuffInstance& inst, NCardManager* side,
                                                        const eng::Vector3& centre, float radius,
                                                        bool excludeCaster = false);
    // 14. The act effect on a unit (or at no parent), kept in m_ActEffect and spawned only while that is
    // empty when kept.
    static eng::SceneObject* ActEffect(NBuffInstance& inst, NPlayer* on, bool autoDestroy, bool keep);
    // 15. The type row's explosion at a point with the caster as owner, re-act on, apply type Enemy.
    static eng::SceneObject* Explode(NBuffInstance& inst, const eng::Vector3& at, int damage,
                                     eng::SceneObject* attach = nullptr);

    // ---- added by the periodic damage and distance-travelled updates ----
    // The carrier's hit hooks asked whatever the hit, with the caster as attacker and the skill and kind
    // given; the hit becomes what they answer.
    static void AdjustHitAlways(const NBuffInstance& inst, Hit& hit,
                                const std::shared_ptr<NSkillInstance>& skill, NVitalDealType kind);

    // ---- heal and mana, heal and drain families ----
    // The holder step TransmigrationOfSouls shares with the trigger and aura kinds: when the skill is ready,
    // the skill is used and an active copy goes to one random living unit of the carrier's side (as its
    // target) that accepts the row.
    static void GiveToRandomAlly(NBuffInstance& inst);
    // Units in a radius (step 13) with one unit's object left out instead of the caster's; none left out
    // without one.
    static std::vector<eng::Ref<NPlayer>> UnitsInRadiusExcept(NCardManager* side, const eng::Vector3& centre,
                                                              float radius, const NPlayer* except);
};
