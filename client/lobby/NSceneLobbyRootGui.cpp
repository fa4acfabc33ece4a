/*
 * Builds and runs the lobby's main screen: buttons, new marks, deck toggles, buff icons, the
 * package column and two folding side menus. RegisterTemplate creates the widget tree and fills
 * the screen's references, wiring buttons mostly by method name, so those names are part of the
 * contract. Awake subscribes to the session's display flags, Start hides the conditional widgets
 * and fills in the rest from the account stores, and Update repeats the package checks on a timer
 * and rests in between. Taps end in a dialog pushed on a manager, a scene change through the lobby
 * manager or the session's stage, or a notice box. Stores, managers and widgets may be absent at
 * any moment, so pointers are fetched anew in each call and tested before use.
 */
#include "client/lobby/NSceneLobbyRootGui.h"

#include "client/app/NAudioManager.h"
#include "client/app/NGameOptionGui.h"
#include "client/base/NConfigManager.h"
#include "client/base/NRealTimeAlarm.h"
#include "client/base/NUtil.h"
#include "client/battle/NLobbyGate.h"
#include "client/data/NAchieveData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NTimeViewListGui.h"
#include "client/heroes/NPanelAccountSkillListGui.h"
#include "client/items/books/NCollectionDlg.h"
#include "client/lobby/NBattleSelectDlgGui.h"
#include "client/lobby/NLobbyManager.h"
#include "client/lobby/NNetBuffInfoGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NNetBuffInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NCollectionInven.h"
#include "client/model/items/NItemInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NEventInven.h"
#include "client/model/social/NFriendInven.h"
#include "client/model/social/NNoticeBoardInven.h"
#include "client/model/social/NPostInven.h"
#include "client/modes/NUpdateUserInfoGui.h"
#include "client/modes/invade/NMercenaryDlg.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NSession.h"
#include "client/social/events/NEventTimeViewGui.h"
#include "client/social/events/pages/NEventBingGoDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/gui/GuiWidget.h"
#include "engine/platform/Device.h"
#include "engine/platform/GameServicesKit.h"
#include "engine/platform/Platform.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

// Shared by the Collection and LeftFolder marks; while the collection store does not exist the
// answer is false, so the marks stay dark rather than fail.
bool CollectionHasReward() {
    NCollectionInven* collection = NCollectionInven::sm_Instance.Get();
    return collection && collection->NewReward;
}

// A reference that resolves to nothing is skipped, which lets callers pass fields that a layout
// has left unset without testing them first.
void Show(const eng::Ref<eng::SceneObject>& object, bool show) {
    if (eng::SceneObject* live = object.Get()) {
        live->SetActive(show);
    }
}

void Reposition(const eng::Ref<eng::GuiGrid>& grid) {
    if (eng::GuiGrid* live = grid.Get()) {
        live->Reposition();
    }
}

NLobbyManager* Lobby() {
    return NLobbyManager::sm_Instance.Get();
}

// Takes text keys, not finished text: both the title and the message go through NUtil::Localize
// here. No handler is passed, so closing the box triggers nothing on this screen.
void Notify(const char* textKey) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(textKey), nullptr,
                                  "");
}

// Accepts 1 to 20 characters, all of them ASCII digits. "1234" passes; an empty text, "-5", "12 "
// or a 21-digit text fails. The characters are compared directly rather than with isdigit, so
// neither the locale nor a negative char value can change the answer.
bool IsDecimal(std::string_view text) {
    return !text.empty() && text.size() <= 20 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One daily package: how the package store finds it, the name on its detail bubble, its type, its button and
// where its detail bubble stands.
using ObjectField = eng::Ref<eng::SceneObject> NSceneLobbyRootGui::*;
// The button and its bubble position are kept as pointers to members, so the table holds no live
// objects and can be a constant; a screen applies them to itself with this->*.
struct DailyPackage {
    NSceneLobbyRootGui::PackageType type;
    int attendanceIndex;  // 0: found by the attendance kind instead
    const char* nameKey;
    ObjectField button;
    ObjectField detailPos;
};

// One row for each package that has a detail bubble. The seven-day packages open a dialog instead
// and have no row, so a search for their type finds nothing. A further daily package needs a row
// here as well as a button and position in RegisterTemplate, because UpdateDailyEvent,
// OpenPackageDetail and OnClick_PackageDetail all work from this table.
const DailyPackage kDailyPackages[] = {
    {NSceneLobbyRootGui::PackageType::RubySmall, NShopPackageInven::DRUBY_ATTEN_INDEX,
     "Product_NS_Shop_Daily_Ruby_Small", &NSceneLobbyRootGui::m_BtnPackageRubySmall,
     &NSceneLobbyRootGui::m_PosRubyDetail},
    {NSceneLobbyRootGui::PackageType::RubyBig, NShopPackageInven::DRUBY_BIG_ATTEN_INDEX,
     "Product_NS_Shop_Daily_Ruby_Big", &NSceneLobbyRootGui::m_BtnPackageRubyBig,
     &NSceneLobbyRootGui::m_PosRubyBigDetail},
    {NSceneLobbyRootGui::PackageType::RubySpecial, NShopPackageInven::DRUBY_SPECIAL_ATTEN_INDEX,
     "Product_NS_Shop_Daily_Ruby_Special", &NSceneLobbyRootGui::m_BtnPackageRubySpecial,
     &NSceneLobbyRootGui::m_PosRubySpecialDetail},
    {NSceneLobbyRootGui::PackageType::Gold, 0, "Product_NS_Shop_Daily_Gold",
     &NSceneLobbyRootGui::m_BtnPackageGold, &NSceneLobbyRootGui::m_PosGoldDetail},
};

// The pointer returned leads into the constant table and so stays valid for the whole run. It is
// null for a type without a row, such as SevenDay, and callers must test for that.
const DailyPackage* FindDailyPackage(NSceneLobbyRootGui::PackageType type) {
    for (const DailyPackage& package : kDailyPackages) {
        if (package.type == type) {
            return &package;
        }
    }
    return nullptr;
}

// An index above 0 picks the product by attendance index; the gold row carries 0 and is looked up
// by the DailyGold kind instead. The product can be null, and each caller tests it before use.
std::shared_ptr<const NProductData> LookUp(const DailyPackage& package) {
    return package.attendanceIndex > 0
               ? NShopPackageInven::GetProductDataFromAttenceIndex(package.attendanceIndex)
               : NShopPackageInven::GetProductDataFromAttenceType(
                     NAttendanceData::NAttendanceType::DailyGold);
}

// Null means there is no user yet, the product has no attendance attached, or the user has no
// record for it. The test for a value above 0 must come before the cast: a negative number turned
// unsigned would become a huge, unrelated id.
const NetAttendenceInfo* AttendanceOf(const NProductData& product) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    return user && product.m_Attendence > 0
               ? user->FindAttendenceInfo(static_cast<std::uint32_t>(product.m_Attendence))
               : nullptr;
}

// The local position is relative to the parent, so it is zeroed after the new parent is set; that
// puts the object exactly on the parent's own position.
void PlaceUnder(eng::SceneObject& object, eng::SceneObject& parent) {
    object.SetParent(&parent);
    object.SetLocalPosition({0.0f, 0.0f, 0.0f});
}

}  // namespace

// Publishes this screen as the current instance and subscribes its four display handlers. The
// handles kept here are what OnDestroy needs to end the subscriptions again.
void NSceneLobbyRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneLobbyRootGui>(this);
    const eng::Ref<NSceneLobbyRootGui> self(this);
    using Handler = void (NSceneLobbyRootGui::*)(bool);
    // The order of this table must match the one in OnDestroy: handle i is given back to flag i,
    // so swapping two rows in only one place would unsubscribe the wrong flags.
    const std::pair<NSession::DisplayFlag*, Handler> flags[] = {
        {&NSession::DidEventDisplay(), &NSceneLobbyRootGui::OnEventDisplay},
        {&NSession::DidSurvayEventDisplay(), &NSceneLobbyRootGui::OnSurvayEventDisplay},
        {&NSession::DidAdvSchoolDisplay(), &NSceneLobbyRootGui::OnAdvSchoolDisplay},
        {&NSession::DidNoticeEventDisplay(), &NSceneLobbyRootGui::OnNoticeEventDisplay},
    };
    // The loop runs to the number of handles while it indexes the table, so m_DisplayHandles must
    // not have more slots than there are rows here.
    for (std::size_t i = 0; i < m_DisplayHandles.size(); ++i) {
        const Handler handler = flags[i].second;
        // The callback is stored in the session, which can outlive this screen. It therefore holds
        // a reference and resolves it on each call; a raw this could dangle once the lobby is
        // gone.
        m_DisplayHandles[i] = flags[i].first->Subscribe([self, handler](bool show) {
            if (NSceneLobbyRootGui* screen = self.Get()) {
                (screen->*handler)(show);
            }
        });
    }
}

