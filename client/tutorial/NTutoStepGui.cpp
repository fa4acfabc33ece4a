/*
 * Plays one tutorial step by moving through its list of elements, one begun element at a time. A
 * touch passes the click lock in TouchMove, NextTutoElement asks the current element whether it
 * may be left, and SetTutoElement ends the old element, begins the new one and brings up its
 * portrait, talk frame and background. A move past the last element goes to the overlay's
 * TryFinishTutorial instead. Elements may move the step on from inside their own callbacks, so the
 * order of the state changes matters.
 */
#include "client/tutorial/NTutoStepGui.h"

#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/gui/NGuiBase.h"
#include "client/social/NTutoLive3DGui.h"
#include "client/social/NTutoTalkFrameGui.h"
#include "client/tutorial/NTutoElementGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiTweenAlpha.h"

#include <algorithm>

namespace {

// A template of a downloaded step list, or none when the index is outside it.
const std::optional<NObjectTemplate>* TemplateAt(const std::vector<std::optional<NObjectTemplate>>& list,
                                                 int idx) {
    return idx >= 0 && idx < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(idx)] : nullptr;
}

// The portrait or talk frame of template idx in place of the one shown (which closes itself); below 0 only
// the close, and a missing template changes nothing.
template <class Gui, class Close>
void ReplaceShown(eng::SceneObject& owner, const std::vector<std::optional<NObjectTemplate>>& list, int idx,
                  eng::Ref<Gui>& shown, Close close) {
    const std::optional<NObjectTemplate>* resObj = TemplateAt(list, idx);
    // This check comes before the close, so a missing template leaves the old portrait or frame on
    // screen.
    if (idx >= 0 && (!resObj || !*resObj)) {
        return;
    }
    if (Gui* old = shown.Get()) {
        close(*old);
    }
    // A closed talk frame can live on while it fades, so the reference is dropped at once and
    // later calls do not reach the old frame.
    shown.Reset();
    if (idx < 0) {
        return;
    }
    eng::SceneObject* made = NGuiBase::AddChild(&owner, **resObj, false);
    Gui* gui = made ? made->GetComponent<Gui>() : nullptr;
    // An object without the expected component could not be closed through the reference, so it is
    // destroyed here and nothing counts as shown.
    if (made && !gui) {
        eng::World::Destroy(made);
    }
    shown = eng::Ref<Gui>(gui);
}

}  // namespace

NTutoLive3DGui* NTutoStepGui::TutoLive3DGui() const {
    return m_TutoLive3DGui.Get();
}

NTutoTalkFrameGui* NTutoStepGui::TutoTalkFrameGui() const {
    return m_TutoTalkFrameGui.Get();
}

void NTutoStepGui::Start() {
    if (NConfigManager::sm_bIPhoneX) {
        NGuiBase::LiftBottomWidgets(m_BottomList);
    }
}

void NTutoStepGui::Update() {
    // Unscaled time keeps the lock the same length at any game speed. With frames of 0.2 s a lock
    // of 0.5 goes 0.3, 0.1, 0, and the next touch passes.
    m_ClickLockTime = std::max(0.0f, m_ClickLockTime - eng::Time::UnscaledDeltaTime());
}

NTutoElementGui* NTutoStepGui::ElementAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_TutoElementList.size())) {
        return nullptr;
    }
    return m_TutoElementList[static_cast<std::size_t>(index)].Get();
}

NTutoElementGui* NTutoStepGui::GetCurrentTutoElement() const {
    return ElementAt(m_TutoElementIndex);
}

void NTutoStepGui::SetTutoElement(int tutoElement) {
    if (m_TutoElementList.empty()) {
        return;
    }
    const int old = m_TutoElementIndex;
    // The index changes before the old element ends, so code run by that end already sees the new
    // element as current.
    m_TutoElementIndex = tutoElement;
    // Every move ends the element it leaves, back to element 0 too, so that no two elements stay active.
    SetEndTutoElement(old);
    NTutoElementGui* element = ElementAt(tutoElement);
    if (!element) {
        return;
    }
    element->Owner().SetActive(true);
    // Recorded before BeginTutoElement, because the element may jump on from inside it; the nested
    // SetTutoElement then finds it here and ends it.
    m_Begun.emplace_back(element);
    element->BeginTutoElement(this);
    // The element jumped on as it began: the talk, portrait and background are the new element's.
    if (m_TutoElementIndex != tutoElement) {
        return;
    }
    // Element 0 applies its portrait, frame and background even when the stored values already
    // match, so a fresh or restarted step does not depend on what was left. Later elements change
    // only what differs, which keeps a shared talk frame from being rebuilt.
    const bool first = tutoElement == 0;
    if (first || element->m_ShowLive3D != m_Live3DIndex) {
        ShowLive3D(element->m_ShowLive3D);
    }
    if (first || element->m_ShowTalkFrame != m_TalkFrameIndex) {
        ShowTalkFrame(element->m_ShowTalkFrame);
    }
    if (first || element->m_ShowBg != m_ShowBg) {
        ShowBack(element->m_ShowBg);
    }
    if (NTutoTalkFrameGui* frame = m_TutoTalkFrameGui.Get()) {
        frame->ShowTalkBtn(element->m_ShowBtn);
        // A talk frame kept from the element before counts this element's pages from its first.
        frame->m_TalkIndex = 0;
    }
    element->UpdateTutoVoiceList(0);
    element->UpdateTutoLabelList(0);
    if (NTutoTalkFrameGui* frame = m_TutoTalkFrameGui.Get(); frame && !element->m_CardLabelList.empty()) {
        frame->SetTalkName(NUtil::Localize(element->m_CardLabelList.front()));
    }
    if (NTutoLive3DGui* portrait = m_TutoLive3DGui.Get(); portrait && !element->m_Live3DSelectList.empty()) {
        portrait->SetLive3D(element->m_Live3DSelectList.front());
    }
}

