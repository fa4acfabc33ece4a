#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/text/DateTime.h"

#include <memory>
#include <optional>

class NProductInstance;

namespace eng {
class GuiCenterOnChild;
class GuiLabel;
class GuiWrapContent;
}  // namespace eng

// The date-of-birth picker of four wheels (century, year, month, day); confirming registers the date, and
// the registration's reply resumes the held purchase and closes the dialog.
class NBirthdaySetDlg : public NGuiBase {
    ENG_CLASS(NBirthdaySetDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shop/NBirthdaySetDlg.prefab";
    static inline eng::Ref<NBirthdaySetDlg> sm_Instance;

    std::shared_ptr<NProductInstance> m_ProdectInst;
    bool m_SerialSale = false;
    bool m_CloseProc = false;
    // A confirmed date is on its way to the server: its answer, and only it, resumes the purchase.
    bool m_AwaitingRegister = false;

    // Each wheel: the wrap list of its entries and the wheel that holds one of them in the centre.
    eng::Ref<eng::GuiWrapContent> m_WC_FYear, m_WC_BYear, m_WC_Month, m_WC_Day;
    eng::Ref<eng::GuiCenterOnChild> m_C_FYear, m_C_BYear, m_C_Month, m_C_Day;
    eng::Ref<eng::GuiLabel> m_TxBirthday;
    // The month and year the day wheel was last built for.
    int m_PreMonth = 0;
    int m_PreYear = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnClick_SetBirthday();
    void OnClick_Close() override;

    // Builds a wheel: one entry a number from min to max ("D2"), the start number (clamped) in the centre.
    static void UpdateNumber(eng::GuiWrapContent* wrap, int min, int max, int initNum);
    // The centred entry's number; 1 without one or for a label that is no number.
    static int GetNumber(const eng::GuiCenterOnChild* center);
    // The day kept within the month of that year (29 February of a common year becomes the 28th).
    static int ClampDay(int year, int month, int day);
    // The date the wheels form, none when it lies after today.
    static std::optional<eng::DateTime> FormDate(int year, int month, int day, const eng::DateTime& today);

    static void RegisterTemplate();

private:
    int Year() const;
};

ENG_OPERATIONS(NBirthdaySetDlg, ENG_OP(OnClick_SetBirthday), ENG_OP(OnClick_Close))
