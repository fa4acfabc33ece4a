#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <functional>
#include <memory>
#include <vector>

class NCardInstance;
class NPlayer;
class NUpdateAbilityInfo;
class NUpdateCardInstInfo;
namespace eng {
class GuiButton;
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class GuiSprite;
class GuiTable;
}  // namespace eng

// The information pane of a hero's detail view: the card and stats, the rental countdown, the lock state, a
// mark per troop type the hero is in, and the troop, leader, lock, deck, emotion, game view, rental release
// and growth shortcut buttons. It owns no model data: every change goes to a request or another screen.
class NHeroDetailInfoGui : public NGuiBase {
    ENG_CLASS(NHeroDetailInfoGui, NGuiBase)
public:

    static inline eng::Ref<NHeroDetailInfoGui> sm_Instance;
    // The item grid is open over the hero (set by client/content; unset, not open): the body hides.
    static inline std::function<bool()> sm_ItemGridOpenQuery;

    eng::Ref<NUpdateCardInstInfo> m_CardInfo;
    eng::Ref<NUpdateAbilityInfo> m_AbilityInfo;
    eng::Ref<eng::GuiSprite> m_spPeriod;
    eng::Ref<eng::GuiLabel> m_lbPeriodTime;
    eng::Ref<eng::GuiSprite> m_spLock;
    eng::Ref<eng::GuiSprite> m_spUnLock;
    eng::Ref<eng::GuiLabel> m_labelLock;
    // The hero screen's lock button's caption, given by the screen that holds the pane: what a tap does.
    eng::Ref<eng::GuiLabel> m_labelLockAction;
    std::vector<eng::Ref<eng::GuiTable>> m_Tables;
    std::vector<eng::Ref<eng::GuiButton>> m_BtnsLevelUp;
    // The pane's body; the hero screen's detail view shows and hides it itself.
    eng::Ref<eng::SceneObject> m_DetailInfoObj;
    eng::Ref<eng::SceneObject> m_BtnFrameObj;
    // The troop edit buttons' frame, which a tutorial points at.
    eng::Ref<eng::SceneObject> m_EditFrameObj;
    eng::Ref<eng::GuiScrollView> m_BtnUIScrollView;
    eng::Ref<eng::GuiGrid> m_BtnGrid;
    eng::Ref<eng::GuiSprite> m_Troop_Base;
    eng::Ref<eng::GuiSprite> m_Troop_Pvp;
    eng::Ref<eng::GuiSprite> m_Troop_Invade;
    eng::Ref<eng::GuiSprite> m_Troop_Guild;
    eng::Ref<eng::GuiSprite> m_Troop_Raid;
    eng::Ref<eng::GuiSprite> m_Troop_Road;
    eng::Ref<eng::GuiSprite> m_Troop_Tower;
    eng::Ref<eng::GuiSprite> m_Troop_Dragon;
    eng::Ref<eng::GuiSprite> m_Troop_Temple;
    eng::Ref<eng::GuiSprite> m_Troop_Arena;
    eng::Ref<eng::GuiButton> m_btnTroopIn;
    eng::Ref<eng::GuiButton> m_btnTroopOut;
    eng::Ref<eng::GuiButton> m_btnSwap;
    eng::Ref<eng::GuiButton> m_btnTroopOutAll;
    eng::Ref<eng::SceneObject> m_TroopOutAllSwapParent;
    eng::Ref<eng::GuiButton> m_BtnSuccessor;
    eng::Ref<eng::GuiButton> m_BtnPotential;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Fills the pane for a hero; the unit (none when the host has none) gives the stats.
    void Init(std::shared_ptr<NCardInstance> cardInst, NPlayer* nPlayer);
    void SetActiveDetailInfo(bool active);
    bool IsActiveDetailInfo() const;
    void SetHeroDetailInfo();
    // Rebuilds the unit's stats from its hero and redraws them.
    void UpdateDetailAbility();
    void UpdateCardLock();
    void InitPeriod();
    void UpdatePriodTime();
    // The open pane, if any, shows the hero on the deck scene's detail figure rebuilt for it.
    static void ShowOnDetailFigure(const std::shared_ptr<NCardInstance>& hero);

    const std::shared_ptr<NCardInstance>& Hero() const { return m_CardInst; }
    NPlayer* Model() const { return m_Player.Get(); }
    bool Period() const { return m_bPeriod; }
    double PeriodTime() const { return m_PeriodTime; }
    // How often the pane was asked to show its hero's stats (Init, UpdateDetailAbility).
    int AbilityRedraws() const { return m_AbilityRedraws; }

    // Button handlers.
    void OnClick_DetailAbility();
    void OnClick_DeckEdit();
    void OnClick_Leader();
    void OnClick_CardLock();
    // Switches the hero screen to troop editing for the shown hero, when the hero may join a troop.
    void OnClick_TroopIn();
    void OnClick_TroopOut();
    void OnClick_TroopOutAll();
    void OnClick_Emotion();
    void OnClick_GameView();
    void OnClick_PeriodUnLock();
    void OnClick_Devil();
    void OnClick_Potential();
    void OnClick_LevelUp();

    // Waits for the end of the frame, then lays the button grid out again from its start.
    eng::Task RepositionCo();

private:
    // The hero screen's detail view holds this pane.
    bool HostIsHeroScreen() const;
    bool InEditedTroop() const;

    std::shared_ptr<NCardInstance> m_CardInst;
    eng::Ref<NPlayer> m_Player;
    bool m_bPeriod = false;
    double m_PeriodTime = 0.0;
    int m_AbilityRedraws = 0;
};

ENG_OPERATIONS(NHeroDetailInfoGui, ENG_OP(OnClick_DetailAbility), ENG_OP(OnClick_DeckEdit),
               ENG_OP(OnClick_Leader), ENG_OP(OnClick_CardLock), ENG_OP(OnClick_TroopIn),
               ENG_OP(OnClick_TroopOut), ENG_OP(OnClick_TroopOutAll), ENG_OP(OnClick_Emotion),
               ENG_OP(OnClick_GameView), ENG_OP(OnClick_PeriodUnLock), ENG_OP(OnClick_Devil),
               ENG_OP(OnClick_Potential), ENG_OP(OnClick_LevelUp), ENG_OP(UpdateCardLock))
