/*
 * Resolves the kind named in the template to an entry of the account's buff store and answers the
 * timer's questions from that entry. SetTimeData has to find the entry first; until then the timer
 * has no time, is not alive and has no message.
 */
#include "client/battle/screen/NBuffTimeViewGui.h"

#include "client/data/NBuffData.h"
#include "engine/text/EnumTable.h"

#include <algorithm>

NBuffType NBuffTimeViewGui::StrToBuffType() const {
    if (m_BuffTypeString.empty()) {
        return NBuffType::None;
    }
    return eng::EnumParse<NBuffType>(m_BuffTypeString).value_or(NBuffType::None);
}

void NBuffTimeViewGui::SetTimeData() {
    NNetBuffInven* store = NNetBuffInven::sm_Instance.Get();
    // A found entry is never looked up again, while a failed lookup is repeated at the next call.
    if (m_BuffInstance || !store) {
        return;
    }
    // Kept as a share of the store's entry, so a store that drops it leaves this timer a valid record.
    const NNetBuffInven::NNetBuffInstance* found = store->FindBuff(StrToBuffType());
    // FindBuff yields a bare pointer, so the list is searched for the share that owns it; a null
    // result matches nothing.
    const auto it = std::find_if(store->m_NetBuffInstance.begin(), store->m_NetBuffInstance.end(),
                                 [found](const auto& each) { return found && each.get() == found; });
    if (it != store->m_NetBuffInstance.end()) {
        m_BuffInstance = *it;
    }
}

eng::TimeSpan NBuffTimeViewGui::Remaind() {
    if (StrToBuffType() == NBuffType::None || !m_BuffInstance) {
        return kNoTime;
    }
    return m_BuffInstance->RemaindTime();
}

bool NBuffTimeViewGui::IsAlive() {
    return m_BuffInstance && m_BuffInstance->IsAlive();
}

std::string NBuffTimeViewGui::DetailMessage() {
    const NBuffData* row = m_BuffInstance ? m_BuffInstance->data.get() : nullptr;
    return row ? row->GetBuffTypeDesc(0.0f, 0, 0, 1) : std::string();
}
