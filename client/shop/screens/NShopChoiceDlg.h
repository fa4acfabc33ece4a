#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

// The lobby's shop button asks which shop to open: the common shop or the summon shop (marked new while a
// summon is free).
class NShopChoiceDlg : public NGuiBase {
    ENG_CLASS(NShopChoiceDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NShopChoiceDlg_Path;
    static inline eng::Ref<NShopChoiceDlg> sm_Instance;

    eng::Ref<eng::SceneObject> m_CommomShopNew;
    eng::Ref<eng::SceneObject> m_SummonShopNew;

    void Awake() override;
    void Start() override;

    // Closes an open choice and pushes a new one.
    static void OpenShopChoice();
    void OnClick_CommonShop();
    void OnClick_SummonShop();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NShopChoiceDlg, ENG_OP(OnClick_CommonShop), ENG_OP(OnClick_SummonShop))
