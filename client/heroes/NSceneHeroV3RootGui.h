#pragma once

#include "client/base/NSceneStage.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "engine/core/Hooks.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class NHeroDeckAbilityGui;
class NHeroDeckInfoGui;
class NHeroDeckInvenGui;
class NHeroDetailInfoGui;
class NHeroDetailItemFrameGui;
class NHeroDetailMenuGui;
class NUpdateAbilityInfo;
namespace eng {
class AudioClip;
class GuiButton;
class GuiGrid;
class GuiToggle;
class GuiTweenAlpha;
}  // namespace eng

// The live hero screen root, for the hero menu and every mode's deck screen built on the hero scene. Deck
// mode shows the troop being edited with the hero list, the troop's ability line and the deck panel; Detail
// mode shows the selected hero (NSession::SelectCardGuid) large with its panes, and walks the hero list.
class NSceneHeroV3RootGui : public NSceneHeroRootGui {
    ENG_CLASS(NSceneHeroV3RootGui, NSceneHeroRootGui)
public:
    // The screen turned to Deck mode: an item action dialog open over the hero gives way (the item room's,
    // filled by client/content).
    static inline eng::Hooks<> sm_OnDeckModeShown;
    static constexpr const char* kDeckEditDlgPath = "bundle/gui/hero/NHeroDeckEditDlg";
    static constexpr const char* kLeaderDlgPath = "bundle/gui/hero/NPanelLeaderDlg";
    // The models fade over this long when the mode changes, unless the scene was opened on a hero.
    static constexpr float kModelFadeTime = 0.4f;

    eng::Ref<eng::GuiTweenAlpha> m_TwAlphaDeckAbility;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlphaDeckEdit;
    eng::Ref<NHeroDeckInfoGui> m_HeroDeckInfoGui;
    eng::Ref<eng::GuiLabel> m_txModeName;
    std::optional<NObjectTemplate> m_HeroDetailInfoGuiPrefab;
    std::optional<NObjectTemplate> m_HeroDetailMenuGuiPrefab;
    std::optional<NObjectTemplate> m_HeroDetailAbilityGuiPrefab;
    std::optional<NObjectTemplate> m_HeroDetailItemFrameGuiPrefab;
    std::optional<NObjectTemplate> m_HeroDeckEditPrefab;
    std::optional<NObjectTemplate> m_HeroDeckInvenGuiPrefab;
    eng::Ref<eng::SceneObject> m_HeroDetailInfoParent;
    eng::Ref<eng::SceneObject> m_HeroDetailMenuParent;
    eng::Ref<eng::SceneObject> m_HeroDetailAbilityParent;
    eng::Ref<eng::SceneObject> m_HeroDeckInvenParent;
    eng::Ref<eng::GuiToggle> m_TgHeroInven;
    eng::Ref<eng::SceneObject> m_wgtHeroInvenOn;
    eng::Ref<eng::SceneObject> m_wgtHeroInvenOff;
    bool m_OpenHeroInven = false;
    std::shared_ptr<eng::AudioClip> m_OpenSound;
    std::shared_ptr<eng::AudioClip> m_CloseSound;
    eng::Ref<eng::SceneObject> m_BattleTest;
    eng::Ref<eng::SceneObject> m_BattleTest_Detail;
    eng::Ref<eng::SceneObject> m_OpenForum;
    eng::Ref<eng::SceneObject> m_SkillMacro;
    eng::Ref<eng::SceneObject> m_Costume;
    eng::Ref<eng::GuiButton> m_btnPreHero;
    // Its caption follows the shown hero's lock (the detail pane writes it).
    eng::Ref<eng::GuiButton> m_btnHeroLock;
    eng::Ref<eng::GuiButton> m_btnNextHero;
    std::string m_LeaderDlgPath = kLeaderDlgPath;
    eng::Ref<NHeroDeckAbilityGui> m_HeroDeckAbilityGui;
    std::vector<eng::Ref<eng::SceneObject>> m_SideArrow;
    eng::Ref<eng::GuiButton> m_BtnShowcase;
    std::vector<eng::Ref<eng::GuiGrid>> m_Grids_Btn;
    // The hero list made from its template; the screen keeps it for its life.
    eng::Ref<NHeroDeckInvenGui> m_HeroDeckInvenGui;
    // The open detail panes; none when closed (a destroyed pane reads as none).
    eng::Ref<NHeroDetailInfoGui> m_CurHeroDetailInfoGui;
    eng::Ref<NHeroDetailMenuGui> CurHeroDetailMenuGui;
    eng::Ref<NUpdateAbilityInfo> m_CurHeroDetailAbilityGui;
    eng::Ref<NHeroDetailItemFrameGui> m_CurHeroDetailItemFrameGui;
    // The deck edit part, shown with the deck edit mode where the scene has no tween for it.
    eng::Ref<eng::SceneObject> m_DeckEditObj;

