#pragma once

#include "client/gui/NGuiBase.h"

#include <vector>

class NSkillEnhanceInfo;

// The special compose screen's list of the skills of the hero the chosen recipe would make
// ("bundle/gui/hero/NUpdateHeroSkillInfoDlg").
class NHeroSkillInfoDlg : public NGuiBase {
    ENG_CLASS(NHeroSkillInfoDlg, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "bundle/gui/hero/NUpdateHeroSkillInfoDlg";
    static inline eng::Ref<NHeroSkillInfoDlg> sm_Instance;

    // Template setting: the slot entries.
    std::vector<eng::Ref<NSkillEnhanceInfo>> m_skillList;

    void Awake() override;
    // The common dialog start, then Init.
    void Start() override;
    void OnDestroy() override;
    // Each entry shows the chosen card row's hero with the compose unit's stats; nothing without a chosen
    // unit and card.
    void Init();
};

ENG_OPERATIONS(NHeroSkillInfoDlg, ENG_OP(Init))
