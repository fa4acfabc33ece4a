/*
 * Leads the player from the lobby's school to a hero chosen from a post, and in separate elements
 * through the school popup's reward, shortcut and folder. In NTutoEle_ToSchool the element index
 * picks the work: element 0 may end the tutorial or jump ahead, 6 looks for the post, 8 mirrors
 * the choice dialog's cards into the element's own grid, and 9 shows the confirm pointer after a
 * delay. Update finds what DoNextTutoElement later acts on, so a tap on element 6 needs the post
 * that SearchPost stored. The popup elements compare the index plus one with numbers from the
 * template.
 */
#include "client/tutorial/elements/NTutoEle_School.h"

#include "client/base/NSceneStage.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NAttendanceData.h"
#include "client/net/session/NPopupManager.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/social/NPostInven.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetAttendenceInfo.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoLobbyLinks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"

#include <algorithm>

using Touch = NTutoLobbyLinks::Touch;
using Target = NTutoLobbyLinks::Target;

namespace {
constexpr const char* kPostBoxPopup = "bundle/gui/post/NPostBoxPrefab";
}

// ---- NTutoEle_ToSchool ----

void NTutoEle_ToSchool::ShowPointer(bool show) {
    if (m_BtnNextObj) {
        m_BtnNextObj->SetActive(show);
    }
}

void NTutoEle_ToSchool::ClearHeroCopies() {
    // UpdateHeroCopies does nothing while the optional is empty, so this has to run at the start
    // of element 8 before any copy can be made.
    if (!m_HeroCardList) {
        m_HeroCardList.emplace();
    }
    for (const eng::Ref<NUpdateCardInstInfo>& copy : *m_HeroCardList) {
        // A copy may already be gone; its reference is skipped here and dropped by the clear
        // below.
        if (NUpdateCardInstInfo* live = copy.Get()) {
            eng::World::Destroy(&live->Owner());
        }
    }
    m_HeroCardList->clear();
}

void NTutoEle_ToSchool::ShowChosen(const NUpdateCardInstInfo& chosen) {
    NPlayer* player = m_Player.Get();
    NSkillInvenGui* skills = m_SkillInvenGui.Get();
    if (!player || !skills || !chosen.Card_Data()) {
        return;
    }
    // The dialog's choice is read every frame; the unit and its panel change only with it.
    NUpdateCardInstInfo* info = m_SelectCardInfo.Get();
    // BeginTutoElement hides the info card at element 8, so on a second visit the ActiveSelf test
    // fails and the display is built again even for the same hero.
    if (player->CardInst() && player->CardInst()->CardData() == chosen.Card_Data() &&
        skills->Player() == player && (!info || info->Owner().ActiveSelf())) {
        return;
    }
    // A card of the row alone: the hero is not the player's until the choice is sent.
    auto card = std::make_shared<NCardInstance>(chosen.Card_Data());
    // The unit gets its card before the panel gets the unit, and the refresh comes last so that it
    // works on both.
    player->BuildPlayerNoModel(card);
    skills->SetPlayer(player);
    skills->UpdateSkillInvenGui();
    if (info) {
        info->Owner().SetActive(true);
        info->SetCard_Inst(card);
    }
}

void NTutoEle_ToSchool::UpdateHeroCopies() {
    const std::vector<NUpdateCardInstInfo*> cards = NTutoLobbyLinks::sm_HeroChoiceCards
                                                        ? NTutoLobbyLinks::sm_HeroChoiceCards()
                                                        : std::vector<NUpdateCardInstInfo*>{};
    eng::GuiGrid* grid = m_Grid.Get();
    // With no cards in the dialog yet, m_InitChooseList also stays unset, so the first layout
    // waits for a frame that has cards.
    if (!m_HeroCardList || !grid || !m_HeroCardInfoGuiPrefab || cards.empty()) {
        return;
    }
    for (NUpdateCardInstInfo* card : cards) {
        // Copies are matched by card data, so two cards with the same data share one copy. A
        // reference that has gone null never matches, and its card gets a new copy.
        auto found = std::find_if(m_HeroCardList->begin(), m_HeroCardList->end(), [card](const auto& copy) {
            return copy && copy->Card_Data() == card->Card_Data();
        });
        if (found != m_HeroCardList->end()) {
            // The copy's mark only: the collection's selection is the player's own heroes'.
            (*found)->SetSelected(card->Selected(), false);
            if (card->Selected()) {
                ShowChosen(*card);
            }
            continue;
        }
        if (m_ReportedBadCopy) {
            continue;  // a template without a card widget makes no copy: not tried again every frame
        }
        eng::SceneObject* object = m_HeroCardInfoGuiPrefab->Instantiate(&grid->Owner());
        auto* copy = object ? object->GetComponent<NUpdateCardInstInfo>() : nullptr;
        if (!copy) {
            // A copy template without a card widget would add an object to the grid every frame.
            if (object) {
                eng::World::Destroy(object);
            }
            if (!m_ReportedBadCopy) {
                m_ReportedBadCopy = true;
                eng::Log::Warning("NTutoEle_ToSchool - the hero copy template has no card widget");
            }
            continue;
        }
        copy->SetIsPostCheck(true);
        copy->SetCard_Inst(card->Card_Inst());
        copy->SetSelected(card->Selected(), false);
        // Only a starting place: the grid lays the copies out once, after the first batch, and a
        // copy added later keeps the position of its source card.
        object->SetPosition(card->Owner().Position());
        m_HeroCardList->emplace_back(copy);
        // Dragging on a copy has to scroll the element's own view.
        if (auto* drag = object->GetComponent<eng::GuiDragScrollView>()) {
            drag->SetScrollView(m_ScrollView.Get());
        }
    }
    // Done once, after the loop, so that the grid arranges the whole first batch and the view is
    // reset against the finished layout. The dialog's own scroll is hidden only then, when the
    // copies can stand in for it.
    if (!m_InitChooseList) {
        grid->Reposition();
        if (eng::GuiScrollView* view = m_ScrollView.Get()) {
            view->ResetPosition();
        }
        NTutoLobbyLinks::Press(Touch::HideHeroChoiceScroll);
        m_InitChooseList = true;
    }
}

