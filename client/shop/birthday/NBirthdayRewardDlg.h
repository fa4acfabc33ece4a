#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NetRewardData.h"

#include <vector>

class NcAutoDestruct;
class NUpdateItemInfo;

// Shows the birthday gift: its first entry as an item with its count.
class NBirthdayRewardDlg : public NGuiBase {
    ENG_CLASS(NBirthdayRewardDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shop/NBirthdayRewardDlg.prefab";
    static inline eng::Ref<NBirthdayRewardDlg> sm_Instance;

    std::vector<NetRewardData> m_Packages;
    eng::Ref<NUpdateItemInfo> m_ItemInfo;
    eng::Ref<NcAutoDestruct> m_CloseAutoDestruct;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClick_Ok();

    // The item row that shows a gift entry: the wealth's item for the wealth repositories, else the entry's
    // own index; 0 for a hero.
    static int ItemIndexOf(const NetRewardData& reward);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NBirthdayRewardDlg, ENG_OP(OnClick_Ok))
