#include "client/shop/screens/NPriceGui.h"

#include "client/battle/screen/NYSPriceDlg.h"
#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTable.h"

void NPriceGui::SetGui(WealthType wealth, std::uint32_t price, std::string fix) {
    m_Wealth = wealth;
    m_Price = price;
    m_Fix = std::move(fix);
    m_NeedUpdate = true;
}

void NPriceGui::Update() {
    if (m_NeedUpdate) {
        m_NeedUpdate = false;
        UpdateGui();
    }
}

void NPriceGui::UpdateGui() {
    NYSPriceDlg::ShowPrice(m_WealthIcons, nullptr, m_Wealth, 0);
    if (eng::GuiLabel* label = m_lbPrice.Get()) {
        // The short form: from a thousand on in whole thousands, as the offers' narrow price rows read it.
        label->SetText(!m_Fix.empty() ? m_Fix : NUtil::GetMoneyString(static_cast<double>(m_Price), 0));
    }
    if (eng::GuiTable* table = m_UITable.Get()) {
        table->Reposition();
    }
}

void NPriceGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* entry = root.AddComponent<NPriceGui>();
        entry->m_UITable = eng::Ref<eng::GuiTable>(root.AddComponent<eng::GuiTable>());
        // The table lays its shown children in a row: the wealth's icon, then a price label as narrow as an
        // offer's price row, so that the line stays inside the offer.
        NYSPriceDlg::AddWealthIcons(root, entry->m_WealthIcons);
        entry->m_lbPrice = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "txPrice", 0.0f, 0.0f, 200));
    });
}
