/*
 * Switches the hero screen between the troop deck and one hero's detail, and builds, refreshes and
 * closes the panes that belong to either view. SetHeroDetailMode is the way in: a new mode runs
 * the full switch, while a repeated detail request rebuilds the panes for the hero now selected.
 * The selection lives in the session and the card inventory, and the 3D figure in NRtHeroManager,
 * so most methods fetch these afresh and tolerate their absence. Several panes are made by tasks
 * at the end of the frame, which is why their references can be empty for a while after a request
 * and are tested at each use.
 */
#include "client/heroes/NSceneHeroV3RootGui.h"

#include "client/app/NAudioManager.h"
#include "client/battle/screen/NHeroDeckAbilityGui.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/base/NUtil.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/GameSort.h"
#include "client/heroes/NForumWebpage.h"
#include "client/heroes/NHeroDeckEditDlg.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NHeroDecompositionGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NHeroSellInfoGui.h"
#include "client/heroes/NPanelAutoDeckDlg.h"
#include "client/heroes/NPanelLeaderDlg.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/detail/NHeroDetailInfoGui.h"
#include "client/heroes/detail/NHeroDetailItemFrameGui.h"
#include "client/heroes/detail/NHeroDetailMenuGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/gui/GuiWidget.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The result is null without a manager, when no dialog comes back, or when the dialog lacks the
// wanted component, so callers need a single test before they fill it in.
template <class T>
T* Push(std::string_view path) {
    NHeroManager* manager = NHeroManager::sm_Instance.Get();
    eng::SceneObject* object =
        manager ? manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

void Notify(std::string_view caption, std::string_view key) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize(caption), NUtil::Localize(key), nullptr, "");
}

// A pane made a frame late takes its parent's height once and is then free of it.
void FitTopBottom(eng::SceneObject& pane, eng::SceneObject& parent) {
    eng::GuiWidget* widget = pane.GetComponent<eng::GuiWidget>();
    if (!widget) {
        return;
    }
    // The top edge is tied to the parent's 1.0 and the bottom edge to its 0.0, both without
    // offset, so a parent 600 high gives a pane 600 high. UpdateAnchors has to run before
    // ClearAnchors, because clearing drops the targets it measures from.
    widget->TopAnchor() = {eng::Ref<eng::SceneObject>(&parent), 1.0f, 0.0f};
    widget->BottomAnchor() = {eng::Ref<eng::SceneObject>(&parent), 0.0f, 0.0f};
    widget->UpdateAnchors();
    widget->ClearAnchors();
}

// Closing leaves the caller's reference as it is, so callers that keep one reset it themselves
// right after. The same holds for CloseByNotify.
void CloseByClick(NGuiBase* pane) {
    if (pane) {
        pane->OnClick_Close();
    }
}

void CloseByNotify(NGuiBase* pane) {
    if (pane) {
        pane->OnNotify_Close();
    }
}

// The fade starts from the alpha now on screen, so one reversed half way goes on without a jump:
// hiding at 0.4 runs from 0.4 to 0. Without a widget to read, the full range is used, 0 to 1 for
// showing and 1 to 0 for hiding.
void Fade(eng::GuiTweenAlpha* tween, bool show) {
    if (!tween) {
        return;
    }
    const eng::GuiWidget* widget = tween->Owner().GetComponent<eng::GuiWidget>();
    tween->SetFrom(widget ? widget->Alpha() : (show ? 0.0f : 1.0f));
    tween->SetTo(show ? 1.0f : 0.0f);
    tween->ResetToBeginning();
    tween->SetEnabled(true);
}

void SetActive(const eng::Ref<eng::SceneObject>& object, bool active) {
    if (eng::SceneObject* shown = object.Get()) {
        shown->SetActive(active);
    }
}

bool Locked(NPolicyLockContent content) {
    return NUserInstance::IsLockContent(content, false);
}

// One row per stage, with the text key for the detail view and the one for the deck view.
// ModeTitleKey hands these strings to the localisation as they are, so their spelling must match
// the text table's.
struct ModeTitle {
    NSceneStage stage;
    const char* detail;
    const char* deck;
};

// The infinity deck's titles are the angel tower's; the dragon tower has its own pair.
constexpr ModeTitle kModeTitles[] = {
    {NSceneStage::SceneStage_Hero, "Label_Hero_Detail", "Label_Hero_Manager"},
    {NSceneStage::SceneStage_GuildDeck, "Label_Guild_Detail", "Label_Guild_Manager"},
    {NSceneStage::SceneStage_SurvivalDeck, "Label_DeathTemple_Deatil", "Label_DeathTemple_Manager"},
    {NSceneStage::SceneStage_ChallengeDeck, "Label_Challenge_Detail", "Label_Challenge_Manager"},
    {NSceneStage::SceneStage_RaidDeck, "Label_Raid_Detail", "Label_Raid_Manager"},
    {NSceneStage::SceneStage_RoadTrialDeck, "Label_RoadTrial_Deatil", "Label_RoadTrial_Manager"},
    {NSceneStage::SceneStage_InfinityDeck, "Label_Infinity_Deatil", "Label_Infinity_Manager"},
    {NSceneStage::SceneStage_ArenaDeck, "Label_Arena_Detail", "Label_Arena_Manager"},
};
// Kept out of the table because it shares its stage with the infinity row, and the table is
// searched by stage alone.
constexpr ModeTitle kDragonTowerTitle = {NSceneStage::SceneStage_InfinityDeck, "Label_Dragon_Deatil",
                                         "Label_Dragon_Manager"};

}  // namespace

