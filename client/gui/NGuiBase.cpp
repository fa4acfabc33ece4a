/*
 * Keeps the list of living dialogs and takes each one from opening to closing. Start plays the
 * open sound and lifts the bottom widgets; OnClick_Close starts the close tweens or, without one,
 * calls OnNotify_Close, and the destruction that follows reports to the manager through OnDestroy.
 * The static helpers run two kinds of row pool: one hides rows in place and finds them by their
 * inactive state, the other moves rows between a container and a separate parent. Shortcuts and
 * the click gate go through the current manager.
 */
#include "client/gui/NGuiBase.h"

#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiTools.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/gui/GuiWidget.h"
#include "engine/scene3d/Screen.h"

#include <algorithm>
#include <cmath>

namespace {

// Never destroyed: a dialog left standing at exit may outlive the statics.
std::vector<NGuiBase*>& ExistingList() {
    static auto* existing = new std::vector<NGuiBase*>();
    return *existing;
}

}  // namespace

NGuiBase::NGuiBase() {
    ExistingList().push_back(this);
}

NGuiBase::~NGuiBase() {
    std::vector<NGuiBase*>& existing = ExistingList();
    // The newest go first as a rule (rows, boxes), so the search runs from the back.
    if (const auto at = std::find(existing.rbegin(), existing.rend(), this); at != existing.rend()) {
        // A reverse iterator's base is one place past its element, hence the next. For the last of
        // three entries, at.base() is index 3 and next(at).base() is index 2, the entry to erase.
        existing.erase(std::next(at).base());
    }
}

const std::vector<NGuiBase*>& NGuiBase::Existing() {
    return ExistingList();
}

void NGuiBase::Start() {
    PlayOpenSound();
    UpdateBottomIPhoneX();
}

void NGuiBase::UpdateBottomIPhoneX() {
    if (NConfigManager::sm_bIPhoneX) {
        LiftBottomWidgets(m_BottomList);
    }
}

void NGuiBase::LiftBottomWidgets(const std::vector<eng::Ref<eng::GuiWidget>>& bottomList) {
    // Floored to whole units: a screen height of 1130 gives 56.5, so 56.
    const float lift = std::floor(static_cast<float>(eng::Screen::Height()) * 0.05f);
    for (const auto& entry : bottomList) {
        eng::GuiWidget* widget = entry.Get();
        if (!widget) {
            continue;
        }
        if (widget->BottomAnchor().IsSet()) {
            // The lift is added to the present offset, so a second call on the same list would
            // raise the widgets twice.
            widget->BottomAnchor().absolute += lift;
        }
        // Off and on again, so that the anchors are placed anew.
        widget->Owner().SetActive(false);
        widget->Owner().SetActive(true);
    }
}

void NGuiBase::OnDestroy() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        // Reported on destruction rather than on the close click, so a dialog that is destroyed
        // without OnClick_Close leaves the manager too.
        manager->OnDestroyGui(this);
    }
}

void NGuiBase::OnNotify_Close() {
    eng::World::Destroy(&Owner());
}

void NGuiBase::OnNotify_UnActive() {
    Owner().SetActive(false);
}

void NGuiBase::OnClick_Close() {
    // A second click while the tweens run stops here; otherwise they would jump back to their
    // start and the sound would play again.
    if (m_WillClose) {
        return;
    }
    bool tweening = false;
    for (const auto& alpha : m_CloseAlpahList) {
        if (eng::GuiTweenAlpha* tween = alpha.Get()) {
            // Factor and start state are reset before enabling, so a tween that has already run
            // plays in full again. Several fades and the slide may run side by side.
            tween->SetTweenFactor(0.0f);
            tween->ResetToBeginning();
            tween->SetEnabled(true);
            m_WillClose = true;
            tweening = true;
        }
    }
    if (eng::GuiTweenPosition* tween = m_ClosePos.Get()) {
        tween->SetTweenFactor(0.0f);
        tween->ResetToBeginning();
        tween->SetEnabled(true);
        m_WillClose = true;
        tweening = true;
    }
    // Without a tween there is no end of one to call OnNotify_Close, so it is called here. The
    // flag is set first, so a close asked for again from inside that call does nothing.
    if (!tweening) {
        m_WillClose = true;
        OnNotify_Close();
    }
    PlayCloseSound();
}

namespace {

// A shortcut button's dialog, pushed unless it is open; the lobby's side menus fold away behind it.
void OpenShortcut(bool open, const char* path) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!open && manager && path) {
        manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
    }
    // Runs on every press, also when the dialog was already open or there was no manager or path
    // to push with.
    NGuiBase::sm_OnShortcutOpened.Run();
}

void OpenShortcut(const std::function<NGuiBase::ShortcutDialog()>& query) {
    // Calling an empty std::function throws, so an unset query is replaced by a closed dialog with
    // a null path, which pushes nothing.
    const NGuiBase::ShortcutDialog dialog = query ? query() : NGuiBase::ShortcutDialog{};
    OpenShortcut(dialog.open, dialog.path);
}

}  // namespace

void NGuiBase::OpenPostDlg() {
    OpenShortcut(sm_PostDlgQuery);
}

void NGuiBase::OpenChatDlg() {
    OpenShortcut(sm_ChatDlgQuery);
}

