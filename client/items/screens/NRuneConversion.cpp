/*
 * Prices the shared material panel by the rune conversion price of NRuneManager.
 */
#include "client/items/screens/NRuneConversion.h"

#include "client/items/screens/NRuneManager.h"

int NRuneConversion::NeedPrice(const std::shared_ptr<NItemInstance>& rune) const {
    return NRuneManager::GetRuneConversionNeedPrice(rune);
}
