#pragma once

#include "client/heroes/NSceneHeroRootGui.h"

#include <memory>
#include <optional>

class NHeroDeckAbilityGui;
class NHeroDeckInvenGui;
class NHeroDetailMenuGui;

// The live hero screen root: the troop's ability line and formation, the hero list, the deck edit part
// and the detail panes, and the dialogs it opens (deck edit, leader, automatic troop).
class NSceneHeroV3RootGui : public NSceneHeroRootGui {
    ENG_CLASS(NSceneHeroV3RootGui, NSceneHeroRootGui)
public:
    static constexpr const char* kDeckEditDlgPath = "bundle/gui/hero/NHeroDeckEditDlg";
    static constexpr const char* kLeaderDlgPath = "bundle/gui/hero/NPanelLeaderDlg";

    eng::Ref<NHeroDeckAbilityGui> m_HeroDeckAbilityGui;
    eng::Ref<NHeroDeckInvenGui> m_HeroDeckInvenGui;
    // The current detail menu pane, or none.
    eng::Ref<NHeroDetailMenuGui> CurHeroDetailMenuGui;
    // The deck edit part the deck edit mode shows.
    eng::Ref<eng::SceneObject> m_DeckEditObj;

    // The hero screen root when it is this live form, else none.
    static NSceneHeroV3RootGui* Live();

    void Start() override;

    // The troop's ability line and formation.
    void UpdateGui() override;
    // The formation's name and level.
    void UpdateCampType() override;
    // The deck edit dialog for the selected hero (NSession::SelectCardGuid).
    void OpenDeckEditdlg() override;
    // The detail panes of the selected hero; a hero whose details are stale is read first.
    void BuildDetailGui() override;
    void OpenLeaderDlg(std::shared_ptr<NCardInstance> hero);
    void ShowDeckEdit(bool shown);
    // Opens the automatic troop dialog for the selected troop, unless a sale or decomposition is being
    // chosen.
    void OnClick_AutoTroop();
};

ENG_OPERATIONS(NSceneHeroV3RootGui, ENG_OP(OnClick_AutoTroop))
