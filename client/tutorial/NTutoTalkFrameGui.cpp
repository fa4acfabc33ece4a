/*
 * Types a page of talk into the balloon word by word, then turns to the step's current element for
 * the next page. Update drives UpdateTalkWord, which either counts down the pause between pages or
 * adds a word, and SetTalkWordList supplies the words. Touches go to the step, and closing fades
 * the frame out before it tells the step and destroys itself.
 */
#include "client/social/NTutoTalkFrameGui.h"

#include "client/app/NAudioManager.h"
#include "client/tutorial/NTutoElementGui.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"

#include <algorithm>

namespace {

float WordTime() {
    const NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
    return overlay ? overlay->m_TutoTalkUpdateTime : NTutoTalkFrameGui::kDefaultWordTime;
}

float PageWaitTime() {
    const NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
    return overlay ? overlay->m_TutoTalkPageWaitTime : NTutoTalkFrameGui::kDefaultPageWaitTime;
}

}  // namespace

void NTutoTalkFrameGui::SetTalkName(const std::string& talkName) {
    if (eng::GuiLabel* label = m_txTalkName.Get()) {
        label->SetText(talkName);
    }
}

NTutoStepGui* NTutoTalkFrameGui::TutoStepGui() const {
    return m_TutoStepGui.Get();
}

void NTutoTalkFrameGui::SetTutoStepGui(NTutoStepGui* step) {
    m_TutoStepGui = eng::Ref<NTutoStepGui>(step);
}

void NTutoTalkFrameGui::ShowTalkBtn(bool show) {
    if (eng::SceneObject* button = m_BtnObj.Get()) {
        button->SetActive(show);
    }
}

void NTutoTalkFrameGui::SetTalkWordList(std::vector<std::string> talkWordList, bool textSound) {
    // The page pause is left running here, so words handed over at a page turn still wait for it.
    m_TalkPos = 0;
    m_TalkWordList = std::move(talkWordList);
    m_UpdateTime = 0.0f;
    m_TextSound = textSound;
    // An empty page means that the talk is over, and the current element is told so.
    if (m_TalkWordList.empty()) {
        NTutoStepGui* step = m_TutoStepGui.Get();
        if (NTutoElementGui* element = step ? step->GetCurrentTutoElement() : nullptr) {
            element->OnFinishTalk();
        }
    }
}

void NTutoTalkFrameGui::CloseTalkFrameGu() {
    eng::GuiTweenAlpha* fade = m_TalkFrameAlpha.Get();
    // With no fade to wait for, the frame notifies and goes within this call, so callers must have
    // their state ready first.
    if (!fade) {
        OnNotify_TalkFrameAlpha();
        return;
    }
    fade->SetFrom(1.0f);
    fade->SetTo(0.0f);
    // The weak check matters because the frame may be destroyed before the fade ends.
    fade->onFinishedOnce.emplace_back([frame = eng::Ref<NTutoTalkFrameGui>(this)] {
        if (frame) {
            frame->OnNotify_TalkFrameAlpha();
        }
    });
    fade->ResetToBeginning();
    fade->PlayForward();
}

void NTutoTalkFrameGui::OnNotify_TalkFrameAlpha() {
    // The step is told while the frame still stands; the destroy comes last.
    if (NTutoStepGui* step = m_TutoStepGui.Get()) {
        step->OnNotify_TalkFrameAlpha();
    }
    eng::World::Destroy(&Owner());
}

void NTutoTalkFrameGui::OnClick_NextTutoElement() {
    if (eng::GuiTweenPosition* press = m_TwPos.Get()) {
        // The resting place is read once, on the first press. Read on each press, it could be
        // taken in the middle of the tween and the frame would drift. From a base of (100, 40, 0)
        // the press starts at (95, 35, 0) and returns.
        if (!m_InitTalkBasePos) {
            m_InitTalkBasePos = true;
            m_TalkBasePos = Owner().LocalPosition();
        }
        press->SetFrom(m_TalkBasePos + eng::Vector3(-5.0f, -5.0f, 0.0f));
        press->SetTo(m_TalkBasePos);
        press->ResetToBeginning();
        press->PlayForward();
    }
    // The step applies its click lock, so the press can animate without a move.
    if (NTutoStepGui* step = m_TutoStepGui.Get()) {
        step->OnClick_NextTutoElement();
    }
}

void NTutoTalkFrameGui::Update() {
    UpdateTalkWord(eng::Time::UnscaledDeltaTime());
}

void NTutoTalkFrameGui::UpdateTalkWord(float dt) {
    const float wait = PageWaitTime();
    // The pause uses up whole frames: from 1 s with frames of 0.4 s it goes 0.6, 0.2, 0, and
    // typing resumes on the fourth frame.
    if (m_UpdatePageWaitTime > 0.0f) {
        m_UpdatePageWaitTime = std::clamp(m_UpdatePageWaitTime - dt, 0.0f, wait);
        return;
    }
    if (m_TalkWordList.empty()) {
        return;
    }
    m_UpdateTime += dt;
    if (m_UpdateTime < WordTime()) {
        return;
    }
    // Surplus time is dropped, so a long frame shows one word, not several.
    m_UpdateTime = 0.0f;
    // At 0.2 s a word, three words appear at about 0.2, 0.4 and 0.6 s, and the page turns at about
    // 0.8 s. The text is rebuilt each time: two words of "a", "b", "c" give "a b " with a closing
    // space.
    if (m_TalkPos < static_cast<int>(m_TalkWordList.size())) {
        ++m_TalkPos;
        std::string shown;
        for (int i = 0; i < m_TalkPos; ++i) {
            shown += m_TalkWordList[static_cast<std::size_t>(i)];
            shown += ' ';
        }
        if (eng::GuiLabel* label = m_txTalkBalloon.Get()) {
            label->SetText(std::move(shown));
        }
        if (m_TextSound) {
            PlayTypingSound();
        }
        return;
    }
    // One word's time after the last word the page is over; the current element gives the next page, whose
    // voice starts at once and whose words wait for the pause.
    m_TalkWordList.clear();
    m_TalkPos = 0;
    // Page 0 was given by SetTutoElement, so the first turn asks for page 1.
    ++m_TalkIndex;
    m_UpdatePageWaitTime = wait;
    NTutoStepGui* step = m_TutoStepGui.Get();
    if (NTutoElementGui* element = step ? step->GetCurrentTutoElement() : nullptr) {
        element->UpdateTutoVoiceList(m_TalkIndex);
        element->UpdateTutoLabelList(m_TalkIndex);
    }
}

void NTutoTalkFrameGui::PlayTypingSound() {
    const NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
    // An empty sound list must stop here, since there would be no index to pick.
    if (!overlay || overlay->m_TutoTalkSoundList.empty() || !NAudioManager::sm_Instance) {
        return;
    }
    const auto& sounds = overlay->m_TutoTalkSoundList;
    const auto pick = static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(sounds.size())));
    NAudioManager::sm_Instance->Play(sounds[pick], eng::Vector3(0.0f), Owner().Name(),
                                     NAudioManager::AudioKind::oneshot);
}
