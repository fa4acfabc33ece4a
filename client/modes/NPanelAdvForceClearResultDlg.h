#pragma once

#include "client/gui/NGuiBase.h"
#include "client/net/NetGameResultInfo.h"
#include "client/net/WebResultCode.h"

#include <cstdint>
#include <vector>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The result of a sweep with clear tickets: how many sweeps were done, each sweep's experience and gold, and
// why the sweeps stopped early.
class NPanelAdvForceClearResultDlg : public NGuiBase {
    ENG_CLASS(NPanelAdvForceClearResultDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/adventure/NPanelAdvForceClearResultDlg.prefab";
    static inline eng::Ref<NPanelAdvForceClearResultDlg> sm_Instance;
    // The account's experience before the sweep, from which the gain is shown.
    static inline std::uint32_t LAST_USER_EXP = 0;

    WebResultCode STOP_REASON_CODE = WebResultCode::OK;
    std::vector<NetGameResultInfo> RESULT_LIST;
    int RESULT_COUNT = 0;

    eng::Ref<eng::GuiLabel> m_TxResultCount;
    eng::Ref<eng::GuiLabel> m_TxStopReason;
    // One row per sweep done.
    eng::Ref<eng::SceneObject> m_ResultList;

    void Awake() override;
    void OnDestroy() override;

    // Shows the sweeps; a stop reason other than OK is named under them.
    void SetResult(WebResultCode stopReason, std::vector<NetGameResultInfo> results, int count);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelAdvForceClearResultDlg)
