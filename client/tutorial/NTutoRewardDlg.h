#pragma once

#include "client/net/wire/NetRewardData.h"
#include "engine/core/Component.h"

#include <vector>

// The dialog that ends a tutorial with a reward: its OK reports the clear (once per dialog) and the clear's
// answer hands it the reward to present.
class NTutoRewardDlg : public eng::Component {
    ENG_CLASS(NTutoRewardDlg, eng::Component)
public:
    static inline eng::Ref<NTutoRewardDlg> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Sends the playing tutorial's clear; a second press, or no tutorial playing, sends nothing.
    void OnClick_Ok();
    // Presents the rewards of the result the stage instance holds (none without a result).
    void OnRecvTutorialClear();
    const std::vector<NetRewardData>& Rewards() const { return m_Rewards; }
    bool ClearSent() const { return m_bClearSent; }

private:
    bool m_bClearSent = false;
    std::vector<NetRewardData> m_Rewards;
};

ENG_OPERATIONS(NTutoRewardDlg, ENG_OP(OnClick_Ok))
