/*
 * Turns gestures into actions on a displayed hero model. While enabled, the component subscribes
 * to the recognizer, whose gestures are not limited to this model, so the handlers that act on the
 * model test the picked object first. Taps then branch on the session's current stage, drags
 * rotate the object, and touches set or free the lock on the shared camera drag. Turning and
 * locking both ask GetStagePermission; taps do not.
 */
#include "client/battle/NPlayerTouch.h"

#include "client/app/NCameraDragGui.h"
#include "client/app/NDeckStages.h"
#include "client/battle/NBattleHooks.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/gui/NSceneRootGuiBase.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiPassThrough.h"
#include "engine/gui/GuiRoot.h"
#include "engine/input/Gesture.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/math/Quaternion.h"

#include <utility>

namespace {

using S = NSceneStage;

// No session reads as SceneStage_None, which no stage branch here handles.
NSceneStage CurrentStage() {
    const NSession* session = NSession::sm_Session();
    return session ? session->CurrentStage() : S::SceneStage_None;
}

// The unit must have a hero card: it is read without a check.
void SelectHero(const NPlayer& unit) {
    if (NSession* session = NSession::sm_Session()) {
        session->SetSelectCardGuid(unit.CardInst()->CardGuid());
    }
}

}  // namespace

void NPlayerTouch::OnEnable() {
    // Dropping old subscriptions first keeps a repeated enable from leaving two handlers per
    // gesture, which would turn the model twice for one drag.
    UnsubscribeEvent();
    // The handlers hold this reference rather than a bare pointer, so a gesture that arrives after
    // the component is destroyed does nothing.
    eng::Ref<NPlayerTouch> self(this);
    const auto subscribe = [&](eng::GestureType type, void (NPlayerTouch::*handler)(const eng::Gesture&)) {
        m_Subscriptions.push_back(
            eng::GestureRecognizer::Subscribe(type, [self, handler](const eng::Gesture& g) {
                if (NPlayerTouch* touch = self.Get()) {
                    (touch->*handler)(g);
                }
            }));
    };
    subscribe(eng::GestureType::SimpleTap, &NPlayerTouch::On_SimpleTap);
    subscribe(eng::GestureType::TouchStart, &NPlayerTouch::On_TouchDown);
    subscribe(eng::GestureType::TouchUp, &NPlayerTouch::On_TouchUp);
    subscribe(eng::GestureType::Drag, &NPlayerTouch::On_Drag);
    subscribe(eng::GestureType::DragStart, &NPlayerTouch::On_DragStart);
    subscribe(eng::GestureType::DragEnd, &NPlayerTouch::On_DragEnd);
    subscribe(eng::GestureType::TouchStart2Fingers, &NPlayerTouch::On_TouchStart2Fingers);
}

void NPlayerTouch::OnDisable() {
    UnsubscribeEvent();
}

void NPlayerTouch::OnDestroy() {
    UnsubscribeEvent();
}

void NPlayerTouch::UnsubscribeEvent() {
    // The list is emptied before the loop runs, so OnDestroy after OnDisable finds no ids and does
    // not unsubscribe them a second time.
    for (int id : std::exchange(m_Subscriptions, {})) {
        eng::GestureRecognizer::Unsubscribe(id);
    }
}

// Looks the unit up on each call, so an unset or destroyed m_Player falls back to the unit on this
// object; the result may still be null.
NPlayer* NPlayerTouch::Player() const {
    if (NPlayer* unit = m_Player.Get()) {
        return unit;
    }
    return Owner().GetComponent<NPlayer>();
}

bool NPlayerTouch::PickedHere(const eng::Gesture& gesture) const {
    // A model's colliders may sit on its parts below this object.
    return gesture.pickedObject &&
           (gesture.pickedObject == &Owner() || gesture.pickedObject->IsChildOf(&Owner()));
}

bool NPlayerTouch::PassesGui(const eng::Gesture& gesture) const {
    return !eng::GuiBlocksPoint(gesture.position, m_ThroughGuiTagList);
}

