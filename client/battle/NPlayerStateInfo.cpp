#include "client/battle/NPlayerStateInfo.h"

#include "client/battle/NAbilityBase.h"
#include "client/battle/NPlayer.h"
#include "engine/core/SceneObject.h"

void NPlayerStateInfo::SetObjActivePlayer(bool active) {
    NPlayer* unit = m_Player.Get();
    if (unit && unit->Owner().ActiveSelf() != active) {
        unit->Owner().SetActive(active);
    }
}

void NPlayerStateInfo::ShowPlayerModel(bool show) {
    if (NPlayer* unit = m_Player.Get()) {
        unit->SetRenderModel(show, false);
    }
}

int NPlayerStateInfo::SortAscending(const NPlayerStateInfo& a, const NPlayerStateInfo& b) {
    return a.m_SortDist < b.m_SortDist ? -1 : (a.m_SortDist > b.m_SortDist ? 1 : 0);
}

int NPlayerStateInfo::SortDescending(const NPlayerStateInfo& a, const NPlayerStateInfo& b) {
    return SortAscending(b, a);
}
