/*
 * Helpers that let the invasion's dialogs write to widgets through references that may be empty:
 * the setters look the target up and do nothing when it is gone. ShowCardIn and AddStatsUnit build
 * objects instead, the first swapping a card widget, the second making a unit linked to its
 * ability.
 */
#include "client/modes/invade/NInvadeGuiParts.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NGuiBase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"

namespace NInvadeGuiParts {

void SetText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* live = label.Get()) {
        live->SetText(text);
    }
}

void SetText(const eng::Ref<eng::GuiLabel>& label, const std::string& text, const eng::Color& color) {
    if (eng::GuiLabel* live = label.Get()) {
        live->SetText(text);
        live->SetColor(color);
    }
}

void Show(const eng::Ref<eng::SceneObject>& object, bool show) {
    // An object already in the wanted state gets no SetActive call, so redraws can repeat this
    // freely.
    if (eng::SceneObject* live = object.Get(); live && live->ActiveSelf() != show) {
        live->SetActive(show);
    }
}

void SwitchButton(const eng::Ref<eng::SceneObject>& object, bool enabled) {
    if (eng::SceneObject* live = object.Get()) {
        if (eng::GuiButton* button = live->GetComponent<eng::GuiButton>()) {
            NGuiBase::SwitchButton(*button, enabled);
        }
    }
}

void ShowCardIn(const eng::Ref<eng::SceneObject>& parent, eng::Ref<eng::SceneObject>& shown,
                const std::optional<NObjectTemplate>& prefab, const std::shared_ptr<NCardInstance>& card) {
    // Checked before anything is destroyed: without a parent the old widget and its reference stay
    // as they were.
    eng::SceneObject* under = parent.Get();
    if (!under) {
        return;
    }
    if (eng::SceneObject* old = shown.Get()) {
        // Removed at once, so the old and the new card do not stand under the parent together.
        eng::World::DestroyImmediate(old);
    }
    eng::SceneObject* object = prefab ? prefab->Instantiate(under) : nullptr;
    // The bare widget also covers a template that fails to instantiate.
    if (!object) {
        object = eng::SceneObject::Create("HeroCard", under);
        object->AddComponent<NUpdateCardInstInfo>();
    }
    // Kept even when the card is null, so that the next call finds this widget and replaces it.
    shown = eng::Ref<eng::SceneObject>(object);
    NUpdateCardInstInfo* info = object->GetComponent<NUpdateCardInstInfo>();
    if (info && card) {
        info->SetCard_Inst(card);
    }
}

eng::Ref<NPlayer> AddStatsUnit(eng::SceneObject& parent, const char* name) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    auto* ability = object->AddComponent<NAbilityBase>();
    auto* unit = object->AddComponent<NPlayer>();
    unit->m_Ability = eng::Ref<NAbilityBase>(ability);
    return eng::Ref<NPlayer>(unit);
}

}  // namespace NInvadeGuiParts
