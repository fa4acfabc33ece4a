/*
 * Runs the tabbed pane that shows one hero's growth, equipment and skills. Build creates the
 * widgets and binds them to operations by name, Start chooses the opening tab, and Init stores the
 * hero and refreshes the parts from it. The click handlers work on that stored hero; those for
 * growth steps test its state again instead of relying on how UpdateButtons left the buttons, then
 * show one message, open a dialog or change the stage. Dialog answers come back as operations
 * named by string, so handler names are part of the wiring.
 */
#include "client/heroes/detail/NHeroDetailMenuGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NSkillData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NPeriodCardUnLockPopup.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/detail/NHeroDetailInfoGui.h"
#include "client/heroes/detail/NPanelHeroSkillStoneExtractionDlg.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/heroes/grade/NTranscendCheckGui.h"
#include "client/heroes/growth/NCardPotentialManager.h"
#include "client/heroes/detail/NItemInvenGui.h"
#include "client/heroes/detail/NRecommandItemDlg.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NSkillInstance.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/screens/NOkPriceDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

namespace {

// The level and enhance tops are the common threshold for promoting, transcending and composing.
// kMenuMaxLevel is a separate ceiling, at which OnClick_Transcend turns the hero away.
constexpr int kMenuTopLevel = static_cast<int>(NConstantsCS::Restriction::MaxCardLevel);
constexpr int kMenuTopEnhance = NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_LEVEL;
constexpr int kMenuMaxLevel = static_cast<int>(NConstantsCS::ExpDefine::CARD_MAX_LEVEL);
constexpr int kMenuTranscendGrade =
    static_cast<int>(NConstantsCS::CardTranscendenceDefine::CARD_TRANSCENDENCE_NEED_GRADE);
constexpr int kMenuTopSuccessor = NConstantsCS::CardSuccessorDefine::MAX_CARD_SUCCESSOR_LEVEL;
constexpr int kMenuRandLevelRuby = NConstantsCS::CardRandLevelDefine::CARD_RANDLEVEL_RUBY_FACTOR;
constexpr GameLoad::CachingType kMenuCaching = GameLoad::CachingType::Mortality_LoadStep;

void MenuNotify(std::string_view text) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text, nullptr, {});
}

// Returns void, so a handler can write "return MenuNotifyKey(...)" to show its message and leave
// in one statement.
void MenuNotifyKey(const char* key) {
    MenuNotify(NUtil::Localize(key));
}

// The hero is viewed from a guild castle.
bool MenuGuildBusy() {
    const NSession* session = NSession::Existing();
    return session && (session->SessionAction() == NSessionAction::SessionAction_GuildCastleEdit ||
                       session->SessionAction() == NSessionAction::SessionAction_GuildWatch);
}

// Works through the base manager, so the pane can sit under different stage managers; with none
// alive the request is dropped.
void MenuChangeScene(NSceneStage stage) {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(stage);
    }
}

// Null when there is no manager, when nothing was pushed, or when the pushed object does not carry
// the Dialog component, so callers test the result before filling it.
template <class Dialog>
Dialog* MenuPush(std::string_view path) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* shown = manager ? manager->PushDialog(path, kMenuCaching) : nullptr;
    return shown ? shown->GetComponent<Dialog>() : nullptr;
}

// The false asks for the lock state only. That suits UpdateButtons, which runs without a click,
// and OnClick_HeroPromote, which has its own text; OnClick_Successor passes true instead.
bool MenuLocked(NPolicyLockContent content) {
    return NUserInstance::IsLockContent(content, false);
}

bool HasSuccessor(const NCardInstance& hero) {
    const NCardData* row = hero.CardData().get();
    return row && row->IsExistSuccessor();
}

}  // namespace