// The shared slot is typed as the base class, so the cast gives null both when no root is
// registered and when the registered one is of another kind.
NSceneHeroV3RootGui* NSceneHeroV3RootGui::Live() {
    return dynamic_cast<NSceneHeroV3RootGui*>(NSceneHeroRootGui::sm_Instance.Get());
}

void NSceneHeroV3RootGui::Awake() {
    NSceneHeroRootGui::Awake();
    m_bInvenSound = false;
}

void NSceneHeroV3RootGui::Start() {
    NSceneHeroRootGui::Start();
    StartTask(InitHeroDeckInven(), "InitHeroDeckInven");
}

NHeroDetailInfoGui* NSceneHeroV3RootGui::CurHeroDetailInfoGui() const {
    return m_CurHeroDetailInfoGui.Get();
}

NHeroDetailItemFrameGui* NSceneHeroV3RootGui::CurHeroDetailItemFrameGui() const {
    return m_CurHeroDetailItemFrameGui.Get();
}

NUpdateAbilityInfo* NSceneHeroV3RootGui::CurHeroDetailAbilityGui() const {
    return m_CurHeroDetailAbilityGui.Get();
}

// Waits for the end of the frame, then places the list's parent and creates the hero list under
// it. The filters are set before the list is first shown, so its first filling already follows
// them.
eng::Task NSceneHeroV3RootGui::InitHeroDeckInven() {
    co_await eng::EndOfFrame();
    eng::SceneObject* parent = m_HeroDeckInvenParent.Get();
    if (eng::GuiWidget* rect = parent ? parent->GetComponent<eng::GuiWidget>() : nullptr) {
        // The parent must be free of its anchors before it is positioned by hand, here and later
        // by the slide in ShowHeroInven; an anchored widget would be pulled back to its anchors.
        rect->ClearAnchors();
    }
    if (m_TgHeroInven && parent && NHeroManager::sm_Instance) {
        if (const eng::SceneObject* on = m_wgtHeroInvenOn.Get()) {
            parent->SetLocalPosition(on->LocalPosition());
        }
        m_TgHeroInven->Set(m_HeroDetailMode == NHeroDetailMode::Deck);
    }
    // A list that already exists anywhere is not made a second time, and m_HeroDeckInvenGui is
    // then not set here.
    if (!m_HeroDeckInvenGuiPrefab || !parent || NHeroDeckInvenGui::sm_Instance) {
        co_return;
    }
    eng::SceneObject* made = NGuiBase::AddChild(parent, *m_HeroDeckInvenGuiPrefab, false);
    NHeroDeckInvenGui* list = made ? made->GetComponent<NHeroDeckInvenGui>() : nullptr;
    if (!list) {
        co_return;
    }
    FitTopBottom(*made, *parent);
    m_HeroDeckInvenGui = eng::Ref<NHeroDeckInvenGui>(list);
    list->SetPoupList(&GameSort::SortTool::CardInvenDefault);
    list->SetFirstNewTopSort(true);
    list->SetExceptMasterCard(false);
    list->SetExceptSendGuild(false);
    list->SetExceptSendTraining(false);
    list->SetExceptLockCard(false);
    list->SetExceptionTroop(false);
    list->SetGroupCheck(false);
    list->SetExceptPeriod(false);
    // Passes the state that ShowHeroInven recorded, since the list may have been asked to open or
    // close before it existed.
    list->ShowHeroDeckInvenGui(m_OpenHeroInven, true);
}

// Looks the stage up in the table, then lets the tower state overrule the infinity row. For
// example, the infinity deck in detail with IsAngelTower false gives "Label_Dragon_Deatil", and
// with it true "Label_Infinity_Deatil". A stage without a row gives an empty key, which
// SetModeTitle takes as leaving the label unchanged.
std::string NSceneHeroV3RootGui::ModeTitleKey(NSceneStage stage, bool detail) {
    const ModeTitle* title = nullptr;
    for (const ModeTitle& row : kModeTitles) {
        if (row.stage == stage) {
            title = &row;
        }
    }
    // Without a tower state the infinity deck counts as the angel tower's.
    const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
    if (stage == NSceneStage::SceneStage_InfinityDeck && towers && !towers->IsAngelTower) {
        title = &kDragonTowerTitle;
    }
    if (!title) {
        return {};
    }
    return detail ? title->detail : title->deck;
}

void NSceneHeroV3RootGui::SetModeTitle(bool detail) {
    const NSession* session = NSession::Existing();
    const std::string key = session ? ModeTitleKey(session->CurrentStage(), detail) : std::string();
    if (eng::GuiLabel* label = m_txModeName.Get(); label && !key.empty()) {
        label->SetText(NUtil::Localize(key));
    }
}

