/*
 * Builds the merit page from the running event's record and keeps it current. Start looks the
 * record up and Init lays out the held item count, the heroes and the reward rows; UpdateGui later
 * fetches the record again and hands it to the rows kept in m_ItemList. The record is the one
 * source for all of it: its data fields name heroes, costs and rewards, and UserData1 is the
 * number of merit items held. RegisterTemplates supplies the hero, row and page templates, and
 * must have run before Init can add heroes or rows.
 */
#include "client/social/events/pages/NEventSpecialMeritGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/books/NCollectDlg.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/social/NEventInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/pages/NEventCollection.h"
#include "client/social/events/pages/NEventSpecialMeritRewardGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

namespace {

constexpr const char* kMeritHeroPath = "Resources/gui/event/NEventSpecialMeritHero";
constexpr const char* kMeritRowPath = "Resources/gui/event/NEventSpecialMeritRewardGui";

}  // namespace

void NEventSpecialMeritGui::Start() {
    // Null when no such event runs; Init then returns at once and the page stays without heroes or
    // rewards.
    m_EventInfo = RunningEvent(NEventType::SpecialMerit);
    if (m_EventInfo && m_TxEventTime) {
        m_TxEventTime->SetText(NEventCollection::TwoLinePeriod(*m_EventInfo));
    }
    Init();
}

// Puts the held merit items in the slot, both on the first layout and on each refresh that finds a
// record.
void NEventSpecialMeritGui::ShowHeldItems() {
    NUpdateItemInfo* slot = m_EventItem.Get();
    if (!slot || !m_EventInfo) {
        return;
    }
    // The item instance is made on the first call only; later calls find it in the slot and just
    // change its count. If the item row can't be found the slot is cleared below, and the next
    // call tries again.
    if (!slot->Item_Inst()) {
        if (auto row = NEventSpecialMeritRewardGui::EventItemData()) {
            slot->SetItem_Inst(std::make_shared<NItemInstance>(std::move(row)));
        }
    }
    if (const std::shared_ptr<NItemInstance>& item = slot->Item_Inst()) {
        item->SetItemCount(m_EventInfo->UserData1);
        slot->ReflashItem();
    } else {
        slot->InitItemInfo();
    }
}

// Meant to run once per page: heroes and rows are added to the grids and to m_ItemList, and
// nothing here removes earlier ones.
void NEventSpecialMeritGui::Init() {
    if (!m_EventInfo) {
        return;
    }
    ShowHeldItems();
    // Data fields 1 to 5 each name a hero group.
    for (int n = 1; n <= 5; ++n) {
        CreateHero(n - 1, m_EventInfo->DataAt(n));
    }
    // The grid is laid out once, after its last child is in.
    if (eng::GuiGrid* grid = m_HeroGrid.Get()) {
        grid->Reposition();
    }
    // Each reward takes three fields, cost, reward id and limit: k = 0 reads 6 and 7, k = 1 reads
    // 9 and 10, k = 2 reads 12 and 13. The limits in 8, 11 and 14 are read by the row itself.
    for (int k = 0; k < 3; ++k) {
        CreateItem(k, m_EventInfo->DataAt(6 + 3 * k), m_EventInfo->DataAt(7 + 3 * k));
    }
    if (eng::GuiGrid* grid = m_Grid.Get()) {
        grid->Reposition();
    }
}

// Shows one card for a hero group. m_HeroPrefab only has to be set; the object that appears is
// built from the registered template. An unknown group adds nothing.
void NEventSpecialMeritGui::CreateHero(int, int hero_index) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::optional<NObjectTemplate> hero = NObjectTemplate::Find(kMeritHeroPath);
    if (!m_HeroPrefab || !m_HeroGrid || !data || !hero) {
        return;
    }
    const std::vector<std::shared_ptr<const NCardData>> group = data->FindCardGroupList(hero_index, true);
    std::shared_ptr<const NCardData> shown;
    // Picks the row with the highest initial grade. The comparison is strict, so the first of
    // equals wins: grades 3, 5, 5 show the second row.
    for (const std::shared_ptr<const NCardData>& row : group) {
        if (row && (!shown || row->m_InitGrade > shown->m_InitGrade)) {
            shown = row;
        }
    }
    if (!shown) {
        return;
    }
    eng::SceneObject* made = NGuiBase::AddChild(&m_HeroGrid->Owner(), *hero, false);
    NUpdateCardInstInfo* card = made ? made->GetComponentInChildren<NUpdateCardInstInfo>(true) : nullptr;
    if (!card) {
        return;
    }
    made->SetActive(true);
    card->SetCard_Data(shown);
    // The event's heroes are shown, not chosen: no touch reaches them.
    for (eng::GuiWidget* widget : made->GetComponentsInChildren<eng::GuiWidget>(true)) {
        widget->SetCollider(false);
    }
}