void NSceneLobbyRootGui::OnDestroy() {
    NSession::DisplayFlag* flags[] = {&NSession::DidEventDisplay(), &NSession::DidSurvayEventDisplay(),
                                      &NSession::DidAdvSchoolDisplay(), &NSession::DidNoticeEventDisplay()};
    for (std::size_t i = 0; i < m_DisplayHandles.size(); ++i) {
        flags[i]->Unsubscribe(m_DisplayHandles[i]);
    }
    // The instance is cleared only if it is still this screen. If a new lobby screen has run its
    // Awake before the old one is destroyed, the new registration must survive.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The grid is laid out after the button has been switched, so that the layout works with the
// button's new state; the other display handlers keep the same order.
void NSceneLobbyRootGui::OnEventDisplay(bool show) {
    Show(m_EventBtn, show);
    Reposition(m_gridTopMenu);
}

// A layout without a survey button leaves the top menu alone altogether, with no new layout of the
// grid.
void NSceneLobbyRootGui::OnSurvayEventDisplay(bool show) {
    if (m_SurvayEventBtn.Get()) {
        Show(m_SurvayEventBtn, show);
        Reposition(m_gridTopMenu);
    }
}

void NSceneLobbyRootGui::OnAdvSchoolDisplay(bool show) {
    Show(m_BtnSchool, show);
    Reposition(m_gridTopMenu);
}

void NSceneLobbyRootGui::OnNoticeEventDisplay(bool show) {
    Show(m_NoticeEventBtn, show);
    Reposition(m_gridTopMenu);
}

// Everything that depends on a condition is hidden first, and the update calls that follow show
// again what is due. The event, survey and notice buttons come back only through their display
// handlers.
void NSceneLobbyRootGui::Start() {
    for (const eng::Ref<eng::SceneObject>* hidden :
         {&m_EventBtn, &m_SurvayEventBtn, &m_NoticeEventBtn, &m_PackageShopBtn, &m_BtnPackageRubySmall,
          &m_BtnPackageRubyBig, &m_BtnPackageRubySpecial, &m_BtnPackageGold, &m_WgtPackageDetail,
          &m_BtnPackage7Day, &m_BtnPackage7DayRuby, &m_ObjPackageFx, &m_objSchoolFx}) {
        // Hiding has to come before the updates below. UpdateDailyEvent only ever switches the
        // daily package buttons on and skips those already on, so a button that started out
        // visible would stay so without its package having been checked.
        Show(*hidden, false);
    }
    if (NNetBuffInfoGui* detail = m_BuffDetail.Get()) {
        detail->Owner().SetActive(false);
    }
    // The story button's visibility is settled once, here. A lock that changes while the lobby is
    // open is caught by the check ChangeToStory makes on the tap.
    Show(m_BtnStoryObj, !NUserInstance::IsLockContent(NPolicyLockContent::StoryMode, false));
    UpdateSceneLobbyRootGui();
    UpdateNewMarks();
    UpdateBuff();
    // UpdateNewMarks ends early, before its own call of this, when the screen has no list of
    // marks. Calling it here keeps the battle mark right in that case too.
    OnBattleNew();
    Show(m_PackageShopBtn, true);
    Reposition(m_gridTopMenu);
    if (m_objTimeViewParent && m_objTimeViewList) {
        NGuiBase::AddChild(m_objTimeViewParent.Get(), *m_objTimeViewList, false);
    }
}

void NSceneLobbyRootGui::OnEnable() {
    // A hidden screen's second stood still; it goes on from where it stood.
    m_PackageCheck.Resume();
}

void NSceneLobbyRootGui::OnDisable() {
    m_PackageCheck.Pause(*this);
}

// The due time is compared with unscaled time, so pausing or slowing the game's time scale does
// not hold up the package checks.
void NSceneLobbyRootGui::Update() {
    // The package checks walk the shop's pages: between two checks the screen rests, woken at the next one.
    // The special-event mark is redrawn with the other marks, on the replies that change them.
    if (eng::Time::UnscaledTime() >= m_PackageCheck.next) {
        UpdatePackages();
    }
    // This must read the due time after the check above: UpdatePackages moves it forward, and
    // resting until the old value would mean resting until a moment already past.
    NRealTimeAlarm::RestUntil(*this, m_PackageCheck.next);
}

void NSceneLobbyRootGui::UpdatePackages() {
    // A check asked by an answer puts the next timed one a second later; an alarm set for the earlier one
    // only wakes the screen to rest again.
    m_PackageCheck.Restart(kPackageCheckSeconds);
    // The package updates below mark the grid as stale only when a button really changes, so a
    // check that finds nothing new costs no layout. The checks do not depend on each other's
    // results.
    UpdateEvent();
    UpdateEvent7Day();
    UpdateEvent7DayRuby();
    UpdateDailyEvent();
    UpdateEmphasis();
}

// Without the event store both the session's event flag and the burning mark keep their last
// state. With it, the flag is up while the count of enabled events is above 0.
void NSceneLobbyRootGui::UpdateEvent() {
    const NEventInven* events = NEventInven::sm_Instance.Get();
    if (!events) {
        return;
    }
    NSession::SetEventFlag(events->GetEnableEventListByTabCount() > 0);
    const NetEventInfo* burning = events->GetEnableEvent(NEventType::MultipleReward);
    // Two conditions must hold: the event is enabled and the present hour belongs to it. An
    // enabled event outside its hours leaves the adventure button unmarked, and a null event is
    // caught before IsEnableHour is asked.
    Show(m_objEventBurningAdvanture, burning && events->IsEnableHour(burning));
}

// The button shows only when the seven-day data is not flagged dirty and the package is enabled.
// Unlike the daily buttons, it can go again: the answer is applied in both directions on each
// check.
void NSceneLobbyRootGui::UpdateEvent7Day() {
    const NShopPackageInven& packages = NShopPackageInven::Instance();
    ShowInPackageGrid(m_BtnPackage7Day, !packages.Dirty7DayEvent && NShopPackageInven::IsEnable7Day());
    RepositionPackageGrid();
}

void NSceneLobbyRootGui::UpdateEvent7DayRuby() {
    const NShopPackageInven& packages = NShopPackageInven::Instance();
    ShowInPackageGrid(m_BtnPackage7DayRuby, !packages.Dirty7DayRuby && NShopPackageInven::IsEnable7DayRuby());
    RepositionPackageGrid();
}

// Lights the button of each bought daily package whose attendance is still within its days. A
// button whose product, purchase, attendance record or constants are missing stays as it is and is
// tried again at the next check.
void NSceneLobbyRootGui::UpdateDailyEvent() {
    const NConstants* constants = NConstants::sm_Instance.Get();
    for (const DailyPackage& package : kDailyPackages) {
        const eng::SceneObject* button = (this->*package.button).Get();
        // Once shown, a button stays for the lobby's life, even after its period has passed: a shown one
        // needs no look-up.
        if (button && button->ActiveSelf()) {
            continue;
        }
        const auto product = LookUp(package);
        if (!product || !NShopPackageInven::IsBought(product->m_ProductIndex)) {
            continue;
        }
        const NetAttendenceInfo* attendance = AttendanceOf(*product);
        // The limit is inclusive: if the maximum were 28, day 28 would still show the button and
        // day 29 would not bring it up.
        if (attendance && constants && attendance->Day <= constants->GetAttendenceDayMax(false)) {
            ShowInPackageGrid(this->*package.button, true);
        }
    }
    RepositionPackageGrid();
}

// Compares the button's own switch with the wanted state and records a change for
// RepositionPackageGrid. Package buttons have to be switched through here; setting one active
// directly would leave the column with a gap or an overlap until something else lays it out.
void NSceneLobbyRootGui::ShowInPackageGrid(const eng::Ref<eng::SceneObject>& button, bool show) {
    eng::SceneObject* live = button.Get();
    if (live && live->ActiveSelf() != show) {
        live->SetActive(show);
        m_PackageGridStale = true;
    }
}

void NSceneLobbyRootGui::RepositionPackageGrid() {
    // The package buttons are checked every frame; the grid is laid out again only when one came or went.
    if (m_PackageGridStale) {
        Reposition(m_gridPackage);
        m_PackageGridStale = false;
    }
}

// Gives two lines for the bubble, the package's name and its period, or an empty string when the
// product, attendance record or constants are missing. OpenPackageDetail takes the empty string as
// "do not open".
std::string NSceneLobbyRootGui::PackageDetailText(PackageType type, const std::string& nameKey) {
    const DailyPackage* package = FindDailyPackage(type);
    const auto product = package ? LookUp(*package) : nullptr;
    const NetAttendenceInfo* attendance = product ? AttendanceOf(*product) : nullptr;
    const NConstants* constants = NConstants::sm_Instance.Get();
    if (!attendance || !constants) {
        return {};
    }
    const int dayMax = constants->GetAttendenceDayMax(false);
    int dayTotal = dayMax;
    if (type != PackageType::Gold) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        const auto row =
            data ? data->FindAttendanceDataMap(static_cast<std::uint32_t>(product->m_Attendence)) : nullptr;
        // The ruby packages count against the number of steps in their own attendance row. A
        // missing row, or one without steps, keeps the general maximum, as the gold package does
        // without looking.
        if (row && !row->m_Step.empty()) {
            dayTotal = static_cast<int>(row->m_Step.size());
        }
    }
    const int day = attendance->Day;
    // Today still counts as remaining until its reward has been taken. With 28 days in total on
    // day 5, that gives 28 - 5 + 1 = 24 before the reward and 23 after it.
    const int remaining = dayTotal - day + (attendance->TodayRewarded ? 0 : 1);
    std::string period;
    // The cases run from latest to earliest: past the maximum the period is over, on the maximum
    // with today's reward taken it is complete, and otherwise the count is shown. On day 28 of 28
    // with the reward still waiting, the last case applies and shows 1.
    if (day > dayMax) {
        period = NUtil::Localize("FormatShopDaily_PeriodEnd");
    } else if (day == dayMax && attendance->TodayRewarded) {
        period = NUtil::Localize("FormatShopDaily_PeriodComplete");
    } else {
        period = eng::TextFormat::Format(NUtil::Localize("FormatShopDaily_PeriodTime"), remaining);
    }
    return NUtil::Localize(nameKey) + "\n" + period;
}