// Asking for the deck while the deck is shown does nothing. Asking for the detail while it is
// shown is how a change of hero arrives, so that case rebuilds the panes without repeating the
// whole switch.
void NSceneHeroV3RootGui::SetHeroDetailMode(NHeroDetailMode openDetailMode, bool /*heroInven*/,
                                            bool /*twoToggle*/) {
    if (openDetailMode != m_HeroDetailMode) {
        SetHeroDetailModeTo(openDetailMode);
    } else if (openDetailMode == NHeroDetailMode::Detail) {
        RefreshDetail();
    }
}

// Runs the full switch between the views. The mode is stored first because UpdateNextPrepButton
// and BuildDetailGui, called further down, read the field and not the argument.
void NSceneHeroV3RootGui::SetHeroDetailModeTo(NHeroDetailMode mode) {
    m_HeroDetailMode = mode;
    // A scene opened straight on a hero shows it at once; the troop comes back at the usual pace.
    float fadeTime = kModelFadeTime;
    NSession* session = NSession::Existing();
    const bool directDetail = session && session->SessionAction() == NSessionAction::SessionAction_HeroDetail;
    // The direct-detail action stays in the session until the deck is opened. Until then a switch
    // to the detail takes no fade time; the first switch to the deck clears the action and uses
    // the normal time, as later switches then do.
    if (directDetail && mode != NHeroDetailMode::Deck) {
        fadeTime = 0.0f;
    } else {
        if (directDetail) {
            session->SetSessionAction(NSessionAction::SessionAction_None);
        }
        if (mode == NHeroDetailMode::Deck) {
            sm_OnDeckModeShown.Run();
        }
    }
    const bool show = mode == NHeroDetailMode::Detail;
    SetModeTitle(show);
    UpdateNextPrepButton();
    if (show) {
        m_bSelect = true;
    }
    HeroLock(show, nullptr);
    ShowButtons(show);
    // The pane linked to this screen comes first, and the globally registered one stands in when
    // no link is set.
    NHeroDeckInfoGui* deck =
        m_HeroDeckInfoGui ? m_HeroDeckInfoGui.Get() : NHeroDeckInfoGui::sm_Instance.Get();
    if (show) {
        if (deck) {
            deck->ClearTroopInGuiList();
        }
    } else if (NUpdateAbilityInfo* ability = m_CurHeroDetailAbilityGui.Get()) {
        // The ability pane has to be destroyed here because ClearHeroDetailGui does not touch it;
        // otherwise it would stay open over the deck.
        eng::World::Destroy(&ability->Owner());
        m_CurHeroDetailAbilityGui.Reset();
    }
    if (deck) {
        deck->OpneHeroDeckInfoGui(!show);
    }
    if (NHeroDeckInvenGui* list = m_HeroDeckInvenGui.Get()) {
        list->ShowSelectBox(show && m_bSelect);
    }
    SetActive(m_DetailModeCollider, show);
    ShowDeckAbility(!show);
    OpenHeroInven(!show);
    ShowDeckEdit(false);
    ClearHeroDetailGui();
    UpdateCampType();
    if (NRtHeroManager* display = NRtHeroManager::sm_RtInstance.Get()) {
        display->FadeDeckModel(show, fadeTime);
    }
    if (!show) {
        // With the mode already set to something other than Detail, this call takes the early
        // branch of BuildDetailGui, which hands the display no hero and puts camera and collision
        // back for the deck.
        BuildDetailGui();
        return;
    }
    // The detail view is built when the hero's model has loaded.
    const NTroopDic::CardPtr hero = NCardTroopInven::FindSelectCardInst();
    NHeroManager* manager = NHeroManager::sm_Instance.Get();
    // Without a selected hero, its data or a manager no loading starts, and the switch ends with
    // the old panes closed and no new ones requested from here.
    if (hero && hero->CardData() && manager) {
        manager->StartInstanceAssetModelLoading(*hero->CardData(), static_cast<int>(hero->CoustumeIndex()),
                                                hero->IsSuccessor());
    }
}

// A hero whose m_ShowcaseId is 0 disables the button and one with 5 enables it. When no hero or no
// card data is found, the button keeps its former state. The hero is not looked up at all if the
// screen has no such button.
void NSceneHeroV3RootGui::UpdateShowcaseButton() {
    eng::GuiButton* showcase = m_BtnShowcase.Get();
    const NTroopDic::CardPtr hero = showcase ? NCardTroopInven::FindSelectCardInst() : nullptr;
    if (const NCardData* row = hero ? hero->CardData().get() : nullptr) {
        showcase->SetIsEnabled(row->m_ShowcaseId > 0);
    }
}

// Replaces the panes when the detail view stays open but the selected hero may have changed. The
// old ones go first, so two sets do not overlap.
void NSceneHeroV3RootGui::RefreshDetail() {
    ClearHeroDetailGui();
    BuildDetailGui();
    // Another hero's detail: its own showcase decides the button, not the first hero's.
    UpdateShowcaseButton();
    if (NRtHeroManager* display = NRtHeroManager::sm_RtInstance.Get()) {
        display->SetHeroDetailCamera(true, false);
        display->SetHeroDeckCollision(false);
    }
    NHeroDeckInvenGui* list = m_HeroDeckInvenGui.Get();
    // ToggleAbility is reached only with the ability pane open, so here it closes the pane and
    // does not open one.
    if (list && m_bSelect && list->ShowSelectBox(true) && m_CurHeroDetailAbilityGui) {
        ToggleAbility();
    }
}