// The frames are hidden first and none is shown directly here: the chosen toggle is set, and its
// change operation is left to bring up the matching frame.
void NHeroDetailMenuGui::Start() {
    NGuiBase::Start();
    for (std::size_t i = 0; i < m_DetailFrameList.size(); ++i) {
        ShowFrame(i, false);
    }
    auto open = eMenu::Item;
    const NSession* session = NSession::Existing();
    // The ten-card lottery stage opens on skills whatever tab was used last. Elsewhere the hero
    // manager's remembered tab wins, and Item is the fallback when that manager is not there.
    if (session && session->CurrentStage() == NSceneStage::SceneStage_LotteryCard_10) {
        open = eMenu::Skill;
    } else if (const NRtHeroManager* manager = NRtHeroManager::sm_RtInstance.Get()) {
        open = static_cast<eMenu>(manager->SelectedDetailMenuIndex());
    }
    // A negative remembered index turns into a huge unsigned value, so the single bounds test
    // below rejects both ends and leaves the toggles untouched.
    const auto index = static_cast<std::size_t>(open);
    if (eng::GuiToggle* toggle = index < m_TgMenuList.size() ? m_TgMenuList[index].Get() : nullptr) {
        toggle->Set(true);
    }
}

// An index out of range or an unset frame is ignored, which lets callers pass tab numbers without
// testing them.
void NHeroDetailMenuGui::ShowFrame(std::size_t index, bool show) {
    if (eng::SceneObject* frame =
            index < m_DetailFrameList.size() ? m_DetailFrameList[index].Get() : nullptr) {
        frame->SetActive(show);
    }
}

// False has two meanings: the tab is off, or its toggle does not exist. OnToggle_DetailMenu tests
// the list size where the difference counts.
bool NHeroDetailMenuGui::IsActiveMenu(eMenu menu) const {
    const auto index = static_cast<std::size_t>(menu);
    const eng::GuiToggle* toggle = index < m_TgMenuList.size() ? m_TgMenuList[index].Get() : nullptr;
    return toggle && toggle->Value();
}

void NHeroDetailMenuGui::OnToggle_DetailMenu(int menuNo) {
    // Tab numbers count from one here: 3 gives index 2, while 0 and below are held at index 0. The
    // method serves a tab switched off as well as one switched on, so the toggle's value decides
    // what happens to the frame.
    const auto index = static_cast<std::size_t>(std::max(0, menuNo - 1));
    NSceneHeroV3RootGui* heroRoot = NSceneHeroV3RootGui::Live();
    // Only the hero screen's own detail view offers the growth buttons.
    const bool heroScreen = NSceneHeroRootGui::sm_Instance.Get() != nullptr;
    if (index < m_TgMenuList.size() && index < m_DetailFrameList.size()) {
        const eng::GuiToggle* toggle = m_TgMenuList[index].Get();
        if (toggle && toggle->Value()) {
            ShowFrame(index, index != static_cast<std::size_t>(eMenu::Grow) || heroScreen);
            NRtHeroManager* manager = NRtHeroManager::sm_RtInstance.Get();
            // Picking the remembered tab again raises no event, as when Start reopens it. On a
            // real change the event runs before the new index is stored, so a listener asking the
            // manager still reads the old tab.
            if (manager && heroScreen && static_cast<int>(index) != manager->SelectedDetailMenuIndex()) {
                sm_OnMenuPageChanged.Run();
                manager->SetSelectedDetailMenuIndex(static_cast<int>(index));
            }
        } else {
            ShowFrame(index, false);
        }
    }
    // The pane can exist in places other than the hero root. Only the one the root holds as its
    // current pane may open the root's item inventory or bring back its detail info.
    const bool host = heroRoot && heroRoot->CurHeroDetailMenuGui.Get() == this;
    if (index == static_cast<std::size_t>(eMenu::Item) && IsActiveMenu(eMenu::Item)) {
        if (host) {
            heroRoot->OpenItemInven();
        }
    } else if (m_TgMenuList.size() >= 2 && !IsActiveMenu(eMenu::Item)) {
        if (host && heroRoot->CurHeroDetailItemFrameGui() &&
            heroRoot->HeroDetailMode() == NHeroDetailMode::Detail) {
            heroRoot->SetActiveDetailInfo(true);
        }
    }
}

