#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NInfiniteRewardBlock;
struct NStageData;
namespace eng {
class GuiLabel;
}

// The reward dialog of one tower floor: the floor's caption and its reward, drawn once a frame is asked.
class NTowerRewardInfoDlg : public NGuiBase {
    ENG_CLASS(NTowerRewardInfoDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/Infinite/NTowerRewardInfoDlg";

    eng::Ref<eng::GuiLabel> m_Caption;
    eng::Ref<NInfiniteRewardBlock> m_Reward;
    int m_Floor = 0;
    std::shared_ptr<const NStageData> m_StageData;
    bool m_NeedUpdate = false;

    void Start() override;
    void Update() override;
    void SetData(int floor, std::shared_ptr<const NStageData> stageData);
    void UpdateGui(bool bForce);
};

ENG_OPERATIONS(NTowerRewardInfoDlg)
