#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace eng {
class GuiLabel;
class GuiSprite;
class GuiWidget;
}  // namespace eng
class NOnPressSkillGui;
struct NSkillData;

// The overlay of one skill button: the cool-down (radial fill and seconds left), the reserve mark of a
// queued or running skill, and a short flash when the cool-down ends.
class NSkillCoolGui : public eng::Component {
    ENG_CLASS(NSkillCoolGui, eng::Component)
public:
    static constexpr const char* kTemplatePath = "bundle/gui/ingame/NSkillCoolGuiPreFab.prefab";

    eng::Ref<eng::GuiWidget> m_ContainerCool;
    eng::Ref<eng::GuiSprite> m_spCool;
    eng::Ref<eng::GuiLabel> m_txLabelCool;
    eng::Ref<eng::GuiSprite> m_spFlash;
    eng::Ref<eng::GuiWidget> m_ContainerReserve;
    eng::Ref<NOnPressSkillGui> m_SkillCool;
    eng::Ref<NOnPressSkillGui> m_SkillReserve;
    std::shared_ptr<const NSkillData> m_SkillData;

    void Start() override;
    void SetCoolActive(float procTime, float coolDuration);
    void SetReserveActive();
    void SetDisable();
    // The end of the flash's fade.
    void OnAlphaNotify_Flash();

    // The seconds left as the button shows them: one decimal up to a second, whole seconds above.
    static std::string CoolText(float remaining);
    // Whether the two times left surely show the same text, without formatting either.
    static bool SameCoolText(float shown, float remaining);

    static void RegisterTemplates();

private:
    // The time left that the cool-down label was last written with; nothing else writes that label.
    float m_ShownRemaining = 0.0f;
    bool m_CoolTextShown = false;
};

ENG_OPERATIONS(NSkillCoolGui, ENG_OP(OnAlphaNotify_Flash))
