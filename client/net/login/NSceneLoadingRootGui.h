#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Hooks.h"
#include "engine/core/Task.h"

#include <optional>
#include <string>

namespace eng {
class GuiLabel;
class GuiToggle;
class GuiProgressBar;
}  // namespace eng
class NFillSpring;
class NObjectTemplate;

// The root screen of every loading scene: once a frame it shows the loader's step, the download and load
// bars with the percentage, the version line, and one tip drawn when the screen starts. Any widget may be
// absent and is then skipped.
class NSceneLoadingRootGui : public NGuiBase {
    ENG_CLASS(NSceneLoadingRootGui, NGuiBase)
public:
    static inline eng::Ref<NSceneLoadingRootGui> sm_Instance;

    // The loading scenes' root screen, which their managers place as their main screen.
    static constexpr const char* kPath = "Resources/Prefabs/UI/Loading/NSceneLoadingRootGui.prefab";
    // The patch scene's, with the intro video's movie panel and its toggle.
    static constexpr const char* kPatchPath = "Resources/Prefabs/UI/Loading/NScenePatchLoadingRootGui.prefab";
    static void RegisterTemplates();
    // The screen's widgets onto a loading screen's object (the showcase's loading screen has them too).
    static void BuildScreen(eng::SceneObject& root, NSceneLoadingRootGui& screen, bool moviePanel);

    bool m_bFirstUpdate = true;
    bool m_IsFill = true;
    eng::Ref<eng::GuiProgressBar> m_LoadProgress;
    eng::Ref<eng::GuiProgressBar> m_DownLoadProgress;
    eng::Ref<NFillSpring> m_LoadFillSpring;
    eng::Ref<NFillSpring> m_DownLoadFillSpring;
    eng::Ref<eng::GuiLabel> m_LoadText;
    eng::Ref<eng::GuiLabel> m_LoadValueText;
    eng::Ref<eng::GuiLabel> m_DownLoadValueText;
    eng::Ref<eng::GuiLabel> m_TxResourceVersion;
    eng::Ref<eng::GuiLabel> m_TxLoadingTip01;
    eng::Ref<eng::GuiLabel> m_TxLoadingTip02;
    eng::Ref<eng::GuiLabel> m_TxNotice;
    eng::Ref<eng::GuiLabel> m_TxSystemMSG_DownloadMessage;
    eng::Ref<eng::SceneObject> m_MoviePanelObj;
    eng::Ref<eng::SceneObject> m_MoviePanelContainer;
    eng::Ref<eng::GuiLabel> m_TxMovieStart;
    eng::Ref<eng::GuiLabel> m_TxMovieStop;
    eng::Ref<eng::GuiLabel> m_TxMovieWarning;
    int m_LoadingTip_Lv10_count = 10;
    int m_LoadingTip_Lv15_count = 10;
    int m_LoadingTip_LvAll_count = 27;
    int m_LoadingTip_Tuto_count = 1;

    // The movie toggle's value goes to the patch scene's intro video (its manager fills this).
    static inline eng::Hooks<bool> sm_OnMovieToggle;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    eng::SceneObject* AdvObj() const { return m_AdvObj.Get(); }
    // Places the advert once; a second call while one is placed does nothing.
    void SetAd(const std::optional<NObjectTemplate>& adObject);
    void Init();
    // The movie toggle: plays the intro video once (on) or stops it (off).
    void OnToggle_Movie(eng::GuiToggle* tg);
    // One pass of the progress display; it starts its next pass at the end of the frame and stops for good
    // once it finds no load running.
    eng::Task UpdateDownLoadAndLoad();

    // A tip number from 1 to count, every one of them possible (count below 1 counts as 1).
    static int DrawTip(int count);
    // The tip text for the player's state: the general tip, or the tutorial tip before the forced tutorial
    // ends, or for accounts up to level 15 sometimes a level tip; empty without a loaded term source.
    std::string MakeTip(bool hasTermSource, int lastClearTutorial, std::optional<int> userLevel) const;

private:
    eng::Ref<eng::SceneObject> m_AdvObj;
};

ENG_OPERATIONS(NSceneLoadingRootGui)
