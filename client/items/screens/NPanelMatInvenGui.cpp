#include "client/items/screens/NPanelMatInvenGui.h"

#include "client/items/NPanelItemInvenGui.h"

#include "client/data/NCardData.h"
#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/items/NUpdateItemInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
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

// A free slot of the grid, or a new one with its widget.
template <class Widget>
Widget* MatInvenFreeSlot(eng::SceneObject* grid, const char* name) {
    eng::SceneObject* object = NGuiBase::GetUnActiveChild(grid);
    if (!object) {
        object = eng::SceneObject::Create(name, grid);
        object->template AddComponent<Widget>();
    }
    return object->GetComponent<Widget>();
}

}  // namespace

void NPanelMatInvenGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelMatInvenGui>(this);
}

void NPanelMatInvenGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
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

void NPanelMatInvenGui::UpdateItemInvenGuiBySession() {
    const NSession* session = NSession::sm_Session();
    std::size_t listed = 0;
    if (eng::SceneObject* grid = m_Grid.Get()) {
        NGuiBase::UnActiveChild(grid);
        std::vector<std::shared_ptr<NItemInstance>> items;
        for (const auto& item : NItemInven::Instance().Items()) {
            if (item && ListsItem(*item)) {
                items.push_back(item);
            }
        }
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
            return MatSort({nullptr, a}, {nullptr, b}) < 0;
        });
        for (const auto& item : items) {
            if (NUpdateItemInfo* slot = MatInvenFreeSlot<NUpdateItemInfo>(grid, "MatSlot")) {
                slot->Owner().SetActive(true);
                slot->SetItem_Inst(item);
                slot->SetSelected(
                    session && std::any_of(session->m_SelectItemInstList.begin(),
                                           session->m_SelectItemInstList.end(), [&item](const auto& chosen) {
                                               return chosen && chosen->ItemSeq() == item->ItemSeq();
                                           }));
                ++listed;
            }
        }
    }
    if (eng::SceneObject* cards = m_CardGrid.Get()) {
        NGuiBase::UnActiveChild(cards);
        std::vector<std::shared_ptr<NCardInstance>> heroes;
        for (const auto& hero : NCardTroopInven::TroopDic().GetDeckCardList()) {
            if (hero && ListsHero(*hero)) {
                heroes.push_back(hero);
            }
        }
        std::stable_sort(heroes.begin(), heroes.end(), [](const auto& a, const auto& b) {
            return MatSort({a, nullptr}, {b, nullptr}) < 0;
        });
        for (const auto& hero : heroes) {
            if (NUpdateCardInstInfo* slot = MatInvenFreeSlot<NUpdateCardInstInfo>(cards, "MatCard")) {
                slot->Owner().SetActive(true);
                slot->SetCard_Inst(hero);
                slot->SetSelected(session && std::any_of(session->m_SelectCardInstList.begin(),
                                                         session->m_SelectCardInstList.end(),
                                                         [&hero](const auto& chosen) {
                                                             return chosen &&
                                                                    chosen->Card_Seq() == hero->Card_Seq();
                                                         }),
                                  false);
                ++listed;
            }
        }
    }
    if (eng::GuiLabel* empty = m_lbEmptyMessage.Get()) {
        empty->SetText(listed == 0 ? m_EmptyMessage : std::string());
    }
}

std::vector<NUpdateItemInfo*> NPanelMatInvenGui::Slots() const {
    return MatInvenActiveSlots<NUpdateItemInfo>(m_Grid.Get());
}

std::vector<NUpdateCardInstInfo*> NPanelMatInvenGui::CardSlots() const {
    return MatInvenActiveSlots<NUpdateCardInstInfo>(m_CardGrid.Get());
}
