#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "engine/core/Task.h"

#include <memory>

class NItemInstance;
class NUpdateItemInfo;
namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The seal presentation's root screen: the effect's group, then a white flash, the item received and the
// sentence "hero … sealed, item … received", with the Next button back to the hero scene.
class NSceneHeroSealPresentRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneHeroSealPresentRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneHeroSealPresentRootGui> sm_Instance;

    eng::Ref<eng::SceneObject> m_UIDirection;
    eng::Ref<eng::SceneObject> m_UIResult;
    eng::Ref<eng::SceneObject> m_UIWhiteSplash;
    eng::Ref<NUpdateItemInfo> m_ItemInfo;
    eng::Ref<eng::SceneObject> m_BtnNext;
    float m_ViewNextBtnTime = 3.0f;
    eng::Ref<eng::GuiLabel> m_txtbeginCardName;
    eng::Ref<eng::GuiLabel> m_txtbegin;
    eng::Ref<eng::GuiLabel> m_txtendItemName;
    eng::Ref<eng::GuiLabel> m_txtend;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // After 2 real seconds: the flash and the item received; the model hides.
    eng::Task UpdateResultGui(std::shared_ptr<NItemInstance> itemInst);
    void ViewResult();
    void OnClick_ResultOk();
    // The four labels one after another from the left edge of their parent.
    void LayoutSentence();

private:
    eng::Task ViewResultCo();
};

ENG_OPERATIONS(NSceneHeroSealPresentRootGui, ENG_OP(ViewResult), ENG_OP(OnClick_ResultOk))
