/*
 * Answers the back key, schedules local notifications, reacts to service answers and reports what
 * the device is. Update turns an Escape press into QuestionAppQuit, which tries one handler after
 * another until one takes the press. Battle, tutorial and cut-scene code joins in through static
 * query functions, which may be unset and are tested before they are called. PushOption rebuilds
 * the notifications during back-key handling and on the way to the background. Service answers
 * arrive through a callback registered in OnEnable and removed in OnDisable, and the boxes it
 * opens get this object with operation names to call.
 */
#include "client/app/NApplication.h"

#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/app/NTitleManager.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/net/login/NOkSLVBox.h"
#include "client/net/platform/NPermissionInterface.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiDragDropRoot.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Platform.h"
#include "engine/scene3d/Screen.h"
#include "engine/text/AsciiCase.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

constexpr std::string_view kPhoneStatePermission = "android.permission.READ_PHONE_STATE";

std::string Trim(std::string_view text) {
    // The parameter is unsigned char because std::isspace is undefined for negative values, which
    // bytes of non-ASCII text can have where char is signed.
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

// The region of a locale ("zh-Hant-TW", "en_US"): the first piece after the language that is two letters
// or three digits; empty when it names none.
std::string LocaleCountry(std::string_view locale) {
    // In "zh-Hant-TW" the piece "Hant" has four letters and is passed over, then "TW" is returned.
    // "es-419" gives "419", and "en" has no separator, so it gives an empty text.
    std::size_t begin = locale.find_first_of("-_");
    while (begin != std::string_view::npos) {
        std::size_t end = locale.find_first_of("-_", begin + 1);
        std::string_view piece =
            locale.substr(begin + 1, end == std::string_view::npos ? end : end - begin - 1);
        bool letters = piece.size() == 2 && std::all_of(piece.begin(), piece.end(),
                                                        [](unsigned char c) { return std::isalpha(c) != 0; });
        bool digits = piece.size() == 3 && std::all_of(piece.begin(), piece.end(),
                                                       [](unsigned char c) { return std::isdigit(c) != 0; });
        if (letters || digits) {
            return std::string(piece);
        }
        // The end of this piece is the separator before the next one. After the last piece it is
        // npos, which ends the loop.
        begin = end;
    }
    return {};
}

bool IsWebAddress(std::string_view url) {
    std::string scheme = eng::AsciiLower(url.substr(0, url.find(':')));
    return (scheme == "http" || scheme == "https") && url.substr(scheme.size()).starts_with("://") &&
           url.size() > scheme.size() + 3;
}

}  // namespace

// The transparent std::less<> lets ToCountryCode search with a string_view without building a
// std::string. GetCountryCode lower-cases these values before matching them, so a country it does
// not list, such as "FR", ends as ZZ there.
const std::map<std::string, std::string, std::less<>> NApplication::COUTRY_CODES = {
    {"Afrikaans", "AF"},
    {"Arabic", "SA"},
    {"Basque", "US"},
    {"Belarusian", "BY"},
    {"Bulgarian", "BG"},
    {"Catalan", "ES"},
    {"Chinese", "CN"},
    {"Czech", "CS"},
    {"Danish", "DK"},
    {"Dutch", "BE"},
    {"English", "US"},
    {"Estonian", "EE"},
    {"Faroese", "FU"},
    {"Finnish", "FI"},
    {"French", "FR"},
    {"German", "DE"},
    {"Greek", "JR"},
    {"Hebrew", "IL"},
    {"Hungarian", "HU"},
    {"Icelandic", "IS"},
    {"Indonesian", "ID"},
    {"Italian", "IT"},
    {"Japanese", "JP"},
    {"Korean", "KR"},
    {"Latvian", "LV"},
    {"Lithuanian", "LT"},
    {"Norwegian", "NO"},
    {"Polish", "PL"},
    {"Portuguese", "PT"},
    {"Romanian", "RO"},
    {"Russian", "RU"},
    {"SerboCroatian", "SP"},
    {"Slovak", "SK"},
    {"Slovenian", "SI"},
    {"Spanish", "ES"},
    {"Swedish", "SE"},
    {"Thai", "TH"},
    {"Turkish", "TR"},
    {"Ukrainian", "UA"},
    {"Vietnamese", "VN"},
    {"ChineseSimplified", "CN"},
    {"ChineseTraditional", "CN"},
    {"Unknown", "US"},
};

