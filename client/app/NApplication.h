#pragma once

#include "client/base/CountryCode.h"
#include "client/base/LanguageCode.h"
#include "client/base/MarketType.h"
#include "client/base/NSceneStage.h"
#include "client/base/OSCode.h"
#include "client/data/WealthType.h"
#include "client/net/login/NSLVSystemManager.h"
#include "client/net/platform/NNotification.h"
#include "engine/core/Component.h"
#include "engine/core/Hooks.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class NGuiBase;

// The application towards the device: one component on a persistent object of the first scene. Its
// class-level answers tell login, purchase, web-page and settings code what the device is and where.
class NApplication : public eng::Component {
    ENG_CLASS(NApplication, eng::Component)
public:
    // The live application object: set on its first frame, cleared when it is destroyed.
    static inline eng::Ref<NApplication> sm_Instance;
    // The phone screen's size in pixels, stored by the first scene (0 by 0 before it): the web views fit
    // themselves inside it.
    static eng::Vector2 PhoneScreen() { return sm_PhoneScreen; }
    static void SetPhoneScreen(eng::Vector2 size) { sm_PhoneScreen = size; }
    // The back key asks whether to quit: the question opens and is kept in m_AppQuitdlg.
    static inline eng::Hooks<NApplication&> sm_OnAppQuitAsked;
    // The application came back to the foreground (off the regional market): the store bridge reconnects.
    static inline eng::Hooks<> sm_OnForeground;
    // The application went to the background: a battle on the screen waits behind its pause dialog (the
    // battle screens come with the battle).
    static inline eng::Hooks<> sm_OnBackground;
    // The quit question that is open, if any; none when unset.
    static inline std::function<NGuiBase*()> sm_AppQuitQuestionQuery;
    // Whether a screen of the stage is presenting (a crafting cut-scene), so the back key waits; false when
    // unset.
    static inline std::function<bool(NSceneStage)> sm_ScreenPresentingQuery;
    // The back key offered to a cut-scene's root screen first; true when it took the key. Unset: no
    // cut-scene screens.
    static inline std::function<bool()> sm_CutSceneBackKeyQuery;
    // The back key offered to a playing tutorial before anything else; true while one plays, whether or not
    // its screens took the key (a tutorial lets nothing else answer it). Unset: no tutorials.
    static inline std::function<bool()> sm_TutorialBackKeyQuery;
    // The battle's answers to the back key, true when the battle took it; unset: no battle. Before the
    // dialogs close: a reward presentation past the battle's fail state leaves the battle. After them: the
    // battle's own back rules (the presentation's next, the reward panel's next, the game-over panel's way
    // back, the tactical mode's step back, the pause).
    static inline std::function<bool()> sm_BattleDialogBackKeyQuery;
    static inline std::function<bool()> sm_BattleBackKeyQuery;

    // Two-letter country of each system language (the engine's language names); read only.
    static const std::map<std::string, std::string, std::less<>> COUTRY_CODES;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // ---- Back key, notifications, quitting ----

    // The back-key decision list: closes the topmost thing, runs the screen's back action or asks to quit.
    void QuestionAppQuit();
    // Quits; with a session, once its logout has been flushed.
    static void AppQuit();
    // AppQuit under the name message boxes call.
    void ApplicationQuit();
    // Cancels and reschedules the local notifications.
    void PushOption();
    // Whether a notice due that many seconds from now falls in the hours the player allowed.
    static bool CheckPushRecvCode(double sec);
    void OnSLVReady(const NSLVSystemManager::SLV_JSON_Data& reply);
    // Opens the last service-info answer's store page (http or https only) and asks the market question
    // again.
    void CallOpenshopCoroutine();

    // The screen's own back operation per stage: the class that answers it and the operation's name.
    struct BackAction {
        std::string_view className;
        std::string_view operation;
    };
    static const BackAction* BackActionOf(NSceneStage stage);

    // ---- Device answers, computed at every call ----

    // The operating-system text before its first "/", without "Android OS ", trimmed.
    static std::string OSVersion();
    // The phone system's API level; 0 off the phone.
    static int GetSDKInt();
    // The network country when the phone-state permission is granted and it knows one, else the locale's;
    // lower case; empty when neither is known.
    static std::string GetISOCountryCodeString();
    // On Android from the country text, elsewhere from the system language; ZZ for any other country.
    static CountryCode GetCountryCode();
    // The table's country for the language; a language not in the table counts as "Unknown".
    static std::string ToCountryCode(std::string_view systemLanguage);
    static LanguageCode GetLanguageCode();
    // AppStore on the iPhone, else the build's market from the constants object (None without one).
    static MarketType GetMarketType();
    static std::int32_t GetZone() { return 1; }
    static OSCode GetOScode();

    // The quit question box opened by the back key, kept so that a stale box can be destroyed.
    eng::Ref<eng::SceneObject> m_AppQuitdlg;

private:
    void OpenAppQuitQuestion();
    void ScheduleWealthNotice(WealthType type, std::string_view title, std::string_view message,
                              NNotification::LocalPurhType kind);
    eng::Task OpenShopCo();
    int m_SLVHandle = 0;
    static inline eng::Vector2 sm_PhoneScreen{0.0f, 0.0f};
};

ENG_OPERATIONS(NApplication, ENG_OP(ApplicationQuit), ENG_OP(CallOpenshopCoroutine), ENG_OP(QuestionAppQuit),
               ENG_OP(PushOption))
