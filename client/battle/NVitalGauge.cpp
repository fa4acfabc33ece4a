/*
 * Ties a gauge to a unit and toggles its frame object.
 */
#include "client/battle/NVitalGauge.h"

#include "client/battle/NPlayer.h"
#include "engine/core/SceneObject.h"

void NVitalGauge::SetAttachPlayer(NPlayer* player) {
    // A null player keeps the earlier binding; this call never unbinds.
    if (!player) {
        return;
    }
    m_AttachPlayer = eng::Ref<NPlayer>(player);
    m_AttachObj = eng::Ref<eng::SceneObject>(&player->Owner());
}

void NVitalGauge::ShowVitalGauge(bool show) {
    if (eng::SceneObject* frame = m_Frame.Get()) {
        frame->SetActive(show);
    }
}
