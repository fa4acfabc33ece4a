/*
 * Drives the tabbed guild screen of a member: one tab is open at a time, and its number selects
 * the toggle, the panel and the top menu alike. Start opens the reserved tab, or the castle
 * instead of the lobby while a war runs, and Update then restores the screen left for a battle
 * until that has been settled once. A tap reaches a tab's handler by name, and the handler shows
 * the panel and brings toggle and top menu into line. The marks are read from the guild inventory,
 * so they have to be refreshed after its data changes. The tab reservation is static and outlives
 * the screen, which lets another screen set it beforehand.
 */
#include "client/guild/NSceneGuildRootGui.h"

#include "client/base/NConfigManager.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NResizeGridOnlyWidth.h"
#include "client/guild/NGuildGuiPaths.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/economy/NGuildTrainingGui.h"
#include "client/guild/war/NGuildWarAttackDlg.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>
#include <string>

namespace {

using Menu = NSceneGuildRootGui::GuildMenu;
// Toggles with the same group number switch each other off, so this has to differ from the number
// the guildless screen uses.
constexpr int kMemberTabGroup = 39032;

// The order has to follow GuildMenu, because the menu value is used directly as the panel index:
// GM_SHOP is 5 and opens kShopDlg. The war panel takes index 7, which no tab has.
NGuildTabPanels MemberPanels() {
    using namespace NGuildGuiPaths;
    return NGuildTabPanels(
        // The war panel is last: it is no tab of its own but closes with every tab change.
        {kLobbyDlg, kMemberDlg, kCastleDlg, kDungeonDlg, kLaboratoryDlg, kShopDlg, kRankDlg, kWarDlg});
}

// Ready counts as running too, so the castle takes the lobby's place before the fighting starts.
bool WarRunning(const NGuildInven& guild) {
    const NGuildWarState state = guild.WarState();
    return state == NGuildWarState::Ready || state == NGuildWarState::War;
}

}  // namespace

NSceneGuildRootGui::NSceneGuildRootGui() : m_Panels(MemberPanels()) {}

void NSceneGuildRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneGuildRootGui>(this);
}

void NSceneGuildRootGui::Start() {
    NSceneRootGuiBase::Start();
    UpdateGuildNewMark();
    UpdateToggleReservation();
    if (NGuildInven* guild = NGuildInven::sm_Instance.Get()) {
        // Back from a war battle after the war ended: its result is asked for once.
        if (guild->WarState() == NGuildWarState::None && guild->LastWarState() == NGuildWarState::War) {
            guild->Request_GuildWarResult(true);
        }
        // Clearing the remembered state is what keeps the result request to one: the next Start
        // finds None here instead of War.
        guild->SetLastWarState(NGuildWarState::None);
    }
    int shown = 0;
    for (std::size_t i = 0; i < m_GuildTabs.size(); ++i) {
        eng::SceneObject* tab = m_GuildTabs[i].Get();
        if (!tab) {
            continue;
        }
        // The castle is the one tab that can be locked; it is hidden, not removed, so the other
        // tabs keep their indices.
        const bool visible = i != static_cast<std::size_t>(Menu::GM_CASTLE) ||
                             !NUserInstance::IsLockContent(NPolicyLockContent::Guild_Catle, false);
        tab->SetActive(visible);
        shown += visible ? 1 : 0;
    }
    if (NResizeGridOnlyWidth* grid = m_ResizeGrid.Get()) {
        if (eng::GuiGrid* cells = grid->m_uiGrid.Get()) {
            cells->Reposition();
        }
        // The grid is laid out for the tabs really shown: with seven tabs and the castle locked,
        // that is 6 columns.
        grid->maxOfColums = shown;
        grid->OnChangeWidget();
    }
}

void NSceneGuildRootGui::Update() {
    // Asked every frame because the guild inventory may not exist yet; once m_LockLastScreen is
    // set the call returns at once.
    RestoreLastScreen();
}

void NSceneGuildRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneGuildRootGui::UpdateGuildNewMark() {
    // With no guild inventory the marks all go out and the count reads 0.
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    NGuildScreenParts::Show(m_NewLobbyObj, guild && guild->IsLobbyNew());
    NGuildScreenParts::Show(m_NewLabObj, guild && guild->m_NewLab > 0);
    if (eng::GuiLabel* count = m_NewLabCount.Get()) {
        count->SetText(std::to_string(guild ? guild->m_NewLab : 0));
    }
    NGuildScreenParts::Show(m_NewMemberObj, guild && guild->m_IsGuildNewMember);
    NGuildScreenParts::Show(m_NewCastleObj, guild && guild->m_GuildWarRewardIndex > 0);
}

void NSceneGuildRootGui::UpdateToggleReservation() {
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    // A player without a guild instance cannot use a reserved tab, so the reservation falls back
    // to the lobby.
    if (!guild || !guild->MyGuildInst()) {
        m_ToggleReservation = Menu::GM_LOBBY;
    }
    // A reservation is used up when taken: with GM_SHOP reserved on a fresh screen, the shop
    // becomes the current tab and the reservation returns to the lobby. A second call would
    // therefore lead back to the lobby.
    if (m_MenuIndex != m_ToggleReservation) {
        m_MenuIndex = m_ToggleReservation;
        m_ToggleReservation = Menu::GM_LOBBY;
    }
    // This comes after the reservation is taken, so it applies to a reserved lobby as well as to
    // the default one. Other tabs are kept during a war.
    if (m_MenuIndex == Menu::GM_LOBBY && guild && WarRunning(*guild)) {
        m_MenuIndex = Menu::GM_CASTLE;
    }
    switch (m_MenuIndex) {
        case Menu::GM_LOBBY:
            OnToggle_Lobby();
            break;
        case Menu::GM_MEMBER:
            OnToggle_Member();
            break;
        case Menu::GM_CASTLE:
            OnToggle_Castle();
            break;
        case Menu::GM_LABORATORY:
            OnToggle_Laboratory();
            break;
        case Menu::GM_SHOP:
            OnToggle_Shop();
            break;
        case Menu::GM_RANK:
            OnToggle_Rank();
            break;
        case Menu::GM_DUNGEN: {
            // A reserved dungeon does not open the dungeon tab: the lobby opens with the training
            // dialog over it, unless that dialog is already there.
            OnToggle_Lobby();
            NGuildManager* manager = NGuildManager::sm_Instance.Get();
            if (manager && !NGuildTrainingGui::sm_Instance) {
                manager->PushDialog(NGuildGuiPaths::kTrainingDlg, GameLoad::CachingType::Mortality_LoadStep);
            }
            break;
        }
        default:
            break;
    }
}

void NSceneGuildRootGui::OpenTab(GuildMenu menu) {
    // Choosing a tab turns the open tab's toggle off first, which calls that tab's handler too: that call
    // must not open the tab again (both toggles would stay on, and the old tab could not be chosen back).
    if (!NGuildScreenParts::SwitchedOn()) {
        return;
    }
    // The index is set first because UpdateToggle reads it to choose both the toggle and the top
    // menu.
    m_MenuIndex = menu;
    m_Panels.Show(static_cast<std::size_t>(menu), Owner());
    UpdateToggle();
}

// Takes the same steps as OpenTab, including the check for a toggle being turned off, and also
// refreshes the marks once the panel is shown.
void NSceneGuildRootGui::OnToggle_Member() {
    if (!NGuildScreenParts::SwitchedOn()) {
        return;
    }
    NGuildScreenParts::Show(m_NewMemberObj, false);
    m_MenuIndex = Menu::GM_MEMBER;
    m_Panels.Show(static_cast<std::size_t>(Menu::GM_MEMBER), Owner());
    UpdateGuildNewMark();
    UpdateToggle();
}

