#include "client/model/shop/NProductInstance.h"

#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"

std::shared_ptr<NProductInstance> NProductInstance::FromInfo(const NetShopInfo& info) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NProductData> row =
        data ? std::shared_ptr<const NProductData>(data->FindProductData(static_cast<int>(info.ProductId)))
             : nullptr;
    if (!row) {
        return nullptr;
    }
    auto instance = std::make_shared<NProductInstance>(std::move(row));
    instance->SetBaseInfo(info);
    return instance;
}
