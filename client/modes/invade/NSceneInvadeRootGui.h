#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NSceneRootGuiBase.h"
#include "client/model/NTroopSlots.h"
#include "client/base/NTroopsNo.h"
#include "client/resources/NObjectTemplate.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng
class NCardInstance;
class NInvadeInfoGui;
class NInvadeTroopGui;

// The invasion screen: its information mode (find a match, consecutive invasions, the gold mine's dialogs)
// and its troop mode (the three invasion troops beside a hero list), and what the account model tells it
// (the server day changed, so its information must be asked again on the next frame).
class NSceneInvadeRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneInvadeRootGui, NSceneRootGuiBase)
public:
    enum class eMode : std::int32_t { Info = 0, Troop = 1, Max = 2 };

    static constexpr const char* kGatherDlgPath = NConstants::NPanelInvadeGatherDlg_Path;
    static constexpr const char* kGatherEnhanceDlgPath = "bundle/gui/invade/NPanelInvadeGatheEnhanceDlg.prefab";
    static constexpr const char* kAutoDeckDlgPath = NConstants::NPanelAutoDeckDlg_Path;

    static inline eng::Ref<NSceneInvadeRootGui> sm_Instance;
    // The mode the next start opens; kept across scenes, so coming back from another scene can land in the
    // troop mode.
    static inline eMode m_ModeReservation = eMode::Info;

    // The root object of each mode's widgets (scene settings), by mode.
    std::array<eng::Ref<eng::SceneObject>, static_cast<std::size_t>(eMode::Max)> m_ModeGuis;
    // The title beside the back button.
    eng::Ref<eng::GuiLabel> m_lbBack;
    // Where and from what the troop mode's hero list is made, and the list made.
    eng::Ref<eng::SceneObject> m_HeroDeckInvenGuiParent;
    std::optional<NObjectTemplate> m_HeroDeckInvenGuiPrefab;
    eng::Ref<eng::SceneObject> m_HeroDeckInvenGuiObj;
    // The information mode's panel of the base and the mine.
    eng::Ref<NInvadeInfoGui> m_InvadeInfoGui;
    // One widget per invasion troop: element i shows troop i + 1.
    std::vector<eng::Ref<NInvadeTroopGui>> m_InvadeTroopGuiList;
    // The slot marker's template path, and the markers standing.
    std::string m_HeroTroopInGuiPath;
    std::vector<eng::Ref<eng::SceneObject>> m_TroopInGuiList;
    // The gather dialog opened from here, for the gather answer to refresh.
    eng::Ref<eng::SceneObject> m_InvadeGaterDlg;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static eMode ModeReservation() { return m_ModeReservation; }
    static void SetModeReservation(eMode mode) { m_ModeReservation = mode; }
    eMode Current_Mode() const { return m_CurrentMode; }
    int TabIndex() const { return m_TabIndex; }
    // Info or Troop becomes the reservation (any other value keeps it); the reserved mode is then shown and
    // the reservation goes back to Info.
    void Check_ModeReservation(int force_index);
    void SetModeGui(eMode mode);
    // Redraws the shown mode: the back title, and in the troop mode the invasion troops and a new hero list.
    void UpdateModeGui();
    // Redraws each invasion troop, its slots and its widget.
    void UpdateTroopList();
    // Takes the slot markers (and the shown troop's slots) away.
    void ClearTroopInGuiList();
    // Places a slot marker on each hero position (1 to 3, never the tools') of every troop widget; the flag
    // is not read.
    void UpdateInvadeTroopIn(bool forMove);
    // Shows one invasion troop; the slot is the one to pick out (0 for none).
    void SetDeckInfoGui(NTroopsNo troopNo, std::uint8_t slot);
    // Refreshes one hero's card in the troop mode's hero list.
    void UpdateHeroDeckInvenGui(const std::shared_ptr<NCardInstance>& cardInst);

    // Buttons. Finding a match asks to drop a shield still running, then to go on with a full ore storage;
    // the consecutive invasion asks the same and then whether to start the series.
    void OnClick_FindTheMatch();
    void OnFindTheMatch_ShieldRelease_Yes();
    void OnFindTheMatch_Yes();
    void OnClick_Consecutively();
    void AskShieldRelease_Yes();
    void AskAutoSet();
    void AutoSet();
    void OnClick_TroopMode();
    void OnClick_OpenGather();
    void OnClick_OpenGatheringEnhance();
    void OnClick_AutoTroop(int troopNo);
    // Back: the troop mode goes back to the information mode, the information mode leaves the scene.
    void ChangeToPreSceneStage();

    // The invasion troops 1 to 3 (element 0 = troop 1), and the troop shown with its picked slot.
    std::array<NTroopSlots, 3> m_TroopList;
    NTroopSlots m_DeckInfo;
    std::uint8_t m_DeckSlot = 0;

    void SetRefreshInfo(bool value) { m_RefreshInfo = value; }
    bool m_RefreshInfo = false;

private:
    // The shield still runs strictly after now, by the server's clock.
    static bool ShieldRunning();
    // The stored ore reached the mine's storage limit.
    static bool GoldOreFull();
    // Asks "Message_Invade_Already_GoldOre_Max" before going on with yes, or goes on at once.
    void AskGoldOreFull(const char* onYes);

    eMode m_CurrentMode = eMode::Info;
    int m_TabIndex = 0;
    std::optional<int> m_RestoreTroopNo;
};

ENG_OPERATIONS(NSceneInvadeRootGui, ENG_OP(OnClick_FindTheMatch), ENG_OP(OnFindTheMatch_ShieldRelease_Yes),
               ENG_OP(OnFindTheMatch_Yes), ENG_OP(OnClick_Consecutively), ENG_OP(AskShieldRelease_Yes),
               ENG_OP(AskAutoSet), ENG_OP(AutoSet), ENG_OP(OnClick_TroopMode), ENG_OP(OnClick_OpenGather),
               ENG_OP(OnClick_OpenGatheringEnhance), ENG_OP(ChangeToPreSceneStage))
