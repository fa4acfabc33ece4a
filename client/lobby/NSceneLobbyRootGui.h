#pragma once

#include "client/base/NRealTimeAlarm.h"
#include "client/data/NBuffType.h"
#include "client/data/NConstants.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/text/EnumTable.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class AudioClip;
class GuiGrid;
class GuiLabel;
class GuiToggle;
class GuiTweenAlpha;
class SceneObject;
}  // namespace eng
class NNetBuffInfoGui;
class NUpdateUserInfoGui;

// The root screen of the player's own lobby: the feature buttons and their marks, the two folders, the
// troop toggles, the header and the account buffs. Reply handlers ask it to refresh through its static
// instance.
class NSceneLobbyRootGui : public eng::Component {
    ENG_CLASS(NSceneLobbyRootGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/lobby/NSceneLobbyRootGuiPreFab.prefab";
    static constexpr const char* kBattleMenuPath = "bundle/gui/lobby/NBattleSelectDlgPrefab.prefab";
    static constexpr const char* kAccountSkillPath = "bundle/gui/skill/NAccountSkillDlgPrefab.prefab";
    static constexpr const char* kBingGoPath = "bundle/gui/event/NEventBingGoDlg.prefab";
    static constexpr const char* kMercenaryPath = NConstants::NPanelMercenaryDlg_Path;
    // The survey page, opened in the device's browser; a setting, opened only over https.
    static inline std::string sm_SurveyUrl = "https://survey.example.invalid";
    static constexpr const char* kPackage7DayPath = "bundle/gui/shopPackage/NPackage7DayDlg.prefab";
    static constexpr const char* kPackage7DayRubyPath = "bundle/gui/shopPackage/NPackage7DayRubyDlg.prefab";

    ENG_ENUM_IN_CLASS(
        NewMarkType, std::int32_t,
        (WebNotice)(ItemCombine)(Collection)(Achieve)(Friend)(LeftFolder)(AchieveQuick)(Card)(Item)(SummonShop)(Guild)(AccountSkill)(AdvSchool)(Post)(SpecialEvent)(PackageShop)(PackageRuby)(PackageGold)(Package7Day)(Package7DayRuby)(PackageRubyBig)(Max))
    ENG_ENUM_IN_CLASS(PackageType, std::int32_t,
                      (None)(RubySmall)(RubyBig)(RubySpecial)(Gold)(SevenDay)(SevenDayRuby)(Max))

    static inline eng::Ref<NSceneLobbyRootGui> sm_Instance;

    // The mark objects by NewMarkType; the list may be shorter than Max and any entry may be empty.
    std::optional<std::vector<eng::Ref<eng::SceneObject>>> m_NewMarks;
    eng::Ref<eng::SceneObject> m_DeckWarnObj;
    std::vector<eng::Ref<eng::GuiToggle>> m_TroopToggles;
    eng::Ref<eng::GuiToggle> m_TgFolder;
    eng::Ref<eng::SceneObject> m_TgDefault, m_FolderObj, m_objFolderHide, m_objFolderShow;
    eng::Ref<eng::GuiToggle> m_TgRtFolder;
    eng::Ref<eng::SceneObject> m_TgRtDefault, m_RtFolderObj, m_objRtFolderHide, m_objRtFolderShow;
    std::shared_ptr<eng::AudioClip> m_OpenSound, m_CloseSound;
    // The fades of the left and right folders' contents.
    eng::Ref<eng::GuiTweenAlpha> m_TwAlphaLeft, m_TwAlphaRight;
    // A time-view list made under its parent when the screen starts.
    eng::Ref<eng::SceneObject> m_objTimeViewParent;
    std::optional<NObjectTemplate> m_objTimeViewList;
    std::optional<NObjectTemplate> m_BattleMenuDlgPrefab;
    eng::Ref<NUpdateUserInfoGui> m_UserInfoGui;
    eng::Ref<eng::SceneObject> m_BtnSchool, m_EventBtn, m_SurvayEventBtn, m_NoticeEventBtn, m_PackageShopBtn;
    eng::Ref<eng::GuiGrid> m_gridTopMenu;
    // One account-buff widget per buff kind: its widget names its buff type; an entry without a widget
    // gives the kind and the icon it shows.
    struct BuffInfo {
        BuffInfo() = default;
        BuffInfo(NBuffType type, eng::Ref<eng::SceneObject> object, eng::Ref<NNetBuffInfoGui> gui = {})
            : m_BuffType(type), m_Object(std::move(object)), m_Gui(std::move(gui)) {}
        NBuffType m_BuffType = NBuffType::None;
        eng::Ref<eng::SceneObject> m_Object;
        eng::Ref<NNetBuffInfoGui> m_Gui;
    };
    std::vector<BuffInfo> m_BuffInfos;
    eng::Ref<NNetBuffInfoGui> m_BuffDetail;
    PackageType m_CurPackageType = PackageType::None;
    eng::Ref<eng::GuiGrid> m_gridPackage;
    // Set when a package button came or went (and at the start) until the package grid is laid out again.
    bool m_PackageGridStale = true;
    // The next timed package check.
    NRealTimeCountdown m_PackageCheck{kPackageCheckSeconds};
    eng::Ref<eng::SceneObject> m_BtnPackageRubySmall, m_BtnPackageRubyBig, m_BtnPackageRubySpecial,
        m_BtnPackageGold;
    // Where the package detail bubble stands for each daily package.
    eng::Ref<eng::SceneObject> m_PosRubyDetail, m_PosRubyBigDetail, m_PosRubySpecialDetail, m_PosGoldDetail;
    eng::Ref<eng::SceneObject> m_WgtPackageDetail;
    eng::Ref<eng::GuiLabel> m_TxPackageRemainTime;
    eng::Ref<eng::SceneObject> m_BtnPackage7Day, m_BtnPackage7DayRuby;
    bool m_OpenFolder = false;
    bool m_RtOpenFolder = false;
    std::vector<eng::Ref<eng::SceneObject>> m_sideArrow, m_RtSideArrow;
    eng::Ref<eng::SceneObject> m_BtnStoryObj;
    // The left folder's item-making button (the item-making tutorial points at it).
    eng::Ref<eng::SceneObject> m_BtnItemCombineObj;
    eng::Ref<eng::SceneObject> m_BtnGameCenter, m_BtnGooglePlay;
    eng::Ref<eng::SceneObject> m_objBattleNew;
    eng::Ref<eng::SceneObject> m_ItemBookBtn;
    eng::Ref<eng::SceneObject> m_ObjPackageFx, m_objSchoolFx;
    // The banner of a running multiple-reward event.
    eng::Ref<eng::SceneObject> m_objEventBurningAdvanture;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // Troop toggles, deck warning, header, platform buttons.
    void UpdateSceneLobbyRootGui();
    // The packages first (a store's answer calls this); then lights every mark whose store has news (a mark
    // whose store is absent stays dark) and the battle mark, none of them without the mark list.
    void UpdateNewMarks();
    // The battle button's mark follows the raid flag and the road trial's reward flag.
    void OnBattleNew();
    // The session's four display flags, heard while the screen lives: each shows or hides its button of
    // the top grid and lays the grid out again (the survey button's grid only when the button exists).
    void OnEventDisplay(bool show);
    void OnSurvayEventDisplay(bool show);
    void OnAdvSchoolDisplay(bool show);
    void OnNoticeEventDisplay(bool show);
    // The event flag (an event tab is on: its notice shows the event button) and the multiple-reward banner
    // (that event runs within its hours); nothing without the event store.
    void UpdateEvent();
    // The seven-day package buttons: shown while the package is offered and its claimed days have arrived.
    void UpdateEvent7Day();
    void UpdateEvent7DayRuby();
    // Shows each daily package the shop sells whose attendance period still runs; never hides one.
    void UpdateDailyEvent();
    // The emphasis effects of the adventure-school button and of the package-shop button.
    void UpdateEmphasis();
    // The event flag, both seven-day buttons, the daily packages and the emphasis effects: run when a store's answer
    // redraws the marks, and once a second for what changes with no answer (an event's period, the
    // attendance list, the school step seen).
    void UpdatePackages();
    static constexpr float kPackageCheckSeconds = 1.0f;
    // A package button shown or hidden; the package grid is then laid out again by RepositionPackageGrid.
    void ShowInPackageGrid(const eng::Ref<eng::SceneObject>& button, bool show);
    void RepositionPackageGrid();
    // The detail bubble's text of a daily package: its name and the days left of its period.
    static std::string PackageDetailText(PackageType type, const std::string& nameKey);
    // Binds each buff widget to the running buff of its type and shows the widgets that have one.
    void UpdateBuff();
    // A buff widget touched: the buff detail bubble counts down that buff beside it (nothing for a widget
    // without a buff).
    void OnClick_Buff(NNetBuffInfoGui* info);
    void CloseTgFolder();
    // The compose button: the choice between normal and special compose (opened by the hero grade room,
    // which fills the opener at start-up), and the button folder closes.
    void OnClick_ComposeChoice();
    static inline std::function<void()> sm_OpenComposeChoice;
    // The book button: the book choice dialog (opened by the books room, which fills the opener at
    // start-up), and the button folder closes.
    void OnClick_BookChoice();
    static inline std::function<void()> sm_OpenBookChoice;
    // The shop button's choice of shop; filled at start-up (the shop lies in a room the lobby cannot include).
    static inline std::function<void()> sm_OpenShopChoice;
    void FolderIcon(bool show);
    void RightFolderIcon(bool show);

    // Whether the mark of that kind has news now.
    static bool IsNewMark(NewMarkType type);
    // The header's name text: the nickname, escaped for the label's markup, and the account number
    // saved at login when it is a decimal number.
    static std::string HeaderName(std::string_view nickname, std::string_view accountNumber);

    // Button handlers.
    void ChangeToAventure();
    void ChangeToAchievement();
    void ChangeToShop();
    // The shop button: which shop to open.
    void OnClick_ShopChoice();
    void ChangeToSummonShop();
    void ChangeToCompose();
    void ChangeToSpecialCompose();
    void ChangeToHero();
    void ChangeToItem();
    void ChangeToFriend();
    void ChangeToBooks();
    void ChangeToRune();
    void ChangeToInvade();
    void ChangeToMulti();
    void ChangeToItemMake();
    void ChangeToItemBook();
    void ChangeToInfinity();
    void ChangeToInventory();
    void ChangeToStory();
    void ChangeToGuild();
    void ChangeToTrade();
    void ChangeToQuest();
    void ChangeToConquest();
    void ChangeToDaysDungeon();
    void ChangeToLobbyNotice();
    void ChangeToEvent();
    void OnClick_OpenPostDlg();
    void OnClick_SpecialEvent();
    void OnClick_OpenCollection();
    void OnClick_AchieveDlg();
    void OnClick_AdvSchoolDlg();
    void OnClick_OpenAttendence();
    void OnClick_OpenOption();
    void OnClick_OpenHelp();
    void OnClick_Battle();
    void OnClick_PackageShop();
    void OnClick_CamDragGui();
    void OnClick_PackageRuby() { OpenPackageDetail(PackageType::RubySmall); }
    void OnClick_PackageRubyBig() { OpenPackageDetail(PackageType::RubyBig); }
    void OnClick_PackageRubySpecial() { OpenPackageDetail(PackageType::RubySpecial); }
    void OnClick_PackageGold() { OpenPackageDetail(PackageType::Gold); }
    void OnClick_PackageDetail();
    void OnClick_Package7Day();
    void OnClick_Package7DayRuby();
    void OnClick_SelectDeck1() { SelectDeck(1); }
    void OnClick_SelectDeck2() { SelectDeck(2); }
    void OnClick_SelectDeck3() { SelectDeck(3); }
    void OnClick_InvadeNotifyOk();
    void OnClick_OpenAccountSkillDlg();
    void OnClick_OpenBingGo();
    void OnClick_Mecenary();
    void OnClick_SurvayEvent();
    void OnClick_GooglePlay();
    void OnClick_GameCenter() {}
    void OnClick_GameCenterLeaderboards() {}
    void OnClick_GameCenterAchievements() {}
    void OnToggle_Folder();
    void OnToggle_RtFolder();

    static void RegisterTemplate();

private:
    // The handles of the four display subscriptions, in the order of the handlers above.
    std::array<int, 4> m_DisplayHandles{};
    void SelectDeck(int troopsNo);
    void Folder(bool show, bool right);
    void PushOnCurrent(const char* path);
    void OpenPackageDetail(PackageType type);
    void OpenSevenDayDialog(PackageType type, const char* path);
    void PushOnLobby(const char* path);
};

ENG_OPERATIONS(NSceneLobbyRootGui, ENG_OP(UpdateSceneLobbyRootGui), ENG_OP(UpdateNewMarks),
               ENG_OP(OnBattleNew), ENG_OP(UpdateEvent), ENG_OP(UpdateBuff), ENG_OP(CloseTgFolder), ENG_OP(OnClick_ComposeChoice),
               ENG_OP(ChangeToAventure), ENG_OP(ChangeToAchievement), ENG_OP(ChangeToShop), ENG_OP(OnClick_ShopChoice),
               ENG_OP(ChangeToSummonShop), ENG_OP(ChangeToCompose), ENG_OP(ChangeToSpecialCompose),
               ENG_OP(ChangeToHero), ENG_OP(ChangeToItem), ENG_OP(ChangeToFriend), ENG_OP(ChangeToBooks),
               ENG_OP(ChangeToRune), ENG_OP(ChangeToInvade), ENG_OP(ChangeToMulti), ENG_OP(ChangeToItemMake),
               ENG_OP(ChangeToItemBook), ENG_OP(ChangeToInfinity), ENG_OP(ChangeToInventory),
               ENG_OP(ChangeToStory), ENG_OP(ChangeToGuild), ENG_OP(ChangeToTrade), ENG_OP(ChangeToQuest),
               ENG_OP(ChangeToConquest), ENG_OP(ChangeToDaysDungeon), ENG_OP(ChangeToLobbyNotice),
               ENG_OP(ChangeToEvent), ENG_OP(OnClick_OpenPostDlg), ENG_OP(OnClick_SpecialEvent),
               ENG_OP(OnClick_OpenCollection), ENG_OP(OnClick_BookChoice), ENG_OP(OnClick_AchieveDlg), ENG_OP(OnClick_AdvSchoolDlg),
               ENG_OP(OnClick_OpenAttendence), ENG_OP(OnClick_OpenOption), ENG_OP(OnClick_OpenHelp),
               ENG_OP(OnClick_Battle), ENG_OP(OnClick_PackageShop), ENG_OP(OnClick_CamDragGui),
               ENG_OP(OnClick_PackageRuby), ENG_OP(OnClick_PackageRubyBig),
               ENG_OP(OnClick_PackageRubySpecial), ENG_OP(OnClick_PackageGold), ENG_OP(OnClick_PackageDetail),
               ENG_OP(OnClick_Package7Day), ENG_OP(OnClick_Package7DayRuby), ENG_OP(OnClick_SelectDeck1),
               ENG_OP(OnClick_SelectDeck2), ENG_OP(OnClick_SelectDeck3), ENG_OP(OnClick_InvadeNotifyOk),
               ENG_OP(OnToggle_Folder), ENG_OP(OnToggle_RtFolder), ENG_OP(OnClick_OpenAccountSkillDlg),
               ENG_OP(OnClick_Mecenary), ENG_OP(OnClick_OpenBingGo))
