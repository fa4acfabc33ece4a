#pragma once

#include "client/wire/NGameMode.h"
#include "client/gui/NGuiBase.h"
#include "client/data/WealthType.h"

#include <cstdint>
#include <string>

class NGameResultButtonContainer;
namespace eng {
class ColorGrading;
class GuiGrid;
class GuiLabel;
class GuiTweenAlpha;
class SceneObject;
}  // namespace eng

// The game-over panel the battle opens in its fail state: the one paid continue of a battle in the modes
// that allow it, with its price and the balance check, and its way out once the continue is bought.
class NPanelGameOver : public NGuiBase {
    ENG_CLASS(NPanelGameOver, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/ingame/NPanelGameOverPreFab.prefab";
    // The defeat look given to the camera's colour grading.
    static constexpr const char* kDefeatLut = "Resources/Texture/ColorGrading/GameOverLUT";
    static inline eng::Ref<NPanelGameOver> sm_Instance;

    // The continue offer, the note that none is left, and the price captions.
    eng::Ref<eng::SceneObject> m_ContinueObj;
    eng::Ref<eng::SceneObject> m_ContinueDiamond;
    eng::Ref<eng::SceneObject> m_NoMoreObj;
    eng::Ref<eng::GuiLabel> m_lbRetryRuby;
    eng::Ref<eng::GuiLabel> m_lbRetryDia;
    // The continue's prices; 0 when none is offered (diamonds are never asked).
    std::int32_t m_useRetryRuby = 0;
    std::int32_t m_useRetryDia = 0;
    // The result buttons, shown as soon as the defeat is.
    eng::Ref<NGameResultButtonContainer> m_BtnContainer;

    // The defeat tint: the main camera's colour grading takes the defeat lookup texture and blends it in
    // over m_BlendDuration seconds; a bought continue blends it back (0 idle, 1 in, 2 back).
    std::string m_LUT;
    float m_BlendDuration = 1.0f;
    eng::Ref<eng::GuiTweenAlpha> m_TwFrame;
    eng::Ref<eng::GuiGrid> m_ContinueGrid;
    std::string m_LUT_Backup;
    float m_BlendValue = 0.0f;
    float m_BlendProcTime = 0.0f;
    std::int32_t m_BlendFlag = 0;
    eng::Ref<eng::ColorGrading> m_ColorGradingEffect;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Ask to buy the continue: the shortfall box when the balance is short, else the price dialog.
    void OnClick_ContinueGameByRuby();
    void OnClick_ContinueGameByDia();
    // The price dialog's yes: the series of repeat battles ends and the continue is sent.
    void OnNotify_ContinueGameByRuby();
    void OnNotify_ContinueGameByDia();
    // After a bought continue: the panel leaves the battle it no longer belongs to.
    void RecoverScreen();
    void OnClick_ShowStatistic();

    // True when a continue may be bought in that mode.
    static bool AllowsContinue(NGameMode gameMode);

    static void RegisterTemplate();

private:
    // The continue offer of the battle's mode, using the battle's one continue up.
    void OfferContinue();
    void AskContinue(WealthType wealth, std::int32_t price, const char* shortTerm, const char* yesOperation);
    void SendContinue(WealthType wealth);
};

ENG_OPERATIONS(NPanelGameOver, ENG_OP(OnClick_ContinueGameByRuby), ENG_OP(OnClick_ContinueGameByDia),
               ENG_OP(OnNotify_ContinueGameByRuby), ENG_OP(OnNotify_ContinueGameByDia), ENG_OP(RecoverScreen),
               ENG_OP(OnClick_ShowStatistic))
