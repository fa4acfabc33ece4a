/*
 * Shows one hero's card, stats, rental time, lock state and troop marks, and turns button taps
 * into session requests, dialogs or scene changes. Init is the main entry: it stores the card and
 * the unit, then sets each widget from the card, the troop inventory and the card guid selected in
 * the session. While a rental runs, Update drives the countdown until it reaches zero and switches
 * itself off. Lock and troop taps only start tasks on the session; the lock widgets change when
 * UpdateCardLock next reads the inventory. Most handlers check their preconditions first and
 * either return quietly or show a notice.
 */
#include "client/heroes/detail/NHeroDetailInfoGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NPeriodCardUnLockPopup.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/detail/NHeroDetailMenuGui.h"
#include "client/heroes/detail/NPanelCardEmotionDlg.h"
#include "client/heroes/grade/NTranscendCheckGui.h"
#include "client/heroes/growth/NCardPotentialManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace {

// Shared by the three dialogs this pane pushes, so they are all cached on the same terms.
constexpr GameLoad::CachingType kInfoCaching = GameLoad::CachingType::Mortality_LoadStep;

// Takes a localization key, not finished text. It returns void, so a handler can refuse and leave
// in one statement with "return InfoNotify(...)".
void InfoNotify(const char* key) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(key), nullptr, {});
}

// Switches the scene object that owns the widget, so whatever else sits on that object goes with
// it. An unbound reference is skipped, which lets a template leave widgets out.
template <class Widget>
void InfoShowWidget(const eng::Ref<Widget>& widget, bool show) {
    if (Widget* shown = widget.Get()) {
        shown->Owner().SetActive(show);
    }
}

void InfoShowObject(const eng::Ref<eng::SceneObject>& object, bool show) {
    if (eng::SceneObject* shown = object.Get()) {
        shown->SetActive(show);
    }
}

// NSession::SelectCardGuid as the card_seq it names; none when it is empty or not such a number.
std::optional<std::uint64_t> SelectedSeq() {
    const NSession* session = NSession::Existing();
    if (!session || session->SelectCardGuid().empty()) {
        return std::nullopt;
    }
    const std::string& guid = session->SelectCardGuid();
    std::uint64_t seq = 0;
    // The whole text must be one unsigned decimal number that fits 64 bits. "123" gives 123; "12a"
    // stops at the "a", so end falls short of the text's end and the result is none; a sign, a
    // leading space or an overflow sets error.
    const auto [end, error] = std::from_chars(guid.data(), guid.data() + guid.size(), seq);
    if (error != std::errc{} || end != guid.data() + guid.size()) {
        return std::nullopt;
    }
    return seq;
}

// Null entries are passed over, so a list with empty places can be searched as it is.
bool HoldsSeq(const NTroopDic::CardList& heroes, std::uint64_t seq) {
    for (const NTroopDic::CardPtr& hero : heroes) {
        if (hero && hero->CardSeq() == seq) {
            return true;
        }
    }
    return false;
}

void InfoChangeScene(NSceneStage stage) {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(stage);
    }
}

}  // namespace

void NHeroDetailInfoGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NHeroDetailInfoGui>(this);
}

void NHeroDetailInfoGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Cleared only while it still names this pane: if a newer pane has awakened meanwhile,
    // destroying the older one must not unregister it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroDetailInfoGui::Update() {
    if (m_bPeriod) {
        UpdatePriodTime();
    }
}

// True also means that NSceneHeroV3RootGui::Live() is not null; callers rely on this when they use
// the root without testing it again.
bool NHeroDetailInfoGui::HostIsHeroScreen() const {
    const NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live();
    return root && root->CurHeroDetailInfoGui() == this;
}

