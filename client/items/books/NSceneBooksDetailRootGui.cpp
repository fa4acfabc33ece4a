/*
 * Drives the hero book's detail screen from the preview hero that NBookCharDetailManager owns.
 * Level and enhance taps change that preview through the manager and then start UpdateGuiCo, whose
 * Refresh redraws the panels and sets the buttons. Grade steps instead write the neighbouring
 * row's index to the session and have the manager start the detail again. The remaining taps open
 * dialogs or ask the manager for another stage. Special compose may first wait for a hero
 * inventory refresh, remembered in m_WaitsForHeroes until ProceedAfterHeroRefresh resumes it.
 */
#include "client/items/books/NSceneBooksDetailRootGui.h"

#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NForumWebpage.h"
#include "client/heroes/detail/NAbilityGraph.h"
#include "client/heroes/detail/NPanelBackStoryDlg.h"
#include "client/heroes/detail/NPanelCardEmotionDlg.h"
#include "client/heroes/detail/NRecommandItemDlg.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/items/books/NBookCharDetailManager.h"
#include "client/items/books/NCollectDlg.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"

namespace {

// Takes a localization key, not finished text. OnClick_Acquire opens its box directly because its
// message is already put together.
void Notify(const char* text) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(text), nullptr, {});
}

// An unset or destroyed button is skipped, so callers can pass the fields without testing them.
void Enable(const eng::Ref<eng::GuiButton>& button, bool enabled) {
    if (eng::GuiButton* b = button.Get()) {
        b->SetIsEnabled(enabled);
    }
}

NBookCharDetailManager* Manager() {
    return NBookCharDetailManager::sm_Instance.Get();
}

// Points at the manager's own field and makes no copy, so the result must not be kept beyond the
// call that asked for it. A non-null result also means that the manager exists and that the hero
// behind the pointer is set.
const std::shared_ptr<NCardInstance>* Preview() {
    NBookCharDetailManager* manager = Manager();
    return manager && manager->m_CardInstance ? &manager->m_CardInstance : nullptr;
}

// An index of -1 stands for no special recipe. Without the data manager the answer is false, which
// leaves the compose button disabled.
bool InSpecialRecipe(const NCardData& row) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data && data->GetSpecialRebirthCardIndex(row.m_CardIndex) != -1;
}

}  // namespace

void NSceneBooksDetailRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneBooksDetailRootGui>(this);
}

void NSceneBooksDetailRootGui::Start() {
    NSceneRootGuiBase::Start();
    // These buttons stay disabled until Refresh has a hero to judge them by.
    Enable(m_BtnCompose, false);
    Enable(m_BtnEvolution, false);
    Enable(m_BtnShowcase, false);
    if (NBookCharDetailManager* manager = Manager()) {
        manager->StartSceneDetail();
    }
    // Refresh sets this flag when it fills the skill panel. The panel is hidden only if no Refresh
    // has come first; otherwise this step would hide skills that are already shown.
    if (!m_UpdateSkillInven) {
        if (NSkillInvenGui* skills = m_SkillInven.Get()) {
            skills->Owner().SetActive(false);
        }
    }
}

void NSceneBooksDetailRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // Clears the shared reference only while it still points here, so a newer screen that
    // registered itself in Awake is not unregistered by the old one's end.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// One flag drives both views in opposite directions, so whenever both objects exist exactly one of
// them is switched on.
void NSceneBooksDetailRootGui::SwitchAbilityStory() {
    if (eng::SceneObject* ability = m_AbilityView.Get()) {
        ability->SetActive(m_IsAbilityView);
    }
    if (eng::SceneObject* story = m_StoryView.Get()) {
        story->SetActive(!m_IsAbilityView);
    }
}

// Contains no wait: the whole redraw happens in one step, and the task form lets the handlers run
// it through StartTask.
eng::Task NSceneBooksDetailRootGui::UpdateGuiCo() {
    Refresh();
    co_return;
}

