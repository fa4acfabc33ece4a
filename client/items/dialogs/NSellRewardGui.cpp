#include "client/items/dialogs/NSellRewardGui.h"

#include "client/app/NUtil.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

namespace {

void ShowGold(const eng::Ref<eng::GuiLabel>& label, std::int64_t gold) {
    if (eng::GuiLabel* text = label.Get()) {
        text->SetText(NUtil::GetMoneyString(std::to_string(gold)));
    }
}

}  // namespace

void NSellRewardGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NSellRewardGui>(this);
}

void NSellRewardGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSellRewardGui::UpdateSellItemResult(std::int64_t oldGold, std::int64_t newGold) {
    m_OldGold = oldGold;
    UpdateSellItemResult(newGold);
}

void NSellRewardGui::UpdateSellItemResult(std::int64_t newGold) {
    ShowGold(m_TxOldGold, m_OldGold);
    ShowGold(m_TxNewGold, newGold);
    ShowGold(m_TxGetGold, newGold - m_OldGold);
}

void NSellRewardGui::AddMat(const std::vector<std::shared_ptr<NItemInstance>>& items) {
    m_SoldItems.insert(m_SoldItems.end(), items.begin(), items.end());
}

void NSellRewardGui::AddMat(const std::vector<std::shared_ptr<NCardInstance>>& heroes) {
    m_SoldHeroes.insert(m_SoldHeroes.end(), heroes.begin(), heroes.end());
}

NSellRewardGui* NSellRewardGui::Push() {
    eng::SceneObject* object = NMessageBoxSlots::Push(NConstants::NSellRewardGui_Path);
    return object ? object->GetComponent<NSellRewardGui>() : nullptr;
}

void NSellRewardGui::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NSellRewardGui_Path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NSellRewardGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 320);
        dialog->m_TxOldGold = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxOldGold", 60.0f));
        dialog->m_TxNewGold = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxNewGold", 20.0f));
        dialog->m_TxGetGold = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxGetGold", -20.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -110.0f, dialog, "OnClick_Close", "Label_Ok");
    });
}
