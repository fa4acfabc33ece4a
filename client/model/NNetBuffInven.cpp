/*
 * Keeps the account's timed buffs in one list, fed from server records and swept as time passes.
 * Each entry pairs its own copy of a record with the table row found for the buff index: searches
 * by kind read the row, expiry reads the record's end date. Awake publishes the component in
 * sm_Instance, which is how the session reset reaches Clear.
 */
#include "client/model/NNetBuffInven.h"

#include "client/data/NDataManager.h"
#include "client/model/NUserInstance.h"
#include "client/model/NSessionStores.h"

// The row is looked up here and nowhere later, so an entry made while there is no data manager
// keeps a null row and FindBuff passes over it.
NNetBuffInven::NNetBuffInstance::NNetBuffInstance(std::shared_ptr<NetBuffInfo> info) : net(std::move(info)) {
    NDataManager* dataManager = NDataManager::sm_Instance.Get();
    if (dataManager && net) {
        data = dataManager->FindBuffData(static_cast<int>(net->buff_index));
    }
}

bool NNetBuffInven::NNetBuffInstance::IsAlive() const {
    return IsAlive(NUserInstance::GetNow());
}

eng::TimeSpan NNetBuffInven::NNetBuffInstance::RemaindTime() const {
    return RemaindTime(NUserInstance::GetNow());
}

eng::TimeSpan NNetBuffInven::NNetBuffInstance::RemaindTime(const eng::DateTime& now) const {
    if (!net || net->end_date <= now) {
        return eng::TimeSpan();
    }
    return net->end_date - now;
}

void NNetBuffInven::Awake() {
    sm_Instance = eng::Ref<NNetBuffInven>(this);
}

void NNetBuffInven::OnDestroy() {
    // Another component may have taken over sm_Instance since Awake; only the published one
    // withdraws itself.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NNetBuffInven::BuildBuffInstance(const std::vector<NetBuffInfo>& recv) {
    m_NetBuffInstance.clear();
    for (const NetBuffInfo& info : recv) {
        AddBuffInst(&info);
    }
}

void NNetBuffInven::AddBuffInst(const NetBuffInfo* info) {
    if (!info) {
        return;
    }
    // Overwriting the record in place keeps the entry and its row, which still fits because the
    // index is the same.
    for (const std::shared_ptr<NNetBuffInstance>& buff : m_NetBuffInstance) {
        if (buff && buff->net && buff->net->buff_index == info->buff_index) {
            *buff->net = *info;
            return;
        }
    }
    m_NetBuffInstance.push_back(std::make_shared<NNetBuffInstance>(std::make_shared<NetBuffInfo>(*info)));
}

NNetBuffInven::NNetBuffInstance* NNetBuffInven::FindBuff(NBuffType type) {
    for (const std::shared_ptr<NNetBuffInstance>& buff : m_NetBuffInstance) {
        if (buff && buff->data && buff->data->GetBuffType() == type) {
            return buff.get();
        }
    }
    return nullptr;
}

bool NNetBuffInven::ExistBuff(NBuffType type) {
    NNetBuffInstance* buff = FindBuff(type);
    return buff && buff->IsAlive();
}

void NNetBuffInven::UpdateBuffInstance() {
    // Runs every frame: the clock is read once for the whole sweep, and not at all without buffs.
    if (m_NetBuffInstance.empty()) {
        return;
    }
    const eng::DateTime now = NUserInstance::GetNow();
    // Erasing can free the entry, so a pointer from FindBuff must not be kept across frames.
    std::erase_if(m_NetBuffInstance, [&now](const std::shared_ptr<NNetBuffInstance>& buff) {
        return !buff || !buff->IsAlive(now);
    });
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kNetBuffInvenStore{25, "NNetBuffInven",
                                                     &NSessionStores::ClearInstance<NNetBuffInven>};
