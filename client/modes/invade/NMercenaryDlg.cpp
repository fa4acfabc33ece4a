/*
 * Runs the mercenary dialog with its hire, registration, rank and enhance tabs. UpdateFrame is the
 * centre: it switches the tab, drops the choices on a change, draws the contents from the
 * mercenary store and sets the buttons. The player's choices live in m_HireSelectInfo and
 * m_RegistSelectCard, while hires, profits and the enhance level are read from the store. Paid or
 * final actions go in two steps: an OnClick method opens a confirmation, which gets the name of a
 * Try method that checks again and sends the request through the session.
 */
#include "client/modes/invade/NMercenaryDlg.h"

#include "client/battle/screen/NYSPriceDlg.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/net/session/NPopupManager.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/detail/NHeroDetailManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/modes/invade/NMercenaryCardGui.h"
#include "client/modes/invade/NMercenaryDeckInvenGui.h"
#include "client/modes/invade/NMercenaryRankInvenGui.h"
#include "client/modes/invade/NPanelMercenaryDownPaymentDlg.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "client/shop/screens/NOkPriceDlg.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace {

using Mercenary = NConstantsCS::Mercenary;

// Null when there is no store, so the result has to be tested before use.
NMercenaryInven* MercenaryStore() {
    return NMercenaryInven::sm_Instance.Get();
}

void SetMercenaryLabel(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

std::string MercenaryMoney(std::int64_t amount) {
    return NUtil::GetMoneyString(std::to_string(amount));
}

void EnableMercenaryButton(const eng::Ref<eng::GuiButton>& button, bool enabled) {
    if (eng::GuiButton* shown = button.Get()) {
        shown->SetIsEnabled(enabled);
    }
}

// Update calls this each frame, so SetActive runs only when the state really differs.
void ShowMercenaryPart(eng::SceneObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

// The host of an address: what stands between "scheme://" and the first "/", ":", "?" or "#".
std::string_view HelpHostOf(std::string_view url) {
    const std::size_t start = url.find("://");
    if (start == std::string_view::npos) {
        return {};
    }
    std::string_view rest = url.substr(start + 3);
    return rest.substr(0, rest.find_first_of("/:?#"));
}

std::string MercenarySpawnText(int level) {
    return eng::TextFormat::Format(NUtil::Localize("Fomat_Time_S"),
                                   static_cast<int>(NMercenaryInven::GetSpawnTime(level)));
}

// Runs the session's request when a session exists.
template <class Make>
void StartMercenaryRequest(Make make) {
    if (NSession* session = NSession::Existing()) {
        session->StartTask(make(*session));
    }
}

// The question is a text key and the operation is the name of a method of the dialog, so renaming
// that method means changing the string too.
void ConfirmMercenary(NMercenaryDlg* dialog, const char* question, const char* operation) {
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize(question), NMessageBoxSlots::MakeRecord(dialog, operation),
                                          {});
}

// The one-button price confirmation: what the action takes in gold, and the operation its button runs.
void OpenGoldPrice(NMercenaryDlg* dialog, const char* caption, const char* button, const char* content, int gold,
                   const char* operation) {
    if (NOkPriceDlg* price = NOkPriceDlg::Push()) {
        price->m_strCaption = NUtil::Localize(caption);
        price->m_strBtnDesc = NUtil::Localize(button);
        price->m_strContent = NUtil::Localize(content);
        // The price is only displayed here; the balance is checked by the operation that the
        // button runs.
        price->AddPrice(WealthType::Gold, gold);
        price->SetEvent(dialog, operation);
    }
}

}  // namespace

// Compares whole hosts, so a longer name that merely begins with the help host does not match. "@"
// is refused because HelpHostOf stops at ":": from "host:x@other" it would read "host", although
// the page belongs to "other".
bool NMercenaryDlg::IsHelpAddress(std::string_view url) {
    const std::string_view host = HelpHostOf(url);
    return url.starts_with("https://") && !host.empty() && host == HelpHostOf(NWebPage::sm_HelpHost) &&
           url.find_first_of(" \t\r\n\\@") == std::string_view::npos;
}