// Enters the detail view by building the panes at once, where SetHeroDetailModeTo requests the
// model first and leaves the building for later. It does not update the button row or the arrows
// to the neighbouring heroes.
void NSceneHeroV3RootGui::SetHeroDetailMode_Detail() {
    m_HeroDetailMode = NHeroDetailMode::Detail;
    SetModeTitle(true);
    if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
        deck->OpneHeroDeckInfoGui(false);
    }
    SetActive(m_DetailModeCollider, true);
    ShowDeckAbility(false);
    ShowDeckEdit(false);
    OpenHeroInven(false);
    ClearHeroDetailGui();
    BuildDetailGui();
    if (NRtHeroManager* display = NRtHeroManager::sm_RtInstance.Get()) {
        display->SetHeroDetailCamera(true, true);
    }
}

// Brings figure, camera and panes in line with the current mode and the selected hero. The figure
// is settled before the panes because the menu and the ability pane are given that figure or its
// abilities.
void NSceneHeroV3RootGui::BuildDetailGui() {
    NRtHeroManager* display = NRtHeroManager::sm_RtInstance.Get();
    if (m_HeroDetailMode != NHeroDetailMode::Detail) {
        if (display) {
            display->SpawnPlayerDetail(nullptr);
            display->SetHeroDetailCamera(false, true);
            display->SetHeroDeckCollision(true);
        }
        return;
    }
    if (NHeroSellInfoGui* sale = NHeroSellInfoGui::sm_Instance.Get()) {
        sale->OnClick_Close();
    }
    if (NHeroDecompositionGui* decomposition = NHeroDecompositionGui::sm_Instance.Get()) {
        decomposition->OnClick_Close();
    }
    const NTroopDic::CardPtr hero = NCardTroopInven::FindSelectCardInst();
    // A card marked dirty has its details requested from the server and the build stops here, so
    // no pane is filled from the outdated values. Without a session it stops just the same, with
    // nothing requested.
    if (hero && hero->DirtyFlag) {
        if (NSession* session = NSession::Existing()) {
            session->StartTask(session->Process_CardDetailInfo(hero->Card_Seq()), "Process_CardDetailInfo");
        }
        return;
    }
    // The figure is spawned again only when it is missing, has no card or shows another card. With
    // card 17 both shown and selected, it stays as it is and just the panes are rebuilt.
    if (hero && display) {
        const NPlayer* shown = display->PlayerDetail();
        if (!shown || !shown->CardInst() || shown->CardInst()->Card_Seq() != hero->Card_Seq()) {
            display->SpawnPlayerDetail(hero);
        }
    }
    if (display) {
        display->SetHeroDetailCamera(true, true);
        display->SetHeroDeckCollision(false);
    }
    OpenDetailInfo(hero);
    NPlayer* detail = display ? display->PlayerDetail() : nullptr;
    if (hero && m_HeroDetailMenuGuiPrefab) {
        // RefreshDetail has already cleared the menu, but a direct call to this method has not, so
        // the old menu is closed before its successor is made.
        CloseByClick(CurHeroDetailMenuGui.Get());
        CurHeroDetailMenuGui.Reset();
        eng::SceneObject* made =
            NGuiBase::AddChild(m_HeroDetailMenuParent.Get(), *m_HeroDetailMenuGuiPrefab, false);
        if (NHeroDetailMenuGui* menu = made ? made->GetComponent<NHeroDetailMenuGui>() : nullptr) {
            CurHeroDetailMenuGui = eng::Ref<NHeroDetailMenuGui>(menu);
            menu->Init(hero, detail);
        }
    }
    // The ability pane outlives a rebuild of the other panes, so it is pointed at the abilities of
    // the figure now shown; that figure may have been replaced above.
    if (NUpdateAbilityInfo* ability = m_CurHeroDetailAbilityGui.Get(); ability && detail) {
        ability->SetAbility(detail->m_Ability.Get());
    }
}

// Closes the info pane and the item frame together, as both sit under the same parent, then leaves
// the creation to a task. Without a hero or a template it returns before closing, and the present
// panes stay.
void NSceneHeroV3RootGui::OpenDetailInfo(std::shared_ptr<NCardInstance> cardInst) {
    if (!cardInst || !m_HeroDetailInfoGuiPrefab) {
        return;
    }
    CloseByNotify(m_CurHeroDetailItemFrameGui.Get());
    m_CurHeroDetailItemFrameGui.Reset();
    CloseByNotify(m_CurHeroDetailInfoGui.Get());
    m_CurHeroDetailInfoGui.Reset();
    StartTask(InitDetailInfo(std::move(cardInst)), "InitDetailInfo");
}

