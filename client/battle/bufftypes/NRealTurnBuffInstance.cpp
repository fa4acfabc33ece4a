#include "client/battle/bufftypes/NRealTurnBuffInstance.h"

void NRealTurnBuffInstance::BuffBegin(NProjectile* proj, NExplosion* exp) {
    NBuffInstance::BuffBegin(proj, exp);
}

void NRealTurnBuffInstance::BuffEnd(NProjectile* proj, NExplosion* exp) {
    NBuffInstance::BuffEnd(proj, exp);
}

void NRealTurnBuffInstance::ProcessUpdate() {
    NBuffInstance::ProcessUpdate();
}

void NRealTurnBuffInstance::OnReActBuff(NPlayer* attPlayer, NPlayer* onHitPlayer,
                                        std::shared_ptr<NSkillInstance> skillInst, NBuffType fromBuff,
                                        float buffParam, const eng::Vector3& pos, NProjectile* proj,
                                        NExplosion* exp) {
    if (!attPlayer || !onHitPlayer) {
        return;
    }
    DoOnReActBuff(*attPlayer, *onHitPlayer, skillInst, fromBuff, buffParam, pos, proj, exp);
}

void NRealTurnBuffInstance::OnReActBuffExit(NPlayer* attPlayer, NPlayer* onHitPlayer,
                                            std::shared_ptr<NSkillInstance> skillInst, NBuffType fromBuff,
                                            float /*buffParam*/, const eng::Vector3& /*pos*/,
                                            NProjectile* /*proj*/, NExplosion* /*exp*/) {
    if (!attPlayer || !onHitPlayer) {
        return;
    }
    // The exit re-action knows no parameter, spot, projectile or explosion of its own.
    DoOnReActBuffExit(*attPlayer, *onHitPlayer, skillInst, fromBuff, 0.0f, eng::Vector3{0.0f}, nullptr,
                      nullptr);
}

void NRealTurnBuffInstance::DoOnReActBuff(NPlayer& /*attPlayer*/, NPlayer& /*onHitPlayer*/,
                                          const std::shared_ptr<NSkillInstance>& /*skillInst*/,
                                          NBuffType /*fromBuff*/, float /*buffParam*/,
                                          const eng::Vector3& /*pos*/, NProjectile* /*proj*/,
                                          NExplosion* /*exp*/) {}

void NRealTurnBuffInstance::DoOnReActBuffExit(NPlayer& /*attPlayer*/, NPlayer& /*onHitPlayer*/,
                                              const std::shared_ptr<NSkillInstance>& /*skillInst*/,
                                              NBuffType /*fromBuff*/, float /*buffParam*/,
                                              const eng::Vector3& /*pos*/, NProjectile* /*proj*/,
                                              NExplosion* /*exp*/) {}