void NHeroDetailMenuGui::Init(std::shared_ptr<NCardInstance> cardInst, NPlayer* nPlayer) {
    m_CardInst = std::move(cardInst);
    // A null hero is stored too, so the growth handlers then answer that no hero is chosen; the
    // widgets keep what they last showed.
    if (!m_CardInst) {
        return;
    }
    // Both sub-panes receive their hero or unit before being refreshed, because the refresh calls
    // pass no argument and have to draw from what was set.
    if (NItemInvenGui* items = m_ItemInvenGui.Get()) {
        items->SetCardInst(m_CardInst);
        items->ReflashItemInven();
    }
    if (NSkillInvenGui* skills = m_SkillInvenGui.Get()) {
        skills->m_Player = eng::Ref<NPlayer>(nPlayer);
        skills->UpdateSkillInvenGui();
    }
    UpdateButtons(*m_CardInst);
    SetPeriodFrame(m_CardInst->GetPeriodEndCheck());
    UpdateSkillExtra();
}

void NHeroDetailMenuGui::UpdateButtons(const NCardInstance& hero) {
    const int level = hero.Level();
    const int enhance = hero.GetCardEnhance();
    const bool belowCap = hero.IsPossibleLevelUp();
    // Level-up and successor take turns: unlocking the successor content hides level-up. The flag
    // stays false if the successor button is not set, so level-up remains reachable in that case.
    bool successorShown = false;
    if (eng::GuiButton* successor = m_BtnSuccessor.Get()) {
        successorShown = !MenuLocked(NPolicyLockContent::Successor);
        successor->Owner().SetActive(successorShown);
        NGuiBase::SwitchButton(*successor, HasSuccessor(hero) && !hero.IsSuccessor());
    }
    if (eng::GuiButton* levelUp = m_BtnLevelUp.Get()) {
        levelUp->Owner().SetActive(!successorShown);
        NGuiBase::SwitchButton(*levelUp, belowCap);
    }
    if (eng::GuiButton* randLevel = m_BtnRandLv.Get()) {
        randLevel->SetIsEnabled(belowCap);
    }
    if (eng::GuiButton* promote = m_BtnPromote.Get()) {
        // The same three conditions are tested one by one in OnClick_HeroPromote, which names the
        // one that fails. The Core content lock is not reflected here and comes up only on the
        // click.
        promote->SetIsEnabled(hero.GetCardPromoteCardData() && enhance >= kMenuTopEnhance &&
                              level >= kMenuTopLevel);
    }
    if (eng::GuiButton* transcend = m_BtnTranscend.Get()) {
        // Enabled whatever the hero's state, since OnClick_Transcend explains which requirement is
        // not met.
        transcend->SetIsEnabled(true);
    }
    eng::GuiButton* enhanceButton = m_BtnEnhance.Get();
    eng::GuiButton* compose = m_BtnCompose.Get();
    // Everything below needs the pair, so if either button is unset the compose mark is left as it
    // was too.
    if (!enhanceButton || !compose) {
        return;
    }
    // The two conditions are exact opposites, so one of these buttons is active at a time: enhance
    // below the top, compose from the top on. Reaching the top enhance shows compose, but it stays
    // disabled until the level is there as well.
    enhanceButton->Owner().SetActive(enhance < kMenuTopEnhance);
    compose->Owner().SetActive(enhance >= kMenuTopEnhance);
    const bool composable = level >= kMenuTopLevel && enhance >= kMenuTopEnhance;
    compose->SetIsEnabled(composable);
    bool partner = false;
    // The deck list can contain the hero itself, so its own sequence is skipped. A partner has the
    // same grade and has reached both tops; one is enough, so the search stops at the first.
    for (const NTroopDic::CardPtr& other : NCardTroopInven::TroopDic().GetDeckCardList()) {
        if (other && other->CardSeq() != hero.CardSeq() && other->GetCardGrade() == hero.GetCardGrade() &&
            other->Level() >= kMenuTopLevel && other->GetCardEnhance() >= kMenuTopEnhance) {
            partner = true;
            break;
        }
    }
    // The mark needs a ready hero as well as a partner. The hero's troop, lock and leader state
    // plays no part here; OnClick_CardCompose tests it.
    if (eng::SceneObject* mark = m_objComposeCheck.Get()) {
        mark->SetActive(composable && partner);
    }
}

