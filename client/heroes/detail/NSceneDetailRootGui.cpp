/*
 * Runs the hero detail screen: it redraws the panels for the current hero, slides and fades them,
 * and checks each button before handing the action on. Buttons test the guild state, the hero or
 * the balance first, tell the player about a refusal, and then call NDetailManager, open a
 * question or start a session request. Questions call back by method name, and the callback looks
 * the hero up again. Two sources of the hero are in use: CardHero gives the one the card widget
 * holds, which UpdateGuiCo sets, and RootCollectionHero gives the one selected in the session.
 */
#include "client/heroes/detail/NSceneDetailRootGui.h"

#include "client/app/NAudioManager.h"
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/detail/NAbilityGraph.h"
#include "client/heroes/detail/NHeroAbilityGui.h"
#include "client/heroes/detail/NItemInvenGui.h"
#include "client/heroes/detail/NRecommandItemDlg.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/heroes/grade/NHeroSealPresentManager.h"
#include "client/heroes/grade/NTranscendCheckGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NOkPriceDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"

#include <array>

namespace {

constexpr int kTopLevel = static_cast<int>(NConstantsCS::Restriction::MaxCardLevel);
constexpr int kTopEnhance = NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_LEVEL;
// Used for both the balance check and the price shown in OnClick_RandLevel, so the two cannot
// drift apart.
constexpr int kRandLevelRuby = NConstantsCS::CardRandLevelDefine::CARD_RANDLEVEL_RUBY_FACTOR;

// The detail stage was entered from a guild castle.
bool RootGuildBusy() {
    // Holds for both editing and watching a castle. Handlers that refuse just the editing case use
    // RootActionIs instead.
    const NSession* session = NSession::sm_Session();
    return session && (session->SessionAction() == NSessionAction::SessionAction_GuildCastleEdit ||
                       session->SessionAction() == NSessionAction::SessionAction_GuildWatch);
}

bool RootGuildMaster() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    return guilds && guilds->IsMaster();
}

bool RootGuildAtWar() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildInstance* guild = guilds ? guilds->MyGuildInst() : nullptr;
    // A player without a guild counts as not at war.
    return guild && guild->War_State() == NGuildWarState::War;
}

bool RootActionIs(NSessionAction action) {
    const NSession* session = NSession::sm_Session();
    return session && session->SessionAction() == action;
}

void RootNotify(const char* caption, const char* key) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize(caption), NUtil::Localize(key), nullptr, {});
}

void RootNotify(const char* key) {
    RootNotify("Label_Common_Notify", key);
}

// The selected hero of the player's own collection, or none.
std::shared_ptr<NCardInstance> RootCollectionHero() {
    const NSession* session = NSession::sm_Session();
    // Goes by the selected guid, not by what the card widget shows, and gives none when the
    // collection has no such hero.
    return session ? NCardTroopInven::TroopDic().FindCardInst(session->SelectCardGuid()) : nullptr;
}

bool RootPlaced(NTroopsNo troopsNo) {
    return troopsNo != NTroopsNo::TroopsNo_None;
}

// The collection hero that a sale or a seal gives up, after the guild troop's and the base troop's checks;
// none, the refusal told, when one refuses.
std::shared_ptr<NCardInstance> RootHeroToGiveUp(const char* busyKey, const char* placedKey) {
    // A missing session, like a hero that is not found further down, gives none without any
    // message; the callers simply stop on none.
    if (!NSession::sm_Session()) {
        return nullptr;
    }
    if (RootGuildBusy()) {
        RootNotify(busyKey);
        return nullptr;
    }
    std::shared_ptr<NCardInstance> hero = RootCollectionHero();
    // Looks at the base troop alone. A hero placed in another troop, such as the raid troop,
    // passes this check.
    if (hero && RootPlaced(hero->GetTroopNo(TroopType::Troop_Base))) {
        RootNotify(placedKey);
        return nullptr;
    }
    return hero;
}

template <class Tween, class Value>
void RestartRootTween(Tween* tween, const Value& from, const Value& to) {
    if (!tween) {
        return;
    }
    // The factor goes back to 0 and the range is replaced before the tween is enabled, so a tween
    // that has finished or is halfway through plays the whole new range from its start.
    tween->SetTweenFactor(0.0f);
    tween->SetFrom(from);
    tween->SetTo(to);
    tween->SetEnabled(true);
}

