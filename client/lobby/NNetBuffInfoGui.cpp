#include "client/lobby/NNetBuffInfoGui.h"

#include "client/app/NUtil.h"
#include "client/data/NBuffData.h"
#include "client/net/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

NBuffType NNetBuffInfoGui::StrToBuffType() const {
    return eng::EnumParse<NBuffType>(m_BuffTypeString).value_or(NBuffType::None);
}

void NNetBuffInfoGui::Set(const NNetBuffInven::NNetBuffInstance* inst, eng::Component* target,
                          std::string update_callback) {
    m_Inst = inst ? std::optional<NNetBuffInven::NNetBuffInstance>(*inst) : std::nullopt;
    m_Target = eng::Ref<eng::Component>(target);
    m_Method = std::move(update_callback);
    m_Call = false;
}

void NNetBuffInfoGui::Update() {
    UpdateGui();
}

void NNetBuffInfoGui::UpdateGui() {
    if (!Owner().ActiveInHierarchy()) {
        return;
    }
    std::string text;
    bool ranOut = false;
    if (m_Inst) {
        const std::string desc = m_Inst->data ? m_Inst->data->GetBuffTypeDesc(0.0f, 0, 0, 1) : std::string();
        text = eng::TextFormat::Format("{0}\n{1}", desc, NUtil::GetRemainTimeString(m_Inst->RemaindTime()));
        ranOut = !m_Inst->IsAlive(NSession::ServerNow());
    }
    if (eng::GuiLabel* label = m_lbRemaindTimer.Get()) {
        label->SetText(text);
        if (ranOut) {
            CallBack();
        }
    }
}

void NNetBuffInfoGui::CallBack() {
    if (m_Call) {
        return;
    }
    m_Call = true;
    eng::Component* target = m_Target.Get();
    if (target && !m_Method.empty() && target->HasOperation(m_Method)) {
        target->CallOperation(m_Method);
    }
}
