/*
 * Runs a notice from opening to closing. OpenNotice hands over to the stack code in the header,
 * which pushes the template, numbers the notice, fills in its text and places it. Start then
 * stretches the background to the text found in the label, so the text has to be set before Start
 * runs. The count, the measured height and the last started instance are static and shared by the
 * notices of this kind.
 */
#include "client/gui/NNotice.h"

#include "client/gui/NManagerBase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiSprite.h"

#include <algorithm>

NNotice* NNotice::OpenNotice(std::string_view txNotice) {
    return OpenOnStack<NNotice>(kPrefabPath, txNotice);
}

std::string NNotice::NOTICE() const {
    eng::GuiLabel* label = m_Text.Get();
    return label ? label->Text() : std::string();
}

void NNotice::SetNOTICE(std::string_view text) {
    if (eng::GuiLabel* label = m_Text.Get()) {
        label->SetText(std::string(text));
    }
}

void NNotice::Start() {
    NGuiBase::Start();
    sm_Instance = eng::Ref<NNotice>(this);
    FitLines(spNotice.Get(), NOTICE());
    m_bWaitTimeScale = true;
}

void NNotice::Update() {
    if (!m_bWaitTimeScale) {
        return;
    }
    // Unscaled time keeps running while the game is paused or slowed, so the notice still goes
    // away.
    m_WaitTimeScale += eng::Time::UnscaledDeltaTime();
    if (m_WaitTimeScale > m_WaitTime) {
        // Cleared before the close, so later frames of this object do not ask for it again.
        m_bWaitTimeScale = false;
        OnClick_Close();
    }
}

void NNotice::OnDestroy() {
    NGuiBase::OnDestroy();
    sm_Instance.Reset();
    // The index stays at -1 for a notice that was not opened through the stack, so destroying such
    // a one leaves the count alone.
    if (m_index == 0) {
        NoticeCount = 0;
    }
}

void NNotice::FitLines(eng::GuiSprite* background, const std::string& text) {
    if (!background) {
        return;
    }
    int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (lines > 1) {
        // Three lines on a background 60 high give 60 + 32 * 2 = 124. Empty text counts as one
        // line and changes nothing.
        background->SetDimensions(background->Width(), background->Height() + kLineHeight * (lines - 1));
    }
}

eng::SceneObject* NNotice::PushNotice(const char* path) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    return manager ? manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
}

int NNotice::FirstSpriteHeight(eng::SceneObject& root) {
    auto* sprite = root.GetComponentInChildren<eng::GuiSprite>(true);
    // With 0 the stored height stays below 1, so OpenOnStack measures again at the next open.
    return sprite ? sprite->Height() : 0;
}

void NNotice::BuildPanel(eng::SceneObject& root, eng::Ref<eng::GuiSprite>& background,
                         eng::Ref<eng::GuiLabel>& text) {
    root.AddComponent<eng::GuiPanel>()->SetDepth(1500);
    auto* sprite = root.AddComponent<eng::GuiSprite>();
    sprite->SetDimensions(500, 60);
    background = eng::Ref<eng::GuiSprite>(sprite);
    auto* label = eng::SceneObject::Create("Label_Notice", &root)->AddComponent<eng::GuiLabel>();
    label->SetDimensions(480, 40);
    label->SetOverflowMethod(eng::GuiLabel::Overflow::ResizeHeight);
    text = eng::Ref<eng::GuiLabel>(label);
}

void NNotice::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "UI", [](eng::SceneObject& root) {
        auto* notice = root.AddComponent<NNotice>();
        BuildPanel(root, notice->spNotice, notice->m_Text);
    });
}
