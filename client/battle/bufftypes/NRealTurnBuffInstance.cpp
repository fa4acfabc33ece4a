/*
 * Runs a buff instance through its life by looking up its kind in NBuffKindTable and handing over
 * to the functions found there. Beginning picks a begin function, ResolveFrameStep stores the
 * update function and row, and ProcessUpdate calls that pair until the end has run. Re-actions are
 * chosen differently: the kind passed in with the hit selects the family, not this instance's own
 * kind. They pass a presence check on both units and a battle state check before any effect runs.
 */
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"

#include "client/battle/NGameManager.h"
#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/bufftypes/NBuffEndSteps.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/react/NAddRowReAct.h"
#include "client/battle/bufftypes/react/NHealReAct.h"
#include "client/battle/bufftypes/react/NReActSteps.h"
#include "client/battle/bufftypes/react/NSpecialHitReAct.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffTypeData.h"
#include "engine/core/SceneObject.h"

#include <array>
#include <cstddef>

void NRealTurnBuffInstance::BuffBegin(NProjectile* proj, NExplosion* exp) {
    // The deal type compares the caster with the unit named as target, not with the carrier.
    m_BeginDealType = NBuffSteps::BeginDealType(CastPlayer(), TargetPlayer());
    const NBuffType kind = GetBuffType();
    const NBuffKindRow& row = NBuffKindTable::Row(kind);
    // The activated form is part of the lookup, so one kind can begin differently in its plain and
    // its activated form.
    NBuffKindTable::BeginOf(NBuffKindTable::BeginFamily(kind, BuffActivate()))(*this, row, proj, exp);
}

void NRealTurnBuffInstance::BuffEnd(NProjectile* proj, NExplosion* exp) {
    // Raised before anything else, so that an update arriving during the end steps below already
    // does nothing.
    m_EndRun = true;
    // Only kinds marked Own have extra end steps, and these run ahead of the base end, while the
    // buff line and coroutine are still held.
    if (NBuffKindTable::Row(GetBuffType()).end == NBuffEndStep::Own) {
        NBuffEndSteps::Run(*this, proj, exp);
    }
    NBuffInstance::BuffEnd(proj, exp);
    m_BuffLine.Reset();
    // Stopped before the handle is cleared; dropping the handle first would leave nothing to stop
    // the task with.
    if (m_Coroutine.IsRunning()) {
        m_Coroutine.Stop();
    }
    m_Coroutine = eng::TaskHandle();
}

namespace {

// The kind table's update column resolved to functions once: every initialisation asks it.
const std::array<NBuffUpdateFn, NBuffKindTable::kKindCount>& UpdateColumn() {
    static const std::array<NBuffUpdateFn, NBuffKindTable::kKindCount> column = [] {
        std::array<NBuffUpdateFn, NBuffKindTable::kKindCount> fns{};
        const auto& rows = NBuffKindTable::Rows();
        for (std::size_t kind = 0; kind < rows.size(); ++kind) {
            // The position in the table is used as the kind's numeric value, so rows must stay in
            // the order of NBuffType and not outnumber kKindCount.
            fns[kind] = NBuffKindTable::UpdateOf(rows[kind].update);
        }
        return fns;
    }();
    return column;
}

}  // namespace

// Has to run again whenever the kind changes, because ProcessUpdate uses the stored function and
// row without looking at the kind. The result is false for a kind with no update function, which
// then has no work per frame.
bool NRealTurnBuffInstance::ResolveFrameStep() {
    const NBuffType kind = GetBuffType();
    const auto index = static_cast<std::size_t>(kind);
    const auto& column = UpdateColumn();
    m_UpdateStep = index < column.size() ? column[index] : nullptr;
    m_KindRow = &NBuffKindTable::Row(kind);
    return m_UpdateStep != nullptr;
}

void NRealTurnBuffInstance::ProcessUpdate() {
    // The row pointer needs no test of its own, since ResolveFrameStep sets it together with the
    // function.
    if (m_UpdateStep && !m_EndRun) {
        m_UpdateStep(*this, *m_KindRow);
    }
}

namespace {

// Re-actions run only while the battle fights (or outside any battle).
bool ReActsNow() {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    return !battle || battle->m_GameState == NGameState::NGameState_BattleBegin;
}

}  // namespace

void NRealTurnBuffInstance::OnReActBuff(NPlayer* attPlayer, NPlayer* onHitPlayer,
                                        std::shared_ptr<NSkillInstance> skillInst, NBuffType fromBuff,
                                        float buffParam, const eng::Vector3& pos, NProjectile* proj,
                                        NExplosion* exp) {
    // Both units are checked here because the next call turns the pointers into references, which
    // cannot be null.
    if (!NBuffSteps::IsPresent(attPlayer) || !NBuffSteps::IsPresent(onHitPlayer)) {
        return;
    }
    DoOnReActBuff(*attPlayer, *onHitPlayer, skillInst, fromBuff, buffParam, pos, proj, exp);
}

void NRealTurnBuffInstance::OnReActBuffExit(NPlayer* attPlayer, NPlayer* onHitPlayer,
                                            std::shared_ptr<NSkillInstance> skillInst, NBuffType fromBuff,
                                            float /*buffParam*/, const eng::Vector3& /*pos*/,
                                            NProjectile* /*proj*/, NExplosion* /*exp*/) {
    if (!NBuffSteps::IsPresent(attPlayer) || !NBuffSteps::IsPresent(onHitPlayer)) {
        return;
    }
    // The exit re-action knows no parameter, spot, projectile or explosion of its own.
    DoOnReActBuffExit(*attPlayer, *onHitPlayer, skillInst, fromBuff, 0.0f, eng::Vector3{0.0f}, nullptr,
                      nullptr);
}

void NRealTurnBuffInstance::DoOnReActBuff(NPlayer& attPlayer, NPlayer& onHitPlayer,
                                          const std::shared_ptr<NSkillInstance>& skillInst,
                                          NBuffType fromBuff, float buffParam, const eng::Vector3& pos,
                                          NProjectile* proj, NExplosion* exp) {
    if (!ReActsNow()) {
        return;
    }
    // The values are matched by position, so their order must follow the members of NReActContext.
    // The parameter goes in twice, as given and floored, so that handlers need not round it
    // themselves.
    const NReActContext c{attPlayer, onHitPlayer, skillInst,
                          fromBuff,  buffParam,   NReActSteps::Floor(buffParam),
                          pos,       proj,        exp};
    if (NBuffKindTable::Row(fromBuff).reAct == NBuffReActFamily::Default) {
        NReActSteps::SkillHit(c);
        return;
    }
    // The order is a priority: each handler returns whether it took the re-action, and the first
    // true ends the chain. The special hits are the last resort, and their answer is not looked
    // at.
    if (!NHealReAct::Run(c) && !NAddRowReAct::Run(c)) {
        NSpecialHitReAct::Run(c);
    }
}

void NRealTurnBuffInstance::DoOnReActBuffExit(NPlayer& attPlayer, NPlayer& onHitPlayer,
                                              const std::shared_ptr<NSkillInstance>& skillInst,
                                              NBuffType fromBuff, float /*buffParam*/,
                                              const eng::Vector3& /*pos*/, NProjectile* /*proj*/,
                                              NExplosion* /*exp*/) {
    // Kinds whose exit family is Default have nothing to undo or trigger here, and the cheap table
    // test spares them the battle lookup.
    if (NBuffKindTable::Row(fromBuff).reActExit == NBuffReActFamily::Default || !ReActsNow()) {
        return;
    }
    NSpecialHitReAct::Exit(attPlayer, onHitPlayer, skillInst);
}
