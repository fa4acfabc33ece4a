/*
 * Runs the page where a hero is claimed for event materials gathered from a list of stages. Start
 * shows the period, the hero and the material, then UpdateCount sets the held amount and the claim
 * button, and UpdateStage fills the stage list. In the record, eventNum is the hero's card index,
 * Data3 the material item and Data4 the amount needed. A claim goes out through SendClaim with the
 * chosen stacks, and UpdateCount runs when it is sent and again when it is answered. m_LastSelect
 * links the stage list to the move button.
 */
#include "client/social/events/pages/NEventAdventStage.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NStageData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/books/NCollectDlg.h"
#include "client/items/books/NCollectStageObjGui.h"
#include "client/model/items/NItemInven.h"
#include "client/model/social/NEventInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/text/TextFormat.h"

namespace {

// Shared by the registration and the lookup below; the two must use the same key.
constexpr const char* kAdventHeroPath = "Resources/gui/event/NEventAdventStageHero";

void Notify(const char* textKey) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(textKey), nullptr,
                                  "");
}

}  // namespace

void NEventAdventStage::Start() {
    // Built from the template only if no card is set yet, so a card already in place is kept. The
    // lookup passes true to include inactive children.
    if (!m_RewardCard && m_CardInfoParent && m_CardInfoPrefab) {
        if (eng::SceneObject* made = NGuiBase::AddChild(m_CardInfoParent.Get(), *m_CardInfoPrefab, false)) {
            m_RewardCard =
                eng::Ref<NUpdateCardInstInfo>(made->GetComponentInChildren<NUpdateCardInstInfo>(true));
        }
    }
    m_EventInfo = RunningEvent(NEventType::AdventStage);
    if (!m_EventInfo) {
        return;
    }
    if (eng::GuiLabel* label = m_TxEventTime.Get()) {
        label->SetText(PeriodWithHours(*m_EventInfo));
    }
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        // Either row may be missing: without the hero the description is blank, and the null row
        // is handed on to the widget.
        const std::shared_ptr<const NCardData> hero = data->FindCardData(m_EventInfo->eventNum);
        const std::shared_ptr<const NItemData> material = data->FindItemData(m_EventInfo->Data3);
        if (eng::GuiLabel* label = m_TxEventDesc.Get()) {
            label->SetText(hero ? eng::TextFormat::Format(NUtil::Localize("Event_AdventStage_RewardDesc"),
                                                          NUtil::Localize(hero->GetCardGradeNameNS()))
                                : std::string());
        }
        if (NUpdateCardInstInfo* card = m_RewardCard.Get()) {
            card->SetCard_Data(hero);
        }
        if (NUpdateItemInfo* item = m_MatItem.Get()) {
            item->SetItem_Data(material);
        }
    }
    UpdateCount();
    UpdateStage();
}

void NEventAdventStage::UpdateCount() {
    // Taken afresh because this also runs from a claim's reply, by which time the store may have
    // replaced its list.
    m_EventInfo = RunningEvent(NEventType::AdventStage);
    if (!m_EventInfo) {
        return;
    }
    const std::int64_t needed = m_EventInfo->Data4;
    const std::int64_t held = NItemInven::Instance().GetNetUseMaterialsCount(m_EventInfo->Data3);
    if (eng::GuiLabel* label = m_MatItemCount.Get()) {
        label->SetText(eng::TextFormat::Format("{0} / {1}", held, needed));
    }
    if (eng::GuiButton* button = m_btnGet.Get()) {
        // With 12 held and 10 needed the label reads "12 / 10" and the button is on. It goes off
        // while a claim is under way, even if enough material is left for another.
        button->SetIsEnabled(held >= needed && !m_Requesting);
    }
}

bool NEventAdventStage::IsTryStage(const NStageData* data) {
    return NCollectDlg::IsTryStage(data);
}

// Rebuilds the list from the event's stage ids, reusing existing rows. It gives up without
// touching the list if the grid, the row template, either store or the id list is missing.
void NEventAdventStage::UpdateStage() {
    eng::GuiGrid* grid = m_UIGrid.Get();
    NEventInven* events = NEventInven::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!grid || !m_StagePrepab || !events || !data) {
        return;
    }
    const std::optional<std::vector<int>> ids = events->GetEvent_StageDataIndex(NEventType::AdventStage);
    if (!ids) {
        return;
    }
    // Existing rows are switched off first and then taken back one by one, so a refresh creates
    // rows only when there are too few, and surplus ones stay hidden.
    NGuiBase::UnActiveChild(grid);
    NCollectStageObjGui* picked = nullptr;
    for (int id : *ids) {
        const std::shared_ptr<const NStageData> stage = data->FindStageData(id);
        if (!stage) {
            continue;
        }
        eng::SceneObject* object = NGuiBase::GetUnActiveChild(grid);
        if (!object) {
            object = NGuiBase::AddChild(&grid->Owner(), *m_StagePrepab, false);
        }
        NCollectStageObjGui* row = object ? object->GetComponent<NCollectStageObjGui>() : nullptr;
        if (!row) {
            continue;
        }
        // Switched on at once: the next pass asks for an inactive child and would otherwise be
        // given this same row again.
        object->SetActive(true);
        object->SetParent(&grid->Owner(), false);
        // The handler holds a reference that is checked on each call, not a bare pointer, so a
        // click after the page is gone does nothing.
        row->m_SelectHandler = [self = eng::Ref<NEventAdventStage>(this)](NCollectStageObjGui* gui) {
            if (NEventAdventStage* page = self.Get()) {
                page->SelectedStage(gui);
            }
        };
        row->UpdateGui(stage);
        // The first stage in the list that passes the try check becomes the default choice.
        if (!picked && IsTryStage(stage.get())) {
            picked = row;
        }
    }
    grid->Reposition();
    if (eng::GuiScrollView* view = m_UIScrollView.Get()) {
        view->ResetPosition();
    }
    // A selection made earlier is kept over a refresh. If no stage can be tried, null is passed,
    // which leaves nothing selected.
    if (!m_LastSelect) {
        SelectedStage(picked);
    }
}

