#pragma once

#include <memory>
#include "client/gui/NGuiBase.h"
#include "client/net/wire/NTroopsNo.h"

class NDefenceToolInstance;

// The invasion defence-tool dialog: the invasion troop being equipped and the tool shown.
class NPanelInvadeDefenceToolDlg : public NGuiBase {
    ENG_CLASS(NPanelInvadeDefenceToolDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelInvadeDefenceToolDlg> sm_Instance;

    NTroopsNo SelectTroopsNo() const { return m_SelectTroopsNo; }
    void SetSelectTroopsNo(NTroopsNo troopsNo) { m_SelectTroopsNo = troopsNo; }
    const std::shared_ptr<NDefenceToolInstance>& SelectDefenceTool() const { return m_SelectDefenceTool; }
    void SetSelectDefenceTool(std::shared_ptr<NDefenceToolInstance> tool) {
        m_SelectDefenceTool = std::move(tool);
    }

private:
    NTroopsNo m_SelectTroopsNo = NTroopsNo::TroopsNo_None;
    std::shared_ptr<NDefenceToolInstance> m_SelectDefenceTool;

public:
    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NPanelInvadeDefenceToolDlg)