// Days are folded into the hours and seconds are dropped: 1 day, 2 hours and 5 minutes give
// "26:05", and 59 seconds give "00:00". From 100 hours on, the hour part simply grows wider.
std::string NMercenaryDlg::RemainText(eng::TimeSpan left) {
    const auto twoDigits = [](int value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); };
    return twoDigits(left.Days() * 24 + left.Hours()) + ":" + twoDigits(left.Minutes());
}

void NMercenaryDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NMercenaryDlg>(this);
}

void NMercenaryDlg::Start() {
    NGuiBase::Start();
    // The tab to restore is used once and then reset, so the next opening does not return to it.
    if (sm_Restore != RestoreGui::None) {
        m_LastSelectIdx = static_cast<int>(sm_Restore);
        sm_Restore = RestoreGui::None;
    }
    // A request sent here draws the tab with its answer.
    NMercenaryInven* store = MercenaryStore();
    // The profits are asked for only when the first call sent nothing, because || stops at the
    // first true.
    const bool asked = store && (store->Request_MercenaryInfo(false) || store->Request_MercenaryProfits(false));
    if (!asked) {
        const int shown = m_LastSelectIdx;
        // The value -2 is no tab, so UpdateFrame sees a change even for the tab that was already
        // set and also drops old choices.
        m_LastSelectIdx = -2;
        UpdateFrame(shown);
    } else {
        // The frame of the tab shows at once; its contents come with the answer.
        for (std::size_t i = 0; i < m_FrameList.size(); ++i) {
            ShowMercenaryPart(m_FrameList[i].Get(), static_cast<int>(i) == m_LastSelectIdx);
        }
    }
}

void NMercenaryDlg::Update() {
    NGuiBase::Update();
    const NMercenaryInven* store = MercenaryStore();
    const bool active = store && store->IsEffectiveHire();
    ShowMercenaryPart(m_RemainTimeGroup.Get(), active);
    // The tab is redrawn only when a hire begins or runs out, as the current hire card and the
    // dismiss button depend on it. The remaining time below is written each frame without a
    // redraw.
    if (active != m_LastUpdate) {
        m_LastUpdate = active;
        UpdateLastFrame();
    }
    if (active) {
        SetMercenaryLabel(m_lbRemainHireTime, RemainText(store->RemainTime()));
    }
}

void NMercenaryDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // If another dialog has taken the instance over in the meantime, its reference must stay.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Passes the current tab, so UpdateFrame sees no change and the player's choices survive the
// redraw.
void NMercenaryDlg::UpdateLastFrame() {
    const int shown = m_LastSelectIdx;
    UpdateFrame(shown);
}

// Draws a tab, whether it is new or already current. A negative index is ignored and leaves the
// dialog as it is.
void NMercenaryDlg::UpdateFrame(int index) {
    if (index < 0) {
        return;
    }
    // Has to be worked out before m_LastSelectIdx is overwritten below, or the choices would never
    // be dropped.
    const bool changed = index != m_LastSelectIdx;
    // The tab is current before its toggle goes on, so the toggle's own change finds nothing to do.
    m_LastSelectIdx = index;
    if (static_cast<std::size_t>(index) < m_TgList.size()) {
        if (eng::GuiToggle* toggle = m_TgList[index].Get(); toggle && !toggle->Value()) {
            toggle->Set(true);
        }
    }
    for (std::size_t i = 0; i < m_FrameList.size(); ++i) {
        ShowMercenaryPart(m_FrameList[i].Get(), static_cast<int>(i) == index);
    }
    // Choices go before the contents are drawn, so the new tab does not show the old ones.
    if (changed) {
        DropSelections();
    }
    switch (static_cast<RestoreGui>(index)) {
        case RestoreGui::Hire:
            UpdateHire();
            break;
        case RestoreGui::Regist:
            UpdateRegist();
            break;
        case RestoreGui::Rank:
            UpdateRank();
            break;
        case RestoreGui::Enhance:
            UpdateEnhance();
            break;
        default:
            break;
    }
    // Runs even when UpdateHire has returned early to wait for its list, so the buttons match the
    // dropped choices at once.
    UpdateButtons();
}