// Both members are stored first because InitPeriod and UpdateCardLock read m_CardInst. With a null
// hero the old hero and unit are still dropped and the redraw counted, but the widgets keep what
// they last showed.
void NHeroDetailInfoGui::Init(std::shared_ptr<NCardInstance> cardInst, NPlayer* nPlayer) {
    m_CardInst = std::move(cardInst);
    m_Player = eng::Ref<NPlayer>(nPlayer);
    ++m_AbilityRedraws;
    if (!m_CardInst) {
        return;
    }
    if (eng::SceneObject* body = m_DetailInfoObj.Get()) {
        // The query is tested before the call because calling an empty std::function throws. While
        // the grid is open, the card and stats are not refreshed either; SetActiveDetailInfo(true)
        // can fill them later.
        if (sm_ItemGridOpenQuery && sm_ItemGridOpenQuery()) {
            body->SetActive(false);
        } else {
            if (!HostIsHeroScreen()) {
                body->SetActive(true);
            }
            if (NUpdateCardInstInfo* card = m_CardInfo.Get()) {
                card->SetCard_Inst(m_CardInst);
            }
            // Without a unit the stats widget is left untouched rather than emptied.
            if (NUpdateAbilityInfo* stats = m_AbilityInfo.Get(); stats && nPlayer) {
                stats->SetAbility(nPlayer->m_Ability.Get());
            }
        }
    }
    InitPeriod();
    UpdateCardLock();
    const bool belowCap = m_CardInst->IsPossibleLevelUp();
    for (const eng::Ref<eng::GuiButton>& button : m_BtnsLevelUp) {
        InfoShowWidget(button, belowCap);
    }
    // Laid out after the rental, lock and level-up widgets have been switched, so the tables work
    // from their new state.
    for (const eng::Ref<eng::GuiTable>& table : m_Tables) {
        if (eng::GuiTable* shown = table.Get()) {
            shown->Reposition();
        }
    }
    // Pairs each mark with its troop type; a mark shows when the hero's base info has an entry for
    // that type. Another troop type needs a pair here and a larger array size.
    const std::array<std::pair<const eng::Ref<eng::GuiSprite>*, TroopType>, 10> marks = {{
        {&m_Troop_Base, TroopType::Troop_Base},
        {&m_Troop_Pvp, TroopType::Troop_Pvp},
        {&m_Troop_Invade, TroopType::Troop_Invade},
        {&m_Troop_Guild, TroopType::Troop_GuildWar},
        {&m_Troop_Raid, TroopType::Troop_Raid},
        {&m_Troop_Road, TroopType::Troop_RoadTrial},
        {&m_Troop_Tower, TroopType::Troop_Tower},
        {&m_Troop_Dragon, TroopType::Troop_Dragon},
        {&m_Troop_Temple, TroopType::Troop_DeathTemple},
        {&m_Troop_Arena, TroopType::Troop_Arena},
    }};
    for (const auto& [mark, type] : marks) {
        InfoShowWidget(*mark, m_CardInst->BaseInfo().FindCardTroopInfo(type) != nullptr);
    }
    // The marks above follow m_CardInst, but the troop buttons follow the card selected in the
    // session. The session must therefore already name the same hero when Init runs, or the
    // buttons describe another one.
    const bool edited = InEditedTroop();
    // The frame shows for a hero of the edited troop unless the out-of-all button's own active
    // flag is set. With no such button bound, it follows edited alone.
    InfoShowObject(m_TroopOutAllSwapParent,
                   edited && !(m_btnTroopOutAll && m_btnTroopOutAll->Owner().ActiveSelf()));
    InfoShowWidget(m_btnSwap, edited);
    InfoShowWidget(m_btnTroopOut, edited);
    InfoShowWidget(m_btnTroopIn, !edited);
    InfoShowWidget(m_BtnSuccessor, !NUserInstance::IsLockContent(NPolicyLockContent::Successor, false));
    InfoShowWidget(m_BtnPotential, !NUserInstance::IsLockContent(NPolicyLockContent::Potential, false));
    // A hero that sits in another troop offers the out-of-all-troops button instead of the out button.
    if (!edited) {
        // Must come after the general switching above, which has just hidden the frame for a hero
        // outside the edited troop. For example, if card 7 is absent from the edited troop but
        // present in the total list, the in button and the out-of-all button both show.
        if (const std::optional<std::uint64_t> seq = SelectedSeq();
            seq && HoldsSeq(NCardTroopInven::TroopDic().TroopTotalList(), *seq)) {
            InfoShowObject(m_TroopOutAllSwapParent, true);
            InfoShowWidget(m_btnTroopOutAll, true);
        }
    }
    // Started last, so the grid is laid out once every button has its final visibility.
    StartTask(RepositionCo(), "RepositionCo");
}

