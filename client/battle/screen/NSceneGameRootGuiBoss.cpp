#include "client/app/NManagerBase.h"
#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void NSceneGameRootGui::ClaerBossVitalGaugeObj() {
    if (eng::SceneObject* gauge = m_BossVitalGaugeObj.Get()) {
        eng::World::Destroy(gauge);
    }
    m_BossVitalGaugeObj.Reset();
    m_BossVitalPlayer.Reset();
}

void NSceneGameRootGui::CreateBossVitalGauge(NPlayer* nPlayer) {
    ClaerBossVitalGaugeObj();
    if (!nPlayer) {
        return;
    }
    m_BossVitalPlayer = eng::Ref<NPlayer>(nPlayer);
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* gauge = manager ? manager->PushDialog(NConstants::InGame_BossVitalGauge_Path,
                                                            GameLoad::CachingType::Mortality_LoadStep)
                                      : nullptr;
    if (!gauge) {
        return;
    }
    m_BossVitalGaugeObj = eng::Ref<eng::SceneObject>(gauge);
    if (NDeckInfoGui* info = gauge->GetComponentInChildren<NDeckInfoGui>(true)) {
        info->SetAttachPlayer(nPlayer);
    }
}
