/*
 * Draws one buff's description and countdown into a label and reports the run-out to a target
 * component by operation name. Set stores a copy of the buff and wakes the frame steps; Update
 * redraws when the whole seconds move; UpdateGui writes the text and hands over to CallBack once
 * the buff is no longer alive. m_Drawn and m_Call are the shared state that tells Update when it
 * may rest again.
 */
#include "client/lobby/NNetBuffInfoGui.h"

#include "client/base/NUtil.h"
#include "client/data/NBuffData.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

NBuffType NNetBuffInfoGui::StrToBuffType() const {
    return eng::EnumParse<NBuffType>(m_BuffTypeString).value_or(NBuffType::None);
}

void NNetBuffInfoGui::Set(const NNetBuffInven::NNetBuffInstance* inst, eng::Component* target,
                          std::string update_callback) {
    // The buff is copied, so the caller's instance may go away while the widget counts on.
    m_Inst = inst ? std::optional<NNetBuffInven::NNetBuffInstance>(*inst) : std::nullopt;
    m_Target = eng::Ref<eng::Component>(target);
    m_Method = std::move(update_callback);
    m_Call = false;
    // The new buff is drawn on the next frame, whatever was shown before.
    m_Drawn = false;
    eng::World::Get().WakeFrameSteps(*this);
}

std::int64_t NNetBuffInfoGui::SecondsLeft(const eng::DateTime& now) const {
    return m_Inst ? m_Inst->RemaindTime(now).Ticks() / eng::TimeSpan::TicksPerSecond : -1;
}

void NNetBuffInfoGui::Update() {
    if (!m_Inst) {
        if (!m_Drawn) {
            UpdateGui();
        }
    } else {
        const eng::DateTime now = NSession::ServerNow();
        // The alive test is needed beside the seconds: with 0.4 s left the count is already 0 and
        // is still 0 just after the end, so the seconds alone would miss the run-out.
        if (!m_Drawn || SecondsLeft(now) != m_ShownSeconds || (!m_Call && !m_Inst->IsAlive(now))) {
            UpdateGui();
        }
    }
    // While the label is missing or the widget hidden, m_Drawn stays false after a Set and the
    // frame steps go on, so the text is written as soon as it can be shown.
    if (m_Drawn && (!m_Inst || m_Call)) {
        eng::World::Get().RestFrameSteps(*this, kUpdate);
    }
}

void NNetBuffInfoGui::UpdateGui() {
    eng::GuiLabel* label = m_lbRemaindTimer.Get();
    if (!label || !Owner().ActiveInHierarchy()) {
        return;
    }
    const eng::DateTime now = NSession::ServerNow();
    std::string text;
    bool ranOut = false;
    if (m_Inst) {
        const std::string desc = m_Inst->data ? m_Inst->data->GetBuffTypeDesc(0.0f, 0, 0, 1) : std::string();
        text = eng::TextFormat::Format("{0}\n{1}", desc, NUtil::GetRemainTimeString(m_Inst->RemaindTime(now)));
        ranOut = !m_Inst->IsAlive(now);
    }
    label->SetText(text);
    // Recorded before CallBack: the called operation may Set a new buff, whose cleared m_Drawn
    // must not be overwritten afterwards.
    m_Drawn = true;
    m_ShownSeconds = SecondsLeft(now);
    if (ranOut) {
        CallBack();
    }
}

void NNetBuffInfoGui::CallBack() {
    if (m_Call) {
        return;
    }
    // Marked before the call, so an operation that leads back to UpdateGui is not called a second
    // time.
    m_Call = true;
    eng::Component* target = m_Target.Get();
    if (target && !m_Method.empty() && target->HasOperation(m_Method)) {
        target->CallOperation(m_Method);
    }
}
