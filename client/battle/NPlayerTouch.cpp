#include "client/battle/NPlayerTouch.h"

#include "client/battle/units/NPlayer.h"
#include "client/lobby/NLobbyManager.h"
#include "client/net/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Gesture.h"
#include "engine/input/GestureRecognizer.h"

void NPlayerTouch::OnEnable() {
    eng::Ref<NPlayerTouch> self(this);
    m_TapSubscription =
        eng::GestureRecognizer::Subscribe(eng::GestureType::SimpleTap, [self](const eng::Gesture& g) {
            if (NPlayerTouch* touch = self.Get()) {
                touch->On_SimpleTap(g);
            }
        });
}

void NPlayerTouch::OnDisable() {
    if (m_TapSubscription >= 0) {
        eng::GestureRecognizer::Unsubscribe(m_TapSubscription);
        m_TapSubscription = -1;
    }
}

void NPlayerTouch::On_SimpleTap(const eng::Gesture& gesture) {
    if (!gesture.pickedObject || gesture.isOverGui) {
        return;
    }
    if (gesture.pickedObject != &Owner() && !gesture.pickedObject->IsChildOf(&Owner())) {
        return;
    }
    NPlayer* player = Owner().GetComponent<NPlayer>();
    if (!player || !player->CardInst()) {
        return;
    }
    const NSession* session = NSession::sm_Session();
    if (!session || (session->CurrentStage() != NSceneStage::SceneStage_Lobby &&
                     session->CurrentStage() != NSceneStage::SceneStage_LobbyVisit)) {
        return;
    }
    if (NLobbyManager* lobby = NLobbyManager::sm_Instance.Get()) {
        lobby->OnTouch_Player(player);
    }
}
