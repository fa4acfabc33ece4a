/*
 * Passes the set's buff ids to the lookup that item rows use.
 */
#include "client/data/NItemSetData.h"

#include "client/data/NItemData.h"

std::vector<std::shared_ptr<const NBuffData>> NItemSetData::BuffList() const {
    return NItemData::BuffRows(m_SetBuffs);
}
