#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <memory>
#include <vector>

class NCardInstance;
class NRecommandItemObject;

// The item recommendation dialog: the hero's recommended equipment sets, one row each; the legend and myth
// rows stay hidden while the content policy locks those grades. While it is open, item clicks show the
// book view of the item.
class NRecommandItemDlg : public NGuiBase {
    ENG_CLASS(NRecommandItemDlg, NGuiBase)
public:
    static inline eng::Ref<NRecommandItemDlg> sm_Instance;
    static constexpr std::size_t kLegendRow = 2;
    static constexpr std::size_t kMythRow = 3;
    static constexpr const char* kPath = "bundle/gui/item/NRecommendItemDlg.prefab";

    // The hero whose recommended items are shown.
    std::shared_ptr<NCardInstance> m_CardInst;
    // The rows in display order, each knowing its entry of the hero's list.
    std::vector<eng::Ref<NRecommandItemObject>> m_RecommandItemObj;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void RegisterTemplate();

    // Fills the rows for the hero; nothing while the dialog is inactive or has no hero or rows.
    void UpdateGui();

private:
    eng::Task UpdateGuiCo();
    // Hides the legend and myth rows the content policy locks (without a message).
    void HideLockedRows();
};

ENG_OPERATIONS(NRecommandItemDlg, ENG_OP(UpdateGui))