// Looks in a single troop: the hero manager's troop type combined with the inventory's selected
// troop number. No manager, or no usable selected guid, counts as not in the troop, so Init then
// offers the in button.
bool NHeroDetailInfoGui::InEditedTroop() const {
    const NHeroManager* manager = NHeroManager::sm_Instance.Get();
    const std::optional<std::uint64_t> seq = SelectedSeq();
    if (!manager || !seq) {
        return false;
    }
    return HoldsSeq(NCardTroopInven::TroopDic().GetDeckCardList(
                        manager->GetTroopType(), static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo())),
                    *seq);
}

eng::Task NHeroDetailInfoGui::RepositionCo() {
    co_await eng::EndOfFrame{};
    // The grid goes first, so that the scroll view is reset against the new button positions.
    if (eng::GuiGrid* grid = m_BtnGrid.Get()) {
        grid->Reposition();
    }
    if (eng::GuiScrollView* scroll = m_BtnUIScrollView.Get()) {
        scroll->ResetPosition();
    }
}

void NHeroDetailInfoGui::SetActiveDetailInfo(bool active) {
    // The body must be switched on before the fill, because SetHeroDetailInfo does nothing while
    // the body is inactive. If a parent is still hidden, the body stays inactive in the hierarchy
    // and nothing is filled.
    InfoShowObject(m_DetailInfoObj, active);
    if (active) {
        SetHeroDetailInfo();
    }
}

bool NHeroDetailInfoGui::IsActiveDetailInfo() const {
    const eng::SceneObject* body = m_DetailInfoObj.Get();
    return body && body->ActiveInHierarchy();
}

void NHeroDetailInfoGui::SetHeroDetailInfo() {
    if (!IsActiveDetailInfo()) {
        return;
    }
    if (NUpdateCardInstInfo* card = m_CardInfo.Get()) {
        card->SetCard_Inst(m_CardInst);
    }
    // The stats come from the deck scene's detail unit, not from m_Player, so they can differ from
    // what Init was given. Without that unit only the card is refreshed.
    const NRtHeroManager* manager = NRtHeroManager::sm_RtInstance.Get();
    if (NPlayer* detail = manager ? manager->PlayerDetail() : nullptr) {
        if (NUpdateAbilityInfo* stats = m_AbilityInfo.Get()) {
            stats->SetAbility(detail->m_Ability.Get());
        }
    }
}

void NHeroDetailInfoGui::UpdateDetailAbility() {
    // Counts requests, not completed redraws: it goes up even when there is no unit to rebuild.
    ++m_AbilityRedraws;
    NPlayer* player = m_Player.Get();
    if (!player) {
        return;
    }
    // The rebuild has to precede the redraw, which would otherwise start from the old stats.
    player->BuildPlayerAbility();
    if (NUpdateAbilityInfo* stats = m_AbilityInfo.Get()) {
        stats->StartUpdateGuiCo();
    }
}

void NHeroDetailInfoGui::ShowOnDetailFigure(const std::shared_ptr<NCardInstance>& hero) {
    NHeroDetailInfoGui* pane = sm_Instance.Get();
    if (!pane) {
        return;
    }
    const NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get();
    NPlayer* detailPlayer = deckScene ? deckScene->PlayerDetail() : nullptr;
    // The figure is rebuilt before Init, since Init hands its ability to the stats widget. With no
    // deck scene, Init gets a null unit and still shows the card.
    if (detailPlayer) {
        detailPlayer->BuildPlayerNoModel(hero);
    }
    pane->Init(hero, detailPlayer);
}