void NHeroDetailMenuGui::SetPeriodFrame(bool bShow) {
    if (eng::GuiSprite* frame = m_PeriodFrame.Get(); frame && m_CardInst) {
        frame->Owner().SetActive(bShow);
    }
}

// Judges the hero passed in, which need not be the stored one, and does not store it.
// SetPeriodFrame takes the answer from its caller instead, but does nothing until a hero is set.
void NHeroDetailMenuGui::PeriodCheck(const std::shared_ptr<NCardInstance>& cardInst) {
    if (eng::GuiSprite* frame = m_PeriodFrame.Get(); frame && cardInst) {
        frame->Owner().SetActive(cardInst->GetPeriodEndCheck());
    }
}

int NHeroDetailMenuGui::SkillExtraStones(const NCardInstance& hero) {
    int stones = 0;
    for (NSKillInstType type : NConstants::ExtractionTypes) {
        const std::shared_ptr<NSkillInstance> skill = hero.GetSkillInst(type);
        if (!skill) {
            continue;
        }
        // Adds the stone cost listed for each level from the current one down to 2. A skill at
        // level 4 adds the costs for 4, 3 and 2, and one at level 1 adds nothing, so a hero with
        // untrained skills totals zero. The ultimate skill has its own cost table.
        for (int level = skill->SkillLevel(); level >= 2; --level) {
            stones += type == NSKillInstType::Skill_Ultimate ? NSkillData::GetUltimateSkillStoneCost(level)
                                                             : NSkillData::GetSkillStoneCost(level);
        }
    }
    return stones;
}

void NHeroDetailMenuGui::UpdateSkillExtra() {
    // Counts calls, including those that leave early because the button is not set.
    ++m_SkillExtraRedraws;
    eng::GuiButton* button = m_BtnSkillExtra.Get();
    if (!button) {
        return;
    }
    // The hero test comes first, so a pane without one disables the button instead of
    // dereferencing null.
    button->SetIsEnabled(m_CardInst && SkillExtraStones(*m_CardInst) > 0);
}

// ---- buttons ----

void NHeroDetailMenuGui::OnClick_Enhance() {
    if (!m_CardInst) {
        return MenuNotifyKey("Message_Hero_SellNoneHeroErr");
    }
    if (MenuGuildBusy()) {
        return MenuNotifyKey("Message_GuildTroop_0002");
    }
    // UpdateButtons hides this button at the top enhance; the test still holds if the hero has
    // changed since the last refresh.
    if (m_CardInst->GetCardEnhance() >= kMenuTopEnhance) {
        return MenuNotifyKey("Message_Hero_Reinforce");
    }
    MenuChangeScene(NSceneStage::SceneStage_Enhance);
}

void NHeroDetailMenuGui::OnClick_HeroPromote() {
    if (!NSession::Existing()) {
        return;
    }
    if (!m_CardInst) {
        return MenuNotifyKey("Message_Hero_SellNoneHeroErr");
    }
    // The checks run from what the player cannot change on this hero to what can still be raised,
    // and stop at the first failure. A hero short of both level and enhance hears about the level
    // only.
    const NCardData* row = m_CardInst->CardData().get();
    if (row && row->m_JobType == NJobType::Core && MenuLocked(NPolicyLockContent::Promote_Core)) {
        return MenuNotifyKey("Promote_Error_Core_ContentLock");
    }
    if (!m_CardInst->GetCardPromoteCardData()) {
        return MenuNotifyKey("Message_Hero_Pormote_Err_001");
    }
    if (m_CardInst->Level() < kMenuTopLevel) {
        return MenuNotifyKey("Message_Hero_Err_Level_30");
    }
    if (m_CardInst->GetCardEnhance() < kMenuTopEnhance) {
        return MenuNotifyKey("Message_Hero_Err_Enhant_5");
    }
    MenuChangeScene(NSceneStage::SceneStage_Promote);
}

