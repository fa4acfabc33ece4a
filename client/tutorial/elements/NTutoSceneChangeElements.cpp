/*
 * Carries out the scene changes of the lobby and adventure tutorials from small tables filled in
 * by constructors. A subclass states which element triggers which action, and may add a pointer, a
 * campaign write or the closing of dialogs; the shared base class reads those settings and calls
 * the hooks. Only NTutoEle_ToAdv15 adds behaviour of its own, a timer that leaves its first
 * element.
 */
#include "client/tutorial/elements/NTutoSceneChangeElements.h"

#include "client/base/NConfigManager.h"
#include "client/model/NUserInstance.h"
#include "client/tutorial/NTutoStepGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void NTutoEle_SceneChange::Perform(NTutoSceneAction action) {
    if (NTutoSceneChangeHooks::sm_Perform) {
        NTutoSceneChangeHooks::sm_Perform(action);
    }
}

void NTutoEle_SceneChange::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    if (m_CloseDialogsOnBegin) {
        Perform(NTutoSceneAction::CloseLobbyDialogs);
    }
}

void NTutoEle_SceneChange::Update() {
    // The target is asked for anew each frame while the pointer's element is current, so a button
    // that appears late is still picked up.
    if (!m_Pointer || GetTutorElementIndex() != m_Pointer->first || !NTutoSceneChangeHooks::sm_PointerTarget) {
        return;
    }
    PointAt(NTutoSceneChangeHooks::sm_PointerTarget(m_Pointer->second));
}

bool NTutoEle_SceneChange::DoNextTutoElement() {
    const int element = GetTutorElementIndex();
    // The loop does not stop at a match: several roads on one element would all run, in list
    // order.
    for (const Road& road : m_Roads) {
        if (road.element != element) {
            continue;
        }
        const bool toAdventure =
            road.action == NTutoSceneAction::ToAdventure || road.action == NTutoSceneAction::ToAdventureForced;
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        // The campaign position is written before the action runs, so the adventure map opens with
        // it already set. WorldChapter writes world and chapter 1; Full adds stage 1 and the Easy
        // difficulty.
        if (toAdventure && user && m_CampaignWrite != CampaignWrite::None) {
            user->SetLastAdvWorld(1);
            user->SetLastChapter(1);
            if (m_CampaignWrite == CampaignWrite::Full) {
                user->SetLastAdvStage(1);
                user->SetLastLevelOfDifficulty(NLevelOfDifficulty::Easy);
            }
        }
        // The deck is written even without a user instance, and before Perform, because
        // ToAdventure checks the last deck.
        if (toAdventure && m_CampaignWrite == CampaignWrite::Full) {
            NConfigManager::SetLastDeck(1);
        }
        Perform(road.action);
    }
    return true;
}

NTutoEle_ToAdv15::NTutoEle_ToAdv15() {
    m_Roads = {{3, NTutoSceneAction::ToAdventure}};
    m_CampaignWrite = CampaignWrite::Full;
}

void NTutoEle_ToAdv15::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoEle_SceneChange::BeginTutoElement(prentTutoStepGui);
    if (GetTutorElementIndex() == 0) {
        m_WaitTime = kAutoNextWait;
    }
}

void NTutoEle_ToAdv15::Update() {
    NTutoEle_SceneChange::Update();
    // Zero means the timer is not running, so an expired wait does not click again.
    if (GetTutorElementIndex() != 0 || m_WaitTime <= 0.0f) {
        return;
    }
    // With frames of 0.4 s the wait goes 1.0, 0.6, 0.2 and then below zero, so the third frame
    // makes the click.
    m_WaitTime -= eng::Time::UnscaledDeltaTime();
    if (m_WaitTime <= 0.0f) {
        m_WaitTime = 0.0f;
        OnClick_NextTutoElement();
    }
}

NTutoEle_ToAdv20::NTutoEle_ToAdv20() {
    m_Roads = {{1, NTutoSceneAction::ToAdventureForced}};
    m_CampaignWrite = CampaignWrite::WorldChapter;
}
NTutoEle_ToAdv25::NTutoEle_ToAdv25() {
    m_Roads = {{2, NTutoSceneAction::ToAdventure}};
    m_CampaignWrite = CampaignWrite::WorldChapter;
}
NTutoEle_ToAdv30::NTutoEle_ToAdv30() {
    m_Roads = {{2, NTutoSceneAction::ToAdventure}};
    m_CampaignWrite = CampaignWrite::WorldChapter;
}
NTutoEle_ToAdv35::NTutoEle_ToAdv35() {
    m_Roads = {{3, NTutoSceneAction::ToAdventure}};
    m_CampaignWrite = CampaignWrite::WorldChapter;
}
// No roads are set, so its elements simply move on without a scene change.
NTutoEle_ToGame15::NTutoEle_ToGame15() = default;
NTutoEle_ToHero20::NTutoEle_ToHero20() { m_Roads = {{1, NTutoSceneAction::ToHero}}; }
NTutoEle_ToHero25::NTutoEle_ToHero25() { m_Roads = {{1, NTutoSceneAction::ToHero}}; }
NTutoEle_ToItem30::NTutoEle_ToItem30() { m_Roads = {{1, NTutoSceneAction::ToItem}}; }
NTutoEle_ToItemCombine::NTutoEle_ToItemCombine() {
    // The folder is opened on leaving element 1, before element 2 points at the button and leads
    // to item making.
    m_Roads = {{1, NTutoSceneAction::OpenLobbyFolder}, {2, NTutoSceneAction::ToItemMake}};
    m_Pointer = std::make_pair(2, NTutoScenePointer::ItemCombine);
    m_CloseDialogsOnBegin = true;
}
NTutoEle_ToStory::NTutoEle_ToStory() {
    m_Roads = {{1, NTutoSceneAction::OpenLobbyFolder}, {2, NTutoSceneAction::ToStory}};
    m_Pointer = std::make_pair(2, NTutoScenePointer::Story);
}
NTutoEle_ToLobby20::NTutoEle_ToLobby20() { m_Roads = {{0, NTutoSceneAction::AdventureToLobby}}; }
NTutoEle_ToLobby25::NTutoEle_ToLobby25() { m_Roads = {{0, NTutoSceneAction::AdventureToLobby}}; }