// Undoes the choices of both the registration and the hire tab. The hero is unmarked in the troop
// inventory and on its widget first, because both references are needed for that and are gone
// after the resets. The buttons are left to UpdateFrame, which calls this.
void NMercenaryDlg::DropSelections() {
    if (m_RegistSelectCard) {
        NCardTroopInven::SetSelected(m_RegistSelectCard->CardSeq(), false);
    }
    if (NUpdateCardInstInfo* widget = m_RegistSelectWidget.Get()) {
        widget->SetSelected(false, true);
    }
    m_RegistSelectCard.reset();
    m_RegistSelectWidget.Reset();
    if (NMercenaryCardGui* card = m_MercenaryRegiSelect.Get()) {
        card->SetMercenaryInfo(std::nullopt);
    }
    ClearHireSelectMercenary();
}

void NMercenaryDlg::UpdateHire() {
    SetMercenaryLabel(m_lbHireGold, MercenaryMoney(Mercenary::HIRE_PRICE));
    NMercenaryInven* store = MercenaryStore();
    // A stale hire list is asked for first; its answer draws the tab again.
    if (store && store->Request_FriendMercenaryList(false)) {
        return;
    }
    // A hire that has run out is shown as an empty card, even if the store still holds its record.
    if (NMercenaryCardGui* current = m_MercenaryHireCurrent.Get()) {
        current->SetMercenaryInfo(store && store->IsEffectiveHire()
                                      ? std::optional<NMercenaryInven::NMercenaryInfo>(store->HireInfo())
                                      : std::nullopt);
    }
    if (NMercenaryCardGui* card = m_MercenaryHireSelect.Get()) {
        card->SetMercenaryInfo(m_HireSelectInfo);
    }
    if (NMercenaryDeckInvenGui* list = m_MercenaryDeckInvenGui.Get()) {
        list->UpdateGui();
        // Has to come after UpdateGui, which collects the rows anew and does not set their marks
        // itself.
        list->SetSelect(m_HireSelectInfo ? &*m_HireSelectInfo : nullptr);
    }
}

void NMercenaryDlg::UpdateRegist() {
    if (NHeroDeckInvenGui* heroes = m_NHeroDeckInvenGui.Get()) {
        // The filters and the sort order are set once, before the first filling. Later redraws
        // leave them alone, so a sort order changed since then is not put back to Grade.
        if (!m_InitInven) {
            m_InitInven = true;
            heroes->m_bFirstEnhanceAmpTopSort = true;
            heroes->m_ExceptSendGuild = true;
            heroes->m_ExceptSendTraining = true;
            heroes->m_ExceptPeriod = true;
            heroes->m_ExceptMercenary = true;
            heroes->m_ExceptMasterCard = false;
            heroes->m_ExceptionTroop = false;
            heroes->m_ExceptLockCard = false;
            heroes->m_SelectGroupCheck = false;
            heroes->m_SelectSort = NHeroDeckInvenGui::SortType::Grade;
        }
        heroes->UpdateHeroDeckInven();
    }
    const NMercenaryInven* store = MercenaryStore();
    if (NMercenaryCardGui* current = m_MercenaryRegiCurrent.Get()) {
        // The registered record is passed on even when it holds no hero; the card then draws
        // itself without one.
        current->SetMercenaryInfo(store ? std::optional<NMercenaryInven::NMercenaryInfo>(store->RegistInfo())
                                        : std::nullopt);
    }
    if (NMercenaryCardGui* select = m_MercenaryRegiSelect.Get()) {
        // Both setters create a record if the card has none, so the down payment to be asked is
        // shown even before a hero is chosen.
        select->SetCard(m_RegistSelectCard);
        select->SetPayment(static_cast<std::uint32_t>(m_SetDownPayment));
    }
    SetMercenaryLabel(m_lbRegistGold, MercenaryMoney(Mercenary::REGIST_PRICE));
}

