#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Hooks.h"

// The warning a guest account gets before a cash purchase: a guest's purchases are lost with the device, so
// it offers the purchase anyway and linking the account first.
class NMessageBoxGuestCash : public NGuiBase {
    ENG_CLASS(NMessageBoxGuestCash, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/msg/NPanelMessageBoxGuestCash.prefab";
    static inline eng::Ref<NMessageBoxGuestCash> sm_Instance;

    // The account link opened the option dialog: the lobby, a room of its own, closes its folders.
    static inline eng::Hooks<> OnAccountLinkOpened;

    // The cash product to buy.
    int mProductIndex = 0;

    // Pushes the box on the current manager for the product; null when it could not be made.
    static NMessageBoxGuestCash* OpenMessagGuestCash(int productIndex);

    void Awake() override;
    void OnDestroy() override;
    // Starts the purchase and closes; a store that cannot be reached is told and the box stays. A product
    // index of 0 or less only closes.
    void OnClick_Purchase();
    // The option dialog's account-link tab, the lobby's folders closed.
    void OnClick_AccountLink();
    void CloseMessageBox();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NMessageBoxGuestCash, ENG_OP(OnClick_Purchase), ENG_OP(OnClick_AccountLink),
               ENG_OP(CloseMessageBox))
