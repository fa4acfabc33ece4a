#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "client/wire/PlatformCode.h"
#include "engine/core/Hooks.h"
#include "engine/core/Task.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiToggle.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The options dialog: the saved sound, frame-rate, graphics and notification settings, written at every
// change of their control, and the account actions (logout, leaving the game, the coupon dialog). The
// template decides which controls exist, so every handler skips a control that is missing.
// The addresses of the outside service pages are built here so that every query value is percent-encoded,
// only https hosts are used and neither the session key nor the player's identity reaches the log.
namespace eng {
class GuiTable;
class HttpTransfer;
}  // namespace eng
class NItemInstance;
class NUpdateItemInfo;

class NGameOptionGui : public NGuiBase {
    ENG_CLASS(NGameOptionGui, NGuiBase)
public:
    static inline eng::Ref<NGameOptionGui> sm_Instance;
    static inline int sm_InitTab = 0;
    // The account-link reward slot changed: it shows the item, or is hidden when the item is null.
    static inline eng::Hooks<NUpdateItemInfo&, std::shared_ptr<NItemInstance>> sm_OnAccountLinkRewardChanged;

    // Hosts of the build's outside services ("https://host"); a host that is not https is refused.
    static inline std::string sm_ServiceCenterLiveHost = "https://cs.example.invalid";
    static inline std::string sm_ServiceCenterTestHost = "https://cs-test.example.invalid";
    static inline std::string sm_GiftLiveHost = "https://gift.example.invalid";
    static inline std::string sm_GiftTestHost = "https://gift-test.example.invalid";
    static inline std::string sm_HelpHost = "https://help.example.invalid";
    static inline std::string sm_PublisherGameNo = "0";
    // The game's community forum page and the publisher's customer-service site, opened in the browser.
    static inline std::string sm_CafePageUrl = "https://forum.example.invalid";
    static inline std::string sm_ServiceCenterSiteUrl = "https://cs.example.invalid";

    static constexpr const char* kPrefabPath = "bundle/gui/etc/NGameOptionDlgPreFab.prefab";
    static constexpr const char* kCouponPrefabPath = "bundle/gui/etc/NGameOptionCouponPopupPreFab.prefab";

    eng::Ref<eng::GuiSlider> m_MusicSlider, m_EffectSlider, m_VoiceSlider;
    eng::Ref<eng::GuiToggle> m_MusicMuteToggle, m_EffectMuteToggle, m_VoiceMuteToggle;
    std::vector<eng::Ref<eng::GuiToggle>> m_FrameToggles;
    std::vector<eng::Ref<eng::GuiToggle>> m_GraphicToggles;
    std::vector<eng::Ref<eng::GuiToggle>> m_ScreenResToggles;
    eng::Ref<eng::GuiToggle> m_PushDayToggleOn, m_PushDayToggleOff;
    eng::Ref<eng::GuiToggle> m_PushNightToggleOn, m_PushNightToggleOff;
    eng::Ref<eng::GuiToggle> m_ColorCollectToggle, m_FXAAToggle, m_SunShineToggle, m_CloudShadowToggle;
    eng::Ref<eng::GuiToggle> m_DOFToggleOn, m_DOFToggleOff;
    eng::Ref<eng::GuiToggle> m_SSAOToggleOn, m_SSAOToggleOff;
    eng::Ref<eng::GuiToggle> m_BlurToggleOn, m_BlurToggleOff;
    eng::Ref<eng::GuiToggle> m_BloomToggleOn, m_BloomToggleOff;
    // Tabs, shown texts and the other pairs.
    std::vector<eng::Ref<eng::GuiToggle>> m_Option;
    eng::Ref<eng::GuiLabel> m_TxBundleVersion, m_TxGameVersion, m_TxUserGuidLabel, m_TxUserGuid, m_DeviceName;
    eng::Ref<eng::GuiToggle> m_SkipUltimateToggleOn, m_SkipUltimateToggleOff;
    eng::Ref<eng::GuiToggle> m_PushCrystalToggleOn, m_PushCrystalToggleOff;
    eng::Ref<eng::GuiToggle> m_PushDaggerToggleOn, m_PushDaggerToggleOff;
    eng::Ref<eng::GuiToggle> m_PushAchieveToggleOn, m_PushAchieveToggleOff;
    eng::Ref<eng::GuiToggle> m_PushCombineToggleOn, m_PushCombineToggleOff;
    eng::Ref<eng::GuiToggle> m_SkipCameraToggleOn, m_SkipCameraToggleOff;
    eng::Ref<eng::GuiToggle> m_SimpleRewardToggleOn, m_SimpleRewardToggleOff;
    // Groups: the title-scene hint, the day and night notifications, the account-link groups, the
    // publisher groups and the account-link reward banner.
    eng::Ref<eng::SceneObject> m_LoginPlz, m_ServerPushGroup, m_wgIOSGroup, m_wgAOSGroup;
    eng::Ref<eng::SceneObject> m_PUB_Ostrel, m_PUB_Kelvoa, m_PUB_Tarn, m_AccountLinkRewardObject;
    // The achievement row that rewards account linking, its reward item slot and the table of the link
    // buttons and the reward, laid out again once the reward is known.
    int m_AccountLinkIndex = 0;
    eng::Ref<NUpdateItemInfo> m_AccountLinkReward;
    eng::Ref<eng::GuiTable> m_AccountLinkTable;
    eng::Ref<eng::GuiButton> m_btnGameCenter, m_btnGooglePlay, m_btnFaceBookForGameCenter,
        m_btnFaceBookForGooglePlay;
    eng::Ref<eng::GuiLabel> m_lbGameCenterBtn, m_lbGooglePlayBtn, m_lbFaceBookForGameCenterBtn,
        m_lbFaceBookForGooglePlayBtn;
    eng::Ref<eng::GuiPopupList> m_LanguagePop;