// With three elements, +1 from index 2 gives target 3: the element is asked but its answer is
// ignored, it ends, and the overlay is told to finish. From index 0, -1 gives target -1: the
// element is asked and nothing moves. An empty list goes straight to the finish. A refused move
// also returns true, so the result does not tell whether the step moved.
bool NTutoStepGui::NextTutoElement(int addStep) {
    NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
    if (!m_TutoElementList.empty()) {
        const auto ask = [this, addStep] {
            NTutoElementGui* current = GetCurrentTutoElement();
            if (!current) {
                return true;
            }
            return addStep >= 1 ? current->DoNextTutoElement() : current->DoPreTutoElement();
        };
        const int target = m_TutoElementIndex + addStep;
        if (target < static_cast<int>(m_TutoElementList.size())) {
            const bool move = ask();
            if (overlay) {
                NGuiBase::BringForward(&overlay->Owner());
            }
            if (move && target >= 0) {
                SetTutoElement(target);
                m_LastTalkFrameIndex = m_TalkFrameIndex;
            }
            return true;
        }
        ask();
        SetEndTutoElement(m_TutoElementIndex);
    }
    if (overlay) {
        overlay->TryFinishTutorial();
    }
    return true;
}

void NTutoStepGui::SetEndTutoElement(int tutoElement) {
    NTutoElementGui* element = ElementAt(tutoElement);
    if (!element) {
        return;
    }
    const auto begun = std::find_if(m_Begun.begin(), m_Begun.end(),
                                    [element](const auto& ref) { return ref.Get() == element; });
    if (begun == m_Begun.end()) {
        return;
    }
    // Erased before EndTutoElement runs, so that an end requested from inside that call finds
    // nothing and cannot end the element twice.
    m_Begun.erase(begun);
    element->EndTutoElement();
    element->Owner().SetActive(false);
}

bool NTutoStepGui::IsBattleHolding() const {
    NTutoElementGui* current = GetCurrentTutoElement();
    return current && current->IsBattleHolding();
}

// Only the portrait and the talk frame go; the step object stays. The talk frame reports back
// through OnNotify_TalkFrameAlpha once it has faded, or at once if it has no fade.
void NTutoStepGui::CloseTutoStepGui() {
    if (NTutoLive3DGui* portrait = m_TutoLive3DGui.Get()) {
        portrait->CloseLive3DGui();
    }
    if (NTutoTalkFrameGui* frame = m_TutoTalkFrameGui.Get()) {
        frame->CloseTalkFrameGu();
    }
}

void NTutoStepGui::ShowLive3D(int idx) {
    // Holds the index last asked for, which SetTutoElement compares with the next element's wish.
    m_Live3DIndex = idx;
    ReplaceShown(Owner(), m_Live3DList, idx, m_TutoLive3DGui,
                 [](NTutoLive3DGui& old) { old.CloseLive3DGui(); });
}

void NTutoStepGui::ShowTalkFrame(int idx) {
    m_TalkFrameIndex = idx;
    ReplaceShown(Owner(), m_TalkFrameList, idx, m_TutoTalkFrameGui,
                 [](NTutoTalkFrameGui& old) { old.CloseTalkFrameGu(); });
    // The frame needs its step to pass touches on and to ask the current element for the next
    // page.
    if (NTutoTalkFrameGui* frame = m_TutoTalkFrameGui.Get()) {
        frame->SetTutoStepGui(this);
    }
}

void NTutoStepGui::ShowBack(bool show) {
    m_ShowBg = show;
    // The dark background belongs to the overlay, so it outlasts a single step.
    NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
    NGuiBase::FadeFromPresent(overlay ? overlay->m_BgAlpha.Get() : nullptr, show);
}

void NTutoStepGui::OnClick_NextTutoElement() {
    TouchMove(1);
}

void NTutoStepGui::OnClick_PreTutoElement() {
    TouchMove(-1);
}

void NTutoStepGui::TouchMove(int addStep) {
    // Only touches meet this lock; a direct NextTutoElement call passes it. The lock starts even
    // if the element then refuses the move.
    if (m_ClickLockTime > 0.0f) {
        return;
    }
    m_ClickLockTime = kClickLock;
    NextTutoElement(addStep);
}

void NTutoStepGui::OnFinishTutorial() {
    if (m_TutoElementList.empty()) {
        return;
    }
    // The last element of the list is told, not the current one: if five elements stop at index 2,
    // index 4 gets the call.
    if (NTutoElementGui* last = m_TutoElementList.back().Get()) {
        last->OnFinishTutorial();
    }
}

void NTutoStepGui::OnNotify_TalkFrameAlpha() {
    NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
    // A frame swapped between elements also reports its fade here. Only after TryFinishTutorial
    // has set the flag does the fade's end finish the tutorial.
    if (m_TryFinishTutorial && overlay) {
        overlay->FinishTutorial(false);
    }
}

void NTutoStepGui::DestroySelf() {
    eng::World::Destroy(&Owner());
}