// Opens the shared bubble for one daily package. The type is remembered even when the bubble can't
// open, because OnClick_PackageDetail later decides from it which product the shop should start
// with.
void NSceneLobbyRootGui::OpenPackageDetail(PackageType type) {
    const DailyPackage* package = FindDailyPackage(type);
    eng::SceneObject* bubble = m_WgtPackageDetail.Get();
    eng::SceneObject* position = package ? (this->*package->detailPos).Get() : nullptr;
    eng::GuiLabel* label = m_TxPackageRemainTime.Get();
    // The test of package has to stand before the expression that reads its button member, since a
    // type without a row gives a null pointer there.
    if (bubble && position && package && (this->*package->button).Get() && label) {
        const std::string text = PackageDetailText(type, package->nameKey);
        if (!text.empty()) {
            label->SetText(text);
            bubble->SetActive(true);
            // One bubble serves all the daily packages, so on each opening it is moved to the
            // position that belongs to the touched button.
            PlaceUnder(*bubble, *position);
        }
    }
    m_CurPackageType = type;
    if (NNetBuffInfoGui* detail = m_BuffDetail.Get()) {
        // Only one of the two bubbles should be open at a time; OnClick_Buff closes the package
        // bubble in the same way.
        detail->Owner().SetActive(false);
    }
}

// Leads from the open bubble to the package shop, with the product of the last opened package as
// the starting tab. If that product can't be found, the shop still opens and LastTabIndex keeps
// its earlier value.
void NSceneLobbyRootGui::OnClick_PackageDetail() {
    NSession* session = NSession::sm_Session();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!session || !manager) {
        return;
    }
    if (const DailyPackage* package = FindDailyPackage(m_CurPackageType)) {
        if (const auto product = LookUp(*package)) {
            NShopPackageInven::Instance().LastTabIndex = product->m_ProductIndex;
        }
    }
    // LoadToSceneStage takes no target, so the destination has to be stored in the session before
    // it is called.
    session->SetToSceneStage(NSceneStage::SceneStage_ShopPackage);
    manager->LoadToSceneStage();
}

// Closes any open bubble through the camera-drag handler before the dialog goes up, so none is
// left standing behind it.
void NSceneLobbyRootGui::OpenSevenDayDialog(PackageType type, const char* path) {
    OnClick_CamDragGui();
    m_CurPackageType = type;
    PushOnCurrent(path);
}

void NSceneLobbyRootGui::OnClick_Package7Day() {
    OpenSevenDayDialog(PackageType::SevenDay, kPackage7DayPath);
}

void NSceneLobbyRootGui::OnClick_Package7DayRuby() {
    OpenSevenDayDialog(PackageType::SevenDayRuby, kPackage7DayRubyPath);
}

// Sets the two attention effects, each on its own: the school effect needs the achievement store,
// the package effect only its object.
void NSceneLobbyRootGui::UpdateEmphasis() {
    const NAchieveInven* achievements = NAchieveInven::sm_Instance.Get();
    if (eng::SceneObject* schoolFx = m_objSchoolFx.Get(); schoolFx && achievements) {
        // The first school mission still running; the effect stays off while it is the one last seen.
        const NAchieveInven::AchieveInstance* open = nullptr;
        int openId = 0;
        for (const auto& [id, instance] : achievements->AchieveInstances()) {
            // An instance without a unit is treated as state None, the same as a mission that is
            // still running, so it can be picked as the open one.
            const NAchieveState state = instance.Unit ? instance.Unit->state : NAchieveState::None;
            if (state == NAchieveState::None && instance.m_Data &&
                instance.m_Data->m_AchieveType == NAchieveType::School) {
                open = &instance;
                openId = id;
                break;
            }
        }
        // Both the mission and its step must match what was last seen. If mission 12 was seen at
        // step 1 and now stands at step 2, the effect lights again. A negative stored index never
        // matches, and with no open mission the effect is off whatever is stored.
        const bool seen = open && NConfigManager::LastSchoolIndex() >= 0 &&
                          NConfigManager::LastSchoolIndex() == openId &&
                          NConfigManager::LastSchoolStep() == open->Step();
        schoolFx->SetActive(open && !seen);
    }
    if (eng::SceneObject* packageFx = m_ObjPackageFx.Get()) {
        packageFx->SetActive(!NShopPackageInven::IsBuyArchivePackage());
    }
}

// Joins the nickname and account number as "Hero(42)". The label interprets markup, so the
// nickname is escaped; otherwise markup typed into a name would be rendered. An account text that
// is not plain digits is dropped, which leaves "Hero()".
std::string NSceneLobbyRootGui::HeaderName(std::string_view nickname, std::string_view accountNumber) {
    return eng::TextFormat::Format("{0}({1})", eng::GuiLabel::EscapeMarkup(nickname),
                                   IsDecimal(accountNumber) ? std::string(accountNumber) : std::string());
}

// Redraws what depends on the selected deck and the user: the deck toggle, the empty-deck warning
// and the header. Start and SelectDeck both call it.
void NSceneLobbyRootGui::UpdateSceneLobbyRootGui() {
    // Without a session the number is 0, which the clamp raises to 1. The result is always 1 to 3,
    // so subtracting 1 for the toggle's index can't wrap around.
    const int troopsNo = std::clamp(NSession::sm_Session() ? NCardTroopInven::SelectedTroopsNo() : 0, 1, 3);
    if (static_cast<std::size_t>(troopsNo) <= m_TroopToggles.size()) {
        if (eng::GuiToggle* toggle = m_TroopToggles[static_cast<std::size_t>(troopsNo - 1)].Get()) {
            // Setting the toggle does not select the deck again: the template hooks the deck
            // choice to a button under the toggle, not to the toggle's change.
            toggle->Set(true);
        }
    }
    bool anyHero = false;
    if (NSession::sm_Session()) {
        for (const auto& card :
             NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_Base, troopsNo)) {
            // A slot counts only if it holds a card and that card has its data, so a deck of empty
            // slots still raises the warning. The warning also shows when there is no session,
            // since no hero can be found then.
            anyHero = anyHero || (card && card->CardData());
        }
    }
    Show(m_DeckWarnObj, !anyHero);
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (NUpdateUserInfoGui* header = m_UserInfoGui.Get(); header && user) {
        header->SetUserNickName(HeaderName(user->m_NickName(), NConfigManager::LastSessionKey()));
        header->SetUserLevel(std::to_string(user->UserLevel()));
        header->UpdateGui();
    }
    Show(m_BtnGameCenter, false);
    // Shown regardless of the login state, because the button serves both cases:
    // OnClick_GooglePlay starts a sign-in for a player without an account there and opens the
    // achievements for the others.
    Show(m_BtnGooglePlay, true);
    Show(m_ItemBookBtn, false);
}