void NMercenaryDlg::UpdateRank() {
    NMercenaryInven* store = MercenaryStore();
    SetMercenaryLabel(m_lbTotlaHireCnt, MercenaryMoney(store ? store->TotalHireCount : 0));
    SetMercenaryLabel(m_lbHireCnt, MercenaryMoney(store ? store->HireCount : 0));
    SetMercenaryLabel(m_lbProfits, MercenaryMoney(store ? store->ProfitsGold : 0));
    // The list is drawn from the store only when no request went out; otherwise it keeps its rows
    // for now. The three totals above are drawn either way.
    if (!store || !store->Request_MercenaryRankInfo(false)) {
        if (NMercenaryRankInvenGui* list = m_NMercenaryRankInvenGui.Get()) {
            list->UpdateGui();
        }
    }
}

void NMercenaryDlg::UpdateEnhance() {
    const NMercenaryInven* store = MercenaryStore();
    const int level = store ? store->Enhance() : 0;
    const int max = Mercenary::ENHANCE_MAX;
    SetMercenaryLabel(m_lbCurrentEnhance, "Lv." + std::to_string(level));
    SetMercenaryLabel(m_lbCurrentSpawnTime, MercenarySpawnText(level));
    // At the maximum the next level equals the current one. Below it the sum is capped: if the
    // maximum were 10, level 8 with 2 chosen levels gives "Lv.10".
    const int next = level >= max ? level : std::clamp(level + m_AfterEnchantLevel, 0, max);
    SetMercenaryLabel(m_lbNextEnhance, "Lv." + std::to_string(next));
    SetMercenaryLabel(m_lbNextSpawnTime, MercenarySpawnText(next));
    SetMercenaryLabel(m_lbTryEnhanceCount, level < max ? std::to_string(m_AfterEnchantLevel) : "0");
    SetMercenaryLabel(m_lbEnhancePrice, MercenaryMoney(NMercenaryInven::GetEnhanceRuby(m_AfterEnchantLevel)));
}

// Derives the button states from the store and the two choices alone, so it has to be called after
// either of them changes.
void NMercenaryDlg::UpdateButtons() {
    const NMercenaryInven* store = MercenaryStore();
    EnableMercenaryButton(m_BtnSetDownPayment, m_RegistSelectCard != nullptr);
    EnableMercenaryButton(m_BtnRegist, m_RegistSelectCard != nullptr);
    EnableMercenaryButton(m_BtnUnRegist, store && store->RegistInfo().card);
    // Dismissing needs a hired hero whose time has not run out; the card alone is not enough.
    EnableMercenaryButton(m_BtnFire, store && store->HireInfo().card && store->IsEffectiveHire());
    EnableMercenaryButton(m_BtnHireSelectDetail, m_HireSelectInfo.has_value());
    EnableMercenaryButton(m_BtnHire, m_HireSelectInfo.has_value());
    EnableMercenaryButton(m_BtnCalcul, store && store->ProfitsGold != 0);
    const bool atMax = store && store->Enhance() >= Mercenary::ENHANCE_MAX;
    if (eng::GuiButton* enhance = m_BtnEnhance.Get()) {
        // The enhance button and the maximum mark replace each other. Without a store both are
        // hidden.
        ShowMercenaryPart(&enhance->Owner(), store && !atMax);
    }
    ShowMercenaryPart(m_BtnEnhanceMax.Get(), store && atMax);
}

