#include "client/battle/NGameDamageGui.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"

#include <string>

namespace {

// A number stays this many seconds of real time.
constexpr float kShowSeconds = 1.0f;

}  // namespace

void NGameDamageGui::Update() {
    m_ProcTime += eng::Time::UnscaledDeltaTime();
    if (m_ProcTime >= kShowSeconds) {
        DestroySelf();
    }
}

void NGameDamageGui::ShowDamage() {
    eng::GuiLabel* label = m_TxDamage.Get();
    if (!label) {
        return;
    }
    label->SetText(std::to_string(m_Damage));
    label->SetColor(m_TextColor);
    label->Owner().SetLocalScale(eng::Vector3{m_Scale, m_Scale, m_Scale});
}

void NGameDamageGui::RegisterTemplate() {
    for (const char* path : {kNormalPath, kCriticalPath}) {
        NObjectTemplate::Register(path, "UI", [](eng::SceneObject& root) {
            auto* number = root.AddComponent<NGameDamageGui>();
            number->m_TxDamage = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txDamage", 0.0f));
        });
    }
}
