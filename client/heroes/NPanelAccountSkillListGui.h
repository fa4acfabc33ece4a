#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct NAccountSkillData;
class NUpdateAccountSkillInfoGui;

namespace eng {
class GuiLabel;
class GuiToggle;
}  // namespace eng

// The account skill list: the skills in steps of eight ids, opened on the step of the next skill to learn,
// with the trophy counter. The learn reply redraws it.
class NPanelAccountSkillListGui : public NGuiBase {
    ENG_CLASS(NPanelAccountSkillListGui, NGuiBase)
public:
    static inline eng::Ref<NPanelAccountSkillListGui> sm_Instance;
    static constexpr int AccountSkillMaxInPage = 8;

    std::vector<eng::Ref<eng::GuiToggle>> m_SkillStepToggles;
    std::vector<eng::Ref<eng::GuiLabel>> m_LbSkillSteps;
    eng::Ref<eng::GuiLabel> m_TrophyCount;
    // One skill widget, and the tables of the default (type 0) and enhance (type 1) skills.
    std::optional<NObjectTemplate> m_ChildObject;
    eng::Ref<eng::SceneObject> m_DefaultTable;
    eng::Ref<eng::SceneObject> m_EnhanceTable;
    // The widgets of the shown step.
    std::vector<eng::Ref<NUpdateAccountSkillInfoGui>> m_Skillinfos;
    // The step shown last; -1 before the first.
    int m_LastStep = -1;

    // Its template under the path (the lobby names it), with the template of one skill.
    static void RegisterTemplate(const char* path);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The step that holds the skill after the last one learned: ids 1 to 8 are step 0, so an account that
    // learned nothing or the first eight opens on step 0.
    static int OpeningStep(std::uint32_t skillIndex);

    // Switches the step's toggle on, which shows the step; without toggles the step is shown at once.
    void SetChangeStep(int step);
    void OnChangeStep(int step);
    // Fills both tables with the rows of the step, reusing the widgets of the last one.
    void UpdateGuiStep(int step);
    // A widget under the table filled with the row and type; none without a row, table or widget.
    NUpdateAccountSkillInfoGui* AddGui(eng::SceneObject* parent,
                                       std::shared_ptr<const NAccountSkillData> data,
                                       std::uint8_t skill_type);
    // Redraws the shown skills after a learn reply.
    void RefreshGui();
};

ENG_OPERATIONS(NPanelAccountSkillListGui, ENG_OP(RefreshGui))
