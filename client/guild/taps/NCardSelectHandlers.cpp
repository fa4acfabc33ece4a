// The operations the card's taps carry out: material choices of the growth and grade screens, the guild
// choices and menu jumps, the book detail, the period popup and the raid and tutorial pickers. The named
// ones are also the yes answers of the taps' questions and then act on the hero asked about.
#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/net/session/NPopupManager.h"
#include "client/guild/NSceneGuildRootGui.h"
#include "client/guild/economy/NGuildTrainingGui.h"
#include "client/guild/taps/NCardTap.h"
#include "client/guild/war/NGuildWarAttackDlg.h"
#include "client/guild/war/NPanelGuildSendDeckTroopDlg.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NHeroDecompositionGui.h"
#include "client/heroes/NHeroSellInfoGui.h"
#include "client/heroes/NPanelHeroOverlapDlg.h"
#include "client/heroes/NPeriodCardUnLockPopup.h"
#include "client/heroes/grade/NSceneHeroSpecialComposeGui.h"
#include "client/heroes/grade/NSceneTranscendRootGui.h"
#include "client/heroes/grade/NSpecialComposeUseMaterialGui.h"
#include "client/heroes/grade/NTranscendCheckGui.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/heroes/growth/NHeroEnhanceGui.h"
#include "client/heroes/growth/NSceneCardLevelUpRootGui.h"
#include "client/heroes/growth/NSceneCardPotentialRootGui.h"
#include "client/heroes/growth/NSceneEnhanceRootGui.h"
#include "client/heroes/growth/NSceneSuccessorRootGui.h"
#include "client/heroes/growth/NSuccessorManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/social/NPostInven.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/modes/adventure/NStartCrystalDungeonDlg.h"
#include "client/modes/daily/NDailyDungeonManager.h"
#include "client/modes/raid/NRaidManager.h"
#include "client/modes/towers/NStartInfiGameDlg.h"
#include "client/net/session/NSession.h"
#include "client/social/post/NPostHeroChoiceGui.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace {

using namespace NCardTapSteps;

// Also the limit of the successor screen, which shares the material list.
constexpr int kMaxEnhanceMaterials = NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_METERIAL_CNT;
constexpr int kMaxLevelUpMaterials = NConstantsCS::CardLevelUpDefine::MAX_CARD_METERIAL_CNT;
// Queued return popups wait this long after their stage opens.
constexpr float kReturnPopupWait = 0.2f;

// The full-material refusal: the card does not stay chosen.
void RefuseFull(NCardTap& tap) {
    // The message comes first, then the card's choice is taken back. The callers return right
    // after this, so neither the material list nor the screen changes.
    Refuse("Message_Hero_SellSelectErr_Name", "Message_Hero_SellSelectErr");
    tap.Select(false);
}

// The growth handlers begin alike: the flip, then adding applies to a hero not listed whose card is now
// chosen, removing in every other case.
bool FlipToAdd(NCardTap& tap) {
    // Reads *tap.hero without a test, so a handler that starts with this needs a tap with a hero;
    // the card operations further down check that before they call.
    const bool selected = tap.Flip();
    return selected && !NSceneGrowthRootGui::IsListedMat(*tap.hero);
}

template <class T>
T* PushSelectDialog(std::string_view path) {
    // Answers null when there is no manager, when the dialog is not pushed or when it lacks the
    // component, so callers have a single pointer to test.
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* object =
        manager ? manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

void StartPeriodPopup(NUpdateCardInstInfo& card, const std::shared_ptr<NCardInstance>& hero,
                      std::string_view guide) {
    // The popup's loading is started as a task on the tapped card, not on the popup. Without a
    // popup nothing is started.
    if (NPeriodCardUnLockPopup* popup =
            PushSelectDialog<NPeriodCardUnLockPopup>(NPeriodCardUnLockPopup::kPath)) {
        card.StartTask(popup->Load_Gui(hero, NUtil::Localize(guide)), "Load_Gui");
    }
}

}  // namespace

