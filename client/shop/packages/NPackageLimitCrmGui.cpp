/*
 * Adds a period text and a grid of buy rows to the offer widget. There are two depths of refresh:
 * UpdateGui redraws the rows that exist, while UpdateProductLimit destroys them and builds new
 * ones from the running events. Update does both once after a data write. The dialog's redraw
 * after a purchase calls UpdateGui alone, so the rows stay in place and only their contents
 * change.
 */
#include "client/shop/packages/NPackageLimitCrmGui.h"

#include "client/base/NUtil.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NEventInven.h"
#include "client/wire/NEventType.h"
#include "client/shop/packages/NPackageProductLimit.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/text/TextFormat.h"

// Replaces the base version rather than calling it, since that would clear the flag and the rows
// would not be built.
void NPackageLimitCrmGui::Update() {
    if (m_NeedUpdate) {
        m_NeedUpdate = false;
        UpdateGui();
        UpdateProductLimit();
    }
}

void NPackageLimitCrmGui::UpdateGui() {
    NPackageCrmGui::UpdateGui();
    for (const eng::Ref<NPackageProductLimit>& row : m_ProductLimitList) {
        // The references are checked one by one because a row's object may have been destroyed
        // since it was listed.
        if (NPackageProductLimit* shown = row.Get()) {
            shown->UpdateGui();
        }
    }
}

void NPackageLimitCrmGui::UpdateProductLimit() {
    const NEventInven* events = NEventInven::sm_Instance.Get();
    if (eng::GuiLabel* period = m_TxPackageLimitTime.Get(); period && events) {
        // The label takes its dates from a single event, whereas the rows below cover the whole
        // list. With no such event running the label keeps the text it had.
        if (const NetEventInfo* running = events->GetEnableEvent(NEventType::PurchaseTime)) {
            period->SetText(eng::TextFormat::Format(NUtil::Localize("Fomat_Package_Period"),
                                                    running->beginDate.ToString("yyyy/MM/dd"),
                                                    running->endDate.ToString("yyyy/MM/dd")));
        }
    }
    // Old rows go before new ones are made, so a second data write does not double them. If the
    // events, the grid or the row template are missing, the list simply ends up empty.
    for (const eng::Ref<NPackageProductLimit>& row : m_ProductLimitList) {
        if (NPackageProductLimit* old = row.Get()) {
            eng::World::Destroy(&old->Owner());
        }
    }
    m_ProductLimitList.clear();
    eng::GuiGrid* grid = m_UIGrid.Get();
    if (events && grid && m_Child) {
        for (const NetEventInfo* event : events->GetEnableEventList(NEventType::PurchaseTime)) {
            if (!event) {
                continue;
            }
            eng::SceneObject* made = NGuiBase::AddChild(&grid->Owner(), *m_Child, false);
            if (!made) {
                continue;
            }
            made->SetActive(true);
            if (NPackageProductLimit* row = made->GetComponent<NPackageProductLimit>()) {
                // The row keeps its own copy of the event and does not depend on the inventory's
                // pointer. It must be set before UpdateGui, which does nothing for a row without
                // an event.
                row->m_EventInfo = *event;
                row->UpdateGui();
                m_ProductLimitList.emplace_back(row);
            }
        }
    }
    // The grid is laid out once after the last row is in, and the scroll view is reset after that
    // so it starts from the final layout.
    if (grid) {
        grid->Reposition();
    }
    if (eng::GuiScrollView* scroll = m_UIScrollView.Get()) {
        scroll->ResetPosition();
    }
}

void NPackageLimitCrmGui::RegisterTemplate() {
    NObjectTemplate::Register(kLimitPath, "UI", [](eng::SceneObject& root) {
        auto* widget = root.AddComponent<NPackageLimitCrmGui>();
        BuildParts(root, *widget);
        widget->m_TxPackageLimitTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txPackageLimitTime", 160.0f));
        eng::SceneObject* view = NMessageBoxSlots::AddChild(root, "ScrollView", 0.0f, 100.0f);
        widget->m_UIScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
        eng::SceneObject* rows = eng::SceneObject::Create("Grid", view);
        auto* grid = rows->AddComponent<eng::GuiGrid>();
        // Rows run downwards in cells 60 high, so five of them take 300.
        grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
        grid->SetCellWidth(700.0f);
        grid->SetCellHeight(60.0f);
        widget->m_UIGrid = eng::Ref<eng::GuiGrid>(grid);
        widget->m_Child = NObjectTemplate::Find(NPackageProductLimit::kRowPath);
    });
}
