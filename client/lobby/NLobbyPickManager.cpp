/*
 * Turns touches on lobby heroes into a turn or a greeting. ProcInputDown picks the hero under the
 * touch, ProcInputMove turns it and raises m_SkipSocisl, and ProcInputUp reads that flag to tell a
 * drag from a tap. A tap also raises m_MainCamRecover, which Update consumes to reframe the
 * camera.
 */
#include "client/lobby/NLobbyPickManager.h"

#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/lobby/NRtLobbyManager.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiPassThrough.h"
#include "engine/math/Quaternion.h"

namespace {

// The minus sign turns the hero against the sign of the drag: at a yaw speed of 1, a move of 100
// pixels gives -50 degrees.
constexpr float kTurnDegreesPerPixel = -0.5f;
constexpr float kStillDelta = 0.1f;

NRtLobbyManager* LobbyManager() {
    // Gives null when the current manager is not the real-time one, so callers must check it.
    return dynamic_cast<NRtLobbyManager*>(NLobbyManager::sm_Instance.Get());
}

// The lobby camera's point for the hero: the entry of its base-troop slot, the zero vector without one.
eng::Vector3 CameraPointFor(const NRtLobbyManager& lobby, const NCardInstance& card) {
    const int slot = card.GetDeckSlotPos(TroopType::Troop_Base);
    const auto& points = lobby.m_DeckCamPosList;
    if (slot >= 1 && slot <= static_cast<int>(points.size())) {
        if (const eng::SceneObject* point = points[static_cast<std::size_t>(slot - 1)].Get()) {
            return point->Position();
        }
    }
    return eng::Vector3(0.0f);
}

}  // namespace

void NLobbyPickManager::Update() {
    // The base update runs first, so a tap handled in it is followed up by the check below in the
    // same frame.
    NPickManagerBase::Update();
    if (!m_MainCamRecover) {
        return;
    }
    m_MainCamRecover = false;
    if (NRtLobbyManager* lobby = LobbyManager()) {
        lobby->InitMainCameraPosition();
    }
}

void NLobbyPickManager::ProcInputDown(NTouchInfo& tcInfo, const eng::Vector3& /*newScreenPos*/) {
    // A touch that hits no collider keeps the earlier pick, while one that hits something other
    // than a unit clears it.
    if (!tcInfo.m_Hit.collider) {
        return;
    }
    m_PickPlayer = eng::Ref<NPlayer>(UnitOf(tcInfo.m_Hit));
    if (!m_PickPlayer) {
        return;
    }
    LockCameraDrag(true);
    m_SkipSocisl = false;
}

void NLobbyPickManager::ProcInputMove(NTouchInfo& /*tcInfo*/, const eng::Vector3& /*newScreenPos*/,
                                      const eng::Vector3& delta) {
    NPlayer* hero = m_PickPlayer.Get();
    if (!hero || NUtil::EqualVec(delta, eng::Vector3(0.0f), kStillDelta)) {
        return;
    }
    // A real drag must not also count as a click on the GUI.
    eng::GuiCancelPendingClick(m_PointerId);
    eng::SceneObject& object = hero->Owner();
    // The new turn is multiplied from the left, so it adds to the present rotation about the
    // parent's vertical axis.
    object.SetLocalRotation(eng::Quaternion::Euler(0.0f, delta.x * kTurnDegreesPerPixel * m_YawSpeed, 0.0f) *
                            object.LocalRotation());
    m_SkipSocisl = true;
}

void NLobbyPickManager::ProcInputUp(NTouchInfo& /*tcInfo*/, const eng::Vector3& /*newScreenPos*/) {
    // Comes before the early returns, so the camera lock is released even when no hero was picked.
    LockCameraDrag(false);
    // A turned hero stays picked: a later drag that starts off every collider turns it again.
    if (m_SkipSocisl) {
        return;
    }
    NPlayer* hero = m_PickPlayer.Get();
    if (!hero) {
        return;
    }
    if (const NConstants* constants = NConstants::sm_Instance.Get(); constants && hero->m_Ai) {
        hero->m_Ai->AniState_Social(constants->Social_Intro);
    }
    NRtLobbyManager* lobby = LobbyManager();
    if (NMainCamera* camera = lobby ? lobby->m_MainCamera.Get() : nullptr; camera && hero->CardInst()) {
        camera->SetCameraMove(CameraPointFor(*lobby, *hero->CardInst()), hero->GetViewPosition(), false,
                              0.0f);
    }
    m_MainCamRecover = true;
    m_ProcTime = 0.0f;
    m_PickPlayer.Reset();
}
