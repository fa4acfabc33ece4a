#include "client/shop/packages/pages/NPackageAdvantureConditionGui.h"

#include "client/data/NAchieveData.h"
#include "client/model/social/NAchieveInven.h"
#include "engine/core/SceneObject.h"

namespace {

const NAchieveInven::AchieveInstance* Mine(const NAchieveData& row) {
    NAchieveInven* achievements = NAchieveInven::sm_Instance.Get();
    return achievements ? achievements->FindAchieveInstances(row.m_AchieveDataIndex) : nullptr;
}

}  // namespace

void NPackageAdvantureConditionGui::OnClick_Get() {
    NAchieveInven* achievements = NAchieveInven::sm_Instance.Get();
    const NAchieveInven::AchieveInstance* mine = m_ArchiveData ? Mine(*m_ArchiveData) : nullptr;
    if (achievements && mine && mine->IsCompleteAll()) {
        achievements->Request_TakeAchievementReward({mine});
    }
}

void NPackageAdvantureConditionGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        BuildRow(root, *root.AddComponent<NPackageAdvantureConditionGui>());
    });
}
