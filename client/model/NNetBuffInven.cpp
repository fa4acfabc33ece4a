#include "client/model/NNetBuffInven.h"

#include "client/data/NDataManager.h"
#include "client/model/NUserInstance.h"

#include <algorithm>

NNetBuffInven::NNetBuffInstance::NNetBuffInstance(std::shared_ptr<NetBuffInfo> info) : net(std::move(info)) {
    NDataManager* dataManager = NDataManager::sm_Instance.Get();
    if (dataManager && net) {
        data = dataManager->FindBuffData(static_cast<int>(net->buff_index));
    }
}

bool NNetBuffInven::NNetBuffInstance::IsAlive() const {
    return net && NUserInstance::GetNow() <= net->end_date;
}

eng::TimeSpan NNetBuffInven::NNetBuffInstance::RemaindTime() const {
    const eng::DateTime now = NUserInstance::GetNow();
    if (!net || net->end_date <= now) {
        return eng::TimeSpan();
    }
    return net->end_date - now;
}

void NNetBuffInven::Awake() {
    sm_Instance = eng::Ref<NNetBuffInven>(this);
}

void NNetBuffInven::OnDestroy() {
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
    std::erase_if(m_NetBuffInstance,
                  [](const std::shared_ptr<NNetBuffInstance>& buff) { return !buff || !buff->IsAlive(); });
}
