#include "client/shop/screens/NOkPriceDlg.h"

#include "client/data/NConstants.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/screens/NYSPriceDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <utility>

NOkPriceDlg* NOkPriceDlg::Push() {
    eng::SceneObject* object = NMessageBoxSlots::Push(NConstants::NOkPriceDlg_Path);
    return object ? object->GetComponent<NOkPriceDlg>() : nullptr;
}

void NOkPriceDlg::SetEvent(eng::Component* target, std::string_view operation) {
    m_Event = NMessageBoxSlots::MakeRecord(target, operation);
}

void NOkPriceDlg::AddPrice(WealthType type, int amount) {
    m_Prices.emplace_back(type, amount);
    UpdateGui();
}

void NOkPriceDlg::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NOkPriceDlg::UpdateGui() {
    NMessageBoxSlots::SetTexts(Owner(), m_strCaption, m_strContent,
                               m_strBtnDesc.empty() ? nullptr : &m_strBtnDesc);
    // The template has one price line: it shows the first price.
    if (!m_Prices.empty()) {
        NYSPriceDlg::ShowPrice(m_WealthIcons, m_TxPrice.Get(), m_Prices.front().first,
                               m_Prices.front().second);
    }
}

void NOkPriceDlg::OnClick_Ok() {
    NMessageBoxSlots::Record event = std::exchange(m_Event, std::nullopt);
    OnClick_Close();
    if (event) {
        event->Execute();
    }
}

void NOkPriceDlg::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NOkPriceDlg_Path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NOkPriceDlg>();
        NMessageBoxSlots::BuildTextFrame(root, *dialog);
        NYSPriceDlg::AddPriceLine(root, dialog->m_TxPrice, dialog->m_WealthIcons);
        NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -110.0f, dialog, "OnClick_Ok", "Label_Ok");
    });
}