eng::Vector3 AnchorPos(const eng::Ref<eng::SceneObject>& anchor) {
    // An anchor that is not set counts as the local origin, so a template without anchors still
    // gets a valid position.
    return anchor ? anchor->LocalPosition() : eng::Vector3{0.0f};
}

void ShowObject(const eng::Ref<eng::SceneObject>& object, bool show) {
    if (eng::SceneObject* live = object.Get()) {
        live->SetActive(show);
    }
}

}  // namespace

void NSceneDetailRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneDetailRootGui>(this);
}

void NSceneDetailRootGui::Start() {
    NSceneRootGuiBase::Start();
    StartTask(InitWidgetPos(), "InitWidgetPos");
}

void NSceneDetailRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::shared_ptr<NCardInstance> NSceneDetailRootGui::CardHero() const {
    // Empty until UpdateGuiCo has given the card widget its hero, so the handlers that use this
    // have to allow for none.
    const NUpdateCardInstInfo* card = m_CardGui.Get();
    return card ? card->Card_Inst() : nullptr;
}

void NSceneDetailRootGui::RestartTween(eng::GuiTweenAlpha* tween, float from, float to) {
    RestartRootTween(tween, from, to);
}

void NSceneDetailRootGui::RestartTween(eng::GuiTweenPosition* tween, const eng::Vector3& from,
                                       const eng::Vector3& to) {
    RestartRootTween(tween, from, to);
}

void NSceneDetailRootGui::PlayMenuSound(std::size_t index) const {
    NAudioManager* audio = NAudioManager::sm_Instance.Get();
    // An index past the end or an empty clip plays nothing, so the callers need not know how many
    // clips the template has.
    if (audio && index < m_MenuSounds.size() && m_MenuSounds[index]) {
        audio->Play(m_MenuSounds[index], eng::Vector3{0.0f}, Owner().Name(),
                    NAudioManager::AudioKind::oneshot);
    }
}

// ---- refresh ----

eng::Task NSceneDetailRootGui::InitWidgetPos() {
    co_await eng::EndOfFrame{};
    // Puts both sliding panels straight at the end position that fits the current state, without a
    // tween. Later tweens start from the same anchors, so the panels do not jump when first
    // opened.
    if (const eng::GuiTweenPosition* slide = m_ItemInvenTwPos.Get()) {
        const NDetailManager* detail = NDetailManager::sm_Instance.Get();
        // Any mode other than DetailMode_Def counts as open here, not just the item mode.
        const bool open = detail && detail->m_DetailMode != DetailMode::DetailMode_Def;
        slide->Owner().SetLocalPosition(AnchorPos(open ? m_TransInvenIn : m_TransInvenOut));
    }
    if (const eng::GuiTweenPosition* slide = m_DetailTwPos.Get()) {
        const bool open = m_DetailToggle && m_DetailToggle->Value();
        slide->Owner().SetLocalPosition(AnchorPos(open ? m_TransDetailIn : m_TransDetailOut));
    }
}

void NSceneDetailRootGui::UpdateGui() {
    StartTask(UpdateGuiCo(), "UpdateGuiCo");
}

