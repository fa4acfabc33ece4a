/*
 * Fills a battle log line's label, tells whether the line opened in this frame with a given text,
 * and registers the template that builds the line with its fade.
 */
#include "client/battle/NGameLog.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTweenAlpha.h"

void NGameLog::SetLog(const std::string& text) {
    if (eng::GuiLabel* label = m_txLog.Get()) {
        label->SetText(text);
    }
}

void NGameLog::DestroySelf() {
    eng::World::Destroy(&Owner());
}

// m_OpenFrame is -1 until the line is shown, so an unopened line does not match; nor does one
// without a label.
bool NGameLog::ShowsThisFrame(const std::string& text) const {
    const eng::GuiLabel* label = m_txLog.Get();
    return m_OpenFrame == eng::Time::FrameCount() && label && label->Text() == text;
}

void NGameLog::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* log = root.AddComponent<NGameLog>();
        log->m_txLog = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txLog", 0.0f));
        // The line stays two seconds of battle time, fades over half a second and goes.
        auto* fade = root.AddComponent<eng::GuiTweenAlpha>();
        fade->SetFrom(1.0f);
        fade->SetTo(0.0f);
        fade->SetDelay(2.0f);
        fade->SetDuration(0.5f);
        // The callback is bound by name, so renaming DestroySelf means changing this string and
        // the header's ENG_OP entry too.
        fade->onFinished.emplace_back(log, "DestroySelf");
    });
}
