#include "client/lobby/NRtLobbyManager.h"

#include "client/base/NConfigManager.h"
#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/net/session/NPopupManager.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/lobby/NPlayerDetailShortCutGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NCollectionInven.h"
#include "client/model/items/NItemInven.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/lobby/NPanelInvadeNotifyPopup.h"
#include "client/net/packets/social/NetManager.h"
#include "client/net/platform/NMessageBoxReview.h"
#include "client/net/platform/NPlatformManager.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/social/NChatManager.h"
#include "client/social/NLobbyNotifyManagerGui.h"
#include "client/social/achievements/NAdventureSchoolPopup.h"
#include "client/social/attendance/NAttendanceDlg.h"
#include "client/social/events/pages/NEventAttendanceDlg.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiTweener.h"
#include "engine/platform/CommunityKit.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/text/TextFormat.h"

namespace {

bool LobbyTutorialPlaying() {
    return NRtLobbyManager::sm_TutorialPlayingQuery && NRtLobbyManager::sm_TutorialPlayingQuery();
}

void EnterStage(NSceneStage stage) {
    if (NSession* session = NSession::sm_Session()) {
        session->SetCurrentStage(stage);
        session->PushSceneStage(stage);
    }
}

// The dialog a summon returns to, by where it was started from; none for the others.
const char* SummonReturnDialog(InLotteryForm from) {
    switch (from) {
        case InLotteryForm::Post:
            return "bundle/gui/post/NPostBoxPrefab.prefab";
        case InLotteryForm::Achievement:
            return "bundle/gui/achievement/NAchievementDlgPrefab.prefab";
        case InLotteryForm::AdvSchool:
            return "bundle/gui/achievement/NPanelAdvSchoolDlgPrefab.prefab";
        case InLotteryForm::Binggo:
            return "bundle/gui/event/NEventBingGoDlg.prefab";
        default:
            return nullptr;
    }
}

}  // namespace

void NRtLobbyManager::Awake() {
    NLobbyManager::Awake();
    sm_RtInstance = eng::Ref<NRtLobbyManager>(this);
}

void NRtLobbyManager::OnDestroy() {
    NLobbyManager::OnDestroy();
    if (sm_RtInstance.Get() == this) {
        sm_RtInstance.Reset();
    }
}

void NRtLobbyManager::Start() {
    const NSession* session = NSession::sm_Session();
    if (session && session->SessionAction() == NSessionAction::SessionAction_Visit) {
        m_MainGuiPrefab.reset();
        m_MainGuiPath = m_LobbyVisitRootGuiPath;
        m_TopMenu = NTopMenu::TopMenu_AS_G_R_D;
    }
    NLobbyManager::Start();
    if (eng::CutScene* intro = m_StartUpCutScene.Get()) {
        intro->Play();
        ReturnMainCameraPosition(0.0f);
    }
    // Reaching the lobby ends an unattended series and forgets what it gathered.
    if (NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get()) {
        repeat->StopRepeatGame();
        repeat->ClearRewards();
    }
}

bool NRtLobbyManager::IsStartUpCutScenePlaying() const {
    const eng::CutScene* intro = m_StartUpCutScene.Get();
    return intro && intro->State() == eng::CutSceneState::Playing;
}

bool NRtLobbyManager::IsTutorialBlocking() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    return (user && user->IsForceTutorial()) || LobbyTutorialPlaying();
}

eng::Task NRtLobbyManager::CleanUpDialogForTutorial() {
    // The notification board and the attendance boards would stand in the tutorial's way.
    while (LobbyTutorialPlaying()) {
        if (NLobbyNotifyManagerGui* board = NLobbyNotifyManagerGui::sm_Instance.Get()) {
            eng::World::Destroy(&board->Owner());
        }
        if (NAttendanceDlg* board = NAttendanceDlg::sm_Instance.Get()) {
            eng::World::Destroy(&board->Owner());
        }
        co_await eng::NextFrame{};
    }
}

