/*
 * Runs the screen where a hero is promoted by spending another hero as material. Start launches a
 * task that adds the hero list after the end of the frame; until that list is attached, RefreshGui
 * does nothing. Init then reads the owner from the session, places it on the stage and narrows the
 * list to fitting materials. Choosing a hero goes through SetMaterialCard, which stores it in
 * m_MatCard, builds the preview of the promoted hero and enables the promote button. The promotion
 * itself is carried out by the manager.
 */
#include "client/heroes/grade/NScenePromoteRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/wire/NAttribute.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NJobType.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/GameSort.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/grade/NPromoteAbility.h"
#include "client/heroes/grade/NPromoteManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

void NScenePromoteRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NScenePromoteRootGui>(this);
}

void NScenePromoteRootGui::Start() {
    NSceneRootGuiBase::Start();
    StartTask(InitHeroDeckInven(), "InitHeroDeckInven");
    // Has an effect only if the list is already attached. In the other case the task calls
    // RefreshGui again once it has created the list.
    RefreshGui();
    if (NPromoteAbility* ability = m_PromoteAbility.Get()) {
        // The ability panel starts out hidden; OnClick_CardAbility is the way to it.
        NPromoteAbility::ShowTweenAlpha(ability->m_uiAbility.Get(), false);
    }
}

void NScenePromoteRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // Another instance may have taken the shared entry meanwhile, and that one must be kept.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

eng::Task NScenePromoteRootGui::InitHeroDeckInven() {
    co_await eng::EndOfFrame{};
    eng::SceneObject* parent = m_HeroDeckInvenParent.Get();
    // Tested after the wait, as the scene may have changed by then. An existing hero list also
    // stops the creation, so that a second one is not placed beside it.
    if (!m_HeroDeckInvenGuiPrefab || !parent || NHeroDeckInvenGui::sm_Instance) {
        co_return;
    }
    eng::SceneObject* made = NGuiBase::AddChild(parent, *m_HeroDeckInvenGuiPrefab, false);
    NHeroDeckInvenGui* list = made ? made->GetComponent<NHeroDeckInvenGui>() : nullptr;
    if (!list) {
        co_return;
    }
    if (eng::GuiWidget* widget = made->GetComponent<eng::GuiWidget>()) {
        // The top edge is tied to 1.0 and the bottom edge to 0.0 of the parent's height, both
        // without offset, so the list fills the parent from bottom to top.
        widget->TopAnchor() = {eng::Ref<eng::SceneObject>(parent), 1.0f, 0.0f};
        widget->BottomAnchor() = {eng::Ref<eng::SceneObject>(parent), 0.0f, 0.0f};
        widget->UpdateAnchors();
    }
    list->HideTopMenu(NUtil::Localize("Label_Promotion_Material_Hero"));
    // Must be set before the next call, because RefreshGui returns early while it is empty.
    m_HeroInven = eng::Ref<NHeroDeckInvenGui>(list);
    RefreshGui();
}

void NScenePromoteRootGui::RefreshGui() {
    if (!m_HeroInven) {
        return;
    }
    // Init sets the list's filters, so it has to come before the list is rebuilt from the session.
    Init();
    m_HeroInven->UpdateHeroDeckInvenBySession(true);
}

// Collects the card groups that may serve as material: rows of job type Core with a positive group
// whose attribute is the owner's or Super. Each group is listed once, in the order of the table.
// If the owner's attribute is matched by groups 5, 5 and 7 and a Super row has group 9, the result
// is 5, 7, 9. Without card data or an owner row it is empty.
std::vector<int> NScenePromoteRootGui::PromoteMaterialGroups(const NCardInstance& owner) {
    std::vector<int> groups;
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NCardData> ownerRow = NCardInstance::FindCardRow(owner.CardIndex());
    if (!data || !ownerRow) {
        return groups;
    }
    for (const auto& [id, row] : data->DATA_CARD_MAP()) {
        if (!row || row->m_JobType != NJobType::Core || row->m_CardGroup <= 0 ||
            (row->m_Attribute != NAttribute::Super && row->m_Attribute != ownerRow->m_Attribute)) {
            continue;
        }
        if (std::find(groups.begin(), groups.end(), row->m_CardGroup) == groups.end()) {
            groups.push_back(row->m_CardGroup);
        }
    }
    return groups;
}

