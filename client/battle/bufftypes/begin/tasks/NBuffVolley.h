#pragma once

#include "client/data/NApplyType.h"
#include "client/data/NBuffType.h"
#include "client/data/NVitalDealType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class NAbilityBase;
class NAiBase;
class NBuffInstance;
class NPlayer;
class NSkillInstance;
struct NProjectileData;

// A buff's volley: one projectile per unit of a list, a fixed wait apart on the battle's scaled clock, run as
// a task of the carrier's ability (so it ends with the carrier). The drain kinds use the first form, which
// also takes the amount sent away from the carrier once per projectile; the second form only fires a
// projectile row. Ending the buff does not stop a volley: only the carrier falling, the firing unit going,
// or the list running out do.
class NBuffVolley {
public:
    using PlayerList = std::vector<eng::Ref<NPlayer>>;

    // The wait every caller leaves between two projectiles.
    static constexpr float kWaitTime = 0.3f;

    // The units a volley aims at, read afresh at every shot and never copied: units added before the
    // volley reaches them are shot at too. Either a list the caller shares, or a unit AI's target list;
    // absent once that AI is gone.
    class Targets {
    public:
        Targets() = default;
        static Targets Shared(std::shared_ptr<const PlayerList> list);
        static Targets OfAi(NAiBase* ai);
        const PlayerList* Get() const;

    private:
        std::shared_ptr<const PlayerList> m_List;
        eng::Ref<NAiBase> m_Ai;
    };

    // Fires the source skill's projectile from castPlayer at each target, carrying buffParam, and deals the
    // carrier `damage` (after the carrier's own hit hooks, asked once) for every projectile fired. Started on
    // the carrier's ability; the first projectile leaves at once. Empty handle without a carrier ability.
    static eng::TaskHandle SpawnProjectileVolley(const NBuffInstance& inst, NPlayer* castPlayer,
                                                 const eng::Vector3& spawnPos,
                                                 std::shared_ptr<NSkillInstance> bySkillInst, Targets tarList,
                                                 float buffParam, int damage, NApplyType applyType,
                                                 float waitTime = kWaitTime);
    // Fires the projectile row from the buff's caster at each target with the buff's source skill; no
    // damage of its own.
    static eng::TaskHandle SpawnBuffProjectileVolley(const NBuffInstance& inst,
                                                     std::shared_ptr<const NProjectileData> proData,
                                                     Targets tarList, const eng::Vector3& spawnPos,
                                                     float buffParam, NApplyType applyType,
                                                     float waitTime = kWaitTime);

    // The launch of a buff's projectile: nearly straight up, tilted by a small random x then z.
    static eng::Quaternion LaunchRotation();

private:
    // What a volley takes from its buff when it starts; the buff itself may end before the volley does.
    struct Source {
        eng::Ref<NAbilityBase> carrier;
        eng::Ref<NPlayer> caster;
        std::shared_ptr<NSkillInstance> skill;
        NVitalDealType dealType = NVitalDealType::Buff;
        NVitalDealType hitDealType = NVitalDealType::Buff;
        NBuffType buffType = NBuffType::None;
    };
    struct Shot {
        eng::Ref<NPlayer> owner;
        eng::Vector3 spawnPos{0.0f};
        std::shared_ptr<NSkillInstance> skill;
        std::shared_ptr<const NProjectileData> proData;
        float buffParam = 0.0f;
        NApplyType applyType = NApplyType::None;
        float waitTime = kWaitTime;
    };
    static Source SourceOf(const NBuffInstance& inst);

    static eng::Task BuffBegin_SpawnProjectileCo(Source source, Shot shot, Targets tarList, int damage);
    static eng::Task BuffBegin_SpawnBuffProjectileCo(Source source, Shot shot, Targets tarList);
    // One step of either volley at target i: the projectile, then the carrier's damage when the hooks left
    // at least 1. End stops the volley; Wait asks for the wait before the next target.
    enum class Step : std::uint8_t { End, Next, Wait };
    static Step Fire(const Source& source, const Shot& shot, const Targets& tarList, std::size_t i,
                     int newAdDamage, int newApDamage);
};
