/*
 * Lets the player pick a date on four wheels and registers it through the session. Start fills the
 * wheels from today's date, Update rebuilds the day wheel when the month or year turns, and each
 * reading goes through GetNumber, which parses the label of the centred entry. Confirming refuses
 * a date after today; closing without a confirmed date hands the held purchase to
 * NBirthdayAgreementDlg::Decline. m_CloseProc keeps these two ways out apart.
 */
#include "client/shop/birthday/NBirthdaySetDlg.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/birthday/NBirthdayAgreementDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCenterOnChild.h"
#include "engine/gui/GuiCenterOnClick.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWrapContent.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// The wrap list takes this as its item size; an entry's touch area is 2 less, 38 high, which
// leaves a gap between neighbours.
constexpr int kItemSize = 40;

// Gives the entry's object name, its label and the name passed to CenterOn, so all three must keep
// the same format: 7 becomes "07" everywhere.
std::string TwoDigits(int number) {
    return eng::TextFormat::Format("{0:D2}", number);
}

}  // namespace

void NBirthdaySetDlg::Awake() {
    sm_Instance = eng::Ref<NBirthdaySetDlg>(this);
}

void NBirthdaySetDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NBirthdaySetDlg::Start() {
    NGuiBase::Start();
    const eng::DateTime today = eng::DateTime::Now();
    // In 2024 this wheel runs from 19 to 20 and starts on 20, while the next one runs from 0 to 99
    // and starts on 24.
    UpdateNumber(m_WC_FYear.Get(), 19, today.Year() / 100, today.Year() / 100);
    UpdateNumber(m_WC_BYear.Get(), 0, 99, today.Year() % 100);
    UpdateNumber(m_WC_Month.Get(), 1, 12, today.Month());
    UpdateNumber(m_WC_Day.Get(), 1, NUtil::GetLastDay(today.Year(), today.Month()), today.Day());
    // Records what the day wheel was just built for, so that Update rebuilds it only once the
    // wheels show another month or year.
    m_PreMonth = today.Month();
    m_PreYear = today.Year();
}

int NBirthdaySetDlg::Year() const {
    // 19 and 87 in the centre give 1987. A wheel without a readable entry counts as 1.
    return GetNumber(m_C_FYear.Get()) * 100 + GetNumber(m_C_BYear.Get());
}

void NBirthdaySetDlg::Update() {
    const int year = Year();
    const int month = GetNumber(m_C_Month.Get());
    // The day wheel follows the month and the year alike: a year turned from 2000 to 2001 on 29 February
    // leaves the 28th, never a day the month lacks.
    if (month != m_PreMonth || year != m_PreYear) {
        m_PreMonth = month;
        m_PreYear = year;
        // The centred day is read as an argument, before UpdateNumber destroys the old entries.
        // With 31 centred, a turn from March to April passes 31 with a maximum of 30, and the new
        // wheel starts on 30.
        UpdateNumber(m_WC_Day.Get(), 1, NUtil::GetLastDay(year, month), GetNumber(m_C_Day.Get()));
    }
    if (eng::GuiLabel* label = m_TxBirthday.Get()) {
        label->SetText(eng::TextFormat::Format(NUtil::Localize("Label_Birthday"), year, month,
                                               GetNumber(m_C_Day.Get())));
    }
}

void NBirthdaySetDlg::UpdateNumber(eng::GuiWrapContent* wrap, int min, int max, int initNum) {
    if (!wrap) {
        return;
    }
    eng::SceneObject& parent = wrap->Owner();
    // Immediate destruction lowers the child count at once, which this loop needs in order to end.
    // Going from the last child down leaves the remaining indices unchanged.
    while (parent.ChildCount() > 0) {
        eng::SceneObject* child = parent.GetChild(parent.ChildCount() - 1);
        eng::World::DestroyImmediate(child);
    }
    // The range must not be reversed, since std::clamp requires min to be no greater than max.
    const int start = std::clamp(initNum, min, max);
    for (int number = min; number <= max; ++number) {
        const std::string text = TwoDigits(number);
        eng::SceneObject* entry = NMessageBoxSlots::AddChild(parent, text, 0.0f, 0.0f);
        auto* area = entry->AddComponent<eng::GuiSprite>();
        area->SetDimensions(60, kItemSize - 2);
        area->SetDepth(1);
        // The collider gives the entry a touch area, so that a tap can reach the centre-on-click
        // component.
        area->SetCollider(true);
        entry->AddComponent<eng::GuiCenterOnClick>();
        // The label has to stay the entry's first child, because GetNumber reads child 0.
        NMessageBoxSlots::AddLabelAt(*entry, "Number", 0.0f, 0.0f, 50)->SetText(text);
    }
    wrap->SetItemSize(kItemSize);
    if (auto* center = parent.GetComponent<eng::GuiCenterOnChild>()) {
        // The entry is chosen by name, so this can only come after the loop has created the
        // entries.
        center->CenterOn(TwoDigits(start));
    }
    wrap->WrapContent();
}

