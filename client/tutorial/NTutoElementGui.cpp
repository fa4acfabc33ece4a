/*
 * Supplies the default behaviour of tutorial elements: loading voices, showing a talk page's text,
 * playing its voice, and passing touches to the step screen. BeginTutoElement stores that screen,
 * and until it runs touches and text go nowhere. UpdateTutoVoiceList sets m_PlayAudio and
 * UpdateTutoLabelList reads it, so the order of these two calls changes what the talk frame is
 * told.
 */
#include "client/tutorial/NTutoElementGui.h"

#include "client/app/NAudioManager.h"
#include "client/base/NUtil.h"
#include "client/social/NTutoTalkFrameGui.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

namespace {

// The result has at least one entry: an empty text gives one empty word, and two blanks in a row
// give an empty word between them. For "a b" the blank at 1 yields "a", the search resumes at 2
// and the rest yields "b".
std::vector<std::string> SplitAtBlanks(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = text.find(' ', start);
        words.push_back(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) {
            return words;
        }
        start = blank + 1;
    }
}

}  // namespace

void NTutoElementGui::PointAt(const eng::SceneObject* target) {
    if (eng::SceneObject* pointer = m_BtnNextObj.Get(); pointer && target) {
        pointer->SetPosition(target->Position());
    }
}

NTutoStepGui* NTutoElementGui::TutoStepGui() const {
    return m_TutoStepGui.Get();
}

void NTutoElementGui::OnDestroy() {
    DestroyVoice();
}

void NTutoElementGui::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    m_TutoStepGui = eng::Ref<NTutoStepGui>(prentTutoStepGui);
    if (!VoicesLoaded()) {
        for (const auto& clip : m_VoiceList) {
            // Only clips nobody has requested yet are loaded; one already loading is just waited
            // for.
            if (clip && clip->LoadState() == eng::AudioDataLoadState::Unloaded) {
                clip->LoadAudioData();
            }
        }
        // Set before the task starts, because the task clears it; the other way round, a task that
        // finished at once would leave it true for good.
        m_WaitingForVoices = true;
        StartTask(WaitForVoicesCo(), "WaitForVoicesCo");
    }
    // With no pages there is no talk to wait for, so the end of talk is reported at once, even
    // while voices load.
    if (m_TutoLabelList.empty()) {
        OnFinishTalk();
    }
}

eng::Task NTutoElementGui::WaitForVoicesCo() {
    float waited = 0.0f;
    // Unscaled time keeps the limit working while the game is paused: at 0.05 s a frame it gives
    // up after about 100 frames. Giving up only clears the flag; OnClick_NextTutoElement checks
    // the clips again itself.
    while (!VoicesLoaded() && waited < kVoiceLoadWait) {
        co_await eng::NextFrame{};
        waited += eng::Time::UnscaledDeltaTime();
    }
    m_WaitingForVoices = false;
}

bool NTutoElementGui::VoicesLoaded() const {
    // Empty entries count as loaded, and so does an empty list, so an element without voices never
    // waits.
    return std::all_of(m_VoiceList.begin(), m_VoiceList.end(), [](const auto& clip) {
        return !clip || clip->LoadState() == eng::AudioDataLoadState::Loaded;
    });
}

void NTutoElementGui::EndTutoElement() {
    DestroyVoice();
}

void NTutoElementGui::OnClick_NextTutoElement() {
    // Going forward is refused until the voices are loaded; going back has no such check.
    if (!VoicesLoaded()) {
        return;
    }
    if (NTutoStepGui* step = m_TutoStepGui.Get()) {
        step->OnClick_NextTutoElement();
    }
}

void NTutoElementGui::OnClick_PreTutoElement() {
    if (NTutoStepGui* step = m_TutoStepGui.Get()) {
        step->OnClick_PreTutoElement();
    }
}

void NTutoElementGui::DestroyVoice() {
    if (eng::AudioSource* voice = m_PlayAudio.Get()) {
        // Destroys the object that carries the source, not just the source; the reset below makes
        // m_PlayAudio test empty at once.
        eng::World::Destroy(&voice->Owner());
    }
    m_PlayAudio.Reset();
}

void NTutoElementGui::UpdateTutoLabelList(int talkIndex) {
    if (talkIndex < 0 || talkIndex >= static_cast<int>(m_TutoLabelList.size())) {
        return;
    }
    const std::string& key = m_TutoLabelList[static_cast<std::size_t>(talkIndex)];
    std::string text = NUtil::Localize(key);
    // A key without a translation is shown as it stands rather than as a blank page.
    if (text.empty()) {
        text = key;
    }
    NTutoStepGui* step = m_TutoStepGui.Get();
    NTutoTalkFrameGui* frame = step ? step->TutoTalkFrameGui() : nullptr;
    if (!frame) {
        return;
    }
    frame->SetTalkWordList(SplitAtBlanks(text), !m_PlayAudio);
}

void NTutoElementGui::UpdateTutoVoiceList(int talkIndex) {
    // An index outside the list returns before DestroyVoice, so a voice already playing goes on; a
    // valid index with an empty entry silences it.
    if (talkIndex < 0 || talkIndex >= static_cast<int>(m_VoiceList.size())) {
        return;
    }
    DestroyVoice();
    const auto& clip = m_VoiceList[static_cast<std::size_t>(talkIndex)];
    NAudioManager* audio = NAudioManager::sm_Instance.Get();
    if (!clip || !audio) {
        return;
    }
    eng::AudioSource* source = audio->Play(clip, eng::Vector3(0.0f), "TutoVoice-" + std::to_string(talkIndex),
                                           NAudioManager::AudioKind::oneshot);
    m_PlayAudio = eng::Ref<eng::AudioSource>(source);
}

int NTutoElementGui::GetTutorialStep() const {
    // Asks the overlay directly, so unlike the element index below it does not depend on
    // BeginTutoElement having run.
    const NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
    return overlay ? overlay->TutoStepIndex() : 0;
}

int NTutoElementGui::GetTutorElementIndex() const {
    const NTutoStepGui* step = m_TutoStepGui.Get();
    return step ? step->TutoElementIndex() : 0;
}
