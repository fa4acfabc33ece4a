#pragma once

#include "client/base/NSceneStage.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NTroopSlots.h"
#include "client/wire/NFormationType.h"
#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NHeroDeckAbilityGui;
class NUpdateCardInstInfo;
namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// The ready panel before a battle that starts from a mode screen (league, death temple, raid, story, a
// friendly match, the arena, a repeat from the result screen): the troop that will fight in its formation,
// the cost of a start, and the buttons to change heroes, edit skill macros, hire a mercenary and start.
class NPanelGameReadyGui : public NGuiBase {
    ENG_CLASS(NPanelGameReadyGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/raid/NPanelGameReadyGuiPreFab";
    // The league screen's endless-run dialog, by the name its template is kept under.
    static constexpr const char* kContinueDlgPath =
        "bundle/gui/challenge/NChallengeGameContinueDlgPreFab.prefab";
    static constexpr const char* kMercenaryPath = "bundle/gui/mercenary/NPanelMercenaryDlg";
    static constexpr int kCampLayouts = 5;
    static inline eng::Ref<NPanelGameReadyGui> sm_Instance;
    // The captions the opening screen sets before it pushes the panel.
    static inline std::string sm_titleName;
    static inline std::string sm_troopName;
    // The start pressed outside a battle on a screen that starts its own (the visit and friend screens'
    // friendly match), with that screen's stage; nothing when unset.
    static inline std::function<void(NSceneStage)> sm_OnOwnStart;

    // The troop shown, by slot, with its stored formation (the troop replies read it).
    NTroopSlots m_Troop;

    eng::Ref<eng::GuiLabel> m_titleLabel;
    eng::Ref<eng::GuiLabel> m_Troop_Name;
    // One slot layout per formation, in formation order, and the hero slots of each.
    std::vector<eng::Ref<eng::SceneObject>> m_CampDecks;
    std::vector<std::vector<eng::Ref<NUpdateCardInstInfo>>> m_CampCardList;
    // The slots of the layout on show, by troop slot - 1.
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CardInfos;
    TroopType m_troopType = TroopType::None;
    NTroopsNo m_SelectTroop = NTroopsNo::TroopsNo_1;
    NFormationType m_SelectTroopCamp = NFormationType::FormationType_32;
    eng::Ref<eng::GuiSprite> m_spCostIcon;
    eng::Ref<eng::GuiLabel> m_lbCount;
    eng::Ref<eng::GuiLabel> m_lbCampName;
    eng::Ref<eng::GuiLabel> m_lbButtonName;
    eng::Ref<eng::SceneObject> m_wgGame;
    eng::Ref<eng::SceneObject> m_wgFriend;
    eng::Ref<eng::SceneObject> m_wgPvp;
    eng::Ref<eng::SceneObject> m_BtnSkillMacro;
    eng::Ref<eng::SceneObject> m_BtnMecenary;
    eng::Ref<NHeroDeckAbilityGui> m_HeroDeckAbilityGui;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the troop laid out in that formation; the name and level follow the troop's stored formation.
    void UpdateGui(NFormationType formation);
    // Shows the troop after a troop change, in its own formation.
    void UpdateChangeTroopNo();
    // Takes troop 1 again and asks for it where it is not known yet; shown at once when nothing was asked.
    void UpdateTroop();
    static std::string GetWealthSprite(TroopType troopType);
    // The deck editor a scene stage changes to for its heroes; none for a stage without one.
    static std::optional<NSceneStage> DeckEditorOf(NSceneStage stage);

    void OnClick_ChangeHero();
    void OnClick_GameStart();
    void TrySendStartPvpGame();
    void OnClick_SkillMacro();
    void OnClick_ContinueDlg();
    void OnClick_Mecenary();

    static void RegisterTemplate();

private:
    // The league start: a confirmation first when the trophies are at the cap.
    void StartPvpWithTrophyCheck();
    void ShowWidgetGroups(NSceneStage stage);

    eng::Ref<eng::SceneObject> m_MercenaryDlg;
};

ENG_OPERATIONS(NPanelGameReadyGui, ENG_OP(OnClick_ChangeHero), ENG_OP(OnClick_GameStart),
               ENG_OP(TrySendStartPvpGame), ENG_OP(OnClick_SkillMacro), ENG_OP(OnClick_ContinueDlg),
               ENG_OP(OnClick_Mecenary))
