/*
 * Runs the invasion screen as two modes over one set of troops. A mode change passes through
 * Check_ModeReservation, SetModeGui and UpdateModeGui, which show one root object and redraw its
 * content from the player's troops. The match buttons form chains of questions: each yes calls the
 * next method by its operation name, so those names must stay in the header's ENG_OPERATIONS list.
 * The selected troop number is taken in Start and handed back in OnDestroy.
 */
#include "client/modes/invade/NSceneInvadeRootGui.h"

#include "client/modes/invade/NInvadeInfoGui.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NYNMessageBoxV2.h"
#include "client/heroes/GameSort.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NHeroTroopInGui.h"
#include "client/heroes/NPanelAutoDeckDlg.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/modes/invade/NInvadeManager.h"
#include "client/modes/invade/NInvadeTroopGui.h"
#include "client/resources/AssetLoader.h"
#include "client/net/session/NSession.h"
#include "client/resources/GameLoad.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"

#include <algorithm>

void NSceneInvadeRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneInvadeRootGui>(this);
}

void NSceneInvadeRootGui::Start() {
    NSceneRootGuiBase::Start();
    m_RestoreTroopNo = NCardTroopInven::SelectedTroopsNo();
    // -1 is no mode, so the reservation another scene may have left decides: Troop if it was set,
    // otherwise Info.
    Check_ModeReservation(-1);
}

void NSceneInvadeRootGui::Update() {
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->UpdateChangeLoginTime();
    }
    if (m_RefreshInfo) {
        // Lowered before the request so that one raise sends one request, not one in each frame.
        m_RefreshInfo = false;
        if (NSession* session = NSession::Existing()) {
            session->StartTask(session->Process_InvadeInfo());
        }
    }
}

