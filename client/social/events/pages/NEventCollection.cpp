/*
 * Shows the exchange event: how many event items the player holds, what they can be exchanged for
 * and where they are found. Start writes the period and calls Init, which reads the record's
 * numbered fields and adds one row per filled entry to two grids. The rows are kept in m_ItemList
 * and m_PlaceList. From then on UpdateGui and Update only pass the current record to those rows
 * and create none. The count held comes from the record's UserData1.
 */
#include "client/social/events/pages/NEventCollection.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/pages/NEventCollectionItem.h"
#include "client/social/events/pages/NEventCollectionPlace.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {

// Each path is used twice, to register the row template and to find it again in AddRow, so both
// uses must share the constant.
constexpr const char* kExchangeRowPath = "Resources/gui/event/NEventCollectionItem";
constexpr const char* kPlaceRowPath = "Resources/gui/event/NEventCollectionPlace";

// Adds a row made from the registered template to the grid and returns its component. The result
// is null when the grid or template is missing or the made object lacks the component; the callers
// then leave the row out of their lists. The object is switched on only once the component is
// found.
template <class Row>
Row* AddRow(eng::GuiGrid* grid, const char* path) {
    const std::optional<NObjectTemplate> row = NObjectTemplate::Find(path);
    if (!grid || !row) {
        return nullptr;
    }
    eng::SceneObject* made = NGuiBase::AddChild(&grid->Owner(), *row, false);
    Row* component = made ? made->GetComponent<Row>() : nullptr;
    if (component) {
        made->SetActive(true);
    }
    return component;
}

}  // namespace

// The line break stands before the tilde, so the end date starts the second line. Hour 9 is
// written as "09:00:00".
std::string NEventCollection::TwoLinePeriod(const NetEventInfo& info) {
    return eng::TextFormat::Format("{0} {1}\n ~ {2} {3}", info.beginDate.ToString("yyyy-MM-dd"),
                                   eng::TextFormat::Format("{0:00}:00:00", static_cast<int>(info.beginHour)),
                                   info.endDate.ToString("yyyy-MM-dd"),
                                   eng::TextFormat::Format("{0:00}:00:00", static_cast<int>(info.endHour)));
}

void NEventCollection::Start() {
    m_EventInfo = RunningEvent(NEventType::ExchangeObject);
    if (m_EventInfo && m_TxEventTime) {
        m_TxEventTime->SetText(TwoLinePeriod(*m_EventInfo));
    }
    Init();
}

// Call it once per page: it appends rows without removing earlier ones, so a second call would
// show each entry twice. Later changes go through UpdateGui.
void NEventCollection::Init() {
    // The item's icon and name come from the item table, not from the event, so they are filled
    // even when no event runs.
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        if (const auto row = data->FindItemData(
                static_cast<int>(NConstantsCS::EventGame::EVENT_EXCHANGEOBJECT_ITEM_INDEX))) {
            if (m_SpEventItem) {
                m_SpEventItem->SetSpriteName(row->GetItemSpriteName());
            }
            if (m_TxEventItemName) {
                m_TxEventItemName->SetText(row->GetItemNameNS());
            }
        }
    }
    m_EventInfo = RunningEvent(NEventType::ExchangeObject);
    if (!m_EventInfo) {
        return;
    }
    const NetEventInfo& info = *m_EventInfo;
    if (m_TxEventItemCount) {
        m_TxEventItemCount->SetText(NUtil::GetMoneyString(std::to_string(info.UserData1)));
    }
    // The placeholder object is only hidden; the rows themselves come from the registered
    // template.
    if (m_CollectionItemPrefab) {
        m_CollectionItemPrefab->SetActive(false);
    }
    for (int k = 0; k < 6; ++k) {
        // Exchange entries lie four fields apart, with the needed count first and the reward item
        // next: k = 0 reads fields 7 and 8, k = 1 reads 11 and 12, and k = 5 reads 27 and 28.
        CreateItem(k, info, info.DataAt(7 + 4 * k), info.DataAt(8 + 4 * k));
    }
    if (m_CollectionPlacePrefab) {
        m_CollectionPlacePrefab->SetActive(false);
    }
    for (int k = 0; k < 5; ++k) {
        // The five places use fields 1 to 5, just below the first exchange entry.
        CreatePlace(k, info, info.DataAt(1 + k));
    }
}

void NEventCollection::CreateItem(int index, const NetEventInfo& eventInfo, int needCount, int rewardItem) {
    // An entry needs both a count and a reward. A skipped one leaves no gap in the grid, but later
    // rows keep their own index: if entry 1 is empty, the second row shown still has index 2.
    if (needCount < 1 || rewardItem < 1) {
        return;
    }
    if (NEventCollectionItem* row = AddRow<NEventCollectionItem>(m_GridItem.Get(), kExchangeRowPath)) {
        row->Init(index, eventInfo, needCount, rewardItem);
        m_ItemList.emplace_back(row);
    }
}

