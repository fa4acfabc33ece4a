/*
 * Plays the cover and uncover of a chapter change and decides when the map behind may be rebuilt.
 * SetChapterChangePresent starts the tweens, whose end runs OnNotify_EndOfVisible: after an
 * uncover it hides the object, after a cover it asks for the chapter information. The answer or
 * the time-out, whichever comes first, leads to FinishChapterChange. sm_Waiting and m_CoverSerial
 * keep the later of the two from finishing the change again.
 */
#include "client/modes/adventure/NWorldChapterChangePresentGui.h"

#include "client/model/NUserInstance.h"
#include "client/modes/adventure/NChapterChangeListener.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/gui/GuiTweenScale.h"

void NWorldChapterChangePresentGui::OnDestroy() {
    if (sm_Waiting.Get() == this) {
        sm_Waiting.Reset();
    }
}

void NWorldChapterChangePresentGui::SetChapterChangePresent(bool covering, bool skipIn) {
    // The end of an uncover switches the object off, so it must be switched on before the tweens
    // can run again.
    Owner().SetActive(true);
    m_Covering = covering;
    ++m_CoverSerial;
    if (!covering && sm_Waiting.Get() == this) {
        sm_Waiting.Reset();
    }
    const float factor = skipIn ? 1.0f : 0.0f;
    if (eng::GuiTweenAlpha* alpha = m_TwAlpha.Get()) {
        alpha->SetFrom(covering ? 0.0f : 1.0f);
        alpha->SetTo(covering ? 1.0f : 0.0f);
        alpha->SetTweenFactor(factor);
        alpha->SetEnabled(true);
    }
    if (eng::GuiTweenPosition* position = m_TwPos.Get()) {
        // A chapter without a listed position uses the centre: with three positions, m_ToChapter 3
        // leaves the layer in place while it fades and scales.
        eng::Vector3 point{0.0f};
        if (m_ToChapter >= 0 && static_cast<std::size_t>(m_ToChapter) < m_ToPosList.size()) {
            const eng::Vector2& at = m_ToPosList[static_cast<std::size_t>(m_ToChapter)];
            point = eng::Vector3{at.x, at.y, 0.0f};
        }
        position->SetFrom(covering ? point : eng::Vector3{0.0f});
        position->SetTo(covering ? eng::Vector3{0.0f} : point);
        position->SetTweenFactor(factor);
        position->SetEnabled(true);
    }
    if (eng::GuiTweenScale* scale = m_TwScale.Get()) {
        scale->SetFrom(covering ? m_ToScale : m_FromScale);
        scale->SetTo(covering ? m_FromScale : m_ToScale);
        scale->SetTweenFactor(factor);
        scale->SetEnabled(true);
    }
}

void NWorldChapterChangePresentGui::OnNotify_EndOfVisible() {
    if (!m_Covering) {
        Owner().SetActive(false);
        return;
    }
    bool sent = false;
    if (NChapterChangeListener* listener = Listener()) {
        sent = listener->RequestChapterChangeInfo();
    } else if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        sent = user->Request_AdventureCrystalInfo(user->LastChapter(), user->LastLevelOfDifficulty());
    }
    // Nothing was sent, so no answer will come and the map can be built right away.
    if (!sent) {
        FinishChapterChange();
        return;
    }
    // The answer finishes the change; a request that never answers must not leave the map covered.
    sm_Waiting = eng::Ref<NWorldChapterChangePresentGui>(this);
    StartTask(WaitChapterChangePresentCo(kChapterInfoWaitSeconds), "WaitChapterChangePresentCo");
}

eng::Task NWorldChapterChangePresentGui::WaitChapterChangePresentCo(float waitTime) {
    // A later cover or uncover is not this wait's to finish.
    const unsigned serial = m_CoverSerial;
    if (waitTime > 0.0f) {
        co_await eng::RealSeconds(waitTime);
    }
    // If the cover had serial 5, an uncover and a new cover make it 7; the old wait then ends
    // without effect, although the screen is covered again.
    if (m_Covering && serial == m_CoverSerial) {
        FinishChapterChange();
    }
}

void NWorldChapterChangePresentGui::OnChapterChangeInfoEnd() {
    NWorldChapterChangePresentGui* waiting = sm_Waiting.Get();
    sm_Waiting.Reset();
    if (waiting && waiting->m_Covering) {
        waiting->FinishChapterChange();
    }
}

NChapterChangeListener* NWorldChapterChangePresentGui::Listener() const {
    // Null both when no map screen is set and when it is not a listener; the transition then
    // uncovers by itself.
    return dynamic_cast<NChapterChangeListener*>(m_MapScreen.Get());
}

void NWorldChapterChangePresentGui::FinishChapterChange() {
    // After a time-out this makes a late answer find nobody waiting.
    if (sm_Waiting.Get() == this) {
        sm_Waiting.Reset();
    }
    if (NChapterChangeListener* listener = Listener()) {
        listener->OnNotify_ChapterChangePresent(true, false);
    } else {
        SetChapterChangePresent(false, false);
    }
}