// Answers for one mark from the store that owns the matter. A store that does not exist yet counts
// as nothing new, so this can be asked at any point of the lobby's start.
bool NSceneLobbyRootGui::IsNewMark(NewMarkType type) {
    switch (type) {
        case NewMarkType::WebNotice:
            // Lit while the board holds a stamp newer than the one the player last saw.
            return NNoticeBoardInven::sm_Instance &&
                   NNoticeBoardInven::GetLatestStamp() > NConfigManager::latest_stamp();
        case NewMarkType::ItemCombine:
            return NItemInven::Instance().IsItemCombinePossible();
        case NewMarkType::Collection:
        // The collection button sits inside the left folder, so the folder's mark gives the same
        // answer and tells the player about it while the folder is closed. News from friends
        // lights both marks as well.
        case NewMarkType::LeftFolder: {
            const NFriendInven* friends = NFriendInven::sm_Instance.Get();
            return CollectionHasReward() || (friends && friends->IsNew());
        }
        case NewMarkType::Card:
            return NCardTroopInven::TroopDic().IsNewCardInTroopInven();
        case NewMarkType::Achieve: {
            const NAchieveInven* achievements = NAchieveInven::sm_Instance.Get();
            return achievements && achievements->IsRemainAchieveComplete();
        }
        // The union of the Achieve and AdvSchool marks: it lights if either of them would.
        case NewMarkType::AchieveQuick: {
            const NAchieveInven* achievements = NAchieveInven::sm_Instance.Get();
            return achievements &&
                   (achievements->IsRemainAchieveComplete() || achievements->IsRemainAdvSchoolComplete());
        }
        case NewMarkType::AdvSchool: {
            const NAchieveInven* achievements = NAchieveInven::sm_Instance.Get();
            return achievements && achievements->IsRemainAdvSchoolComplete();
        }
        case NewMarkType::Item:
            return NItemInven::Instance().IsNewItemInItemInven();
        case NewMarkType::SummonShop:
            return NShopInven::Instance().IsFreeSummonProduct();
        case NewMarkType::Guild: {
            const NGuildInven* guild = NGuildInven::sm_Instance.Get();
            return guild && guild->IsNew;
        }
        case NewMarkType::PackageShop:
            return NShopPackageInven::IsNotifyArchivePackage();
        case NewMarkType::Package7Day:
            return NShopPackageInven::IsNotify7Day();
        case NewMarkType::Package7DayRuby:
            return NShopPackageInven::IsNotify7DayRuby();
        case NewMarkType::Post: {
            const NPostInven* post = NPostInven::sm_Instance.Get();
            return post && post->IsUnreadPost();
        }
        case NewMarkType::Friend: {
            const NFriendInven* friends = NFriendInven::sm_Instance.Get();
            return friends && friends->IsNew();
        }
        case NewMarkType::SpecialEvent: {
            NEventInven* events = NEventInven::sm_Instance.Get();
            return events && events->IsAnyRewardDue();
        }
        case NewMarkType::AccountSkill: {
            const NUserInstance* user = NUserInstance::sm_Instance.Get();
            // Asks about the skill after the current one: with a skill index of 4, the mark lights
            // if skill 5 can be activated.
            return user && user->IsActivePossibleASkill(static_cast<int>(user->SkillIndex()) + 1);
        }
        default:
            // The marks of the daily packages never light; the questions behind the others are not
            // answered by their stores yet, so their marks stay dark.
            return false;
    }
}

// Refreshes the package checks at once and then sets every mark. The package part comes before the
// early return, so a screen without marks still gets its package buttons updated.
void NSceneLobbyRootGui::UpdateNewMarks() {
    UpdatePackages();
    if (!m_NewMarks) {
        return;
    }
    // Slot i of the list is read as enum value i, so the list must be filled in the enum's order.
    // Taking the smaller of the two sizes covers a list with fewer marks than kinds, as well as
    // one with extra entries at its end.
    const std::size_t count = std::min(m_NewMarks->size(), static_cast<std::size_t>(NewMarkType::Max));
    for (std::size_t i = 0; i < count; ++i) {
        if (eng::SceneObject* mark = (*m_NewMarks)[i].Get()) {
            mark->SetActive(IsNewMark(static_cast<NewMarkType>(i)));
        }
    }
    // The battle mark is an object of its own, outside the enum and the list, and needs its
    // separate update.
    OnBattleNew();
}

// Lights the mark for either reason, an open raid or a waiting road-trial reward; a missing store
// simply does not contribute its reason.
void NSceneLobbyRootGui::OnBattleNew() {
    if (eng::SceneObject* mark = m_objBattleNew.Get()) {
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        const NRoadTrialInven* roadTrial = NRoadTrialInven::sm_Instance.Get();
        mark->SetActive((user && user->ShowRaid()) || (roadTrial && roadTrial->NewRewardFlag));
    }
}

// Matches each buff icon to the buff the account now holds, and shows the icon only if there is
// one. With no buff store at all, every icon is hidden.
void NSceneLobbyRootGui::UpdateBuff() {
    NNetBuffInven* buffs = NNetBuffInven::sm_Instance.Get();
    for (const BuffInfo& entry : m_BuffInfos) {
        NNetBuffInfoGui* info = entry.m_Gui.Get();
        // The widget's own type string comes first; the type stored in the entry is the fallback
        // for an entry that has just an object and no widget.
        const NBuffType type = info ? info->StrToBuffType() : entry.m_BuffType;
        const NNetBuffInven::NNetBuffInstance* buff = buffs ? buffs->FindBuff(type) : nullptr;
        if (info) {
            // The widget is handed this method's name as the call to make when its countdown ends,
            // so that an expired buff is looked up again and its icon goes. Renaming the method
            // means changing this string too.
            info->Set(buff, this, "UpdateBuff");
        }
        eng::SceneObject* shown = info ? &info->Owner() : entry.m_Object.Get();
        if (shown) {
            shown->SetActive(buff != nullptr);
        }
    }
    // The icons above are switched directly, without marking the grid as stale, so the layout is
    // run here unconditionally.
    Reposition(m_gridPackage);
}

// Switches off only toggles that are on. The folding itself follows from the toggle's change
// handler, which leads to Folder; an already closed side is left alone and so replays neither its
// slide nor its sound.
void NSceneLobbyRootGui::CloseTgFolder() {
    for (const eng::Ref<eng::GuiToggle>* toggle : {&m_TgFolder, &m_TgRtFolder}) {
        if (eng::GuiToggle* live = toggle->Get(); live && live->Value()) {
            live->Set(false);
        }
    }
}

// Opens or folds one side menu: arrows, toggle position, slide, fade and sound. Both sides share
// this code, with right picking the set of members. Without the menu's group nothing happens, not
// even a change of the remembered state.
void NSceneLobbyRootGui::Folder(bool show, bool right) {
    eng::SceneObject* group = (right ? m_RtFolderObj : m_FolderObj).Get();
    if (!group) {
        return;
    }
    const auto& arrows = right ? m_RtSideArrow : m_sideArrow;
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        // Even arrows show while the menu is folded, odd ones while it is open. With show true,
        // index 0 gives true != true, so it is hidden, and index 1 gives false != true, so it is
        // shown.
        Show(arrows[i], (i % 2 == 0) != show);
    }
    eng::GuiToggle* toggle = (right ? m_TgRtFolder : m_TgFolder).Get();
    if (const eng::SceneObject* rest = (right ? m_TgRtDefault : m_TgDefault).Get(); toggle && rest) {
        toggle->Owner().SetLocalPosition(rest->LocalPosition());
    }
    // Held by reference because the state of the chosen side is written back at the end. It must
    // keep the old value until the slide has been decided, since that compares the request with
    // it.
    bool& open = right ? m_RtOpenFolder : m_OpenFolder;
    const eng::SceneObject* target =
        (show ? (right ? m_objRtFolderShow : m_objFolderShow) : (right ? m_objRtFolderHide : m_objFolderHide))
            .Get();
    if (target) {
        const eng::Vector3 from = group->LocalPosition();
        const eng::Vector3 to = target->LocalPosition();
        eng::GuiTweenPosition* slide = group->GetComponent<eng::GuiTweenPosition>();
        // A folder asked for the state it already has jumps there; a change slides along x.
        if (show == open || !slide) {
            group->SetLocalPosition({to.x, from.y, to.z});
        } else {
            // The slide starts from where the group stands now, not from the opposite end, so a
            // tap in the middle of a slide turns it round without a jump. Only x moves: the left
            // menu travels from -900 to -370 when it opens.
            slide->SetFrom(from);
            slide->SetTo({to.x, from.y, from.z});
            // One tween component serves both directions, so after its ends have been changed it
            // is rewound before it plays again.
            slide->ResetToBeginning();
            slide->PlayForward();
        }
    }
    if (eng::GuiTweenAlpha* fade = (right ? m_TwAlphaRight : m_TwAlphaLeft).Get()) {
        const eng::GuiWidget* widget = fade->Owner().GetComponent<eng::GuiWidget>();
        // The fade also starts from the present alpha. Without a widget to read it from, it
        // assumes the far end: 0 when opening, 1 when folding.
        fade->SetFrom(widget ? widget->Alpha() : (show ? 0.0f : 1.0f));
        fade->SetTo(show ? 1.0f : 0.0f);
        // When folding, the fade waits 0.3 seconds while the template's slide takes 0.2, so the
        // menu has slid out before it starts to fade. On opening both start together.
        fade->SetDelay(show ? 0.0f : 0.3f);
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    open = show;
    NAudioManager* audio = NAudioManager::sm_Instance.Get();
    // Both clips are members, so the reference binds to one of them without a copy. With no audio
    // manager or no clip assigned, the menu moves silently.
    if (const std::shared_ptr<eng::AudioClip>& clip = show ? m_OpenSound : m_CloseSound; audio && clip) {
        audio->Play(clip, eng::Vector3(0.0f), Owner().Name(), NAudioManager::AudioKind::oneshot);
    }
}

