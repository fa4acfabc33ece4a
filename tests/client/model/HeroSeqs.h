#pragma once

#include "client/model/NTroopDic.h"

#include <cstdint>
#include <vector>

namespace modeltest {

// The card seqs of a hero list, in its order.
inline std::vector<std::uint64_t> Seqs(const NTroopDic::CardList& heroes) {
    std::vector<std::uint64_t> seqs;
    for (const auto& hero : heroes) {
        seqs.push_back(hero->CardSeq());
    }
    return seqs;
}

}  // namespace modeltest
