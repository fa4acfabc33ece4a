/*
 * Runs the early adventure's lobby lessons, where the tutorial makes the player's moves:
 * DoNextTutoElement presses the buttons or sends the request, and Update watches the player's
 * troops until the result shows. The hero and item lessons share one path: element 0 skips ahead
 * if the goal is already met, leaving element 1 sends the request, and element 2 moves on once the
 * data has changed. The enhance and school lessons send no request themselves and only press
 * screen links. Finishing any of them starts the stage in m_StageIdx.
 */
#include "client/tutorial/elements/NTutoEle_AdvLessons.h"

#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/gui/NNotice.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoAdventureLinks.h"
#include "client/tutorial/elements/NTutoEleHeroSupport.h"
#include "client/tutorial/elements/NTutoLobbyLinks.h"
#include "client/tutorial/elements/NTutoStageStart.h"

#include <string>

using AdvTouch = NTutoAdventureLinks::Touch;
using LobbyTouch = NTutoLobbyLinks::Touch;

namespace advlesson {

constexpr float kEquipNoticeTime = 0.6f;

// The second argument is the state wanted: 0 hides the lobby here, just as 0 folds the right-hand
// menu in the school lesson.
void HideLobby() {
    NTutoLobbyLinks::Press(LobbyTouch::LobbyShow, 0);
}

// The hero is gone (or was never owned): the step ends instead of sending a request for it.
void EndStep() {
    if (NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get()) {
        overlay->TryFinishTutorial();
    }
}

// A null hero counts as not wearing the item, so a failed lookup can be passed straight in.
bool WearsMaterial(const NTroopDic::CardPtr& hero, int material) {
    return hero && hero->GetEquipItemByMaterial(material) != nullptr;
}

}  // namespace advlesson

// ---- NTutoEle_AdvLesson ----

void NTutoEle_AdvLesson::OnFinishTutorial() {
    // The lessons below do not override this, so each one only has to end its tutorial for its
    // stage to start.
    NTutoStageStart::Start(m_StageIdx);
}

// ---- NTutoEle_AdvDeckIn ----

void NTutoEle_AdvDeckIn::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    const int index = GetTutorElementIndex();
    if (index == 0) {
        advlesson::HideLobby();
    } else if (index == 3) {
        NTutoAdventureLinks::Press(AdvTouch::SpawnMainTroops);
    }
}

// Watches the troop data instead of the request's answer. Element 0 looks in troop 1 alone, the
// troop that the request fills; element 2 calls the lookup without a troop number and advances
// when the hero turns up.
void NTutoEle_AdvDeckIn::Update() {
    NTutoElementGui::Update();
    const NTroopDic& troops = NCardTroopInven::TroopDic();
    const int index = GetTutorElementIndex();
    if (index == 0) {
        if (tutoele::HasCardGroup(m_CardGroup,
                                  troops.GetDeckCardArray(TroopType::Troop_Base, NTroopsNo::TroopsNo_1))) {
            tutoele::JumpToLast(*this);
        }
    } else if (index == 2) {
        if (tutoele::HasCardGroup(m_CardGroup, troops.GetDeckCardArray(TroopType::Troop_Base))) {
            // Goes through the step's click handler, so the element is left by the same path as a
            // player's touch.
            if (NTutoStepGui* step = TutoStepGui()) {
                step->OnClick_NextTutoElement();
            }
        }
    }
}

bool NTutoEle_AdvDeckIn::DoNextTutoElement() {
    const int index = GetTutorElementIndex();
    if (index == 1) {
        const auto hero = NCardTroopInven::TroopDic().FindCardInstByGroup(m_CardGroup);
        NSession* session = NSession::Existing();
        // A missing hero ends the whole tutorial, while a missing session only means that nothing
        // is sent.
        if (!hero) {
            advlesson::EndStep();
        } else if (session) {
            // As the player's drag onto the slot would.
            session->StartTask(session->Process_TroopsCardChange(hero, TroopType::Troop_Base,
                                                                 NTroopsNo::TroopsNo_1, m_DeckSlot, true));
        }
    } else if (index == 4) {
        // Hidden before the tutorial ends, because the finish goes on to start the stage.
        NTutoAdventureLinks::Press(AdvTouch::HideHeroScreen);
        NTutorialManagerGui::RewardOrClear();
    }
    return true;
}

