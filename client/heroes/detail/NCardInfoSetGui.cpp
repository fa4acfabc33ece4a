/*
 * Draws a hero's name, portrait and grade stars by rewriting the widgets from the stored hero
 * whenever Load_Gui runs.
 */
#include "client/heroes/detail/NCardInfoSetGui.h"

#include "client/data/NCardData.h"
#include "client/model/NCardInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <string>
#include <utility>

void NCardInfoSetGui::SetCHARD_INST(std::shared_ptr<NCardInstance> card) {
    mCardInstance = std::move(card);
    // An inactive widget just keeps the hero. Nothing in this class redraws it on activation, so
    // whoever shows it later has to call Load_Gui.
    if (Owner().ActiveInHierarchy()) {
        Load_Gui();
    }
}

void NCardInfoSetGui::Load_Gui() {
    const NCardInstance* hero = mCardInstance.get();
    if (eng::GuiLabel* label = mLACardName.Get()) {
        label->SetText(hero ? hero->GetCardName() : std::string());
    }
    if (eng::GuiSprite* icon = mSPCardIcon.Get()) {
        const std::shared_ptr<const NObjectTemplate> atlas = hero ? hero->GetCardAtlas() : nullptr;
        icon->SetAtlasName(atlas ? atlas->path : std::string());
        icon->SetSpriteName(hero ? hero->GetCardSpriteName() : std::string());
    }
    if (eng::GuiGrid* grid = mGRGrade.Get()) {
        const NCardData* row = hero ? hero->CardData().get() : nullptr;
        const int grade = row ? row->m_InitGrade : 0;
        eng::SceneObject& stars = grid->Owner();
        for (int i = 0; i < stars.ChildCount(); ++i) {
            // With grade 3 and five stars, children 0 to 2 show and 3 and 4 hide. Grade 0, also
            // used without a hero or row, hides them all.
            stars.GetChild(i)->SetActive(i < grade);
        }
        // Laid out last, once it is settled which stars show.
        grid->Reposition();
    }
}
