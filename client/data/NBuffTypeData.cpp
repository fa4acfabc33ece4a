/*
 * Turns table text into enum values, and resolves a buff type's explosion and projectile ids and
 * its text key on each call.
 */
#include "client/data/NBuffTypeData.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NTableValue.h"

NBuffType NBuffTypeData::StrToBuffType(std::string_view str) {
    return NTableValue::RowConverter<NBuffType>(str, "StrToBuffType");
}

NBuffDescType NBuffTypeData::StrToBuffDescType(std::string_view str) {
    return NTableValue::RowConverter<NBuffDescType>(str, "StrToBuffDescType");
}

NBuffUse NBuffTypeData::StrToBuffUse(std::string_view str) {
    return NTableValue::RowConverter<NBuffUse>(str, "StrToBuffUse");
}

// Gives null both when no data manager exists and when the id names no row, so a caller cannot
// tell the two apart; ProjData works the same way.
std::shared_ptr<const NExplosionData> NBuffTypeData::ExpData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindExplosionData(m_ExpDataId) : nullptr;
}

std::shared_ptr<const NProjectileData> NBuffTypeData::ProjData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindProjectileData(m_ProjDataId) : nullptr;
}

std::string NBuffTypeData::GetBuffTypeDescNS() const {
    return NUtil::Localize(m_BuffTypeDesc);
}