void NApplication::Start() {
    eng::Screen::SetSleepTimeout(eng::Screen::NeverSleep);
    eng::Application::SetBackgroundLoadingPriority(eng::ThreadPriority::Low);
    sm_Instance = eng::Ref<NApplication>(this);
}

void NApplication::OnEnable() {
    // The callback captures this object, so it must be removed before the object goes away. The
    // handle is kept for that purpose.
    m_SLVHandle = NSLVSystemManager::AddDidOnSLVReady(
        [this](const NSLVSystemManager::SLV_JSON_Data& reply) { OnSLVReady(reply); });
}

void NApplication::OnDisable() {
    NSLVSystemManager::RemoveDidOnSLVReady(m_SLVHandle);
    m_SLVHandle = 0;
}

void NApplication::OnDestroy() {
    // Repeats the removal for an object destroyed without a preceding OnDisable. After an
    // OnDisable the handle passed here is 0.
    NSLVSystemManager::RemoveDidOnSLVReady(m_SLVHandle);
    m_SLVHandle = 0;
    // Only the registered object clears the reference, so destroying a second instance leaves the
    // live one reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NApplication::Update() {
    // During the none and logo stages, or while IsWait2S holds, the back key is ignored. Without a
    // session this check is skipped and the key is still handled.
    if (NSession* session = NSession::sm_Session()) {
        const NSceneStage stage = session->CurrentStage();
        if (stage == NSceneStage::SceneStage_None || stage == NSceneStage::SceneStage_Logo ||
            NSession::IsWait2S()) {
            return;
        }
    }
    if (!eng::Input::GetKeyDown(eng::KeyCode::Escape)) {
        return;
    }
    // The query is tested first because calling an empty std::function throws
    // std::bad_function_call.
    if (NGuiBase* question = sm_AppQuitQuestionQuery ? sm_AppQuitQuestionQuery() : nullptr) {
        // A second press dismisses the question.
        question->OnClick_Close();
        return;
    }
    QuestionAppQuit();
}