void NHeroDetailInfoGui::UpdateCardLock() {
    if (!m_CardInst) {
        return;
    }
    // The inventory's entry decides the lock state. Its flag is copied into m_CardInst, which may
    // be a different object for the same guid, so that OnClick_CardLock later asks for the right
    // change. A hero the inventory doesn't hold leaves flag and widgets as they are.
    const NTroopDic::CardPtr held = NCardTroopInven::TroopDic().FindCardInst(m_CardInst->CardGuid());
    if (!held) {
        return;
    }
    m_CardInst->SetIsLock(held->IsLock());
    const bool locked = m_CardInst->IsLock();
    InfoShowWidget(m_spLock, locked);
    InfoShowWidget(m_spUnLock, !locked);
    if (eng::GuiLabel* label = m_labelLock.Get()) {
        label->SetText(NUtil::Localize(locked ? "Label_Common_Lock" : "Label_Common_UnLock"));
    }
    // This caption names what a tap will do, the opposite of the state label above: a locked hero
    // reads "Label_Common_Lock" there and "Label_HeroLock_UnLock" here.
    if (eng::GuiLabel* action = m_labelLockAction.Get()) {
        action->SetText(NUtil::Localize(locked ? "Label_HeroLock_UnLock" : "Label_HeroLock_Lock"));
    }
}

// ---- rental countdown ----

void NHeroDetailInfoGui::InitPeriod() {
    // Reset first so that a countdown from the previous hero cannot carry on. It starts again only
    // when both widgets are bound and the hero passes the rental check; otherwise both widgets are
    // hidden.
    m_bPeriod = false;
    if (m_spPeriod && m_lbPeriodTime && m_CardInst && m_CardInst->GetPeriodCheck()) {
        m_bPeriod = true;
        m_PeriodTime = m_CardInst->GetPeriodSpareTimeSeconds();
    }
    InfoShowWidget(m_spPeriod, m_bPeriod);
    InfoShowWidget(m_lbPeriodTime, m_bPeriod);
}

void NHeroDetailInfoGui::UpdatePriodTime() {
    if (!m_CardInst) {
        return;
    }
    const double left = m_CardInst->GetPeriodSpareTimeSeconds();
    // Skips the redraw while the time is unchanged, but never at zero. If InitPeriod already
    // stored 0 and 0 is left, the values match, yet the code below must still run to show the end
    // and stop the countdown.
    if (left != 0.0 && left == m_PeriodTime) {
        return;
    }
    m_PeriodTime = left > 0.0 ? left : 0.0;
    const eng::TimeSpan span = m_CardInst->GetPeriodSpareTimeSpan();
    std::string text;
    // Anything under one second counts as ended: 0.4 seconds left already shows "00:00:00", and so
    // does a negative span. Clearing m_bPeriod stops Update from calling again, so the menu is
    // told once per countdown.
    if (span.Days() < 1 && span.Hours() < 1 && span.Minutes() < 1 && span.TotalSeconds() < 1.0) {
        text = "00:00:00";
        m_bPeriod = false;
        NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live();
        if (NHeroDetailMenuGui* menu = HostIsHeroScreen() ? root->CurHeroDetailMenuGui.Get() : nullptr) {
            menu->SetPeriodFrame(true);
        }
    } else {
        text = NUtil::GetRemainTimeString(span);
    }
    if (eng::GuiLabel* label = m_lbPeriodTime.Get()) {
        label->SetText(text);
    }
}

// ---- buttons ----

void NHeroDetailInfoGui::OnClick_DetailAbility() {
    if (NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get()) {
        root->ToggleAbility();
    }
}

void NHeroDetailInfoGui::OnClick_DeckEdit() {
    if (NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get()) {
        root->OpenDeckEditdlg();
    }
}