void NSceneLobbyRootGui::FolderIcon(bool show) {
    Folder(show, false);
}
void NSceneLobbyRootGui::RightFolderIcon(bool show) {
    Folder(show, true);
}

// A missing toggle reads as off, which folds the left menu; the right handler does the same for
// its side.
void NSceneLobbyRootGui::OnToggle_Folder() {
    FolderIcon(m_TgFolder && m_TgFolder->Value());
}

void NSceneLobbyRootGui::OnToggle_RtFolder() {
    RightFolderIcon(m_TgRtFolder && m_TgRtFolder->Value());
}

// Pushes onto the manager of the current scene, whatever it is, while PushOnLobby needs the lobby
// manager. Either does nothing when its manager is absent.
void NSceneLobbyRootGui::PushOnCurrent(const char* path) {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NSceneLobbyRootGui::PushOnLobby(const char* path) {
    if (NLobbyManager* lobby = Lobby()) {
        lobby->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
    }
}

// The choice dialog is opened through a hook that may be unset; the side menus fold in either
// case. The shop and book choices work the same way.
void NSceneLobbyRootGui::OnClick_ComposeChoice() {
    if (sm_OpenComposeChoice) {
        sm_OpenComposeChoice();
    }
    CloseTgFolder();
}

// Writes one handler for each scene entry that needs no check of its own: it passes the tap to the
// lobby manager and ignores it if there is none. The first argument becomes a method that the
// template's buttons refer to by name, so it has to stay in step with the strings there.
#define NLOBBY_FORWARD(Handler, Operation)    \
    void NSceneLobbyRootGui::Handler() {      \
        if (NLobbyManager* lobby = Lobby()) { \
            lobby->Operation();               \
        }                                     \
    }
NLOBBY_FORWARD(ChangeToAchievement, ChangeToAchieve)
NLOBBY_FORWARD(ChangeToShop, ChangeToShop)
NLOBBY_FORWARD(ChangeToSummonShop, ChangeToSummonShop)
NLOBBY_FORWARD(ChangeToCompose, ChangeToCompose)

NLOBBY_FORWARD(ChangeToSpecialCompose, ChangeToSpecialCompose)
NLOBBY_FORWARD(ChangeToHero, ChangeToHero)
NLOBBY_FORWARD(ChangeToItem, ChangeToItem)
NLOBBY_FORWARD(ChangeToFriend, ChangeToFriend)
NLOBBY_FORWARD(ChangeToBooks, ChangeToBooks)
NLOBBY_FORWARD(ChangeToRune, ChangeToRune)
NLOBBY_FORWARD(ChangeToInvade, ChangeToInvade)
NLOBBY_FORWARD(ChangeToMulti, ChangeToMulti)
NLOBBY_FORWARD(ChangeToItemMake, ChangeToItemMake)
NLOBBY_FORWARD(ChangeToItemBook, ChangeToItemBook)
NLOBBY_FORWARD(ChangeToInfinity, ChangeToInfinity)
// The inventory button leads to the invasion screen, as it always has.
NLOBBY_FORWARD(ChangeToInventory, ChangeToInvade)
#undef NLOBBY_FORWARD

void NSceneLobbyRootGui::ChangeToAventure() {
    if (NLobbyManager* lobby = Lobby()) {
        lobby->ChangeToAventure(false);
    }
}

void NSceneLobbyRootGui::ChangeToStory() {
    if (NUserInstance::IsLockContent(NPolicyLockContent::StoryMode, true)) {
        return;
    }
    if (NLobbyManager* lobby = Lobby()) {
        lobby->ChangeToStory();
    }
}

void NSceneLobbyRootGui::ChangeToGuild() {
    if (!NLobbyGate::CheckGuildEntry()) {
        return;
    }
    if (NLobbyManager* lobby = Lobby()) {
        lobby->ChangeToGuild();
    }
}

// Outside the editor the tap ends in a notice box, and only in the editor does it reach the lobby
// manager. ChangeToQuest has the same shape with another message.
void NSceneLobbyRootGui::ChangeToTrade() {
    if (!NLobbyGate::IsEditor()) {
        Notify("Message_Common_ComingSoon");
    } else if (NLobbyManager* lobby = Lobby()) {
        lobby->ChangeToTrade();
    }
}

void NSceneLobbyRootGui::ChangeToQuest() {
    if (!NLobbyGate::IsEditor()) {
        Notify("Message_Plase_To_Update");
    } else if (NLobbyManager* lobby = Lobby()) {
        lobby->ChangeToQuest();
    }
}

void NSceneLobbyRootGui::ChangeToConquest() {
    Notify("Message_Common_ComingSoon");
}
void NSceneLobbyRootGui::ChangeToDaysDungeon() {
    Notify("Message_Common_ComingSoon");
}
void NSceneLobbyRootGui::ChangeToLobbyNotice() {
    CloseTgFolder();
}
void NSceneLobbyRootGui::ChangeToEvent() {
    CloseTgFolder();
}

void NSceneLobbyRootGui::OnClick_OpenPostDlg() {
    PushOnCurrent("bundle/gui/post/NPostBoxPrefab.prefab");
    CloseTgFolder();
}

void NSceneLobbyRootGui::OnClick_SpecialEvent() {
    PushOnCurrent("bundle/gui/event/NEventDlg.prefab");
    CloseTgFolder();
}

void NSceneLobbyRootGui::OnClick_ShopChoice() {
    if (sm_OpenShopChoice) {
        sm_OpenShopChoice();
    }
    CloseTgFolder();
}

void NSceneLobbyRootGui::OnClick_BookChoice() {
    if (sm_OpenBookChoice) {
        sm_OpenBookChoice();
    }
    CloseTgFolder();
}

void NSceneLobbyRootGui::OnClick_OpenCollection() {
    PushOnCurrent(NCollectionDlg::kPath);
    CloseTgFolder();
}

void NSceneLobbyRootGui::OnClick_AchieveDlg() {
    PushOnLobby("bundle/gui/achievement/NAchievementDlgPrefab.prefab");
    CloseTgFolder();
}

void NSceneLobbyRootGui::OnClick_AdvSchoolDlg() {
    PushOnLobby("bundle/gui/achievement/NPanelAdvSchoolDlgPrefab.prefab");
    CloseTgFolder();
}

// The dialog opens only if the user has a default attendance board and that board carries its net
// record; otherwise the tap just folds the side menus.
void NSceneLobbyRootGui::OnClick_OpenAttendence() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const NUserInstance::AttendenceInstance* board =
        user ? user->FindAttendence(NAttendanceData::NAttendanceType::Default) : nullptr;
    if (board && board->net) {
        PushOnLobby("bundle/gui/achievement/NAttendanceDlgPrefab.prefab");
    }
    CloseTgFolder();
}

// A live option dialog blocks a second one, so repeated taps do not stack copies.
void NSceneLobbyRootGui::OnClick_OpenOption() {
    if (!NGameOptionGui::sm_Instance) {
        PushOnLobby("bundle/gui/etc/NGameOptionDlgPreFab.prefab");
    }
    CloseTgFolder();
}

// The address belongs to the page component inside the dialog, so the dialog has to be pushed
// before it can be set. If the manager, the dialog or the component is missing, no address is set
// and only the folders close.
void NSceneLobbyRootGui::OnClick_OpenHelp() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* dialog =
        manager ? manager->PushDialog(NWebPage::kPrefabPath, GameLoad::CachingType::Mortality_LoadStep)
                : nullptr;
    if (NWebPage* page = dialog ? dialog->GetComponent<NWebPage>() : nullptr) {
        // The account number goes into the address encoded, and only a https help host is opened.
        page->SetURL(NGameOptionGui::FaqPageUrl(NConfigManager::LastSessionKey()), true);
    }
    CloseTgFolder();
}

// Uses the battle menu prefab assigned to the screen if there is one, and the fixed path
// otherwise. While the battle dialog is already open the tap is dropped entirely, folders
// included.
void NSceneLobbyRootGui::OnClick_Battle() {
    if (NBattleSelectDlgGui::sm_Instance) {
        return;
    }
    NLobbyManager* lobby = Lobby();
    if (lobby) {
        if (m_BattleMenuDlgPrefab) {
            lobby->PushDialog(m_BattleMenuDlgPrefab);
        } else {
            lobby->PushDialog(kBattleMenuPath, GameLoad::CachingType::Mortality_LoadStep);
        }
    }
    CloseTgFolder();
}

