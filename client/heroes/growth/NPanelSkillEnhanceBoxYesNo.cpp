/*
 * Asks the player to confirm a skill enhance and runs one of two delegates given by the caller.
 * OpenSkillEnhanceBoxYesNo pushes the dialog through the current manager, fills it from the skill
 * widget and hands it the delegates. Either answer takes its delegate out, closes the box and only
 * then runs it. sm_Instance tracks the open box: Awake uses it to close an earlier one, and both
 * closing and destruction give it up.
 */
#include "client/heroes/growth/NPanelSkillEnhanceBoxYesNo.h"

#include "client/gui/NManagerBase.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/growth/NSkillEnhanceInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

NPanelSkillEnhanceBoxYesNo* NPanelSkillEnhanceBoxYesNo::OpenSkillEnhanceBoxYesNo(
    const NSkillEnhanceInfo* skillInfo, NEventDelegate yesEvent, NEventDelegate noEvent) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!skillInfo || !manager) {
        return nullptr;
    }
    eng::SceneObject* made = manager->PushDialog(NConstants::NPanelSkillEnhanceBoxYesNo_Path,
                                                 GameLoad::CachingType::Mortality_LoadStep);
    auto* box = made ? made->GetComponent<NPanelSkillEnhanceBoxYesNo>() : nullptr;
    if (!box) {
        return nullptr;
    }
    const eng::GuiSprite* widgetStone = skillInfo->m_spSkillStone.Get();
    // Atlas and sprite name are copied together, as the name is looked up within its atlas. If
    // either sprite is missing, the box keeps the picture from its template.
    if (eng::GuiSprite* stone = box->m_spSkillStone.Get(); stone && widgetStone) {
        stone->SetAtlasName(widgetStone->AtlasName());
        stone->SetSpriteName(widgetStone->SpriteName());
    }
    if (eng::GuiLabel* stones = box->m_lbStoneCost.Get()) {
        const eng::GuiLabel* widgetCost = skillInfo->m_lbStonCost.Get();
        // A widget without a cost label blanks the text, so the template's placeholder does not
        // pass for a price.
        stones->SetText(widgetCost ? widgetCost->Text() : std::string());
    }
    if (eng::GuiLabel* gold = box->m_lbGoldCost.Get()) {
        gold->SetText(eng::TextFormat::Format("{0:#,###}", skillInfo->m_GoldCost));
    }
    box->m_EventYes = std::move(yesEvent);
    box->m_EventNo = std::move(noEvent);
    return box;
}

void NPanelSkillEnhanceBoxYesNo::Awake() {
    NGuiBase::Awake();
    // The earlier box has to be closed before sm_Instance is overwritten, since this reference is
    // how it is found. Neither of its delegates runs: being replaced counts as no answer.
    if (NPanelSkillEnhanceBoxYesNo* open = sm_Instance.Get(); open && open != this) {
        open->CloseMessageBox();
    }
    sm_Instance = eng::Ref<NPanelSkillEnhanceBoxYesNo>(this);
}

void NPanelSkillEnhanceBoxYesNo::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelSkillEnhanceBoxYesNo::CloseMessageBox() {
    // Clearing both delegates means a further click on this box runs nothing. It also means a
    // click handler must copy its delegate before calling this.
    m_EventYes.Clear();
    m_EventNo.Clear();
    // Given up here and not left to OnDestroy, so the closed box is no longer found as the open
    // one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    eng::World::Destroy(&Owner());
}

void NPanelSkillEnhanceBoxYesNo::OnClick_Yes() {
    // A copy runs: the yes may open another box, which closes this one.
    NEventDelegate yes = m_EventYes;
    CloseMessageBox();
    if (yes.isValid()) {
        yes.Execute();
    }
}

void NPanelSkillEnhanceBoxYesNo::OnClick_No() {
    // Copied first for the same reason as the yes; a caller that passed no delegate just gets the
    // box closed.
    NEventDelegate no = m_EventNo;
    CloseMessageBox();
    if (no.isValid()) {
        no.Execute();
    }
}

void NPanelSkillEnhanceBoxYesNo::RegisterTemplate() {
    // Only the looks and buttons are set up here; costs and delegates arrive when the box is
    // opened.
    NObjectTemplate::Register(NConstants::NPanelSkillEnhanceBoxYesNo_Path, "UI", [](eng::SceneObject& root) {
        auto* box = root.AddComponent<NPanelSkillEnhanceBoxYesNo>();
        NMessageBoxSlots::BuildFrame(root, *box, 600, 320);
        auto* stone = eng::SceneObject::Create("spSkillStone", &root)->AddComponent<eng::GuiSprite>();
        stone->SetDimensions(48, 48);
        stone->Owner().SetLocalPosition({-200.0f, 40.0f, 0.0f});
        box->m_spSkillStone = eng::Ref<eng::GuiSprite>(stone);
        box->m_lbStoneCost = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbStoneCost", 40.0f));
        box->m_lbGoldCost = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbGoldCost", 0.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Yes", -120.0f, -110.0f, box, "OnClick_Yes", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_No", 120.0f, -110.0f, box, "OnClick_No", "Label");
    });
}