void NHeroDetailMenuGui::OnClick_Transcend() {
    if (!NSession::Existing() || !NUserInstance::sm_Instance) {
        return;
    }
    if (MenuGuildBusy()) {
        return MenuNotifyKey("Message_GuildTroop_0002");
    }
    if (!m_CardInst) {
        return MenuNotifyKey("Message_Hero_SellNoneHeroErr");
    }
    // Order decides the message: the final level ceiling first, then the grade, then level and
    // enhance together. A hero at the ceiling is told so even if its enhance is also short.
    const int level = m_CardInst->Level();
    if (level >= kMenuMaxLevel) {
        return MenuNotifyKey("Message_Transcend_0001");
    }
    if (m_CardInst->GetCardGrade() < kMenuTranscendGrade) {
        // The needed grade is formatted into the text, so the message follows the constant.
        return MenuNotify(
            eng::TextFormat::Format(NUtil::Localize("Message_Transcend_0005"), kMenuTranscendGrade));
    }
    if (level < kMenuTopLevel || m_CardInst->GetCardEnhance() < kMenuTopEnhance) {
        return MenuNotifyKey("Message_Transcend_0004");
    }
    // Levels still open under the hero's present cap have to be used up first, so this handler
    // wants the opposite of what OnClick_LevelUp asks for.
    if (m_CardInst->IsPossibleLevelUp()) {
        return MenuNotifyKey("Message_Transcend_0002");
    }
    const NCardData* row = m_CardInst->CardData().get();
    // Core heroes are asked to confirm and reach GotoTranscend through the message box; others go
    // there directly.
    if (row && row->m_JobType == NJobType::Core) {
        // The question needs a text of its own: the notice caption alone asks nothing.
        NMessageBoxYesNo::OpenMessageBoxYesNo(
            NUtil::Localize("Label_Common_Notify"), NUtil::Localize(kTranscendCoreKey),
            NMessageBoxSlots::MakeRecord(this, "GotoTranscend"), std::nullopt);
        return;
    }
    GotoTranscend();
}

// The confirmation box refers to this method by its name as a string, so renaming it means
// changing that string too.
void NHeroDetailMenuGui::GotoTranscend() {
    MenuChangeScene(NSceneStage::SceneStage_Transcend);
}

void NHeroDetailMenuGui::OnClick_RandLevel() {
    if (!NSession::Existing() || !NUserInstance::sm_Instance) {
        return;
    }
    if (MenuGuildBusy()) {
        return MenuNotifyKey("Message_GuildTroop_0002");
    }
    if (!m_CardInst) {
        return MenuNotifyKey("Message_Hero_SellNoneHeroErr");
    }
    if (!m_CardInst->IsPossibleLevelUp()) {
        return MenuNotifyKey("Message_Hero_RandomLUMax");
    }
    // The balance is checked before the dialog opens, and AddPrice below uses the same constant,
    // so the amount tested and the amount displayed cannot drift apart.
    if (!NUserInstance::CheckWealthBalance(WealthType::Ruby, kMenuRandLevelRuby, 2)) {
        return;
    }
    NOkPriceDlg* dialog = MenuPush<NOkPriceDlg>(NConstants::NOkPriceDlg_Path);
    if (!dialog) {
        return;
    }
    // Nothing is sent yet: the dialog is given SendRandLevelUp as its event, and that method makes
    // the request.
    dialog->SetEvent(this, "SendRandLevelUp");
    dialog->m_strCaption = NUtil::Localize("Message_Hero_RandomLUChkr_Name");
    dialog->m_strBtnDesc = NUtil::Localize("Label_RandomLevel");
    dialog->m_strContent = NUtil::Localize("Message_Hero_RandomLUChkr");
    dialog->AddPrice(WealthType::Ruby, kMenuRandLevelRuby);
}