// Works as a switch: choosing the hero that is already chosen drops it. Returns true if the hero
// is now the choice, and false if it was dropped or the widget holds no hero.
bool NMercenaryDlg::SetRegistSelectMercenary(NUpdateCardInstInfo* card) {
    const std::shared_ptr<NCardInstance> hero = card ? card->Card_Inst() : nullptr;
    if (!hero) {
        return false;
    }
    // Compared by card number and not by pointer, so another instance of the same hero still
    // counts as the choice.
    const bool wasChoice = m_RegistSelectCard && m_RegistSelectCard->Card_Seq() == hero->Card_Seq();
    if (!wasChoice && m_RegistSelectCard) {
        NCardTroopInven::SetSelected(m_RegistSelectCard->CardSeq(), false);
        // The earlier widget may by now be the one showing the new hero; it is then left alone, so
        // that the new choice does not lose its mark.
        if (NUpdateCardInstInfo* previous = m_RegistSelectWidget.Get(); previous && previous != card) {
            previous->SetSelected(false, true);
        }
    }
    // When a choice is dropped, the marks in the inventory and on the widget are not touched here;
    // the caller learns of it from the false result.
    m_RegistSelectCard = wasChoice ? nullptr : hero;
    m_RegistSelectWidget = eng::Ref<NUpdateCardInstInfo>(wasChoice ? nullptr : card);
    if (NMercenaryCardGui* select = m_MercenaryRegiSelect.Get()) {
        select->SetCard(m_RegistSelectCard);
        select->SetPayment(static_cast<std::uint32_t>(m_SetDownPayment));
    }
    UpdateButtons();
    return m_RegistSelectCard != nullptr;
}

// Drops the registration choice but keeps m_SetDownPayment, so the amount is offered again for the
// next hero. The buttons are not refreshed here.
void NMercenaryDlg::ClearRegistSelectMercenary() {
    if (m_RegistSelectCard) {
        NCardTroopInven::SetSelected(m_RegistSelectCard->CardSeq(), false);
    }
    if (NUpdateCardInstInfo* widget = m_RegistSelectWidget.Get()) {
        widget->SetSelected(false, true);
    }
    m_RegistSelectCard.reset();
    m_RegistSelectWidget.Reset();
    if (NMercenaryCardGui* select = m_MercenaryRegiSelect.Get()) {
        select->SetMercenaryInfo(std::nullopt);
    }
}

// Also a switch: the same mercenary given twice is dropped again. The result is true in both
// cases, so it does not tell whether there is a choice afterwards.
bool NMercenaryDlg::SetHireSelectMercenary(const NMercenaryInven::NMercenaryInfo& info) {
    // The heroes are compared as pointers. A record fetched anew with a new hero instance
    // therefore replaces the choice instead of dropping it, even for the same owner.
    const bool same = m_HireSelectInfo && m_HireSelectInfo->owenr_seq == info.owenr_seq &&
                      m_HireSelectInfo->card == info.card;
    if (same) {
        m_HireSelectInfo.reset();
    } else {
        m_HireSelectInfo = info;
    }
    if (NMercenaryDeckInvenGui* list = m_MercenaryDeckInvenGui.Get()) {
        // Null takes the mark from the rows, so a dropped choice leaves none marked.
        list->SetSelect(m_HireSelectInfo ? &*m_HireSelectInfo : nullptr);
    }
    if (NMercenaryCardGui* card = m_MercenaryHireSelect.Get()) {
        card->SetMercenaryInfo(m_HireSelectInfo);
    }
    UpdateButtons();
    return true;
}

// Clears the choice, the row marks and the choice card together, since the list and the card hold
// their own state. The buttons are left to the caller.
void NMercenaryDlg::ClearHireSelectMercenary() {
    m_HireSelectInfo.reset();
    if (NMercenaryDeckInvenGui* list = m_MercenaryDeckInvenGui.Get()) {
        list->SetSelect(nullptr);
    }
    if (NMercenaryCardGui* card = m_MercenaryHireSelect.Get()) {
        card->SetMercenaryInfo(std::nullopt);
    }
}

