/*
 * Pairs the special recipes with their target heroes and shows one page of them in the chosen
 * order. InitComposeData makes the pairs; Start picks the opening page, fills the sort popup and
 * starts the first refresh. UpdateHeroDeckInvenBySession does the redraw: it reads the toggle and
 * the popup, sorts the pairs, adds the page's entries and puts the screen's selection back.
 * Redraws are ignored until Start has set bInitStart. The material checks and recipe lookups do
 * not depend on the shown page.
 */
#include "client/heroes/grade/NHeroSpecialComposeInvenGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NAbilityData.h"
#include "client/data/NCardData.h"
#include "client/data/NCardSpecialRebirth.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/heroes/grade/NSceneHeroSpecialComposeGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>
#include <string>

namespace {

using SortType = GameSort::SortType;

// The sort key of a target row; the fatal chance is a real number, the rest whole ones.
double SpecialSortKey(const NCardData& row, SortType sort) {
    const std::shared_ptr<const NAbilityData> ability = row.m_AbilityData();
    // Without an ability row the listed stat sorts count the target as 0, while the other sorts
    // use its grade.
    if (!ability) {
        return sort == SortType::Attack || sort == SortType::Magic || sort == SortType::Defence ||
                       sort == SortType::Regist || sort == SortType::Life || sort == SortType::Mana ||
                       sort == SortType::Critical
                   ? 0.0
                   : row.m_InitGrade;
    }
    // A sort that has no initial stat also falls back to the grade, so such targets are ordered by
    // grade and then by the tie rule in SortBefore.
    return GameSort::SortTool::InitialStat(*ability, sort).value_or(row.m_InitGrade);
}

}  // namespace

void NHeroSpecialComposeInvenGui::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NHeroSpecialComposeInvenGui>(this);
}

void NHeroSpecialComposeInvenGui::Start() {
    NAddScrollViewItem::Start();
    NSession* session = NSession::sm_Session();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (session && data && session->m_SelectCardDataIndex > 0) {
        const NCardSpecialRebirth* recipe =
            data->DATA_CARDPECIALREBIRTHDATA_MAP().Find(session->m_SelectCardDataIndex);
        // The selected hero need not be a recipe's target itself. In that case the first member of
        // its group that has a recipe decides the page.
        if (!recipe) {
            if (std::shared_ptr<const NCardData> row = data->FindCardData(session->m_SelectCardDataIndex)) {
                for (const auto& member : data->FindCardGroupList(row->m_CardGroup, true)) {
                    if (member && (recipe = data->DATA_CARDPECIALREBIRTHDATA_MAP().Find(member->m_CardIndex))) {
                        break;
                    }
                }
            }
        }
        // With no recipe found, the page index keeps the value it had.
        if (recipe) {
            m_SelectToggleIndex = recipe->m_Page;
        }
    }
    InitComposeData();
    // The flag has to be up before UpdateGui, because the refresh it starts returns at once while
    // the flag is false.
    bInitStart = true;
    SetPoupList(GameSort::SortTool::CardInvenSpecial);
    UpdateGui();
}

void NHeroSpecialComposeInvenGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    // Only the registered list clears the shared reference. If a newer list has already taken it
    // in Awake, destroying the old one leaves the new one registered.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroSpecialComposeInvenGui::InitComposeData() {
    m_composeCardList.clear();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    for (const auto& [index, recipe] : data->DATA_CARDPECIALREBIRTHDATA_MAP()) {
        if (!recipe) {
            continue;
        }
        if (std::shared_ptr<const NCardData> row = data->FindCardData(recipe->m_Index)) {
            // The hero row is shared, but the recipe pointer is borrowed from the data manager's
            // map. These entries are valid only as long as that map keeps its recipes, so
            // replacing the map calls for a rebuild here. Recipes whose target has no row are left
            // out.
            m_composeCardList.push_back({std::move(row), recipe.get()});
        }
    }
}

void NHeroSpecialComposeInvenGui::SetPoupList(const std::vector<SortType>& array) {
    m_SortTypes.clear();
    m_CardInvenSortName.clear();
    eng::GuiPopupList* popup = m_PopupSort.Get();
    if (popup) {
        popup->ClearItems();
    }
    for (SortType type : array) {
        std::string label = GameSort::SortTool::GetSortString(type);
        // A type without a label is left out of both vectors, which keeps their indexes equal: of
        // three types with the second unlabelled, the third sits at index 1 in each.
        if (label.empty()) {
            continue;
        }
        m_SortTypes.push_back(type);
        m_CardInvenSortName.push_back(label);
        if (popup) {
            popup->AddItem(std::move(label));
        }
    }
    if (!m_SortTypes.empty()) {
        m_SelectSort = m_SortTypes.front();
        if (popup) {
            popup->SetValue(m_CardInvenSortName.front());
        }
    }
}