// A cost or reward id below 1 marks an unused slot and gets no row. The index is the slot's
// number, not the row's place in the grid, so with the second slot unused the third still has
// index 2 and reads its own limit and count.
void NEventSpecialMeritGui::CreateItem(int index, int needCount, int reward) {
    const std::optional<NObjectTemplate> row = NObjectTemplate::Find(kMeritRowPath);
    if (!m_Grid || !m_Prefab || !row || reward < 1 || needCount < 1 || !m_EventInfo) {
        return;
    }
    eng::SceneObject* made = NGuiBase::AddChild(&m_Grid->Owner(), *row, false);
    NEventSpecialMeritRewardGui* item = made ? made->GetComponent<NEventSpecialMeritRewardGui>() : nullptr;
    if (!item) {
        return;
    }
    made->SetActive(true);
    item->Init(index, *m_EventInfo, needCount, reward);
    m_ItemList.emplace_back(item);
}

// Collects the event's stages for the collect dialog. Ids without stage data are skipped, and when
// none is left no dialog opens.
void NEventSpecialMeritGui::OnClick_OpenCollect() {
    NEventInven* events = NEventInven::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!m_EventInfo || !events || !data) {
        return;
    }
    const std::optional<std::vector<int>> ids = events->GetEvent_StageDataIndex(NEventType::SpecialMerit);
    if (!ids) {
        return;
    }
    NCollectDlg::StageList stages;
    for (int id : *ids) {
        if (auto stage = data->FindStageData(id)) {
            stages.emplace_back(stage);
        }
    }
    if (!stages.empty()) {
        NCollectDlg::OpenColletDlg(stages, NUtil::Localize("Event_SpecialMerit"));
    }
}

void NEventSpecialMeritGui::UpdateGui() {
    // Looked up again: the store may have replaced its list since the page started.
    m_EventInfo = RunningEvent(NEventType::SpecialMerit);
    if (!m_EventInfo) {
        return;
    }
    // Rows keep their own copy of the record, so each must be given the new one. Once the event is
    // gone this is not reached, and the rows keep their last look.
    for (const eng::Ref<NEventSpecialMeritRewardGui>& row : m_ItemList) {
        if (NEventSpecialMeritRewardGui* item = row.Get()) {
            item->UpdateGui(m_EventInfo);
        }
    }
    ShowHeldItems();
}

void NEventSpecialMeritGui::RegisterTemplates() {
    NObjectTemplate::Register(kMeritHeroPath, "UI",
                              [](eng::SceneObject& root) { NEventPage::AddShownHero(root); });
    NObjectTemplate::Register(kMeritRowPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NEventSpecialMeritRewardGui>();
        row->m_EventItem = eng::Ref<NUpdateItemInfo>(
            NMessageBoxSlots::AddChild(root, "EventItem", -300.0f, 0.0f)->AddComponent<NUpdateItemInfo>());
        row->m_lbCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbCount", -200.0f, 0.0f, 160));
        row->m_lbGet =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbGet", 100.0f, 0.0f, 160));
        // The button names its handler by text, so the string has to match the operation listed in
        // the row's header.
        row->m_BtnGet = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Get", 260.0f, 0.0f, row, "OnClick_Exchange", "Label_Exchange"));
        NEventPage::AddRewardSlots(root, -50.0f, row->m_RewardItem, row->m_RewardCard);
    });
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NEventSpecialMeritGui>();
        page->m_TxEventTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEventTime", 250.0f));
        page->m_EventItem = eng::Ref<NUpdateItemInfo>(
            NMessageBoxSlots::AddChild(root, "EventItem", -400.0f, 200.0f)->AddComponent<NUpdateItemInfo>());
        // The tuples carry pointers to the page's fields, so one loop fills both grid and prefab
        // pairs. The prefab objects are empty and inactive; CreateHero and CreateItem only test
        // that they are set.
        for (auto [name, y, grid, prefab] :
             {std::tuple{"HeroGrid", 120.0f, &page->m_HeroGrid, &page->m_HeroPrefab},
              std::tuple{"Grid", -60.0f, &page->m_Grid, &page->m_Prefab}}) {
            eng::SceneObject* object = NMessageBoxSlots::AddChild(root, name, 0.0f, y);
            auto* layout = object->AddComponent<eng::GuiGrid>();
            // One side is made a std::string so that the characters are compared; two plain C
            // strings would compare addresses. "Grid" gives a vertical list, "HeroGrid" a
            // horizontal one.
            layout->SetArrangement(name == std::string("Grid") ? eng::GuiGrid::Arrangement::Vertical
                                                               : eng::GuiGrid::Arrangement::Horizontal);
            *grid = eng::Ref<eng::GuiGrid>(layout);
            *prefab = eng::Ref<eng::SceneObject>(
                NMessageBoxSlots::AddChild(root, std::string(name) + "Prefab", 0.0f, 0.0f));
            (*prefab)->SetActive(false);
        }
        NMessageBoxSlots::AddButton(root, "Btn_OpenCollect", 400.0f, 200.0f, page, "OnClick_OpenCollect",
                                    "Label_Stage");
    });
}