// Keeps the amount between DOWNPAYMENT_MIN and DOWNPAYMENT_MAX, so an amount outside is moved to
// the nearer limit and not refused. It is only kept here and goes out with the registration.
void NMercenaryDlg::SetDownPayment(int payment) {
    m_SetDownPayment = std::clamp(payment, static_cast<int>(Mercenary::DOWNPAYMENT_MIN),
                                  static_cast<int>(Mercenary::DOWNPAYMENT_MAX));
    if (NMercenaryCardGui* select = m_MercenaryRegiSelect.Get()) {
        select->SetPayment(static_cast<std::uint32_t>(m_SetDownPayment));
    }
}

void NMercenaryDlg::OnTabToggle(int index) {
    const eng::GuiToggle* toggle =
        static_cast<std::size_t>(index) < m_TgList.size() ? m_TgList[index].Get() : nullptr;
    // A toggle going off is ignored: on a change from tab 0 to tab 2, only tab 2's toggle going on
    // switches. An index without a toggle counts as a plain click.
    if (!toggle || toggle->Value()) {
        OnClick_Tab(index);
    }
}

void NMercenaryDlg::OnClick_Tab(int index) {
    // The current tab is not drawn again, which also ends the call that UpdateFrame sets off when
    // it turns the toggle on itself.
    if (index != m_LastSelectIdx) {
        UpdateFrame(index);
    }
}

void NMercenaryDlg::OnClick_HireMercenary() {
    if (!m_HireSelectInfo) {
        return;
    }
    // What the hire takes: the owner's down payment and the hire price.
    OpenGoldPrice(this, "Mercenary_Hire", "Mercenary_Hire_Do", "Mercenary_Hire_Do_Ask",
                  static_cast<int>(m_HireSelectInfo->downPayment + Mercenary::HIRE_PRICE), "Try_HireMercenary");
}

// Runs after the confirmation, so the choice is tested again: it may have been dropped while the
// price was shown.
void NMercenaryDlg::Try_HireMercenary() {
    if (!m_HireSelectInfo || !m_HireSelectInfo->card) {
        return;
    }
    const std::uint32_t cost = m_HireSelectInfo->downPayment + Mercenary::HIRE_PRICE;
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, cost)) {
        // With too little gold the exchange dialog opens and is given this same operation, so the
        // hire starts over from its checks and is not sent unpaid.
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold, cost, this, "Try_HireMercenary",
                                           nullptr, "");
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_MercenaryHire(m_HireSelectInfo->owenr_seq,
                                                          m_HireSelectInfo->card->CardSeq(),
                                                          m_HireSelectInfo->card, m_HireSelectInfo->downPayment));
    }
}

void NMercenaryDlg::OnClick_FireMercenary() {
    const NMercenaryInven* store = MercenaryStore();
    if (!store || !store->HireInfo().card) {
        return;
    }
    ConfirmMercenary(this, "Mercenary_Dismiss_Do_Ask", "Try_FireMercenary");
}

// Only sends the request; the store's hire is not changed here.
void NMercenaryDlg::Try_FireMercenary() {
    StartMercenaryRequest([](NSession& session) { return session.Process_MercenaryFire(); });
}

void NMercenaryDlg::OnClick_HireSelect_Detail() {
    if (!m_HireSelectInfo || !m_HireSelectInfo->card) {
        return;
    }
    NSession* session = NSession::Existing();
    // Without a session the lobby is assumed, so the popup is still added.
    const NSceneStage stage = session ? session->CurrentStage() : NSceneStage::SceneStage_Lobby;
    if (stage == NSceneStage::SceneStage_Game) {
        NOkMessageBox::OpenNotice("Message_InGame_Cant_To_MercenaryDetail");
        return;
    }
    if (stage == NSceneStage::SceneStage_Lobby) {
        if (NPopupManager* popups = NPopupManager::sm_Instance.Get()) {
            // Adds this dialog's own path for the lobby stage, so it can be opened again there
            // after the hero detail.
            popups->Add_Popup(kPath, NSceneStage::SceneStage_Lobby, 0.2f);
        }
    }
    // The hero is handed over before the stage changes, so the detail stage finds it. The stage in
    // turn is set before LoadToSceneStage, which is given no target of its own.
    NHeroDetailManager::SetCardInstance(m_HireSelectInfo->card);
    if (session) {
        session->SetToSceneStage(NSceneStage::SceneStage_HeroDetail);
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->LoadToSceneStage();
    }
}

