#include "client/items/crafting/NSceneItemEnhanceRootGui.h"

#include "client/app/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/items/NUpdateItemInfo.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"

#include "engine/gui/GuiLabel.h"
#include "engine/text/NumberText.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

void NSceneItemEnhanceRootGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneItemEnhanceRootGui>(this);
}

void NSceneItemEnhanceRootGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::shared_ptr<NItemInstance> NSceneItemEnhanceRootGui::TargetItem() {
    const NSession* session = NSession::Existing();
    if (!session) {
        return nullptr;
    }
    const std::string_view guid = session->m_SelectItemGuid;
    if (std::shared_ptr<NItemInstance> held = NItemInven::Instance().FindItemInst(guid)) {
        return held;
    }
    return NCardTroopInven::FindItemInst(guid);
}

bool NSceneItemEnhanceRootGui::IsContainItem(const NUpdateItemInfo* itemInfo) const {
    const NSession* session = NSession::Existing();
    if (!session || !itemInfo || !itemInfo->Item_Inst()) {
        return false;
    }
    const std::string& guid = itemInfo->Item_Inst()->ItemGuid();
    return std::any_of(session->m_SelectItemInstList.begin(), session->m_SelectItemInstList.end(),
                       [&guid](const auto& material) { return material && material->ItemGuid() == guid; });
}

bool NSceneItemEnhanceRootGui::AddItemInfo(const NUpdateItemInfo* itemInfo) {
    NSession* session = NSession::Existing();
    if (!session || !itemInfo || !itemInfo->Item_Inst() || m_EnhanceProcess) {
        return false;
    }
    const std::shared_ptr<NItemInstance> target = TargetItem();
    if (!target || target->ItemGuid() == itemInfo->Item_Inst()->ItemGuid() ||
        target->GetItemEnhance() >= NConstantsCS::ItemEnhanceDefine::MAX_ITEM_ENHANCE_LEVEL) {
        return false;
    }
    if (session->m_SelectItemInstList.size() >=
        NConstantsCS::ItemEnhanceDefine::MAX_ITEM_ENHANCE_METERIAL_CNT) {
        return false;
    }
    if (!IsContainItem(itemInfo)) {
        session->m_SelectItemInstList.push_back(itemInfo->Item_Inst());
    }
    RefreshGui();
    return true;
}

void NSceneItemEnhanceRootGui::RemoveItemInfo(const NUpdateItemInfo* itemInfo) {
    NSession* session = NSession::Existing();
    if (!session || !itemInfo || !itemInfo->Item_Inst()) {
        return;
    }
    const std::string& guid = itemInfo->Item_Inst()->ItemGuid();
    std::erase_if(session->m_SelectItemInstList,
                  [&guid](const auto& material) { return !material || material->ItemGuid() == guid; });
    RefreshGui();
}

void NSceneItemEnhanceRootGui::RefreshGui() {
    ++m_RefreshCount;
    UpdateEnhanceText();
}

void NSceneItemEnhanceRootGui::OnStart_Direct() {
    ++m_DirectCount;
    if (NSession* session = NSession::Existing()) {
        session->m_SelectItemInstList.clear();
    }
    m_EnhanceProcess = false;
    RefreshGui();
}

int NSceneItemEnhanceRootGui::GetNeedGold() const {
    const NSession* session = NSession::Existing();
    const std::shared_ptr<NItemInstance> target = TargetItem();
    return session ? NDataManager::GetPriceItemEnhanceGold(target.get(), session->m_SelectItemInstList) : 0;
}

NSceneItemEnhanceRootGui::EnhancePreview NSceneItemEnhanceRootGui::Preview(int grade, std::uint32_t points,
                                                                           std::uint32_t addPoints) {
    EnhancePreview preview;
    const std::uint32_t factor = NItemData::EnhancePointFactor(grade);
    if (factor == 0) {
        return preview;
    }
    constexpr std::uint32_t kTop = NConstantsCS::ItemEnhanceDefine::MAX_ITEM_ENHANCE_LEVEL;
    preview.current = std::min(points, kTop * factor);
    preview.added = std::min(addPoints, kTop * factor - preview.current);
    preview.enhance = NItemData::EnhancePoint2Enhance(grade, points);
    preview.enhanceTo = static_cast<int>((preview.current + preview.added) / factor);
    const double share = static_cast<double>(preview.current % factor) / factor;
    preview.percent =
        static_cast<int>(eng::NumberText::RoundHalfEven(std::clamp(100.0 * share, 0.0, 100.0), 0));
    const double after = static_cast<double>(preview.added / factor) + share +
                         static_cast<double>(preview.added % factor) / factor;
    preview.addPercent =
        static_cast<int>(eng::NumberText::RoundHalfEven(std::clamp(100.0 * after, 0.0, 100.0 * kTop), 0));
    return preview;
}

std::uint32_t NSceneItemEnhanceRootGui::GetTotalAddPoint() const {
    const NSession* session = NSession::Existing();
    std::uint32_t total = 0;
    if (!session) {
        return total;
    }
    for (const std::shared_ptr<NItemInstance>& material : session->m_SelectItemInstList) {
        if (material) {
            total += NItemData::EnhancePointFactorXamp(material->GetItemGrade(), material->GetEnhanceAmp());
        }
    }
    return total;
}

void NSceneItemEnhanceRootGui::UpdateEnhanceText() {
    const std::shared_ptr<NItemInstance> target = TargetItem();
    const NSession* session = NSession::Existing();
    if (eng::GuiLabel* count = m_lbSelectCount.Get()) {
        count->SetText(
            eng::TextFormat::Format("{0}/{1}", session ? session->m_SelectItemInstList.size() : 0,
                                    NConstantsCS::ItemEnhanceDefine::MAX_ITEM_ENHANCE_METERIAL_CNT));
    }
    if (!target) {
        return;
    }
    const EnhancePreview preview =
        Preview(target->GetItemGrade(), target->EnhancePoint(), GetTotalAddPoint());
    const auto write = [](const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
        if (eng::GuiLabel* shown = label.Get()) {
            shown->SetText(text);
        }
    };
    write(m_Enhance, eng::TextFormat::Format("+{0}", preview.enhance));
    write(m_EnhanceTo, eng::TextFormat::Format("+{0}", preview.enhanceTo));
    write(m_EnhancePersent, eng::TextFormat::Format("{0}%", preview.percent));
    write(m_EnhanceAddPersent, eng::TextFormat::Format("{0}%", preview.addPercent));
    write(m_ItemEnchantPoint, eng::TextFormat::Format("{0}+[00FE00]{1}", preview.current, preview.added));
    write(m_GoldPrice, NUtil::GetMoneyString(std::to_string(GetNeedGold())));
}
