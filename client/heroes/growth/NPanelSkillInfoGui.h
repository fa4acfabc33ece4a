#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <functional>
#include <memory>
#include <optional>

namespace eng {
class GuiButton;
}
class NPlayer;
class NSkillInstance;
class NUpdateSkillInfo;

// A skill information panel: the present skill in its widget, and a button that leads to the skill
// enhance screen. Whoever shows the panel gives it the skill and starts UpdateGuiCo.
class NPanelSkillInfoGui : public NGuiBase {
    ENG_CLASS(NPanelSkillInfoGui, NGuiBase)
public:
    static inline eng::Ref<NPanelSkillInfoGui> sm_Instance;
    // The book detail scene's figure, when that scene is open (set by client/content; unset, none): the skill
    // is shown as that figure's.
    static inline std::function<std::optional<NPlayer*>()> sm_BookPlayerQuery;

    // Scene settings; the next-level widget and the enhance button are not used by the panel itself.
    eng::Ref<NUpdateSkillInfo> m_CurrentInfo;
    eng::Ref<NUpdateSkillInfo> m_NextInfo;
    eng::Ref<eng::GuiButton> m_EnhanceBtn;
    eng::Ref<eng::SceneObject> m_objSkillFrame;

    void Awake() override;
    void OnDestroy() override;

    const std::shared_ptr<NSkillInstance>& SkillInst() const { return m_SkillInst; }
    void SetSkillInst(std::shared_ptr<NSkillInstance> skill) { m_SkillInst = std::move(skill); }
    // At the end of the frame the present widget shows the skill with the figure of the open hero or book
    // detail view.
    eng::Task UpdateGuiCo();
    // A skill at the top is refused and the panel closes; any other leads to the skill enhance screen.
    void OnClick_SkillUpgrade();

private:
    std::shared_ptr<NSkillInstance> m_SkillInst;
};

ENG_OPERATIONS(NPanelSkillInfoGui, ENG_OP(OnClick_SkillUpgrade))
