/*
 * Leads the player through putting a hero into a troop and through enhancing one, with the element
 * index choosing the work in each callback. Update places the pointer, watches for results and
 * skips ahead when the task is already done; DoNextTutoElement carries out the touch on the real
 * screen. The list widget found by Update at element 0 is what the touch clicks, so a touch before
 * it is found returns false. Both lessons have a step that waits for the game's answer and then
 * calls the step's own next, and both close by hiding the screen before the reward or clear call.
 */
#include "client/tutorial/elements/NTutoEleHeroScreen.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NHeroTroopInGui.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/heroes/detail/NHeroDetailInfoGui.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/heroes/growth/NEnhanceResultDlg.h"
#include "client/heroes/growth/NSceneEnhanceRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "client/social/achievements/NAdventureSchoolDlgGui.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoEleHeroSupport.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace {

// Takes the component base so that either screen's root fits. The object is switched off, not
// destroyed, and a null root is ignored.
void HideRoot(eng::Component* root) {
    if (root) {
        root->Owner().SetActive(false);
    }
}

}  // namespace

// --- NTutoEle_DeckIn20 ------------------------------------------------------------------------------------

void NTutoEle_DeckIn20::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    switch (GetTutorElementIndex()) {
    case 2:
        if (NHeroTroopInGui* troopIn = m_HeroTroopInGui.Get()) {
            troopIn->OnClick_TroopIn();
        }
        break;
    case 4:
        if (NAdventureSchoolDlgGui* school = NAdventureSchoolDlgGui::sm_Instance.Get()) {
            school->OnClick_Close();
        }
        break;
    default:
        break;
    }
}

void NTutoEle_DeckIn20::Update() {
    switch (GetTutorElementIndex()) {
    case 0: {
        const NTroopDic& troops = NCardTroopInven::TroopDic();
        // Tested in each frame of element 0, so a hero who is in the first base troop already, or
        // arrives there meanwhile, ends the lesson early. The return keeps the skipped element
        // from moving the pointer after the jump.
        if (tutoele::HasCardGroup(m_CardGroup, troops.GetDeckCardArray(TroopType::Troop_Base, NTroopsNo::TroopsNo_1))) {
            tutoele::JumpToLast(*this);
            return;
        }
        NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get();
        if (!m_CardInstInfo && list) {
            tutoele::KeepCard(*this, m_CardInstInfo, list->FindCharCardGuiByGroup(m_CardGroup));
        }
        // Until the list yields a widget this points at nothing; the search above is repeated in
        // the next frame.
        tutoele::PlacePointer(*this, m_CardInstInfo.Get());
        break;
    }
    case 1: {
        NHeroDetailInfoGui* detail = NHeroDetailInfoGui::sm_Instance.Get();
        PointAt(detail ? detail->m_EditFrameObj.Get() : nullptr);
        break;
    }
    case 2:
        // The slot is looked up while none is held and then kept, because the touch of element 2
        // clicks this same reference.
        if (!m_HeroTroopInGui) {
            if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
                m_HeroTroopInGui = eng::Ref<NHeroTroopInGui>(deck->FindHeroTroopInGui(m_DeckSlot));
            }
        }
        if (NHeroTroopInGui* troopIn = m_HeroTroopInGui.Get()) {
            PointAt(&troopIn->Owner());
        }
        break;
    case 3:
        // Waits for the troop data to contain the hero and then advances by itself. No troop
        // number is named here, unlike in the test of element 0.
        if (tutoele::HasCardGroup(m_CardGroup, NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_Base))) {
            if (NTutoStepGui* step = TutoStepGui()) {
                step->OnClick_NextTutoElement();
            }
        }
        break;
    default:
        break;
    }
}

