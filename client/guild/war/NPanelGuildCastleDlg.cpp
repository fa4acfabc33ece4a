/*
 * Draws the guild castle dialog from the data NGuildInven holds and keeps it current while it is
 * open. UpdateGuildCastleDlg is the full redraw: it reads the war state, fills both sides' gates,
 * health and names, and decides which side's gates are visible. Update runs each frame for the
 * cheaper parts, the timer texts and the requests that ask the server for newer castle or war
 * data. The click handlers mostly push another dialog through NGuildManager, guarded by that
 * dialog's sm_Instance. RegisterTemplate builds the widget tree, and the order in which it fills
 * the lists is what the redraw's indices rely on.
 */
#include "client/guild/war/NPanelGuildCastleDlg.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/NRtGuildManager.h"
#include "client/guild/NSceneGuildRootGui.h"
#include "client/guild/lobby/NGuildMark.h"
#include "client/guild/war/NGuildCastleGateGui.h"
#include "client/guild/war/NGuildWarScreens.h"
#include "client/guild/war/NPanelGuildSendDeckTroopDlg.h"
#include "client/guild/war/NPanelGuildWarContributivenessRankDlg.h"
#include "client/guild/war/NPanelGuildWarMatchingDlg.h"
#include "client/guild/war/NPanelGuildWarRankDlg.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <cmath>

namespace {

using NGuildScreenParts::SetText;
using NGuildScreenParts::Show;

// The two phases in which the enemy's castle is refreshed and the flag is shown. Rest is left out,
// although it has a countdown of its own in Update.
bool IsWarPhase(NGuildWarState state) {
    return state == NGuildWarState::Ready || state == NGuildWarState::War;
}

// Each gate widget follows its marker of the 3D castle, where the scene has one, then draws that guild.
void DrawCastleGates(const std::vector<eng::Ref<NGuildCastleGateGui>>& gates, const NRtGuildManager* castle,
                     std::uint64_t guildSeq) {
    // Gates and markers are paired by position only. A gate beyond the end of the marker list, or
    // with an empty marker, keeps the attach object it had and is still drawn.
    for (std::size_t i = 0; i < gates.size(); ++i) {
        NGuildCastleGateGui* gate = gates[i].Get();
        if (!gate) {
            continue;
        }
        if (castle && i < castle->m_GateMarkerList.size() && castle->m_GateMarkerList[i]) {
            gate->m_AttachObj = castle->m_GateMarkerList[i];
        }
        gate->UpdateGuildCastleGateGui(guildSeq);
    }
}

// The slider takes the raw share while the label takes the rounded percentage, so the two can
// differ slightly: a share of 0.004 sets the slider to 0.004 and the text to "1%".
void DrawCastleShare(const NGuildCastleInstance* castle, const eng::Ref<eng::GuiSlider>& slider,
                     const eng::Ref<eng::GuiLabel>& label) {
    const float share = NGuildInven::GetGuildHpValue(castle);
    if (eng::GuiSlider* s = slider.Get()) {
        s->SetValue(share);
    }
    SetText(label, NPanelGuildCastleDlg::BreakthroughPercent(share));
}

std::string BanNationText(std::uint8_t nation) {
    const std::string name = NPanelGuildCastleDlg::GetNationString(nation);
    // With no nation the whole text is empty, so the label is cleared instead of showing the
    // caption with nothing behind the colon. A missing war info reaches this path as nation 0.
    if (name.empty()) {
        return {};
    }
    return eng::TextFormat::Format("{0} : [ff0000]{1}[ffffff]", NUtil::Localize("Guild_War_BanNation"), name);
}

}  // namespace

// The guild war troops are requested once per opening, before Start draws anything.
void NPanelGuildCastleDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildCastleDlg>(this);
    NCardTroopInven::Request_TroopsInfo(TroopType::Troop_GuildWar);
}

// The first draw uses whatever is already held, so the dialog has content before the castle
// request made after it can be answered.
void NPanelGuildCastleDlg::Start() {
    NGuiBase::Start();
    UpdateGuildCastleDlg();
    RefreshCastleInfo(true);
}

void NPanelGuildCastleDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Clears the shared reference only while it still points here. If a newer dialog has
    // registered itself in Awake before this one is destroyed, its registration survives.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

