#include "client/battle/NPlayerStateInfo.h"

#include "client/battle/NPlayer.h"

void NPlayerStateInfo::SetObjActivePlayer(bool /*active*/) {}

void NPlayerStateInfo::ShowPlayerModel(bool /*show*/) {}

int NPlayerStateInfo::SortAscending(const NPlayerStateInfo& a, const NPlayerStateInfo& b) {
    return a.m_SortDist < b.m_SortDist ? -1 : (a.m_SortDist > b.m_SortDist ? 1 : 0);
}

int NPlayerStateInfo::SortDescending(const NPlayerStateInfo& a, const NPlayerStateInfo& b) {
    return SortAscending(b, a);
}