namespace NCardSelect {

// A hero is available when it is unlocked and stands in no troop of any type from Troop_Base to
// Troop_Arena, both included. One troop is enough to rule it out, and a null hero is not
// available.
bool AvailableCards(const NCardInstance* hero) {
    if (!hero || hero->IsLock()) {
        return false;
    }
    // Walks the enum by number, so a troop type is covered only if its value lies between these
    // two ends.
    for (int type = static_cast<int>(TroopType::Troop_Base); type <= static_cast<int>(TroopType::Troop_Arena);
         ++type) {
        if (hero->BaseInfo().GetTroopNo(static_cast<TroopType>(type)) != NTroopsNo::TroopsNo_None) {
            return false;
        }
    }
    return true;
}

bool SetTranscendCheck(const NCardTap& tap) {
    NTranscendCheckGui* dialog = PushSelectDialog<NTranscendCheckGui>(NConstants::NTranscendCheckGui_Path);
    if (!dialog || !tap.hero) {
        return false;
    }
    dialog->InitGui(tap.hero);
    return true;
}

// Adds the hero to the enhance materials or removes it, then redraws. Both the panel and the
// manager are looked up by instance and may be absent: without the panel adding is refused,
// without the manager the list is left alone.
void EnchantSelect(NCardTap& tap) {
    if (FlipToAdd(tap)) {
        const NHeroEnhanceGui* panel = NHeroEnhanceGui::sm_Instance.Get();
        // The count is taken before this hero is added: with kMaxEnhanceMaterials - 1 listed the
        // tap is accepted and fills the list, and the next one is refused.
        if (!panel || !panel->m_EnhancePosiible ||
            NSceneGrowthRootGui::ListedMatCount() >= kMaxEnhanceMaterials) {
            RefuseFull(tap);
            return;
        }
        if (NEnhanceManager* manager = NEnhanceManager::sm_Instance.Get()) {
            manager->AddMatPlayer(tap.hero);
        }
    } else if (NEnhanceManager* manager = NEnhanceManager::sm_Instance.Get()) {
        manager->RemoveMatPlayer(tap.hero);
    }
    // Reached after adding and after removing, but not after a refusal. The panel is redrawn
    // first, then the screen's material cards and count.
    if (NHeroEnhanceGui* panel = NHeroEnhanceGui::sm_Instance.Get()) {
        panel->UpdateHeroEnhanceGui();
    }
    if (NSceneEnhanceRootGui* screen = NSceneEnhanceRootGui::sm_Instance.Get()) {
        screen->UpdateMatCard();
        screen->UpdateCount();
    }
}

// Same course as EnchantSelect, but the level-up screen takes the materials itself, without a
// manager. If the screen is absent, an addition is refused and a removal only flips the card.
void LevelUpSelect(NCardTap& tap) {
    NSceneCardLevelUpRootGui* screen = NSceneCardLevelUpRootGui::sm_Instance.Get();
    if (FlipToAdd(tap)) {
        // The null test must stay first, since the next condition reads the screen. The limit is
        // again compared before adding, so the list never grows past kMaxLevelUpMaterials from
        // here.
        if (!screen || !screen->m_LevelUpPosiible ||
            NSceneGrowthRootGui::ListedMatCount() >= kMaxLevelUpMaterials) {
            RefuseFull(tap);
            return;
        }
        screen->AddMat(tap.hero);
    } else if (screen) {
        screen->RemoveMat(tap.hero);
    }
    if (screen) {
        screen->UpdateGui();
        screen->UpdateMatCard();
        screen->UpdateCount();
    }
}

// Works on two lists: the shared material list, which FlipToAdd consults on the next tap, and the
// screen's own entries. Both must change together, or a later tap would take the wrong branch.
void PotentialSelect(NCardTap& tap) {
    NSceneCardPotentialRootGui* screen = NSceneCardPotentialRootGui::sm_Instance.Get();
    if (FlipToAdd(tap)) {
        // The screen decides through PossibleAddMat whether there is room; no fixed limit is
        // compared here.
        if (!screen || !screen->PossibleAddMat()) {
            RefuseFull(tap);
            return;
        }
        // The potential screen keeps only its own entries: the shared list is changed here.
        NSceneGrowthRootGui::ListMat(tap.hero);
        screen->AddMat(tap.hero);
    } else {
        // Taken off the shared list even without a screen, so the hero does not stay listed after
        // its card was flipped off.
        NSceneGrowthRootGui::UnlistMat(*tap.hero);
        if (screen) {
            screen->RemoveMat(tap.hero);
        }
    }
    if (screen) {
        screen->UpdateHerPotentialGui();
        screen->UpdateCount();
    }
}

// Adds or removes a successor material through the manager. An addition passes two checks, the
// manager's own and then the room in the list, and either failure takes the card's choice back.
void SuccessorSelect(NCardTap& tap) {
    NSuccessorManager* manager = NSuccessorManager::sm_Instance.Get();
    if (FlipToAdd(tap)) {
        // The manager's own check says why it refuses.
        if (!manager || !manager->IsAddtiveMat(tap.hero)) {
            tap.Select(false);
            return;
        }
        if (NSceneGrowthRootGui::ListedMatCount() >= kMaxEnhanceMaterials) {
            RefuseFull(tap);
            return;
        }
        manager->AddMatPlayer(tap.hero);
    } else if (manager) {
        manager->RemoveMatPlayer(tap.hero);
    }
    // The screen's redraw also counts the selection.
    if (NSceneSuccessorRootGui* screen = NSceneSuccessorRootGui::sm_Instance.Get()) {
        screen->UpdateMatCard();
        screen->UpdateGui();
    }
}

// Keeps a single material card instead of a list. Unlike the handlers above it does not read the
// hero, so a tap without one is accepted.
void TranscendSelect(NCardTap& tap) {
    const bool selected = tap.Flip();
    if (NSceneTranscendRootGui* screen = NSceneTranscendRootGui::sm_Instance.Get()) {
        NUpdateCardInstInfo* shown = tap.ShownCard();
        // Passes null, which leaves the screen without a material card, in three cases: the card
        // was flipped off, the tap has no shown card, or the shown card is already the material.
        screen->SetMaterialCard(selected && shown && !screen->IsSameMaterialCard(shown) ? shown : nullptr);
    }
}

// Registers or removes the hero in the picker and then refreshes the compose button. The hero must
// be present, as the picker calls dereference it.
void SpecialTranscendSelect(NCardTap& tap) {
    const bool selected = tap.Flip();
    if (NSpecialComposeUseMaterialGui* picker = NSpecialComposeUseMaterialGui::sm_Instance.Get()) {
        if (!selected) {
            picker->RemoveInfo(*tap.hero);
        } else if (!picker->SetRegistInfo(*tap.hero)) {
            // SetRegistInfo did not take the hero, so the choice goes to ChangeSelectMaterial
            // instead. This path leaves at once and does not refresh the compose button below.
            picker->ChangeSelectMaterial(tap.ShownCard(), *tap.hero);
            return;
        }
    }
    if (NSceneHeroSpecialComposeGui* screen = NSceneHeroSpecialComposeGui::sm_Instance.Get()) {
        screen->UpdateComposeBtn();
    }
}

// True tells the caller that the hero has a period check and that the popup was asked for; it does
// not tell whether the popup opened. A tap without a hero answers false.
bool PeriodCheckDlg(NCardTap& tap) {
    if (!tap.hero || !tap.hero->GetPeriodCheck()) {
        return false;
    }
    StartPeriodPopup(tap.card, tap.hero, "Label_TimeLimit_Guide_2");
    return true;
}

// Takes the hero out of the troop being sent and clears its mark wherever it is shown. If the
// dialog does not remove the hero, no card changes.
void GuildSendDeckTroopRemove(NCardTap& tap) {
    NPanelGuildSendDeckTroopDlg* dialog = NPanelGuildSendDeckTroopDlg::sm_Instance.Get();
    if (!tap.hero || !dialog || !dialog->RemoveSelectCard(*tap.hero)) {
        return;
    }
    if (NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get()) {
        NUpdateCardInstInfo* listed = list->FindCharCardGuiByGuid(tap.hero->Card_Seq());
        // The same hero may be shown by the tapped card and by another one in the deck list. The
        // listed card is found by the hero's sequence; when it is the tapped card itself, the last
        // line below clears it.
        if (listed && listed != &tap.card) {
            listed->SetSelected(false, true);
        }
    }
    tap.Select(false);
}

// Hands the hero to the training screen, marks the tapped card and closes. The mark and the
// closing happen even without a training screen or a hero.
void SetTraining(NCardTap& tap) {
    NGuildTrainingGui* training = NGuildTrainingGui::sm_Instance.Get();
    if (training && tap.hero) {
        training->SetTrainning(tap.hero);
    }
    tap.Select(true);
    Close();
    if (training && tap.hero && training->m_HeroDeckInvenGuiObj) {
        // The list is taken from the training screen's own object and not from
        // NHeroDeckInvenGui::sm_Instance, so the card marked belongs to that screen.
        if (NHeroDeckInvenGui* list = training->m_HeroDeckInvenGuiObj->GetComponent<NHeroDeckInvenGui>()) {
            if (NUpdateCardInstInfo* listed = list->FindCharCardGuiByGuid(tap.hero->Card_Seq())) {
                listed->SetSelected(true, true);
            }
        }
    }
}

void GotoGuildMenu(int menu) {
    // The menu is reserved through a static call before the stage changes, so the choice is in
    // place by the time the guild stage opens.
    NSceneGuildRootGui::SetToggleReservation(static_cast<NSceneGuildRootGui::GuildMenu>(menu));
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeStage(NSceneStage::SceneStage_Hero, NSceneStage::SceneStage_Guild);
    }
}

