/*
 * Switches the invasion screen between its information and troop widgets. The mode reserved in a
 * static field, which outlives the screen object, is used up at Start and shown, and the troop
 * entries are then refilled.
 */
#include "client/modes/NSceneInvadeRootGui.h"

#include "engine/core/SceneObject.h"

void NSceneInvadeRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneInvadeRootGui>(this);
}

void NSceneInvadeRootGui::Start() {
    Check_ModeReservation(-1);
}

void NSceneInvadeRootGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneInvadeRootGui::Check_ModeReservation(int force_index) {
    if (force_index == static_cast<int>(eMode::Info) || force_index == static_cast<int>(eMode::Troop)) {
        m_ModeReservation = static_cast<eMode>(force_index);
    }
    // The reservation is copied and reset before the mode is shown, so it serves once: a reserved
    // Troop opens now, Info the next time.
    const eMode mode = m_ModeReservation;
    m_ModeReservation = eMode::Info;
    SetModeGui(mode);
}

void NSceneInvadeRootGui::SetModeGui(eMode mode) {
    m_CurrentMode = mode;
    for (std::size_t i = 0; i < m_ModeGuis.size(); ++i) {
        eng::SceneObject* gui = m_ModeGuis[i].Get();
        const bool shown = i == static_cast<std::size_t>(mode);
        // Called on a real change alone, so showing the current mode again leaves its object
        // untouched.
        if (gui && gui->ActiveSelf() != shown) {
            gui->SetActive(shown);
        }
    }
    UpdateModeGui();
}

void NSceneInvadeRootGui::UpdateModeGui() {
    UpdateTroopList();
}

void NSceneInvadeRootGui::UpdateTroopList() {
    for (std::size_t i = 0; i < m_TroopList.size(); ++i) {
        m_TroopList[i].Fill(TroopType::Troop_Invade, static_cast<NTroopsNo>(i + 1));
    }
}

void NSceneInvadeRootGui::ClearTroopInGuiList() {
    m_DeckInfo.Clear();
    m_DeckSlot = 0;
}

void NSceneInvadeRootGui::SetDeckInfoGui(NTroopsNo troopNo, std::uint8_t slot) {
    m_DeckInfo.Fill(TroopType::Troop_Invade, troopNo);
    m_DeckSlot = slot;
}
