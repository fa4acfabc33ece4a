// The hero potential screen's material list: the screen is a hero screen, the list an item grid, so the two
// operations that reach the list are defined here, above both.
#include "client/heroes/growth/NSceneCardPotentialRootGui.h"

#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/items/screens/NPanelMatInvenGui.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TextFormat.h"

#include <string>

void NSceneCardPotentialRootGui::FilterMaterials(bool awake) {
    NPanelMatInvenGui* list = m_ItemInven.Get();
    if (!list) {
        return;
    }
    const int grade = OwnerGrade();
    const int group = m_OwnerCard && m_OwnerCard->CardData() ? m_OwnerCard->CardData()->m_CardGroup : 0;
    list->SetEmptyMessage(
        awake ? eng::TextFormat::Format(NUtil::Localize("Potential_Awake_Empty"),
                                        m_OwnerCard ? m_OwnerCard->GetCardGradeNameNS() : std::string())
              : NUtil::Localize("Potential_Enhance_Empty"));
    // Awakening takes only an item of the hero's own group and grade; enhancing any potential item up to the
    // hero's grade.
    list->SetFilterExclusiveCardGroup(awake ? group : 0);
    list->ClearFilterGrade();
    if (awake) {
        list->SetFilterGrade(grade);
    } else {
        for (int g = 1; g <= grade; ++g) {
            list->SetFilterGrade(g);
        }
    }
    list->SetSelectCardGroup(static_cast<int>(NConstantsCS::CardPotentialDefine::MATERIAL_CARD_GROUP_INDEX));
    list->SetFilter(PotentialFilter, false);
    list->UpdateItemInvenGuiBySession();
}

void NSceneCardPotentialRootGui::AddMaterialList(eng::SceneObject& holder) {
    auto* list = holder.AddComponent<NPanelMatInvenGui>();
    NPanelItemInvenGui::AddTemplateParts(*list, holder);
    m_ItemInven = eng::Ref<NPanelMatInvenGui>(list);
}
