#include "client/heroes/grade/NHeroSpecialComposeInvenGui.h"

#include "client/data/NCardData.h"
#include "client/data/NCardSpecialRebirth.h"
#include "client/data/NDataManager.h"
#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInven.h"
#include "engine/gui/GuiScrollView.h"

#include <algorithm>
#include <tuple>

void NHeroSpecialComposeInvenGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NHeroSpecialComposeInvenGui>(this);
}

void NHeroSpecialComposeInvenGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NHeroSpecialComposeInvenGui::MakeCheck(const NCardSpecialRebirth& recipe) {
    const NTroopDic& heroes = NCardTroopInven::TroopDic();
    const NItemInven& items = NItemInven::Instance();
    return std::all_of(recipe.m_MatCardList.begin(), recipe.m_MatCardList.end(),
                       [&](const NCardSpecialRebirth::ComposeMatInfo& mat) {
                           return static_cast<int>(heroes.FindCardInstList(mat.index).size()) >= mat.count;
                       }) &&
           std::all_of(recipe.m_MatItemList.begin(), recipe.m_MatItemList.end(),
                       [&](const NCardSpecialRebirth::ComposeMatInfo& mat) {
                           return items.GetHaveItemCount(mat.index) >= mat.count;
                       });
}

void NHeroSpecialComposeInvenGui::UpdateHeroDeckInvenBySession(bool refresh) {
    m_RecipeList.clear();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (data) {
        std::vector<const NCardSpecialRebirth*> recipes;
        for (const auto& entry : data->DATA_CARDPECIALREBIRTHDATA_MAP()) {
            if (entry.second) {
                recipes.push_back(entry.second.get());
            }
        }
        std::stable_sort(recipes.begin(), recipes.end(), [](const auto* a, const auto* b) {
            return std::tie(a->m_SortIndex, a->m_Index) < std::tie(b->m_SortIndex, b->m_Index);
        });
        for (const NCardSpecialRebirth* recipe : recipes) {
            m_RecipeList.push_back({recipe->m_Index, MakeCheck(*recipe)});
        }
    }
    if (eng::GuiScrollView* list = m_Scroll.Get(); list && refresh) {
        list->ResetPosition();
    }
}

void NHeroSpecialComposeInvenGui::ShowSelectBox(const std::shared_ptr<const NCardData>& row, bool check) {
    for (const eng::Ref<NUpdateCardInstInfo>& entry : m_CardList) {
        NUpdateCardInstInfo* card = entry.Get();
        if (!card) {
            continue;
        }
        const std::shared_ptr<const NCardData> shown =
            card->Card_Inst() ? card->Card_Inst()->CardData() : card->Card_Data();
        const bool same = row && shown && shown->m_CardIndex == row->m_CardIndex;
        if (same) {
            card->SetSelected(check, false);
        } else if (card->Selected()) {
            card->SetSelected(false, false);
        }
    }
}
