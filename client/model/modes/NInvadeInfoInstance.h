#pragma once

#include "client/model/NCardInstance.h"
#include "client/model/NTroopDic.h"
#include "client/wire/NFormationType.h"
#include "client/wire/NetGuildSkillSimpleInfo.h"
#include "client/wire/NetInvadeWeapon.h"
#include "client/wire/NetInvadeWeaponTroop.h"
#include "client/base/TroopType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A base that can be invaded: its owner, defending heroes, formations and defence tools.
class NInvadeInfoInstance {
public:
    // The base's owner; no answer names it yet.
    std::uint64_t m_UserSeq = 0;
    std::string m_Nick_name;
    // The name kept after the start has emptied m_Nick_name.
    std::string m_Last_Nick_name;
    std::uint32_t m_UserExp = 0;
    std::uint32_t m_UserSkill = 0;
    std::uint32_t m_UserSpecialSkill = 0;
    std::string m_Guild_name;
    std::uint32_t m_GoldOreCount = 0;
    std::vector<NetGuildSkillSimpleInfo> m_GuildSkillInfoList;
    NFormationType m_Fmt_1 = NFormationType::FormationType_None;
    NFormationType m_Fmt_2 = NFormationType::FormationType_None;
    NFormationType m_Fmt_3 = NFormationType::FormationType_None;
    std::uint8_t m_Fmt_32_level = 0;
    std::uint8_t m_Fmt_23_level = 0;
    std::uint8_t m_Fmt_41_level = 0;
    std::uint8_t m_Fmt_14_level = 0;
    std::shared_ptr<NCardInstance> m_MasterInst;
    NTroopDic m_TroopDic;
    // The base's weapons; none when the answer held no list.
    std::optional<std::vector<NetInvadeWeapon>> WeaponList;
    std::optional<std::vector<NetInvadeWeaponTroop>> WeaponTroopList;

    // A target counts as found while it has a nickname.
    bool ExistMatchInfo() const { return !m_Nick_name.empty(); }
    // The target's level of a formation; 0 for another type.
    int GetFormationLevel(NFormationType formation) const {
        switch (formation) {
            case NFormationType::FormationType_32:
                return m_Fmt_32_level;
            case NFormationType::FormationType_23:
                return m_Fmt_23_level;
            case NFormationType::FormationType_41:
                return m_Fmt_41_level;
            case NFormationType::FormationType_14:
                return m_Fmt_14_level;
            default:
                return 0;
        }
    }
    // Empties the heroes, names, experience and skills; the leading hero stays until a reply replaces it.
    void Clear() {
        m_TroopDic.Clear();
        m_Nick_name.clear();
        m_Last_Nick_name.clear();
        m_Guild_name.clear();
        m_UserExp = 0;
        m_UserSkill = 0;
        m_UserSpecialSkill = 0;
    }

    // The formation of troop 1, 2 or 3; FormationType_32 when that value is None or for another number.
    NFormationType GetFormation(int troopNo) const {
        const NFormationType formations[] = {m_Fmt_1, m_Fmt_2, m_Fmt_3};
        const NFormationType formation =
            troopNo >= 1 && troopNo <= 3 ? formations[troopNo - 1] : NFormationType::FormationType_None;
        return formation == NFormationType::FormationType_None ? NFormationType::FormationType_32 : formation;
    }
    // The tools the target placed in a troop (whatever the troop type asked for).
    std::vector<NetInvadeWeaponTroop> GetDeckWeaponList(TroopType troopType, int troopNo) const;
    // A battle-only hero for the target's tool in a defence slot (1 or 2) of a troop, standing behind the
    // three heroes at deck slot 3 + slot; none without a placement there or without the tool's table row.
    std::shared_ptr<NCardInstance> CreateDefenceToolCardInstance(int troopsNo, int slot) const;
    // A fresh number from the battle's reserved range of hero numbers; the battle room answers it (0 when
    // unset).
    static inline std::function<std::uint64_t()> sm_NewBattleSeqQuery;
};