void NHeroSpecialComposeInvenGui::UpdateGui() {
    StopTask("UpdateGuiCo");
    StartTask(UpdateGuiCo(), "UpdateGuiCo");
}

eng::Task NHeroSpecialComposeInvenGui::UpdateGuiCo() {
    if (NDataManager::sm_Instance) {
        UpdateHeroDeckInvenBySession(false);
    }
    co_return;
}

bool NHeroSpecialComposeInvenGui::SortBefore(const SpecialRebirthInfo& a, const SpecialRebirthInfo& b) const {
    // An incomplete pair is never placed before another. InitComposeData stores complete pairs
    // only, so this does not disturb the order of its list.
    if (!a.CardData || !b.CardData || !a.info || !b.info) {
        return false;
    }
    const double ka = SpecialSortKey(*a.CardData, m_SelectSort);
    const double kb = SpecialSortKey(*b.CardData, m_SelectSort);
    if (ka != kb) {
        // With m_IsLow true the larger key goes first: keys 3 and 5 are listed as 5, 3, and with
        // false as 3, 5.
        return m_IsLow ? ka > kb : ka < kb;
    }
    // Ties run by ascending sort index in both directions, so flipping the toggle does not reverse
    // recipes with equal keys.
    return a.info->m_SortIndex < b.info->m_SortIndex;
}

void NHeroSpecialComposeInvenGui::UpdateHeroDeckInvenBySession(bool /*bRefresh*/) {
    if (!bInitStart) {
        return;
    }
    // The widgets decide and the fields follow: direction and sort are read again on each refresh,
    // and a missing widget leaves the last value in force.
    if (eng::GuiToggle* toggle = m_ToggleHighLow.Get()) {
        m_IsLow = toggle->Value();
    }
    if (eng::GuiPopupList* popup = m_PopupSort.Get()) {
        // The popup gives back only its text, so the text's position in the name list picks the
        // sort type. Text that is not in the list keeps the previous sort.
        const auto at = std::find(m_CardInvenSortName.begin(), m_CardInvenSortName.end(), popup->Value());
        if (at != m_CardInvenSortName.end()) {
            m_SelectSort = m_SortTypes[static_cast<std::size_t>(at - m_CardInvenSortName.begin())];
        }
    }
    // The old entries are switched off and both lists emptied before the fill; otherwise a page
    // change would add to the previous page's records.
    UnActiveChild();
    m_CardList.clear();
    m_RecipeList.clear();
    UpdateToggleGui();
    // The full list is sorted in place, not just the shown page, so the page filter below meets
    // its recipes already in order.
    std::stable_sort(m_composeCardList.begin(), m_composeCardList.end(),
                     [this](const SpecialRebirthInfo& a, const SpecialRebirthInfo& b) { return SortBefore(a, b); });
    for (const SpecialRebirthInfo& entry : m_composeCardList) {
        if (!entry.info || entry.info->m_Page != m_SelectToggleIndex) {
            continue;
        }
        const bool make = MakeCheck(*entry.info);
        // The record is written whether or not a widget can be made, so without an entry template
        // m_RecipeList is filled while m_CardList stays empty. Don't assume that the two have
        // equal length.
        m_RecipeList.push_back({entry.info->m_Index, make});
        eng::SceneObject* row = mChildPrefab ? AddItem(mChildPrefab, false) : nullptr;
        if (NUpdateCardInstInfo* card = row ? row->GetComponent<NUpdateCardInstInfo>() : nullptr) {
            card->SetCard_Data(entry.CardData);
            card->SetMakeCheck(make);
            card->SetSelected(false, false);
            m_CardList.emplace_back(card);
        }
    }
    // The selection is put back after the fill because ShowSelectBox walks m_CardList, which was
    // empty until now.
    if (const NSceneHeroSpecialComposeGui* screen = NSceneHeroSpecialComposeGui::sm_Instance.Get()) {
        ShowSelectBox(screen->SelectCardData(), true);
    }
    ResetPosition();
    // Counted last, since the number shown is that of the active children.
    UpdateHeroCounter();
}

void NHeroSpecialComposeInvenGui::UpdateToggleGui() {
    if (m_SelectToggleIndex >= 0 && m_SelectToggleIndex < static_cast<int>(m_ToggleSort.size())) {
        if (eng::GuiToggle* toggle = m_ToggleSort[static_cast<std::size_t>(m_SelectToggleIndex)].Get()) {
            toggle->Set(true);
        }
    }
}