void NRtLobbyManager::InitLobby() {
    NSession* session = NSession::sm_Session();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // 1. The forced tutorial needs chapter 1's information and the achievements first; either reply starts
    // the lobby again.
    if (user && user->IsForceTutorial()) {
        NAchieveInven* achievements = NAchieveInven::sm_Instance.Get();
        if (user->Request_AdventureCrystalInfo(1, NLevelOfDifficulty::Easy) ||
            (achievements && achievements->Request_AchieveList(true))) {
            return;
        }
    }
    const NSessionAction action = session ? session->SessionAction() : NSessionAction::SessionAction_None;
    // 2. An invasion target's lobby.
    if (action == NSessionAction::SessionAction_Invade) {
        session->SetSessionAction(NSessionAction::SessionAction_None);
        EnterStage(NSceneStage::SceneStage_LobbyInvade);
        if (eng::SceneObject* mainGui = m_MainGui.Get()) {
            eng::World::Destroy(mainGui);
        }
        if (!m_LobbyInvadeRootGuiPath.empty()) {
            m_MainGui = eng::Ref<eng::SceneObject>(SetMainGui(m_LobbyInvadeRootGuiPath));
        }
        NPanelTopMenu::OpenTopMenu(NTopMenu::TopMenu_None);
        SpawnMainDeckForInvade(1);
        return;
    }
    // 3. A visited player's lobby.
    if (action == NSessionAction::SessionAction_Visit) {
        session->SetSessionAction(NSessionAction::SessionAction_None);
        EnterStage(NSceneStage::SceneStage_LobbyVisit);
        NPanelTopMenu::OpenTopMenu(NTopMenu::TopMenu_None);
        SpawnMainDeckForVisit(1);
        return;
    }
    // 4. The player's own lobby.
    EnterStage(NSceneStage::SceneStage_Lobby);
    // 5. The whole hero collection and the item list, while they have not been loaded since the login.
    if (session && NCardTroopInven::DirtyFlag()) {
        session->StartTask(session->Process_CardInvenInfo(), "Process_CardInvenInfo");
    }
    if (session && NItemInven::Instance().Dirty) {
        session->StartTask(session->Process_ItemListAll(), "Process_ItemListAll");
    }
    // 7. The day's display information.
    SendDisplay();
    // 8. Lists that each model fetches only when it lacks them.
    if (NAchieveInven* achievements = NAchieveInven::sm_Instance.Get()) {
        achievements->Request_AchieveList(false);
    }
    if (user) {
        user->RequestExistedCardList(false);
    }
    if (NCollectionInven* collection = NCollectionInven::sm_Instance.Get()) {
        collection->RequestCollectInfo(false);
    }
    NShopInven::Instance().Request_ShopInfo();
    NCardTroopInven::Request_TroopsDetailInfo(TroopType::Troop_Base);
    if (NGuildInven* guild = NGuildInven::sm_Instance.Get(); guild && guild->ExistGuild()) {
        guild->Start_Request_GuildWarSimpleInfo(false);
        guild->Request_GuildSkillInfo(false, 0);
    }
    // 9 to 11.
    SpawnMainTroops();
    RegistPopup();
    if (user) {
        user->ProcessTutorial();
    }
    // 12. The skill macros, once per login.
    if (session && user && user->DirtySkillMacro()) {
        session->StartTask(session->Process_SkillMacroInfo(), "Process_SkillMacroInfo");
    }
    // 13 to 15.
    if (LobbyTutorialPlaying()) {
        StartTask(CleanUpDialogForTutorial(), "CleanUpDialogForTutorial");
    } else {
        SetInvadeNotifyPopup();
    }
    TryConnectChatServer();
    if (NConfigManager::Review_Possible()) {
        NMessageBoxReview::OpenMessagReview();
    }
    // 16. The community page, once per run.
    NPlatformManager* platform = NPlatformManager::sm_Instance.Get();
    if (!IsTutorialBlocking() && platform && !platform->DirtyNaverCafe()) {
        platform->SetDirtyNaverCafe(true);
        const eng::RuntimePlatform runtime = eng::Platform::GetDevice().Platform();
        if (runtime == eng::RuntimePlatform::Android || runtime == eng::RuntimePlatform::IPhonePlayer) {
            eng::CommunityKit& community = eng::Platform::GetCommunityKit();
            community.SetWidgetPosition(eng::CommunityKit::Side::Left, 80);
            community.StartWidget();
            if (!NUserInstance::IsLockContent(NPolicyLockContent::LobbyPlug, true)) {
                community.StartHome();
            }
        }
    }
}