void NMercenaryDlg::OnClick_OpenDownPayment() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // While the down payment dialog exists, another click opens no second one.
    if (manager && !NPanelMercenaryDownPaymentDlg::sm_Instance.Get()) {
        manager->PushDialog(NPanelMercenaryDownPaymentDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NMercenaryDlg::OnClick_RegistMercenary() {
    if (!m_RegistSelectCard) {
        NOkMessageBox::OpenNotice("Message_Troop_Wrong_Info");
        return;
    }
    // The registration takes its own price; the down payment is what hirers will pay.
    OpenGoldPrice(this, "Mercenary_Regist", "Mercenary_Regist_Do", "Mercenary_Regist_Do_Ask",
                  static_cast<int>(Mercenary::REGIST_PRICE), "Try_RegistMercenary");
}

void NMercenaryDlg::Try_RegistMercenary() {
    // Only REGIST_PRICE has to be covered; the down payment is sent along but not counted against
    // the player's gold.
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, Mercenary::REGIST_PRICE)) {
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold, Mercenary::REGIST_PRICE, this,
                                           "Try_RegistMercenary", nullptr, "");
        return;
    }
    // Tested again here because this also runs by name from the price and exchange dialogs, when
    // the choice may be gone.
    if (!m_RegistSelectCard) {
        NOkMessageBox::OpenNotice("Message_Troop_Wrong_Info");
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_MercenaryRegister(m_RegistSelectCard->CardSeq(),
                                                              static_cast<std::uint32_t>(m_SetDownPayment)));
    }
}

void NMercenaryDlg::OnClick_UnRegistMercenary() {
    const NMercenaryInven* store = MercenaryStore();
    if (!store || !store->RegistInfo().card) {
        return;
    }
    ConfirmMercenary(this, "Mercenary_UnRegist_Do_Ask", "Try_UnRegistMercenary");
}

// Sends the request without testing for a registered hero; OnClick_UnRegistMercenary has done that
// before asking.
void NMercenaryDlg::Try_UnRegistMercenary() {
    StartMercenaryRequest([](NSession& session) { return session.Process_MercenaryUnRegister(); });
}

// Needs no confirmation, as it costs nothing. UpdateButtons turns the button off while there are
// no profits.
void NMercenaryDlg::OnClick_Calcul() {
    StartMercenaryRequest([](NSession& session) { return session.Process_GetMercenaryProfits(); });
}

// The number of levels to buy, limited to those left. If the maximum were 10, level 8 with 5
// chosen gives 2. At the maximum nothing is left, and the upper bound is raised to 1 because
// std::clamp needs a lower bound no greater than the upper; callers therefore test for the maximum
// themselves.
int NMercenaryDlg::EnhanceLevels() const {
    const NMercenaryInven* store = MercenaryStore();
    const int left = Mercenary::ENHANCE_MAX - (store ? store->Enhance() : 0);
    return std::clamp(m_AfterEnchantLevel, 1, std::max(left, 1));
}

// One level is the least that can be chosen, so further clicks at 1 change nothing.
void NMercenaryDlg::OnClick_EnchantMinus() {
    m_AfterEnchantLevel = std::max(m_AfterEnchantLevel - 1, 1);
    UpdateEnhance();
}

