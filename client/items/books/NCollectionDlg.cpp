/*
 * Lists one category's collection sets, shows the selected set's description and reward, and asks
 * for that reward to be taken. A tab change rebuilds the list through UpdateGui, which ends in
 * UpdateSelete, and that redraws the reward slots and the take button. The selection is held as a
 * data key rather than a row, because rows are pooled and reused for other sets. Start must have
 * gathered the usable reward slots before a reward can be shown.
 */
#include "client/items/books/NCollectionDlg.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCollectData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/books/NCollectGroupGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NCollectionInven.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

// What a reward slot shows for one reward: an item row (wealth stands as its item row) or a hero row.
struct Shown {
    std::shared_ptr<const NItemData> item;
    std::shared_ptr<const NCardData> card;
};

// Fills one of the two fields at most. A reward with several cards or items is represented by its
// first, and one with none, or of a kind not listed, comes back empty, which UpdateReward takes as
// nothing to show.
Shown ShownOf(const NRewardData::NRewardBase& reward) {
    Shown shown;
    switch (reward.Reposit()) {
        case NRewardReposit::CardInven: {
            const auto cards = reward.GetCards();
            if (!cards.empty()) {
                shown.card = cards.front();
            }
            break;
        }
        case NRewardReposit::ItemInven: {
            const auto items = reward.GetItems();
            if (!items.empty()) {
                shown.item = items.front();
            }
            break;
        }
        case NRewardReposit::GoldInven:
        case NRewardReposit::RubyInven:
        case NRewardReposit::FlagInven:
        case NRewardReposit::CrystalInven:
        case NRewardReposit::DiamondInven:
        case NRewardReposit::HonorInven:
        case NRewardReposit::LightKeyInven:
        case NRewardReposit::ScalesInven:
        case NRewardReposit::SealInven:
        case NRewardReposit::TrophyInven:
        case NRewardReposit::Scales2Inven:
        case NRewardReposit::Scales3Inven:
            // Wealth is turned into its item row, so that the same item widget can draw it as
            // well.
            shown.item = NConstants::GetWealthData(reward.Reposit());
            break;
        default:
            break;
    }
    return shown;
}

// The categories (1-based) holding a set that is complete and not taken, book sets included.
std::set<int> CompleteCategories(NDataManager& data) {
    std::set<int> complete;
    for (const auto& [key, row] : data.DATA_COLLECT_MAP()) {
        // One complete set settles its category, so the progress of that category's remaining sets
        // is not worked out.
        if (row && !complete.contains(row->m_Catergory) &&
            NCollectionInven::ProgressValue(row.get()) >= 1.0f) {
            complete.insert(row->m_Catergory);
        }
    }
    return complete;
}

}  // namespace

void NCollectionDlg::Awake() {
    NGuiBase::Awake();
    // Set in Awake so that rows can reach the dialog from their click handler.
    sm_Instance = eng::Ref<NCollectionDlg>(this);
}

void NCollectionDlg::Start() {
    NGuiBase::Start();
    // Rebuilt from nothing, so a slot is not listed twice.
    m_RewardGOs.clear();
    for (const auto& slot : m_Rewards) {
        eng::SceneObject* object = slot.Get();
        if (!object) {
            continue;
        }
        NUpdateItemInfo* item = object->GetComponentInChildren<NUpdateItemInfo>(true);
        NUpdateCardInstInfo* card = object->GetComponentInChildren<NUpdateCardInstInfo>(true);
        if (!item || !card) {
            // A slot lacking either widget could not show both kinds of reward. It is hidden and
            // left out, so UpdateReward need not reckon with it.
            object->SetActive(false);
            continue;
        }
        m_RewardGOs.push_back({slot, eng::Ref<NUpdateItemInfo>(item), eng::Ref<NUpdateCardInstInfo>(card)});
    }
    if (!m_Toggles.empty() && m_Toggles.front().Get()) {
        // Turns the first tab on. The category is still None at this point, so when the toggle
        // reports the change, OnChage_Toggle sees a new category and builds the list.
        m_Toggles.front()->Set(true);
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->Account1stDone(NAccount1st::Collection);
    }
}

void NCollectionDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Cleared only if it still points here, so that destroying an old dialog does not drop a newer
    // one's registration.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NCollectionDlg::OnChage_Toggle(int index) {
    if (index < 0 || index >= static_cast<int>(m_Toggles.size())) {
        return;
    }
    eng::GuiToggle* toggle = m_Toggles[static_cast<std::size_t>(index)].Get();
    // A toggle that has just gone off is ignored, and so is a report for the category already
    // shown. Only the newly chosen tab rebuilds the list.
    if (!toggle || !toggle->Value() || index == static_cast<int>(m_Category)) {
        return;
    }
    m_Category = static_cast<CollectCategory>(index);
    UpdateGui(true);
}

void NCollectionDlg::UpdateGui(bool RefeshSeleteData) {
    ++m_Redraws;
    NDataManager* data = NDataManager::sm_Instance.Get();
    eng::GuiTable* table = m_Table.Get();
    if (!data || !table || !m_CollectPrefab) {
        return;
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->RequestExistedCardList(false);
    }
    if (NCollectionInven* state = NCollectionInven::sm_Instance.Get();
        state && state->RequestCollectInfo(false)) {
        return;
    }
    // Puts the old rows back in the pool by deactivating them. The loop below reuses them and
    // instantiates a new row only when none is left.
    UnActiveChild(&table->Owner());
    std::vector<std::shared_ptr<const NCollectData>> listed;
    for (const auto& [key, row] : data->DATA_COLLECT_MAP()) {
        if (row && row->m_CollectType != NCollect::Collect_Book &&
            row->m_Catergory == static_cast<int>(m_Category) + 1) {
            listed.push_back(row);
        }
    }
    UpdateCategoryMarks();
    // Progress values are finite (a set asking for nothing is at 0), so the order is well defined; a stable
    // sort keeps table order among equals.
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
        // Higher progress comes first: sets at 0.5, 1.0 and 0.5 are listed as the 1.0 set, then
        // the two others in table order.
        return NCollectionInven::ProgressValue(a.get()) > NCollectionInven::ProgressValue(b.get());
    });
    for (const auto& set : listed) {
        eng::SceneObject* object = GetUnActiveChild<NCollectGroupGui>(&table->Owner());
        if (!object) {
            object = m_CollectPrefab->Instantiate(&table->Owner());
        }
        NCollectGroupGui* row = object ? object->GetComponent<NCollectGroupGui>() : nullptr;
        if (!row) {
            continue;
        }
        // The row is active before the selection is drawn, because FindNCollectGroupGui passes
        // over inactive rows.
        object->SetActive(true);
        row->Set(set);
    }
    table->Reposition();
    if (eng::GuiScrollView* scroll = m_Scroll.Get()) {
        scroll->ResetPosition();
    }
    if (RefeshSeleteData && !listed.empty()) {
        // The first entry after sorting becomes the selection. Without the refresh flag the old
        // key stays, even if its set is not in this list.
        m_SeletedDataKey = listed.front()->m_Index;
    }
    // Comes last, since it needs the rows in place and the key settled.
    UpdateSelete();
}

void NCollectionDlg::UpdateCategoryMarks() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    const std::set<int> complete = CompleteCategories(*data);
    for (std::size_t i = 0; i < m_NewMarks.size(); ++i) {
        if (eng::SceneObject* mark = m_NewMarks[i].Get()) {
            // Marks are indexed from 0 and categories from 1, so mark 0 answers for category 1.
            mark->SetActive(complete.contains(static_cast<int>(i) + 1));
        }
    }
}

void NCollectionDlg::UpdateGui_Datakey(std::int32_t data_key) {
    ++m_Redraws;
    m_FocusedKey = data_key;
    // The set may belong to a category not shown now. Then there is no row to redraw, but the
    // selection and the marks are still brought up to date.
    if (NCollectGroupGui* row = FindNCollectGroupGui(data_key)) {
        row->UpdateGui();
    }
    UpdateSelete();
    UpdateCategoryMarks();
}