void NRtLobbyManager::SendDisplay() {
    NSession* session = NSession::sm_Session();
    if (!session || !session->DirtyDisplay) {
        return;
    }
    session->DirtyDisplay = false;
    session->StartTask(session->Process_NotifyDisplay(), "Process_NotifyDisplay");
    session->StartTask(session->Process_EventDisplay(), "Process_EventDisplay");
}

bool NRtLobbyManager::IsDisplayDayChanged(eng::DateTime lastDisplay, eng::DateTime serverNow) {
    if (lastDisplay == eng::DateTime::MinValue()) {
        return false;
    }
    // The server's new day is a few seconds old, so that its day-bound answers have turned over too.
    return serverNow.Date() > lastDisplay.Date() &&
           serverNow.TimeOfDay().TotalSeconds() >= kDisplayDayWaitSeconds;
}

void NRtLobbyManager::Update() {
    NLobbyManager::Update();
    const float delta = eng::Time::DeltaTime();
    // The camera holds while the intro plays and returns once it has ended.
    if (m_ReturnMainCam && !IsStartUpCutScenePlaying()) {
        m_ReturnMainCamTime -= delta;
        if (m_ReturnMainCamTime <= 0.0f) {
            m_ReturnMainCam = false;
            m_ReturnMainCamTime = 0.0f;
            InitMainCameraPosition();
        }
    }
    fServerConnectTime += delta;
    if (fServerConnectTime >= kPeriodSeconds) {
        TryConnectChatServer();
    }
    fChatTooltipTime += delta;
    if (fChatTooltipTime >= kPeriodSeconds) {
        TryChatTooltip();
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->Check_UpdateAttendence();
    }
    if (NSession* session = NSession::sm_Session();
        session && IsDisplayDayChanged(session->LastDisplayTime, session->GetServerTimeNow())) {
        SendDisplay();
    }
}

void NRtLobbyManager::OnProcess_ItemListAll() {
    NLobbyManager::OnProcess_ItemListAll();
    if (LobbyTutorialPlaying()) {
        return;
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
    if (LobbyTutorialPlaying()) {
        StartTask(CleanUpDialogForTutorial(), "CleanUpDialogForTutorial");
    }
}

void NRtLobbyManager::OnNotify_SimpleTap(eng::SceneObject* /*pickedObject*/) {
    ReturnMainCameraPosition(0.01f);
}

void NRtLobbyManager::ReturnMainCameraPosition(float waitTime) {
    m_ReturnMainCam = true;
    m_ReturnMainCamTime = waitTime;
}

void NRtLobbyManager::TryConnectChatServer() {
    fServerConnectTime = 0.0f;
    if (NetManager* net = NetManager::sm_Instance.Get()) {
        net->Connect_ChatCommunity();
        net->Connect_ChatGuild();
    }
}

std::string NRtLobbyManager::ChatTipKey(int level, int a, int b, int c, int extra) {
    if (level <= 10) {
        return extra % 2 == 1 ? eng::TextFormat::Format("Message_Tip10_{0}", a)
                              : eng::TextFormat::Format("Message_TipAll_{0}", c);
    }
    if (level <= 15) {
        return extra % 2 == 1 ? eng::TextFormat::Format("Message_Tip15_{0}", b)
                              : eng::TextFormat::Format("Message_TipAll_{0}", c);
    }
    return eng::TextFormat::Format("Message_TipAll_{0}", c);
}

void NRtLobbyManager::TryChatTooltip() {
    fChatTooltipTime = 0.0f;
    const int a = eng::Random::Range(1, 10);
    const int b = eng::Random::Range(1, 10);
    const int c = eng::Random::Range(1, 27);
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return;
    }
    const int level = user->UserLevel();
    const int extra = level <= 15 ? eng::Random::Range(1, 10) : 0;
    const std::string tip = NUtil::Localize(ChatTipKey(level, a, b, c, extra));
    auto line = std::make_shared<tsChatData>();
    line->chat = eng::TextFormat::Format("[ffdf3e]{0} {1}", "Tip!", tip);
    line->chat_type = static_cast<std::uint8_t>(NChatType::Tip);
    NChatManager::Add_Chat(std::move(line), false);
}