// The card is taken by value, so the shared pointer keeps it alive across the wait. The figure is
// read from the display after the wait and is therefore the one shown by then, not the one at the
// time of the request.
eng::Task NSceneHeroV3RootGui::InitDetailInfo(std::shared_ptr<NCardInstance> cardInst) {
    co_await eng::EndOfFrame();
    eng::SceneObject* parent = m_HeroDetailInfoParent.Get();
    eng::SceneObject* made =
        m_HeroDetailInfoGuiPrefab ? NGuiBase::AddChild(parent, *m_HeroDetailInfoGuiPrefab, false) : nullptr;
    NHeroDetailInfoGui* pane = made ? made->GetComponent<NHeroDetailInfoGui>() : nullptr;
    if (!pane) {
        co_return;
    }
    if (parent) {
        FitTopBottom(*made, *parent);
    }
    m_CurHeroDetailInfoGui = eng::Ref<NHeroDetailInfoGui>(pane);
    // The lock button belongs to the screen and not to the pane, so the pane is lent the button's
    // label, and gets it before Init runs.
    if (m_btnHeroLock) {
        pane->m_labelLockAction =
            eng::Ref<eng::GuiLabel>(m_btnHeroLock->Owner().GetComponentInChildren<eng::GuiLabel>());
    }
    const NRtHeroManager* display = NRtHeroManager::sm_RtInstance.Get();
    pane->Init(std::move(cardInst), display ? display->PlayerDetail() : nullptr);
}

// An open pane is destroyed and its reference emptied at once, so the next call takes the opening
// path. Opening needs a detail figure, since the pane displays that figure's abilities.
void NSceneHeroV3RootGui::ToggleAbility() {
    if (NUpdateAbilityInfo* open = m_CurHeroDetailAbilityGui.Get()) {
        eng::World::Destroy(&open->Owner());
        m_CurHeroDetailAbilityGui.Reset();
        return;
    }
    const NRtHeroManager* display = NRtHeroManager::sm_RtInstance.Get();
    if (display && display->PlayerDetail()) {
        StartTask(InitCurHeroDetailAbilityGui(), "InitCurHeroDetailAbilityGui");
    }
}

eng::Task NSceneHeroV3RootGui::InitCurHeroDetailAbilityGui() {
    co_await eng::EndOfFrame();
    eng::SceneObject* parent = m_HeroDetailAbilityParent.Get();
    // The open pane is tested again after the wait: two requests in one frame both find no pane
    // and start two tasks, and the second must stop here so that a single pane is made.
    if (!m_HeroDetailAbilityGuiPrefab || !parent || m_CurHeroDetailAbilityGui) {
        co_return;
    }
    eng::SceneObject* made = NGuiBase::AddChild(parent, *m_HeroDetailAbilityGuiPrefab, false);
    NUpdateAbilityInfo* pane = made ? made->GetComponent<NUpdateAbilityInfo>() : nullptr;
    if (!pane) {
        co_return;
    }
    FitTopBottom(*made, *parent);
    m_CurHeroDetailAbilityGui = eng::Ref<NUpdateAbilityInfo>(pane);
    const NRtHeroManager* display = NRtHeroManager::sm_RtInstance.Get();
    if (NPlayer* detail = display ? display->PlayerDetail() : nullptr) {
        pane->SetAbility(detail->m_Ability.Get());
    }
}

// Puts the item frame in the place of the info pane, in the detail view only. A frame that is
// already open is closed and made anew, and the info pane is hidden, not destroyed, so
// SetActiveDetailInfo can bring it back.
void NSceneHeroV3RootGui::OpenItemInven() {
    if (m_HeroDetailMode != NHeroDetailMode::Detail) {
        return;
    }
    CloseItemInven();
    if (NHeroDetailInfoGui* info = m_CurHeroDetailInfoGui.Get()) {
        info->SetActiveDetailInfo(false);
    }
    StartTask(InitHeroDetailItem(), "InitHeroDetailItem");
}

eng::Task NSceneHeroV3RootGui::InitHeroDetailItem() {
    co_await eng::EndOfFrame();
    // Guards against a second request made during the same wait, as in
    // InitCurHeroDetailAbilityGui.
    if (m_CurHeroDetailItemFrameGui || !m_HeroDetailItemFrameGuiPrefab) {
        co_return;
    }
    eng::SceneObject* parent = m_HeroDetailInfoParent.Get();
    eng::SceneObject* made = NGuiBase::AddChild(parent, *m_HeroDetailItemFrameGuiPrefab, false);
    NHeroDetailItemFrameGui* frame = made ? made->GetComponent<NHeroDetailItemFrameGui>() : nullptr;
    if (!frame) {
        co_return;
    }
    if (parent) {
        FitTopBottom(*made, *parent);
    }
    m_CurHeroDetailItemFrameGui = eng::Ref<NHeroDetailItemFrameGui>(frame);
    // Hidden once more because a pending InitDetailInfo can have created a new info pane during
    // the wait, after OpenItemInven hid the earlier one.
    if (NHeroDetailInfoGui* info = m_CurHeroDetailInfoGui.Get()) {
        info->SetActiveDetailInfo(false);
    }
}

// Showing the info pane closes the item frame, because the two share one place. Hiding it does not
// open the frame; that is up to OpenItemInven.
void NSceneHeroV3RootGui::SetActiveDetailInfo(bool active) {
    if (active) {
        CloseItemInven();
    }
    if (NHeroDetailInfoGui* info = m_CurHeroDetailInfoGui.Get()) {
        info->SetActiveDetailInfo(active);
    }
}

void NSceneHeroV3RootGui::CloseItemInven() {
    CloseByClick(m_CurHeroDetailItemFrameGui.Get());
    // The reference is emptied right away, so CheckOpenInven answers false from this moment,
    // whenever the closed object itself goes.
    m_CurHeroDetailItemFrameGui.Reset();
}