bool NTutoEle_DeckIn20::DoNextTutoElement() {
    switch (GetTutorElementIndex()) {
    case 0: {
        NUpdateCardInstInfo* widget = m_CardInstInfo.Get();
        // Refused while the presentation cut scene plays or before the widget is known, as in the
        // growth lessons.
        if (tutoele::PresentationPlaying(NRtHeroManager::sm_RtInstance.Get()) || !widget) {
            return false;
        }
        widget->OnClick_Pic();
        return true;
    }
    case 1:
        // A missing detail still lets the lesson go on, while element 2 below returns false
        // without its slot.
        if (NHeroDetailInfoGui* detail = NHeroDetailInfoGui::sm_Instance.Get()) {
            detail->OnClick_TroopIn();
        }
        return true;
    case 2:
        if (NHeroTroopInGui* troopIn = m_HeroTroopInGui.Get()) {
            troopIn->OnClick_TroopIn();
            return true;
        }
        return false;
    case 4:
        HideRoot(NSceneHeroRootGui::sm_Instance.Get());
        NTutorialManagerGui::RewardOrClear();
        return true;
    default:
        return true;
    }
}

void NTutoEle_DeckIn20::OnFinishTutorial() {
    tutoele::BackToPreStage();
}

// --- NTutoEle_Enhance25 -----------------------------------------------------------------------------------

void NTutoEle_Enhance25::Update() {
    switch (GetTutorElementIndex()) {
    case 0: {
        NEnhanceManager* manager = NEnhanceManager::sm_Instance.Get();
        const NPlayer* target = manager ? manager->m_TargetPlayer.Get() : nullptr;
        // The target chain is checked link by link, as manager, unit and card may each be missing.
        // An enhance level of 0 keeps the lesson running; from 1 upwards it jumps to element 6.
        if (target && target->CardInst() && target->CardInst()->GetCardEnhance() > 0) {
            tutoele::Jump(*this, kLastElement);
            return;
        }
        NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get();
        if (!m_CardInstInfo && list) {
            // When both searches fail KeepCard ignores the null, so they run again in the next
            // frame; once a widget is kept they stop.
            NUpdateCardInstInfo* widget = list->FindCharCardGuiByIndex(m_CardGroup);
            if (!widget) {
                widget = list->FindCharCardGuiByGroup(m_CardGroup);
            }
            tutoele::KeepCard(*this, m_CardInstInfo, widget);
        }
        tutoele::PlacePointer(*this, m_CardInstInfo.Get());
        break;
    }
    case 3:
        // The result dialog's appearance is the sign that the enhancement has come back. The
        // lesson then advances by itself, and element 4 closes the dialog.
        if (NEnhanceResultDlg::sm_Instance) {
            if (NTutoStepGui* step = TutoStepGui()) {
                step->OnClick_NextTutoElement();
            }
        }
        break;
    default:
        break;
    }
}

bool NTutoEle_Enhance25::DoNextTutoElement() {
    switch (GetTutorElementIndex()) {
    // Only the widget is required here; no cut scene is consulted as in the troop lesson.
    case 0:
        if (NUpdateCardInstInfo* widget = m_CardInstInfo.Get()) {
            widget->OnClick_Pic();
            return true;
        }
        return false;
    case 1:
        if (NSceneEnhanceRootGui* root = NSceneEnhanceRootGui::sm_Instance.Get()) {
            root->OnClick_Enhance();
        }
        return true;
    case 2:
        // Confirms the message box that is open at this step. With none open the step passes
        // without a click.
        if (NYNMessageBox* box = NYNMessageBox::sm_Instance.Get()) {
            box->OnClick_Yes();
        }
        return true;
    case 4:
        if (NEnhanceResultDlg* result = NEnhanceResultDlg::sm_Instance.Get()) {
            result->OnClick_Close();
        }
        return true;
    case kLastElement:
        HideRoot(NSceneEnhanceRootGui::sm_Instance.Get());
        NTutorialManagerGui::RewardOrClear();
        return true;
    default:
        return true;
    }
}

void NTutoEle_Enhance25::OnFinishTutorial() {
    // The session's action is reset even when there is no manager to change the scene.
    NSession* session = NSession::sm_Session();
    if (session) {
        session->SetSessionAction(NSessionAction::SessionAction_None);
    }
    if (NEnhanceManager* manager = NEnhanceManager::sm_Instance.Get()) {
        // The lobby has to be set as the target first, since LoadToSceneStage takes no destination
        // of its own. Without a session the load is still called, with the target left as it was.
        if (session) {
            session->SetToSceneStage(NSceneStage::SceneStage_Lobby);
        }
        manager->LoadToSceneStage();
    }
}