// Opens the book detail for the tap's card. Before the scene changes it stores the card index in
// the session and queues a popup that fits the current stage, so that the player returns to the
// dialog they came from.
void BooksDetail(NCardTap& tap) {
    // The session may be missing: then neither the card index nor a return popup is stored, and
    // only the scene change at the end is made.
    NSession* session = NSession::Existing();
    if (session && session->CurrentStage() == NSceneStage::SceneStage_Game) {
        Refuse("Label_Common_Notify", "Message_InGame_Cant_To_BookDetail");
        return;
    }
    const std::shared_ptr<const NCardData> row = tap.Row();
    // Without a card row there is no index to show, so the tap ends here, before the session is
    // touched.
    if (!row || !MayOpenBook(*row)) {
        return;
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (session) {
        session->SetSessionAction(NSessionAction::SessionAction_BookDetail);
        session->m_SelectCardDataIndex = row->m_CardIndex;
        NPopupManager* popups = NPopupManager::sm_Instance.Get();
        // These two are needed only for the return popup. If either is missing, the book still
        // opens and no popup is queued.
        if (popups && NConstants::sm_Instance) {
            const NSceneStage stage = session->CurrentStage();
            // A card from the post is handled ahead of the stage, because the post box is what has
            // to come back, whichever stage lies behind it.
            if (tap.card.IsPostCheck()) {
                NPostInven* post = NPostInven::sm_Instance.Get();
                if (post && manager) {
                    manager->ChangeSceneNotify(NSceneStage::SceneStage_BooksDetail);
                    popups->Add_Post("bundle/gui/post/NPostBoxPrefab.prefab", post->m_PostInstanace,
                                     static_cast<std::uint8_t>(post->m_SelectIdx), kReturnPopupWait);
                }
                // This branch makes its own scene change, so it returns here; going on would reach
                // the second one at the end.
                return;
            }
            NStageInstance* stageModel = NStageInstance::sm_Instance.Get();
            // The stage row is tested as well as the model, since the queued dialog is given that
            // row. Without it no popup is queued and the book still opens.
            if (stage == NSceneStage::SceneStage_Aventure && stageModel &&
                stageModel->TryGameData().TryStageData()) {
                const auto& stageRow = stageModel->TryGameData().TryStageData();
                // The crystal dungeon's dialog is asked for first, so it is the one queued if both
                // dialogs exist.
                if (NStartCrystalDungeonDlg::sm_Instance) {
                    popups->Add_Adventure(NStartCrystalDungeonDlg::kPath, stageRow, kReturnPopupWait);
                } else if (NStartAdventureGameDlg::sm_Instance) {
                    popups->Add_Adventure(NStartAdventureGameDlg::kPath, stageRow, kReturnPopupWait);
                }
            } else if (stage == NSceneStage::SceneStage_Daily) {
                NCardTapRows::QueueDailyReturn();
            } else if (stage == NSceneStage::SceneStage_InfiniteSelect) {
                // Tower type and floor are read from static members of the start dialog, and only
                // while that dialog exists and has its stage data.
                if (NStartInfiGameDlg::sm_Instance && NStartInfiGameDlg::sm_TryStageData) {
                    popups->Add_Infinite("bundle/gui/Infinite/NStartInfiGameDlgPreFab.prefab",
                                         NStartInfiGameDlg::sm_IsAngelTower, NStartInfiGameDlg::sm_Floor,
                                         kReturnPopupWait);
                }
            } else if (stage == NSceneStage::SceneStage_Guild) {
                // The castle menu is reserved for any book opened from the guild stage, with or
                // without an attack dialog.
                NSceneGuildRootGui::SetToggleReservation(NSceneGuildRootGui::GuildMenu::GM_CASTLE);
                // The hero came from a gate's attack dialog: the return opens that gate's dialog again.
                NGuildInven* guild = NGuildInven::sm_Instance.Get();
                // Both pointers are tested in the condition: the gate comes from the attack
                // dialog, and the guild model is what remembers it.
                if (const NGuildWarAttackDlg* attack = NGuildWarAttackDlg::sm_Instance.Get();
                    guild && attack) {
                    guild->SetGuildLastScreen(static_cast<NGuildLastScreen>(attack->GuildGate()));
                }
            }
        }
    }
    // Common end for every stage but not for the post, including stages that have no return popup.
    if (manager) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_BooksDetail);
    }
}

}  // namespace NCardSelect

