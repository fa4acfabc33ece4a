#include "client/modes/NPanelAdvForceClearResultDlg.h"

#include "client/app/NUtil.h"
#include "client/gui/NLabelRows.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <string>

void NPanelAdvForceClearResultDlg::Awake() {
    sm_Instance = eng::Ref<NPanelAdvForceClearResultDlg>(this);
}

void NPanelAdvForceClearResultDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelAdvForceClearResultDlg::SetResult(WebResultCode stopReason, std::vector<NetGameResultInfo> results,
                                             int count) {
    STOP_REASON_CODE = stopReason;
    RESULT_LIST = std::move(results);
    RESULT_COUNT = count;
    if (eng::GuiLabel* label = m_TxResultCount.Get()) {
        label->SetText(std::to_string(RESULT_COUNT));
    }
    if (eng::GuiLabel* label = m_TxStopReason.Get()) {
        label->SetText(STOP_REASON_CODE == WebResultCode::OK
                           ? std::string()
                           : NUtil::Localize(eng::EnumToString(STOP_REASON_CODE)));
    }
    NLabelRows::Clear(m_ResultList.Get());
    for (const NetGameResultInfo& sweep : RESULT_LIST) {
        const std::uint64_t gold = std::uint64_t{sweep.reward_clear_gold} + sweep.reward_drop_gold;
        NLabelRows::Add(m_ResultList.Get(), eng::TextFormat::Format("{0:#,0} {1:#,0}", sweep.user_exp, gold));
    }
}

void NPanelAdvForceClearResultDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelAdvForceClearResultDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 420);
        dialog->m_TxResultCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxResultCount", 150.0f));
        dialog->m_TxStopReason =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxStopReason", 110.0f));
        dialog->m_ResultList = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("ResultList", &root));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -170.0f, dialog, "OnClick_Close", "Tag_Confirm");
    });
}