eng::Task NSceneDetailRootGui::UpdateGuiCo() {
    // Counts each run, including those that return below without drawing anything.
    ++m_Redraws;
    NDetailManager* detail = NDetailManager::sm_Instance.Get();
    // While a guild castle is being watched the whole redraw is skipped, and the panels stay as
    // they were.
    if (!detail || RootActionIs(NSessionAction::SessionAction_GuildWatch)) {
        co_return;
    }
    const std::shared_ptr<NCardInstance> hero = NDetailManager::FindDetailCard();
    if (!hero) {
        co_return;
    }
    // Comes first for a reason: UpdateLocalButton, called further down, reads its hero back from
    // this widget through CardHero and would otherwise judge the earlier hero's level.
    if (NUpdateCardInstInfo* card = m_CardGui.Get()) {
        card->SetCard_Inst(hero);
    }
    if (NItemInvenGui* items = m_ItemInvenGui.Get()) {
        items->SetCardInst(hero);
        items->ReflashItemInven();
    }
    if (NSkillInvenGui* skills = m_SkillInvenGui.Get()) {
        // The skill panel works from the detail player, while the card and item panels are given
        // the hero itself.
        skills->m_Player = detail->m_DetailPlayer;
        skills->UpdateSkillInvenGui();
    }
    if (NUpdateAbilityInfo* stats = m_AbilityGui.Get()) {
        stats->Owner().SetActive(m_DetailToggle && m_DetailToggle->Value());
    }
    StartTask(UpdateAbilityDetailCo(), "UpdateAbilityDetailCo");
    UpdateLocalButton();
    NSession* session = NSession::sm_Session();
    if (!session) {
        co_return;
    }
    // The troop type that the default case and the castle case below test against; the other cases
    // name their troop outright.
    const TroopType context = session->GetPreStageTroopType(1);
    NCardInfo& record = hero->BaseInfo();
    // Marks of the base, invasion, league, guild gate and raid troops; the sixth mark never shows.
    static constexpr std::array<TroopType, 5> kMarkTroops = {TroopType::Troop_Base, TroopType::Troop_Invade,
                                                             TroopType::Troop_Pvp, TroopType::Troop_GuildGate,
                                                             TroopType::Troop_Raid};
    for (std::size_t i = 0; i < m_spTroopIcons.size(); ++i) {
        eng::GuiSprite* mark = m_spTroopIcons[i].Get();
        if (!mark) {
            continue;
        }
        // The bounds test comes first, so an icon beyond the five listed troops is switched off
        // without reading past the array.
        mark->Owner().SetActive(i < kMarkTroops.size() &&
                                record.FindCardTroopInfo(kMarkTroops[i]) != nullptr);
    }
    // Laid out after the marks are switched, so that the grid works with the final set of visible
    // icons.
    if (eng::GuiGrid* grid = m_TroopGrid.Get()) {
        grid->Reposition();
    }
    bool sideButtons = true;
    bool placed = false;
    // What counts as placed depends on the troop being edited. During raid editing, a hero that
    // stands in the base troop but not in the raid troop is not placed, so the button for putting
    // it in is offered.
    switch (session->SessionAction()) {
        case NSessionAction::SessionAction_InvadeDeckEdit:
            placed = RootPlaced(record.GetTroopNo(TroopType::Troop_Invade));
            break;
        case NSessionAction::SessionAction_ChallengeDeckEdit:
            placed = record.FindCardTroopInfo(TroopType::Troop_Pvp) != nullptr;
            break;
        case NSessionAction::SessionAction_RaidDeckEdit:
            placed = record.FindCardTroopInfo(TroopType::Troop_Raid) != nullptr;
            break;
        case NSessionAction::SessionAction_GuildCastleEdit:
            // Castle editing is the one case that takes the side buttons away.
            sideButtons = false;
            placed = RootPlaced(record.GetTroopNo(context));
            break;
        default:
            placed = RootPlaced(record.GetTroopNo(context));
            break;
    }
    ShowObject(m_LocalSideBtnContainer, sideButtons);
    // The put-in object and the other two exclude each other: a placed hero gets take-out and
    // move, an unplaced one gets put-in alone.
    ShowObject(m_TroopInObj, !placed);
    ShowObject(m_TroopOutObj, placed);
    ShowObject(m_TroopMoveObj, placed);
    if (eng::GuiGrid* sort = m_RightBottomSort.Get()) {
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        // The leader mark is switched before the grid is laid out, so the layout takes it into
        // account. It goes by the selected guid, and without a user instance the mark is hidden.
        ShowObject(m_isLeader, user && user->IsMasterCard(session->SelectCardGuid()));
        sort->Reposition();
    }
}

