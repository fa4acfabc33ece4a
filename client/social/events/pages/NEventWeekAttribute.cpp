/*
 * Shows the running event's period and today's attribute, and registers the templates of the page
 * and of the week's table. Both templates make their day elements through AddDay, so the single
 * day and the seven rows have the same parts. The page's table button calls the day element, which
 * opens the second template by its path.
 */
#include "client/social/events/pages/NEventWeekAttribute.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/model/shop/NShopInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/pages/NEventShopPageSupport.h"
#include "client/social/events/pages/NEventWeekAttributeDayGui.h"
#include "client/social/events/pages/NEventWeekAttributeTableGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"

#include <string>

void NEventWeekAttribute::Start() {
    // The record is kept for the page and its period line. The day element is not given it:
    // SetToDay looks up the running event itself.
    m_EventInfo = RunningEvent(NEventType::WeekAttribute);
    NEventShopPageSupport::WritePeriod(m_TxEventTime.Get(), m_EventInfo);
    if (NEventWeekAttributeDayGui* day = m_AttributeDayEvent.Get()) {
        day->SetToDay();
    }
}

void NEventWeekAttribute::OnClick_Shotcut() {
    // The wanted shop page is noted before the scene change is asked for, so that it is already in
    // place when the summon shop comes up.
    NShopInven::Instance().TrySummonShopPage = NShopPage::ShopPage_CardLottery;
    NEventShopPageSupport::ChangeScene(NSceneStage::SceneStage_SummonShop, true);
}

namespace {

// Makes a day element with its parts connected but without content; that comes from SetToDay or
// UpdateGui. The layout table sits on the element's own object, with the icon and the text as
// children, so that it can arrange the two.
NEventWeekAttributeDayGui* AddDay(eng::SceneObject& parent, const std::string& name, float y) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(parent, name, 0.0f, y);
    auto* day = object->AddComponent<NEventWeekAttributeDayGui>();
    day->m_Table = eng::Ref<eng::GuiTable>(object->AddComponent<eng::GuiTable>());
    day->m_spAttribute = eng::Ref<eng::GuiSprite>(
        NMessageBoxSlots::AddChild(*object, "spAttribute", -60.0f, 0.0f)->AddComponent<eng::GuiSprite>());
    day->m_lbAttribute =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "lbAttribute", 40.0f, 0.0f, 240));
    return day;
}

}  // namespace

void NEventWeekAttribute::RegisterTemplates() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NEventWeekAttribute>();
        page->m_TxEventTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEventTime", 250.0f));
        NEventWeekAttributeDayGui* day = AddDay(root, "AttributeDayEvent", 100.0f);
        page->m_AttributeDayEvent = eng::Ref<NEventWeekAttributeDayGui>(day);
        // The click goes to the day element and not to the page, because OnClick_OpenTable is the
        // element's operation.
        NMessageBoxSlots::AddButton(root, "Btn_OpenTable", 200.0f, 100.0f, day, "OnClick_OpenTable",
                                    "Label_Table");
        NMessageBoxSlots::AddButton(root, "Btn_Shotcut", 0.0f, -200.0f, page, "OnClick_Shotcut",
                                    "Label_Shortcut");
    });
    // This has to stay the same path, ending included, that OnClick_OpenTable puts together, or
    // the button would not find the table.
    NObjectTemplate::Register(
        std::string(NEventWeekAttributeDayGui::kTablePath) + ".prefab", "UI", [](eng::SceneObject& root) {
            auto* table = root.AddComponent<NEventWeekAttributeTableGui>();
            NMessageBoxSlots::BuildFrame(root, *table, 700, 600);
            table->m_TxEventTime =
                eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEventTime", 250.0f));
            // The rows are added from Monday on, and their place in m_DayGuis is the index
            // SetDayGui uses. Row 0 lies at 180, row 3 at 0 and row 6 at -180.
            for (int row = 0; row < 7; ++row) {
                table->m_DayGuis.emplace_back(
                    AddDay(root, "Day" + std::to_string(row), 180.0f - 60.0f * row));
            }
        });
}