bool NSceneHeroV3RootGui::CheckOpenInven() {
    return static_cast<bool>(m_CurHeroDetailItemFrameGui);
}

// Closes the three panes that are tied to one hero. The ability pane is left out on purpose of its
// callers: RefreshDetail still needs to see whether it is open, and BuildDetailGui may rebind it.
void NSceneHeroV3RootGui::ClearHeroDetailGui() {
    CloseByNotify(m_CurHeroDetailInfoGui.Get());
    m_CurHeroDetailInfoGui.Reset();
    CloseByNotify(CurHeroDetailMenuGui.Get());
    CurHeroDetailMenuGui.Reset();
    CloseByNotify(m_CurHeroDetailItemFrameGui.Get());
    m_CurHeroDetailItemFrameGui.Reset();
}

// Refreshes the panes that exist, creating none and changing no mode. The info and menu panes need
// a selected hero as well as its figure; the ability pane, item frame, deck abilities and camp
// labels are refreshed even without them.
void NSceneHeroV3RootGui::UpdateGui() {
    const NSession* session = NSession::Existing();
    const NTroopDic::CardPtr hero =
        session && !session->SelectCardGuid().empty() ? NCardTroopInven::FindSelectCardInst() : nullptr;
    const NRtHeroManager* display = NRtHeroManager::sm_RtInstance.Get();
    NPlayer* detail = display ? display->PlayerDetail() : nullptr;
    if (hero && detail) {
        if (NHeroDetailInfoGui* info = m_CurHeroDetailInfoGui.Get()) {
            info->Init(hero, detail);
        }
        if (NHeroDetailMenuGui* menu = CurHeroDetailMenuGui.Get()) {
            menu->UpdateSkillExtra();
        }
    }
    if (NUpdateAbilityInfo* ability = m_CurHeroDetailAbilityGui.Get()) {
        ability->StartUpdateGuiCo();
    }
    if (NHeroDetailItemFrameGui* frame = m_CurHeroDetailItemFrameGui.Get()) {
        frame->UpdateGui();
    }
    if (NHeroDeckAbilityGui* ability = m_HeroDeckAbilityGui.Get()) {
        const NHeroManager* manager = NHeroManager::sm_Instance.Get();
        ability->UpdateHeroDeckAbilityGui(manager ? manager->GetTroopType() : TroopType::Troop_Base, false);
    }
    UpdateCampType();
}

// Unlike UpdateGui this touches the info pane alone, and a missing figure does not stop it: Init
// is then given null.
void NSceneHeroV3RootGui::UpdateUnLockGui() {
    const NTroopDic::CardPtr hero = NCardTroopInven::FindSelectCardInst();
    const NRtHeroManager* display = NRtHeroManager::sm_RtInstance.Get();
    if (NHeroDetailInfoGui* info = m_CurHeroDetailInfoGui.Get(); info && hero) {
        info->Init(hero, display ? display->PlayerDetail() : nullptr);
    }
}

void NSceneHeroV3RootGui::UpdateCampType() {
    NFormationType formation = NCardTroopInven::GetCampFormation(
        NCardTroopInven::SelectedTroopType(), static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()), 0);
    // No formation is shown and levelled as 3-2.
    if (formation == NFormationType::FormationType_None) {
        formation = NFormationType::FormationType_32;
    }
    if (eng::GuiLabel* name = m_HeroCampType.Get()) {
        name->SetText(NConstants::GetCampName(formation));
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (eng::GuiLabel* level = m_HeroCampLevel.Get(); level && user) {
        // A level below 1 is shown as 1, so a formation at level 0 reads "1" while one at level 4
        // reads "4". The cast makes both arguments of max an int, as the template requires.
        level->SetText(std::to_string(std::max(1, static_cast<int>(user->CampTypeLevel(formation)))));
    }
}

void NSceneHeroV3RootGui::ShowDeckAbility(bool show) {
    Fade(m_TwAlphaDeckAbility.Get(), show);
}

// The object is switched as well as faded, so hiding takes effect at once and does not wait for
// the fade to end.
void NSceneHeroV3RootGui::ShowDeckEdit(bool show) {
    Fade(m_TwAlphaDeckEdit.Get(), show);
    SetActive(m_DeckEditObj, show);
}

// Where a toggle exists it is set in place of the list, so that its own state agrees with what is
// shown; OnChange_HeroInven then reads that state. Without a toggle the list is moved directly.
void NSceneHeroV3RootGui::OpenHeroInven(bool show) {
    if (eng::GuiToggle* toggle = m_TgHeroInven.Get()) {
        toggle->Set(show);
    } else {
        ShowHeroInven(show);
    }
}

void NSceneHeroV3RootGui::OnChange_HeroInven() {
    if (const eng::GuiToggle* toggle = m_TgHeroInven.Get()) {
        ShowHeroInven(toggle->Value());
    }
}