void NRtLobbyManager::RegistPopup() {
    NPopupManager* popups = NPopupManager::sm_Instance.Get();
    if (!popups) {
        return;
    }
    if (!NAdventureSchoolPopup::sm_Instance) {
        NAdventureSchoolPopup::Push();
    }
    RegistAttendence(false);
    if (NConstants::sm_Instance) {
        NShopInven& shop = NShopInven::Instance();
        const InLotteryForm from = shop.LotteryFrom;
        shop.LotteryFrom = InLotteryForm::None;
        if (const char* dialog = SummonReturnDialog(from)) {
            popups->Add_Popup(dialog, NSceneStage::SceneStage_Lobby, 0.2f);
        }
    }
    NLobbyNotifyManagerGui::PushPopup(false);
    popups->PushPopup();
}

void NRtLobbyManager::RegistAttendence(bool bForcePush) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NPopupManager* popups = NPopupManager::sm_Instance.Get();
    if (!user || !popups) {
        return;
    }
    const std::pair<NAttendanceData::NAttendanceType, const char*> boards[] = {
        {NAttendanceData::NAttendanceType::Default, kAttendancePath},
        {NAttendanceData::NAttendanceType::Day7Event, kEventAttendancePath},
    };
    for (const auto& [type, path] : boards) {
        const NAttendanceDlg* open = NAttendanceDlg::sm_Instance.Get();
        if ((open && open->m_AttendanceType == type) ||
            (type == NAttendanceData::NAttendanceType::Day7Event && NEventAttendanceDlg::sm_Instance)) {
            continue;
        }
        const NUserInstance::AttendenceInstance* board = user->FindAttendence(type);
        if (board && board->net && board->NeedAttendenceCheck()) {
            popups->Add_Attendance(path, static_cast<int>(board->net->AttendenceIndex), 0.0f);
        }
    }
    if (!IsTutorialBlocking() || bForcePush) {
        PopDialog();
        popups->PushPopup();
    }
}

void NRtLobbyManager::SetInvadeNotifyPopup() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user || !user->m_Invade_history || user->m_Invade_history->history_seq == 0) {
        return;
    }
    const NetInvadeHistory history = *user->m_Invade_history;
    // One popup per invasion: the same attacker's next invasion is told again.
    if (std::to_string(history.history_seq) == NConfigManager::LastInvadeHistorySeq()) {
        return;
    }
    NConfigManager::SetLastInvadeHistorySeq(history.history_seq);
    NConfigManager::SetLastInvadeNickName(history.target_nick_name);
    eng::SceneObject* object =
        CreateGui(kInvadeNotifyPath, nullptr, GameLoad::CachingType::Mortality_LoadStep);
    NPanelInvadeNotifyPopup* popup = object ? object->GetComponent<NPanelInvadeNotifyPopup>() : nullptr;
    if (!popup) {
        return;
    }
    popup->SetInvade_history(history);
    SetInvadeBurn(true);
    user->m_Invade_history.reset();
}

