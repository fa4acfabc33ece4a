#include "client/battle/NGameLog.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"

void NGameLog::SetLog(const std::string& text) {
    if (eng::GuiLabel* label = m_txLog.Get()) {
        label->SetText(text);
    }
}

bool NGameLog::ShowsThisFrame(const std::string& text) const {
    const eng::GuiLabel* label = m_txLog.Get();
    return m_OpenFrame == eng::Time::FrameCount() && label && label->Text() == text;
}

void NGameLog::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* log = root.AddComponent<NGameLog>();
        log->m_txLog = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txLog", 0.0f));
    });
}