void NHeroDetailMenuGui::SendRandLevelUp() {
    NSession* session = NSession::Existing();
    // The dialog's event arrives later than the click, so session and hero are tested again. The
    // task belongs to the session, not to this pane, and identifies the hero by its guid.
    if (session && m_CardInst) {
        session->StartTask(session->Process_CardRandLevel(m_CardInst->CardGuid()), "Process_CardRandLevel");
    }
}

void NHeroDetailMenuGui::OnClick_Successor() {
    // The lock check shows its own message.
    if (NUserInstance::IsLockContent(NPolicyLockContent::Successor, true)) {
        return;
    }
    if (!m_CardInst) {
        return MenuNotifyKey("Message_Hero_SellNoneHeroErr");
    }
    if (MenuGuildBusy()) {
        return MenuNotifyKey("Message_GuildTroop_0002");
    }
    // Whether the hero is already a successor is not asked here, unlike in UpdateButtons. What
    // counts is the successor level, so a successor below the top level still gets through.
    if (!HasSuccessor(*m_CardInst)) {
        return MenuNotifyKey("Message_Hero_Cant_Successor");
    }
    if (static_cast<int>(m_CardInst->SuccessorLevel()) >= kMenuTopSuccessor) {
        return MenuNotifyKey("Message_Hero_Successor_NoMore");
    }
    MenuChangeScene(NSceneStage::SceneStage_Successor);
}

void NHeroDetailMenuGui::OnClick_LevelUp() {
    if (!m_CardInst) {
        return MenuNotifyKey("Message_Hero_SellNoneHeroErr");
    }
    if (!m_CardInst->IsPossibleLevelUp()) {
        return MenuNotifyKey("CardLevelUp_War_CantLevelUp");
    }
    MenuChangeScene(NSceneStage::SceneStage_HeroLevelUp);
}

void NHeroDetailMenuGui::OnClick_CardPotential() {
    if (!m_CardInst) {
        return MenuNotifyKey("Message_Hero_SellNoneHeroErr");
    }
    // A refusal ends the click here, and this handler adds no message of its own.
    if (!NCardPotentialManager::CheckPossiblePotential(m_CardInst.get())) {
        return;
    }
    MenuChangeScene(NSceneStage::SceneStage_HeroPotential);
}

void NHeroDetailMenuGui::OnClick_CardCompose() {
    if (!m_CardInst) {
        return MenuNotifyKey("Message_Hero_SellNoneHeroErr");
    }
    // A hero in a troop is offered its troop list first; the other checks wait until it has left them.
    if (m_CardInst->BaseInfo().InTroopCheck()) {
        // Only one of the two answer slots is filled: it leads to TroopInCheck, while the other is
        // an empty record.
        NMessageBoxYesNo::OpenMessageBoxYesNo(
            NUtil::Localize("Label_Common_Notify"), NUtil::Localize("Message_Reborn_Troops_Err"),
            NUtil::Localize("Label_Troop_Chk"), {}, NMessageBoxSlots::MakeRecord(this, "TroopInCheck"),
            std::nullopt);
        return;
    }
    // One obstacle is reported per click, in this order. A locked hero that is also the leader
    // hears about the leader role first, and about the lock only on a later try.
    if (m_CardInst->Level() < kMenuTopLevel || m_CardInst->GetCardEnhance() < kMenuTopEnhance) {
        return MenuNotifyKey("Message_Reborn_HeroLevel_Err");
    }
    if (m_CardInst->IsSendTroop()) {
        return MenuNotifyKey("Message_Reborn_SendTroop_Err");
    }
    if (m_CardInst->IsMasterCard()) {
        return MenuNotifyKey("Message_Reborn_HeroLeader_Err");
    }
    if (m_CardInst->IsLock()) {
        return MenuNotifyKey("Message_Reborn_HeroLock_Err");
    }
    // This asks GetPeriodCheck, not the GetPeriodEndCheck that drives the period frame, so the
    // frame's visibility does not tell whether composing is refused.
    if (m_CardInst->GetPeriodCheck()) {
        return MenuNotifyKey("Message_Reborn_HeroPeroid_Err");
    }
    MenuChangeScene(NSceneStage::SceneStage_Compose);
}

