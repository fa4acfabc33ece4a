#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class GuiLabel;
}
class NCardInstance;
class NUpdateCardInstInfo;

// The dialog after a confirmed hero enhance: the target, each consumed material with the progress it
// brought, the gold spent, and the enhance level, life, attacks, defence and resistance before and after
// with their increases. The enhance scene opens it after its presentation; an enhance answered during a
// battle opens it over the battle. While it is open the enhance scene stays presenting.
class NEnhanceResultDlg : public NGuiBase {
    ENG_CLASS(NEnhanceResultDlg, NGuiBase)
public:
    // The template an enhance answered during a battle pushes.
    static constexpr const char* kPath = "bundle/gui/heroenhance/NEnhanceResultDlgPreFab";
    static constexpr const char* kOwnerIconPath = "bundle/gui/hero/pfHeroCardInfoGuiSmall";
    static constexpr const char* kMatIconPath = "bundle/gui/hero/pfHeroCardInfoGuiSmallV3";
    static inline eng::Ref<NEnhanceResultDlg> sm_Instance;

    std::shared_ptr<NCardInstance> m_OwnerInst;
    eng::Ref<eng::SceneObject> m_wgtMainCardIcon;
    eng::Ref<NUpdateCardInstInfo> m_Owner;
    std::vector<eng::Ref<eng::SceneObject>> m_wgtMatCardIconList;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_Mats;
    std::vector<eng::Ref<eng::GuiLabel>> m_lbEnhanceValue;
    // The increase texts' format, one placeholder.
    std::string m_AddFormat = "(+{0})";
    eng::Ref<eng::GuiLabel> m_lbEnhanceLevel_Add;
    eng::Ref<eng::GuiLabel> m_txBeforeEnhance, m_txBeforeLife, m_txBeforeAd, m_txBeforeAp, m_txBeforeDef,
        m_txBeforeReg;
    eng::Ref<eng::GuiLabel> m_txAfterEnhance, m_txAfterLife, m_txAfterAd, m_txAfterAp, m_txAfterDef,
        m_txAfterReg;
    eng::Ref<eng::GuiLabel> m_txEnhance_Add, m_txLife_Add, m_txAd_Add, m_txAp_Add, m_txDef_Add, m_txReg_Add;
    eng::Ref<eng::GuiLabel> m_txCost;

    void Awake() override;
    void OnDestroy() override;

    // The card icons: the target's under its holder, one hidden icon under each material holder.
    void InitCardInfo();
    // Fills the dialog for the consumed materials, in order.
    void UpdateGui(const std::vector<std::shared_ptr<NCardInstance>>& mats);
    // At +5 the enhance screen is left; below, the panel recomputes from the now empty choice.
    void OnNotify_Close() override;

    static void RegisterTemplate();

private:
    void UpdateMaterialProgress(const NCardInstance& target,
                                const std::vector<std::shared_ptr<NCardInstance>>& mats);
    void UpdateComparison(const NCardInstance& target);
    void DropIcons();

    // The icons this dialog made, dropped when it fills again.
    std::vector<eng::Ref<eng::SceneObject>> m_MadeIcons;
};

ENG_OPERATIONS(NEnhanceResultDlg, ENG_OP(OnNotify_Close))
