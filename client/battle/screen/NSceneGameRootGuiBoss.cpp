/*
 * Swaps a boss gauge in for the stage name, the wave bar and the drop row, and swaps them back
 * when it is cleared. Creating a gauge first clears the earlier one.
 */
#include "client/gui/NManagerBase.h"
#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"

void NSceneGameRootGui::ClaerBossVitalGaugeObj() {
    eng::SceneObject* gauge = m_BossVitalGaugeObj.Get();
    // Both references are dropped before the early return, so a unit recorded without a gauge is
    // forgotten too.
    m_BossVitalGaugeObj.Reset();
    m_BossVitalPlayer.Reset();
    if (!gauge) {
        return;
    }
    eng::World::Destroy(gauge);
    // The wave's own parts come back once the boss has gone.
    if (m_Grid_DropIcon) {
        m_Grid_DropIcon->Owner().SetActive(true);
    }
    ShowGameProgress(true);
    ShowStageName(true);
}

void NSceneGameRootGui::CreateBossVitalGauge(NPlayer* nPlayer) {
    // Clearing comes before the null test, so a call with no unit just removes the gauge.
    ClaerBossVitalGaugeObj();
    if (!nPlayer) {
        return;
    }
    m_BossVitalPlayer = eng::Ref<NPlayer>(nPlayer);
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* gauge = manager ? manager->PushDialog(NConstants::InGame_BossVitalGauge_Path,
                                                            GameLoad::CachingType::Mortality_LoadStep)
                                      : nullptr;
    // Without a gauge object the name, the bar and the drops stay on screen, since nothing would
    // take their place.
    if (!gauge) {
        return;
    }
    m_BossVitalGaugeObj = eng::Ref<eng::SceneObject>(gauge);
    if (NDeckInfoGui* info = gauge->GetComponentInChildren<NDeckInfoGui>(true)) {
        info->SetAttachPlayer(nPlayer);
    }
    // The boss's gauge takes the place of the name, the wave bar (the clock shows instead) and the drops.
    ShowStageName(false);
    ShowGameProgress(false);
    if (m_Grid_DropIcon) {
        m_Grid_DropIcon->Owner().SetActive(false);
    }
}