eng::Task NSceneDetailRootGui::UpdateAbilityDetailCo() {
    const NDetailManager* detail = NDetailManager::sm_Instance.Get();
    NPlayer* player = detail ? detail->m_DetailPlayer.Get() : nullptr;
    // The extra panel is filled just while it is switched on; the three panels below are filled
    // whether or not they are visible. Without a detail player nothing is written and the old
    // figures stay.
    if (eng::SceneObject* extra = m_AbilityDetail.Get(); extra && extra->ActiveSelf()) {
        if (auto* stats = extra->GetComponent<NUpdateAbilityInfo>(); stats && player) {
            stats->SetAbility(player->m_Ability.Get());
        }
    }
    if (player) {
        if (NHeroAbilityGui* stats = m_HeroAbilityGui.Get()) {
            stats->SetAbility(player->m_Ability.Get());
        }
        if (NAbilityGraph* graph = m_AbilityGraph.Get()) {
            graph->SetAbility(player->m_Ability.Get());
        }
        if (NUpdateAbilityInfo* stats = m_HeroDetailAbilityGui.Get()) {
            stats->SetAbility(player->m_Ability.Get());
        }
    }
    // The one coroutine keyword in this body: without it the function would be an ordinary one and
    // would have to return a Task object itself.
    co_return;
}

void NSceneDetailRootGui::UpdateLocalButton() {
    const std::shared_ptr<NCardInstance> hero = CardHero();
    if (!hero || !m_RandLevelBtn || !m_TranscendenceBtn) {
        return;
    }
    // Exactly one of the two buttons shows: random level below the top level, transcendence from
    // the top level on. If either button is missing, neither is touched.
    const bool below = hero->Level() < kTopLevel;
    m_RandLevelBtn->SetActive(below);
    m_TranscendenceBtn->SetActive(!below);
}

// ---- detail mode and the stat detail panel ----

void NSceneDetailRootGui::OnToggle_DetailMode() {
    if (RootGuildBusy()) {
        RootNotify("Message_GuildTroop_0002");
        return;
    }
    NDetailManager* detail = NDetailManager::sm_Instance.Get();
    if (!detail) {
        return;
    }
    // Any mode other than DetailMode_Def is closed by this click, so from a mode other than the
    // item one it returns to the default and does not switch to items.
    const bool opening = detail->m_DetailMode == DetailMode::DetailMode_Def;
    detail->SetDetailMode(opening ? DetailMode::DetailMode_Item : DetailMode::DetailMode_Def);
    for (const eng::Ref<eng::SceneObject>& object : m_InvenOpenHideGroup) {
        ShowObject(object, !opening);
    }
}

void NSceneDetailRootGui::SetDetailMode(DetailMode detailMode) {
    // Other modes leave the panels where they are, with no tween and no sound.
    if (detailMode != DetailMode::DetailMode_Item && detailMode != DetailMode::DetailMode_Def) {
        return;
    }
    const bool open = detailMode == DetailMode::DetailMode_Item;
    // Opening fades the item panel from 0 to 1, closing from 1 to 0. Positions follow the same
    // pattern below.
    RestartTween(m_ItemInvenTwAlpha.Get(), open ? 0.0f : 1.0f, open ? 1.0f : 0.0f);
    const eng::Vector3 invenIn = AnchorPos(m_TransInvenIn);
    const eng::Vector3 invenOut = AnchorPos(m_TransInvenOut);
    RestartTween(m_ItemInvenTwPos.Get(), open ? invenOut : invenIn, open ? invenIn : invenOut);
    const eng::Vector3 titleIn = AnchorPos(m_TransTitleIn);
    const eng::Vector3 titleOut = AnchorPos(m_TransTitleOut);
    // The title moves against the item panel: when the panel slides from out to in, the title
    // slides from in to out.
    RestartTween(m_TitleTwPos.Get(), open ? titleIn : titleOut, open ? titleOut : titleIn);
    if (eng::GuiToggle* menu = m_MenuToggle.Get()) {
        menu->Set(open);
    }
    // Clip 0 goes with opening and clip 1 with closing; a missing clip is passed over by
    // PlayMenuSound.
    PlayMenuSound(open ? 0 : 1);
}