NCollectGroupGui* NCollectionDlg::FindNCollectGroupGui(int data_key) const {
    eng::GuiTable* table = m_Table.Get();
    if (!table) {
        return nullptr;
    }
    for (int i = 0; i < table->Owner().ChildCount(); ++i) {
        eng::SceneObject* child = table->Owner().GetChild(i);
        // Pooled rows keep the data of the set they last showed. Without the active test, such a
        // hidden row could be found in place of the visible one.
        NCollectGroupGui* row =
            child && child->ActiveSelf() ? child->GetComponent<NCollectGroupGui>() : nullptr;
        if (row && row->Data() && row->Data()->m_Index == data_key) {
            return row;
        }
    }
    return nullptr;
}

void NCollectionDlg::SeleteCollectData(const NCollectData* data) {
    // Null selects key 0.
    m_SeletedDataKey = data ? data->m_Index : 0;
    UpdateSelete();
}

void NCollectionDlg::UpdateSelete() {
    // Every slot is hidden first and UpdateReward shows only those it fills. A set without a
    // reward, or with fewer than the last one, therefore leaves no old reward behind.
    for (const RewardGO& slot : m_RewardGOs) {
        if (eng::SceneObject* object = slot.go.Get()) {
            object->SetActive(false);
        }
    }
    if (NCollectGroupGui* row = FindNCollectGroupGui(m_SeletedDataKey); row && row->m_TgSelected.Get()) {
        row->m_TgSelected->Set(true);
    }
    std::string desc;
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The key is looked up in the data, not in the list, so the description and reward also appear
    // for a set without a visible row. An unknown key clears the description.
    if (const auto set = data ? data->FindCollectData(m_SeletedDataKey) : nullptr) {
        desc = NUtil::Localize(set->m_DescNS);
        UpdateReward(data->FindRewardData(set->m_RewardID).get());
    }
    if (eng::GuiTable* rewards = m_RewardTable.Get()) {
        // Laid out after the slots have been shown or hidden, so that the table works with their
        // final state.
        rewards->Reposition();
    }
    if (eng::GuiLabel* label = m_SeleteDesc.Get()) {
        label->SetText(desc);
    }
    UpdateTakeButton();
}

void NCollectionDlg::UpdateReward(const NRewardData* rewardData) {
    if (!rewardData) {
        return;
    }
    // Counts filled slots, not rewards. With gold, a reward that shows nothing and a hero, gold
    // takes slot 0 and the hero slot 1. Rewards beyond the last slot are dropped.
    std::size_t next = 0;
    for (const auto& reward : rewardData->m_Rewards) {
        if (!reward) {
            continue;
        }
        // Each slot shows its own reward only: a reward that shows nothing takes no slot.
        const Shown shown = ShownOf(*reward);
        if ((!shown.item && !shown.card) || next >= m_RewardGOs.size()) {
            continue;
        }
        const RewardGO& slot = m_RewardGOs[next++];
        NUpdateItemInfo* item = slot.item.Get();
        NUpdateCardInstInfo* card = slot.card.Get();
        if (eng::SceneObject* object = slot.go.Get()) {
            object->SetActive(true);
        }
        if (shown.item) {
            if (card) {
                card->InitCardInfo();
                // Both widgets share one slot, so the one not needed is reset and disabled.
                // Otherwise it could still show the reward of the set selected before.
                card->SetEnabled(false);
            }
            if (item) {
                auto instance = std::make_shared<NItemInstance>(shown.item);
                // The instance exists only for display. It carries the reward's minimum count.
                instance->SetItemCount(reward->GetCount(NRewardData::NRewardBase::CountType::Min));
                item->m_NameType = NUpdateItemInfo::RewardNameTypeOf(shown.item->m_ItemType);
                // The widget's settings are in place before it receives the item, so that it can
                // draw with them straight away.
                item->SetEnabled(true);
                item->m_bTextValue = true;
                item->SetItem_Inst(std::move(instance));
            }
        } else {
            if (item) {
                item->InitItemInfo();
                item->SetEnabled(false);
            }
            if (card) {
                card->SetEnabled(true);
                card->SetCard_Data(shown.card);
            }
        }
    }
}

