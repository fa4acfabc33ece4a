#include "client/lobby/NSceneLobbyRootGui.h"

#include "client/app/NConfigManager.h"
#include "client/app/NGameOptionGui.h"
#include "client/app/NManagerBase.h"
#include "client/app/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/NCollectionInven.h"
#include "client/items/NItemInven.h"
#include "client/lobby/NBattleSelectDlgGui.h"
#include "client/lobby/NLobbyGate.h"
#include "client/lobby/NLobbyManager.h"
#include "client/lobby/NNetBuffInfoGui.h"
#include "client/lobby/NUpdateUserInfoGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NNetBuffInven.h"
#include "client/model/NUserInstance.h"
#include "client/modes/NRoadTrialInven.h"
#include "client/net/NSession.h"
#include "client/net/NWebPage.h"
#include "client/shop/NShopInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

bool CollectionHasReward() {
    NCollectionInven* collection = NCollectionInven::sm_Instance.Get();
    return collection && collection->NewReward;
}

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

void Notify(const char* textKey) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(textKey), nullptr,
                                  "");
}

bool IsDecimal(std::string_view text) {
    return !text.empty() && text.size() <= 20 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void NSceneLobbyRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneLobbyRootGui>(this);
    const eng::Ref<NSceneLobbyRootGui> self(this);
    using Handler = void (NSceneLobbyRootGui::*)(bool);
    const std::pair<NSession::DisplayFlag*, Handler> flags[] = {
        {&NSession::DidEventDisplay(), &NSceneLobbyRootGui::OnEventDisplay},
        {&NSession::DidSurvayEventDisplay(), &NSceneLobbyRootGui::OnSurvayEventDisplay},
        {&NSession::DidAdvSchoolDisplay(), &NSceneLobbyRootGui::OnAdvSchoolDisplay},
        {&NSession::DidNoticeEventDisplay(), &NSceneLobbyRootGui::OnNoticeEventDisplay},
    };
    for (std::size_t i = 0; i < m_DisplayHandles.size(); ++i) {
        const Handler handler = flags[i].second;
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
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneLobbyRootGui::OnEventDisplay(bool show) {
    Show(m_EventBtn, show);
    Reposition(m_gridTopMenu);
}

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

void NSceneLobbyRootGui::Start() {
    for (const eng::Ref<eng::SceneObject>* hidden :
         {&m_EventBtn, &m_SurvayEventBtn, &m_NoticeEventBtn, &m_PackageShopBtn, &m_BtnPackageRubySmall,
          &m_BtnPackageRubyBig, &m_BtnPackageRubySpecial, &m_BtnPackageGold, &m_WgtPackageDetail,
          &m_BtnPackage7Day, &m_BtnPackage7DayRuby, &m_ObjPackageFx, &m_objSchoolFx}) {
        Show(*hidden, false);
    }
    if (NNetBuffInfoGui* detail = m_BuffDetail.Get()) {
        detail->Owner().SetActive(false);
    }
    Show(m_BtnStoryObj, !NUserInstance::IsLockContent(NPolicyLockContent::StoryMode, false));
    UpdateSceneLobbyRootGui();
    UpdateNewMarks();
    UpdateBuff();
    OnBattleNew();
    Show(m_PackageShopBtn, true);
    Reposition(m_gridTopMenu);
}

void NSceneLobbyRootGui::Update() {
    // The event, package and emphasis states come from the event and package stores, which are not in
    // this client yet; until they are, nothing here changes from frame to frame.
}

std::string NSceneLobbyRootGui::HeaderName(std::string_view nickname, std::string_view accountNumber) {
    return eng::TextFormat::Format("{0}({1})", eng::GuiLabel::EscapeMarkup(nickname),
                                   IsDecimal(accountNumber) ? std::string(accountNumber) : std::string());
}

void NSceneLobbyRootGui::UpdateSceneLobbyRootGui() {
    const int troopsNo = std::clamp(NSession::sm_Session() ? NCardTroopInven::SelectedTroopsNo() : 0, 1, 3);
    if (static_cast<std::size_t>(troopsNo) <= m_TroopToggles.size()) {
        if (eng::GuiToggle* toggle = m_TroopToggles[static_cast<std::size_t>(troopsNo - 1)].Get()) {
            toggle->Set(true);
        }
    }
    bool anyHero = false;
    if (NSession::sm_Session()) {
        for (const auto& card :
             NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_Base, troopsNo)) {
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
    Show(m_BtnGooglePlay, true);
    Show(m_ItemBookBtn, false);
}

bool NSceneLobbyRootGui::IsNewMark(NewMarkType type) {
    switch (type) {
        case NewMarkType::ItemCombine:
            return NItemInven::Instance().IsItemCombinePossible();
        case NewMarkType::Collection:
        case NewMarkType::LeftFolder:
            return CollectionHasReward();
        case NewMarkType::Card:
            return NCardTroopInven::TroopDic().IsNewCardInTroopInven();
        case NewMarkType::AccountSkill: {
            const NUserInstance* user = NUserInstance::sm_Instance.Get();
            return user && user->IsActivePossibleASkill(static_cast<int>(user->SkillIndex()) + 1);
        }
        default:
            // The package marks of the daily packages never light; the stores behind the others are not in
            // the client yet, so their marks stay dark.
            return false;
    }
}

void NSceneLobbyRootGui::UpdateNewMarks() {
    if (!m_NewMarks) {
        return;
    }
    const std::size_t count = std::min(m_NewMarks->size(), static_cast<std::size_t>(NewMarkType::Max));
    for (std::size_t i = 0; i < count; ++i) {
        if (eng::SceneObject* mark = (*m_NewMarks)[i].Get()) {
            mark->SetActive(IsNewMark(static_cast<NewMarkType>(i)));
        }
    }
    OnBattleNew();
}

void NSceneLobbyRootGui::OnBattleNew() {
    if (eng::SceneObject* mark = m_objBattleNew.Get()) {
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        const NRoadTrialInven* roadTrial = NRoadTrialInven::sm_Instance.Get();
        mark->SetActive((user && user->ShowRaid()) || (roadTrial && roadTrial->NewRewardFlag));
    }
}

void NSceneLobbyRootGui::UpdateBuff() {
    NNetBuffInven* buffs = NNetBuffInven::sm_Instance.Get();
    for (const BuffInfo& entry : m_BuffInfos) {
        NNetBuffInfoGui* info = entry.m_Gui.Get();
        const NBuffType type = info ? info->StrToBuffType() : entry.m_BuffType;
        const NNetBuffInven::NNetBuffInstance* buff = buffs ? buffs->FindBuff(type) : nullptr;
        if (info) {
            info->Set(buff, this, "UpdateBuff");
        }
        eng::SceneObject* shown = info ? &info->Owner() : entry.m_Object.Get();
        if (shown) {
            shown->SetActive(buff != nullptr);
        }
    }
    Reposition(m_gridPackage);
}

void NSceneLobbyRootGui::CloseTgFolder() {
    for (const eng::Ref<eng::GuiToggle>* toggle : {&m_TgFolder, &m_TgRtFolder}) {
        if (eng::GuiToggle* live = toggle->Get(); live && live->Value()) {
            live->Set(false);
        }
    }
}

void NSceneLobbyRootGui::Folder(bool show, bool right) {
    eng::SceneObject* group = (right ? m_RtFolderObj : m_FolderObj).Get();
    if (!group) {
        return;
    }
    const auto& arrows = right ? m_RtSideArrow : m_sideArrow;
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        Show(arrows[i], (i % 2 == 0) != show);
    }
    const eng::SceneObject* target =
        (show ? (right ? m_objRtFolderShow : m_objFolderShow) : (right ? m_objRtFolderHide : m_objFolderHide))
            .Get();
    if (target) {
        const eng::Vector3 to = target->LocalPosition();
        group->SetLocalPosition({to.x, group->LocalPosition().y, to.z});
    }
    (right ? m_RtOpenFolder : m_OpenFolder) = show;
}

void NSceneLobbyRootGui::FolderIcon(bool show) {
    Folder(show, false);
}
void NSceneLobbyRootGui::RightFolderIcon(bool show) {
    Folder(show, true);
}

void NSceneLobbyRootGui::OnToggle_Folder() {
    FolderIcon(m_TgFolder && m_TgFolder->Value());
}

void NSceneLobbyRootGui::OnToggle_RtFolder() {
    RightFolderIcon(m_TgRtFolder && m_TgRtFolder->Value());
}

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

void NSceneLobbyRootGui::OnClick_OpenCollection() {
    PushOnCurrent("bundle/gui/collection/NCollectionDlgPrefab.prefab");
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

void NSceneLobbyRootGui::OnClick_OpenAttendence() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const NUserInstance::AttendenceInstance* board =
        user ? user->FindAttendence(NAttendanceData::NAttendanceType::Default) : nullptr;
    if (board && board->net) {
        PushOnLobby("bundle/gui/achievement/NAttendanceDlgPrefab.prefab");
    }
    CloseTgFolder();
}

void NSceneLobbyRootGui::OnClick_OpenOption() {
    if (!NGameOptionGui::sm_Instance) {
        PushOnLobby("bundle/gui/etc/NGameOptionDlgPreFab.prefab");
    }
    CloseTgFolder();
}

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

void NSceneLobbyRootGui::OnClick_PackageShop() {
    NSession* session = NSession::sm_Session();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (session && manager) {
        session->SetToSceneStage(NSceneStage::SceneStage_ShopPackage);
        manager->LoadToSceneStage();
    }
}

void NSceneLobbyRootGui::OnClick_CamDragGui() {
    Show(m_WgtPackageDetail, false);
    if (NNetBuffInfoGui* detail = m_BuffDetail.Get()) {
        detail->Owner().SetActive(false);
    }
}

void NSceneLobbyRootGui::SelectDeck(int troopsNo) {
    if (NSession::sm_Session()) {
        if (NCardTroopInven::SelectedTroopsNo() == troopsNo) {
            return;
        }
        NCardTroopInven::SetSelectedTroopsNo(troopsNo);
    }
    UpdateSceneLobbyRootGui();
    if (NLobbyManager* lobby = Lobby()) {
        lobby->SpawnMainTroops();
    }
}

void NSceneLobbyRootGui::OnClick_InvadeNotifyOk() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetSessionAction(NSessionAction::SessionAction_InvadeLog);
    }
    ChangeToInvade();
}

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
        };
        const Button buttons[] = {
            {"Btn_Adventure", "ChangeToAventure", 400.0f, -250.0f},
            {"Btn_Battle", "OnClick_Battle", 250.0f, -250.0f},
            {"Btn_Hero", "ChangeToHero", -400.0f, -250.0f},
            {"Btn_Item", "ChangeToItem", -250.0f, -250.0f},
            {"Btn_ItemMake", "ChangeToItemMake", -100.0f, -250.0f},
            {"Btn_Shop", "ChangeToShop", 50.0f, -250.0f},
            {"Btn_SummonShop", "ChangeToSummonShop", 100.0f, 250.0f},
            {"Btn_Guild", "ChangeToGuild", 250.0f, 250.0f},
            {"Btn_Post", "OnClick_OpenPostDlg", 400.0f, 250.0f},
        };
        for (const Button& b : buttons) {
            NMessageBoxSlots::AddButton(root, b.name, b.x, b.y, screen, b.operation, b.name);
        }
        screen->m_objBattleNew =
            eng::Ref<eng::SceneObject>(eng::SceneObject::Create("BattleNew", root.FindChild("Btn_Battle")));
        screen->m_NewMarks.emplace();
        for (NewMarkType type : eng::EnumValues<NewMarkType>()) {
            if (type == NewMarkType::Max) {
                continue;
            }
            eng::SceneObject* mark = eng::SceneObject::Create("New_" + eng::EnumToString(type), &root);
            mark->AddComponent<eng::GuiSprite>()->SetSpriteName("icon_new");
            mark->SetActive(false);
            screen->m_NewMarks->emplace_back(mark);
        }
        for (int troop = 1; troop <= 3; ++troop) {
            eng::SceneObject* object = eng::SceneObject::Create("Tg_Deck" + std::to_string(troop), &root);
            object->SetLocalPosition({-100.0f + 100.0f * static_cast<float>(troop), 200.0f, 0.0f});
            auto* toggle = object->AddComponent<eng::GuiToggle>();
            toggle->SetGroup(17);
            eng::SceneObject* press = eng::SceneObject::Create("Btn", object);
            press->AddComponent<eng::GuiSprite>()->SetDimensions(80, 40);
            press->AddComponent<eng::GuiButton>()->onClick.emplace_back(
                screen, "OnClick_SelectDeck" + std::to_string(troop));
            screen->m_TroopToggles.emplace_back(toggle);
        }
        eng::SceneObject* warn = eng::SceneObject::Create("DeckWarn", &root);
        warn->AddComponent<eng::GuiLabel>()->SetText("NeedToSetDeck");
        screen->m_DeckWarnObj = eng::Ref<eng::SceneObject>(warn);
    });
}
