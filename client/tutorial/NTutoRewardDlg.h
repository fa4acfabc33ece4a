#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <memory>

namespace eng {
class GuiLabel;
}
class NcAutoDestruct;
class NItemInstance;
class NUpdateItemInfo;
struct NTutoData;

// The dialog that ends a tutorial with a reward: it names the tutorial and shows its reward; OK reports the
// clear (once per dialog) and finishes the tutorial at once; the clear's answer closes it.
class NTutoRewardDlg : public NGuiBase {
    ENG_CLASS(NTutoRewardDlg, NGuiBase)
public:
    static inline eng::Ref<NTutoRewardDlg> sm_Instance;

    eng::Ref<NUpdateItemInfo> m_CurrentTutoRewardBlock;
    eng::Ref<eng::GuiLabel> m_CompleteLabel;
    eng::Ref<NcAutoDestruct> m_CloseAutoDestruct;
    bool m_Dirty = false;

    void Awake() override;
    // Not the dialog base's start: no open sound and no lift; the battle screen's controls hide instead.
    void Start() override;
    void OnDestroy() override;
    void OnClick_Close() override;

    const std::shared_ptr<const NTutoData>& TutoData() const { return m_TutoData; }
    void SetTutoData(std::shared_ptr<const NTutoData> tutoData);
    eng::Task UpdateGuiCo();
    void OnClick_Ok();
    void OnRecvTutorialClear();
    bool ClearSent() const { return m_Dirty; }
    // The item the slot shows: the first tutorial-clear entry's item or wealth row with its count; none for
    // a row without a reward or an entry of another kind.
    static std::shared_ptr<NItemInstance> RewardItem(const NTutoData& tutoData);

private:
    std::shared_ptr<const NTutoData> m_TutoData;
};

ENG_OPERATIONS(NTutoRewardDlg, ENG_OP(OnClick_Ok))