void NHeroSpecialComposeInvenGui::OnClick_ToggleSort(int index) {
    // Choosing the page already shown does nothing. That also ends the chain if setting the toggle
    // in UpdateToggleGui is reported back as a click.
    if (index < 0 || index == m_SelectToggleIndex) {
        return;
    }
    m_SelectToggleIndex = index;
    UpdateHeroDeckInvenBySession(true);
}

bool NHeroSpecialComposeInvenGui::ComposeMakeCheck(const NCardData* cardData) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The recipe is looked up in the data map by the target's index, so the answer does not need
    // the list to be built or the recipe to be on the shown page.
    const NCardSpecialRebirth* recipe =
        data && cardData ? data->DATA_CARDPECIALREBIRTHDATA_MAP().Find(cardData->m_CardIndex) : nullptr;
    return recipe && MakeCheck(*recipe);
}

bool NHeroSpecialComposeInvenGui::MakeCheck(const NCardSpecialRebirth& recipe) {
    const NTroopDic& heroes = NCardTroopInven::TroopDic();
    const NItemInven& items = NItemInven::Instance();
    for (const auto& mat : recipe.m_MatCardList) {
        // A count of 0 asks for nothing. Otherwise the held heroes of that index are counted: a
        // need of 2 with one held fails.
        if (mat.count != 0 && static_cast<int>(heroes.FindCardInstList(mat.index).size()) < mat.count) {
            return false;
        }
    }
    // Pieces, as the picker pays them: one stack of 5 covers a need of 3.
    for (const auto& mat : recipe.m_MatItemList) {
        if (mat.count != 0 && items.GetHaveItemCount(mat.index) < mat.count) {
            return false;
        }
    }
    if (recipe.m_MatGoodsList.empty()) {
        return true;
    }
    // Only the first wealth entry is compared, and a negative count there is taken as no cost.
    const NCardSpecialRebirth::ComposeMatInfo& goods = recipe.m_MatGoodsList.front();
    if (goods.count < 0) {
        return true;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NItemData> row =
        data ? std::shared_ptr<const NItemData>(data->FindItemData(goods.index)) : nullptr;
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // The amount stays 0 for a wealth type other than diamond or ruby, and when the item row or
    // the user is not there. A cost of 0 then still passes and any positive cost fails.
    std::int64_t owned = 0;
    if (row && user && row->m_ItemType == NItemType::Diamond) {
        owned = user->Diamond();
    } else if (row && user && row->m_ItemType == NItemType::Ruby) {
        owned = user->Ruby();
    }
    return owned >= goods.count;
}

void NHeroSpecialComposeInvenGui::ShowSelectBox(const std::shared_ptr<const NCardData>& row, bool check) {
    if (!row) {
        return;
    }
    for (const eng::Ref<NUpdateCardInstInfo>& entry : m_CardList) {
        NUpdateCardInstInfo* card = entry.Get();
        // Entries switched off by an earlier refresh are passed over, so their mark is left as it
        // was.
        if (!card || !card->Owner().ActiveInHierarchy()) {
            continue;
        }
        // An entry may show an owned hero or a plain data row; the owned hero's row wins when both
        // are set.
        const std::shared_ptr<const NCardData> shown =
            card->Card_Inst() ? card->Card_Inst()->CardData() : card->Card_Data();
        if (shown && shown->m_CardIndex == row->m_CardIndex) {
            card->SetSelected(check, false);
        } else if (card->Selected()) {
            card->SetSelected(false, false);
        }
    }
}

void NHeroSpecialComposeInvenGui::UpdateHeroCounter() {
    const int count = GetActiveChildCnt();
    if (eng::GuiLabel* counter = m_txHeroCounter.Get()) {
        counter->SetText(std::to_string(count));
    }
    if (eng::SceneObject* empty = m_objEmptyMessage.Get()) {
        empty->SetActive(count == 0);
    }
}

const NCardSpecialRebirth* NHeroSpecialComposeInvenGui::GetCardRebirthInfo(const NCardData* cardData) {
    // The list is built on demand so that callers can ask before Start has run. While it stays
    // empty, each call tries again.
    if (m_composeCardList.empty()) {
        InitComposeData();
    }
    if (!cardData) {
        return nullptr;
    }
    for (const SpecialRebirthInfo& entry : m_composeCardList) {
        if (entry.CardData && entry.CardData->m_CardIndex == cardData->m_CardIndex) {
            return entry.info;
        }
    }
    return nullptr;
}

bool NHeroSpecialComposeInvenGui::CheckComposeInst(int index) {
    if (m_composeCardList.empty()) {
        InitComposeData();
    }
    return std::any_of(m_composeCardList.begin(), m_composeCardList.end(), [&](const SpecialRebirthInfo& entry) {
        return entry.CardData && entry.CardData->m_CardIndex == index;
    });
}