    // The built-in template: the frame with its close button, the account-link groups (Google Play, Game
    // Center), the title-scene hint, the logout and the coupon buttons.
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    // Fills every control from the settings and the session (the first frame).
    void InitGui();

    // Sound: a slider stores its volume (applied by the settings store), a mute toggle inverts its flag.
    void OnChange_BGM();
    void OnChange_Effect();
    void OnChange_Voice();
    void OnClick_BGM();
    void OnClick_Effect();
    void OnClick_Voice();

    // Frame rate: the choice is the position in the constants' frame values.
    void OnClick_Frame0() { OnClick_Frame(0); }
    void OnClick_Frame1() { OnClick_Frame(1); }
    void OnClick_Frame(int nValue);
    // Frame-rate toggle of the stored rate; a rate that is not offered becomes 30.
    void InitFrameToggles();

    // Graphics level buttons 0..3 (levels 0, 2, 3, 4) with their effect presets.
    void OnClick_Graphic0() {
        OnClick_Graphic(0);
        UpdateGraphicOption();
    }
    void OnClick_Graphic1() {
        OnClick_Graphic(1);
        UpdateGraphicOption();
    }
    void OnClick_Graphic2() {
        OnClick_Graphic(2);
        UpdateGraphicOption();
    }
    void OnClick_Graphic3() {
        OnClick_Graphic(3);
        UpdateGraphicOption();
    }
    void OnClick_Graphic(int nValue);
    // The button that shows a stored level: 2 → 1, 3 → 2, 4 → 3, anything else → 0.
    static int GraphicButtonOf(int level);
    void OnClick_ScreenResolution(int nValue) { SetScreenResolution(nValue); }
    void SetScreenResolution(int nValue);
    // Turns off what the device cannot run, refreshes the toggles and has the camera re-apply its effects.
    void UpdateGraphicOption();

    // Image-effect switches.
    void OnClick_ColorCollect();
    void OnClick_FXAA();
    void OnClick_Sunshine();
    void OnClick_CloudShadow();
    void OnClick_Blur_On();
    void OnClick_Blur_Off();
    void OnClick_Bloom_On();
    void OnClick_Bloom_Off();
    void OnClick_DOF_On();
    void OnClick_DOF_Off();
    void OnClick_SSAO_On();
    void OnClick_SSAO_Off();
    void TurnOnDOF();
    void TurnOnSSAO();