void NMercenaryDlg::OnClick_EnchantPlus() {
    const NMercenaryInven* store = MercenaryStore();
    const int level = store ? store->Enhance() : 0;
    if (level >= Mercenary::ENHANCE_MAX) {
        return;
    }
    // Stops at the levels left: if the maximum were 10, at level 8 a choice of 2 stays 2, as
    // min(3, 2) is 2.
    m_AfterEnchantLevel = std::min(m_AfterEnchantLevel + 1, Mercenary::ENHANCE_MAX - level);
    UpdateEnhance();
}

void NMercenaryDlg::OnClick_EnchantMax() {
    const NMercenaryInven* store = MercenaryStore();
    const int level = store ? store->Enhance() : 0;
    if (level >= Mercenary::ENHANCE_MAX) {
        return;
    }
    // Chooses all the levels left, which is at least 1 after the test above.
    m_AfterEnchantLevel = Mercenary::ENHANCE_MAX - level;
    UpdateEnhance();
}

void NMercenaryDlg::OnClick_Enhance() {
    const NMercenaryInven* store = MercenaryStore();
    if (!store) {
        return;
    }
    if (store->Enhance() >= Mercenary::ENHANCE_MAX) {
        NOkMessageBox::OpenNotice("Mercenary_Enhance_War_MaxLevel");
        return;
    }
    // Priced by the limited count and not by m_AfterEnchantLevel, so the price shown fits the
    // levels that TryEnhance sends.
    const int price = NMercenaryInven::GetEnhanceRuby(EnhanceLevels());
    if (NUserInstance::CheckWealthBalance(WealthType::Ruby, price, 2)) {
        NYSPriceDlg::OpenNYSPriceDlg(NUtil::Localize("Mercenary_Enhance"), NUtil::Localize("Mercenary_Enhance_Ask"),
                                     "", WealthType::Ruby, price, this, "TryEnhance", nullptr, "");
    }
}

// The level is tested and the count worked out again, since the store may have changed while the
// price dialog was open. The count travels as a single byte, so the levels left must not exceed
// 255.
void NMercenaryDlg::TryEnhance() {
    const NMercenaryInven* store = MercenaryStore();
    if (!store || store->Enhance() >= Mercenary::ENHANCE_MAX) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_MercenarySpawnEnhance(static_cast<std::uint8_t>(EnhanceLevels())));
    }
}

void NMercenaryDlg::OnClick_Help() {
    // The address is a setting: only an https page of the help host opens.
    if (!IsHelpAddress(sm_HelpUrl)) {
        eng::Log::Warning("Mercenary help address refused: " + sm_HelpUrl);
        return;
    }
    NWebPage::OpenWebPage(sm_HelpUrl, "", true);
}

// Shows the result of a settlement. The first amount and the difference go into the text, and the
// second is listed as the gold price. No operation is attached to the button, so this only
// informs.
void NMercenaryDlg::OpenSettlement(std::uint32_t v_profits_gold, std::uint32_t po_profits_gold) {
    NOkPriceDlg* price = NOkPriceDlg::Push();
    if (!price) {
        return;
    }
    price->m_strCaption = NUtil::Localize("Mercenary_Calcul_Complete");
    price->m_strBtnDesc = NUtil::Localize("Label_Button_OK");
    // Widened to signed 64 bits because the difference may be negative: 900 less 1000 gives -100,
    // where unsigned 32-bit arithmetic would wrap to 4294967196.
    const std::int64_t difference = static_cast<std::int64_t>(po_profits_gold) - v_profits_gold;
    // Shown as a positive percentage whatever the sign of the constant; a rate of -0.1 would read
    // as 10.
    const float tax = std::abs(Mercenary::PROFITS_TAX * 100.0f);
    price->m_strContent = eng::TextFormat::Format(NUtil::Localize("Mercenary_Calcul_Do_Ask"), v_profits_gold,
                                                  difference, tax);
    price->AddPrice(WealthType::Gold, static_cast<int>(po_profits_gold));
}