void NTutoEle_ToSchool::BeginFirst() {
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        // Default is looked at before Day7Event. A board without net data or already rewarded
        // today is passed over; the first one still due returns from the method, so the jump to
        // element 8 below is not reached.
        for (const auto type : {NAttendanceData::NAttendanceType::Default, NAttendanceData::NAttendanceType::Day7Event}) {
            const auto* board = user->FindAttendence(type);
            if (!board || !board->net || board->net->TodayRewarded) {
                continue;
            }
            // Today's attendance reward comes first; the tutorial waits for another visit.
            NTutoLobbyLinks::Press(Touch::RegistAttendence);
            if (NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get()) {
                overlay->TryFinishTutorial();
            }
            return;
        }
    }
    NPopupManager* popups = NPopupManager::sm_Instance.Get();
    NPostInven* posts = NPostInven::sm_Instance.Get();
    // A post box popup recorded for the lobby together with a held post means the choice is
    // already under way, so the elements that lead to it are skipped.
    if (popups && popups->FindPopInfo(kPostBoxPopup, NSceneStage::SceneStage_Lobby) && posts &&
        posts->m_PostInstanace) {
        if (NTutoStepGui* step = TutoStepGui()) {
            step->SetTutoElement(8);
        }
    }
}

void NTutoEle_ToSchool::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    switch (GetTutorElementIndex()) {
    case 0: BeginFirst(); break;
    case 8:
        // Card and pointer start hidden: ShowChosen brings the card back, and Update the pointer,
        // once the dialog has a chosen hero.
        if (NUpdateCardInstInfo* info = m_SelectCardInfo.Get()) {
            info->Owner().SetActive(false);
        }
        ClearHeroCopies();
        ShowPointer(false);
        break;
    case 9:
        ShowPointer(false);
        // The delay counts from here. Without the reset, coming back to element 9 would start from
        // the old time and show the pointer at once.
        m_ProcTime = 0.0f;
        break;
    default: break;
    }
}

void NTutoEle_ToSchool::SearchPost() {
    // Runs every frame of element 6 until a take button is stored. The early returns matter: a box
    // that is not ready or an inventory still marked dirty would otherwise look like a box without
    // a post and send the skip request below.
    if (m_BtnPost || !NTutoLobbyLinks::Find(Target::PostBoxReady)) {
        return;
    }
    NPostInven* posts = NPostInven::sm_Instance.Get();
    if (!posts || posts->PostDirty) {
        return;
    }
    const NTutoLobbyLinks::Post post =
        NTutoLobbyLinks::sm_FindChoicePost ? NTutoLobbyLinks::sm_FindChoicePost() : NTutoLobbyLinks::Post{};
    if (post.entry) {
        m_PostObjectGui = eng::Ref<eng::Component>(post.entry);
        m_BtnPost = eng::Ref<eng::SceneObject>(post.takeButton);
        return;
    }
    // No hero-choice post to take: ask once to skip the tutorial; its reply ends it.
    if (m_SkipRequested) {
        return;
    }
    NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
    NSession* session = NSession::Existing();
    // The flag is set before the task starts, so the next frame cannot send a second request. With
    // no overlay or session it stays false and a later frame tries again.
    if (overlay && session) {
        m_SkipRequested = true;
        session->StartTask(session->Process_TutorialSkip({static_cast<std::uint32_t>(overlay->TutoIndex())}));
    }
}