const char* NPanelGuildCastleDlg::NationTerm(std::uint8_t nation) {
    static constexpr const char* kNames[] = {"Label_Akain", "Label_Thanatos", "Label_Uruk", "Label_Hestia",
                                             "Label_Zen"};
    // Nations count from 1 and the table from 0: nation 3 reads kNames[2], "Label_Uruk", while 0
    // and 6 give null. A new nation needs both a new entry and a higher upper bound.
    return nation < 1 || nation > 5 ? nullptr : kNames[nation - 1];
}

std::string NPanelGuildCastleDlg::GetNationString(std::uint8_t nation) {
    const char* term = NationTerm(nation);
    // The null term is caught here, so Localize is not called with it and callers can test for an
    // empty string.
    return term ? NUtil::Localize(term) : std::string();
}

std::string NPanelGuildCastleDlg::BreakthroughPercent(float share) {
    float percent = share * 100.0f;
    // Keeps a castle that still stands from reading "0%": a share of 0.004 is 0.4 percent and is
    // raised to 1, while exactly 0 stays 0.
    if (percent > 0.0f && percent < 1.0f) {
        percent = 1.0f;
    }
    // In the default rounding mode 0.125 gives 12.5 and shows "12%", and 0.375 gives 37.5 and
    // shows "38%". A share just below full, such as 0.996, already shows "100%".
    return eng::TextFormat::Format("{0}%", static_cast<int>(std::nearbyint(percent)));
}

