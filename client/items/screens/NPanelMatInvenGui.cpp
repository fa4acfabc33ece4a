#include "client/heroes/growth/NPanelMatInvenGui.h"

#include "client/items/NPanelItemInvenGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>

namespace {

template <class List, class Value>
bool MatInvenHolds(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class Widget>
std::vector<Widget*> MatInvenActiveSlots(eng::SceneObject* grid) {
    std::vector<Widget*> slots;
    if (grid) {
        for (int i = 0; i < grid->ChildCount(); ++i) {
            eng::SceneObject* child = grid->GetChild(i);
            auto* slot = child->GetComponent<Widget>();
            if (child->ActiveSelf() && slot) {
                slots.push_back(slot);
            }
        }
    }
    return slots;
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
    NGuiBase::Awake();
    sm_MatInvenGui = eng::Ref<NPanelMatInvenGui>(this);
}

void NPanelMatInvenGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_MatInvenGui.Get() == this) {
        sm_MatInvenGui.Reset();
    }
}

void NPanelMatInvenGui::UpdateItemInven() {
    if (NCardTroopInven::DirtyFlag()) {
        if (NSession* session = NSession::sm_Session()) {
            session->StartTask(session->Process_CardInvenInfo());
        }
    }
    UpdateItemInvenGuiBySession();
}

void NPanelMatInvenGui::SetFilterGrade(int grade) {
    if (!MatInvenHolds(m_FilterGrades, grade)) {
        m_FilterGrades.push_back(grade);
    }
}

void NPanelMatInvenGui::SetSelectCardGroup(int selectCardGroup) {
    if (!MatInvenHolds(m_SelectCardGroups, selectCardGroup)) {
        m_SelectCardGroups.push_back(selectCardGroup);
    }
}

void NPanelMatInvenGui::SetFilter(const std::vector<GameSort::FilterType>& filter_list,
                                  bool /*isCharmGroup*/) {
    m_FilterItemTypes.clear();
    m_UseFilterTypes = true;
    for (GameSort::FilterType filter : filter_list) {
        if (filter == GameSort::FilterType::All) {
            m_UseFilterTypes = false;
        }
        GameSort::SortTool::ConvertFilterToItem(filter, m_FilterItemTypes);
    }
}

bool NPanelMatInvenGui::ListsItem(const NItemInstance& item) const {
    if (m_UseFilterTypes ? !MatInvenHolds(m_FilterItemTypes, item.GetItemType())
                         : m_MaterialType != NItemType::None && item.GetItemType() != m_MaterialType) {
        return false;
    }
    if (!m_FilterGrades.empty() && !MatInvenHolds(m_FilterGrades, static_cast<int>(item.GetItemGrade()))) {
        return false;
    }
    return m_ExclusiveCardGroup <= 0 ||
           static_cast<std::int64_t>(item.ExclusiveCard()) == m_ExclusiveCardGroup;
}

bool NPanelMatInvenGui::ListsHero(const NCardInstance& hero) const {
    const NSession* session = NSession::sm_Session();
    if (!hero.CardData() || (session && hero.CardGuid() == session->SelectCardGuid())) {
        return false;
    }
    // The template's exclusions, in the order the panel tests them; the grade list filters heroes as items.
    const bool excluded =
        (!m_ExceptCardGuid.empty() && hero.CardGuid() == m_ExceptCardGuid) ||
        (m_ExceptionTroop && hero.BaseInfo().InTroopCheck()) || (m_ExceptMasterCard && hero.IsMasterCard()) ||
        (m_ExceptSendGuild && hero.IsSendTroop()) || (m_ExceptSendTraining && hero.IsSendTraining()) ||
        (m_ExceptMercenary && hero.IsMercenary()) || (m_ExceptLockCard && hero.IsLock()) ||
        (!m_FilterGrades.empty() && !MatInvenHolds(m_FilterGrades, hero.GetCardGrade())) ||
        (m_ExceptPeriod && hero.GetPeriodCheck()) || (m_ExceptEndPeriod && hero.GetPeriodEndCheck()) ||
        (!m_SelectCardIndexs.empty() && !MatInvenHolds(m_SelectCardIndexs, hero.CardIndex())) ||
        hero.Level() < m_ExceptUnderLevel || (m_ExceptionMaxLevel && hero.Level() >= hero.MaxLevel()) ||
        (m_SelectCardEnhance > 0 && hero.GetCardEnhance() != m_SelectCardEnhance) ||
        MatInvenHolds(m_ExceptCardClass, hero.CardData()->m_CardClass);
    if (excluded) {
        return false;
    }
    return !m_GroupCheck || MatInvenHolds(m_SelectCardGroups, hero.CardData()->m_CardGroup);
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

void NPanelMatInvenGui::GetMaterialItem(std::vector<NMatInstance>& entries) const {
    for (const auto& item : NItemInven::Instance().Items()) {
        if (item && ListsItem(*item)) {
            entries.push_back({nullptr, item});
        }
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
    eng::SceneObject* grid = m_Grid.Get();
    NUpdateItemInfo* slot =
        grid && itemInst ? MatInvenFreeSlot<NUpdateItemInfo>(grid, "MatSlot", mChildPrefab) : nullptr;
    if (!slot) {
        return nullptr;
    }
    // A reused slot moves to the entry's place: the grid lays its children out in child order.
    slot->Owner().SetSiblingIndex(m_Listed++);
    slot->Owner().SetActive(true);
    slot->SetItem_Inst(itemInst);
    slot->SetSelected(selected);
    return slot;
}

NUpdateCardInstInfo* NPanelMatInvenGui::AddCardGui(const std::shared_ptr<NCardInstance>& card,
                                                   bool bSeleted) {
    eng::SceneObject* grid = m_Grid.Get();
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
    const NSession* session = NSession::sm_Session();
    std::vector<NMatInstance> entries;
    GetMaterialItem(entries);
    GetMaterialCard(entries);
    if (entries.size() > 1) {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const NMatInstance& a, const NMatInstance& b) { return MatSort(a, b) < 0; });
    }
    m_Listed = 0;
    NGuiBase::UnActiveChild(m_Grid.Get());
    for (const NMatInstance& entry : entries) {
        if (entry.item) {
            const bool chosen =
                session && std::any_of(session->m_SelectItemInstList.begin(),
                                       session->m_SelectItemInstList.end(), [&entry](const auto& pick) {
                                           return pick && pick->ItemSeq() == entry.item->ItemSeq();
                                       });
            AddItemGui(entry.item, chosen);
        } else {
            const bool chosen =
                session && std::any_of(session->m_SelectCardInstList.begin(),
                                       session->m_SelectCardInstList.end(), [&entry](const auto& pick) {
                                           return pick && pick->Card_Seq() == entry.card->Card_Seq();
                                       });
            AddCardGui(entry.card, chosen);
        }
    }
    if (eng::GuiLabel* empty = m_lbEmptyMessage.Get()) {
        empty->SetText(m_Listed == 0 ? m_EmptyMessage : std::string());
    }
}

std::vector<NUpdateItemInfo*> NPanelMatInvenGui::Slots() const {
    return MatInvenActiveSlots<NUpdateItemInfo>(m_Grid.Get());
}

std::vector<NUpdateCardInstInfo*> NPanelMatInvenGui::CardSlots() const {
    return MatInvenActiveSlots<NUpdateCardInstInfo>(m_Grid.Get());
}