void NSceneGuildRootGui::UpdateToggle() {
    // A negative menu value falls back to the first tab, and one past the last toggle turns none
    // on.
    const int index = static_cast<int>(m_MenuIndex) < 0 ? 0 : static_cast<int>(m_MenuIndex);
    if (static_cast<std::size_t>(index) < m_GuildToggles.size()) {
        if (eng::GuiToggle* toggle = m_GuildToggles[static_cast<std::size_t>(index)].Get()) {
            toggle->Set(true);
        }
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return;
    }
    const auto wanted = m_MenuIndex == Menu::GM_CASTLE ? NManagerBase::NTopMenu::TopMenu_GuildGold_Seal_G_R__C
                                                       : NManagerBase::NTopMenu::TopMenu_GuildGold_GF_G_R__C;
    // The top menu is set only when it differs, so moving between two tabs other than the castle
    // does not set it again.
    if (manager->m_TopMenu != wanted) {
        manager->m_TopMenu = wanted;
        manager->SetTopMenuGui(wanted);
    }
}

void NSceneGuildRootGui::RestoreLastScreen() {
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    // Without an inventory nothing is locked, so the next frame tries again.
    if (m_LockLastScreen || !guild) {
        return;
    }
    // Outside a war there is nothing to reopen: the remembered screen is dropped and the lock set
    // on the first pass. During a war a screen of None or Guild_Member returns without locking, so
    // the check goes on each frame.
    if (WarRunning(*guild)) {
        const NGuildLastScreen last = guild->GuildLastScreen();
        if (last == NGuildLastScreen::None || last == NGuildLastScreen::Guild_Member) {
            return;
        }
        // A war battle started from the lobby or a gate: the castle turns to the enemy once, and a gate's
        // attack dialog opens again.
        sm_OnShowEnemyCastle.Run();
        // The gate entries of NGuildLastScreen are cast straight to NGuildGate, so the two enums
        // have to keep the same numbers for the gates.
        const auto gate = static_cast<int>(last);
        if (gate >= static_cast<int>(NGuildLastScreen::GuildWar_Door) &&
            gate <= static_cast<int>(NGuildLastScreen::GuildWar_Room)) {
            OpenGuildAttackDlg(static_cast<NGuildGate>(gate));
        }
    }
    // The remembered screen is cleared as well as locked: the lock belongs to this object, while
    // the inventory would offer the same screen to the next one.
    guild->SetGuildLastScreen(NGuildLastScreen::None);
    m_LockLastScreen = true;
}

void NSceneGuildRootGui::OpenGuildAttackDlg(NGuildGate guildGate) {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    // An attack dialog already open is left alone, with the gate it was given.
    if (NGuildWarAttackDlg::sm_Instance || !manager) {
        return;
    }
    eng::SceneObject* object =
        manager->PushDialog(NConstants::NGuildWarAttackDlg_Path, GameLoad::CachingType::Mortality_LoadStep);
    NGuildWarAttackDlg* dialog = object ? object->GetComponent<NGuildWarAttackDlg>() : nullptr;
    if (!dialog) {
        return;
    }
    NStageInstance* stages = NStageInstance::sm_Instance.Get();
    if (stages && NDataManager::sm_Instance) {
        // A gate's stage row has the gate's number plus 5000, so gate 2 uses row 5002.
        std::shared_ptr<const NStageData> row =
            NDataManager::sm_Instance->FindStageData(static_cast<int>(guildGate) + 5000);
        stages->TryGameData().SetTryStageData(std::move(row));
    }
    if (NGuildInven* guild = NGuildInven::sm_Instance.Get(); guild && guild->GuildWarInst()) {
        guild->GuildWarInst()->SetTryGuildGate(guildGate);
    }
    // The dialog gets its gate last, when the stage row and the tried gate are already in place.
    dialog->SetGuildGate(guildGate);
}

