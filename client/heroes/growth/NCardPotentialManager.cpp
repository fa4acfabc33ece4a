/*
 * Runs the scene that presents a hero's potential enhancement, whose materials may be items as
 * well as heroes. Start records the stage and takes the selected hero as target, keeping a copy of
 * it as backup. Items and heroes share one running index, items first, and BackUpMatCount,
 * PresentMaterial and SetNextEffect all rely on it. The presentation steps are passed to the
 * potential screen and do nothing when it is absent.
 */
#include "client/heroes/growth/NCardPotentialManager.h"

#include "client/base/NUtil.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NNotice.h"
#include "client/heroes/detail/NHeroChangeInfoDlg.h"
#include "client/heroes/growth/NSceneCardPotentialRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

void NCardPotentialManager::Awake() {
    NHeroDirectionManager::Awake();
    Claim(sm_Instance, this);
}

void NCardPotentialManager::Start() {
    NHeroDirectionManager::Start();
    SetCurrentStage(NSceneStage::SceneStage_HeroPotential);
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
    Build_TargetPlayer();
}

void NCardPotentialManager::OnDestroy() {
    NHeroDirectionManager::OnDestroy();
    // The backups are dropped with the scene, and the session's chosen heroes and items are
    // emptied below, so the next screen does not start with materials from this one.
    ClearBackUp();
    Release(sm_Instance, this);
    AssetLoader::UnloadUnUsed();
    if (NSession* session = NSession::sm_Session()) {
        session->m_SelectCardInstList.clear();
        session->m_SelectItemInstList.clear();
    }
}

// The stage is the potential stage whatever it is told.
void NCardPotentialManager::SetCurrentStage(NSceneStage /*curStage*/) {
    NHeroDirectionManager::SetCurrentStage(NSceneStage::SceneStage_HeroPotential);
}

// This is the length of the shared index: 2 items and 3 heroes give 5, with valid indexes 0 to 4.
int NCardPotentialManager::BackUpMatCount() const {
    return static_cast<int>(m_BackupMaterialItem.size() + m_BackupMaterials.size());
}

void NCardPotentialManager::ClearBackUp() {
    m_BackUpTarget.reset();
    m_BackupMaterials.clear();
    m_BackupMaterialItem.clear();
}

std::shared_ptr<NItemInstance> NCardPotentialManager::GetMaterialItem(int index) const {
    // An index past the items gives null instead of failing; PresentMaterial uses that to move on
    // to the heroes.
    return index >= 0 && index < static_cast<int>(m_BackupMaterialItem.size()) ? m_BackupMaterialItem[index]
                                                                               : nullptr;
}

void NCardPotentialManager::Build_TargetPlayer() {
    m_TargetCardInst = NCardTroopInven::FindSelectCardInst();
    if (m_TargetCardInst) {
        // The backup is a separate object, so replacing members of the live hero later does not
        // replace them in the backup. When no hero is selected, the earlier backup stays in place.
        m_BackUpTarget = std::make_shared<NCardInstance>(*m_TargetCardInst);
    }
    if (NPlayer* figure = m_TargetPlayer.Get(); figure && m_TargetCardInst) {
        BuildStandingFigure(*figure, m_TargetCardInst);
    }
}

void NCardPotentialManager::PresentStart() {
    if (NSceneCardPotentialRootGui* root = NSceneCardPotentialRootGui::sm_Instance.Get()) {
        root->DirectStart();
    }
}

void NCardPotentialManager::PresentMaterial(int index) {
    NSceneCardPotentialRootGui* root = NSceneCardPotentialRootGui::sm_Instance.Get();
    if (!root) {
        return;
    }
    // Hero positions start after the items, so their number is subtracted: with 2 items, index 3
    // finds no item and becomes hero 1.
    const int items = static_cast<int>(m_BackupMaterialItem.size());
    if (std::shared_ptr<NItemInstance> item = GetMaterialItem(index)) {
        // Exactly one of the two arguments is set, which tells the screen whether an item or a
        // hero is being consumed.
        root->DirectProcess(item.get(), nullptr);
    } else if (std::shared_ptr<NCardInstance> hero = GetMaterialCard(index - items)) {
        root->DirectProcess(nullptr, hero.get());
    }
}

void NCardPotentialManager::PresentEnd() {
    if (NSceneCardPotentialRootGui* root = NSceneCardPotentialRootGui::sm_Instance.Get()) {
        root->DirectEnd();
    }
}

bool NCardPotentialManager::PresentSucceeded() const {
    const NSceneCardPotentialRootGui* root = NSceneCardPotentialRootGui::sm_Instance.Get();
    // A missing screen counts as no success.
    return root && root->EnhanceSuccess();
}

void NCardPotentialManager::OnPresentSucceeded() {
    // The notice is opened first, then the base class carries on with its own handling of a
    // success.
    NNotice::OpenNotice(NUtil::Localize("Potential_Enhance_Success"));
    NHeroDirectionManager::OnPresentSucceeded();
}

NGuiBase* NCardPotentialManager::PushResult() {
    // The dialog's mode is static, so it has to be set before the push for the dialog to find it
    // when it is created.
    NHeroChangeInfoDlg::SetChangeMode(NHeroChangeInfoDlg::Mode::Potential);
    eng::SceneObject* object = PushDialog(kResultDlgPath, GameLoad::CachingType::Mortality_LoadStep);
    return object ? object->GetComponent<NGuiBase>() : nullptr;
}

// The potential stage shows no material figures: only the hero's own effect plays.
float NCardPotentialManager::SetNextEffect(int index) {
    // An index at or past the last material gives 0 and plays nothing. For the others the same
    // effect plays on the hero whatever the index, and the wait is returned even when there is no
    // figure.
    if (index >= BackUpMatCount()) {
        return 0.0f;
    }
    if (NPlayer* figure = m_TargetPlayer.Get()) {
        PlayEffectOn(*figure, m_DirectOwner);
    }
    return m_MatWaitDuration;
}