void NSceneInvadeRootGui::OnDestroy() {
    // Given back only when the screen started and took it.
    if (m_RestoreTroopNo) {
        NCardTroopInven::SetSelectedTroopsNo(*m_RestoreTroopNo);
    }
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneInvadeRootGui::Check_ModeReservation(int force_index) {
    if (force_index == static_cast<int>(eMode::Info) || force_index == static_cast<int>(eMode::Troop)) {
        m_ModeReservation = static_cast<eMode>(force_index);
    }
    // The reservation serves once: it is copied and set back to Info before the mode is shown. A
    // force_index of 1 shows the troop mode now, yet the next start opens the information mode
    // unless Troop is reserved again.
    const eMode mode = m_ModeReservation;
    m_ModeReservation = eMode::Info;
    SetModeGui(mode);
}

void NSceneInvadeRootGui::SetModeGui(eMode mode) {
    m_CurrentMode = mode;
    for (std::size_t i = 0; i < m_ModeGuis.size(); ++i) {
        eng::SceneObject* gui = m_ModeGuis[i].Get();
        // No element has the index of Max, so that value hides both roots.
        const bool shown = i == static_cast<std::size_t>(mode);
        if (gui && gui->ActiveSelf() != shown) {
            gui->SetActive(shown);
        }
    }
    UpdateModeGui();
}

void NSceneInvadeRootGui::UpdateModeGui() {
    switch (m_CurrentMode) {
        case eMode::Info:
            // The information widget of the base and the mine comes with its own screen work; until then the
            // troops it shows are kept current in the troop slots.
            ClearTroopInGuiList();
            UpdateTroopList();
            if (NInvadeInfoGui* info = m_InvadeInfoGui.Get()) {
                info->UpdateGui();
            }
            if (eng::GuiLabel* back = m_lbBack.Get()) {
                back->SetText(NUtil::Localize("Label_Invade"));
            }
            break;
        case eMode::Troop: {
            UpdateTroopList();
            if (eng::GuiLabel* back = m_lbBack.Get()) {
                back->SetText(NUtil::Localize("Label_Invade_Manager"));
            }
            eng::SceneObject* parent = m_HeroDeckInvenGuiParent.Get();
            // Without a parent or template the troops and the title are still redrawn; only the
            // list is left as it was.
            if (!parent || !m_HeroDeckInvenGuiPrefab) {
                break;
            }
            // The list is made anew on each redraw; the earlier one is destroyed first, or two
            // would stand under the parent.
            if (eng::SceneObject* old = m_HeroDeckInvenGuiObj.Get()) {
                eng::World::Destroy(old);
            }
            eng::SceneObject* list = NGuiBase::AddChild(parent, *m_HeroDeckInvenGuiPrefab, false);
            m_HeroDeckInvenGuiObj = eng::Ref<eng::SceneObject>(list);
            if (!list) {
                break;
            }
            if (auto* widget = list->GetComponent<eng::GuiWidget>()) {
                widget->TopAnchor() = {eng::Ref<eng::SceneObject>(parent), 1.0f, 0.0f};
                widget->BottomAnchor() = {eng::Ref<eng::SceneObject>(parent), 0.0f, 0.0f};
                widget->UpdateAnchors();
            }
            if (auto* heroes = list->GetComponent<NHeroDeckInvenGui>()) {
                // Every hero that can stand in an invasion troop: not those away in the guild or training.
                heroes->SetPoupList(&GameSort::SortTool::CardInvenDefault);
                heroes->SetExceptMasterCard(false);
                heroes->SetExceptSendGuild(true);
                heroes->SetExceptSendTraining(true);
                heroes->SetGroupCheck(false);
                heroes->SetExceptPeriod(false);
                heroes->SetExceptEndPeriod(false);
                heroes->SetExceptionTroop(false);
                heroes->SetExceptLockCard(false);
                heroes->SetExceptionMaxLevel(false);
                // Comes last: the sort and the filters above have to be set when the list is
                // filled.
                heroes->UpdateHeroDeckInven();
            }
            break;
        }
        case eMode::Max:
            break;
    }
}

// The slots and the widgets are separate: the widgets draw straight from the troop dictionary and
// not from m_TroopList, so both have to be refreshed. Index 0 is troop 1 in both lists. The widget
// list is a vector and may be shorter or longer than the three slots.
void NSceneInvadeRootGui::UpdateTroopList() {
    for (std::size_t i = 0; i < m_TroopList.size(); ++i) {
        m_TroopList[i].Fill(TroopType::Troop_Invade, static_cast<NTroopsNo>(i + 1));
    }
    for (std::size_t i = 0; i < m_InvadeTroopGuiList.size(); ++i) {
        if (NInvadeTroopGui* troop = m_InvadeTroopGuiList[i].Get()) {
            troop->UpdateInvadeTroopGui(NCardTroopInven::TroopDic(), static_cast<int>(i) + 1, false);
        }
    }
}

void NSceneInvadeRootGui::ClearTroopInGuiList() {
    for (const eng::Ref<eng::SceneObject>& marker : m_TroopInGuiList) {
        if (eng::SceneObject* standing = marker.Get()) {
            eng::World::Destroy(standing);
        }
    }
    m_TroopInGuiList.clear();
    m_DeckInfo.Clear();
    m_DeckSlot = 0;
}

void NSceneInvadeRootGui::UpdateInvadeTroopIn(bool /*forMove*/) {
    if (m_HeroTroopInGuiPath.empty()) {
        return;
    }
    // Loaded before the old markers are cleared, so a template that cannot be loaded leaves the
    // standing ones in place.
    const std::shared_ptr<const NObjectTemplate> marker =
        AssetLoader::LoadAsset<NObjectTemplate>(m_HeroTroopInGuiPath, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!marker) {
        return;
    }
    ClearTroopInGuiList();
    for (std::size_t i = 0; i < m_InvadeTroopGuiList.size(); ++i) {
        const NInvadeTroopGui* troop = m_InvadeTroopGuiList[i].Get();
        if (!troop) {
            continue;
        }
        // Positions past the third are skipped: a widget with five parents gets markers on the
        // first three, one with two gets two.
        const std::size_t heroSlots = std::min<std::size_t>(troop->m_DeckParentList.size(), 3);
        for (std::size_t slot = 0; slot < heroSlots; ++slot) {
            eng::SceneObject* anchor = troop->m_DeckParentList[slot].Get();
            eng::SceneObject* made = anchor ? marker->Instantiate(anchor) : nullptr;
            if (!made) {
                continue;
            }
            if (auto* troopIn = made->GetComponent<NHeroTroopInGui>()) {
                // Both numbers count from 1: i = 1 and slot = 2 mark position 3 of troop 2.
                troopIn->InitTroopIn(static_cast<int>(slot) + 1, static_cast<NTroopsNo>(i + 1));
            }
            // Kept even without an NHeroTroopInGui, since ClearTroopInGuiList destroys only what
            // this list holds.
            m_TroopInGuiList.emplace_back(made);
        }
    }
}

void NSceneInvadeRootGui::SetDeckInfoGui(NTroopsNo troopNo, std::uint8_t slot) {
    m_DeckInfo.Fill(TroopType::Troop_Invade, troopNo);
    m_DeckSlot = slot;
    // The placed hero's troop is drawn again from the player's troops; other numbers are no troop's.
    const int number = static_cast<int>(troopNo);
    // The check comes before the cast: number 0 would turn into a huge index after the
    // subtraction. With three widgets, 1 to 3 pass.
    if (number < 1 || number > static_cast<int>(m_InvadeTroopGuiList.size())) {
        return;
    }
    const auto index = static_cast<std::size_t>(number - 1);
    if (index < m_TroopList.size()) {
        m_TroopList[index].Fill(TroopType::Troop_Invade, troopNo);
    }
    if (NInvadeTroopGui* troop = m_InvadeTroopGuiList[index].Get()) {
        troop->UpdateInvadeTroopGui(NCardTroopInven::TroopDic(), number, false);
    }
}

void NSceneInvadeRootGui::UpdateHeroDeckInvenGui(const std::shared_ptr<NCardInstance>& cardInst) {
    eng::SceneObject* list = m_HeroDeckInvenGuiObj.Get();
    // The list object is made by the troop mode and stays after a return to the information mode,
    // so a hidden list is updated too. Before the first troop mode there is none and the call does
    // nothing.
    NHeroDeckInvenGui* heroes = list ? list->GetComponent<NHeroDeckInvenGui>() : nullptr;
    if (heroes && cardInst) {
        heroes->UpdateHeroDeckInven(cardInst);
    }
}

bool NSceneInvadeRootGui::ShieldRunning() {
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    // Without the invasion data no shield counts as running, and the search goes on unasked; a
    // shield ending exactly now has ended.
    return invade && invade->m_ShieldTime > NSession::ServerNow();
}

bool NSceneInvadeRootGui::GoldOreFull() {
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    return invade && static_cast<std::int64_t>(invade->m_Gold_Ore) >= invade->GetGoldOreStorageMax();
}

// onYes is an operation name, called at once when there is room and otherwise handed to the box,
// so both ways end in the same method. It has to be listed in ENG_OPERATIONS; a rename that misses
// the string still compiles.
void NSceneInvadeRootGui::AskGoldOreFull(const char* onYes) {
    if (!GoldOreFull()) {
        CallOperation(onYes);
        return;
    }
    NYNMessageBoxV2::OpenMessageBox(NUtil::Localize("Label_Invade"),
                                    NUtil::Localize("Message_Invade_Already_GoldOre_Max"), this, onYes, nullptr,
                                    "");
}

void NSceneInvadeRootGui::OnClick_FindTheMatch() {
    // With both the shield running and the ore full the player answers two boxes, shield first,
    // before OnFindTheMatch_Yes sends the request.
    if (ShieldRunning()) {
        NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_Invade_Shield_Release"),
                                              NMessageBoxSlots::MakeRecord(this, "OnFindTheMatch_ShieldRelease_Yes"),
                                              std::nullopt);
        return;
    }
    OnFindTheMatch_ShieldRelease_Yes();
}