void NHeroDetailMenuGui::TroopInCheck() {
    NTranscendCheckGui* check = MenuPush<NTranscendCheckGui>(NConstants::NTranscendCheckGui_Path);
    // The dialog is already up at this point; without a hero it simply stays unfilled.
    if (check && m_CardInst) {
        check->InitGui(m_CardInst);
    }
}

void NHeroDetailMenuGui::OnClick_DevilCrystal() {
    MenuChangeScene(NSceneStage::SceneStage_DevilCrystal);
}

void NHeroDetailMenuGui::OnClick_RecommendGears() {
    // A dialog that is already open is reused and refilled with the current hero, so repeated
    // presses do not stack copies.
    NRecommandItemDlg* dialog = NRecommandItemDlg::sm_Instance.Get();
    if (!dialog) {
        dialog = MenuPush<NRecommandItemDlg>(NRecommandItemDlg::kPath);
    }
    if (dialog) {
        dialog->m_CardInst = m_CardInst;
        dialog->UpdateGui();
    }
}

void NHeroDetailMenuGui::OnClick_PeriodUnLock() {
    NPeriodCardUnLockPopup* popup = MenuPush<NPeriodCardUnLockPopup>(NPeriodCardUnLockPopup::kPath);
    NSession* session = NSession::Existing();
    if (popup && session) {
        // On the session: the popup is filled even when this pane closes first.
        session->StartTask(popup->Load_Gui(m_CardInst, NUtil::Localize("Label_TimeLimit_Guide_1")),
                           "Load_Gui");
    }
}

void NHeroDetailMenuGui::OnClick_SkillStoneExtraction() {
    // One extraction dialog at a time: a press while it exists is ignored.
    if (NPanelHeroSkillStoneExtractionDlg::sm_Instance) {
        return;
    }
    NPanelHeroSkillStoneExtractionDlg::Open(m_CardInst);
}

// ---- template ----

namespace {

eng::SceneObject* MenuChild(eng::SceneObject& parent, const std::string& name, float x, float y) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    return object;
}

}  // namespace

