/*
 * Switches a unit's object or model rendering and lets its HP gauge follow, and orders records by
 * their scratch distance. Both switches pass through FollowGauge, which applies the visibility
 * rule; the sort functions read m_SortDist, so it must be filled before sorting.
 */
#include "client/battle/NPlayerStateInfo.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/NVitalGauge.h"
#include "client/battle/units/NPlayer.h"
#include "engine/core/SceneObject.h"

namespace {

// Switches an enabled unit's gauge, when its state differs, by the gauge visibility rule.
void FollowGauge(const NPlayerStateInfo& record, const NPlayer& unit, bool show) {
    NVitalGauge* gauge = record.m_VitalGauge.Get();
    if (!gauge || unit.m_PlayerState != NPlayer::NPlayerState::Enable ||
        gauge->Owner().ActiveSelf() == show) {
        return;
    }
    // The request can still be refused here: with m_ShowVitalGauge false, a hidden gauge asked to
    // show is set inactive again.
    gauge->Owner().SetActive(record.IsGaugeVisible(show));
}

}  // namespace

void NPlayerStateInfo::SetObjActivePlayer(bool active) {
    NPlayer* unit = m_Player.Get();
    if (!unit) {
        return;
    }
    if (unit->Owner().ActiveSelf() != active) {
        unit->Owner().SetActive(active);
    }
    FollowGauge(*this, *unit, active);
}

void NPlayerStateInfo::ShowPlayerModel(bool show) {
    if (NPlayer* unit = m_Player.Get()) {
        unit->SetRenderModel(show, false);
        if (NAbilityBase* ability = unit->m_Ability.Get()) {
            ability->ShowBuff(show);
        }
        FollowGauge(*this, *unit, show);
    }
}

bool NPlayerStateInfo::IsGaugeVisible(bool show) const {
    const NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get();
    // Without a battle screen, the record's own flag and the request decide alone.
    return show && m_ShowVitalGauge && (!root || root->ShowGameGui());
}

int NPlayerStateInfo::SortAscending(const NPlayerStateInfo& a, const NPlayerStateInfo& b) {
    return a.m_SortDist < b.m_SortDist ? -1 : (a.m_SortDist > b.m_SortDist ? 1 : 0);
}

// Swapping the arguments reverses the order and keeps ties at 0: distances 2 and 5 give -1
// ascending and 1 descending.
int NPlayerStateInfo::SortDescending(const NPlayerStateInfo& a, const NPlayerStateInfo& b) {
    return SortAscending(b, a);
}