void NTutoEle_ToSchool::Update() {
    switch (GetTutorElementIndex()) {
    case 1: PointAt(NTutoLobbyLinks::Find(Target::LobbySchoolButton)); break;
    case 6:
        SearchPost();
        PointAt(m_BtnPost.Get());
        // Once the hero choice is open the element is passed from here, without waiting for a tap.
        if (NTutoLobbyLinks::Find(Target::HeroChoice)) {
            OnClick_NextTutoElement();
        }
        break;
    case 8:
        UpdateHeroCopies();
        if (NTutoLobbyLinks::Find(Target::HeroChoiceChosen) && m_BtnNextObj && !m_BtnNextObj->ActiveSelf()) {
            ShowPointer(true);
        }
        break;
    case 9:
        m_ProcTime += eng::Time::DeltaTime();
        // The time must be over the delay, not equal to it. With frames of 0.125 s the sums are
        // 0.125, 0.25 and 0.375, so the pointer shows on the third frame.
        if (m_BtnNextObj && !m_BtnNextObj->ActiveSelf() && m_ProcTime > kConfirmPointerDelay) {
            ShowPointer(true);
        }
        break;
    default: break;
    }
}

bool NTutoEle_ToSchool::DoNextTutoElement() {
    switch (GetTutorElementIndex()) {
    case 1: NTutoLobbyLinks::Press(Touch::LobbySchool); break;
    case 5: NTutoLobbyLinks::Press(Touch::SchoolDetailShortCut); break;
    case 6:
        // Refuses the tap until SearchPost has stored a post, since there is nothing to take
        // before that.
        if (!m_PostObjectGui) {
            return false;
        }
        if (NTutoLobbyLinks::sm_TakePost) {
            NTutoLobbyLinks::sm_TakePost(m_PostObjectGui.Get());
        }
        break;
    case 8:
        // The copies can go before the choice is confirmed: the selection is held by the dialog's
        // cards, and the copies only mirror it.
        ClearHeroCopies();
        NTutoLobbyLinks::Press(Touch::HeroChoiceSelect);
        break;
    case 9: NTutoLobbyLinks::Press(Touch::MessageYes); break;
    default: break;
    }
    return true;
}

bool NTutoEle_ToSchool::DoPreTutoElement() {
    // Stepping back from the confirmation answers its message with No, the counterpart of the Yes
    // in DoNextTutoElement.
    if (GetTutorElementIndex() == 9) {
        NTutoLobbyLinks::Press(Touch::MessageNo);
    }
    return true;
}

void NTutoEle_ToSchool::OnFinishTutorial() {
    NTutoLobbyLinks::Press(Touch::ClosePostBox);
    // The choice's take reply clears this and checks the tutorials again.
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->m_ContinueTuto = true;
    }
}

// ---- the school popup elements ----

void NTutoEle_SchoolPopup::Update() {
    const int n = GetTutorElementIndex() + 1;
    eng::SceneObject* entry = NTutoLobbyLinks::Find(Target::SchoolPopupEntry);
    // The copy is refreshed on every frame that has an entry, whichever element is current.
    if (entry && m_AdcSchoolObjGui && NTutoLobbyLinks::sm_CopyPopupEntry) {
        NTutoLobbyLinks::sm_CopyPopupEntry(m_AdcSchoolObjGui.Get());
    }
    if (!entry) {
        return;
    }
    if (m_AttachRewardEleStep > 0 && m_AttachRewardEleStep == n) {
        // No hook, no state, None and Rewarded all mean there is no reward to take. The template
        // number is one above the index, so passing it on unchanged moves to the next element:
        // with m_AttachRewardEleStep at 3 the current index is 2 and the jump goes to 3.
        const auto state = NTutoLobbyLinks::sm_PopupState ? NTutoLobbyLinks::sm_PopupState() : std::nullopt;
        if (!state || *state == NAchieveState::None || *state == NAchieveState::Rewarded) {
            if (NTutoStepGui* step = TutoStepGui()) {
                step->SetTutoElement(m_AttachRewardEleStep);
            }
            return;
        }
        PointAt(entry);
    }
    if (m_AttachShotCutEleStep > 0 && m_AttachShotCutEleStep == n) {
        PointAt(entry);
    }
}

bool NTutoEle_SchoolPopup::DoNextTutoElement() {
    const int n = GetTutorElementIndex() + 1;
    const bool hasEntry = NTutoLobbyLinks::Find(Target::SchoolPopupEntry) != nullptr;
    // The three numbers are tested one by one, not as alternatives: if a template gives two of
    // them the same value, both presses go out, the shortcut ahead of the reward.
    if (m_AttachShotCutEleStep > 0 && m_AttachShotCutEleStep == n && hasEntry) {
        NTutoLobbyLinks::Press(Touch::PopupShortCut);
    }
    if (m_AttachRewardEleStep > 0 && m_AttachRewardEleStep == n && hasEntry) {
        NTutoLobbyLinks::Press(Touch::PopupReward);
    }
    // Unlike the two presses above, the folder does not need the popup's entry to be there.
    if (m_OpenTabStep > 0 && m_OpenTabStep == n) {
        NTutoLobbyLinks::Press(Touch::LobbyRtFolder, 1);
    }
    return true;
}