// Unlike OnClick_PackageDetail, this leaves LastTabIndex as it is, so no particular product is
// asked for.
void NSceneLobbyRootGui::OnClick_PackageShop() {
    NSession* session = NSession::sm_Session();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (session && manager) {
        session->SetToSceneStage(NSceneStage::SceneStage_ShopPackage);
        manager->LoadToSceneStage();
    }
}

// Closes both detail bubbles. It also runs from OpenSevenDayDialog, and by name from the buff
// bubble when its countdown ends, so its name must stay as the string in OnClick_Buff has it.
void NSceneLobbyRootGui::OnClick_CamDragGui() {
    Show(m_WgtPackageDetail, false);
    if (NNetBuffInfoGui* detail = m_BuffDetail.Get()) {
        detail->Owner().SetActive(false);
    }
}

// Opens the buff bubble for a touched icon. An icon without a buff instance is ignored, and the
// package bubble is closed first, so that only one of the two is up.
void NSceneLobbyRootGui::OnClick_Buff(NNetBuffInfoGui* info) {
    if (!info || !info->m_Inst) {
        return;
    }
    Show(m_WgtPackageDetail, false);
    NNetBuffInfoGui* detail = m_BuffDetail.Get();
    if (!detail) {
        return;
    }
    // The bubble counts down the same buff, and closes both bubbles when it runs out.
    detail->Owner().SetActive(true);
    detail->Set(&*info->m_Inst, this, "OnClick_CamDragGui");
    eng::SceneObject* position = info->m_DetailPos.Get();
    // An icon without a detail position of its own gets the bubble placed on the icon itself.
    PlaceUnder(detail->Owner(), position ? *position : info->Owner());
}

// Stores the new deck, redraws the screen and respawns the lobby's heroes. Choosing the deck
// already selected returns at once, which spares the respawn.
void NSceneLobbyRootGui::SelectDeck(int troopsNo) {
    if (NSession::sm_Session()) {
        if (NCardTroopInven::SelectedTroopsNo() == troopsNo) {
            return;
        }
        // The number has to be stored before the redraw, because UpdateSceneLobbyRootGui reads it
        // back from the troop inventory. Without a session nothing is stored, and the redraw falls
        // back to deck 1.
        NCardTroopInven::SetSelectedTroopsNo(troopsNo);
    }
    UpdateSceneLobbyRootGui();
    if (NLobbyManager* lobby = Lobby()) {
        lobby->SpawnMainTroops();
    }
}

// The check for a live instance keeps a quick second tap from stacking another dialog; the bingo
// and mercenary handlers have the same guard.
void NSceneLobbyRootGui::OnClick_OpenAccountSkillDlg() {
    if (NPanelAccountSkillListGui::sm_Instance) {
        return;
    }
    PushOnCurrent(kAccountSkillPath);
}

void NSceneLobbyRootGui::OnClick_OpenBingGo() {
    if (NEventBingGoDlg::sm_Instance) {
        return;
    }
    PushOnCurrent(kBingGoPath);
}

void NSceneLobbyRootGui::OnClick_Mecenary() {
    if (NUserInstance::IsLockContent(NPolicyLockContent::Mercenary, true) || NMercenaryDlg::sm_Instance) {
        return;
    }
    PushOnCurrent(kMercenaryPath);
    CloseTgFolder();
}

void NSceneLobbyRootGui::OnClick_SurvayEvent() {
    if (NAchieveInven* achievements = NAchieveInven::sm_Instance.Get()) {
        achievements->UpdateAchieveCondition(NAchieveDetailType::Survey, 0, 1);
    }
    if (sm_SurveyUrl.starts_with("https://")) {
        eng::Platform::GetDevice().OpenUrl(sm_SurveyUrl);
    }
}

// A player neither logged in nor linked there is sent to the sign-in and the call ends, so the
// achievements need another tap afterwards. Either of the two states is enough to open them
// directly.
void NSceneLobbyRootGui::OnClick_GooglePlay() {
    if (!NPlatformLoginManager::IsLoginAtPlatformCode(PlatformCode::AOS) &&
        !NPlatformLoginManager::IsLinkedAtPlatformCode(PlatformCode::AOS)) {
        if (NPlatformLoginManager* login = NPlatformLoginManager::sm_Instance.Get()) {
            login->SignIn(PlatformCode::AOS, true, 0.0f);
        }
        return;
    }
    eng::Platform::GetGameServices().ShowAchievements();
}

// The action is left in the session before the scene change is asked for, so that it is already in
// place when the invasion scene takes over.
void NSceneLobbyRootGui::OnClick_InvadeNotifyOk() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetSessionAction(NSessionAction::SessionAction_InvadeLog);
    }
    ChangeToInvade();
}

namespace {

// The lobby's countdowns: how long the boost event still runs today, its boosts in a tooltip on a touch.
void AddTimeViews(eng::SceneObject& root) {
    eng::SceneObject* holder = eng::SceneObject::Create("TimeViewList", &root);
    holder->SetLocalPosition({-540.0f, 0.0f, 0.0f});
    auto* list = holder->AddComponent<NTimeViewListGui>();
    eng::SceneObject* object = eng::SceneObject::Create("EventBurning", holder);
    auto* sprite = object->AddComponent<eng::GuiSprite>();
    sprite->SetDimensions(160, 60);
    sprite->SetDepth(1);
    // The touch needs a collider of the sprite's size, so the dimensions are set before it and the
    // button component is added to the same object.
    sprite->SetCollider(true);
    auto* view = object->AddComponent<NEventTimeViewGui>();
    view->m_EventType = NEventType::MultipleReward;
    view->m_lbTimer = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, "lbTimer", 0.0f));
    // The handler keeps references instead of raw pointers: it is stored in the button and may run
    // when the list or the view no longer exists.
    object->AddComponent<eng::GuiButton>()->onClick.emplace_back(
        [list = eng::Ref<NTimeViewListGui>(list), view = eng::Ref<NTimeViewGui>(view)] {
            if (list) {
                list->OnClick_Detail(view.Get());
            }
        });
}

// The two folding side menus: a toggle at its rest place unfolds a column of buttons that slides in from
// beyond the screen's edge and fades in, and folds it back.
struct FolderSide {
    const char* toggle;
    const char* caption;
    // The name of a screen method, called when the toggle changes; it has to lead to Folder for
    // the same side.
    const char* onToggle;
    float toggleX;
    float toggleY;
    // Used twice, for the folded anchor and for the menu's starting place, so that the menu begins
    // exactly where folding will return it.
    float hiddenX;
    float shownX;
    float top;
    eng::Ref<eng::GuiToggle> NSceneLobbyRootGui::*toggleRef;
    eng::Ref<eng::SceneObject> NSceneLobbyRootGui::*rest;
    eng::Ref<eng::SceneObject> NSceneLobbyRootGui::*group;
    eng::Ref<eng::SceneObject> NSceneLobbyRootGui::*hide;
    eng::Ref<eng::SceneObject> NSceneLobbyRootGui::*show;
    eng::Ref<eng::GuiTweenAlpha> NSceneLobbyRootGui::*fade;
    // Filled in pairs, the opening arrow before the closing one, since Folder tells them apart by
    // even and odd index.
    std::vector<eng::Ref<eng::SceneObject>> NSceneLobbyRootGui::*arrows;
};

struct FolderButton {
    const char* name;
    const char* operation;
    const char* caption;
};

// Builds one side menu and stores its parts in the members the description names. Anchors, toggle
// and menu all hang under the same root, and must do so: Folder copies local positions from one to
// another, which only works with a common parent.
void AddFolder(eng::SceneObject& root, NSceneLobbyRootGui& screen, const FolderSide& side,
               const std::vector<FolderButton>& buttons) {
    const std::string name(side.toggle);
    eng::GuiToggle* toggle =
        NMessageBoxSlots::AddToggle(root, name, side.toggleX, side.toggleY, 0, side.caption);
    toggle->onChange.emplace_back(&screen, side.onToggle);
    screen.*side.toggleRef = eng::Ref<eng::GuiToggle>(toggle);
    // The arrows on the toggle: the even one points to open, the odd one to close.
    for (const char* arrow : {"ArrowOpen", "ArrowClose"}) {
        eng::SceneObject* object = NMessageBoxSlots::AddChild(toggle->Owner(), arrow, 50.0f, 0.0f);
        const bool opens = arrow == std::string("ArrowOpen");
        object->AddComponent<eng::GuiSprite>()->SetSpriteName(opens ? "arrow_open" : "arrow_close");
        // A folder starts folded: it shows the arrow that opens it.
        object->SetActive(opens);
        (screen.*side.arrows).emplace_back(object);
    }
    // The rest anchor stands exactly where the toggle was placed, so when Folder puts the toggle
    // back there, it does not move.
    screen.*side.rest = eng::Ref<eng::SceneObject>(
        NMessageBoxSlots::AddChild(root, name + "Rest", side.toggleX, side.toggleY));
    screen.*side.hide =
        eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, name + "Hide", side.hiddenX, 0.0f));
    screen.*side.show =
        eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, name + "Show", side.shownX, 0.0f));
    eng::SceneObject* group = NMessageBoxSlots::AddChild(root, name + "Menu", side.hiddenX, 0.0f);
    auto* slide = group->AddComponent<eng::GuiTweenPosition>();
    slide->SetDuration(0.2f);
    // Disabled so that the tween does not play by itself when the menu is created; Folder starts
    // it. The fade further down is handled the same way.
    slide->SetEnabled(false);
    screen.*side.group = eng::Ref<eng::SceneObject>(group);
    auto* face = group->AddComponent<eng::GuiWidget>();
    // The folded menu starts out fully transparent, and the first opening reads this value as the
    // start of its fade.
    face->SetAlpha(0.0f);
    auto* fade = group->AddComponent<eng::GuiTweenAlpha>();
    fade->SetDuration(0.2f);
    fade->SetEnabled(false);
    screen.*side.fade = eng::Ref<eng::GuiTweenAlpha>(fade);
    // Buttons go down the column in steps of 60. The left menu starts at 90, so its five buttons
    // stand at 90, 30, -30, -90 and -150.
    float y = side.top;
    for (const FolderButton& button : buttons) {
        NMessageBoxSlots::AddButton(*group, button.name, 0.0f, y, &screen, button.operation, button.caption);
        y -= 60.0f;
    }
}

}  // namespace

