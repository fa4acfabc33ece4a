#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "client/model/NTroopSlots.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>
#include <vector>

class NUpdateCardInstInfo;

// The raid screen's root: the raid troop beside the boss list. It keeps its own registration only; the
// base's is left to the screen that set it, and both are cleared when this screen goes.
class NSceneRaidRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneRaidRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneRaidRootGui> sm_Instance;

    NTroopSlots m_Troop;
    // The parent of the raid troop's hero icons, one icon template per deck slot (slot 1 first), the icons
    // made from them, and the game-ready dialog opened before a raid.
    eng::Ref<eng::SceneObject> m_objIcon;
    std::vector<NObjectTemplate> m_wgtIcon;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_RaidCardInfo;
    std::optional<NObjectTemplate> m_StartGameReadyDlgPrefab;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the heroes of the raid troop 1 on the icons of their deck slots; also called by the troops
    // answer while the screen is up.
    void UpdateRaidCardInfo();
    void OnClick_PreStage();

    // The start checks of the selected raid: its state, the raid troop, the difficulty's content lock, and
    // the question when the scales are full; then the game-ready dialog.
    void OnClick_StartRaidGame();
    void OpenDlg_StartRaidGame();
    // The game-ready dialog's start: the selected raid's stage becomes the attempt's and the stage instance
    // starts the raid; a raid without its table row cannot start.
    void StartRaidGame();
    void OnClick_ChangeRaidDeck();
};

ENG_OPERATIONS(NSceneRaidRootGui, ENG_OP(OpenDlg_StartRaidGame), ENG_OP(OnClick_ChangeRaidDeck),
               ENG_OP(OnClick_StartRaidGame), ENG_OP(OnClick_PreStage), ENG_OP(StartRaidGame))