int NBirthdaySetDlg::GetNumber(const eng::GuiCenterOnChild* center) {
    const eng::SceneObject* entry = center ? center->CenteredObject() : nullptr;
    const eng::SceneObject* number = entry && entry->ChildCount() > 0 ? entry->GetChild(0) : nullptr;
    const eng::GuiLabel* label = number ? number->GetComponent<eng::GuiLabel>() : nullptr;
    if (!label) {
        return 1;
    }
    const std::string& text = label->Text();
    int value = 0;
    // The whole text must be a number: "07" reads as decimal 7, while "7a" stops before the end
    // and falls back to 1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 1;
}

int NBirthdaySetDlg::ClampDay(int year, int month, int day) {
    // The month is clamped first, so the length is asked only for a real month: month 13 counts as
    // 12, and day 40 then becomes 31.
    return std::clamp(day, 1, NUtil::GetLastDay(year, std::clamp(month, 1, 12)));
}

std::optional<eng::DateTime> NBirthdaySetDlg::FormDate(int year, int month, int day,
                                                       const eng::DateTime& today) {
    // ClampDay corrects the month only for its own lookup, so the date needs the corrected month
    // here as well.
    const int shownMonth = std::clamp(month, 1, 12);
    const eng::DateTime date(year, shownMonth, ClampDay(year, shownMonth, day));
    // Compared with the start of today, so today itself is accepted. The wheels can reach later
    // dates, such as 2099 from 20 and 99.
    if (date > today.Date()) {
        return std::nullopt;
    }
    return date;
}

void NBirthdaySetDlg::OnClick_SetBirthday() {
    const std::optional<eng::DateTime> date =
        FormDate(Year(), GetNumber(m_C_Month.Get()), GetNumber(m_C_Day.Get()), eng::DateTime::Now());
    if (!date) {
        // A birth date after today is a slip of the wheel: nothing is registered.
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Birthday_Future"), nullptr, "");
        return;
    }
    // From here on the purchase waits for the registration, so a close in the meantime must not
    // decline it.
    m_CloseProc = true;
    if (NSession* session = NSession::sm_Session()) {
        // Raised before the task starts, so the flag already stands when the request runs.
        m_AwaitingRegister = true;
        session->StartTask(session->Process_BirthdayRegister(*date), "Process_BirthdayRegister");
    }
}

void NBirthdaySetDlg::OnClick_Close() {
    NGuiBase::OnClick_Close();
    if (!m_CloseProc) {
        // Raised before the decline, so that closing again cannot decline the same purchase twice.
        m_CloseProc = true;
        NBirthdayAgreementDlg::Decline(m_ProdectInst, m_SerialSale);
    }
}

namespace {

// Both components sit on one object because UpdateNumber looks for the centring component on the
// wrap list's owner. The wheel stays empty until Start fills it.
void AddWheel(eng::SceneObject& root, const char* name, float x, eng::Ref<eng::GuiWrapContent>& wrap,
              eng::Ref<eng::GuiCenterOnChild>& center) {
    eng::SceneObject* wheel = NMessageBoxSlots::AddChild(root, name, x, 20.0f);
    center = eng::Ref<eng::GuiCenterOnChild>(wheel->AddComponent<eng::GuiCenterOnChild>());
    wrap = eng::Ref<eng::GuiWrapContent>(wheel->AddComponent<eng::GuiWrapContent>());
}

}  // namespace

void NBirthdaySetDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NBirthdaySetDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 560, 420);
        AddWheel(root, "Wheel_FYear", -180.0f, dialog->m_WC_FYear, dialog->m_C_FYear);
        AddWheel(root, "Wheel_BYear", -60.0f, dialog->m_WC_BYear, dialog->m_C_BYear);
        AddWheel(root, "Wheel_Month", 60.0f, dialog->m_WC_Month, dialog->m_C_Month);
        AddWheel(root, "Wheel_Day", 180.0f, dialog->m_WC_Day, dialog->m_C_Day);
        dialog->m_TxBirthday =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxBirthday", 170.0f));
        NMessageBoxSlots::AddButton(root, "Btn_SetBirthday", -110.0f, -170.0f, dialog, "OnClick_SetBirthday",
                                    "Label_Ok");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 110.0f, -170.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
