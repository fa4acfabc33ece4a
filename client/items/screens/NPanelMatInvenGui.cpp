#include "client/items/screens/NPanelMatInvenGui.h"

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
    return !m_GroupCheck || MatInvenHolds(m_SelectCardGroups, hero.CardData()->m_CardGroup);
}

void NPanelMatInvenGui::UpdateItemInvenGuiBySession() {
    const NSession* session = NSession::sm_Session();
    std::size_t listed = 0;
    if (eng::SceneObject* grid = m_Grid.Get()) {
        NGuiBase::UnActiveChild(grid);
        for (const auto& item : NItemInven::Instance().Items()) {
            if (!item || !ListsItem(*item)) {
                continue;
            }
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
        for (const auto& hero : NCardTroopInven::TroopDic().GetDeckCardList()) {
            if (!hero || !ListsHero(*hero)) {
                continue;
            }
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