bool NPlayerTouch::GetStagePermission() {
    if (!NSession::sm_Session()) {
        return false;
    }
    switch (CurrentStage()) {
        case S::SceneStage_Lobby:
        case S::SceneStage_LobbyVisit:
        case S::SceneStage_Hero:
        case S::SceneStage_Detail:
        case S::SceneStage_GuildDeck:
        case S::SceneStage_BooksDetail:
        case S::SceneStage_ChallengeDeck:
        case S::SceneStage_RaidDeck:
        case S::SceneStage_VisitHero:
        case S::SceneStage_RoadTrialDeck:
        case S::SceneStage_Costume:
        case S::SceneStage_CostumeSet:
        case S::SceneStage_InfinityDeck:
        case S::SceneStage_HeroDetail:
        case S::SceneStage_ArenaDeck: {
            // Without the hero scene's manager the model takes the touch; with it, only in its detail.
            return NBattleHooks::HeroManagerDetail().value_or(true);
        }
        // In these stages the model takes the touch unless the current manager reports that its
        // presentation is running.
        case S::SceneStage_PromotePresent:
        case S::SceneStage_ComposeDirection:
        case S::SceneStage_TranscendPresent: {
            const NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
            return !manager || !manager->IsScenePresentation();
        }
        default:
            return false;
    }
}

void NPlayerTouch::On_SimpleTap(const eng::Gesture& gesture) {
    if (!PickedHere(gesture) || m_LockSimpleTouch) {
        return;
    }
    // Each swallowed tap uses up one count: with 2, the next two taps on the model do nothing and
    // the third acts. This comes before the GUI test, so a tap over the GUI is counted too, while
    // taps ignored through m_LockSimpleTouch are not.
    if (m_LockSimpleTouchCount >= 1) {
        --m_LockSimpleTouchCount;
        return;
    }
    if (!PassesGui(gesture)) {
        return;
    }
    NPlayer* unit = Player();
    // SelectHero and HeroScreenTap use the unit and its card unchecked, so this test must stay
    // ahead of the switch.
    if (!unit || !unit->m_Ai || !unit->CardInst() || !NSession::sm_Session()) {
        return;
    }
    const NSceneStage stage = CurrentStage();
    switch (stage) {
        case S::SceneStage_Lobby:
        case S::SceneStage_LobbyVisit:
            NBattleHooks::OnLobbyUnitTapped.Run(unit);
            return;
        // The detail stage frames the tapped unit again, then it greets.
        case S::SceneStage_Detail:
            // The greeting depends on the hook's answer; on false the tap ends here.
            if (NBattleHooks::DetailUnitTapped()) {
                PlayIntro();
            }
            return;
        // The book detail and the costume stages frame the tapped model again (their managers' operation:
        // the battle room does not include the books), then it greets.
        case S::SceneStage_BooksDetail:
        case S::SceneStage_Costume:
        case S::SceneStage_CostumeSet:
            // The operation is looked up by name because the manager is known here only by its
            // base class. The intro follows whether or not the manager has it.
            if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
                manager && manager->HasOperation("StartChestLook")) {
                manager->Owner().SendMessage("StartChestLook");
            }
            PlayIntro();
            return;
        case S::SceneStage_VisitHero:
        case S::SceneStage_HeroDetail:
            PlayIntro();
            return;
        case S::SceneStage_Hero:
            HeroScreenTap();
            return;
        default:
            // The hero is selected before HeroScreenTap because that method selects only on its
            // way to the detail. Here the tapped hero becomes the selected one even when the
            // detail is already open or the hook gives no answer.
            if (IsModeDeckStage(stage)) {
                SelectHero(*unit);
                HeroScreenTap();
            }
            return;
    }
}

// Does nothing when the constants, the unit or its AI is absent, so callers need not check.
void NPlayerTouch::PlayIntro() const {
    const NConstants* constants = NConstants::sm_Instance.Get();
    NPlayer* unit = Player();
    if (constants && unit && unit->m_Ai) {
        unit->m_Ai->AniState_Social(constants->Social_Intro);
    }
}