void NRtLobbyManager::SetInvadeBurn(bool show) {
    if (!show) {
        if (m_InvadeBurnList) {
            for (const eng::Ref<eng::SceneObject>& fire : *m_InvadeBurnList) {
                if (eng::SceneObject* live = fire.Get()) {
                    eng::World::Destroy(live);
                }
            }
            m_InvadeBurnList->clear();
        }
        return;
    }
    eng::SceneObject* group = m_InvadeBurnGroup.Get();
    if (group && !m_InvadeBurnList) {
        m_InvadeBurnList.emplace();
    }
    auto effect = AssetLoader::LoadAsset<NObjectTemplate>(kInvadeBurnPath, true,
                                                          GameLoad::CachingType::Mortality_LoadStep);
    if (!effect || !m_InvadeBurnList || !group) {
        return;
    }
    for (int i = 0; i < group->ChildCount(); ++i) {
        const eng::SceneObject* marker = group->GetChild(i);
        eng::SceneObject* fire = effect->Instantiate();
        fire->SetPosition(marker->Position());
        fire->SetRotation(marker->Rotation());
        m_InvadeBurnList->emplace_back(fire);
    }
}

void NRtLobbyManager::InitMainCameraPosition() {
    NMainCamera* camera = m_MainCamera.Get();
    if (!camera || !m_SpawnObjList) {
        return;
    }
    std::vector<eng::Ref<eng::SceneObject>> chase;
    for (const eng::Ref<NPlayer>& slot : *m_SpawnObjList) {
        if (NPlayer* unit = slot.Get()) {
            chase.emplace_back(&unit->Owner());
        }
    }
    const eng::Vector3 lookAt{0.0f, 1.3f, 0.0f};
    camera->SetCameraFit(chase, 0.0f, eng::Vector3{0.0f, 2.6f, -10.0f} - lookAt, lookAt);
}

void NRtLobbyManager::OnTouch_Player(NPlayer* player) {
    if (!player) {
        return;
    }
    StopTask(m_CamFocus);
    m_CamFocus = StartTask(OnTouch_PlayerCo(eng::Ref<NPlayer>(player)), "OnTouch_PlayerCo");
}

eng::Task NRtLobbyManager::OnTouch_PlayerCo(eng::Ref<NPlayer> player) {
    while (IsStartUpCutScenePlaying()) {
        co_await eng::NextFrame{};
    }
    if (!player) {
        co_return;
    }
    if (NMainCamera* camera = m_MainCamera.Get()) {
        eng::Vector3 position{0.0f, 0.0f, 0.0f};
        if (m_SpawnObjList) {
            for (std::size_t i = 0; i < m_SpawnObjList->size(); ++i) {
                if ((*m_SpawnObjList)[i].Get() == player.Get() && i < m_DeckCamPosList.size() &&
                    m_DeckCamPosList[i]) {
                    position = m_DeckCamPosList[i]->Position();
                }
            }
        }
        camera->SetCameraMove(position, player->GetHitPosition(), false, 0.0f);
        ReturnMainCameraPosition(4.0f);
    }
    if (const NConstants* constants = NConstants::sm_Instance.Get(); constants && player->m_Ai) {
        player->m_Ai->AniState_Social(constants->Social_Intro);
    }
    const NSession* session = NSession::sm_Session();
    if (!session || session->CurrentStage() != NSceneStage::SceneStage_Lobby) {
        co_return;
    }
    if (NPlayerDetailShortCutGui* shortcut = m_NPlayerDetailShortCutGui.Get()) {
        for (eng::GuiTweener* tween : shortcut->Owner().GetComponentsInChildren<eng::GuiTweener>(true)) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
        if (shortcut->Player() != player.Get()) {
            shortcut->SetPlayer(player.Get());
        }
        co_return;
    }
    auto prefab = AssetLoader::LoadAsset<NObjectTemplate>(kShortCutPath, true,
                                                          GameLoad::CachingType::Mortality_LoadStep);
    eng::SceneObject* label = prefab ? NGuiBase::AddChild(UI_Cam(), *prefab, false) : nullptr;
    NPlayerDetailShortCutGui* shortcut = label ? label->GetComponent<NPlayerDetailShortCutGui>() : nullptr;
    if (!shortcut) {
        co_return;
    }
    m_NPlayerDetailShortCutGui = eng::Ref<NPlayerDetailShortCutGui>(shortcut);
    shortcut->SetPlayer(player.Get());
}