// ---- NTutoEle_AdvItem ----

void NTutoEle_AdvItem::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    if (GetTutorElementIndex() == 0) {
        advlesson::HideLobby();
    }
}

void NTutoEle_AdvItem::Update() {
    NTutoElementGui::Update();
    const NTroopDic& troops = NCardTroopInven::TroopDic();
    const int index = GetTutorElementIndex();
    if (index == 0) {
        // Looks through the whole troop because group and item must match on the same card: with
        // two heroes of the group, one bare and one wearing the item, the second still counts.
        for (const auto& hero : troops.GetDeckCardArray(TroopType::Troop_Base, NTroopsNo::TroopsNo_1)) {
            if (hero && hero->CardData() && hero->CardData()->m_CardGroup == m_CardGroup &&
                advlesson::WearsMaterial(hero, m_ItemMaterial)) {
                tutoele::JumpToLast(*this);
                // One jump is enough; without the return a second matching hero would jump again
                // from an element already left.
                return;
            }
        }
    } else if (index == 2) {
        // Tests the hero found by the same lookup that chose whom to equip on leaving element 1,
        // so both steps look the hero up in the same way.
        if (advlesson::WearsMaterial(troops.FindCardInstByGroup(m_CardGroup), m_ItemMaterial)) {
            OnClick_NextTutoElement();
        }
    }
}

bool NTutoEle_AdvItem::DoNextTutoElement() {
    const int index = GetTutorElementIndex();
    if (index == 1) {
        const auto hero = NCardTroopInven::TroopDic().FindCardInstByGroup(m_CardGroup);
        const auto item = NItemInven::Instance().FindItemInstByIndex(m_ItemMaterial);
        NSession* session = NSession::Existing();
        // Having no such item ends the tutorial just as a missing hero does, since the request
        // needs both.
        if (!hero || !item) {
            advlesson::EndStep();
        } else if (session) {
            // Shown as the request goes out, without waiting for its answer; the text is the
            // item's name, a space and the localized word for item.
            NNotice::OpenNotice(item->GetItemName() + " " + NUtil::Localize("Item"),
                                advlesson::kEquipNoticeTime);
            // The request names the hero by card sequence number, as text, and the item by its own
            // id, so it means these exact two and not just a group or an index.
            session->StartTask(
                session->Process_ItemEquip(std::to_string(hero->CardSeq()), item->ItemGuid(), false));
        }
    } else if (index == 4) {
        NTutoAdventureLinks::Press(AdvTouch::HideItemScreen);
        NTutorialManagerGui::RewardOrClear();
    }
    return true;
}

// ---- NTutoEle_AdvEnhance ----

void NTutoEle_AdvEnhance::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    if (GetTutorElementIndex() == 0) {
        advlesson::HideLobby();
    }
}

bool NTutoEle_AdvEnhance::DoNextTutoElement() {
    // Elements 0 and 1 need no action on leaving; only the last one hides the screen, and it does
    // so before the finish starts the stage.
    if (GetTutorElementIndex() == 2) {
        NTutoAdventureLinks::Press(AdvTouch::HideEnhanceScreen);
        NTutorialManagerGui::RewardOrClear();
    }
    return true;
}

// ---- NTutoEle_AdvSchool ----

bool NTutoEle_AdvSchool::DoNextTutoElement() {
    const int index = GetTutorElementIndex();
    if (index == 1) {
        NTutoLobbyLinks::Press(LobbyTouch::LobbySchool);
    } else if (index == 2) {
        NTutoLobbyLinks::Press(LobbyTouch::LobbyRtFolder, 0);
        // The menu is folded first, since ending the tutorial leads to the stage start.
        NTutorialManagerGui::RewardOrClear();
    }
    return true;
}