// ---- The card's operations ----

bool NUpdateCardInstInfo::AvailableCards() {
    // The raw pointer may be null for a card without a hero; the check then answers false.
    return NCardSelect::AvailableCards(Card_Inst().get());
}

bool NUpdateCardInstInfo::SetTranscendCheck() {
    return NCardSelect::SetTranscendCheck(NCardTap::Now(*this));
}

void NUpdateCardInstInfo::PotentialSelect() {
    NCardTap tap = NCardTap::Answer(*this);
    // The handler dereferences the hero in its first step, so a tap without one must stop here.
    // The enchant, level-up, successor and special transcend operations keep the same rule.
    if (tap.hero) {
        NCardSelect::PotentialSelect(tap);
    }
}

void NUpdateCardInstInfo::EnchantSelect() {
    NCardTap tap = NCardTap::Answer(*this);
    if (tap.hero) {
        NCardSelect::EnchantSelect(tap);
    }
}

void NUpdateCardInstInfo::LevelUpSelect() {
    NCardTap tap = NCardTap::Answer(*this);
    if (tap.hero) {
        NCardSelect::LevelUpSelect(tap);
    }
}

void NUpdateCardInstInfo::SuccessorSelect() {
    NCardTap tap = NCardTap::Answer(*this);
    if (tap.hero) {
        NCardSelect::SuccessorSelect(tap);
    }
}