// The hook has three answers: none ends the tap, true (the detail is open) plays the intro, and
// false selects the hero and opens its detail. Player() must not be null in the last case.
void NPlayerTouch::HeroScreenTap() const {
    const std::optional<bool> detail = NBattleHooks::HeroScreenDetail();
    if (!detail) {
        return;
    }
    if (*detail) {
        PlayIntro();
        return;
    }
    // The selection comes first so that the session already names this hero when the detail
    // handlers run.
    SelectHero(*Player());
    NBattleHooks::OnHeroSceneToDetail.Run();
}

// With needsCard, a unit without a hero card leaves the lock as it is; the drag start and end pass
// false and skip that test. The stage permission applies to locking and unlocking alike.
void NPlayerTouch::LockCameraDrag(bool lock, bool needsCard) const {
    NCameraDragGui* drag = NCameraDragGui::sm_Instance.Get();
    const NPlayer* unit = Player();
    if (!drag || !GetStagePermission() || (needsCard && (!unit || !unit->CardInst()))) {
        return;
    }
    drag->SetLock(lock);
}

void NPlayerTouch::On_TouchDown(const eng::Gesture& gesture) {
    if (!PickedHere(gesture) || !Player() || !PassesGui(gesture)) {
        return;
    }
    const NCameraDragGui* drag = NCameraDragGui::sm_Instance.Get();
    // A lock that is already set is left alone.
    if (drag && !drag->Lock()) {
        LockCameraDrag(true, true);
    }
}

void NPlayerTouch::On_TouchUp(const eng::Gesture& /*gesture*/) {
    // Any finger lifted anywhere frees the camera drag.
    LockCameraDrag(false, true);
}

// A second finger frees the camera drag wherever it lands, with no test of what it picked.
void NPlayerTouch::On_TouchStart2Fingers(const eng::Gesture& /*gesture*/) {
    LockCameraDrag(false, true);
}

void NPlayerTouch::On_DragStart(const eng::Gesture& gesture) {
    if (PickedHere(gesture)) {
        LockCameraDrag(true, false);
    }
}

void NPlayerTouch::On_DragEnd(const eng::Gesture& gesture) {
    if (PickedHere(gesture)) {
        LockCameraDrag(false, false);
    }
}

void NPlayerTouch::On_Drag(const eng::Gesture& gesture) {
    if (!PickedHere(gesture)) {
        return;
    }
    // An open dialog stops the turning, even for a drag that began on the model.
    if (const NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        manager && manager->ExistDialogGui()) {
        return;
    }
    // Scales the finger's movement by the tuning factor, then from screen pixels to GUI units when
    // a GUI root exists, so the turn does not depend on the screen's resolution alone.
    eng::Vector2 v = gesture.deltaPosition * m_DragMoveAcc;
    if (const NSceneRootGuiBase* root = NSceneRootGuiBase::sm_BaseInstance.Get()) {
        if (const eng::GuiRoot* uiRoot = root->UiRoot()) {
            v = v * uiRoot->PixelSizeAdjustment();
        }
    }
    // The 0.1 tolerance applies to the scaled movement. A smaller one neither turns the model nor
    // cancels the click, so a slightly unsteady tap on a GUI element still clicks.
    if (!GetStagePermission() || NUtil::EqualVec(v, eng::Vector2(0.0f), 0.1f)) {
        return;
    }
    // Lifting the finger after a turn must not click the GUI element it started on.
    eng::GuiCancelPendingClick(gesture.fingerIndex);
    // Only horizontal movement turns the model, half a degree per unit and against the sign of x:
    // 20 pixels with a factor of 1 and an adjustment of 1.5 make 30 units, a turn of -15 degrees.
    Owner().SetLocalRotation(eng::Quaternion::Euler(0.0f, -0.5f * v.x, 0.0f) * Owner().LocalRotation());
}
