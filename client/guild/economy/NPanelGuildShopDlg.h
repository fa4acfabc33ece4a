#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

class NShopProductFrameGui;

// The guild scene's shop page: the products of the guild's shop page, each tile with its own purchase.
class NPanelGuildShopDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildShopDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildShopDlg_Path;
    static inline eng::Ref<NPanelGuildShopDlg> sm_Instance;

    eng::Ref<NShopProductFrameGui> m_ShopProductFrameGui;
    eng::Ref<eng::SceneObject> m_ScrollWidget;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Starts a fill of the list anew.
    void UpdateGuildShopDlg();
    // The fill: at the frame's end, one tile per listed product (those on sale in any state but None),
    // from the shop's state of the product or, without one, from its table row.
    eng::Task CoUpdateGuildShopDlg();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelGuildShopDlg)
