#pragma once

#include "client/gui/NSceneRootGuiBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class NCardInstance;
class NCostumeListGui;
class NUpdateCardInstInfo;
namespace eng {
class GuiWidget;
}

// The costume screen: the shown hero's card and the costumes of its group, with the apply button.
class NSceneCostumeRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneCostumeRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneCostumeRootGui> sm_Instance;

    // The costume chosen when the screen has no list; 0 = none (apply takes the costume off).
    std::uint32_t m_SelectCostumeIndex = 0;
    eng::Ref<NUpdateCardInstInfo> m_CardInfo;
    eng::Ref<NCostumeListGui> m_CostumeListGui;
    // Its position sets the stage camera's pan range.
    eng::Ref<eng::GuiWidget> m_WgCamCenter;

    static constexpr const char* kPath = "bundle/gui/costume/NSceneCostumeRootGui";

    void Awake() override;
    // Shows the selected hero on the stage, then asks for its group's costumes (whose answer draws the
    // screen) or draws at once when there is nothing to ask.
    void Start() override;
    void OnDestroy() override;

    // Redraws the shown hero (the costume stage's, else the selected one) and its group's owned costumes.
    void UpdateGui();
    // Dresses the hero in the look selected in the list (or m_SelectCostumeIndex without one), once the
    // account owns it and the hero in the collection does not wear it already.
    void OnClick_ApplyCostume();
    void OnClick_Back();

    const std::shared_ptr<NCardInstance>& ShownCard() const { return m_ShownCard; }
    const std::vector<std::uint32_t>& CostumeList() const { return m_CostumeList; }

private:
    std::shared_ptr<NCardInstance> m_ShownCard;
    std::vector<std::uint32_t> m_CostumeList;
};

ENG_OPERATIONS(NSceneCostumeRootGui, ENG_OP(OnClick_ApplyCostume), ENG_OP(OnClick_Back))