void NUpdateCardInstInfo::TranscendSelect() {
    NCardTap tap = NCardTap::Answer(*this);
    // No hero test is needed: the handler works with the shown card only.
    NCardSelect::TranscendSelect(tap);
}

void NUpdateCardInstInfo::SpecialTranscendSelect() {
    NCardTap tap = NCardTap::Answer(*this);
    if (tap.hero) {
        NCardSelect::SpecialTranscendSelect(tap);
    }
}

bool NUpdateCardInstInfo::PeriodCheckDlg() {
    // Uses the card as it is now and not an answered question.
    NCardTap tap = NCardTap::Now(*this);
    return NCardSelect::PeriodCheckDlg(tap);
}

void NUpdateCardInstInfo::_GuildSendDeckTroopRemove() {
    NCardTap tap = NCardTap::Answer(*this);
    // The handler tests the hero itself before it changes anything.
    NCardSelect::GuildSendDeckTroopRemove(tap);
}

void NUpdateCardInstInfo::SetTraining() {
    NCardTap tap = NCardTap::Answer(*this);
    NCardSelect::SetTraining(tap);
}

void NUpdateCardInstInfo::SetTrainingNo() {
    // The no answer drops the stored tap, so this question's tap is not still there for a later
    // operation, and then closes.
    m_AskedTap.reset();
    NCardTapSteps::Close();
}

void NUpdateCardInstInfo::GotoGuildSendTroopMenu() {
    // The jump leaves the question behind, so its stored tap is dropped before the stage changes.
    // GotoGuildDungenMenu does the same for its menu.
    m_AskedTap.reset();
    NCardSelect::GotoGuildMenu(static_cast<int>(NSceneGuildRootGui::GuildMenu::GM_CASTLE));
}

void NUpdateCardInstInfo::GotoGuildDungenMenu() {
    m_AskedTap.reset();
    NCardSelect::GotoGuildMenu(static_cast<int>(NSceneGuildRootGui::GuildMenu::GM_DUNGEN));
}

