#pragma once

#include "client/gui/NManagerBase.h"
#include "client/model/social/NNotifyInven.h"

#include <string>
#include <string_view>

// The title screen's manager: the publisher's title dialog, the user terms, the sign-in again with the last
// platform, the event and notice pages, and the login with the saved user id.
class NTitleManager : public NManagerBase {
    ENG_CLASS(NTitleManager, NManagerBase)
public:
    struct TERMS_JSON_Data {
        std::string Terms;
        std::string Privacy;
        std::string Cancel;
    };

    static inline eng::Ref<NTitleManager> sm_Instance;
    // The long date text, as the event page saves it for "not again today" and as logs show a moment.
    static constexpr std::string_view kLongDateFormat = "dddd, dd MMMM yyyy";

    std::string m_UserTermsDlgPath = "bundle/gui/title/NUserTermsVoskoDlg.prefab";
    std::string m_EventDlgPath = "bundle/gui/etc/NAdWebPage.prefab";
    std::string m_GameNoticePath = "bundle/gui/etc/NGameNoticePage.prefab";
    std::string m_Kelvoa_Path;
    std::string m_Varento_Path;
    std::string m_Tarn_Path;
    float m_ProcTime = 0.0f;

    bool IsChatNoticeView() const override { return false; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartPlatformSignIn();
    eng::Task NPlatformSignIn();
    eng::Task OpenEventPage();
    eng::Task OpenGameNoticePage();
    void UserLogin();
    void OpenNickNameDialog();
    void EnterLobby();
    void ChangeEnterRegist();
    void OnNoticeSReady(const NNotifyInven::NOTICE_JSON_Data& data);

    // The saved-settings key of an event page's not-today date: a stable 32-bit hash of its address.
    static std::string EventPageKey(std::string_view url);
};

ENG_OPERATIONS(NTitleManager, ENG_OP(StartPlatformSignIn), ENG_OP(UserLogin), ENG_OP(EnterLobby),
               ENG_OP(ChangeEnterRegist))
