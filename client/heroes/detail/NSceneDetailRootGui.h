#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/heroes/detail/NDetailManager.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class NHeroAbilityGui;
class NItemInvenGui;
class NSkillInvenGui;
class NAbilityGraph;
class NUpdateAbilityInfo;
class NUpdateCardInstInfo;
namespace eng {
class AudioClip;
class GuiGrid;
class GuiSprite;
class GuiToggle;
class GuiTweenAlpha;
class GuiTweenPosition;
}  // namespace eng

// The detail stage's root screen: the selected hero's card, equipment, skills and stats, its troop marks
// and troop buttons, and one button per growth operation, each checking the hero and the stage's context
// before it asks the manager for the scene change. It switches between the hero view and the equipment
// view (the manager's detail mode) and opens the stat detail panel.
class NSceneDetailRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneDetailRootGui, NSceneRootGuiBase)
public:
    using DetailMode = NDetailManager::DetailMode;

    static inline eng::Ref<NSceneDetailRootGui> sm_Instance;

    // Screen data.
    std::string m_TitleHeroDlgPath;
    // The hero it holds is the screen's current hero.
    eng::Ref<NUpdateCardInstInfo> m_CardGui;
    eng::Ref<NItemInvenGui> m_ItemInvenGui;
    eng::Ref<NUpdateAbilityInfo> m_AbilityGui;
    eng::Ref<NSkillInvenGui> m_SkillInvenGui;
    eng::Ref<NHeroAbilityGui> m_HeroAbilityGui;
    eng::Ref<NUpdateAbilityInfo> m_HeroDetailAbilityGui;
    eng::Ref<NAbilityGraph> m_AbilityGraph;
    eng::Ref<eng::GuiGrid> m_RightBottomSort;
    eng::Ref<eng::SceneObject> m_isLeader;
    eng::Ref<eng::SceneObject> m_TroopInObj;
    eng::Ref<eng::SceneObject> m_TroopOutObj;
    eng::Ref<eng::SceneObject> m_TroopMoveObj;
    // An optional extra stat panel carrying an NUpdateAbilityInfo.
    eng::Ref<eng::SceneObject> m_AbilityDetail;
    // Hidden while the equipment view is open.
    std::vector<eng::Ref<eng::SceneObject>> m_InvenOpenHideGroup;
    eng::Ref<eng::SceneObject> m_LocalSideBtnContainer;
    eng::Ref<eng::GuiTweenAlpha> m_ItemInvenTwAlpha;
    eng::Ref<eng::GuiTweenPosition> m_ItemInvenTwPos;
    eng::Vector3 m_ItemInvenInPos{0.0f};
    eng::Vector3 m_ItemInvenOutPos{0.0f};
    eng::Ref<eng::SceneObject> m_TransInvenIn;
    eng::Ref<eng::SceneObject> m_TransInvenOut;
    eng::Ref<eng::SceneObject> m_TransDetailIn;
    eng::Ref<eng::SceneObject> m_TransDetailOut;
    eng::Ref<eng::GuiTweenPosition> m_DetailTwPos;
    eng::Ref<eng::GuiTweenPosition> m_TitleTwPos;
    eng::Ref<eng::SceneObject> m_TransTitleIn;
    eng::Ref<eng::SceneObject> m_TransTitleOut;
    eng::Ref<eng::GuiTweenAlpha> m_MenuTwAlpha;
    // On while the equipment view is open.
    eng::Ref<eng::GuiToggle> m_MenuToggle;
    std::vector<std::shared_ptr<eng::AudioClip>> m_MenuSounds;
    // On while the stat detail panel is open.
    eng::Ref<eng::GuiToggle> m_DetailToggle;
    std::optional<NObjectTemplate> m_RecommandItemPreFab;
    eng::Ref<eng::SceneObject> m_RandLevelBtn;
    eng::Ref<eng::SceneObject> m_TranscendenceBtn;
    // Base, invasion, league, guild gate and raid troop marks; a sixth is always hidden.
    std::vector<eng::Ref<eng::GuiSprite>> m_spTroopIcons;
    eng::Ref<eng::GuiGrid> m_TroopGrid;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Moves the panels for a detail mode; a layout variant moves others.
    virtual void SetDetailMode(DetailMode detailMode);

    // Starts the refresh on the screen.
    void UpdateGui();
    // The refresh, in one step: the hero's card, equipment, skills, stats, troop marks and buttons.
    eng::Task UpdateGuiCo();
    // Random level-up below the plain top level, transcend from it on.
    void UpdateLocalButton();
    eng::Task UpdateAbilityDetailCo();
    // The first placement of the panels, at the end of the first frame.
    eng::Task InitWidgetPos();
    void OnToggle_DetailMode();
    void ToggleAbilityDetail();

    // Button handlers.
    void OnClick_PreSceneStage();
    void OpenRandLevel();
    void OnClick_CardTroopIn();
    void OnClick_CardTroopOut();
    void OnClick_CardTroopMove();
    void OnClick_HeroItem();
    void OnClick_HeroSeal();
    void OnClick_CardSeal();
    void OnClick_HeroEvolution();
    void OnClick_Enhance();
    void OnClick_Compose();
    void OnClick_SkillEnhance();
    void OnClick_RandLevel();
    void OnClick_Transcend();
    void OnClick_Leader();
    void OnClick_DevilCrystal();
    void OnClick_HeroSell();
    void OnClick_GameView();
    void OnClick_OpenRecommendItem();

    // Called back by name by the dialogs.
    void SendRandLevelUp();
    // The sale confirmed: the hero goes for gold (the stage leaves once it is sold).
    void TrySellItem();
    // The compose question's yes: the hero's troops, with the button that frees it from them all.
    void TroopInCheck();
    // Offered to templates; they do nothing.
    void SendLeader() {}
    void TryHeroSell() {}

    int Redraws() const { return m_Redraws; }

