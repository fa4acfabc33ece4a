#include "client/battle/NBuffKindRecord.h"

#include "client/battle/NGameManager.h"

#include <utility>

namespace {

bool g_BuffKindRecordOn = false;
std::set<NBuffType> g_BuffKindsBegun;

}  // namespace

void NBuffKindRecord::SetOn(bool on) {
    g_BuffKindRecordOn = on;
    if (!on) {
        g_BuffKindsBegun.clear();
    }
}

bool NBuffKindRecord::On() {
    return g_BuffKindRecordOn;
}

void NBuffKindRecord::Note(NBuffType kind) {
    // The hero screens' units carry buffs too; only those of a battle are the battle's.
    if (g_BuffKindRecordOn && NGameManager::sm_GameManager && kind != NBuffType::None &&
        kind != NBuffType::Max) {
        g_BuffKindsBegun.insert(kind);
    }
}

std::set<NBuffType> NBuffKindRecord::Take() {
    return std::exchange(g_BuffKindsBegun, {});
}
