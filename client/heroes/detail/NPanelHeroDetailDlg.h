#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NCardInstance;
class NHeroDetailInfoGui;
class NHeroDetailItemFrameGui;
class NHeroDetailMenuGui;
class NPlayer;
namespace eng {
class GuiViewport;
}  // namespace eng

// Any hero shown over the current screen (the summon result's cards open it): the dialog's own unit seen
// through a viewport, with the info pane (no shortcut buttons) and the menu pane.
class NPanelHeroDetailDlg : public NGuiBase {
    ENG_CLASS(NPanelHeroDetailDlg, NGuiBase)
public:
    static constexpr float kFadeSeconds = 0.3f;

    // The open dialog; openers open no second one.
    static inline eng::Ref<NPanelHeroDetailDlg> sm_Instance;

    eng::Ref<NPlayer> m_Player;
    eng::Ref<eng::GuiViewport> m_ViewPortCam;
    eng::Ref<NHeroDetailItemFrameGui> m_CurHeroDetailItemFrameGui;
    eng::Ref<NHeroDetailInfoGui> m_CurHeroDetailInfoGui;
    eng::Ref<NHeroDetailMenuGui> m_CurHeroDetailMenuGui;

    NHeroDetailItemFrameGui* CurHeroDetailItemFrameGui() const { return m_CurHeroDetailItemFrameGui.Get(); }
    NHeroDetailInfoGui* CurHeroDetailInfoGui() const { return m_CurHeroDetailInfoGui.Get(); }
    NHeroDetailMenuGui* CurHeroDetailMenuGui() const { return m_CurHeroDetailMenuGui.Get(); }

    const std::shared_ptr<NCardInstance>& CardInst() const { return m_CardInst; }
    // The redraw follows on the next frame, after the dialog has started; the last hero set wins.
    void SetCardInst(std::shared_ptr<NCardInstance> cardInst);
    bool NeedUpdate() const { return m_NeedUpdate; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Fades the unit out and closes without waiting for the fade.
    void OnClick_Close() override;

    // The unit built for the hero, then the panes.
    void UpdateGui();
    void BuildDetailGui();
    int Redraws() const { return m_Redraws; }

    // The summon card's opener: with no detail dialog open, the dialog is pushed on the current screen
    // manager and given the hero. None when one is open already or nothing could be pushed.
    static NPanelHeroDetailDlg* Open(std::shared_ptr<NCardInstance> hero);

    // The dialog's template: the viewport with the unit's camera, the unit and the two panes.
    static void RegisterTemplate();

    // What every hero detail dialog shows its hero with, built under its root: the unit apart from the scene
    // seen by its own camera through the viewport, the info, menu and equipment panes.
    struct Parts {
        NPlayer* player = nullptr;
        eng::GuiViewport* viewport = nullptr;
        NHeroDetailInfoGui* info = nullptr;
        NHeroDetailMenuGui* menu = nullptr;
        NHeroDetailItemFrameGui* items = nullptr;
    };
    static Parts AddParts(eng::SceneObject& root);
    // The unit built from the hero with full gauges, in the scene's rim colour, standing idle and fading in.
    static void StandUnit(NPlayer& player, const std::shared_ptr<NCardInstance>& hero);
    // The panes for the hero; the info pane offers none of its troop, lock or growth shortcuts.
    static void InitPanes(const std::shared_ptr<NCardInstance>& hero, NPlayer* player,
                          NHeroDetailInfoGui* info, NHeroDetailMenuGui* menu);

private:
    std::shared_ptr<NCardInstance> m_CardInst;
    bool m_NeedUpdate = false;
    int m_Redraws = 0;
};

ENG_OPERATIONS(NPanelHeroDetailDlg, ENG_OP(OnClick_Close))