void NSceneInvadeRootGui::OnFindTheMatch_ShieldRelease_Yes() {
    AskGoldOreFull("OnFindTheMatch_Yes");
}

void NSceneInvadeRootGui::OnFindTheMatch_Yes() {
    NSession* session = NSession::Existing();
    NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    // Both are checked before anything is changed, so the old target stays when no request can go
    // out.
    if (!session || !invade) {
        return;
    }
    invade->IsRevengeState = false;
    invade->TargetOf(false).Clear();
    session->StartTask(session->Process_InvadeFindMatch(false));
}

void NSceneInvadeRootGui::OnClick_Consecutively() {
    if (ShieldRunning()) {
        NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_Invade_Shield_Release"),
                                              NMessageBoxSlots::MakeRecord(this, "AskShieldRelease_Yes"),
                                              std::nullopt);
        return;
    }
    AskShieldRelease_Yes();
}

void NSceneInvadeRootGui::AskShieldRelease_Yes() {
    // From here the chain leaves the single search: the ore question leads to AskAutoSet, a
    // further question, and only its yes starts the series in AutoSet.
    AskGoldOreFull("AskAutoSet");
}

void NSceneInvadeRootGui::AskAutoSet() {
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Invade_Consecutively_condition"),
                                          NMessageBoxSlots::MakeRecord(this, "AutoSet"), std::nullopt);
}

