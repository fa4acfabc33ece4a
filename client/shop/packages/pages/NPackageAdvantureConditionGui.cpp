/*
 * Fills one achievement row with its reward and button state, and sends the claim. Init has to
 * come first, since a click without achievement data does nothing. Both look up the player's
 * record anew through Mine, so a claim rests on the record at the time of the click and not on the
 * state drawn earlier.
 */
#include "client/shop/packages/pages/NPackageAdvantureConditionGui.h"

#include "client/data/NAchieveData.h"
#include "client/data/NRewardData.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/shop/packages/pages/NPackageAdvantureGui.h"
#include "client/shop/packages/screen/NSceneShopPackageRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

namespace {

// Null means either no achievement inventory or no record for this achievement; callers treat both
// as nothing achieved. They use the pointer at once and do not store it.
const NAchieveInven::AchieveInstance* Mine(const NAchieveData& row) {
    NAchieveInven* achievements = NAchieveInven::sm_Instance.Get();
    return achievements ? achievements->FindAchieveInstances(row.m_AchieveDataIndex) : nullptr;
}

}  // namespace

void NPackageAdvantureConditionGui::Init(std::shared_ptr<const NAchieveData> archiveData) {
    // Comes before the null check, so a reused row does not keep the rewards of its last
    // achievement.
    ClearRewards();
    if (!archiveData) {
        return;
    }
    m_ArchiveData = std::move(archiveData);
    if (const auto reward = m_ArchiveData->GetRewardData(0)) {
        UpdateReward(*reward);
    }
    RepositionRewards();
    SetName("");
    // The starting state, which stands if any lookup below fails or the package is not a cash
    // product.
    SetGetButtonState(0);
    // A row's state counts only for a package sold for real money.
    NSceneShopPackageRootGui* root = NSceneShopPackageRootGui::sm_Instance.Get();
    NPackageAdvantureGui* page = root ? root->PackageAdvantureGui.Get() : nullptr;
    if (!page || !NShopInven::Instance().FindCashProductInfo(page->m_Index)) {
        return;
    }
    const NAchieveInven::AchieveInstance* mine = Mine(*m_ArchiveData);
    // A missing record counts as None and leaves the button at 0; Complete gives 1 and Rewarded
    // gives 2.
    const NAchieveState state = mine ? mine->State() : NAchieveState::None;
    if (state == NAchieveState::Complete) {
        SetGetButtonState(1);
    } else if (state == NAchieveState::Rewarded) {
        SetGetButtonState(2);
    }
}

void NPackageAdvantureConditionGui::SetName(const std::string& name) {
    if (eng::GuiLabel* label = m_TxName.Get()) {
        label->SetText(name);
    }
}

void NPackageAdvantureConditionGui::OnClick_Get() {
    NAchieveInven* achievements = NAchieveInven::sm_Instance.Get();
    const NAchieveInven::AchieveInstance* mine = m_ArchiveData ? Mine(*m_ArchiveData) : nullptr;
    // Tested again because the button state alone does not stop a click: an unfinished achievement
    // sends no request.
    if (achievements && mine && mine->IsCompleteAll()) {
        achievements->Request_TakeAchievementReward({mine});
    }
}

void NPackageAdvantureConditionGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        BuildRow(root, *root.AddComponent<NPackageAdvantureConditionGui>());
    });
}