void NHeroDetailInfoGui::OnClick_Leader() {
    if (!m_CardInst) {
        return;
    }
    // The checks run from the lasting reason to the passing one: a hero without a leader skill
    // gets that message even if its rental has also ended. Outside the hero screen a hero that
    // passes both opens nothing.
    if (!m_CardInst->GetSkillInst(NSKillInstType::Skill_Leader)) {
        return InfoNotify("Message_HeroLeader_0004");
    }
    if (m_CardInst->GetPeriodEndCheck()) {
        return InfoNotify("Period_MSG_CantBeingLeader");
    }
    if (HostIsHeroScreen()) {
        NSceneHeroV3RootGui::Live()->OpenLeaderDlg(m_CardInst);
    }
}

// Asks for the opposite of the current state, 0 for a locked hero and 1 for an unlocked one.
// Nothing is changed locally here, so the icons keep the old state until UpdateCardLock runs.
void NHeroDetailInfoGui::OnClick_CardLock() {
    NSession* session = NSession::Existing();
    if (!m_CardInst || !session) {
        return;
    }
    // On the session: the reply must land even when this pane has closed meanwhile.
    session->StartTask(
        session->Process_CardLockOrUnLock(m_CardInst->CardGuid(), m_CardInst->IsLock() ? 0 : 1),
        "Process_CardLockOrUnLock");
}

void NHeroDetailInfoGui::OnClick_TroopIn() {
    // The check shows its own message (rental ended, hero down for the day, guild rights ...).
    if (!m_CardInst || !NCardTroopInven::CheckTroopIn(m_CardInst.get())) {
        return;
    }
    NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get();
    NHeroManager* manager = NHeroManager::sm_Instance.Get();
    if (root && root->HeroDetailMode() == NHeroDetailMode::Detail) {
        // A scene opened straight on the hero has no troop standing yet.
        NSession* session = NSession::Existing();
        // The spawn and camera calls run with the session action cleared, and it is put back
        // afterwards. Keep the two SetSessionAction calls paired: leaving between them would lose
        // the direct-detail state.
        if (manager && session && session->SessionAction() == NSessionAction::SessionAction_HeroDetail) {
            session->SetSessionAction(NSessionAction::SessionAction_None);
            manager->SetSpawnDeckList(manager->m_SpawnTroopsNo, 0);
            manager->SetCameraForDirectDetail();
            session->SetSessionAction(NSessionAction::SessionAction_HeroDetail);
        }
        // The screen enters deck mode before the deck pane, selection gui and camera are prepared
        // below. Those steps also run when it was not in detail mode.
        root->SetHeroDetailMode(NHeroDetailMode::Deck, true, false);
    }
    if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
        deck->UpdateTroopIn();
    }
    if (NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get()) {
        deckScene->SetActivePlayerSelectGui(false);
    }
    if (manager) {
        manager->SetTroopEditCamera();
    }
}

void NHeroDetailInfoGui::OnClick_TroopOut() {
    NSession* session = NSession::Existing();
    if (!m_CardInst || !session) {
        return;
    }
    // Extra rules for editing the guild castle: only the master may take a hero out, and not
    // during a war. A missing guild inventory counts as not being master, while a missing guild
    // instance skips the war test.
    if (session->SessionAction() == NSessionAction::SessionAction_GuildCastleEdit) {
        const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        if (!guilds || !guilds->IsMaster()) {
            return InfoNotify("Guild_Troop_Auth_Master");
        }
        const NGuildInstance* guild = guilds->MyGuildInst();
        if (guild && guild->War_State() == NGuildWarState::War) {
            return InfoNotify("Guild_Troop_Impossible_GuildWar");
        }
    }
    const NHeroManager* manager = NHeroManager::sm_Instance.Get();
    // Falls back to the inventory's selected type when no hero manager is live, so the request can
    // still name a troop.
    const TroopType type = manager ? manager->GetTroopType() : NCardTroopInven::SelectedTroopType();
    session->StartTask(
        session->Process_TroopsCardChange(
            m_CardInst, type, static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()), 0, true),
        "Process_TroopsCardChange");
}