NHeroDetailMenuGui* NHeroDetailMenuGui::Build(eng::SceneObject& object) {
    // The component is created before its children because toggles and buttons are bound to this
    // pointer as they are made.
    auto* menu = object.AddComponent<NHeroDetailMenuGui>();
    static constexpr const char* kTabs[] = {"Grow", "Item", "Skill"};
    static constexpr const char* kTabOps[] = {"OnToggle_Grow", "OnToggle_Item", "OnToggle_Skill"};
    static constexpr const char* kTabCaptions[] = {"Label_Hero_Menu_Grow", "Label_Hero_Menu_Item",
                                                   "Label_Hero_Menu_Skill"};
    // The three toggles share one group number, so they act as alternatives and picking one
    // releases the others.
    static constexpr int kTabGroup = 72;
    // Toggle and frame are appended together, so one index addresses both lists. The order of the
    // name tables must match eMenu, whose values are used as indexes throughout. The tabs sit at x
    // -120, 0 and 120.
    for (int i = 0; i < 3; ++i) {
        eng::GuiToggle* toggle =
            NMessageBoxSlots::AddToggle(object, std::string("Tg") + kTabs[i], -120.0f + 120.0f * static_cast<float>(i),
                                        120.0f, kTabGroup, kTabCaptions[i]);
        toggle->onChange.emplace_back(menu, kTabOps[i]);
        menu->m_TgMenuList.emplace_back(toggle);
        menu->m_DetailFrameList.emplace_back(MenuChild(object, std::string("Frame") + kTabs[i], 0.0f, 0.0f));
    }
    // The growth buttons, two columns in the first tab's frame.
    struct GrowthButton {
        const char* name;
        const char* operation;
        // A pointer to member, so the loop below can store each new button in its own field
        // without a branch per button.
        eng::Ref<eng::GuiButton> NHeroDetailMenuGui::*field;
    };
    // Row order is also screen order. A new button needs a row here, a field to hold it and an
    // operation with the given name.
    static const GrowthButton kButtons[] = {
        {"Btn_Enhance", "OnClick_Enhance", &NHeroDetailMenuGui::m_BtnEnhance},
        {"Btn_LevelUp", "OnClick_LevelUp", &NHeroDetailMenuGui::m_BtnLevelUp},
        {"Btn_RandLevel", "OnClick_RandLevel", &NHeroDetailMenuGui::m_BtnRandLv},
        {"Btn_Potential", "OnClick_CardPotential", &NHeroDetailMenuGui::m_BtnPotential},
        {"Btn_Successor", "OnClick_Successor", &NHeroDetailMenuGui::m_BtnSuccessor},
        {"Btn_Promote", "OnClick_HeroPromote", &NHeroDetailMenuGui::m_BtnPromote},
        {"Btn_Transcend", "OnClick_Transcend", &NHeroDetailMenuGui::m_BtnTranscend},
        {"Btn_Compose", "OnClick_CardCompose", &NHeroDetailMenuGui::m_BtnCompose},
        {"Btn_DevilCrystal", "OnClick_DevilCrystal", &NHeroDetailMenuGui::m_BtnDevil},
        {"Btn_SkillExtraction", "OnClick_SkillStoneExtraction", &NHeroDetailMenuGui::m_BtnSkillExtra},
    };
    eng::SceneObject& grow = *menu->m_DetailFrameList[0];
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        const GrowthButton& button = kButtons[i];
        // Even rows of the table go left and odd ones right, and integer division moves down one
        // line per pair. Entry 5, Btn_Promote, lands at x 90 and y 60 - 70 * 2 = -80.
        const float x = i % 2 == 0 ? -90.0f : 90.0f;
        const float y = 60.0f - 70.0f * static_cast<float>(i / 2);
        // The button's name is passed twice: as the object's name and as its caption.
        menu->*button.field = eng::Ref<eng::GuiButton>(
            NMessageBoxSlots::AddButton(grow, button.name, x, y, menu, button.operation, button.name));
    }
    eng::SceneObject* items = MenuChild(*menu->m_DetailFrameList[1], "ItemInven", 0.0f, 0.0f);
    menu->m_ItemInvenGui = eng::Ref<NItemInvenGui>(items->AddComponent<NItemInvenGui>());
    // The equipment tab's own button: the gear recommended for the hero.
    NMessageBoxSlots::AddButton(*menu->m_DetailFrameList[1], "Btn_RecommendGears", 0.0f, 60.0f, menu,
                                "OnClick_RecommendGears", "Label_RecommendGears");
    // Below the pane's middle, where the hero screen keeps its previous and next hero buttons.
    eng::SceneObject* skills = MenuChild(*menu->m_DetailFrameList[2], "SkillInven", 0.0f, -100.0f);
    menu->m_SkillInvenGui = eng::Ref<NSkillInvenGui>(NSkillInvenGui::AddTo(*skills));
    return menu;
}

void NHeroDetailMenuGui::RegisterTemplate() {
    // Build returns the pane for callers that add it to an object of their own; the template has
    // no use for the result and drops it.
    NObjectTemplate::Register(kPrefabPath, "UI", [](eng::SceneObject& root) { Build(root); });
}
