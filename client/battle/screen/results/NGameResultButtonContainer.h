#pragma once

#include "client/base/NSceneStage.h"
#include "client/wire/NGameMode.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <memory>
#include <string_view>

class NContinueGui;
struct NStageData;
namespace eng {
class GuiGrid;
class GuiLabel;
class SceneObject;
}  // namespace eng

// The row of buttons that ends every result: lobby, the same stage again, the next stage or floor, the
// mode's own screen, a visit to the opponent and a few mode shortcuts, with the marks of what waits in the
// lobby. Which buttons show, and how they read, is decided per game mode when the row is shown.
class NGameResultButtonContainer : public eng::Component {
    ENG_CLASS(NGameResultButtonContainer, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/ingame/NGameResultButtonContainer.prefab";
    static constexpr const char* kStartAdventurePath =
        "bundle/gui/adventure/NStartAdventureGameDlgPreFab.prefab";
    static constexpr const char* kBattleSelectPath = "bundle/gui/lobby/NBattleSelectDlgPrefab.prefab";
    static inline eng::Ref<NGameResultButtonContainer> sm_Instance;

    eng::Ref<eng::SceneObject> m_ButtonContainer;
    eng::Ref<eng::GuiLabel> m_RepeatCounter;
    eng::Ref<eng::GuiLabel> m_BeforGameMode;
    eng::Ref<eng::GuiLabel> m_LabelToLobby;
    eng::Ref<eng::GuiLabel> m_LabelToNext;
    eng::Ref<eng::GuiLabel> m_LabelToWorld;
    eng::Ref<eng::GuiGrid> m_Grid;
    eng::Ref<eng::SceneObject> m_RepeatEffect;
    eng::Ref<eng::SceneObject> m_BtnVisit;
    eng::Ref<eng::SceneObject> m_BtnPowerUp;
    eng::Ref<eng::SceneObject> m_BtnRepeat;
    eng::Ref<eng::SceneObject> m_BtnLobby;
    eng::Ref<eng::SceneObject> m_BtnNext;
    eng::Ref<eng::SceneObject> m_BtnWorld;
    eng::Ref<eng::SceneObject> m_BtnGuild;
    eng::Ref<eng::SceneObject> m_BtnSurvival;
    // The invasion's and the road trial's shortcuts: neither mode has a screen the world button finds.
    eng::Ref<eng::SceneObject> m_BtnInvade;
    eng::Ref<eng::SceneObject> m_BtnRoadTrial;
    eng::Ref<eng::GuiGrid> m_GridNotify;
    eng::Ref<eng::SceneObject> m_StageNotify;
    eng::Ref<eng::SceneObject> m_LobbyNotify;
    eng::Ref<eng::SceneObject> m_EventNotify;
    float m_ContinueGuiFadeTime = 3.0f;
    eng::Ref<NContinueGui> m_ContinueGui;
    // The tried stage, cached at the first show and never refreshed.
    std::shared_ptr<const NStageData> m_CurrentStageData;
    bool m_ClickToLobby = false;
    std::int32_t m_CurrentStageIndex = 0;

    void Start() override;
    void OnDestroy() override;

    // Shows or hides the row; showing picks the buttons of the battle's mode.
    void SetButtonActive(bool bShow);
    void UpdateBtnGui();
    // After the fade time, the endless repeat's continuation takes over.
    eng::Task ContinueGuiSet();
    // False (after asking) while an endless repeat of the mode runs whose stop options are not all met: the
    // yes answer runs callMethed on this row.
    bool RepeatCheck(NGameMode mode, std::string_view callMethed);
    void OpenRepeat() {}
    // Another league match, with the stamina-like cost checked.
    void EndChallengeContinue_Repeat();

    void OnClick_ChangeToLobby();
    void ChangeToLobby();
    void OnClick_AdventrueWorld();
    void ChangeToAdventrueWorld();
    void OnClick_BeforeMode();
    void ChangeBeforMode();
    void OnClick_NextStage();
    void ChangeToNext();
    void OnClick_Repeat();
    void ChageToRepeat();
    void Onclick_Visit();
    void ChangeToVisit();
    void OnClick_ChangeToInvade();
    void ChangeToInvade();
    void OnClick_ChangeToGuild();
    void OnClick_ChangeToSurvival();
    void OnClick_ChangeToRoadTrial();
    void OnClick_ChangeToDailyDungeon();
    void OnClick_Raid();
    // The hero screen, whose way back is the lobby.
    void OnClick_Hero();
    void Onclick_GrowStrong();
    void OpenSelectMatchGui();

    // Whether something waits in the lobby: new heroes, a finished school mission, or (with the notice
    // setting on) a finished achievement. The reward panel shows the same mark.
    static bool LobbyHasNotice();

    // A mode's own reward panel shows its shortcut where the world button stands: the shortcut knows its way
    // from the mode's screen as from its battle, where the world button needs a battle to find the way back.
    void ShowModeShortcut(const eng::Ref<eng::SceneObject>& shortcut);

    static void RegisterTemplate();

private:
    void ShowNotifyMarks();
    // The stage mark: an early adventure player has a first-chapter Easy star reward to take.
    bool StarRewardWaits() const;
    void ApplyModeButtons(NGameMode mode, bool won);
    void RepeatGuildWar();
    void RepeatChallenge();
};

ENG_OPERATIONS(NGameResultButtonContainer, ENG_OP(OpenRepeat), ENG_OP(OnClick_ChangeToLobby),
               ENG_OP(ChangeToLobby), ENG_OP(OnClick_AdventrueWorld), ENG_OP(ChangeToAdventrueWorld),
               ENG_OP(OnClick_BeforeMode), ENG_OP(ChangeBeforMode), ENG_OP(OnClick_NextStage),
               ENG_OP(ChangeToNext), ENG_OP(OnClick_Repeat), ENG_OP(ChageToRepeat), ENG_OP(Onclick_Visit),
               ENG_OP(ChangeToVisit), ENG_OP(OnClick_ChangeToInvade), ENG_OP(ChangeToInvade),
               ENG_OP(OnClick_ChangeToGuild), ENG_OP(OnClick_ChangeToSurvival),
               ENG_OP(OnClick_ChangeToRoadTrial), ENG_OP(OnClick_ChangeToDailyDungeon), ENG_OP(OnClick_Raid),
               ENG_OP(EndChallengeContinue_Repeat), ENG_OP(OnClick_Hero), ENG_OP(Onclick_GrowStrong),
               ENG_OP(OpenSelectMatchGui))
