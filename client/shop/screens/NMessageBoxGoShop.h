#pragma once

#include "client/gui/NEventDelegate.h"
#include "client/gui/NGuiBase.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng {
class GuiLabel;
}  // namespace eng

// A message box with a button that leads to the shop's ticket page, opened where a payment is short.
class NMessageBoxGoShop : public NGuiBase {
    ENG_CLASS(NMessageBoxGoShop, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/msg/NPanelMessageBoxGoShop.prefab";
    static inline eng::Ref<NMessageBoxGoShop> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TextMessage;
    std::optional<NEventDelegate> m_EventClose;

    // The label's text; empty without a label.
    std::string MESSAGE() const;
    void SetMESSAGE(std::string_view text);

    // Pushes the box on the current manager with that text and close callback; null when it could not be
    // made.
    static NMessageBoxGoShop* OpenMessagGoShop(std::string_view txMessage,
                                               std::optional<NEventDelegate> CloseEvent);

    void Awake() override;
    void OnDestroy() override;
    // The ticket page, in the open shop or by a scene change; the close callback does not run.
    void OnClick_GoShop();
    // Runs the close callback when set, then closes.
    void OnClick_Close() override;
    void CloseMessageBox();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NMessageBoxGoShop, ENG_OP(OnClick_GoShop), ENG_OP(CloseMessageBox))