    // Day and night notifications: stored, rescheduled locally and sent to the server; ignored while a
    // toast shows or when the setting already has the value.
    void OnClick_PushDayOn() { SetServerPush(true, 1); }
    void OnClick_PushDayOff() { SetServerPush(true, 0); }
    void OnClick_PushNightOn() { SetServerPush(false, 1); }
    void OnClick_PushNightOff() { SetServerPush(false, 0); }
    void UpdatePushDay();
    void UpdatePushNight();
    // Crystal and dagger notifications: stored and rescheduled locally; nothing is sent.
    void OnClick_PushCrystalOn() { SetLocalPush(true, 1); }
    void OnClick_PushCrystalOff() { SetLocalPush(true, 0); }
    void OnClick_PushDaggerOn() { SetLocalPush(false, 1); }
    void OnClick_PushDaggerOff() { SetLocalPush(false, 0); }
    void UpdatePushCrystal();
    void UpdatePushDagger();

    // Battle presentation and lobby notices: stored; nothing is sent.
    void OnClick_SkipUltimateOn();
    void OnClick_SkipUltimateOff();
    void OnClick_SkillFocusCameraOn();
    void OnClick_SkillFocusCameraOff();
    void OnClick_SimpleRewardOn();
    void OnClick_SimpleRewardOff();
    void OnClick_PushAchieveOn();
    void OnClick_PushAchieveOff();
    void OnClick_PushCombineOn();
    void OnClick_PushCombineOff();
    void UpdateSkipUltimate();
    void UpdateSkipAchieve();
    void UpdateSkipCombine();
    void UpdateSkipCamera();
    void UpdateSimpleReward();

    // Account linking: the link buttons' state and texts, and the link clicks (a plain sign-in at the
    // title scene).
    void UpdatePlatformLoginButtons();
    // The reward for linking the social network, shown in its slot; none for the regional publisher.
    void UpdateAccountLinkReward();
    void OnClick_GameCenterLink() { LinkPlatform(PlatformCode::IOS); }
    void OnClick_GoogleLink() { LinkPlatform(PlatformCode::AOS); }
    void OnClick_FaceBookLink() { LinkPlatform(PlatformCode::FaceBook); }
    // The language popup's change: the link buttons take the new language at the end of the frame.
    void ChangeLanguage();
    // The language popup's list and value from the term store; its choice saved in the store.
    void FillLanguages();
    void ChooseLanguage();
    // The data-table digest panel, for staff accounts only.
    static constexpr const char* kMd5PrefabPath = "bundle/gui/etc/NPanelMd5Gui.prefab";
    void OnClick_Md5();

    // Account actions.
    void OnClick_Logout();
    void UserLogout();
    void CheckLeaveGame();
    // The linked-platform reply: asks whether to leave, naming the player.
    void RecvLeveGame(const std::vector<PlatformCode>& code);
    void SendLeveGame();
    void OnClick_Coupon();
    // The community forum and the customer-service site in the system browser (the phones' forum widget
    // is not on this machine); refused unless https.
    void OnClick_WebPageCafe();
    void OnClick_WebPageServiceCenter();
    // The customer-service FAQ: the address is checked with a GET first; a failed or late check is tried
    // again, and after three the network message ends the attempt.
    void OnClick_QueryServiceCenter();
    // Failed service-centre checks so far (the dialog's life).
    int m_TryCountServiceCenter = 0;
    // The customer-service page's template (an event page); without it a passed check opens nothing.
    std::optional<NObjectTemplate> m_ServiceCenterWebPage;
    // The customer-service page of the address, a copy of m_ServiceCenterWebPage under "UI Camera" titled
    // "Label_Option_Customer_Center"; a missing camera or a template without its page is logged.
    void OpenServiceCenterWebPage(const std::string& url);
    // An in-game web page over the dialog; nothing opens without a screen manager or an address.
    void OpenWebPage(const std::string& url, const std::string& title, bool bBackButton);
    // The regional publisher's gift page for the last session key.
    void OpenWebPageCoupon();
    // The help site's FAQ for the last session key.
    void OpenWebPageFAQ_Vosko();
    // The regional publisher's own user page and link sharing, through its SDK.
    void OnClick_ShowUserInfo();
    void OnClick_KelvoaFacebook();

