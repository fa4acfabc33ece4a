/*
 * Tracks one press through m_ClickStep and, when it ends as a tap on a hero, publishes that hero's
 * card and runs the detail hook.
 */
#include "client/battle/realtime/input/NRtDeckPickManager.h"

#include "client/battle/NBattleHooks.h"
#include "client/battle/units/NPlayer.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"

void NRtDeckPickManager::ProcInputDown(NTouchInfo& tcInfo, const eng::Vector3& /*newScreenPos*/) {
    if (!tcInfo.m_Hit.collider) {
        return;
    }
    m_PickPlayer = eng::Ref<NPlayer>(UnitOf(tcInfo.m_Hit));
    if (m_PickPlayer) {
        m_ClickStep = 1;
    }
}

void NRtDeckPickManager::ProcInputMove(NTouchInfo& tcInfo, const eng::Vector3& /*newScreenPos*/,
                                       const eng::Vector3& delta) {
    // A zero delta leaves the step at 1, so a finger held still counts as a tap.
    if (tcInfo.m_Hit.collider && delta != eng::Vector3(0.0f)) {
        m_ClickStep = 2;
    }
}

void NRtDeckPickManager::ProcInputUp(NTouchInfo& /*tcInfo*/, const eng::Vector3& /*newScreenPos*/) {
    const NPlayer* hero = m_PickPlayer.Get();
    if (m_ClickStep != 1 || !hero) {
        return;
    }
    // The selection is stored before the hook runs, so its handlers can read it. Without a session
    // or card the hook still runs.
    if (NSession* session = NSession::Existing(); session && hero->CardInst()) {
        session->SetSelectCardGuid(hero->CardInst()->CardGuid());
    }
    NBattleHooks::OnHeroSceneToDetail.Run();
}