// Returns null for a stage without an entry. Title, lobby and battle stages have none, because
// QuestionAppQuit settles them before it asks here. The table is static, so the returned pointer
// stays valid after the call.
const NApplication::BackAction* NApplication::BackActionOf(NSceneStage stage) {
    using S = NSceneStage;
    // Both names are matched as text against the class information at run time, so renaming a
    // class or its registered operation means changing the entry here as well. The compiler does
    // not notice a mismatch; the back key just stops working on that stage.
    static const std::map<NSceneStage, BackAction> kActions = {
        {S::SceneStage_LobbyInvade, {"NLobbyManager", "InitLobby"}},
        {S::SceneStage_LobbyVisit, {"NLobbyManager", "ChangePreStage"}},
        {S::SceneStage_Hero, {"NHeroManager", "ChangeToPreStage"}},
        {S::SceneStage_GuildDeck, {"NHeroManager", "ChangeToPreStage"}},
        {S::SceneStage_SurvivalDeck, {"NHeroManager", "ChangeToPreStage"}},
        {S::SceneStage_ChallengeDeck, {"NHeroManager", "ChangeToPreStage"}},
        {S::SceneStage_RaidDeck, {"NHeroManager", "ChangeToPreStage"}},
        {S::SceneStage_RoadTrialDeck, {"NHeroManager", "ChangeToPreStage"}},
        {S::SceneStage_InfinityDeck, {"NHeroManager", "ChangeToPreStage"}},
        {S::SceneStage_ArenaDeck, {"NArenaDeckManager", "ChangeToPreStage"}},
        {S::SceneStage_Detail, {"NDetailManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_HeroItem, {"NHeroItemManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_Promote, {"NScenePromoteRootGui", "OnClick_PreSceneStage"}},
        {S::SceneStage_PromotePresent, {"NPromotePresentManager", "ChangeToPreStage"}},
        {S::SceneStage_Enhance, {"NEnhanceManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_SkillEnhance, {"NSkillEnhanceManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_Compose, {"NHeroComposeManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_SpecialCompose, {"NHeroSpecialComposeManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_ComposeDirection, {"NHeroComposeDirectionManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_Item, {"NItemManager", "ChangeToLobby"}},
        {S::SceneStage_ItemMake, {"NItemMakeManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_ItemTrade, {"NItemTradeManager", "ChangePreStage"}},
        {S::SceneStage_ItemCombine, {"NItemCombineManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_ItemEnhance, {"NItemEnhanceManager", "ChangePreStage"}},
        {S::SceneStage_Rune, {"NRuneManager", "ChangeToLobby"}},
        {S::SceneStage_Guild, {"NGuildManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_Friend, {"NFriendManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_Books, {"NGameBooksManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_BooksDetail, {"NBookCharDetailManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_PromoteDetail, {"NSceneEvolutionDetailManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_Shop, {"NShopManager", "ChangePreStage"}},
        {S::SceneStage_SummonShop, {"NSummonShopManager", "ChangePreStage"}},
        {S::SceneStage_Aventure, {"NAdventureManager", "ChangeToLobby"}},
        {S::SceneStage_Invade, {"NInvadeManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_Lottery, {"NLotteryManager", "OnBackKey"}},
        {S::SceneStage_ItemLottery, {"NLotteryManager", "OnBackKey"}},
        {S::SceneStage_LotteryCard_10, {"NLotteryManager", "OnBackKey"}},
        {S::SceneStage_LotteryItem_10, {"NLotteryManager", "OnBackKey"}},
        {S::SceneStage_InfiniteSelect, {"NInfiniteSelectManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_Survival, {"NSurvivalManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_Challenge, {"NChallengeManager", "ChangeToPreStage"}},
        {S::SceneStage_Story, {"NStoryManager", "ChangePreStage"}},
        {S::SceneStage_DevilCrystal, {"NDevilCrystalManager", "ChangeToPrep"}},
        {S::SceneStage_Raid, {"NRaidManager", "ChangeToPreStage"}},
        {S::SceneStage_Transcend, {"NSceneTranscendRootGui", "OnClick_Back"}},
        {S::SceneStage_TranscendPresent, {"NSceneTranscendPresentRootGui", "OnClick_ChangeToPreStage"}},
        {S::SceneStage_Daily, {"NDailyDungeonManager", "ChangeToLobby"}},
        {S::SceneStage_VisitHero, {"NVisitHeroManager", "ChangeToPreStage"}},
        {S::SceneStage_ItemBook, {"NItemBookManager", "ChangeToPreStage"}},
        {S::SceneStage_RoadTrial, {"NRoadTrialManager", "ChangeToPreStage"}},
        {S::SceneStage_ShopPackage, {"NShopPackageManager", "ChangePreStage"}},
        {S::SceneStage_SpecialBooks, {"NSpecialBooksManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_Costume, {"NCostumeManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_CostumeSet, {"NCostumeSetManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_CoinDozer, {"NCoinDozerManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_Successor, {"NSuccessorManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_HeroDetail, {"NHeroDetailManager", "ChangeToPreStage"}},
        {S::SceneStage_HeroPotential, {"NCardPotentialManager", "ChangeToPreSceneStage"}},
        {S::SceneStage_HeroLevelUp, {"NCardLevelUpManager", "ChangeToPreSceneStage"}},
    };
    auto found = kActions.find(stage);
    return found != kActions.end() ? &found->second : nullptr;
}

void NApplication::OpenAppQuitQuestion() {
    sm_OnAppQuitAsked.Run(*this);
}

// The order of the checks is the priority of the handlers, and the first one that takes the press
// returns. Moving a check changes what closes first when several things are open at once.
void NApplication::QuestionAppQuit() {
    // While a load or download step is running, the press is dropped.
    if (AssetLoader::CurrentStep() != GameLoad::LoadAndDownloadStep::None) {
        return;
    }
    if (sm_TutorialBackKeyQuery && sm_TutorialBackKeyQuery()) {
        return;
    }
    // An open OK box uses up the press even if its component is not found, so nothing behind the
    // box reacts.
    if (NOkMessageBox::sm_OkMessageBox) {
        if (auto* box = NOkMessageBox::sm_OkMessageBox->GetComponent<NOkMessageBox>()) {
            box->OnClick_Close();
        }
        return;
    }
    // Children under the drag root mean that something is being dragged, and leaving the screen
    // then would pull it away in mid-drag.
    if (eng::SceneObject* dragRoot = eng::GuiDragDropRoot::Root(); dragRoot && dragRoot->ChildCount() > 0) {
        return;
    }
    if (sm_CutSceneBackKeyQuery && sm_CutSceneBackKeyQuery()) {
        return;
    }
    // Runs before the stage is looked at, so a press that only closes a dialog also reschedules
    // the notifications. Presses taken by the checks above do not get this far.
    PushOption();
    // Destroys the box left from an earlier question before a new one can open, so that two never
    // stand on top of each other. The reference is emptied even if this press opens no question.
    if (eng::SceneObject* stale = m_AppQuitdlg.Get()) {
        eng::World::Destroy(stale);
    }
    m_AppQuitdlg.Reset();
    NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    const NSceneStage stage = session->CurrentStage();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // Without a manager the dialog steps are skipped, but the title and lobby can still ask
    // whether to quit.
    if (manager) {
        using S = NSceneStage;
        // On this stage the key counts as the answer "no" to an open yes/no box. Without such a
        // box the press has no further effect.
        if (stage == S::SceneStage_Regist) {
            if (NMessageBoxYesNo* yesNo = NMessageBoxYesNo::sm_Instance.Get()) {
                yesNo->OnClick_No();
            }
            return;
        }
        // A presentation plays to its end.
        if ((stage == S::SceneStage_PromotePresent || stage == S::SceneStage_ComposeDirection ||
             stage == S::SceneStage_TranscendPresent) &&
            manager->IsScenePresentation()) {
            return;
        }
        if (sm_ScreenPresentingQuery && sm_ScreenPresentingQuery(stage)) {
            return;
        }
        // The battle gets the press before PopDialog, because its reward presentation has to be
        // able to act before a dialog is closed. Its remaining back rules follow further down,
        // after the dialogs.
        if (stage == S::SceneStage_Game && sm_BattleDialogBackKeyQuery && sm_BattleDialogBackKeyQuery()) {
            return;
        }
        // One press closes one dialog. The screen's own back operation is reached only when
        // PopDialog has nothing to close.
        if (manager->PopDialog()) {
            return;
        }
    }
    switch (stage) {
        case NSceneStage::SceneStage_Title:
        case NSceneStage::SceneStage_Lobby:
            OpenAppQuitQuestion();
            return;
        case NSceneStage::SceneStage_Hero:
            // While the touch-blocking popup is up, the hero screen does not go back. Otherwise
            // the break leads on to the table lookup below.
            if (NPopupNoTouchBox::sm_Instance) {
                return;
            }
            break;
        default:
            break;
    }
    // A battle stage ends here whatever the query answers, and also when it is unset, so the table
    // is not consulted for it.
    if (stage == NSceneStage::SceneStage_Game || stage == NSceneStage::SceneStage_GameView) {
        if (sm_BattleBackKeyQuery) {
            sm_BattleBackKeyQuery();
        }
        return;
    }
    const BackAction* action = BackActionOf(stage);
    // During a screen fade the press is dropped, which keeps a second stage change from starting
    // on top of one already under way.
    if (!action || !manager || NManagerBase::IsScreenFadePresent()) {
        return;
    }
    // The screen's back operation, on the manager or on its main screen, whichever is of the named class.
    auto runOn = [action](eng::Component* target) {
        // Walks from the object's own class up through its base classes, so an object derived from
        // the named class matches too. The operation is looked up from the most derived class, not
        // from the one that matched.
        for (const eng::ClassInfo* info = target ? &target->GetClassInfo() : nullptr; info;
             info = info->Super()) {
            if (info->Name() == action->className) {
                if (const eng::Operation* operation =
                        target->GetClassInfo().FindOperation(action->operation)) {
                    operation->call(*target);
                    return true;
                }
                // The class matched but has no such operation. Returning false lets the caller try
                // the next candidate.
                return false;
            }
        }
        return false;
    };
    if (runOn(manager)) {
        return;
    }
    // The manager comes first, then the components of its main screen in their order. The loop
    // returns straight after a successful call, so the component list is not read again once the
    // operation may have changed the screen.
    if (eng::SceneObject* mainGui = manager->m_MainGui.Get()) {
        for (const auto& component : mainGui->Components()) {
            if (runOn(component.get())) {
                return;
            }
        }
    }
}

void NApplication::AppQuit() {
    NSession* session = NSession::sm_Session();
    if (!session) {
        eng::Application::Quit();
        return;
    }
    // The task belongs to the session, not to an application object, which lets this static method
    // start it without an instance. Nothing here calls Quit on this path.
    session->StartTask(session->FlushLogoutPacketCo(), "FlushLogoutPacketCo");
}

void NApplication::ApplicationQuit() {
    AppQuit();
}

void NApplication::OnApplicationPause(bool paused) {
    if (!paused) {
        eng::Log::Info("NApplication resume");
        NSession* session = NSession::sm_Session();
        NSLVSystemManager* slv = NSLVSystemManager::sm_Instance.Get();
        if (session && slv) {
            // The service state is asked for again on return, since it may have changed meanwhile.
            // The stages before login and the SLV loading step are left out, and OnSLVReady
            // ignores answers during that same step.
            const NSceneStage stage = session->CurrentStage();
            if (stage != NSceneStage::SceneStage_None && stage != NSceneStage::SceneStage_Patch &&
                stage != NSceneStage::SceneStage_Title &&
                AssetLoader::CurrentStep() != GameLoad::LoadAndDownloadStep::SLV) {
                slv->QuerySLV();
            }
        }
        eng::Log::Info("go to Foreground");
        // On this market the touch-blocking popup is closed and the foreground hook does not run.
        if (GetMarketType() == MarketType::OneStore) {
            NPopupNoTouchBox::ClosePopupNoTouchBox();
        } else {
            sm_OnForeground.Run();
        }
        return;
    }
    eng::Log::Info("go to Background");
    // Scheduling at the moment of leaving makes the delays count from the latest amounts of
    // crystals and daggers.
    PushOption();
    // Only past the first lessons: the start-up battle's tutorial keeps its own pace.
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // An index of 9 does not run the hook, 10 does. Without a user object it does not run either.
    if (user && user->GetLastTutorialIndex() > 9) {
        sm_OnBackground.Run();
    }
}

// Schedules one notice for the moment a recharging wealth will be full. Nothing is scheduled when
// the user, the wealth entry or the notification object is missing, or when the due hour is not
// allowed.
void NApplication::ScheduleWealthNotice(WealthType type, std::string_view title, std::string_view message,
                                        NNotification::LocalPurhType kind) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const WealthInfo* wealth = user ? user->GetWealthInfo(type) : nullptr;
    if (!wealth) {
        return;
    }
    // Both counts are widened to 64 bits before the subtraction. An amount above the recharge
    // limit then gives a negative result, which the test below rejects.
    const std::int64_t missing =
        static_cast<std::int64_t>(wealth->AutoChargeMaxCount()) - static_cast<std::int64_t>(wealth->Count());
    // The next unit needs only its remaining time, and each further one a full interval. With a
    // limit of 10, a count of 7, 60 seconds left and an interval of 300, that is 60 + 2 * 300 =
    // 660 seconds.
    double sec = wealth->RemainedUpdaetTime().TotalSeconds();
    if (missing >= 2) {
        sec += static_cast<double>(missing - 1) * wealth->AutoCharge();
    }
    NNotification* notification = NNotification::sm_Instance.Get();
    // A full stock (missing below 1) needs no notice. The delay is cut to whole seconds when it is
    // passed on, so 660.9 becomes 660.
    if (missing >= 1 && sec > 0.0 && CheckPushRecvCode(sec) && notification) {
        notification->ScheduleLocalNotification(NUtil::Localize(title), NUtil::Localize(message),
                                                static_cast<std::int32_t>(sec), kind);
    }
}

void NApplication::PushOption() {
    eng::Notifications& notifications = eng::Platform::GetNotifications();
    // Old notices are cancelled before new ones are scheduled, otherwise repeated calls would pile
    // up duplicates. A notice whose setting is below 1 is not scheduled again and so stays
    // cancelled.
    if (notifications.IsAvailable()) {
        notifications.CancelAll();
    }
    if (NConfigManager::pushCrystal() >= 1) {
        ScheduleWealthNotice(WealthType::Crystal, "Push_Adv_Name", "Push_Adv",
                             NNotification::LocalPurhType::LocalPush_Crystal);
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // The dagger notice also needs the stage that unlocks its content to be cleared, so a player
    // who cannot use daggers yet is not told about them.
    if (user && user->IsClearStage(NConstantsCS::ContentsLock_Tarn::pvpStage) &&
        NConfigManager::pushdagger() >= 1) {
        ScheduleWealthNotice(WealthType::Dagger, "Push_Challenge_Name", "Push_Challenge",
                             NNotification::LocalPurhType::LocalPush_Pvp);
    }
}

// Judges the hour at which the notice falls due, not the current hour. Night is 21 to 7 and day is
// 8 to 20, which together cover all 24 hours: with only day allowed, a notice due at 20:59 passes
// and one due at 21:00 does not.
bool NApplication::CheckPushRecvCode(double sec) {
    const eng::DateTime due = eng::DateTime::Now().Add(eng::TimeSpan::FromSeconds(sec));
    const int h = due.Hour();
    eng::Log::Info("Scheduletime.Hour={}", h);
    const int day = NConfigManager::pushDay();
    const int night = NConfigManager::pushNight();
    if (day == 0 && night == 0) {
        return false;
    }
    if (day == 0 && night == 1 && (h >= 21 || h <= 7)) {
        eng::Log::Info("{}night", due.ToString(NTitleManager::kLongDateFormat));
        return true;
    }
    if (day == 1 && night == 1) {
        return true;
    }
    if (day == 1 && night == 0 && h >= 8 && h <= 20) {
        eng::Log::Info("{}day", due.ToString(NTitleManager::kLongDateFormat));
        return true;
    }
    // Reached when the due hour lies outside the one allowed half of the day, or when a setting is
    // neither 0 nor 1.
    return false;
}

void NApplication::OnSLVReady(const NSLVSystemManager::SLV_JSON_Data& reply) {
    // During the SLV loading step the answer is ignored here, so no box opens over the loading
    // sequence.
    if (AssetLoader::CurrentStep() == GameLoad::LoadAndDownloadStep::SLV) {
        return;
    }
    const std::string caption = NUtil::Localize("Label_Common_Notify");
    switch (NSLVSystemManager::ConvertCodeState(reply.Code)) {
        case NSLVSystemManager::SLV_Code_State::Ok:
            // A good answer removes the box that an earlier bad one may have left open.
            NOkSLVBox::CloseSLVBox();
            break;
        case NSLVSystemManager::SLV_Code_State::Market:
            // The box receives its two actions as text, so the names must match those registered
            // with ENG_OPERATIONS in the header.
            NYNMessageBox::OpenMessageBox(caption, reply.Msg, this, "CallOpenshopCoroutine", this,
                                          "ApplicationQuit");
            break;
        // These states offer no way on: the one action handed to the box is quitting.
        case NSLVSystemManager::SLV_Code_State::Unknown:
        case NSLVSystemManager::SLV_Code_State::Check:
        case NSLVSystemManager::SLV_Code_State::DB_Error:
        case NSLVSystemManager::SLV_Code_State::ServerList_Error:
            NOkSLVBox::OpenSLVBox(caption, reply.Msg, this, "ApplicationQuit");
            break;
        default:
            break;
    }
}

void NApplication::CallOpenshopCoroutine() {
    StartTask(OpenShopCo(), "OpenShopCo");
}

eng::Task NApplication::OpenShopCo() {
    // Waits for the end of the frame, so the click that started this has been fully handled before
    // the device leaves for the store.
    co_await eng::EndOfFrame{};
    NSLVSystemManager* slv = NSLVSystemManager::sm_Instance.Get();
    // Without a stored answer there is neither an address to open nor a question to repeat.
    if (!slv || !slv->m_SLV) {
        co_return;
    }
    // The address comes from the network: only a web page is opened, never a file or another scheme.
    const NSLVSystemManager::SLV_JSON_Data reply = *slv->m_SLV;
    if (IsWebAddress(reply.Url)) {
        eng::Platform::GetDevice().OpenUrl(reply.Url);
    } else {
        eng::Log::Warning("CallOpenshopCoroutine: store address refused: {}", reply.Url);
    }
    // Handles the same answer again, so a player who comes back without updating meets the market
    // question once more. This also happens when the address was refused.
    OnSLVReady(reply);
}

// For example, "Android OS 9 / API-28" is cut to "Android OS 9 ", loses its prefix and is trimmed
// to "9". Text without a slash is kept whole, because substr accepts npos as its length.
std::string NApplication::OSVersion() {
    std::string text = eng::Platform::GetDevice().OperatingSystem();
    eng::Log::Info(text);
    text = text.substr(0, text.find('/'));
    eng::Log::Info(text);
    constexpr std::string_view kPrefix = "Android OS ";
    // The search goes on from the place of the erased text, since what followed it has moved up to
    // that position.
    for (std::size_t at = text.find(kPrefix); at != std::string::npos; at = text.find(kPrefix, at)) {
        text.erase(at, kPrefix.size());
    }
    eng::Log::Info(text);
    return Trim(text);
}

int NApplication::GetSDKInt() {
    return eng::Platform::GetDevice().ApiLevel();
}

std::string NApplication::GetISOCountryCodeString() {
    const eng::Device& device = eng::Platform::GetDevice();
    std::string country;
    // The telephony country is read only with the permission granted. The locale serves as
    // fallback both without the permission and when the phone reports no country.
    if (NPermissionInterface::checkSelfPermission(kPhoneStatePermission) ==
        NNativeAndroidPermissionStatus::PERMISSION_GRANTED) {
        country = device.TelephonyCountry();
        eng::Log::Info("getNetworkCountryIso={}", country);
    }
    if (country.empty()) {
        country = LocaleCountry(device.Locale());
        eng::Log::Info("getCountry={}", country);
    }
    return eng::AsciiLower(country);
}

CountryCode NApplication::GetCountryCode() {
    std::string country;
    if (eng::Platform::GetDevice().Platform() == eng::RuntimePlatform::Android) {
        std::string iso = GetISOCountryCodeString();
        // Keeps what stands before a hyphen, or the whole text if there is none. An empty text
        // matches no row and ends as ZZ.
        country = iso.substr(0, iso.find('-'));
    } else {
        // "Korean" becomes "KR", then "kr", then CountryCode::KR. From the language table only kr,
        // us, cn and jp can match a row below; the other rows serve the Android path.
        country = eng::AsciiLower(ToCountryCode(eng::Platform::GetDevice().SystemLanguage()));
        eng::Log::Info("countryCode = {}", country);
    }
    static const std::pair<std::string_view, CountryCode> kCountries[] = {
        {"kr", CountryCode::KR}, {"us", CountryCode::US}, {"cn", CountryCode::CN}, {"jp", CountryCode::JP},
        {"hk", CountryCode::HK}, {"au", CountryCode::AU}, {"tw", CountryCode::TW}, {"mo", CountryCode::MO},
        {"sg", CountryCode::SG}, {"my", CountryCode::MY},
    };
    for (const auto& [text, code] : kCountries) {
        if (text == country) {
            return code;
        }
    }
    return CountryCode::ZZ;
}

std::string NApplication::ToCountryCode(std::string_view systemLanguage) {
    auto found = COUTRY_CODES.find(systemLanguage);
    // The "Unknown" row must stay in the table, because at() throws std::out_of_range when the key
    // is missing.
    return found != COUTRY_CODES.end() ? found->second : COUTRY_CODES.at("Unknown");
}

// The engine's language name has to match a row exactly, including its case. Any other name gives
// English, and that includes plain "Chinese", which has no row of its own.
LanguageCode NApplication::GetLanguageCode() {
    static const std::pair<std::string_view, LanguageCode> kLanguages[] = {
        {"Korean", LanguageCode::ko},
        {"Vietnamese", LanguageCode::vi},
        {"Indonesian", LanguageCode::id},
        {"ChineseSimplified", LanguageCode::zh_cn},
        {"ChineseTraditional", LanguageCode::zh_tw},
        {"Japanese", LanguageCode::ja},
        {"French", LanguageCode::fr},
        {"German", LanguageCode::de},
        {"Italian", LanguageCode::it},
        {"Portuguese", LanguageCode::pt},
        {"Turkish", LanguageCode::tr},
        {"Spanish", LanguageCode::es},
        {"Thai", LanguageCode::th},
    };
    std::string language = eng::Platform::GetDevice().SystemLanguage();
    for (const auto& [name, code] : kLanguages) {
        if (name == language) {
            return code;
        }
    }
    return LanguageCode::en;
}

MarketType NApplication::GetMarketType() {
    // Checked before the constants object, so on the iPhone the configured market has no effect
    // and the answer does not depend on that object being loaded.
    if (eng::Platform::GetDevice().Platform() == eng::RuntimePlatform::IPhonePlayer) {
        return MarketType::AppStore;
    }
    NConstants* constants = NConstants::sm_Instance.Get();
    return constants ? constants->SLV_market : MarketType::None;
}

OSCode NApplication::GetOScode() {
    switch (eng::Platform::GetDevice().Platform()) {
        case eng::RuntimePlatform::Android:
            return OSCode::Android;
        case eng::RuntimePlatform::IPhonePlayer:
            return OSCode::iOs;
        case eng::RuntimePlatform::WindowsPlayer:
        // The editor on Windows counts as Windows, so it gives the same answer as the desktop
        // player.
        case eng::RuntimePlatform::WindowsEditor:
            return OSCode::Windows;
        default:
            return OSCode::Etc;
    }
}
