#pragma once

#include "client/gui/NSceneRootGuiBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class GuiLabel;
}
class NPlayer;
class NUpdateCardInstInfo;

// The promotion presentation's root screen: the skip button while it plays, then the result panel with the
// before and after cards, the promoted hero's full name and six stats before, after and gained.
class NScenePromotePresentRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NScenePromotePresentRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NScenePromotePresentRootGui> sm_Instance;
    // The small hero card the two slots are filled with.
    static constexpr const char* kCardPath = "bundle/gui/hero/pfHeroCardInfoGuiSmall";

    std::vector<eng::Ref<eng::SceneObject>> m_wgtCard;
    eng::Ref<NUpdateCardInstInfo> m_BeforeCardInfo;
    eng::Ref<NUpdateCardInstInfo> m_AfterCardInfo;
    eng::Ref<eng::GuiLabel> m_PromoteCardName;
    eng::Ref<eng::GuiLabel> m_lbBeforeLife;
    eng::Ref<eng::GuiLabel> m_lbBeforeMana;
    eng::Ref<eng::GuiLabel> m_lbBeforeAd;
    eng::Ref<eng::GuiLabel> m_lbBeforeAp;
    eng::Ref<eng::GuiLabel> m_lbBeforeAdDefance;
    eng::Ref<eng::GuiLabel> m_lbBeforeApRegist;
    eng::Ref<eng::GuiLabel> m_lbAfterLife;
    eng::Ref<eng::GuiLabel> m_lbAfterMana;
    eng::Ref<eng::GuiLabel> m_lbAfterAd;
    eng::Ref<eng::GuiLabel> m_lbAfterAp;
    eng::Ref<eng::GuiLabel> m_lbAfterAdDefance;
    eng::Ref<eng::GuiLabel> m_lbAfterApRegist;
    eng::Ref<eng::GuiLabel> m_lbAfterLifeAdd;
    eng::Ref<eng::GuiLabel> m_lbAfterManaAdd;
    eng::Ref<eng::GuiLabel> m_lbAfterAdAdd;
    eng::Ref<eng::GuiLabel> m_lbAfterApAdd;
    eng::Ref<eng::GuiLabel> m_lbAfterAdDefanceAdd;
    eng::Ref<eng::GuiLabel> m_lbAfterApRegistAdd;
    eng::Ref<eng::SceneObject> m_guiFrame;
    eng::Ref<eng::SceneObject> m_SkipButton;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Fills and shows the result panel from the promoted unit; the before values come from a fresh hero of
    // the row before.
    void UpdatePromotePresentRootGuiForCard(NPlayer* promotePlayer);
    void SetActiveSkipButton(bool active);
    void OnClick_Skip();
    void OnClick_ChangeToPreStage();

    // A gain as the panel writes it: "+12", and for a drop "-12" (one sign).
    static std::string GainText(std::int64_t gain);
};

ENG_OPERATIONS(NScenePromotePresentRootGui, ENG_OP(OnClick_Skip), ENG_OP(OnClick_ChangeToPreStage))