void NSceneGuildRootGui::OnClick_ChangeToPreSceneStage() {
    if (NGuildManager* manager = NGuildManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NSceneGuildRootGui::UpdateGuildMemberRegTime(eng::DateTime guild_member_reg_time) {
    // The saved text is the invariant round-trip form; a text that does not read (an older device's own
    // culture form) counts as no news seen before.
    const std::string saved = NConfigManager::LastGuildMemberRegTime();
    // With nothing saved yet this stays false, so the first news ever told lights no mark but
    // becomes the time to compare with.
    bool later = false;
    if (!saved.empty()) {
        if (const std::optional<eng::DateTime> seen = eng::DateTime::Parse(saved)) {
            later = guild_member_reg_time > *seen;
        }
    }
    // Saved whatever the comparison gave, and only after the old text was read. Told 10:05 after a
    // saved 10:00 the mark lights; told 10:05 again the times are equal and it goes out.
    NConfigManager::SetLastGuildMemberRegTime(guild_member_reg_time.ToIsoString());
    if (NGuildInven* guild = NGuildInven::sm_Instance.Get()) {
        guild->m_IsGuildNewMember = later;
    }
    UpdateGuildNewMark();
}

void NSceneGuildRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneGuildRootGui>();
        // The three arrays are read with one index and have to keep the order of GuildMenu, as the
        // toggles are later found by the menu's value.
        static constexpr const char* kTabs[] = {"Tab_Lobby",      "Tab_Member", "Tab_Castle", "Tab_Dungeon",
                                                "Tab_Laboratory", "Tab_Shop",   "Tab_Rank"};
        static constexpr const char* kCaptions[] = {"Label_Guild_Tab_Lobby",      "Label_Guild_Tab_Member",
                                                    "Label_Guild_Tab_Castle",     "Label_Guild_Tab_Dungeon",
                                                    "Label_Guild_Tab_Laboratory", "Label_Guild_Tab_Shop",
                                                    "Label_Guild_Tab_Rank"};
        static constexpr const char* kHandlers[] = {
            "OnToggle_Lobby",      "OnToggle_Member", "OnToggle_Castle", "OnToggle_Dungeon",
            "OnToggle_Laboratory", "OnToggle_Shop",   "OnToggle_Rank"};
        // The row starts right of the back button (160 wide at the screen's left edge): a tab the button
        // overlaps sends a tap on it out of the guild.
        eng::SceneObject* row = NMessageBoxSlots::AddChild(root, "TabGrid", 0.0f, kTabRowY);
        for (int i = 0; i < 7; ++i) {
            // The tabs stand 130 apart, from x = -400 for the lobby to 380 for the ranking. The
            // back button, centred at -560, ends at -480.
            eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(*row, kTabs[i], -400.0f + 130.0f * i, 0.0f,
                                                                 kMemberTabGroup, kCaptions[i]);
            // The handler is given by name, so each name has to be listed in ENG_OPERATIONS of the
            // class.
            toggle->onChange.emplace_back(screen, kHandlers[i]);
            screen->m_GuildToggles.emplace_back(toggle);
            // The tab object is kept besides its toggle, so that Start can hide the whole tab.
            screen->m_GuildTabs.emplace_back(&toggle->Owner());
        }
        // The marks hang under their tabs and vanish with a hidden one. The tab objects must exist
        // by now, so this cannot move above the loop.
        const auto mark = [&](const char* name, std::size_t tab) {
            eng::SceneObject* object =
                NMessageBoxSlots::AddChild(*screen->m_GuildTabs[tab].Get(), name, 50.0f, 25.0f);
            object->AddComponent<eng::GuiSprite>()->SetSpriteName("icon_new");
            // A mark starts hidden and waits for UpdateGuildNewMark to show it.
            object->SetActive(false);
            return eng::Ref<eng::SceneObject>(object);
        };
        screen->m_NewLobbyObj = mark("New_Lobby", 0);
        screen->m_NewMemberObj = mark("New_Member", 1);
        screen->m_NewCastleObj = mark("New_Castle", 2);
        screen->m_NewLabObj = mark("New_Laboratory", 4);
        // The count is a child of the laboratory mark, so it is seen only while that mark is on.
        screen->m_NewLabCount = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(*screen->m_NewLabObj.Get(), "TxCount", 0.0f, 0.0f, 40));
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 330.0f, screen,
                                    "OnClick_ChangeToPreSceneStage", "Tag_Back");
    });
}