void NScenePromoteRootGui::Init() {
    // Without a session the former owner is kept. With one, the owner is looked up afresh, and it
    // becomes null if the selected guid is not in the inventory.
    if (const NSession* session = NSession::sm_Session()) {
        m_OwnerCard = NCardTroopInven::TroopDic().FindCardInst(session->SelectCardGuid());
    }
    if (m_OwnerCard) {
        if (NUpdateCardInstInfo* card = m_PromoteCardInfo.Get()) {
            card->SetCard_Inst(m_OwnerCard);
        }
        const NPromoteManager* manager = NPromoteManager::sm_Instance.Get();
        if (NPlayer* model = manager ? manager->m_SelectCharacter.Get() : nullptr) {
            NPromoteManager::BuildStandPlayer(*model, m_OwnerCard, true);
        }
    }
    // The filters depend on the owner, so they are set again whenever the owner may have changed,
    // and only when the list and m_CoreGroup are there too.
    if (NHeroDeckInvenGui* list = m_HeroInven.Get(); m_OwnerCard && list && m_CoreGroup) {
        list->SetPoupList(&GameSort::SortTool::CardInvenMaterial);
        list->SetExceptMasterCard(true);
        list->SetExceptSendGuild(true);
        list->SetExceptSendTraining(true);
        list->SetExceptPeriod(true);
        list->SetExceptionTroop(false);
        list->SetExceptLockCard(false);
        // The hero being promoted must not be offered as its own material.
        list->SetExceptCardGuid(m_OwnerCard->CardGuid());
        list->SetGroupCheck(true);
        list->SetSelectCardGrade(m_OwnerCard->GetCardGrade());
        list->SetEmptyMessage(NUtil::Localize("Hero_EmptyMessage_Promote"));
        // The groups of an earlier owner are dropped before the new ones are set, since a
        // different attribute leads to different groups.
        list->ClearSelectCardGroup();
        list->SetSelectCardGroup(PromoteMaterialGroups(*m_OwnerCard));
    }
    SetMaterialCard(nullptr, false);
    const int grade = m_OwnerCard ? m_OwnerCard->GetCardGrade() : 0;
    ShowGradeStars(m_CurrentGrade.Get(), grade);
    // An owner of grade 3 shows three stars on the left grid and four on the next one. Without an
    // owner the counts are 0 and 1.
    ShowGradeStars(m_NextGrade.Get(), grade + 1);
    if (eng::GuiLabel* gold = m_EvolutionGold.Get()) {
        gold->SetText(eng::TextFormat::Format("{0:#,###}", NDataManager::GetPriceHeroPromoteGold(grade)));
    }
    UpdateEvolutionBtn();
}

// Turns on the first stars up to the count and arranges them anew. A count above the number of
// children simply shows all of them. A null grid is ignored.
void NScenePromoteRootGui::ShowGradeStars(eng::GuiGrid* grid, int count) {
    if (!grid) {
        return;
    }
    eng::SceneObject& stars = grid->Owner();
    for (int i = 0; i < stars.ChildCount(); ++i) {
        stars.GetChild(i)->SetActive(i < count);
    }
    grid->Reposition();
}

// Clears the promoted preview and the material's model. The owner's own model is held in
// m_SelectCharacter and stays on the stage.
void NScenePromoteRootGui::ClearPreviewModels() {
    if (NPromoteManager* manager = NPromoteManager::sm_Instance.Get()) {
        if (NPlayer* preview = manager->m_MaterialCharacter.Get()) {
            preview->ClearModel();
        }
        if (NPlayer* core = manager->m_MaterialCore.Get()) {
            core->ClearModel();
        }
    }
}

