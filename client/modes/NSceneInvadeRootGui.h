#pragma once

#include "client/model/NTroopSlots.h"
#include "client/net/wire/NTroopsNo.h"
#include "engine/core/Component.h"

#include <array>
#include <cstdint>

namespace eng {
class SceneObject;
}  // namespace eng

// The invasion screen: its information and troop modes, and what the account model tells it (the server
// day changed, so its information must be asked again on the next frame).
class NSceneInvadeRootGui : public eng::Component {
    ENG_CLASS(NSceneInvadeRootGui, eng::Component)
public:
    enum class eMode : std::int32_t { Info = 0, Troop = 1, Max = 2 };

    static inline eng::Ref<NSceneInvadeRootGui> sm_Instance;
    // The mode the next start opens; kept across scenes, so coming back from another scene can land in the
    // troop mode.
    static inline eMode m_ModeReservation = eMode::Info;

    // The root object of each mode's widgets (scene settings), by mode.
    std::array<eng::Ref<eng::SceneObject>, static_cast<std::size_t>(eMode::Max)> m_ModeGuis;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static eMode ModeReservation() { return m_ModeReservation; }
    static void SetModeReservation(eMode mode) { m_ModeReservation = mode; }
    eMode Current_Mode() const { return m_CurrentMode; }
    // Info or Troop becomes the reservation (any other value keeps it); the reserved mode is then shown and
    // the reservation goes back to Info.
    void Check_ModeReservation(int force_index);
    void SetModeGui(eMode mode);
    // Redraws the shown mode: the invasion troops (the mode widgets' own drawing is the template's).
    void UpdateModeGui();
    // Redraws each invasion troop.
    void UpdateTroopList();
    // Takes the shown troop's hero widgets away.
    void ClearTroopInGuiList();
    // Shows one invasion troop; the slot is the one to pick out (0 for none).
    void SetDeckInfoGui(NTroopsNo troopNo, std::uint8_t slot);

    // The invasion troops 1 to 3 (element 0 = troop 1), and the troop shown with its picked slot.
    std::array<NTroopSlots, 3> m_TroopList;
    NTroopSlots m_DeckInfo;
    std::uint8_t m_DeckSlot = 0;

    void SetRefreshInfo(bool value) { m_RefreshInfo = value; }
    bool m_RefreshInfo = false;

private:
    eMode m_CurrentMode = eMode::Info;
};

ENG_OPERATIONS(NSceneInvadeRootGui)
