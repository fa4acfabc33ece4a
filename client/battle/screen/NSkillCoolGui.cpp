/*
 * Switches a skill button's overlay between cooling, reserved and clear. SetCoolActive,
 * SetReserveActive and SetDisable each set both containers, so a call to one of them leaves at
 * most one container showing, whichever state came before. The flash belongs to one path:
 * SetDisable starts it when the cooling container was showing, and the end of the fade calls
 * OnAlphaNotify_Flash to hide it. RegisterTemplates builds the objects and fills the references
 * these methods read.
 */
#include "client/battle/screen/NSkillCoolGui.h"

#include "client/battle/screen/NOnPressSkillGui.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiCallback.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/text/TextFormat.h"

#include <cmath>

namespace {

// A null widget is skipped, and SetActive is called only on a real change, so the setters can be
// called repeatedly with the same state.
void ShowWidget(eng::GuiWidget* widget, bool show) {
    if (widget && widget->Owner().ActiveSelf() != show) {
        widget->Owner().SetActive(show);
    }
}

bool Showing(const eng::GuiWidget* widget) {
    return widget && widget->Owner().ActiveSelf();
}

}  // namespace

// The template leaves the flash object active, so it is hidden here until SetDisable needs it.
void NSkillCoolGui::Start() {
    if (eng::GuiSprite* flash = m_spFlash.Get()) {
        flash->Owner().SetActive(false);
    }
}

// 0.94 gives "0.9" and 3.7 gives "4"; exactly 1.0 still takes the form with a decimal.
std::string NSkillCoolGui::CoolText(float remaining) {
    return eng::TextFormat::Format(remaining <= 1.0f ? "{0:0.0}" : "{0:0}", remaining);
}

bool NSkillCoolGui::SameCoolText(float shown, float remaining) {
    if (shown == remaining) {
        return true;
    }
    // Both times must lie well inside the same rounding step of the same form (tenths up to a second,
    // whole seconds above): a time near a step's edge is formatted, whichever way the text rounds ties.
    if (shown <= 0.0f || remaining <= 0.0f || (shown <= 1.0f) != (remaining <= 1.0f)) {
        return false;
    }
    // Scales both times so that one rounding step is 1. For 5.3 and 5.2 both round to 5 and lie
    // 0.3 and 0.2 away from it, so the text is the same; 5.5 lies 0.5 away, past kEdge, and gets
    // formatted.
    const double perStep = remaining <= 1.0f ? 10.0 : 1.0;
    const double a = static_cast<double>(shown) * perStep;
    const double b = static_cast<double>(remaining) * perStep;
    constexpr double kEdge = 0.49;
    return std::round(a) == std::round(b) && std::abs(a - std::round(a)) < kEdge &&
           std::abs(b - std::round(b)) < kEdge;
}

// The container is shown first because the fill and the label are updated only while active and
// enabled. With 2 of 8 seconds gone the fill is 0.75 and the label gets 6 seconds; a duration of
// zero or less empties the fill instead of dividing by it.
void NSkillCoolGui::SetCoolActive(float procTime, float coolDuration) {
    ShowWidget(m_ContainerCool.Get(), true);
    if (eng::GuiSprite* fill = m_spCool.Get(); fill && fill->IsActiveAndEnabled()) {
        fill->SetFillAmount(coolDuration > 0.0f ? 1.0f - procTime / coolDuration : 0.0f);
    }
    if (eng::GuiLabel* label = m_txLabelCool.Get(); label && label->IsActiveAndEnabled()) {
        // The seconds are formatted only when they moved: a paused battle keeps its text as it is.
        const float remaining = coolDuration - procTime;
        // m_ShownRemaining starts at 0, so without the flag a first call with 0 seconds left would
        // count as already shown and leave the label unwritten.
        if (!m_CoolTextShown || !SameCoolText(m_ShownRemaining, remaining)) {
            label->SetText(CoolText(remaining));
            m_ShownRemaining = remaining;
            m_CoolTextShown = true;
        }
    }
    ShowWidget(m_ContainerReserve.Get(), false);
}

// Hides the cool-down without a flash, and a SetDisable that follows finds it hidden and does not
// flash either.
void NSkillCoolGui::SetReserveActive() {
    ShowWidget(m_ContainerCool.Get(), false);
    ShowWidget(m_ContainerReserve.Get(), true);
}

void NSkillCoolGui::SetDisable() {
    // Must be tested before the container is hidden: it limits the flash to the call that ends the
    // cool-down, so further calls do not restart it.
    if (Showing(m_ContainerCool.Get())) {
        ShowWidget(m_ContainerCool.Get(), false);
        if (eng::GuiSprite* flash = m_spFlash.Get()) {
            flash->Owner().SetActive(true);
            if (auto* fade = flash->Owner().GetComponent<eng::GuiTweenAlpha>()) {
                // Rewinds the fade so that a second cool-down flashes from full alpha again.
                fade->ResetToBeginning();
                fade->PlayForward();
            }
            flash->SetEnabled(true);
        }
    }
    ShowWidget(m_ContainerReserve.Get(), false);
}

void NSkillCoolGui::OnAlphaNotify_Flash() {
    if (eng::GuiSprite* flash = m_spFlash.Get(); flash && flash->Owner().ActiveSelf()) {
        flash->Owner().SetActive(false);
    }
}

void NSkillCoolGui::RegisterTemplates() {
    NObjectTemplate::Register(kTemplatePath, "UI", [](eng::SceneObject& root) {
        auto* gui = root.AddComponent<NSkillCoolGui>();
        eng::SceneObject* cool = eng::SceneObject::Create("ContainerCool", &root);
        gui->m_ContainerCool = eng::Ref<eng::GuiWidget>(cool->AddComponent<eng::GuiWidget>());
        auto* fill = eng::SceneObject::Create("spCool", cool)->AddComponent<eng::GuiSprite>();
        fill->SetSpriteType(eng::GuiSprite::Type::Filled);
        gui->m_spCool = eng::Ref<eng::GuiSprite>(fill);
        gui->m_txLabelCool = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*cool, "txCool", 0.0f));
        gui->m_SkillCool = eng::Ref<NOnPressSkillGui>(cool->AddComponent<NOnPressSkillGui>());
        // Starts hidden, so a SetDisable before any cool-down shows no flash.
        cool->SetActive(false);
        eng::SceneObject* reserve = eng::SceneObject::Create("ContainerReserve", &root);
        gui->m_ContainerReserve = eng::Ref<eng::GuiWidget>(reserve->AddComponent<eng::GuiWidget>());
        gui->m_SkillReserve = eng::Ref<NOnPressSkillGui>(reserve->AddComponent<NOnPressSkillGui>());
        reserve->SetActive(false);
        eng::SceneObject* flashObject = eng::SceneObject::Create("spFlash", &root);
        gui->m_spFlash = eng::Ref<eng::GuiSprite>(flashObject->AddComponent<eng::GuiSprite>());
        auto* fade = flashObject->AddComponent<eng::GuiTweenAlpha>();
        fade->SetFrom(1.0f);
        fade->SetTo(0.0f);
        fade->SetDuration(0.3f);
        // Bound by name: the string must match the operation listed in the header's
        // ENG_OPERATIONS.
        fade->onFinished.push_back(eng::GuiCallback(gui, "OnAlphaNotify_Flash"));
    });
}