// Sends no request itself; it only opens the check dialog and hands it the hero. The dialog is
// pushed before m_CardInst is tested, so without a hero it opens unfilled.
void NHeroDetailInfoGui::OnClick_TroopOutAll() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* shown =
        manager ? manager->PushDialog(NConstants::NTranscendCheckGui_Path, kInfoCaching) : nullptr;
    NTranscendCheckGui* check = shown ? shown->GetComponent<NTranscendCheckGui>() : nullptr;
    if (check && m_CardInst) {
        check->InitGui(m_CardInst);
    }
}

void NHeroDetailInfoGui::OnClick_Emotion() {
    if (!m_CardInst) {
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NCardData* row = m_CardInst->CardData().get();
    // Emotion data is looked up by the card's group, so cards of one group share the answer. A
    // missing data manager or card row gives the same notice as missing data.
    if (!data || !row || !data->FindCardEmotionData(row->m_CardGroup)) {
        return InfoNotify("Emotion_NoData");
    }
    NHeroManager* manager = NHeroManager::sm_Instance.Get();
    // An emotion dialog that is already open blocks a second one.
    if (NPanelCardEmotionDlg::sm_Instance || !manager) {
        return;
    }
    manager->PushDialog(NPanelCardEmotionDlg::kPrefabPath, kInfoCaching);
    // The dialog is reached through its own sm_Instance, so it receives the hero only if that is
    // set by the time PushDialog returns.
    if (NPanelCardEmotionDlg* dialog = NPanelCardEmotionDlg::sm_Instance.Get()) {
        dialog->SetCardInst(m_CardInst);
    }
}

void NHeroDetailInfoGui::OnClick_GameView() {
    if (NSession* session = NSession::Existing()) {
        // Written before ChangeToGameView, so the value is already in place when the view changes.
        session->m_SelectCardLevel = -1;
    }
    if (NHeroManager* manager = NHeroManager::sm_Instance.Get()) {
        manager->ChangeToGameView();
    }
}

void NHeroDetailInfoGui::OnClick_PeriodUnLock() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* shown =
        manager ? manager->PushDialog(NPeriodCardUnLockPopup::kPath, kInfoCaching) : nullptr;
    NPeriodCardUnLockPopup* popup = shown ? shown->GetComponent<NPeriodCardUnLockPopup>() : nullptr;
    NSession* session = NSession::Existing();
    if (popup && session) {
        // On the session: the popup is filled even when this pane closes first.
        session->StartTask(popup->Load_Gui(m_CardInst, NUtil::Localize("Label_TimeLimit_Guide_1")),
                           "Load_Gui");
    }
}

void NHeroDetailInfoGui::OnClick_Devil() {
    InfoChangeScene(NSceneStage::SceneStage_DevilCrystal);
}

void NHeroDetailInfoGui::OnClick_Potential() {
    if (!m_CardInst) {
        return InfoNotify("Message_Hero_SellNoneHeroErr");
    }
    // A refusal ends here with no notice from this handler.
    if (!NCardPotentialManager::CheckPossiblePotential(m_CardInst.get())) {
        return;
    }
    InfoChangeScene(NSceneStage::SceneStage_HeroPotential);
}

void NHeroDetailInfoGui::OnClick_LevelUp() {
    if (!m_CardInst) {
        return InfoNotify("Message_Hero_SellNoneHeroErr");
    }
    // Init hides the level-up buttons on this same test, but the hero may have changed since, so
    // it is repeated at the tap.
    if (!m_CardInst->IsPossibleLevelUp()) {
        return InfoNotify("CardLevelUp_War_CantLevelUp");
    }
    InfoChangeScene(NSceneStage::SceneStage_HeroLevelUp);
}
