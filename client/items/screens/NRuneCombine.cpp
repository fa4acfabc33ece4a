/*
 * Prices the shared material panel by the rune upgrade price of NRuneManager.
 */
#include "client/items/screens/NRuneCombine.h"

#include "client/items/screens/NRuneManager.h"

int NRuneCombine::NeedPrice(const std::shared_ptr<NItemInstance>& rune) const {
    return NRuneManager::GetRuneUpgradeNeedPrice(rune);
}
