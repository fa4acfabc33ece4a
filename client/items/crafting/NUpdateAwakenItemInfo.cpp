#include "client/items/crafting/NUpdateAwakenItemInfo.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NItemType.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"

#include <limits>
#include <optional>
#include <vector>

namespace {

using Awaken = NConstantsCS::ItemBuffAwaken;

int BuffCount(const NItemInstance& item) {
    const auto& buffs = item.BaseInfo().buffs;
    return buffs ? static_cast<int>(buffs->size()) : 0;
}

// The step's stones, or none when the gold or the stones fall short.
std::optional<std::vector<NetUseMaterial>> PayStep(const Awaken::Cost& cost) {
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, cost.gold, 1)) {
        return std::nullopt;
    }
    if (cost.stone > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return NItemInven::Instance().GetNetUseMaterials(NItemType::MaterialAmplify,
                                                     static_cast<int>(cost.stone));
}

}  // namespace

void NUpdateAwakenItemInfo::OnClick_Awaken() {
    NSession* session = NSession::Existing();
    if (!session || !m_ItemInst) {
        return;
    }
    if (auto stones = PayStep(Awaken::AwakenCost(BuffCount(*m_ItemInst)))) {
        session->StartTask(session->Process_ItemAwaken(m_ItemInst, std::move(*stones)));
    }
}

void NUpdateAwakenItemInfo::OnClick_Change() {
    NSession* session = NSession::Existing();
    if (!session || !m_ItemInst) {
        return;
    }
    if (auto stones = PayStep(Awaken::ChangeCost(BuffCount(*m_ItemInst)))) {
        session->StartTask(session->Process_ItemBuffChange(m_ItemInst, std::move(*stones)));
    }
}
