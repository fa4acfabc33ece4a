#include "client/data/NCRMProductData.h"

#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"

#include <algorithm>

void NCRMProductData::AddScene(NSceneStage stage) {
    if (std::find(m_ShowSceneState.begin(), m_ShowSceneState.end(), stage) == m_ShowSceneState.end()) {
        m_ShowSceneState.push_back(stage);
    }
}

void NCRMProductData::AddDetailData(std::shared_ptr<NCRMProductDetail> data, NDataManager& manager) {
    if (!data || data->m_ShowChance <= 0.0f || data->m_GuiPath.empty()) {
        return;
    }
    std::shared_ptr<const NProductData> product = manager.FindProductData(data->m_ProductId);
    if (!product || (product->m_SellingState != NSellingState::Selling &&
                     product->m_SellingState != NSellingState::ApproachingSoldOut)) {
        return;
    }
    m_Details.push_back(std::move(data));
}