// Slides the list's parent to the marker for the wanted state and records that state. A call that
// asks for the present state returns early, so the slide and the sound do not start over.
void NSceneHeroV3RootGui::ShowHeroInven(bool show) {
    if (show == m_OpenHeroInven) {
        return;
    }
    eng::SceneObject* parent = m_HeroDeckInvenParent.Get();
    const eng::SceneObject* marker = show ? m_wgtHeroInvenOn.Get() : m_wgtHeroInvenOff.Get();
    if (eng::GuiTweenPosition* slide = parent ? parent->GetComponent<eng::GuiTweenPosition>() : nullptr;
        slide && marker) {
        // The slide starts from where the parent is now, so a change of mind half way turns it
        // round without a jump.
        slide->SetFrom(parent->LocalPosition());
        slide->SetTo(marker->LocalPosition());
        slide->ResetToBeginning();
        slide->SetEnabled(true);
    }
    // The list's first placement at start-up is silent.
    const std::shared_ptr<eng::AudioClip>& sound = show ? m_OpenSound : m_CloseSound;
    if (NAudioManager* audio = NAudioManager::sm_Instance.Get(); m_bInvenSound && audio && sound) {
        audio->Play(sound, eng::Vector3{0.0f}, Owner().Name(), NAudioManager::AudioKind::oneshot);
    }
    // Set after the sound test and past the early return, so a call that changes nothing does not
    // use up the one silent placement.
    m_bInvenSound = true;
    m_OpenHeroInven = show;
    // The list may not exist yet at start-up. The state recorded just above is then picked up by
    // InitHeroDeckInven when it creates the list.
    if (NHeroDeckInvenGui* list = m_HeroDeckInvenGui.Get()) {
        list->ShowHeroDeckInvenGui(show, false);
        list->UpdateInvenoGui();
    }
    for (std::size_t i = 0; i < m_SideArrow.size(); ++i) {
        // Arrows at odd positions show while the list is open and those at even positions while it
        // is closed. With two arrows, opening hides number 0 and shows number 1.
        SetActive(m_SideArrow[i], (i % 2 == 1) == show);
    }
}

// The argument is true for the detail view and false for the deck. Buttons tied to lockable
// content must pass the lock test as well as belong to the view.
void NSceneHeroV3RootGui::ShowButtons(bool show) {
    SetActive(m_BattleTest, !show);
    SetActive(m_BattleTest_Detail, show);
    SetActive(m_SkillMacro, !show && !Locked(NPolicyLockContent::Skill_Macro));
    SetActive(m_Costume, show);
    SetActive(m_OpenForum, show && !Locked(NPolicyLockContent::Forum_Hero));
    if (eng::GuiButton* showcase = m_BtnShowcase.Get()) {
        showcase->Owner().SetActive(show && !Locked(NPolicyLockContent::ShowCase));
    }
    if (show) {
        UpdateShowcaseButton();
    }
    // The grids are laid out last, once the buttons have been switched, so that their arrangement
    // follows the buttons now visible.
    for (const eng::Ref<eng::GuiGrid>& grid : m_Grids_Btn) {
        if (eng::GuiGrid* shown = grid.Get()) {
            shown->Reposition();
        }
    }
}

// Reads the stored mode and the session's selected card, so it has to run after either of them
// changes.
void NSceneHeroV3RootGui::UpdateNextPrepButton() {
    const bool detail = m_HeroDetailMode == NHeroDetailMode::Detail;
    const NSession* session = NSession::Existing();
    const std::string guid = session ? session->SelectCardGuid() : std::string();
    const auto update = [&](const eng::Ref<eng::GuiButton>& ref, bool previous) {
        eng::GuiButton* button = ref.Get();
        if (!button) {
            return;
        }
        button->Owner().SetActive(detail);
        if (!detail) {
            return;
        }
        // The walk stops at either end of the list's order; it does not wrap around.
        const bool found = session && !SortNeighbour(guid, previous).empty();
        // For the first hero in the order the search backwards returns an empty string and the
        // previous button is disabled, while the next button stays usable if another hero follows.
        // Without a session both are disabled.
        button->SetIsEnabled(found);
        button->SetState(found ? eng::GuiButton::State::Normal : eng::GuiButton::State::Disabled);
    };
    update(m_btnPreHero, true);
    update(m_btnNextHero, false);
}

// The hero beside the shown one in the hero list's order, or empty at either end.
std::string NSceneHeroV3RootGui::SortNeighbour(const std::string& guid, bool previous) {
    return previous ? NCardTroopInven::FindPrepSortCard(guid) : NCardTroopInven::FindNextSortCard(guid);
}

// Moves the selection one place along the list's order. An empty result, at either end or without
// a session, leaves selection and view untouched. Past that test the session cannot be null,
// because a missing one gives an empty result.
void NSceneHeroV3RootGui::ShowSortNeighbour(bool previous) {
    NSession* session = NSession::Existing();
    const std::string found = session ? SortNeighbour(session->SelectCardGuid(), previous) : "";
    if (found.empty()) {
        return;
    }
    // The selection must change before the mode call, which rebuilds the detail for the hero
    // selected at that time.
    session->SetSelectCardGuid(found);
    SetHeroDetailMode(NHeroDetailMode::Detail, true, false);
    // Needed because a screen already in detail mode goes through RefreshDetail, which does not
    // update the arrows; they would go on reflecting the previous hero's neighbours.
    UpdateNextPrepButton();
}

void NSceneHeroV3RootGui::OnClick_PrepHero() {
    ShowSortNeighbour(true);
}

void NSceneHeroV3RootGui::OnClick_NextHero() {
    ShowSortNeighbour(false);
}