void NGuiBase::OpenOptionDlg() {
    OpenShortcut(sm_OptionDlgQuery);
}

eng::SceneObject* NGuiBase::AddChild(eng::SceneObject* parents, const NObjectTemplate& resObj,
                                     bool forceBringForward) {
    eng::SceneObject* child = eng::Templates::Instantiate(resObj.path, parents);
    if (!child) {
        return nullptr;
    }
    if (parents) {
        // The whole copy takes the layer, not just its root. Without a parent it keeps the layers
        // it was made with.
        child->SetLayerRecursively(parents->Layer());
    }
    if (forceBringForward) {
        BringForward(child);
    }
    return child;
}

// Touches and drawing go by panel depth before creation order, so a screen made later with a deeper panel
// would stand over this one: lift it above everything else instead.
void NGuiBase::BringForward(eng::SceneObject* go) {
    if (go) {
        eng::GuiTools::BringForward(*go);
    }
}

// Asking changes the state: a true answer from a manager starts the wait, so a second call for the
// same click gets false. Ask once per click, after the other conditions have passed, or a refused
// action still blocks the next click.
bool NGuiBase::GetClickAble(float waitTime) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return true;
    }
    if (manager->GlobalClickWaitTime() > 0.0f) {
        return false;
    }
    manager->SetGlobalClickWaitTime(waitTime > 0.0f ? waitTime : 0.2f);
    return true;
}

void NGuiBase::SwitchButton(eng::GuiButton& button, bool enabled) {
    button.SetEnabled(enabled);
    button.SetState(enabled ? eng::GuiButton::State::Normal : eng::GuiButton::State::Disabled);
}

void NGuiBase::ResetLocalPose(eng::SceneObject& object) {
    object.SetLocalPosition(eng::Vector3(0.0f));
    object.SetLocalRotation(eng::Quaternion());
    object.SetLocalScale(eng::Vector3(1.0f));
}

void NGuiBase::UnActiveChild(eng::SceneObject* tr) {
    if (!tr) {
        return;
    }
    for (int i = 0; i < tr->ChildCount(); ++i) {
        eng::SceneObject* child = tr->GetChild(i);
        // Hidden rows are skipped and keep their pose. The children stay under the same parent, so
        // the index and count hold through the loop.
        if (child->ActiveSelf()) {
            ResetLocalPose(*child);
            child->SetActive(false);
        }
    }
}

eng::SceneObject* NGuiBase::GetUnActiveChild(eng::SceneObject* tr) {
    if (!tr) {
        return nullptr;
    }
    for (int i = 0; i < tr->ChildCount(); ++i) {
        eng::SceneObject* child = tr->GetChild(i);
        // Rows come back in child order, so a list that was just hidden is filled again from its
        // first row. A null result tells the caller to make a new row.
        if (!child->ActiveSelf()) {
            child->SetActive(true);
            return child;
        }
    }
    return nullptr;
}

void NGuiBase::UnActiveChildAll(eng::SceneObject* _parent, eng::SceneObject* container) {
    if (!container) {
        return;
    }
    // Parking rows in the container itself (or inside it) would never empty it.
    if (_parent && _parent->IsChildOf(container)) {
        eng::Log::Error("UnActiveChildAll::pool is the container or inside it: " + container->Path());
        return;
    }
    while (container->ChildCount() > 0) {
        eng::SceneObject* child = container->GetChild(0);
        if (!_parent) {
            // The destruction must take effect at once: the loop always takes child 0 and ends
            // only when the count has fallen to zero.
            eng::World::DestroyImmediate(child);
            continue;
        }
        EnableDragScroll(*child, false);
        child->SetParent(_parent, false);
        // Reset after the move, so that the cleared pose counts from the pool and not from the old
        // container. The row is not hidden here.
        ResetLocalPose(*child);
    }
}

// This form does not look at the active state. It gives child 0 each time, so the caller must move
// the row out of the pool before asking again, or it gets the same row twice. A new copy is also
// made inside the pool and has to be moved out likewise.
eng::SceneObject* NGuiBase::GetUnActiveChild(eng::SceneObject* container,
                                             const std::optional<NObjectTemplate>& resObj) {
    eng::SceneObject* found = nullptr;
    if (container && container->ChildCount() > 0) {
        found = container->GetChild(0);
    } else if (container && resObj) {
        found = AddChild(container, *resObj, false);
    }
    if (found) {
        // Undoes the switch-off made by UnActiveChildAll; a new copy passes through here too.
        EnableDragScroll(*found, true);
    }
    return found;
}

void NGuiBase::UnActiveChild(eng::GuiGrid* grid) {
    if (grid) {
        UnActiveChild(&grid->Owner());
    }
}

eng::SceneObject* NGuiBase::GetUnActiveChild(eng::GuiGrid* grid) {
    return grid ? GetUnActiveChild(&grid->Owner()) : nullptr;
}

void NGuiBase::EnableDragScroll(eng::SceneObject& object, bool enable) {
    // Only a component on the row's own object is switched; a row without one is left as it is.
    if (auto* drag = object.GetComponent<eng::GuiDragScrollView>()) {
        drag->SetEnabled(enable);
    }
}