// One tap, three meanings, by which screen exists: the sale first, then the decomposition, and
// otherwise the guild menu question. It does nothing without a raid manager or a hero.
void NUpdateCardInstInfo::OnClick_PickRaid() {
    NCardTap tap = NCardTap::Now(*this);
    if (!NRaidManager::sm_Instance || !tap.hero) {
        return;
    }
    const NCardInstance& hero = *tap.hero;
    constexpr std::string_view kNotify = "Label_Common_Notify";
    if (NHeroSellInfoGui* sell = NHeroSellInfoGui::sm_Instance.Get()) {
        // Each entry pairs a busy state with its title and message. Available is asked only when
        // RefuseBusy has not refused, because || stops at the first true side.
        if (RefuseBusy(hero, {{Busy::Leader, kNotify, "Message_Hero_Sell_0005"},
                              {Busy::Guild, kNotify, "Message_Hero_Sell_0004"},
                              {Busy::Training, kNotify, "Message_Guild_SendTraining_Err"}}) ||
            !Available(tap)) {
            return;
        }
        SaleChoice(tap, *sell);
        return;
    }
    if (NHeroDecompositionGui* decomposition = NHeroDecompositionGui::sm_Instance.Get()) {
        // The decomposition has its own messages, leader and training sharing one, and its list
        // also names the mercenary state.
        if (RefuseBusy(hero, {{Busy::Leader, kNotify, "Message_Hero_Decomposition_0008"},
                              {Busy::Guild, kNotify, "Message_Hero_Decomposition_0004"},
                              {Busy::Training, kNotify, "Message_Hero_Decomposition_0008"},
                              {Busy::Mercenary, kNotify, "Message_Hero_Decomposition_0009"}}) ||
            !Available(tap)) {
            return;
        }
        DecompositionChoice(tap, *decomposition);
        return;
    }
    AskGuildMenu(tap);
}

// Works in the lobby only. The first tap on a card chooses it, and a tap on the card already
// chosen opens its book detail.
void NUpdateCardInstInfo::OnClick_Tuto() {
    NSession* session = NSession::Existing();
    if (!session || session->CurrentStage() != NSceneStage::SceneStage_Lobby) {
        return;
    }
    NPostHeroChoiceGui* choice = NPostHeroChoiceGui::sm_Instance.Get();
    const std::shared_ptr<const NCardData> row = NCardTap::Now(*this).Row();
    if (!choice || !row) {
        return;
    }
    const NUpdateCardInstInfo* chosen = choice->m_SelectCard.Get();
    // The const_cast is there because NCardTap::Now takes a non-const card; here only the row is
    // read from it.
    const std::shared_ptr<const NCardData> chosenRow =
        chosen ? NCardTap::Now(*const_cast<NUpdateCardInstInfo*>(chosen)).Row() : nullptr;
    // Compared by card index and not by widget: with index 7 chosen, a tap on any card of index 7
    // opens the book, while a tap on index 8 moves the choice there.
    if (chosenRow && chosenRow->m_CardIndex == row->m_CardIndex) {
        OnClick_BooksDetail();
        return;
    }
    choice->SetChoiseCardInfo(row->m_CardIndex);
}

void NUpdateCardInstInfo::OnClick_BooksDetail() {
    NCardTap tap = NCardTap::Now(*this);
    NCardSelect::BooksDetail(tap);
}

void NUpdateCardInstInfo::OnClick_PeriodUnLock() {
    // The popup is opened for any hero on the card, without asking GetPeriodCheck as
    // PeriodCheckDlg does, and with the other guide text.
    if (NManagerBase::sm_BaseInstance && Card_Inst()) {
        StartPeriodPopup(*this, Card_Inst(), "Label_TimeLimit_Guide_1");
    }
}

void NUpdateCardInstInfo::SetMakeCheck(bool bShow) {
    // The check mark is optional: a card without that object ignores the call.
    if (eng::SceneObject* check = m_objCheck.Get()) {
        check->SetActive(bShow);
    }
}

void NUpdateCardInstInfo::FlipSelectedQuietly() {
    // Changes only the flag. Nothing is drawn or reported here, so a caller that wants the mark to
    // match must redraw it.
    m_Selected = !m_Selected;
}
