#pragma once

#include "client/guild/NGuildGate.h"
#include "client/model/NTroopDic.h"
#include "client/net/NFormationType.h"

#include <array>

// A guild's castle: the heroes defending its gates (troop number = gate) and each gate's formation.
class NGuildCastleInstance {
public:
    // The formation of gates 1 to 4; FormationType_32 for any other gate.
    NFormationType GetDeckCampType(NGuildGate gate) const {
        auto index = static_cast<int>(gate) - 1;
        return index >= 0 && index < static_cast<int>(m_GateCampType.size())
                   ? m_GateCampType[static_cast<std::size_t>(index)]
                   : NFormationType::FormationType_32;
    }
    void SetDeckCampType(NGuildGate gate, NFormationType formation) {
        auto index = static_cast<int>(gate) - 1;
        if (index >= 0 && index < static_cast<int>(m_GateCampType.size())) {
            m_GateCampType[static_cast<std::size_t>(index)] = formation;
        }
    }

    NTroopDic TroopDic;

private:
    std::array<NFormationType, 4> m_GateCampType{
        NFormationType::FormationType_32, NFormationType::FormationType_32, NFormationType::FormationType_32,
        NFormationType::FormationType_32};
};