void NSceneInvadeRootGui::AutoSet() {
    NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get();
    if (!repeat) {
        return;
    }
    using Stop = NRepeatGameInven::StopOption;
    // The game mode and both stop conditions, the repeat count and the gold ore limit, are set
    // before AutoInvadeMatch is called, so the series begins with its limits in place.
    repeat->SetRepeatGame(NGameMode::Invade);
    repeat->AddStopOption(Stop::RepeatCount, NConstants::INVADE_REPEAT_COUNT_MAX, 0, {});
    repeat->AddStopOption(Stop::GoldOreMax, 1, 0, {});
    if (NInvadeInven* invade = NInvadeInven::sm_Instance.Get()) {
        invade->AutoInvadeMatch();
    }
}

void NSceneInvadeRootGui::OnClick_TroopMode() {
    Check_ModeReservation(static_cast<int>(eMode::Troop));
}

void NSceneInvadeRootGui::OnClick_OpenGather() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        eng::SceneObject* dialog = manager->PushDialog(kGatherDlgPath, GameLoad::CachingType::Mortality_LoadStep);
        m_InvadeGaterDlg = eng::Ref<eng::SceneObject>(dialog);
    }
}

void NSceneInvadeRootGui::OnClick_OpenGatheringEnhance() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(kGatherEnhanceDlgPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NSceneInvadeRootGui::OnClick_AutoTroop(int troopNo) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return;
    }
    manager->PushDialog(kAutoDeckDlgPath, GameLoad::CachingType::Mortality_LoadStep);
    // The dialog is reached through its own sm_Instance, so the troop number can be given only
    // after the push.
    if (NPanelAutoDeckDlg* dialog = NPanelAutoDeckDlg::sm_Instance.Get()) {
        dialog->SetSelectedTroopsNo(static_cast<NTroopsNo>(troopNo));
    }
}

void NSceneInvadeRootGui::ChangeToPreSceneStage() {
    if (m_CurrentMode == eMode::Troop) {
        // Troop - 1 is 0, the value of Info, so a member put between the two in eMode would change
        // where back leads.
        Check_ModeReservation(static_cast<int>(eMode::Troop) - 1);
        return;
    }
    if (NInvadeManager* manager = NInvadeManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}