void NSceneDetailRootGui::ToggleAbilityDetail() {
    eng::GuiToggle* toggle = m_DetailToggle.Get();
    if (!toggle) {
        return;
    }
    toggle->Set(!toggle->Value());
    // Read back from the toggle instead of assumed, so the panel follows the state the toggle
    // really has after Set.
    const bool open = toggle->Value();
    if (NUpdateAbilityInfo* stats = m_AbilityGui.Get()) {
        stats->Owner().SetActive(open);
    }
    const eng::Vector3 detailIn = AnchorPos(m_TransDetailIn);
    const eng::Vector3 detailOut = AnchorPos(m_TransDetailOut);
    if (open) {
        RestartTween(m_DetailTwPos.Get(), detailOut, detailIn);
        // The menu fades out as the detail panel slides in, and the closing branch plays the same
        // two tweens the other way round.
        RestartTween(m_MenuTwAlpha.Get(), 1.0f, 0.0f);
        StartTask(UpdateAbilityDetailCo(), "UpdateAbilityDetailCo");
        // Opening plays both clips in turn; a single clip is not played.
        if (m_MenuSounds.size() >= 2) {
            PlayMenuSound(0);
        }
    } else {
        RestartTween(m_DetailTwPos.Get(), detailIn, detailOut);
        RestartTween(m_MenuTwAlpha.Get(), 0.0f, 1.0f);
    }
    // Runs for both directions: with two clips, opening plays 0 and then 1, while closing plays 1
    // alone.
    if (m_MenuSounds.size() >= 2) {
        PlayMenuSound(1);
    }
}

// ---- buttons ----

void NSceneDetailRootGui::OnClick_PreSceneStage() {
    if (NDetailManager* detail = NDetailManager::sm_Instance.Get()) {
        detail->ChangeToPreSceneStage();
    }
}

void NSceneDetailRootGui::OpenRandLevel() {
    if (NDetailManager* detail = NDetailManager::sm_Instance.Get()) {
        detail->OpenRandLevel();
    }
}

void NSceneDetailRootGui::OnClick_CardTroopIn() {
    // Both castle editing and castle watching need the guild master here, and both are refused
    // during a war. The right is checked first, so a member who is not the master hears about that
    // even while a war is on.
    if (RootGuildBusy() && !RootGuildMaster()) {
        RootNotify("Guild_Troop_Auth_Master");
        return;
    }
    if (RootGuildBusy() && RootGuildAtWar()) {
        RootNotify("Guild_Troop_Impossible_GuildWar");
        return;
    }
    if (NDetailManager* detail = NDetailManager::sm_Instance.Get()) {
        detail->CurrentCardTroopIn();
    }
}

void NSceneDetailRootGui::OnClick_CardTroopOut() {
    // The master's right is asked for in castle editing alone, unlike OnClick_CardTroopIn, which
    // also asks while watching.
    const bool castle = RootActionIs(NSessionAction::SessionAction_GuildCastleEdit);
    if (castle && !RootGuildMaster()) {
        RootNotify("Guild_Troop_Auth_Master");
        return;
    }
    // Taking a hero out is refused during the player's guild war whatever the stage was entered from.
    if (NSession::sm_Session() && RootGuildAtWar()) {
        RootNotify("Guild_Troop_Impossible_GuildWar");
        return;
    }
    if (NDetailManager* detail = NDetailManager::sm_Instance.Get()) {
        detail->CurrentCardTroopOut();
    }
}

void NSceneDetailRootGui::OnClick_CardTroopMove() {
    const bool castle = RootActionIs(NSessionAction::SessionAction_GuildCastleEdit);
    if (castle && !RootGuildMaster()) {
        RootNotify("Guild_Troop_Auth_Master");
        return;
    }
    // The war stops a move just in castle editing, whereas OnClick_CardTroopOut refuses during a
    // war from any stage.
    if (castle && RootGuildAtWar()) {
        RootNotify("Guild_Troop_Impossible_GuildWar");
        return;
    }
    if (NDetailManager* detail = NDetailManager::sm_Instance.Get()) {
        detail->CurrentCardTroopMove();
    }
}

void NSceneDetailRootGui::OnClick_HeroItem() {
    if (NDetailManager* detail = NDetailManager::sm_Instance.Get()) {
        detail->ChangeToHeroItem();
    }
}

void NSceneDetailRootGui::OnClick_HeroSeal() {
    // This is also the callback named by the question in OnClick_CardSeal, so the guild check is
    // made again when the player confirms.
    if (RootGuildBusy()) {
        RootNotify("Message_Hero_Sell_0004");
        return;
    }
    if (NDetailManager* detail = NDetailManager::sm_Instance.Get()) {
        detail->ChangeToHeroSeal();
    }
}