    // The hero screen root when it is this live form, else none.
    static NSceneHeroV3RootGui* Live();

    void Awake() override;
    void Start() override;

    NHeroDetailInfoGui* CurHeroDetailInfoGui() const;
    NHeroDetailItemFrameGui* CurHeroDetailItemFrameGui() const;
    NUpdateAbilityInfo* CurHeroDetailAbilityGui() const;
    bool InvenSound() const { return m_bInvenSound; }
    bool Select() const { return m_bSelect; }

    // The title of the mode for the session's scene stage; empty for a stage without titles.
    static std::string ModeTitleKey(NSceneStage stage, bool detail);

    void OpenDeckEditdlg() override;
    // Changes the mode, or refreshes Detail for a newly selected hero; a Deck asked in Deck does nothing.
    void SetHeroDetailMode(NHeroDetailMode openDetailMode, bool heroInven, bool twoToggle) override;
    void SetHeroDetailMode_Detail() override;
    // The detail view of the selected hero in Detail mode, the deck view otherwise; a hero whose details
    // are stale is read first, and its reply builds again.
    void BuildDetailGui() override;
    // Refreshes the open panes and the troop's ability line.
    void UpdateGui() override;
    void ToggleAbility() override;
    void OpenItemInven() override;
    void UpdateUnLockGui() override;
    // The formation's name and level.
    void UpdateCampType() override;
    bool CheckOpenInven() override;
    void HeroLock(bool show, const std::shared_ptr<NCardInstance>& cardInst) override;

    void ShowDeckAbility(bool show);
    void ShowDeckEdit(bool show);
    // Sets the hero list's toggle, whose handler slides the list.
    void OpenHeroInven(bool show);
    void ShowHeroInven(bool show);
    void ClearHeroDetailGui();
    void UpdateNextPrepButton();
    // Steps the detail to the previous or next hero of the list's order.
    void ShowSortNeighbour(bool previous);
    static std::string SortNeighbour(const std::string& guid, bool previous);
    void ShowButtons(bool show);
    // Enabled exactly when the selected hero's row has a showcase.
    void UpdateShowcaseButton();
    void OpenDetailInfo(std::shared_ptr<NCardInstance> cardInst);
    void SetActiveDetailInfo(bool active);
    void OpenLeaderDlg(std::shared_ptr<NCardInstance> leadCardInst);
    void CloseItemInven();

    // Handlers of the scene's controls.
    void OnChange_HeroInven();
    void ShowHeroInvenFinish() {}
    void OnClick_HeroLock();
    void OnClick_OpenForum();
    // Opens the automatic troop dialog for the selected troop, unless a sale or decomposition is being
    // chosen.
    void OnClick_AutoTroop();
    void OnClick_SkillMacro();
    void OnClick_Costume();
    void OnClick_PrepHero();
    void OnClick_NextHero();
    void OnClick_Showcase();

private:
    void SetModeTitle(bool detail);
    void SetHeroDetailModeTo(NHeroDetailMode mode);
    void RefreshDetail();
    // The list once the first frame has ended: placed at its open position and configured.
    eng::Task InitHeroDeckInven();
    // The panes made a frame late under their parents.
    eng::Task InitDetailInfo(std::shared_ptr<NCardInstance> cardInst);
    eng::Task InitCurHeroDetailAbilityGui();
    eng::Task InitHeroDetailItem();

    bool m_bInvenSound = false;
    bool m_bSelect = false;
};

ENG_OPERATIONS(NSceneHeroV3RootGui, ENG_OP(OnChange_HeroInven), ENG_OP(ShowHeroInvenFinish),
               ENG_OP(OnClick_HeroLock), ENG_OP(OnClick_OpenForum), ENG_OP(OnClick_AutoTroop),
               ENG_OP(OnClick_SkillMacro), ENG_OP(OnClick_Costume), ENG_OP(OnClick_PrepHero),
               ENG_OP(OnClick_NextHero), ENG_OP(OnClick_Showcase), ENG_OP(SetHeroDetailMode_Detail),
               ENG_OP(ToggleAbility), ENG_OP(OpenItemInven))
