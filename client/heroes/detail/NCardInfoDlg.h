#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>

class NCardData;
class NPlayer;
class NSkillInvenGui;
class NUpdateAbilityInfo;
class NUpdateCardInstInfo;
namespace eng {
class CutScene;
class GuiViewport;
}  // namespace eng

// A hero of the game data shown as a preview (a hero linked in chat): its figure in a small 3D view with the
// card effect, the card, the skill bar and the stat list. The figure is built from a hero made of the row at
// level 30 that has no server record and never leaves the dialog.
class NCardInfoDlg : public NGuiBase {
    ENG_CLASS(NCardInfoDlg, NGuiBase)
public:
    static constexpr int kPreviewLevel = 30;

    // The open dialog: openers refill it rather than open a second one.
    static inline eng::Ref<NCardInfoDlg> sm_Instance;

    std::string m_CameraLayer = "GuiPlayer";
    eng::Ref<NPlayer> m_RewardPlayer;
    eng::Ref<eng::SceneObject> m_PlayerEffSpawn;
    eng::Ref<eng::GuiViewport> m_ViewPortCam;
    eng::Ref<eng::CutScene> m_CutscenePlayer;
    eng::Ref<NUpdateCardInstInfo> m_RewardCardInfo;
    eng::Ref<NSkillInvenGui> m_SkillInven;
    eng::Ref<NUpdateAbilityInfo> m_Ability;
    int m_TestIndex = 1;
    std::shared_ptr<const NCardData> m_CardData;

    // Looks the row up, reuses the open dialog or pushes a new one on the current screen, and starts the
    // fill task; a missing row or a dialog that cannot be made opens nothing. Null then.
    static NCardInfoDlg* Open(int cardIndex);

    // Stops a fill under way and clears its effect before filling with the row.
    void StartFill(std::shared_ptr<const NCardData> card_data);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The fill: card, effect, figure, then the skill bar and the stat list handed the figure.
    eng::Task UpdateGuiCo(std::shared_ptr<const NCardData> card_data);
    // Loads the row's model and builds the figure as the preview hero.
    virtual eng::Task BuildPlayer();
    void OnClick_Temp();

    // The dialog's template: the figure apart with its own camera drawn into the viewport, the effect
    // anchor, the card, the skill bar and the stat list.
    static void RegisterTemplate();
};

ENG_OPERATIONS(NCardInfoDlg, ENG_OP(OnClick_Close), ENG_OP(OnClick_Temp))