void NSceneHeroV3RootGui::OnClick_HeroLock() {
    const NTroopDic::CardPtr hero = NCardTroopInven::FindSelectCardInst();
    NSession* session = NSession::Existing();
    if (!hero || !session) {
        return;
    }
    // Sends the opposite of the present state: 0 for a locked hero and 1 for an unlocked one.
    // Nothing on the screen changes here; HeroLock is the method that refreshes the lock display.
    session->StartTask(
        session->Process_CardLockOrUnLock(std::to_string(hero->Card_Seq()), hero->IsLock() ? 0 : 1),
        "Process_CardLockOrUnLock");
}

// Without a card just the info pane's lock display is refreshed, which is how SetHeroDetailModeTo
// calls it. With a card its entry in the hero list is updated too.
void NSceneHeroV3RootGui::HeroLock(bool /*show*/, const std::shared_ptr<NCardInstance>& cardInst) {
    if (NHeroDetailInfoGui* info = m_CurHeroDetailInfoGui.Get()) {
        info->UpdateCardLock();
    }
    if (NHeroDeckInvenGui* list = m_HeroDeckInvenGui.Get(); list && cardInst) {
        list->UpdateHeroDeckInven(cardInst);
    }
}

void NSceneHeroV3RootGui::OnClick_OpenForum() {
    const NTroopDic::CardPtr hero = NCardTroopInven::FindSelectCardInst();
    if (hero && hero->CardData()) {
        NForumWebpage::OpenForum(NForumWebpage::ForumType::Forum_Hero, hero->CardData()->m_CardIndex);
    }
}

// Automatic troop building is refused while the sale or the decomposition pane is open, with a
// message of its own for each. The sale is tested first, so its message wins if both are open.
void NSceneHeroV3RootGui::OnClick_AutoTroop() {
    if (NHeroSellInfoGui::sm_Instance) {
        Notify("Label_Common_Notify", "ERROR_SELL_TROOP_AUTO");
        return;
    }
    if (NHeroDecompositionGui::sm_Instance) {
        Notify("Label_Common_Notify", "ERROR_DECOMPOSITION_TROOP_AUTO");
        return;
    }
    if (auto* dialog = Push<NPanelAutoDeckDlg>(NConstants::NPanelAutoDeckDlg_Path)) {
        dialog->SetSelectedTroopsNo(NCardTroopInven::GetTroopsNo());
    }
}

void NSceneHeroV3RootGui::OnClick_SkillMacro() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(NConstants::NPanelSkillMacroDlg_Path, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NSceneHeroV3RootGui::OnClick_Costume() {
    if (NHeroManager* manager = NHeroManager::sm_Instance.Get()) {
        manager->ChangeToCostume();
    }
}

void NSceneHeroV3RootGui::OnClick_Showcase() {
    // The lock is tested again at the click, although ShowButtons already hides the button for
    // locked content; the state may have changed since the buttons were last updated.
    if (NUserInstance::IsLockContent(NPolicyLockContent::ShowCase, true)) {
        return;
    }
    if (NHeroManager* manager = NHeroManager::sm_Instance.Get()) {
        manager->ChangeToShowcase();
    }
}

// The dialog comes from the linked template if there is one and otherwise from the fixed path. The
// path is checked before pushing, so a screen with neither returns without asking the manager for
// a dialog.
void NSceneHeroV3RootGui::OpenDeckEditdlg() {
    if (!m_HeroDeckEditPrefab && !NObjectTemplate::Find(kDeckEditDlgPath)) {
        return;
    }
    NHeroManager* manager = NHeroManager::sm_Instance.Get();
    if (!manager) {
        return;
    }
    eng::SceneObject* object =
        m_HeroDeckEditPrefab
            ? manager->PushDialog(m_HeroDeckEditPrefab)
            : manager->PushDialog(kDeckEditDlgPath, GameLoad::CachingType::Mortality_LoadStep);
    NHeroDeckEditDlg* dialog = object ? object->GetComponent<NHeroDeckEditDlg>() : nullptr;
    if (!dialog) {
        return;
    }
    if (const NTroopDic::CardPtr hero = NCardTroopInven::FindSelectCardInst()) {
        dialog->Init(manager->GetTroopType(), hero);
    }
}

// Opens the leader dialog for the given hero after ruling out a missing hero and the present
// leader, both of which get a message. An empty dialog path ends the call silently.
void NSceneHeroV3RootGui::OpenLeaderDlg(std::shared_ptr<NCardInstance> leadCardInst) {
    if (!leadCardInst) {
        Notify("Label_Common_Notify", "Incorrect_Information");
        return;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // The cards are compared by sequence number and not by pointer, so a second instance of the
    // leader's card is recognised: leader 41 and choice 41 give the message, while choice 42 goes
    // on to the dialog.
    if (user && user->MasterCardInst && user->MasterCardInst->Card_Seq() == leadCardInst->Card_Seq()) {
        Notify("Message_Hero_LeaderSetErr_Name", "Message_Hero_LeaderSetErr");
        return;
    }
    if (m_LeaderDlgPath.empty()) {
        return;
    }
    if (auto* dialog = Push<NPanelLeaderDlg>(m_LeaderDlgPath)) {
        dialog->UpdateLeaderDlg(std::move(leadCardInst));
    }
}
