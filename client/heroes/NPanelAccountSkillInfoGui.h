#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

struct NAccountSkillData;
class NUpdateAccountSkillInfoGui;

// The account skill detail dialog: one skill widget showing the chosen skill, with its learn button.
class NPanelAccountSkillInfoGui : public NGuiBase {
    ENG_CLASS(NPanelAccountSkillInfoGui, NGuiBase)
public:
    static inline eng::Ref<NPanelAccountSkillInfoGui> sm_Instance;

    eng::Ref<NUpdateAccountSkillInfoGui> m_AccountSkillInfo;

    void Awake() override;
    void OnDestroy() override;

    void Set(std::shared_ptr<const NAccountSkillData> data, int skill_type);
    // Learns the shown skill as its widget would, then closes.
    void OnClick_SkillActive();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelAccountSkillInfoGui, ENG_OP(OnClick_SkillActive))
