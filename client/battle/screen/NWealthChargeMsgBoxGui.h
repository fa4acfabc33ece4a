#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/data/WealthType.h"
#include "engine/core/Hooks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GuiButton;
class GuiLabel;
class GuiTable;
class SceneObject;
}  // namespace eng

// The offer to refill a stamina-like wealth by buying its fixed charge product, or to go to the shop for a
// currency. The dialog stays open while its purchase runs; the purchase result closes it through CallBack.
class NWealthChargeMsgBoxGui : public NGuiBase {
    ENG_CLASS(NWealthChargeMsgBoxGui, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::WealthChargeMsgBoxGui_Path;

    static inline eng::Ref<NWealthChargeMsgBoxGui> sm_Instance;
    // The dialog closes: during a tutorial the content leaves the adventure scene for the lobby first.
    static inline eng::Hooks<> OnClosing;

    eng::Ref<eng::GuiLabel> m_Caption;
    eng::Ref<eng::GuiLabel> m_TextMessage;
    eng::Ref<eng::GuiLabel> m_UsePrice;
    // One icon per wealth, indexed by the wealth's value.
    std::vector<eng::Ref<eng::SceneObject>> m_WealthSprites;
    eng::Ref<eng::GuiTable> m_UseButtonTable;
    eng::Ref<eng::GuiButton> m_GotoShopBtn;
    eng::Ref<eng::GuiButton> m_ChargeBtn;
    NMessageBoxSlots::Record m_Callback;
    NMessageBoxSlots::Record m_CancleCallBack;
    // Shown as a toast after a charge without a callback.
    std::string m_noticeMessage;

    WealthType ChargeWealth() const { return m_ChargeWealthType; }
    std::uint32_t ChargeCount() const { return m_ChargeCount; }
    WealthType UseWealthType() const { return m_UseWealthType; }
    std::uint32_t UseCount() const { return m_UseCount; }
    void ChargeSet(WealthType wealth, std::uint32_t count);
    void UseSet(WealthType wealth, std::uint32_t count);

    // Pushes the dialog on the current manager; false without a manager, template or dialog. After the charge
    // call_back runs (the retried action), on cancel cancle.
    static bool Open(std::string_view caption, std::string_view message_format, WealthType charge,
                     std::uint32_t charge_cnt, WealthType use, std::uint32_t use_cnt,
                     NMessageBoxSlots::Record call_back, NMessageBoxSlots::Record cancle);
    // The same without callbacks; showNoitce leaves the charged wealth's notice for after the charge.
    static bool Open(std::string_view caption, std::string_view message_format, WealthType charge,
                     std::uint32_t charge_cnt, WealthType use, std::uint32_t use_cnt, bool showNoitce);

    // The charge product of a charge wealth (crystal 10401, dagger 10402, light key 10403, skull 10404).
    static std::optional<int> ChargeProductOf(WealthType charge);

    void Awake() override;
    void OnDestroy() override;
    void UpdateGui(std::string_view caption, std::string_view message_format);
    void UpdateUseWealth();
    // Buys the charge product after the balance check of its first price; nothing for a wealth without one.
    void OnClick_Ok();
    void OnClick_GoShop();
    // The purchase result: the callback, or the notice; then the dialog closes.
    void CallBack();
    void CancleCallBack();
    // During a tutorial the adventure scene is left for the lobby first.
    void OnClick_Close() override;

    static void RegisterTemplate();

private:
    WealthType m_ChargeWealthType = WealthType::None;
    std::uint32_t m_ChargeCount = 0;
    WealthType m_UseWealthType = WealthType::None;
    std::uint32_t m_UseCount = 0;
};

ENG_OPERATIONS(NWealthChargeMsgBoxGui, ENG_OP(OnClick_Ok), ENG_OP(OnClick_GoShop), ENG_OP(CallBack),
               ENG_OP(CancleCallBack))