// Redraws the whole dialog and can be called at any time: the manager, the guild inventory, the
// own guild and the war may each be missing, and each is tested before use.
void NPanelGuildCastleDlg::UpdateGuildCastleDlg() {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    // The cast gives null when there is no manager or when the current one is not the castle
    // scene's. The gates are then drawn without being attached to 3D markers.
    const auto* castleScene = dynamic_cast<const NRtGuildManager*>(manager);
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const std::uint64_t ownSeq = guilds ? guilds->GuildSeq() : 0;
    // The shared pointer is held until the end of the function, so the own guild stays alive while
    // its castle and base info are read.
    const std::shared_ptr<NGuildInstance> own = guilds ? guilds->Find_GuildInst(ownSeq) : nullptr;
    const NGuildWarInstance* war = guilds ? guilds->GuildWarInst() : nullptr;
    Show(m_NewGuildWarReward, guilds && guilds->m_GuildWarRewardIndex > 0);
    // The own gates are refreshed in every state, even when the switch below ends up hiding them
    // in favour of the enemy's.
    DrawCastleGates(m_GateList, castleScene, ownSeq);

    const NGuildWarState state = guilds ? guilds->WarState() : NGuildWarState::None;
    // These defaults describe a guild outside a war: own gates visible and the first state
    // container. Only the Ready and War branch changes them.
    bool showEnemy = false;
    std::size_t container = 0;
    switch (state) {
        case NGuildWarState::None:
        case NGuildWarState::Matching:
        case NGuildWarState::Rest:
            if (manager) {
                manager->SetGateEff(0);
            }
            // Of these three states only Matching asks for the war info, since there the redraw is
            // waiting for an opponent to be found.
            if (state == NGuildWarState::Matching && guilds) {
                guilds->Request_GuildWarInfo(false);
            }
            break;
        case NGuildWarState::Ready:
        case NGuildWarState::War: {
            if (guilds) {
                guilds->Request_GuildWarInfo(false);
            }
            // Without a war the enemy's sequence and both banned nations fall back to 0, which
            // empties the two nation labels.
            const NetGuildWarInfo* info = war ? &war->m_NetGuildWarInfo : nullptr;
            const std::uint64_t enemySeq = info ? info->enemy_guild_seq : 0;
            DrawCastleShare(own ? own->GuildCastleInst.get() : nullptr, m_usBreakthroughRatio,
                            m_lbBreakthroughRatio);
            SetText(m_lbBanNation, BanNationText(info ? info->ban_country : 0));
            // The enemy's gates are filled during Ready as well, although they stay hidden until
            // the war runs.
            DrawCastleGates(m_EnemyGateList, castleScene, enemySeq);
            const NGuildCastleInstance* enemyCastle = NGuildWarScreens::CastleOf(enemySeq);
            DrawCastleShare(enemyCastle, m_usEnemyBreakthroughRatio, m_lbEnemyBreakthroughRatio);
            SetText(m_lbEnemyBanNation,
                    BanNationText(info ? static_cast<std::uint8_t>(info->enemy_guild_ban_country) : 0));
            // All three conditions are needed: the war has begun, the enemy's castle is known, and
            // its info has arrived. Until then the own gates stay on screen, so a war that just
            // started doesn't switch to a castle without data.
            showEnemy = state == NGuildWarState::War && enemyCastle && enemyCastle->RecvCastleInfo();
            if (manager) {
                // The gate effects follow the side being shown, so this must come after showEnemy
                // is decided.
                manager->SetGateEff(showEnemy ? enemySeq : ownSeq);
            }
            container = 1;
            break;
        }
        default:
            break;
    }
    // Kept for ShowsEnemy, which reports the side of the last redraw and not one worked out anew.
    m_ShowEnemy = showEnemy;
    // The two parents get opposite values, so exactly one side's gates are visible after a redraw.
    Show(m_OurGateParent, !showEnemy);
    Show(m_EnemyGateParent, showEnemy);
    Show(m_WarOurFalg, IsWarPhase(state));
    // The text key is built from the enum value's name, Ready giving "GuildWar_Ready". Renaming a
    // state therefore also changes the key that must exist in the texts.
    const std::string stateName = NUtil::Localize("GuildWar_" + eng::EnumToString(state));
    // Both containers have a state label and both get the same text, so it doesn't matter which
    // container is shown next.
    for (const eng::Ref<eng::GuiLabel>& label : m_lbWarStates) {
        SetText(label, stateName);
    }
    // Index 0 is the container for times outside a war and 1 the one for Ready and War, in the
    // order RegisterTemplate adds them.
    for (std::size_t i = 0; i < m_StateContainers.size(); ++i) {
        Show(m_StateContainers[i], i == container);
    }
    // If the own guild is not found, the name and mark keep their last content.
    if (own) {
        const NetGuildInfo& base = own->BaseInfo();
        // Guild names are players' texts: escaped before they meet the label's markup.
        SetText(m_lbGuildName, eng::GuiLabel::EscapeMarkup(base.guild_name));
        if (NGuildMark* mark = m_GuildMark.Get()) {
            mark->InitGuildMark(std::vector<int>{base.guild_mark_layer1, base.guild_mark_layer2});
        }
    }
    // Depends on a war being held, not on the state, so the enemy's name and mark may also be
    // filled outside Ready and War.
    if (war) {
        const NetGuildWarInfo& info = war->m_NetGuildWarInfo;
        SetText(m_lbEnemyGuildName, eng::GuiLabel::EscapeMarkup(info.enemy_guild_name));
        if (NGuildMark* mark = m_EnemyGuildMark.Get()) {
            mark->InitGuildMark(std::vector<int>{info.enemy_guild_mark_layer1, info.enemy_guild_mark_layer2});
        }
    }
}

bool NPanelGuildCastleDlg::RefreshCastleInfo(bool timeCheck) {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    return guilds && guilds->RefreshCastleInfo(timeCheck);
}

bool NPanelGuildCastleDlg::RefreshEnemyCastleInfo(bool timeCheck) {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    return guilds && guilds->RefreshEnemyCastleInfo(timeCheck);
}

// Returns true when at least one request was made, which Update takes as a sign to leave the rest
// for a later frame.
bool NPanelGuildCastleDlg::UpdateCastleInfos(bool bForce) {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds) {
        return false;
    }
    bool asked = guilds->RefreshCastleInfo(bForce);
    if (IsWarPhase(guilds->WarState())) {
        // The call stands left of the || on purpose. With the operands swapped, a request for the
        // own castle would short-circuit the expression and the enemy's castle would not be asked
        // for in that call.
        asked = guilds->RefreshEnemyCastleInfo(bForce) || asked;
    }
    return asked;
}

