#pragma once

#include "client/model/NTroopDic.h"
#include "client/net/NetInvadeWeapon.h"

#include <optional>
#include <vector>

// A base that can be invaded: its defending heroes and its defence weapons.
class NInvadeInfoInstance {
public:
    NTroopDic m_TroopDic;
    // The base's weapons; none when the answer held no list.
    std::optional<std::vector<NetInvadeWeapon>> WeaponList;
};