void NEventAdventStage::SelectedStage(NCollectStageObjGui* gui) {
    m_LastSelect = gui ? eng::Ref<NCollectStageObjGui>(gui) : eng::Ref<NCollectStageObjGui>();
    NCollectDlg::PlaceSelectedMark(m_SelectedMark.Get(), gui);
}

void NEventAdventStage::OnClick_Move() {
    NCollectStageObjGui* row = m_LastSelect.Get();
    // With no row selected, MoveToStage is given null.
    NCollectDlg::MoveToStage(row ? row->StageData() : nullptr);
}

void NEventAdventStage::OnClick_Get() {
    m_EventInfo = RunningEvent(NEventType::AdventStage);
    if (!m_EventInfo || m_Requesting) {
        return;
    }
    // The stacks are chosen at the click, not taken from the last count shown, because the
    // inventory may have changed since.
    const std::optional<std::vector<NetUseMaterial>> materials =
        NItemInven::Instance().GetNetUseMaterials(m_EventInfo->Data3, m_EventInfo->Data4);
    std::int64_t paid = 0;
    for (const NetUseMaterial& material : materials ? *materials : std::vector<NetUseMaterial>{}) {
        paid += material.UseCount;
    }
    // The stacks must cover the whole price: with 30 needed, stacks of 20 and 5 add up to 25 and
    // the claim is refused with a notice.
    if (!materials || materials->empty() || paid < m_EventInfo->Data4) {
        Notify("Event_AdventStage_ShotMat");
        return;
    }
    if (SendClaim(
            *this, m_Requesting, NEventType::AdventStage, static_cast<int>(m_EventInfo->eventNum), 0,
            [self = eng::Ref<NEventAdventStage>(this)] {
                if (NEventAdventStage* page = self.Get()) {
                    page->UpdateCount();
                }
            },
            *materials)) {
        // Redrawn straight after sending, while m_Requesting is set, so the button goes off. The
        // callback redraws it once the flag has been cleared, which can turn it on again.
        UpdateCount();
    }
}

void NEventAdventStage::RegisterTemplates() {
    // Comes before the page, whose builder looks this template up; if the lookup finds nothing,
    // Start builds no hero card.
    NObjectTemplate::Register(kAdventHeroPath, "UI",
                              [](eng::SceneObject& root) { NEventPage::AddShownHero(root); });
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NEventAdventStage>();
        page->m_TxEventTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEventTime", 250.0f));
        page->m_TxEventDesc =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEventDesc", 210.0f));
        page->m_CardInfoParent =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "CardInfo", -350.0f, 100.0f));
        page->m_CardInfoPrefab = NObjectTemplate::Find(kAdventHeroPath);
        page->m_MatItem = eng::Ref<NUpdateItemInfo>(
            NMessageBoxSlots::AddChild(root, "MatItem", -350.0f, -60.0f)->AddComponent<NUpdateItemInfo>());
        page->m_MatItemCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbMatCount", -350.0f, -120.0f, 160));
        page->m_btnGet = eng::Ref<eng::GuiButton>(
            NMessageBoxSlots::AddButton(root, "Btn_Get", -350.0f, -180.0f, page, "OnClick_Get", "Label_Get"));
        eng::SceneObject* view = NMessageBoxSlots::AddChild(root, "ScrollView", 150.0f, 0.0f);
        page->m_UIScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
        eng::SceneObject* object = NMessageBoxSlots::AddChild(*view, "Grid", 0.0f, 150.0f);
        auto* grid = object->AddComponent<eng::GuiGrid>();
        grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
        page->m_UIGrid = eng::Ref<eng::GuiGrid>(grid);
        // The row template must be registered before this builder runs, or UpdateStage has nothing
        // to build rows from and returns early.
        page->m_StagePrepab = NObjectTemplate::Find(NCollectStageObjGui::kPath);
        eng::SceneObject* mark = NMessageBoxSlots::AddChild(root, "SelectedMark", 0.0f, 0.0f);
        // Hidden from the start, since no stage is selected until UpdateStage has run.
        mark->SetActive(false);
        page->m_SelectedMark = eng::Ref<eng::SceneObject>(mark);
        NMessageBoxSlots::AddButton(root, "Btn_Move", 150.0f, -220.0f, page, "OnClick_Move", "Label_Move");
    });
}
