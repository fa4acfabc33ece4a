/*
 * Runs the actions that tutorials on the story and adventure maps attach to their elements, and
 * the stage starts and scene change that end some of them. The element index decides what happens:
 * the begin overrides prepare the screen, Update keeps a pointer or a timed effect going, and the
 * next overrides act and answer whether the element may be left. The finish overrides do the
 * closing action, which depends on no index. The base begin runs before the index is read.
 */
#include "client/tutorial/elements/NTutoEle_StageMap.h"

#include "client/model/NCardTroopInven.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoLobbyLinks.h"
#include "client/tutorial/elements/NTutoStageMapLinks.h"
#include "client/tutorial/elements/NTutoStageStart.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>

// ---- NTutoEle_Story ----

void NTutoEle_Story::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    if (GetTutorElementIndex() == 0) {
        NTutoStageMapLinks::HideStoryDifficulty();
    }
}

void NTutoEle_Story::Update() {
    if (GetTutorElementIndex() != 1) {
        return;
    }
    // The lookup repeats every frame until the slot's widget exists. The kept reference then
    // serves both the pointer here and the selection in DoNextTutoElement.
    if (!m_SlotSelectGui) {
        m_SlotSelectGui = eng::Ref<eng::Component>(NTutoStageMapLinks::StorySlot(m_StageSlot));
    }
    if (eng::Component* slot = m_SlotSelectGui.Get()) {
        PointAt(&slot->Owner());
    }
}

bool NTutoEle_Story::DoNextTutoElement() {
    const int index = GetTutorElementIndex();
    if (index == 1) {
        // The slot's widget is made with the chapter's map: until then there is nothing to select.
        if (!m_SlotSelectGui) {
            return false;
        }
        NTutoStageMapLinks::SelectStorySlot(m_SlotSelectGui.Get());
    } else if (index == 3) {
        // The information dialog is closed before the reward or clear is asked for;
        // NTutoEle_TacticNotify keeps the same order.
        NTutoStageMapLinks::HideStoryInfo();
        NTutorialManagerGui::RewardOrClear();
    }
    return true;
}

void NTutoEle_Story::OnFinishTutorial() {
    NTutoStageMapLinks::StoryToPreStage();
}

// ---- NTutoEle_TacticNotify ----

bool NTutoEle_TacticNotify::DoNextTutoElement() {
    if (GetTutorElementIndex() == 2) {
        NTutoStageMapLinks::HideStoryInfo();
        NTutorialManagerGui::RewardOrClear();
    }
    return true;
}

// ---- NTutoEle_StarReward ----

void NTutoEle_StarReward::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    if (GetTutorElementIndex() == 1) {
        PointAt(NTutoStageMapLinks::ClearStarGauge());
    }
}

bool NTutoEle_StarReward::DoNextTutoElement() {
    if (GetTutorElementIndex() == 2) {
        NTutorialManagerGui::RewardOrClear();
    }
    return true;
}

void NTutoEle_StarReward::OnFinishTutorial() {
    NTutoStageStart::Start(m_StageIdx);
}

// ---- NTutoEle_ToBattleEvent1 ----

void NTutoEle_ToBattleEvent1::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    if (GetTutorElementIndex() != 0) {
        return;
    }
    eng::SceneObject* lobby = NTutoLobbyLinks::Find(NTutoLobbyLinks::Target::Lobby);
    // An absent lobby, or one already hidden, is left as it is.
    if (lobby && lobby->ActiveSelf()) {
        lobby->SetActive(false);
    }
}

void NTutoEle_ToBattleEvent1::OnFinishTutorial() {
    // The lobby put away for the talk comes back when the stage cannot start (an empty troop's start is
    // refused with its notice), else the player is left with no lobby at all.
    const bool troopHolds = !NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_Base, 1).empty();
    // The troop test comes first, so an empty troop brings the lobby back without Start being
    // called.
    if (!troopHolds || !NTutoStageStart::Start(m_StageIdx)) {
        if (eng::SceneObject* lobby = NTutoLobbyLinks::Find(NTutoLobbyLinks::Target::Lobby)) {
            lobby->SetActive(true);
        }
    }
}

// ---- NTutoEle_ToAdvMap ----

void NTutoEle_ToAdvMap::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    if (GetTutorElementIndex() != 1) {
        return;
    }
    // Every star starts hidden because Update takes a hidden star as one still to be shown. Empty
    // references are skipped.
    for (const auto& star : m_StarList) {
        if (eng::SceneObject* object = star.Get()) {
            object->SetActive(false);
        }
    }
    m_StarShowTime = 0.0f;
}

void NTutoEle_ToAdvMap::Update() {
    if (GetTutorElementIndex() != 1) {
        return;
    }
    m_StarShowTime += eng::Time::UnscaledDeltaTime();
    if (m_StarShowTime < kStarShowDelay) {
        return;
    }
    // Takes the first hidden star in list order, one per frame. With three stars, the frame that
    // brings the time to 0.5 shows the first and the next two frames show the others; after that
    // the search finds nothing.
    const auto hidden = std::find_if(m_StarList.begin(), m_StarList.end(), [](const auto& star) {
        return star.Get() && !star.Get()->ActiveSelf();
    });
    if (hidden != m_StarList.end()) {
        hidden->Get()->SetActive(true);
    }
}

void NTutoEle_ToAdvMap::OnFinishTutorial() {
    NTutoStageMapLinks::BattleToModeMap();
}
