#pragma once

#include "client/heroes/growth/NSceneGrowthRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>
#include <vector>

namespace eng {
class GuiButton;
}

// The enhance stage's root screen: the material slots (slot i shows chosen material i) and their count, the
// enhance, back and help buttons, the hero list from which materials are picked, the result dialog's
// template and the fades between the selection view and the presentation view.
class NSceneEnhanceRootGui : public NSceneGrowthRootGui {
    ENG_CLASS(NSceneEnhanceRootGui, NSceneGrowthRootGui)
public:
    static constexpr const char* kHelpPage = "help006";
    static inline eng::Ref<NSceneEnhanceRootGui> sm_Instance;

    eng::Ref<eng::GuiButton> m_BtnEnhance;
    std::optional<NObjectTemplate> m_ResultDlg;
    std::optional<NObjectTemplate> m_HeroDeckInvenGuiPrefab;
    eng::Ref<eng::SceneObject> m_HeroDeckInvenParent;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The hero shows in the first empty slot; RemoveMat empties the slot that shows that very hero.
    void AddMat(const std::shared_ptr<NCardInstance>& hero);
    void RemoveMat(const std::shared_ptr<NCardInstance>& hero);

    void OnClick_Enhance();
    void OnClick_PreSceneStage();
    void OnClick_Help();
    void PushResultDlg();

    eng::Task InitHeroDeckInven();
};

ENG_OPERATIONS(NSceneEnhanceRootGui, ENG_OP(OnClick_Enhance), ENG_OP(OnClick_PreSceneStage),
               ENG_OP(OnClick_Help), ENG_OP(PushResultDlg))
