/*
 * Types a cut-scene line word by word and moves the portrait figures forward or aside as the
 * speaker changes. One class plays two parts: the outer screen holds the figures and passes lines
 * on, while the talk box that Start makes from m_TalkFramePrefab does the typing. SetText stores
 * the words, Update shows them one at a time, and OnFinishTalk runs after the last. Calls that
 * arrive before Start are kept, the line in m_EarlyLine and the speaker in m_LastSelectLive3D, and
 * Start replays them once the talk box and the base poses exist.
 */
#include "client/tutorial/cutscene/NCutGuiStepGui.h"

#include "client/battle/NcAutoDestruct.h"
#include "client/tutorial/NCutSceneDirector.h"
#include "client/tutorial/cutscene/NCutSceneText.h"
#include "client/tutorial/cutscene/NSceneCutSceneRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/gui/GuiTweenScale.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"

#include <utility>

namespace {

constexpr float kAsideScale = 0.97f;
constexpr float kAsideOffset = 50.0f;
constexpr float kDefaultCloseFade = 0.3f;

// Materials without a "_Color" property are passed over, so a figure may mix shaders and only its
// colourable parts turn grey.
void Tint(eng::SceneObject& figure, const eng::Color& color) {
    for (eng::Renderer* renderer : figure.GetComponentsInChildren<eng::Renderer>(true)) {
        for (const auto& material : renderer->Materials()) {
            if (material && material->HasProperty("_Color")) {
                material->SetColor("_Color", color);
            }
        }
    }
}

// A figure without the tween component stays where it is, with no jump to the target.
template <class Tween>
void TweenTo(eng::SceneObject& figure, const eng::Vector3& from, const eng::Vector3& to) {
    if (Tween* tween = figure.GetComponent<Tween>()) {
        tween->SetFrom(from);
        tween->SetTo(to);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

}  // namespace

void NCutGuiStepGui::Start() {
    NGuiBase::Start();
    if (m_TalkFramePrefab) {
        if (eng::SceneObject* frame = NGuiBase::AddChild(&Owner(), *m_TalkFramePrefab, false)) {
            m_TalkFrameGui = eng::Ref<NCutGuiStepGui>(frame->GetComponent<NCutGuiStepGui>());
        }
    }
    // The base poses are taken before the first SelectLive3D below starts a tween, since every
    // later pose is computed from them. An empty figure still gets an entry, which keeps the
    // indexes equal to those of m_Live3DObjList.
    m_PoseBaseList.clear();
    m_ScaleBaseList.clear();
    for (const eng::Ref<eng::SceneObject>& figure : m_Live3DObjList) {
        m_PoseBaseList.push_back(figure ? figure->LocalPosition() : eng::Vector3(0.0f));
        m_ScaleBaseList.push_back(figure ? figure->LocalScale() : eng::Vector3(1.0f));
    }
    // The director hands a new screen its step's first line in the frame that makes it, before this start:
    // the speaker chosen then stays forward and the line goes on to the talk box made just now.
    const int chosen = m_LastSelectLive3D;
    // Selecting -1 puts every figure aside and also overwrites m_LastSelectLive3D; without that,
    // selecting the chosen speaker again would return early as a repeat.
    SelectLive3D(-1);
    if (chosen >= 0) {
        SelectLive3D(chosen);
    }
    // The exchange empties m_EarlyLine first, so the line is replayed once only.
    if (std::optional<EarlyLine> line = std::exchange(m_EarlyLine, std::nullopt)) {
        SetText(line->text, line->cardName, line->textSound);
    }
}

void NCutGuiStepGui::Update() {
    UpdateCutSceneText();
}

void NCutGuiStepGui::SetText(const std::string& text, const std::string& cardName, bool textSound) {
    // The test against this stops endless recursion when the reference points back at the same
    // screen.
    if (NCutGuiStepGui* inner = m_TalkFrameGui.Get(); inner && inner != this) {
        inner->SetText(text, cardName, textSound);
        return;
    }
    // Only the latest early line is kept: a second call before the start replaces the first.
    if (m_TalkFramePrefab && !HasStarted()) {
        // The talk box is made at the start: the line waits for it.
        m_EarlyLine = EarlyLine{text, cardName, textSound};
        return;
    }
    // A line still being typed is dropped here without OnFinishTalk. The label keeps its old text
    // until the first new word appears; only an empty text clears it below, because Update does
    // nothing for an empty word list.
    m_TalkPos = 0;
    m_TalkWordList.clear();
    m_UpdateTime = 0.0f;
    m_TextSound = textSound;
    if (eng::GuiLabel* name = m_CardName.Get()) {
        name->SetText(cardName);
    }
    if (text.empty()) {
        if (eng::GuiLabel* label = m_Text.Get()) {
            label->SetText("");
        }
        return;
    }
    m_TalkWordList = NCutSceneText::SplitWords(text);
}

// Empty again once the line is finished, as the word list is cleared then, although the label
// still shows the whole line.
std::string NCutGuiStepGui::ShownText() const {
    return NCutSceneText::ShownWords(m_TalkWordList, m_TalkPos);
}

// Shows at most one word per call, and time beyond the interval is not carried over: with an
// interval of 0.2 and frames of 0.15 s, a word comes every second frame, at 0.30 s. An interval of
// 0 or less gives one word per frame. Unscaled time keeps the typing independent of the game's
// time scale.
void NCutGuiStepGui::UpdateCutSceneText() {
    if (m_TalkWordList.empty()) {
        return;
    }
    const NSceneCutSceneRootGui* root = NSceneCutSceneRootGui::sm_Instance.Get();
    const float interval = root ? root->m_TalkUpdateTime : kDefaultTalkUpdateTime;
    m_UpdateTime += eng::Time::UnscaledDeltaTime();
    if (interval > 0.0f && m_UpdateTime < interval) {
        return;
    }
    m_UpdateTime = 0.0f;
    ++m_TalkPos;
    if (eng::GuiLabel* label = m_Text.Get()) {
        label->SetText(ShownText());
    }
    if (m_TextSound) {
        NCutSceneText::PlayTypingSound(m_TalkSoundList, Owner().Name());
    }
    // The list and position are reset before OnFinishTalk, so an override can call SetText there
    // without its new words being erased.
    if (m_TalkPos >= static_cast<int>(m_TalkWordList.size())) {
        m_TalkWordList.clear();
        m_TalkPos = 0;
        OnFinishTalk();
    }
}

void NCutGuiStepGui::SelectLive3D(int stepIdx) {
    // A negative index is never treated as a repeat, which lets Start put all figures aside even
    // though the index begins at -1.
    if (stepIdx >= 0 && stepIdx == m_LastSelectLive3D) {
        return;
    }
    // Stored before the range checks and the loop: a call ahead of Start finds no base poses and
    // moves nothing, but Start still reads the choice from here.
    m_LastSelectLive3D = stepIdx;
    // The row's portrait index is downloaded: one beyond the figures changes nothing on screen.
    if (m_Live3DObjList.empty() || stepIdx >= static_cast<int>(m_Live3DObjList.size())) {
        return;
    }
    for (std::size_t i = 0; i < m_Live3DObjList.size(); ++i) {
        eng::SceneObject* figure = m_Live3DObjList[i].Get();
        if (!figure || i >= m_PoseBaseList.size()) {
            continue;
        }
        const bool highlighted = static_cast<int>(i) == stepIdx;
        const eng::Vector3 basePos = m_PoseBaseList[i];
        const eng::Vector3 baseScale = m_ScaleBaseList[i];
        const eng::SceneObject* parent = figure->Parent();
        // The parent's side decides the way out: a figure based at (0, 0) goes to (50, -50) under
        // a parent at x = 300 and to (-50, -50) under one at x = -300. No parent, or an x of 0,
        // counts as left.
        const float side = parent && parent->LocalPosition().x > 0.0f ? kAsideOffset : -kAsideOffset;
        const eng::Vector3 asidePos{basePos.x + side, basePos.y - kAsideOffset, basePos.z};
        // Both tweens start from the present scale and position, so changing speaker in the middle
        // of a move causes no jump.
        TweenTo<eng::GuiTweenScale>(*figure, figure->LocalScale(),
                                    highlighted ? baseScale : baseScale * kAsideScale);
        TweenTo<eng::GuiTweenPosition>(*figure, figure->LocalPosition(), highlighted ? basePos : asidePos);
        if (m_FocusColor) {
            Tint(*figure, highlighted ? eng::Color::White() : eng::Color{0.5f, 0.5f, 0.5f, 1.0f});
        }
    }
}

void NCutGuiStepGui::OnClick_SkipText() {
    if (eng::GuiTweenPosition* bounce = m_TwPos.Get()) {
        // The rest position is read on the first click only; a later click may come during the
        // bounce, and reading it then would let the box drift.
        if (!m_InitTalkBasePos) {
            m_InitTalkBasePos = true;
            m_TalkBasePos = bounce->Owner().LocalPosition();
        }
        bounce->SetFrom(m_TalkBasePos + eng::Vector3{-5.0f, -5.0f, 0.0f});
        bounce->SetTo(m_TalkBasePos);
        bounce->ResetToBeginning();
        bounce->PlayForward();
    }
    // A click on the text counts as activity, so the idle countdown starts over.
    if (NSceneCutSceneRootGui* root = NSceneCutSceneRootGui::sm_Instance.Get()) {
        root->ResetSkipTime();
    }
    if (NCutSceneDirector* director = NCutSceneDirector::sm_Instance.Get()) {
        director->SkipCutText();
    }
}

void NCutGuiStepGui::OnNotify_Close() {
    NGuiBase::OnNotify_Close();
}

void NCutGuiStepGui::OnClick_Close() {
    // The figures take the duration of the screen's first close tween, or 0.3 s without one, so
    // that they fade along with the screen.
    const float fade = !m_CloseAlpahList.empty() && m_CloseAlpahList.front()
                           ? m_CloseAlpahList.front()->Duration()
                           : kDefaultCloseFade;
    for (const eng::Ref<eng::SceneObject>& figure : m_Live3DObjList) {
        if (NcAutoDestruct* destruct = figure ? figure->GetComponent<NcAutoDestruct>() : nullptr) {
            // The times are written before the component is enabled, so it does not begin with its
            // old values.
            destruct->m_fLifeTime = 0.01f;
            destruct->m_fSmoothDestroyTime = fade;
            destruct->SetEnabled(true);
        }
    }
    NGuiBase::OnClick_Close();
}