void NScenePromoteRootGui::SetMaterialCard(NUpdateCardInstInfo* info, bool select) {
    if (!info) {
        return;
    }
    const std::shared_ptr<NCardInstance> hero = info->Card_Inst();
    if (select && m_MatCard) {
        // Heroes are compared by instance, not by card index, so two copies of the same hero count
        // as different materials.
        if (hero == m_MatCard) {
            ClearPreviewModels();
            UpdateEvolutionBtn();
            return;
        }
        // Only one material can be chosen, so the former one is released first. Its mark is
        // removed in the inventory data as well as on the card in the list, because the list may
        // have no card widget for it at that moment.
        NCardTroopInven::SetSelected(m_MatCard->Card_Seq(), false);
        if (NHeroDeckInvenGui* list = m_HeroInven.Get()) {
            if (NUpdateCardInstInfo* old = list->FindCharCardGui(m_MatCard->Card_Seq())) {
                old->SetSelected(false, true);
            }
        }
    }
    if (select) {
        m_MatCard = hero;
        NPromoteManager* manager = NPromoteManager::sm_Instance.Get();
        // The preview shows a fresh hero made from the owner's promotion row, not a copy of the
        // owner. If there is no such row it stays null and the preview is not built.
        std::shared_ptr<NCardInstance> promoted;
        if (NSession::sm_Session() && m_OwnerCard) {
            if (const std::shared_ptr<const NCardData> row = m_OwnerCard->GetCardPromoteCardData()) {
                promoted = std::make_shared<NCardInstance>(row);
            }
        }
        if (manager) {
            if (NPlayer* preview = manager->m_MaterialCharacter.Get(); preview && promoted) {
                NPromoteManager::BuildStandPlayer(*preview, promoted, true);
            }
            if (NPlayer* core = manager->m_MaterialCore.Get(); core && m_MatCard) {
                // The second stage unit shows the chosen material itself.
                NPromoteManager::BuildStandPlayer(*core, m_MatCard, true);
            }
        }
    } else if (m_MatCard && hero == m_MatCard) {
        ClearPreviewModels();
        m_MatCard.reset();
    }
    UpdateEvolutionBtn();
}

// False when no material is chosen or no card is given, so an empty card never matches an empty
// choice.
bool NScenePromoteRootGui::IsSameMaterialCard(const NUpdateCardInstInfo* info) const {
    return m_MatCard && info && info->Card_Inst() == m_MatCard;
}

// Refreshes the button alone; list, filters and models are renewed only through RefreshGui.
void NScenePromoteRootGui::UpdateGui() {
    UpdateEvolutionBtn();
}

void NScenePromoteRootGui::UpdateEvolutionBtn() {
    if (eng::GuiButton* button = m_EvolutionBtn.Get()) {
        // The stored material is the single condition for the button, so each change of m_MatCard
        // has to be followed by this call.
        button->SetIsEnabled(static_cast<bool>(m_MatCard));
    }
}

void NScenePromoteRootGui::OnClick_PreSceneStage() {
    if (NPromoteManager* manager = NPromoteManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NScenePromoteRootGui::OnClick_CardPromote() {
    // Only the owner is tested here; the need for a material is expressed by the button state.
    if (NPromoteManager* manager = NPromoteManager::sm_Instance.Get(); manager && m_OwnerCard) {
        manager->Promote();
    }
}

void NScenePromoteRootGui::OnClick_CardAbility() {
    if (NPromoteAbility* ability = m_PromoteAbility.Get()) {
        ability->StartUpdateGuiCo();
    }
}

void NScenePromoteRootGui::OnClick_FindMaterialInfo() {
    // No target and no callback name are given, as the box only informs and nothing follows when
    // it is closed.
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_HeroEvo_HelpErr_Name"),
                                  NUtil::Localize("Message_HeroEvo_HelpErr"), nullptr, "");
}

void NScenePromoteRootGui::OnClick_Help() {
    OnClick_FindMaterialInfo();
}