// Runs every frame through Update, so the matching button opens and closes with the daily window
// without a redraw of the dialog.
void NPanelGuildCastleDlg::UpdateTimer() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const bool open = guilds && guilds->IsGuildEnableTime();
    SetText(m_TxGuildWarEnableTime, guilds ? guilds->GetGuildEnableTimeString() : std::string());
    if (eng::GuiButton* button = m_btnWarMatchBtn.Get()) {
        button->SetIsEnabled(open);
    }
    // Only Matching and None write this label; in the other states it keeps the text it had.
    switch (guilds ? guilds->WarState() : NGuildWarState::None) {
        case NGuildWarState::Matching:
            SetText(m_lbWarMatchState, NUtil::Localize("GuildWar_Matching"));
            break;
        case NGuildWarState::None:
            // Without a war the text depends on the window: it invites to a war while matching is
            // open and otherwise says there is none.
            SetText(m_lbWarMatchState, NUtil::Localize(open ? "GuildWar_EnableWar" : "GuildWar_None"));
            break;
        default:
            break;
    }
}

void NPanelGuildCastleDlg::Update() {
    NGuiBase::Update();
    UpdateTimer();
    // A frame that asked for castle data stops here and leaves the countdown text as it was. The
    // timer texts come before this return so that they are refreshed regardless.
    if (UpdateCastleInfos(false)) {
        return;
    }
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildWarState state = guilds ? guilds->WarState() : NGuildWarState::None;
    const NGuildWarInstance* war = guilds ? guilds->GuildWarInst() : nullptr;
    // The phases end at server times, so the remaining time is measured against the server's clock
    // and not the device's.
    const eng::DateTime now = NSession::ServerNow();
    std::string text;
    bool askWar = false;
    switch (state) {
        case NGuildWarState::Matching:
            // Matching has no end time to count towards, so the war info is asked for each time
            // this point is reached and the countdown text stays empty.
            askWar = true;
            break;
        case NGuildWarState::Ready:
        case NGuildWarState::War:
        case NGuildWarState::Rest: {
            if (!war) {
                break;
            }
            const NetGuildWarInfo& info = war->m_NetGuildWarInfo;
            // Each phase has its own end: ready_dt closes Ready, war_dt closes War and rest_dt
            // closes Rest.
            const eng::DateTime end = state == NGuildWarState::Ready ? info.ready_dt
                                      : state == NGuildWarState::War ? info.war_dt
                                                                     : info.rest_dt;
            eng::TimeSpan remain = end - now;
            // The phase is over by the clock but the state held here has not moved on. The time is
            // held at zero so that no negative time is shown, and the new state is requested
            // instead of being set locally.
            if (remain.Ticks() <= 0) {
                remain = eng::TimeSpan();
                askWar = true;
            }
            // Under a minute, Ready and War change to a "soon" text: 59.9 seconds left in War
            // shows "Guild_War_EndSoon", while exactly 60 still shows the time. Rest counts down
            // to zero. An expired Ready or War keeps its "soon" text until the state changes.
            if (state != NGuildWarState::Rest && remain.TotalSeconds() < 60.0) {
                text = NUtil::Localize(state == NGuildWarState::Ready ? "Guild_War_StartSoon"
                                                                      : "Guild_War_EndSoon");
            } else {
                text = eng::TextFormat::Format("{0} {1}", NUtil::Localize("Fomat_PeriodTime_Colon"),
                                               NUtil::GetTimeString(remain));
            }
            break;
        }
        default:
            break;
    }
    if (askWar && guilds) {
        guilds->Request_GuildWarInfo(false);
    }
    // Written on all paths that get this far, so None and Matching clear a countdown left by an
    // earlier phase.
    SetText(m_TxGuildWarTime, text);
}

void NPanelGuildCastleDlg::SelectGuild(bool /*isOur*/) {
    UpdateGuildCastleDlg();
}

void NPanelGuildCastleDlg::OnClick_SendTroop() {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    // Does nothing if the dialog is already open, if no manager exists, or if the template path
    // was not set by RegisterTemplate.
    if (NPanelGuildSendDeckTroopDlg::sm_Instance || !manager || m_GuildSendDeckTroopTemplate.empty()) {
        return;
    }
    manager->PushDialog(m_GuildSendDeckTroopTemplate, GameLoad::CachingType::Mortality_LoadStep);
}

void NPanelGuildCastleDlg::OnClick_GuildSupportGold() {
    NGuildWarScreens::Refuse("Message_Common_ComingSoon");
}

