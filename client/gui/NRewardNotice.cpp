/*
 * Shows a short-lived notice using the helpers of NNotice for stacking, line fitting and panel
 * building. Start registers the notice, fits its background to the text and launches ShowText,
 * which waits and then closes it through OnClick_Close.
 */
#include "client/gui/NRewardNotice.h"

#include "client/gui/NNotice.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/gui/GuiLabel.h"

NRewardNotice* NRewardNotice::OpenNotice(std::string_view txNotice) {
    return NNotice::OpenOnStack<NRewardNotice>(kPrefabPath, txNotice);
}

std::string NRewardNotice::NOTICE() const {
    eng::GuiLabel* label = m_Text.Get();
    return label ? label->Text() : std::string();
}

void NRewardNotice::SetNOTICE(std::string_view text) {
    if (eng::GuiLabel* label = m_Text.Get()) {
        label->SetText(std::string(text));
    }
}

void NRewardNotice::Start() {
    NGuiBase::Start();
    sm_Instance = eng::Ref<NRewardNotice>(this);
    // The fit reads the label's current text, so text set after Start does not resize the
    // background.
    NNotice::FitLines(spNotice.Get(), NOTICE());
    StartTask(ShowText(), "ShowText");
}

eng::Task NRewardNotice::ShowText() {
    co_await eng::Seconds(kShowSeconds);
    OnClick_Close();
}

void NRewardNotice::OnDestroy() {
    NGuiBase::OnDestroy();
    sm_Instance.Reset();
    // Only the notice at index 0 restarts the count; one that was never given an index keeps -1
    // and leaves it alone.
    if (m_index == 0) {
        NoticeCount = 0;
    }
}

void NRewardNotice::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "UI", [](eng::SceneObject& root) {
        auto* notice = root.AddComponent<NRewardNotice>();
        NNotice::BuildPanel(root, notice->spNotice, notice->m_Text);
    });
}
