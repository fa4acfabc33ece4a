/*
 * Keeps a shared hero and draws its icon and grade stars. Setting the hero and enabling the object
 * both lead through Load_Gui to Draw, which copes with having no hero. The selection cover is
 * separate: it follows mSelect through UpdateSelect, and Draw never touches it.
 */
#include "client/guild/war/NGuildCardObjectGui.h"

#include "client/model/NCardInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiSprite.h"

void NGuildCardObjectGui::SetCHARD_INST(std::shared_ptr<NCardInstance> hero) {
    mCardInst = std::move(hero);
    if (Owner().ActiveInHierarchy()) {
        StartTask(Load_Gui());
    }
}

void NGuildCardObjectGui::OnEnable() {
    StartTask(Load_Gui());
}

void NGuildCardObjectGui::UpdateSelect() {
    if (eng::GuiSprite* cover = mSelectCorver.Get()) {
        cover->Owner().SetActive(mSelect);
    }
}

eng::Task NGuildCardObjectGui::Load_Gui() {
    Draw();
    // Makes this function a coroutine; there is no wait in it, so Draw finishes in one step.
    co_return;
}

void NGuildCardObjectGui::Draw() {
    if (eng::GuiSprite* icon = mIconSprite.Get()) {
        const auto atlas = mCardInst ? mCardInst->GetCardAtlas() : nullptr;
        icon->SetAtlasName(atlas ? atlas->path : std::string());
        icon->SetSpriteName(mCardInst ? mCardInst->GetCardSpriteName() : std::string());
    }
    eng::GuiGrid* grid = mGrid.Get();
    if (!grid) {
        return;
    }
    // No hero counts as grade 0, which turns every star off. With grade 3 and five stars, children
    // 0 to 2 are on and 3 and 4 off.
    const int grade = mCardInst ? mCardInst->GetCardGrade() : 0;
    eng::SceneObject& stars = grid->Owner();
    for (int i = 0; i < stars.ChildCount(); ++i) {
        stars.GetChild(i)->SetActive(i < grade);
    }
    grid->Reposition();
}