// Reads everything anew from the manager and can be repeated at will. The preview and the unit may
// each be missing, so every use below tests for them.
void NSceneBooksDetailRootGui::Refresh() {
    NBookCharDetailManager* manager = Manager();
    if (!manager) {
        return;
    }
    const std::shared_ptr<NCardInstance>& preview = manager->m_CardInstance;
    NPlayer* unit = manager->m_Player.Get();
    SwitchAbilityStory();
    if (NUpdateCardInstInfo* card = m_CardInfo.Get()) {
        card->SetCard_Inst(preview);
    }
    if (NSkillInvenGui* skills = m_SkillInven.Get()) {
        skills->SetPlayer(unit);
        skills->Owner().SetActive(true);
        m_UpdateSkillInven = true;
    }
    // Without a unit the stats and the graph are not touched and keep what they had.
    if (unit) {
        if (NUpdateAbilityInfo* stats = m_Ability.Get()) {
            stats->SetAbility(unit->m_Ability.Get());
        }
        if (NAbilityGraph* graph = m_AbilityGraph.Get()) {
            graph->SetAbility(unit->m_Ability.Get());
        }
    }
    const std::shared_ptr<const NCardData> row = preview ? preview->CardData() : nullptr;
    // Keeps the last known row when the preview is missing. OnClick_SpecialCompose accepts this
    // row as enough to go on without a manager.
    if (row) {
        m_CardData = row;
    }
    // Each grade button is enabled exactly when a row exists in its direction, the same lookup
    // StepGrade makes on a tap.
    Enable(m_BtnDemote, preview && preview->GetCardDemoteCardData());
    Enable(m_BtnPromote, preview && preview->GetCardPromoteCardData());
    // The row is taken from the card panel, not from the preview, so this step belongs after the
    // SetCard_Inst call above.
    const NUpdateCardInstInfo* card = m_CardInfo.Get();
    Enable(m_BtnCompose, card && card->Card_Data() && InSpecialRecipe(*card->Card_Data()));
    if (eng::GuiLabel* enhance = m_lbCardEnhantLevel.Get()) {
        // From an enhance of 1 up the card's own label in the same place shows "+N".
        const bool none = !preview || preview->GetCardEnhance() <= 0;
        // A missing preview counts as no enhance and also shows "+0". At an enhance of 2 the flag
        // is false, so the label is hidden and its text is left alone.
        enhance->Owner().SetActive(none);
        if (none) {
            enhance->SetText("+0");
        }
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    Enable(m_BtnEvolution, row && data && !data->IsEpicCard(row->m_CardGroup));
    if (eng::GuiButton* showcase = m_BtnShowcase.Get()) {
        // Two separate conditions: locked content hides the button altogether, while a hero whose
        // m_ShowcaseId is 0 leaves it visible but disabled.
        showcase->Owner().SetActive(!NUserInstance::IsLockContent(NPolicyLockContent::ShowCase, false));
        showcase->SetIsEnabled(row && row->m_ShowcaseId > 0);
    }
    if (eng::SceneObject* forum = m_OpenForum.Get()) {
        forum->SetActive(!NUserInstance::IsLockContent(NPolicyLockContent::Forum_Hero, false));
    }
    // Comes last so that the grid is laid out after the SetActive calls above have settled which
    // objects are shown.
    if (eng::GuiGrid* grid = m_GridBtns.Get()) {
        grid->Reposition();
    }
}

void NSceneBooksDetailRootGui::OnClick_Back() {
    if (NBookCharDetailManager* manager = Manager()) {
        manager->ChangeToPreSceneStage();
    }
}

// Flips the flag and switches the views only. The hero is unchanged, so no full refresh is needed.
void NSceneBooksDetailRootGui::OnClick_Story() {
    m_IsAbilityView = !m_IsAbilityView;
    SwitchAbilityStory();
}

// The argument is a step, not a target level: 1 here and -1 in OnClick_LevelDown. The redraw is
// started after the change so that Refresh reads the changed preview.
void NSceneBooksDetailRootGui::OnClick_LevelUp() {
    if (NBookCharDetailManager* manager = Manager()) {
        manager->AddCardLevel(1);
        StartTask(UpdateGuiCo(), "UpdateGuiCo");
    }
}

void NSceneBooksDetailRootGui::OnClick_LevelDown() {
    if (NBookCharDetailManager* manager = Manager()) {
        manager->AddCardLevel(-1);
        StartTask(UpdateGuiCo(), "UpdateGuiCo");
    }
}

void NSceneBooksDetailRootGui::OnClick_EnhanceUp() {
    if (NBookCharDetailManager* manager = Manager()) {
        manager->AddCardEnhance(1);
        StartTask(UpdateGuiCo(), "UpdateGuiCo");
    }
}

void NSceneBooksDetailRootGui::OnClick_EnhanceDown() {
    if (NBookCharDetailManager* manager = Manager()) {
        manager->AddCardEnhance(-1);
        StartTask(UpdateGuiCo(), "UpdateGuiCo");
    }
}

void NSceneBooksDetailRootGui::OnClick_EvolutionInfomation() {
    if (NBookCharDetailManager* manager = Manager()) {
        manager->ChangeToEvoultionDetail();
    }
}

void NSceneBooksDetailRootGui::Onclick_Practice() {
    if (NBookCharDetailManager* manager = Manager()) {
        manager->ChangeToPractice();
    }
}

void NSceneBooksDetailRootGui::OnClick_Emotion() {
    const std::shared_ptr<NCardInstance>* preview = Preview();
    if (!preview) {
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NCardData> row = (*preview)->CardData();
    // Emotions are looked up by card group, so heroes of different grades in one group share the
    // same data.
    if (!data || !row || !data->FindCardEmotionData(row->m_CardGroup)) {
        Notify("Emotion_NoData");
        return;
    }
    // A further tap while the dialog is open is ignored, so a second one is not stacked on it.
    if (NPanelCardEmotionDlg::sm_Instance) {
        return;
    }
    // Manager() is used without a test because the preview found above came from it.
    if (eng::SceneObject* dialog = Manager()->PushDialog(NPanelCardEmotionDlg::kPrefabPath,
                                                         GameLoad::CachingType::Mortality_LoadStep)) {
        if (auto* emotions = dialog->GetComponent<NPanelCardEmotionDlg>()) {
            emotions->SetCardInst(*preview);
        }
    }
}

// Unlike the emotion dialog, one that is already open is used again and given the current hero.
void NSceneBooksDetailRootGui::OnClick_RecommendGears() {
    NBookCharDetailManager* manager = Manager();
    NRecommandItemDlg* dialog = NRecommandItemDlg::sm_Instance.Get();
    if (!dialog && manager) {
        // The hero detail's own recommended-gear template, one for both screens.
        eng::SceneObject* pushed =
            manager->PushDialog(NRecommandItemDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
        dialog = pushed ? pushed->GetComponent<NRecommandItemDlg>() : nullptr;
    }
    if (dialog) {
        // With an open dialog but no manager the hero is set to null, and the dialog is still told
        // to update.
        dialog->m_CardInst = manager ? manager->m_CardInstance : nullptr;
        dialog->UpdateGui();
    }
}

void NSceneBooksDetailRootGui::OnClick_Acquire() {
    const std::shared_ptr<NCardInstance>* preview = Preview();
    const std::shared_ptr<const NCardData> row = preview ? (*preview)->CardData() : nullptr;
    if (!row) {
        return;
    }
    std::string message;
    // On true the tap is finished. On false the message, passed by reference, is shown in a notice
    // box below.
    if (NCollectDlg::OpenColletDlg(row.get(), message)) {
        return;
    }
    const NUpdateCardInstInfo* card = m_CardInfo.Get();
    if (card && card->Card_Data() && InSpecialRecipe(*card->Card_Data())) {
        // For a hero with a special recipe this text replaces whatever message the call above
        // left.
        message = NUtil::Localize("Label_Book_GetHero_SpecialReborn");
    }
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Collection_Card"), message, nullptr, {});
}

void NSceneBooksDetailRootGui::OnClick_BackStroy() {
    NBookCharDetailManager* manager = Manager();
    NPlayer* unit = manager ? manager->m_Player.Get() : nullptr;
    // Takes the hero from the unit on the stage, not from m_CardInstance. A hero found here
    // implies a manager, which is why PushDialog is called without another test.
    const NCardInstance* hero = unit ? unit->CardInst() : nullptr;
    if (!hero) {
        return;
    }
    if (eng::SceneObject* dialog =
            manager->PushDialog(NPanelBackStoryDlg::kPrefabPath, GameLoad::CachingType::Mortality_LoadStep)) {
        if (auto* story = dialog->GetComponent<NPanelBackStoryDlg>()) {
            story->SetCardData(hero->CardData());
        }
    }
}

// Shared by both grade buttons. The flag picks the direction, and a missing row gives the same
// notice either way.
void NSceneBooksDetailRootGui::StepGrade(bool promote) {
    NBookCharDetailManager* manager = Manager();
    if (!manager) {
        return;
    }
    const std::shared_ptr<NCardInstance>& preview = manager->m_CardInstance;
    const std::shared_ptr<const NCardData> next =
        preview ? (promote ? preview->GetCardPromoteCardData() : preview->GetCardDemoteCardData()) : nullptr;
    if (!next) {
        Notify("Message_Hero_Promote_0001");
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        // The index must be stored before StartSceneDetail, which takes no argument. Without a
        // session the tap has no effect and gives no notice.
        session->m_SelectCardDataIndex = next->m_CardIndex;
        manager->StartSceneDetail();
    }
}

void NSceneBooksDetailRootGui::OnClick_Demote() {
    StepGrade(false);
}

void NSceneBooksDetailRootGui::OnClick_Promote() {
    StepGrade(true);
}

void NSceneBooksDetailRootGui::OnClick_GameView() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NBookCharDetailManager* manager = Manager();
    const std::shared_ptr<NCardInstance>* preview = Preview();
    const std::shared_ptr<const NCardData> row = preview ? (*preview)->CardData() : nullptr;
    if (!user || !manager || !row) {
        Notify("Message_Troop_Wrong_Info");
        return;
    }
    // A commander passes without the ownership test. Anyone else needs the hero's row among the
    // user's existing cards, or gets the notice below.
    if (NUserInstance::IsCommander() ||
        user->IsExistedCardData(static_cast<std::uint32_t>(row->m_CardIndex))) {
        manager->ChangeToGameView();
        return;
    }
    Notify("GameView_NotExistedCard");
}

void NSceneBooksDetailRootGui::OnClick_OpenForum() {
    const NUpdateCardInstInfo* card = m_CardInfo.Get();
    if (card && card->Card_Data()) {
        NForumWebpage::OpenForum(NForumWebpage::ForumType::Forum_Hero, card->Card_Data()->m_CardIndex);
    }
}

void NSceneBooksDetailRootGui::OnClick_Showcase() {
    // The lock is tested again on the tap, since the button's visibility dates from the last
    // Refresh.
    if (NUserInstance::IsLockContent(NPolicyLockContent::ShowCase, true)) {
        return;
    }
    if (NBookCharDetailManager* manager = Manager()) {
        manager->ChangeToShowcase();
    }
}

void NSceneBooksDetailRootGui::OnClick_SpecialCompose() {
    NBookCharDetailManager* manager = Manager();
    // Gives up only when both are missing: either a manager or a remembered row is enough to go
    // on.
    if (!manager && !m_CardData) {
        return;
    }
    NSession* session = NSession::sm_Session();
    // With a stale collection the tap only requests the inventory and leaves. The request runs on
    // the session, and its answer brings control back here, where a clean flag lets the stage
    // change go ahead. Without a session this check is skipped.
    if (session && NCardTroopInven::DirtyFlag()) {
        m_WaitsForHeroes = true;
        session->StartTask(session->Process_CardInvenInfo(), "Process_CardInvenInfo");
        return;
    }
    // Cleared before leaving, so a later inventory answer does not start the stage change a second
    // time.
    m_WaitsForHeroes = false;
    if (manager) {
        manager->ChangeToSpecialCompose();
    } else {
        NManagerBase::ChangeStage(NSceneStage::SceneStage_SpecialCompose);
    }
}

void NSceneBooksDetailRootGui::ProceedAfterHeroRefresh() {
    // OnClick_SpecialCompose tests the dirty flag again, so a collection that has become stale
    // once more is requested again before the screen moves on.
    if (m_WaitsForHeroes) {
        OnClick_SpecialCompose();
    }
}