void NCollectionDlg::UpdateTakeButton() {
    const NCollectionInven* state = NCollectionInven::sm_Instance.Get();
    if (eng::GuiButton* button = m_BtnReward.Get()) {
        // Without the collection state the button is disabled and the caption stays the ordinary
        // take text.
        button->SetIsEnabled(state && state->IsPossibleTake(m_SeletedDataKey));
    }
    if (eng::GuiLabel* label = m_LbReward.Get()) {
        label->SetText(NUtil::Localize(state && state->IsTake(m_SeletedDataKey) ? "TagRewardAlreadyTake"
                                                                                : "TagRewardTake"));
    }
}

void NCollectionDlg::OnClick_Take() {
    if (NCollectionInven* state = NCollectionInven::sm_Instance.Get()) {
        // Sends the key selected now. Nothing is redrawn here; UpdateGui_Datakey does that for a
        // set that was taken.
        state->Process_CollectionClear(m_SeletedDataKey);
    }
}

void NCollectionDlg::RegisterTemplate() {
    // The row template has to be registered before the builder below looks it up. Without it
    // m_CollectPrefab stays empty and UpdateGui draws no list.
    NCollectGroupGui::RegisterTemplate();
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NCollectionDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 900, 600);
        // Operations are bound by name, so these strings must match the names in the class's
        // ENG_OPERATIONS list. Each tab has its own, because the handler called takes no index.
        static constexpr const char* kTabs[] = {"OnChage_Toggle0", "OnChage_Toggle1", "OnChage_Toggle2"};
        static constexpr const char* kCaptions[] = {"Label_Collection_Category_1", "Label_Collection_Category_2",
                                                    "Label_Collection_Category_3"};
        // Tabs stand at x -200, 0 and 200. Toggles and marks are added in step, so one index means
        // the same category in both lists.
        for (int tab = 0; tab < 3; ++tab) {
            eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, "Tab_" + std::to_string(tab),
                                                                 -200.0f + 200.0f * tab, 250.0f, 1, kCaptions[tab]);
            toggle->onChange.emplace_back(dialog, kTabs[tab]);
            dialog->m_Toggles.emplace_back(toggle);
            dialog->m_NewMarks.emplace_back(
                eng::SceneObject::Create("NewMark_" + std::to_string(tab), &toggle->Owner()));
        }
        eng::SceneObject* scroll = eng::SceneObject::Create("Scroll", &root);
        dialog->m_Scroll = eng::Ref<eng::GuiScrollView>(scroll->AddComponent<eng::GuiScrollView>());
        eng::SceneObject* table = eng::SceneObject::Create("Table", scroll);
        // The sets one under another: the list scrolls vertically inside the dialog.
        auto* rows = table->AddComponent<eng::GuiTable>();
        rows->SetColumns(1);
        dialog->m_Table = eng::Ref<eng::GuiTable>(rows);
        dialog->m_CollectPrefab = NObjectTemplate::Find(NCollectGroupGui::kPath);
        dialog->m_SeleteDesc = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "Desc", -200.0f));
        eng::SceneObject* rewards = eng::SceneObject::Create("Rewards", &root);
        dialog->m_RewardTable = eng::Ref<eng::GuiTable>(rewards->AddComponent<eng::GuiTable>());
        for (int i = 0; i < 3; ++i) {
            // Each slot gets an item and a card widget, the pair Start requires before it accepts
            // the slot.
            eng::SceneObject* slot = eng::SceneObject::Create("Reward_" + std::to_string(i), rewards);
            eng::SceneObject::Create("Item", slot)->AddComponent<NUpdateItemInfo>();
            eng::SceneObject::Create("Card", slot)->AddComponent<NUpdateCardInstInfo>();
            dialog->m_Rewards.emplace_back(slot);
        }
        eng::GuiButton* take =
            NMessageBoxSlots::AddButton(root, "Btn_Take", 0.0f, -250.0f, dialog, "OnClick_Take", "Caption");
        dialog->m_BtnReward = eng::Ref<eng::GuiButton>(take);
        // Keeps the button's own caption label, which UpdateTakeButton switches between the take
        // and the already taken text.
        dialog->m_LbReward =
            eng::Ref<eng::GuiLabel>(take->Owner().GetComponentInChildren<eng::GuiLabel>(true));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 350.0f, 250.0f, dialog, "OnClick_Close",
                                    "Label_Close");
    });
}