void NSceneDetailRootGui::OnClick_CardSeal() {
    // The hero itself is not used here, just the fact that one passed the checks. The stage change
    // reads its own.
    if (!RootHeroToGiveUp("Message_GuildTroop_0002", "파티영웅봉인불가")) {
        return;
    }
    // No request carries a seal: asking, then playing a seal that never happened, would tell the player the
    // hero is gone while the server still holds it.
    if (!NHeroSealPresentManager::kSealAvailable) {
        RootNotify("Message_Common_ComingSoon");
        return;
    }
    // The answer is tied to the handler by name: OnClick_HeroSeal has to stay registered as an
    // operation under that name.
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("봉인후사용불가알림"), this, "OnClick_HeroSeal", nullptr,
                                  {});
}

void NSceneDetailRootGui::OnClick_HeroEvolution() {
    if (!NSession::sm_Session()) {
        return;
    }
    const std::shared_ptr<NCardInstance> hero = RootCollectionHero();
    if (!hero) {
        return;
    }
    // The checks run from the condition the player cannot change to those that can be met, and the
    // first failure is the one told: a low-level hero without a promotion card hears about the
    // promotion, not the level.
    if (!hero->GetCardPromoteCardData()) {
        RootNotify("Message_Hero_Pormote_Err_001");
        return;
    }
    if (hero->Level() < kTopLevel) {
        RootNotify("Message_Hero_Err_Level_30");
        return;
    }
    // Reached at the top level only; evolution needs the top enhancement as well, while
    // OnClick_Transcend stops at the level test.
    if (hero->GetCardEnhance() < kTopEnhance) {
        RootNotify("Message_Hero_Err_Enhant_5");
        return;
    }
    if (NDetailManager* detail = NDetailManager::sm_Instance.Get()) {
        detail->ChangeToHeroEvolution();
    }
}

void NSceneDetailRootGui::OnClick_Enhance() {
    if (RootGuildBusy()) {
        RootNotify("Message_GuildTroop_0002");
        return;
    }
    NDetailManager* detail = NDetailManager::sm_Instance.Get();
    if (!detail) {
        return;
    }
    const NPlayer* player = detail->m_DetailPlayer.Get();
    // The hero comes from the detail player here, not from the card widget or the session's
    // selection.
    if (!player || !player->CardInst()) {
        RootNotify("Message_Hero_SellNoneHeroErr_Name", "Message_Hero_SellNoneHeroErr");
        return;
    }
    // A hero already at the highest enhancement is turned away before the stage changes.
    if (player->CardInst()->GetCardEnhance() >= kTopEnhance) {
        RootNotify("Message_Hero_Reinforce_Name", "Message_Hero_Reinforce");
        return;
    }
    detail->ChangeToEnhance();
}

void NSceneDetailRootGui::OnClick_Compose() {
    const std::shared_ptr<NCardInstance> hero = CardHero();
    if (!hero) {
        RootNotify("Message_Hero_SellNoneHeroErr_Name", "Message_Hero_SellNoneHeroErr");
        return;
    }
    // A hero in a troop is offered its troop list first; the other checks wait until it has left them.
    if (hero->BaseInfo().InTroopCheck()) {
        // Accepting leads to TroopInCheck, which opens the troop list for the hero on the card.
        // Composing itself is not resumed; the player has to press the button again.
        NMessageBoxYesNo::OpenMessageBoxYesNo(
            NUtil::Localize("Message_Reborn_Name"), NUtil::Localize("Message_Reborn_Troops_Err"),
            NUtil::Localize("Label_Troop_Chk"), {}, NMessageBoxSlots::MakeRecord(this, "TroopInCheck"),
            std::nullopt);
        return;
    }
    // Both the level and the enhancement have to be at the top; one message covers either
    // shortfall.
    if (hero->Level() < kTopLevel || hero->GetCardEnhance() < kTopEnhance) {
        RootNotify("Message_Reborn_Name", "Message_Reborn_HeroLevel_Err");
        return;
    }
    if (hero->IsSendTroop()) {
        RootNotify("Message_Reborn_Name", "Message_Reborn_SendTroop_Err");
        return;
    }
    // One refusal is told at a time, in this order: a hero that is both leader and locked is
    // reported as leader first, and as locked on the next try.
    if (hero->IsMasterCard()) {
        RootNotify("Message_Reborn_Name", "Message_Reborn_HeroLeader_Err");
        return;
    }
    if (hero->IsLock()) {
        RootNotify("Message_Reborn_Name", "Message_Reborn_HeroLock_Err");
        return;
    }
    if (hero->GetPeriodCheck()) {
        RootNotify("Message_Reborn_Name", "Message_Reborn_HeroPeroid_Err");
        return;
    }
    // Goes through the base manager's stage change, where the neighbouring handlers call a method
    // of NDetailManager.
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_Compose);
    }
}