// Registers a builder under kPath that sets up the whole screen on an empty root. Handlers given
// as text are resolved against the screen component, which is why that component is added before
// any button. Widgets left visible here get their proper state in Start.
void NSceneLobbyRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        root.SetName("NSceneLobbyRootGui");
        auto* screen = root.AddComponent<NSceneLobbyRootGui>();
        eng::SceneObject* header = eng::SceneObject::Create("UserInfo", &root);
        header->SetLocalPosition({-500.0f, 300.0f, 0.0f});
        auto* info = header->AddComponent<NUpdateUserInfoGui>();
        info->m_TxNickName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*header, "txNickName", 20.0f));
        info->m_TxLevel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*header, "txLevel", 0.0f));
        eng::SceneObject* bar = eng::SceneObject::Create("SliderUserLevel", header);
        info->m_SliderUserLevel = eng::Ref<eng::GuiSlider>(bar->AddComponent<eng::GuiSlider>());
        info->m_LabelUserExpPercent =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*header, "lbUserExpPercent", -20.0f));
        screen->m_UserInfoGui = eng::Ref<NUpdateUserInfoGui>(info);

        struct Button {
            const char* name;
            const char* operation;
            float x;
            float y;
            const char* caption;
        };
        const Button buttons[] = {
            {"Btn_Adventure", "ChangeToAventure", 400.0f, -250.0f, "Label_Lobby_Adventure"},
            {"Btn_Battle", "OnClick_Battle", 250.0f, -250.0f, "Label_Lobby_Battle"},
            {"Btn_Hero", "ChangeToHero", -400.0f, -250.0f, "Label_Lobby_Hero"},
            {"Btn_Item", "ChangeToItem", -250.0f, -250.0f, "Label_Lobby_Item"},
            {"Btn_ItemMake", "ChangeToItemMake", -100.0f, -250.0f, "Label_Lobby_ItemMake"},
            {"Btn_Shop", "OnClick_ShopChoice", 50.0f, -250.0f, "Label_Lobby_Shop"},
            {"Btn_SummonShop", "ChangeToSummonShop", 100.0f, 250.0f, "Label_Lobby_SummonShop"},
            {"Btn_Guild", "ChangeToGuild", 250.0f, 250.0f, "Label_Lobby_Guild"},
            {"Btn_Post", "OnClick_OpenPostDlg", 400.0f, 250.0f, "Label_Lobby_Post"},
            {"Btn_Rune", "ChangeToRune", -400.0f, 250.0f, "Label_Lobby_Rune"},
            {"Btn_Trade", "ChangeToTrade", -250.0f, 250.0f, "Label_Lobby_Trade"},
            // Entries this build does not open yet: each answers with its notice box.
            {"Btn_Quest", "ChangeToQuest", -400.0f, 150.0f, "Label_Lobby_Quest"},
            {"Btn_Conquest", "ChangeToConquest", 250.0f, 150.0f, "Label_Lobby_Conquest"},
            {"Btn_DaysDungeon", "ChangeToDaysDungeon", 400.0f, 150.0f, "Label_Lobby_DaysDungeon"},
            {"Btn_Attendance", "OnClick_OpenAttendence", -50.0f, 250.0f, "Label_Lobby_Attendance"},
            {"Btn_Friend", "ChangeToFriend", -100.0f, 150.0f, "Label_Lobby_Friend"},
            {"Btn_Achievement", "OnClick_AchieveDlg", 100.0f, 150.0f, "Label_Lobby_Achievement"},
            {"Btn_Book", "OnClick_BookChoice", -550.0f, -250.0f, "Label_Lobby_Book"},
            {"Btn_Event", "OnClick_SpecialEvent", -250.0f, 150.0f, "Label_Lobby_Event"},
            {"Btn_Option", "OnClick_OpenOption", 550.0f, 150.0f, "Label_Option"},
            {"Btn_Story", "ChangeToStory", 550.0f, -250.0f, "Label_Story"},
        };
        for (const Button& b : buttons) {
            NMessageBoxSlots::AddButton(root, b.name, b.x, b.y, screen, b.operation, b.caption);
        }
        // Found again by object name, so these strings must match the rows of the button table
        // above; with a renamed row the reference would come back empty.
        screen->m_EventBtn = eng::Ref<eng::SceneObject>(root.FindChild("Btn_Event"));
        screen->m_BtnStoryObj = eng::Ref<eng::SceneObject>(root.FindChild("Btn_Story"));
        eng::SceneObject* burning =
            eng::SceneObject::Create("EventBurningAdvanture", root.FindChild("Btn_Adventure"));
        burning->AddComponent<eng::GuiSprite>()->SetSpriteName("icon_event_burning");
        burning->SetActive(false);
        screen->m_objEventBurningAdvanture = eng::Ref<eng::SceneObject>(burning);
        screen->m_objBattleNew =
            eng::Ref<eng::SceneObject>(eng::SceneObject::Create("BattleNew", root.FindChild("Btn_Battle")));
        // Creates the list itself, not just its entries: UpdateNewMarks treats an absent list as a
        // screen without marks and returns early.
        screen->m_NewMarks.emplace();
        for (NewMarkType type : eng::EnumValues<NewMarkType>()) {
            if (type == NewMarkType::Max) {
                // Max is the number of kinds, not a kind. Leaving it out keeps the list at one
                // slot for each real mark, in the enum's order, as UpdateNewMarks expects.
                continue;
            }
            eng::SceneObject* mark = eng::SceneObject::Create("New_" + eng::EnumToString(type), &root);
            mark->AddComponent<eng::GuiSprite>()->SetSpriteName("icon_new");
            mark->SetActive(false);
            screen->m_NewMarks->emplace_back(mark);
        }
        for (int troop = 1; troop <= 3; ++troop) {
            eng::SceneObject* object = eng::SceneObject::Create("Tg_Deck" + std::to_string(troop), &root);
            // Places the toggles for decks 1, 2 and 3 at x = 0, 100 and 200.
            object->SetLocalPosition({-100.0f + 100.0f * static_cast<float>(troop), 200.0f, 0.0f});
            auto* toggle = object->AddComponent<eng::GuiToggle>();
            // The three toggles share one group, which makes them exclusive:
            // UpdateSceneLobbyRootGui only switches the chosen one on and leaves clearing the
            // others to the group.
            toggle->SetGroup(17);
            eng::SceneObject* press = eng::SceneObject::Create("Btn", object);
            auto* face = press->AddComponent<eng::GuiSprite>();
            face->SetDimensions(80, 40);
            face->SetCollider(true);
            press->AddComponent<eng::GuiButton>()->onClick.emplace_back(
                screen, "OnClick_SelectDeck" + std::to_string(troop));
            NMessageBoxSlots::AddTroopCaption(*press, troop, 80);
            screen->m_TroopToggles.emplace_back(toggle);
        }
        // The package grid: four daily packages and two seven-day packages, the detail bubble, and the
        // emphasis effects of the package-shop and school buttons.
        eng::SceneObject* packages = eng::SceneObject::Create("PackageGrid", &root);
        packages->SetLocalPosition({500.0f, 100.0f, 0.0f});
        // A column down the right side: a row of them would run off the screen past the first.
        auto* packageGrid = packages->AddComponent<eng::GuiGrid>();
        packageGrid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
        packageGrid->SetCellHeight(90.0f);
        screen->m_gridPackage = eng::Ref<eng::GuiGrid>(packageGrid);
        struct PackageButton {
            const char* name;
            const char* operation;
            eng::Ref<eng::SceneObject> NSceneLobbyRootGui::*button;
            eng::Ref<eng::SceneObject> NSceneLobbyRootGui::*position;
        };
        const PackageButton packageButtons[] = {
            {"Btn_PackageRubySmall", "OnClick_PackageRuby", &NSceneLobbyRootGui::m_BtnPackageRubySmall,
             &NSceneLobbyRootGui::m_PosRubyDetail},
            {"Btn_PackageRubyBig", "OnClick_PackageRubyBig", &NSceneLobbyRootGui::m_BtnPackageRubyBig,
             &NSceneLobbyRootGui::m_PosRubyBigDetail},
            {"Btn_PackageRubySpecial", "OnClick_PackageRubySpecial",
             &NSceneLobbyRootGui::m_BtnPackageRubySpecial, &NSceneLobbyRootGui::m_PosRubySpecialDetail},
            {"Btn_PackageGold", "OnClick_PackageGold", &NSceneLobbyRootGui::m_BtnPackageGold,
             &NSceneLobbyRootGui::m_PosGoldDetail},
            {"Btn_Package7Day", "OnClick_Package7Day", &NSceneLobbyRootGui::m_BtnPackage7Day, nullptr},
            {"Btn_Package7DayRuby", "OnClick_Package7DayRuby", &NSceneLobbyRootGui::m_BtnPackage7DayRuby,
             nullptr},
        };
        for (const PackageButton& b : packageButtons) {
            // Drops the four characters of "Btn_" to form the text key: Btn_PackageGold becomes
            // Label_Lobby_PackageGold. Each name in the table therefore needs that prefix, and a
            // name shorter than four characters would throw.
            const std::string caption = "Label_Lobby_" + std::string(b.name).substr(4);
            eng::GuiButton* button =
                NMessageBoxSlots::AddButton(*packages, b.name, 0.0f, 0.0f, screen, b.operation, caption.c_str());
            eng::SceneObject& object = button->Owner();
            screen->*b.button = eng::Ref<eng::SceneObject>(&object);
            // The seven-day rows have no position, because those buttons open a dialog and never
            // place the bubble.
            if (b.position) {
                screen->*b.position =
                    eng::Ref<eng::SceneObject>(eng::SceneObject::Create("PosDetail", &object));
            }
        }
        // One account-buff widget a kind, in the package grid, shown while the account holds that buff; a
        // touch opens the buff detail bubble.
        const eng::Ref<NSceneLobbyRootGui> held(screen);
        for (NBuffType kind : NNetBuffInven::kShownKinds) {
            const std::string name = eng::EnumToString(kind);
            eng::SceneObject* object = eng::SceneObject::Create("Buff_" + name, packages);
            auto* icon = object->AddComponent<eng::GuiSprite>();
            icon->SetSpriteName("icon_potential_crystal");
            icon->SetDimensions(80, 80);
            icon->SetCollider(true);
            auto* info = object->AddComponent<NNetBuffInfoGui>();
            // The enum's own name is stored as text, and UpdateBuff turns it back into the type
            // through StrToBuffType.
            info->m_BuffTypeString = name;
            info->m_lbRemaindTimer =
                eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, "lbRemaindTimer", -50.0f));
            info->m_DetailPos = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("PosDetail", object));
            const eng::Ref<NNetBuffInfoGui> widget(info);
            // A callback given by name carries no argument, but OnClick_Buff has to know which
            // icon was touched, so a lambda passes the widget. Both sides are held as references
            // and resolved on the tap.
            object->AddComponent<eng::GuiButton>()->onClick.emplace_back([held, widget] {
                if (NSceneLobbyRootGui* self = held.Get()) {
                    self->OnClick_Buff(widget.Get());
                }
            });
            // Stays hidden until UpdateBuff finds a matching buff in the store.
            object->SetActive(false);
            screen->m_BuffInfos.emplace_back(kind, eng::Ref<eng::SceneObject>(object), widget);
        }
        eng::SceneObject* buffBubble = eng::SceneObject::Create("BuffDetail", &root);
        auto* buffFace = buffBubble->AddComponent<eng::GuiSprite>();
        buffFace->SetDimensions(320, 80);
        buffFace->SetDepth(3);
        auto* buffDetail = buffBubble->AddComponent<NNetBuffInfoGui>();
        buffDetail->m_lbRemaindTimer =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*buffBubble, "lbRemaindTimer", 0.0f));
        buffDetail->m_DetailPos =
            eng::Ref<eng::SceneObject>(eng::SceneObject::Create("PosDetail", buffBubble));
        // The bubble is still visible at this point; Start hides it through this reference.
        screen->m_BuffDetail = eng::Ref<NNetBuffInfoGui>(buffDetail);
        eng::SceneObject* bubble = eng::SceneObject::Create("PackageDetail", &root);
        // The bubble is the touch that leads to its package in the shop.
        auto* face = bubble->AddComponent<eng::GuiSprite>();
        face->SetDimensions(320, 80);
        face->SetDepth(3);
        face->SetCollider(true);
        bubble->AddComponent<eng::GuiButton>()->onClick.emplace_back(screen, "OnClick_PackageDetail");
        screen->m_WgtPackageDetail = eng::Ref<eng::SceneObject>(bubble);
        screen->m_TxPackageRemainTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*bubble, "txRemainTime", 0.0f));
        eng::GuiButton* packageShop = NMessageBoxSlots::AddButton(
            root, "Btn_PackageShop", 500.0f, 250.0f, screen, "OnClick_PackageShop", "Label_Lobby_PackageShop");
        screen->m_PackageShopBtn = eng::Ref<eng::SceneObject>(&packageShop->Owner());
        screen->m_ObjPackageFx =
            eng::Ref<eng::SceneObject>(eng::SceneObject::Create("PackageFx", &packageShop->Owner()));
        eng::GuiButton* school = NMessageBoxSlots::AddButton(root, "Btn_School", -500.0f, 250.0f, screen,
                                                             "OnClick_AdvSchoolDlg", "Label_Lobby_School");
        screen->m_BtnSchool = eng::Ref<eng::SceneObject>(&school->Owner());
        screen->m_objSchoolFx =
            eng::Ref<eng::SceneObject>(eng::SceneObject::Create("SchoolFx", &school->Owner()));
        // Shown while troop 1 is empty: the player reads the warning, not its term.
        eng::GuiLabel* warn = NMessageBoxSlots::AddLabel(root, "DeckWarn", 0.0f);
        warn->SetText(NUtil::Localize("NeedToSetDeck"));
        screen->m_DeckWarnObj = eng::Ref<eng::SceneObject>(&warn->Owner());
        AddTimeViews(root);
        using L = NSceneLobbyRootGui;
        // The description is filled by position, so its values must follow the field order of
        // FolderSide: here the toggle stands at (-550, 100), the menu slides between x = -900 and
        // -370, and the column begins at y = 90.
        AddFolder(root, *screen,
                  {"Tg_Folder", "Label_Lobby_LeftFolder", "OnToggle_Folder", -550.0f, 100.0f, -900.0f,
                   -370.0f, 90.0f, &L::m_TgFolder, &L::m_TgDefault, &L::m_FolderObj, &L::m_objFolderHide,
                   &L::m_objFolderShow, &L::m_TwAlphaLeft, &L::m_sideArrow},
                  {{"Btn_Collection", "OnClick_OpenCollection", "Label_Lobby_Collection"},
                   {"Btn_Help", "OnClick_OpenHelp", "Label_Lobby_Help"},
                   {"Btn_Mercenary", "OnClick_Mecenary", "Label_Lobby_Mercenary"},
                   {"Btn_BingGo", "OnClick_OpenBingGo", "Label_Lobby_BingGo"},
                   {"Btn_AccountSkill", "OnClick_OpenAccountSkillDlg", "Label_Lobby_AccountSkill"}});
        // The right side mirrors the left, with the menu coming in from x = 900 to 380. Its column
        // starts at 30, level with its toggle, and its four buttons end at -150, the same height
        // as the left column's last one.
        AddFolder(root, *screen,
                  {"Tg_RtFolder", "Label_Lobby_RightFolder", "OnToggle_RtFolder", 550.0f, 30.0f, 900.0f,
                   380.0f, 30.0f, &L::m_TgRtFolder, &L::m_TgRtDefault, &L::m_RtFolderObj,
                   &L::m_objRtFolderHide, &L::m_objRtFolderShow, &L::m_TwAlphaRight, &L::m_RtSideArrow},
                  {{"Btn_Books", "ChangeToBooks", "Label_Lobby_Books"},
                   {"Btn_ItemBook", "ChangeToItemBook", "Label_Lobby_ItemBook"},
                   {"Btn_Infinity", "ChangeToInfinity", "Label_Lobby_Infinity"},
                   {"Btn_Compose", "OnClick_ComposeChoice", "Label_Lobby_Compose"}});
    });
}
