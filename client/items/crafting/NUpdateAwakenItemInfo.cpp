#include "client/items/crafting/NUpdateAwakenItemInfo.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NItemType.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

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

void NUpdateAwakenItemInfo::UpdateCounters() {
    const auto show = [](NItemType type, const eng::Ref<eng::GuiSprite>& icon,
                         const eng::Ref<eng::GuiLabel>& value) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        if (const std::shared_ptr<const NItemData> row = data ? data->FindItemDataByType(type) : nullptr) {
            if (eng::GuiSprite* sprite = icon.Get()) {
                sprite->SetSpriteName(row->GetItemSpriteName());
            }
        }
        if (eng::GuiLabel* label = value.Get()) {
            const std::int64_t owned = NItemInven::Instance().GetItemInstCountByType(type, 0);
            label->SetText(owned < 1 ? std::string("0") : eng::TextFormat::Format("{0:#,###}", owned));
        }
    };
    show(NItemType::MaterialAmplify, m_spStone, m_lpStoneValue);
    show(NItemType::BrokeAmplifyProtect, m_spProtectTicket, m_lpTicketValue);
}
