#pragma once

#include "client/battle/ability/NBuffInstance.h"
#include "client/data/NBuffType.h"
#include "engine/math/Vector.h"

#include <memory>

class NExplosion;
class NPlayer;
class NProjectile;
class NSkillInstance;

// The battle's buff: every unit in a battle carries its buffs as this kind. Its start, end and per-frame
// step run the base's; the behaviour of each buff kind joins them here.
class NRealTurnBuffInstance : public NBuffInstance {
public:
    void BuffBegin(NProjectile* proj = nullptr, NExplosion* exp = nullptr) override;
    void BuffEnd(NProjectile* proj = nullptr, NExplosion* exp = nullptr) override;
    void ProcessUpdate() override;

    // A buff kind's re-action when a hit, projectile or explosion of the attacker reaches the unit hit, and
    // its exit re-action; nothing unless both units exist.
    static void OnReActBuff(NPlayer* attPlayer, NPlayer* onHitPlayer,
                            std::shared_ptr<NSkillInstance> skillInst, NBuffType fromBuff, float buffParam,
                            const eng::Vector3& pos, NProjectile* proj, NExplosion* exp);
    static void OnReActBuffExit(NPlayer* attPlayer, NPlayer* onHitPlayer,
                                std::shared_ptr<NSkillInstance> skillInst, NBuffType fromBuff,
                                float buffParam, const eng::Vector3& pos, NProjectile* proj, NExplosion* exp);

private:
    // The re-actions of the buff kinds that have one; none so far.
    static void DoOnReActBuff(NPlayer& attPlayer, NPlayer& onHitPlayer,
                              const std::shared_ptr<NSkillInstance>& skillInst, NBuffType fromBuff,
                              float buffParam, const eng::Vector3& pos, NProjectile* proj, NExplosion* exp);
    static void DoOnReActBuffExit(NPlayer& attPlayer, NPlayer& onHitPlayer,
                                  const std::shared_ptr<NSkillInstance>& skillInst, NBuffType fromBuff,
                                  float buffParam, const eng::Vector3& pos, NProjectile* proj,
                                  NExplosion* exp);
};