void NSceneDetailRootGui::OnClick_SkillEnhance() {
    if (RootGuildBusy()) {
        RootNotify("Message_GuildTroop_0002");
        return;
    }
    NDetailManager* detail = NDetailManager::sm_Instance.Get();
    if (!detail) {
        return;
    }
    const NPlayer* player = detail->m_DetailPlayer.Get();
    if (!player || !player->CardInst()) {
        RootNotify("Message_Hero_SellNoneHeroErr_Name", "Message_Hero_SellNoneHeroErr");
        return;
    }
    detail->ChangeToSkillEnhance();
}

void NSceneDetailRootGui::OnClick_RandLevel() {
    if (!NSession::sm_Session() || !NUserInstance::sm_Instance) {
        return;
    }
    const std::shared_ptr<NCardInstance> hero = CardHero();
    if (!hero) {
        RootNotify("Message_Hero_SellNoneHeroErr_Name", "Message_Hero_SellNoneHeroErr");
        return;
    }
    if (RootGuildBusy()) {
        RootNotify("Message_GuildTroop_0002");
        return;
    }
    // Checked before the balance, so a hero that cannot gain a level is refused without the rubies
    // being looked at.
    if (!hero->IsPossibleLevelUp()) {
        RootNotify("Message_Hero_RandomLUMax_Name", "Message_Hero_RandomLUMax");
        return;
    }
    // Nothing is spent here. This keeps the question from opening when the balance does not cover
    // the price; the request itself starts in SendRandLevelUp.
    if (!NUserInstance::CheckWealthBalance(WealthType::Ruby, kRandLevelRuby, 2)) {
        return;
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return;
    }
    eng::SceneObject* shown =
        manager->PushDialog(NConstants::NOkPriceDlg_Path, GameLoad::CachingType::Mortality_LoadStep);
    NOkPriceDlg* dialog = shown ? shown->GetComponent<NOkPriceDlg>() : nullptr;
    if (!dialog) {
        return;
    }
    // The dialog is filled in after it has been pushed, since the component exists only then.
    // Confirming calls SendRandLevelUp by name.
    dialog->SetEvent(this, "SendRandLevelUp");
    dialog->m_strCaption = NUtil::Localize("Message_Hero_RandomLUChkr_Name");
    dialog->m_strBtnDesc = NUtil::Localize("Label_RandomLevel");
    dialog->m_strContent = NUtil::Localize("Message_Hero_RandomLUChkr");
    dialog->AddPrice(WealthType::Ruby, kRandLevelRuby);
}

void NSceneDetailRootGui::SendRandLevelUp() {
    NSession* session = NSession::sm_Session();
    // Looked up again on confirmation, because the question stayed open in between: the request
    // goes out for the hero the card holds now, and nothing is sent when there is none.
    const std::shared_ptr<NCardInstance> hero = CardHero();
    if (session && hero) {
        session->StartTask(session->Process_CardRandLevel(hero->CardGuid()));
    }
}

void NSceneDetailRootGui::OnClick_Transcend() {
    if (!NSession::sm_Session() || !NUserInstance::sm_Instance) {
        return;
    }
    if (RootGuildBusy()) {
        RootNotify("Message_GuildTroop_0002");
        return;
    }
    // Takes the selected collection hero, while UpdateLocalButton decides by the card's hero
    // whether the button shows; the level is therefore tested again below.
    const std::shared_ptr<NCardInstance> hero = RootCollectionHero();
    if (!hero) {
        RootNotify("NotExistCard");
        return;
    }
    if (hero->Level() < kTopLevel) {
        RootNotify("Message_Hero_Err_Level_30");
        return;
    }
    if (NDetailManager* detail = NDetailManager::sm_Instance.Get()) {
        detail->ChangeToTranscend();
    }
}