// Shared by the guild war and castle war buttons. The instance test keeps a second click from
// stacking another matching dialog on the first.
void NPanelGuildCastleDlg::PushMatching() {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    if (NPanelGuildWarMatchingDlg::sm_Instance || !manager) {
        return;
    }
    manager->PushDialog(NConstants::NPanelGuildWarMatchingDlg_Path,
                        GameLoad::CachingType::Mortality_LoadStep);
}

void NPanelGuildCastleDlg::OnClicl_GuildWar() {
    // The content lock is tested before the dialog is pushed, so a locked player doesn't reach
    // matching through this button.
    if (NUserInstance::IsLockContent(NPolicyLockContent::Guild_War, true)) {
        return;
    }
    PushMatching();
}

void NPanelGuildCastleDlg::OnClicl_CastleWar() {
    PushMatching();
}

void NPanelGuildCastleDlg::OnClicl_GuildWarHelp() {
    NWebPage::OpenHelpPage(sm_GuildWarHelpPage);
}

void NPanelGuildCastleDlg::OnClicl_TroopSendHelp() {
    NWebPage::OpenHelpPage(sm_TroopSendHelpPage);
}

void NPanelGuildCastleDlg::OnClicl_GuildWarRank() {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    if (manager && !NPanelGuildWarRankDlg::sm_Instance) {
        manager->PushDialog(NConstants::NPanelGuildWarRankDlg_Path,
                            GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NPanelGuildCastleDlg::OnClick_ContributivenessRank() {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    if (manager && !NPanelGuildWarContributivenessRankDlg::sm_Instance) {
        manager->PushDialog(NConstants::NPanelGuildWarContributivenessRankDlg_Path,
                            GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NPanelGuildCastleDlg::OnClick_GoGuildDeck() {
    // The castle tab is reserved before the scene is left. This happens first, so the reservation
    // is made even when the check below stops the change of scene.
    NSceneGuildRootGui::SetToggleReservation(NSceneGuildRootGui::GuildMenu::GM_CASTLE);
    NSession* session = NSession::Existing();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!session || !manager) {
        return;
    }
    // The target has to be stored in the session before the load starts, because LoadToSceneStage
    // takes no target itself.
    session->SetToSceneStage(NSceneStage::SceneStage_GuildDeck);
    manager->LoadToSceneStage();
}

void NPanelGuildCastleDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildCastleDlg>();
        dialog->m_GuildSendDeckTroopTemplate = NConstants::NPanelGuildSendDeckTroopDlg_Path;
        dialog->m_GuildGateManagementTemplate = NConstants::NPanelGuildGateManagementDlg_Path;
        // The order fixes the meaning of the indices: UpdateGuildCastleDlg shows entry 0 outside a
        // war and entry 1 during Ready and War.
        for (const char* name : {"StateOutOfWar", "StateInWar"}) {
            dialog->m_StateContainers.emplace_back(NMessageBoxSlots::AddChild(root, name, 0, 260));
        }
        dialog->m_lbWarStates.emplace_back(
            NMessageBoxSlots::AddLabelAt(*dialog->m_StateContainers[0].Get(), "lbWarState", 0, 0, 240));
        dialog->m_lbWarStates.emplace_back(
            NMessageBoxSlots::AddLabelAt(*dialog->m_StateContainers[1].Get(), "lbWarState", 0, 0, 240));
        dialog->m_WarOurFalg =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "WarOurFlag", -400, 220));
        dialog->m_GuildMark = eng::Ref<NGuildMark>(NGuildMark::AddTo(root, "GuildMark", -500, 220));
        dialog->m_lbGuildName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbGuildName", -400, 190, 240));
        dialog->m_usBreakthroughRatio = eng::Ref<eng::GuiSlider>(
            eng::SceneObject::Create("usBreakthroughRatio", &root)->AddComponent<eng::GuiSlider>());
        dialog->m_lbBreakthroughRatio = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(root, "lbBreakthroughRatio", -400, 160, 120));
        dialog->m_lbBanNation =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbBanNation", -400, 130, 300));
        dialog->m_EnemyGuildMark = eng::Ref<NGuildMark>(NGuildMark::AddTo(root, "EnemyGuildMark", 500, 220));
        dialog->m_lbEnemyGuildName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbEnemyGuildName", 400, 190, 240));
        dialog->m_usEnemyBreakthroughRatio = eng::Ref<eng::GuiSlider>(
            eng::SceneObject::Create("usEnemyBreakthroughRatio", &root)->AddComponent<eng::GuiSlider>());
        dialog->m_lbEnemyBreakthroughRatio = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(root, "lbEnemyBreakthroughRatio", 400, 160, 120));
        dialog->m_lbEnemyBanNation =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbEnemyBanNation", 400, 130, 300));
        // Each side's gates hang under a parent of their own, so a redraw can switch a whole side
        // with one call.
        eng::SceneObject* ours = NMessageBoxSlots::AddChild(root, "OurGates", 0, 0);
        eng::SceneObject* enemies = NMessageBoxSlots::AddChild(root, "EnemyGates", 0, 0);
        dialog->m_OurGateParent = eng::Ref<eng::SceneObject>(ours);
        dialog->m_EnemyGateParent = eng::Ref<eng::SceneObject>(enemies);
        // Gates count from 1 to 4 and are spaced 225 apart, at x -225, 0, 225 and 450. Gate 1
        // lands at list index 0, the index under which DrawCastleGates looks for its marker. Both
        // sides use the same positions because only one is visible at a time.
        for (int gate = 1; gate <= 4; ++gate) {
            const float x = -450.0f + 225.0f * static_cast<float>(gate);
            dialog->m_GateList.emplace_back(
                NGuildCastleGateGui::AddTo(*ours, static_cast<NGuildGate>(gate), x, 0));
            dialog->m_EnemyGateList.emplace_back(
                NGuildCastleGateGui::AddTo(*enemies, static_cast<NGuildGate>(gate), x, 0));
        }
        // Hidden from the start, in step with m_ShowEnemy being false until a redraw says
        // otherwise.
        enemies->SetActive(false);
        dialog->m_TxGuildWarTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxGuildWarTime", 0, 230, 300));
        dialog->m_TxGuildWarEnableTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxGuildWarEnableTime", 0, -200, 300));
        dialog->m_lbWarMatchState =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbWarMatchState", 0, -230, 300));
        dialog->m_btnWarMatchBtn = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_WarMatch", 0, -260, dialog, "OnClicl_GuildWar", "Label_GuildWar"));
        eng::SceneObject* reward = NMessageBoxSlots::AddChild(root, "NewGuildWarReward", 60, -260);
        reward->AddComponent<eng::GuiSprite>()->SetSpriteName("icon_new");
        // The mark stays hidden until a redraw finds a reward index above 0.
        reward->SetActive(false);
        dialog->m_NewGuildWarReward = eng::Ref<eng::SceneObject>(reward);
        struct Button {
            const char* name;
            const char* operation;
            const char* label;
        };
        // Operations are bound by name, so an entry here must match a method listed in the
        // header's ENG_OPERATIONS. The table's order is the order on screen from top to bottom.
        static constexpr Button kButtons[] = {
            {"Btn_SendTroop", "OnClick_SendTroop", "Label_SendTroop"},
            {"Btn_SupportGold", "OnClick_GuildSupportGold", "Label_SupportGold"},
            {"Btn_CastleWar", "OnClicl_CastleWar", "Label_CastleWar"},
            {"Btn_WarRank", "OnClicl_GuildWarRank", "Label_GuildWarRank"},
            {"Btn_ContributivenessRank", "OnClick_ContributivenessRank", "Label_ContributivenessRank"},
            {"Btn_GuildDeck", "OnClick_GoGuildDeck", "Label_GuildDeck"},
            {"Btn_WarHelp", "OnClicl_GuildWarHelp", "Label_Help"},
            {"Btn_TroopSendHelp", "OnClicl_TroopSendHelp", "Label_Help"},
            {"Btn_OurGuild", "OnClick_OurGuild", "Label_OurGuild"},
            {"Btn_EnemyGuild", "OnClick_EnemyGuild", "Label_EnemyGuild"},
        };
        // The buttons run down in steps of 40: the first stands at 180 and the tenth at -180.
        float y = 180.0f;
        for (const Button& b : kButtons) {
            NMessageBoxSlots::AddButton(root, b.name, 560, y, dialog, b.operation, b.label);
            y -= 40.0f;
        }
    });
}