    // The customer-service FAQ address; empty when the host is not https. Logs the address with the user id,
    // nickname and device redacted.
    static std::string QueryServiceCenterUrl(bool live, int ssn, std::string_view userId,
                                             std::string_view nickname, std::string_view device,
                                             std::string_view version, std::string_view os, int market);
    // The regional publisher's gift page for the last session key; empty when the host is not https.
    static std::string CouponPageUrl(bool live, std::string_view accountId, std::string_view sessionKey);
    // The help site's FAQ for the last session key; empty when the host is not https.
    static std::string FaqPageUrl(std::string_view sessionKey);

    // Percent-encoding of a query value: RFC 3986 unreserved characters stay, every other byte is "%XX".
    static std::string EncodeQueryValue(std::string_view value);

private:
    void SetServerPush(bool day, int value);
    void SetLocalPush(bool crystal, int value);
    void RefreshGraphicToggles();
    void LinkPlatform(PlatformCode code);
    eng::Task UpdateLoginButtonLanguage();
    eng::Task WaitForSERVICE_CENTER(std::shared_ptr<eng::HttpTransfer> www, std::string url);
    void RefreshMute();
};

ENG_OPERATIONS(NGameOptionGui, ENG_OP(OnChange_BGM), ENG_OP(OnChange_Effect), ENG_OP(OnChange_Voice),
               ENG_OP(OnClick_BGM), ENG_OP(OnClick_Effect), ENG_OP(OnClick_Voice),
               ENG_OP(OnClick_ColorCollect), ENG_OP(OnClick_FXAA), ENG_OP(OnClick_Sunshine),
               ENG_OP(OnClick_CloudShadow), ENG_OP(OnClick_DOF_On), ENG_OP(OnClick_DOF_Off),
               ENG_OP(OnClick_SSAO_On), ENG_OP(OnClick_SSAO_Off), ENG_OP(OnClick_Blur_On),
               ENG_OP(OnClick_Blur_Off), ENG_OP(OnClick_Bloom_On), ENG_OP(OnClick_Bloom_Off),
               ENG_OP(OnClick_SkipUltimateOn), ENG_OP(OnClick_SkipUltimateOff),
               ENG_OP(OnClick_SkillFocusCameraOn), ENG_OP(OnClick_SkillFocusCameraOff),
               ENG_OP(OnClick_SimpleRewardOn), ENG_OP(OnClick_SimpleRewardOff), ENG_OP(OnClick_PushAchieveOn),
               ENG_OP(OnClick_PushAchieveOff), ENG_OP(OnClick_PushCombineOn), ENG_OP(OnClick_PushCombineOff),
               ENG_OP(OnClick_PushDayOn), ENG_OP(OnClick_PushDayOff), ENG_OP(OnClick_PushNightOn),
               ENG_OP(OnClick_PushNightOff), ENG_OP(OnClick_PushCrystalOn), ENG_OP(OnClick_PushCrystalOff),
               ENG_OP(OnClick_PushDaggerOn), ENG_OP(OnClick_PushDaggerOff), ENG_OP(UserLogout),
               ENG_OP(SendLeveGame), ENG_OP(TurnOnDOF), ENG_OP(TurnOnSSAO), ENG_OP(ChangeLanguage), ENG_OP(ChooseLanguage),
               ENG_OP(OnClick_GameCenterLink), ENG_OP(OnClick_GoogleLink), ENG_OP(OnClick_Logout),
               ENG_OP(OnClick_Coupon), ENG_OP(CheckLeaveGame), ENG_OP(OpenWebPageCoupon),
               ENG_OP(OpenWebPageFAQ_Vosko), ENG_OP(OnClick_ShowUserInfo), ENG_OP(OnClick_KelvoaFacebook),
               ENG_OP(OnClick_QueryServiceCenter))