void NSceneDetailRootGui::OnClick_Leader() {
    const NSession* session = NSession::sm_Session();
    // The card's hero is just required to exist; whether it already leads is decided by the
    // selected guid.
    if (!session || !CardHero()) {
        return;
    }
    if (RootGuildBusy()) {
        RootNotify("Message_HeroLeader_0002");
        return;
    }
    // Refuses a hero that is leader already, so the title dialog opens only for an actual change.
    // Without a user instance this check is passed over.
    if (const NUserInstance* user = NUserInstance::sm_Instance.Get();
        user && user->IsMasterCard(session->SelectCardGuid())) {
        RootNotify("Message_Hero_LeaderSetErr_Name", "Message_Hero_LeaderSetErr");
        return;
    }
    if (NDetailManager* detail = NDetailManager::sm_Instance.Get()) {
        detail->PushDialog(m_TitleHeroDlgPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NSceneDetailRootGui::OnClick_DevilCrystal() {
    if (NDetailManager* detail = NDetailManager::sm_Instance.Get()) {
        detail->ChangeToDevilCrystal();
    }
}

void NSceneDetailRootGui::OnClick_HeroSell() {
    // Both refusals use the same message: coming from a guild castle, and standing in the base
    // troop.
    const std::shared_ptr<NCardInstance> hero =
        RootHeroToGiveUp("Message_Hero_Sell_0004", "Message_Hero_Sell_0004");
    if (!hero) {
        return;
    }
    // The price shown is the grade times 100 in gold, so a grade 4 hero is offered at 400.
    // Confirming calls TrySellItem by name.
    NYSPriceDlg::OpenNYSPriceDlg(NUtil::Localize("Message_Common_SellChk_Name"),
                                 NUtil::Localize("Message_Hero_SellChk"),
                                 NUtil::Localize("Label_Common_Sell"), WealthType::Gold,
                                 hero->GetCardGrade() * 100, this, "TrySellItem", nullptr, {});
}

void NSceneDetailRootGui::TrySellItem() {
    NSession* session = NSession::sm_Session();
    // The selection is read again on confirmation and not carried over from the question. The
    // request takes a list, here with one hero, named by Card_Seq where the random level request
    // uses the guid.
    const std::shared_ptr<NCardInstance> hero = RootCollectionHero();
    if (session && hero) {
        session->StartTask(session->Process_CardListSell({hero->Card_Seq()}));
    }
}

void NSceneDetailRootGui::OnClick_GameView() {
    NDetailManager* detail = NDetailManager::sm_Instance.Get();
    if (!detail) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        // Set before the stage changes, so that a level chosen earlier is not carried into the
        // game view.
        session->m_SelectCardLevel = -1;
    }
    detail->ChangeToGameView();
}

void NSceneDetailRootGui::OnClick_OpenRecommendItem() {
    if (!NSession::sm_Session()) {
        return;
    }
    NRecommandItemDlg* dialog = NRecommandItemDlg::sm_Instance.Get();
    NDetailManager* detail = NDetailManager::sm_Instance.Get();
    // A dialog that is already open is reused, so pressing the button twice does not stack a
    // second one.
    if (!dialog && m_RecommandItemPreFab && detail) {
        eng::SceneObject* shown = detail->PushDialog(m_RecommandItemPreFab);
        dialog = shown ? shown->GetComponent<NRecommandItemDlg>() : nullptr;
    }
    if (dialog) {
        // Assigned after the push; a new dialog fills its rows at the end of the frame and so
        // finds the hero in place.
        dialog->m_CardInst = RootCollectionHero();
    }
}

void NSceneDetailRootGui::TroopInCheck() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // Called by name from the question in OnClick_Compose. The base manager pushes the list, and
    // each step falls through to null when the one before it failed.
    eng::SceneObject* shown = manager ? manager->PushDialog(NConstants::NTranscendCheckGui_Path,
                                                            GameLoad::CachingType::Mortality_LoadStep)
                                      : nullptr;
    NTranscendCheckGui* check = shown ? shown->GetComponent<NTranscendCheckGui>() : nullptr;
    // Looked up once the dialog is there; the list is set up just when both the component and a
    // hero exist.
    if (const std::shared_ptr<NCardInstance> hero = CardHero(); check && hero) {
        check->InitGui(hero);
    }
}
