#include "client/tutorial/NTutoTalkFrameGui.h"

#include "client/app/NAudioManager.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"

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

void NTutoTalkFrameGui::SetTalkWordList(std::vector<std::string> talkWordList, bool textSound) {
    m_TalkPos = 0;
    m_TalkWordList = std::move(talkWordList);
    m_UpdateTime = 0.0f;
    m_TextSound = textSound;
}

void NTutoTalkFrameGui::Update() {
    UpdateTalkWord(eng::Time::UnscaledDeltaTime());
}

void NTutoTalkFrameGui::UpdateTalkWord(float dt) {
    const float wait = PageWaitTime();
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
    m_UpdateTime = 0.0f;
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
    // One word's time after the last word the page is over; the next page would come from a step screen.
    m_TalkWordList.clear();
    m_TalkPos = 0;
    ++m_TalkIndex;
    m_UpdatePageWaitTime = wait;
}

void NTutoTalkFrameGui::PlayTypingSound() {
    const NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
    if (!overlay || overlay->m_TutoTalkSoundList.empty() || !NAudioManager::sm_Instance) {
        return;
    }
    const auto& sounds = overlay->m_TutoTalkSoundList;
    const auto pick = static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(sounds.size())));
    NAudioManager::sm_Instance->Play(sounds[pick], eng::Vector3(0.0f), Owner().Name(),
                                     NAudioManager::AudioKind::oneshot);
}
