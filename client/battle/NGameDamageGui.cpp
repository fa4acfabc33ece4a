#include "client/battle/NGameDamageGui.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A number stays this many seconds of real time.
constexpr float kShowSeconds = 1.0f;

// The numbers counting their time, soonest end first, and the frame hook that ends them after the updates
// (where a frame step of their own would). The hook is there only while a number is listed.
struct Counting {
    double end = 0.0;
    eng::Ref<NGameDamageGui> number;
};
std::vector<Counting> sCounting;
int sClockHook = -1;

void EndNumbersDue() {
    // Numbers destroyed elsewhere (or by an engine reset, whose clock starts again) leave with the due ones.
    const double now = eng::Time::UnscaledTime() + 1e-9;
    if (!sCounting.empty() && sCounting.front().number && sCounting.front().end > now) {
        return;
    }
    const auto kept = std::find_if(sCounting.begin(), sCounting.end(),
                                   [now](const Counting& each) { return each.number && each.end > now; });
    const std::vector<Counting> due(sCounting.begin(), kept);
    sCounting.erase(sCounting.begin(), kept);
    if (sCounting.empty()) {
        eng::Application::RemoveFrameHook(sClockHook);
        sClockHook = -1;
    }
    for (const Counting& each : due) {
        if (NGameDamageGui* number = each.number.Get()) {
            number->DestroySelf();
        }
    }
}

void StartCounting(NGameDamageGui& number, double end) {
    if (sClockHook < 0) {
        sClockHook = eng::Application::AddFrameHook(eng::FramePhase::PreLateUpdate, EndNumbersDue);
    }
    const auto at = std::upper_bound(sCounting.begin(), sCounting.end(), end,
                                     [](double value, const Counting& each) { return value < each.end; });
    sCounting.insert(at, Counting{end, eng::Ref<NGameDamageGui>(&number)});
}

void StopCounting(const NGameDamageGui& number) {
    std::erase_if(sCounting, [&number](const Counting& each) { return each.number.Get() == &number; });
}

}  // namespace

// Real time since the last enable (the frame it was enabled in adds nothing), plus what was shown before.
float NGameDamageGui::ProcTime() const {
    return m_Counting ? m_ShownBefore + static_cast<float>(eng::Time::UnscaledTime() - m_EnabledAt)
                      : m_ShownBefore;
}

void NGameDamageGui::OnEnable() {
    m_EnabledAt = eng::Time::UnscaledTime();
    m_Counting = true;
    StartCounting(*this, m_EnabledAt + static_cast<double>(kShowSeconds - m_ShownBefore));
}

void NGameDamageGui::OnDisable() {
    m_ShownBefore = ProcTime();
    m_Counting = false;
    StopCounting(*this);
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
