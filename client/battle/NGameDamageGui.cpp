#include "client/battle/NGameDamageGui.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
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
    label->SetText(m_Damage < 1 ? "+" + std::to_string(-static_cast<std::int64_t>(m_Damage))
                                : std::to_string(m_Damage));
    if (eng::GuiSprite* mark = m_spAttr.Get()) {
        mark->Owner().SetActive(m_Synastry);
        if (m_Synastry) {
            mark->SetSpriteName("elemental_" + eng::EnumToString(m_Attr));
        }
    }
    label->SetColor(m_TextColor);
    label->Owner().SetLocalScale(eng::Vector3{m_Scale, m_Scale, m_Scale});
}

void NGameDamageGui::RegisterTemplate() {
    for (const char* path : {kNormalPath, kCriticalPath}) {
        NObjectTemplate::Register(path, "UI", [](eng::SceneObject& root) {
            auto* number = root.AddComponent<NGameDamageGui>();
            number->m_TxDamage = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txDamage", 0.0f));
            eng::SceneObject* mark = eng::SceneObject::Create("spAttr", &root);
            number->m_spAttr = eng::Ref<eng::GuiSprite>(mark->AddComponent<eng::GuiSprite>());
            mark->SetActive(false);
        });
    }
}
