/*
 * Turns a product into a row of price entries. Setting a product only stores it and raises a flag,
 * and the next Update clears the flag and rebuilds the row, so several sets before one Update cost
 * a single rebuild. The rebuild releases the old entries, then AddGui takes them up again and
 * makes new ones from the template when none is free.
 */
#include "client/shop/screens/NPriceGroupGui.h"

#include "client/data/NProductData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/shop/screens/NPriceGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiTable.h"

void NPriceGroupGui::SetProductInstance(std::shared_ptr<NProductInstance> productInstance) {
    m_ProductInstance = std::move(productInstance);
    m_NeedUpdate = true;
}

void NPriceGroupGui::Update() {
    if (m_NeedUpdate) {
        m_NeedUpdate = false;
        UpdateGui();
    }
}

void NPriceGroupGui::UpdateGui() {
    eng::GuiTable* table = m_PriceTable.Get();
    if (table) {
        // Entries of the previous draw must be released first, since AddGui looks for inactive
        // ones before it makes more.
        NGuiBase::UnActiveChild(&table->Owner());
    }
    const NProductData* row = m_ProductInstance ? m_ProductInstance->ProductData().get() : nullptr;
    if (row) {
        // The store price is ready-made text, so it goes in as the fixed text with no wealth and
        // amount 0.
        if (std::string cash = NShopInven::Instance().GetCashPrice(row->m_ProductIndex); !cash.empty()) {
            AddGui(WealthType::None, 0, std::move(cash));
        }
        const std::pair<WealthType, int> prices[] = {
            {WealthType::Gold, row->GetGoldPrice(true)},
            {WealthType::Ruby, row->GetJewelPrice(true)},
            {WealthType::Diamond, row->GetDiamondPrice(true)},
            {WealthType::DragonScales, row->GetDragonScalesPrice(true)},
            {WealthType::DragonScales2, row->GetDragonScales2Price(true)},
            {WealthType::DragonScales3, row->GetDragonScales3Price(true)}};
        for (const auto& [wealth, price] : prices) {
            // A price of 0 or less means no entry: gold 0 and ruby 300 give one ruby entry. The
            // test also keeps negative values from the unsigned cast, where -1 would become
            // 4294967295.
            if (price > 0) {
                AddGui(wealth, static_cast<std::uint32_t>(price), {});
            }
        }
    }
    if (table) {
        table->Reposition();
    }
}

void NPriceGroupGui::AddGui(WealthType wealth, std::uint32_t price, std::string fix) {
    eng::GuiTable* table = m_PriceTable.Get();
    if (!table || !m_PriceObj) {
        return;
    }
    eng::SceneObject* entry = NGuiBase::GetUnActiveChild<NPriceGui>(&table->Owner());
    if (!entry) {
        entry = NGuiBase::AddChild(&table->Owner(), *m_PriceObj, false);
    }
    if (NPriceGui* entryGui = entry ? entry->GetComponent<NPriceGui>() : nullptr) {
        entryGui->SetGui(wealth, price, std::move(fix));
    }
}

NPriceGroupGui* NPriceGroupGui::AddTo(eng::SceneObject& parent, const std::string& name, float x, float y) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(parent, name, x, y);
    auto* group = object->AddComponent<NPriceGroupGui>();
    group->m_PriceTable = eng::Ref<eng::GuiTable>(object->AddComponent<eng::GuiTable>());
    group->m_PriceObj = NObjectTemplate::Find(NPriceGui::kPath);
    return group;
}