protected:
    // Restarts a tween: from its start, between the two values, enabled. Nothing without the tween.
    static void RestartTween(eng::GuiTweenAlpha* tween, float from, float to);
    static void RestartTween(eng::GuiTweenPosition* tween, const eng::Vector3& from, const eng::Vector3& to);
    // The menu clip of that index, when the list holds it and the audio manager exists.
    void PlayMenuSound(std::size_t index) const;

private:
    // The hero the card widget holds, or none.
    std::shared_ptr<NCardInstance> CardHero() const;

    int m_Redraws = 0;
};

ENG_OPERATIONS(NSceneDetailRootGui, ENG_OP(UpdateGui), ENG_OP(UpdateLocalButton), ENG_OP(OnToggle_DetailMode),
               ENG_OP(ToggleAbilityDetail), ENG_OP(OnClick_PreSceneStage), ENG_OP(OpenRandLevel),
               ENG_OP(OnClick_CardTroopIn), ENG_OP(OnClick_CardTroopOut), ENG_OP(OnClick_CardTroopMove),
               ENG_OP(OnClick_HeroItem), ENG_OP(OnClick_HeroSeal), ENG_OP(OnClick_CardSeal),
               ENG_OP(OnClick_HeroEvolution), ENG_OP(OnClick_Enhance), ENG_OP(OnClick_Compose),
               ENG_OP(OnClick_SkillEnhance), ENG_OP(OnClick_RandLevel), ENG_OP(OnClick_Transcend),
               ENG_OP(OnClick_Leader), ENG_OP(OnClick_DevilCrystal), ENG_OP(OnClick_HeroSell),
               ENG_OP(OnClick_GameView), ENG_OP(OnClick_OpenRecommendItem), ENG_OP(SendRandLevelUp),
               ENG_OP(TrySellItem), ENG_OP(TroopInCheck), ENG_OP(SendLeader), ENG_OP(TryHeroSell))
