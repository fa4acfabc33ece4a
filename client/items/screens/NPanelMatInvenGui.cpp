#include "client/items/screens/NPanelMatInvenGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>

namespace {

template <class List, class Value>
bool MatInvenHolds(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The first hidden slot of the grid that carries that widget, or a new one with it: item and hero slots
// share the grid and are reused by kind. A new slot comes from the template when there is one; a copy that
// lacks the widget is dropped and the entry shows nothing.
template <class Widget>
Widget* MatInvenFreeSlot(eng::SceneObject* grid, const char* name,
                         const std::optional<NObjectTemplate>& prefab) {
    for (int i = 0; i < grid->ChildCount(); ++i) {
        eng::SceneObject* child = grid->GetChild(i);
        if (!child->ActiveSelf()) {
            if (auto* widget = child->GetComponent<Widget>()) {
                return widget;
            }
        }
    }
    if (!prefab) {
        return eng::SceneObject::Create(name, grid)->template AddComponent<Widget>();
    }
    eng::SceneObject* made = NGuiBase::AddChild(grid, *prefab, false);
    auto* widget = made ? made->GetComponent<Widget>() : nullptr;
    if (made && !widget) {
        eng::World::DestroyImmediate(made);
    }
    return widget;
}

}  // namespace

void NPanelMatInvenGui::Awake() {
    NPanelItemInvenGui::Awake();
    sm_MatInvenGui = eng::Ref<NPanelMatInvenGui>(this);
}

void NPanelMatInvenGui::OnDestroy() {
    NPanelItemInvenGui::OnDestroy();
    if (sm_MatInvenGui.Get() == this) {
        sm_MatInvenGui.Reset();
    }
}

void NPanelMatInvenGui::UpdateItemInven() {
    if (NCardTroopInven::DirtyFlag()) {
        if (NSession* session = NSession::Existing()) {
            session->StartTask(session->Process_CardInvenInfo());
        }
    }
    NPanelItemInvenGui::UpdateItemInven();
}

void NPanelMatInvenGui::SetSelectCardGroup(int selectCardGroup) {
    if (!MatInvenHolds(m_SelectCardGroups, selectCardGroup)) {
        m_SelectCardGroups.push_back(selectCardGroup);
    }
}

bool NPanelMatInvenGui::ListsHero(const NCardInstance& hero) const {
    const NSession* session = NSession::Existing();
    if (!hero.CardData() || (session && hero.CardGuid() == session->SelectCardGuid())) {
        return false;
    }
    // The template's exclusions, in the order the panel tests them; the grade list filters heroes as items.
    const bool excluded =
        (!m_ExceptCardGuid.empty() && hero.CardGuid() == m_ExceptCardGuid) ||
        (m_ExceptionTroop && hero.BaseInfo().InTroopCheck()) || (m_ExceptMasterCard && hero.IsMasterCard()) ||
        (m_ExceptSendGuild && hero.IsSendTroop()) || (m_ExceptSendTraining && hero.IsSendTraining()) ||
        (m_ExceptMercenary && hero.IsMercenary()) || (m_ExceptLockCard && hero.IsLock()) ||
        (!m_FilterItemGrade.empty() && !MatInvenHolds(m_FilterItemGrade, hero.GetCardGrade())) ||
        (m_ExceptPeriod && hero.GetPeriodCheck()) || (m_ExceptEndPeriod && hero.GetPeriodEndCheck()) ||
        (!m_SelectCardIndexs.empty() && !MatInvenHolds(m_SelectCardIndexs, hero.CardIndex())) ||
        hero.Level() < m_ExceptUnderLevel || (m_ExceptionMaxLevel && hero.Level() >= hero.MaxLevel()) ||
        (m_SelectCardEnhance > 0 && hero.GetCardEnhance() != m_SelectCardEnhance) ||
        MatInvenHolds(m_ExceptCardClass, hero.CardData()->m_CardClass);
    if (excluded) {
        return false;
    }
    return m_SelectCardGroups.empty() || !m_SelectGroupCheck ||
           MatInvenHolds(m_SelectCardGroups, hero.CardData()->m_CardGroup);
}

int NPanelMatInvenGui::NMatInstance::Grade() const {
    if (card) {
        return card->GetCardGrade();
    }
    return item ? static_cast<int>(item->GetItemGrade()) : 0;
}

int NPanelMatInvenGui::MatSort(const NMatInstance& m1, const NMatInstance& m2) {
    if ((!m1.card && !m1.item) || (!m2.card && !m2.item)) {
        return 0;
    }
    if (m1.item && m2.item) {
        return NPanelItemInvenGui::ItemSort(m1.item.get(), m2.item.get());
    }
    const bool high = NPanelItemInvenGui::m_IsLow;
    if (m1.Grade() != m2.Grade()) {
        return (m1.Grade() > m2.Grade()) == high ? -1 : 1;
    }
    if (m1.card && m2.card) {
        return 0;
    }
    // A hero counts as the larger of a hero and an item of one grade.
    const bool firstLarger = static_cast<bool>(m1.card);
    return firstLarger == high ? -1 : 1;
}

void NPanelMatInvenGui::GetMaterialItem(std::vector<NMatInstance>& entries) {
    if (!NSession::Existing()) {
        return;
    }
    for (auto& item : ListedItems()) {
        entries.push_back({nullptr, std::move(item)});
    }
}

void NPanelMatInvenGui::GetMaterialCard(std::vector<NMatInstance>& entries) const {
    for (const auto& hero : NCardTroopInven::TroopDic().GetDeckCardList()) {
        if (hero && ListsHero(*hero)) {
            entries.push_back({hero, nullptr});
        }
    }
}

NUpdateItemInfo* NPanelMatInvenGui::AddItemGui(const std::shared_ptr<NItemInstance>& itemInst,
                                               bool selected) {
    eng::SceneObject* grid = m_Grid ? &m_Grid->Owner() : nullptr;
    NUpdateItemInfo* slot =
        grid && itemInst ? MatInvenFreeSlot<NUpdateItemInfo>(grid, "MatSlot", m_ItemSlotPrefab) : nullptr;
    if (!slot) {
        return nullptr;
    }
    // A reused slot moves to the entry's place: the grid lays its children out in child order.
    slot->Owner().SetSiblingIndex(m_Listed++);
    slot->Owner().SetActive(true);
    slot->SetItem_Inst(itemInst);
    m_UpdateItemInfoList.emplace_back(slot);
    MarkSelection(*slot, *itemInst, selected);
    return slot;
}

NUpdateCardInstInfo* NPanelMatInvenGui::AddCardGui(const std::shared_ptr<NCardInstance>& card,
                                                   bool bSeleted) {
    eng::SceneObject* grid = m_Grid ? &m_Grid->Owner() : nullptr;
    NUpdateCardInstInfo* slot =
        grid && card ? MatInvenFreeSlot<NUpdateCardInstInfo>(grid, "MatCard", m_CardPrepab) : nullptr;
    if (!slot) {
        return nullptr;
    }
    slot->Owner().SetSiblingIndex(m_Listed++);
    slot->Owner().SetActive(true);
    slot->m_bShwoCardCnt = false;
    slot->SetCard_Inst(card);
    slot->SetCardCnt(0);
    slot->SetSelected(bSeleted, true);
    return slot;
}

void NPanelMatInvenGui::UpdateItemInvenGuiBySession() {
    ReadHighLow();
    m_UpdateItemInfoList.clear();
    // What was chosen stays marked: the slots' marks and the screen's own picks, which the session keeps.
    std::vector<std::uint64_t> chosenItems = SelectedObjects();
    const NSession* session = NSession::Existing();
    if (session) {
        for (const auto& pick : session->m_SelectItemInstList) {
            if (pick) {
                chosenItems.push_back(pick->ItemSeq());
            }
        }
    }
    m_Listed = 0;
    NGuiBase::UnActiveChild(m_Grid.Get());
    std::vector<NMatInstance> entries;
    GetMaterialItem(entries);
    GetMaterialCard(entries);
    if (entries.size() > 1) {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const NMatInstance& a, const NMatInstance& b) { return MatSort(a, b) < 0; });
    }
    for (const NMatInstance& entry : entries) {
        if (entry.item) {
            AddItemGui(entry.item, MatInvenHolds(chosenItems, entry.item->ItemSeq()));
        } else {
            const bool chosen =
                session && std::any_of(session->m_SelectCardInstList.begin(),
                                       session->m_SelectCardInstList.end(), [&entry](const auto& pick) {
                                           return pick && pick->Card_Seq() == entry.card->Card_Seq();
                                       });
            AddCardGui(entry.card, chosen);
        }
    }
    if (eng::GuiLabel* empty = m_EmptyObject.Get()) {
        empty->Owner().SetActive(entries.empty());
        empty->SetText(EmptyMessage());
    }
    Reposition();
    UpdateItemCounter();
}

std::vector<NUpdateCardInstInfo*> NPanelMatInvenGui::CardSlots() const {
    std::vector<NUpdateCardInstInfo*> slots;
    if (eng::GuiGrid* grid = m_Grid.Get()) {
        eng::SceneObject& rows = grid->Owner();
        for (int i = 0; i < rows.ChildCount(); ++i) {
            eng::SceneObject* child = rows.GetChild(i);
            auto* slot = child->GetComponent<NUpdateCardInstInfo>();
            if (child->ActiveSelf() && slot) {
                slots.push_back(slot);
            }
        }
    }
    return slots;
}