void NEventCollection::CreatePlace(int index, const NetEventInfo& eventInfo, int rewardCount) {
    // A count below 1 means the place has no row; the index of the others still follows the field,
    // not the position in the grid.
    if (rewardCount < 1) {
        return;
    }
    if (NEventCollectionPlace* row = AddRow<NEventCollectionPlace>(m_GridPlace.Get(), kPlaceRowPath)) {
        row->Init(index, eventInfo, rewardCount);
        m_PlaceList.emplace_back(row);
    }
}

// Redraws from a freshly looked-up record. When the event no longer runs, m_EventInfo becomes null
// and the labels and rows keep what they last showed.
void NEventCollection::UpdateGui() {
    m_EventInfo = RunningEvent(NEventType::ExchangeObject);
    if (!m_EventInfo) {
        return;
    }
    if (m_TxEventItemCount) {
        m_TxEventItemCount->SetText(NUtil::GetMoneyString(std::to_string(m_EventInfo->UserData1)));
    }
    for (const eng::Ref<NEventCollectionItem>& row : m_ItemList) {
        if (NEventCollectionItem* item = row.Get()) {
            item->UpdateGui(m_EventInfo);
        }
    }
    for (const eng::Ref<NEventCollectionPlace>& row : m_PlaceList) {
        if (NEventCollectionPlace* place = row.Get()) {
            place->UpdateGui(*m_EventInfo);
        }
    }
}

void NEventCollection::Update() {
    // The base step looks the record up again when the store replaced its list.
    UpdateTime(m_EventInfo);
    // This test has to follow UpdateTime, which can change the record; the rows must get the
    // pointer as it stands after that step.
    if (!m_EventInfo) {
        return;
    }
    // Only the exchange rows are refreshed on each update; the place rows change in UpdateGui
    // alone.
    for (const eng::Ref<NEventCollectionItem>& row : m_ItemList) {
        if (NEventCollectionItem* item = row.Get()) {
            item->UpdateGui(m_EventInfo);
        }
    }
}

// Registers both row templates and the page. The builders connect each button by the name of its
// operation, and the exchange and shortcut buttons of the rows call the row component, not the
// page.
void NEventCollection::RegisterTemplates() {
    NObjectTemplate::Register(kExchangeRowPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NEventCollectionItem>();
        row->m_SpEventItem = eng::Ref<eng::GuiSprite>(
            NMessageBoxSlots::AddChild(root, "SpEventItem", -300.0f, 0.0f)->AddComponent<eng::GuiSprite>());
        row->m_TxCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxCount", -220.0f, 0.0f, 120));
        row->m_TxGet =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxGet", 100.0f, 0.0f, 160));
        row->m_BtnGet = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Get", 260.0f, 0.0f, row, "OnClick_Exchange", "Label_Exchange"));
        NEventPage::AddRewardSlots(root, -50.0f, row->m_RewardItem, row->m_RewardCard);
    });
    NObjectTemplate::Register(kPlaceRowPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NEventCollectionPlace>();
        row->m_SpIcon = eng::Ref<eng::GuiSprite>(
            NMessageBoxSlots::AddChild(root, "SpIcon", -150.0f, 0.0f)->AddComponent<eng::GuiSprite>());
        row->m_TxCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxCount", -80.0f, 0.0f, 80));
        row->m_TxPlaceName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxPlaceName", 40.0f, 0.0f, 160));
        NMessageBoxSlots::AddButton(root, "Btn_Shotcut", 160.0f, 0.0f, row, "OnClick_Shotcut",
                                    "Label_Shortcut");
    });
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NEventCollection>();
        page->m_SpEventItem = eng::Ref<eng::GuiSprite>(
            NMessageBoxSlots::AddChild(root, "SpEventItem", -400.0f, 250.0f)->AddComponent<eng::GuiSprite>());
        page->m_TxEventItemName = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(root, "TxEventItemName", -300.0f, 250.0f, 200));
        page->m_TxEventItemCount = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(root, "TxEventItemCount", -100.0f, 250.0f, 120));
        page->m_TxEventTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxEventTime", 250.0f, 250.0f, 300));
        // Both grids are built the same way, so the loop carries pointers to the page's fields and
        // fills them through those. The first pass sets m_GridItem and the hidden "GridItemPrefab"
        // object, the second m_GridPlace and "GridPlacePrefab".
        for (auto [name, x, grid, prefab] :
             {std::tuple{"GridItem", -150.0f, &page->m_GridItem, &page->m_CollectionItemPrefab},
              std::tuple{"GridPlace", 350.0f, &page->m_GridPlace, &page->m_CollectionPlacePrefab}}) {
            eng::SceneObject* object = NMessageBoxSlots::AddChild(root, name, x, 100.0f);
            auto* layout = object->AddComponent<eng::GuiGrid>();
            layout->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
            *grid = eng::Ref<eng::GuiGrid>(layout);
            *prefab = eng::Ref<eng::SceneObject>(
                NMessageBoxSlots::AddChild(root, std::string(name) + "Prefab", 0.0f, 0.0f));
        }
    });
}
