/*
 * Drives the compose screen from two picks, m_OwnerCard and m_MatCard, and redraws stars, labels,
 * displays and the hero list from them. StartList creates the list at the end of a frame and then
 * runs Init, which takes the owner from the session's selected hero. SetOwnerCard, IsOwnerCard and
 * SetMaterialCard change the picks; the first two also refilter the list, since its contents
 * depend on the owner. OnClick_CardCompose checks both picks, asks for confirmation where needed
 * and ends in SendCardCompose, which calls the manager.
 */
#include "client/heroes/grade/NSceneHeroComposeGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NJobType.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/grade/NHeroComposeManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/AsciiCase.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {

// The first `grade` stars shown, the others hidden; none shows the grid at all.
void ShowComposeGrade(const eng::Ref<eng::GuiGrid>& stars, int grade, bool shown) {
    eng::GuiGrid* grid = stars.Get();
    if (!grid) {
        return;
    }
    grid->Owner().SetActive(shown);
    // With 6 children and grade 4, children 0 to 3 are active and 4 and 5 inactive; a grade above
    // the child count activates them all.
    for (int i = 0; i < grid->Owner().ChildCount(); ++i) {
        grid->Owner().GetChild(i)->SetActive(i < grade);
    }
    // The layout request follows the loop, so the grid is arranged for the new set of visible
    // stars.
    grid->SetRepositionNow(true);
}

// A null text hides the label, while an empty string leaves it active with nothing in it.
void SetComposeLabel(const eng::Ref<eng::GuiLabel>& label, const std::string* text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->Owner().SetActive(text != nullptr);
        if (text) {
            shown->SetText(*text);
        }
    }
}

// Name, level and attribute of a hero, or all hidden for none.
void ShowComposeHeroFacts(const std::shared_ptr<NCardInstance>& hero, const eng::Ref<eng::GuiLabel>& name,
                          const eng::Ref<eng::GuiLabel>& level, const eng::Ref<eng::GuiSprite>& attribute) {
    // The strings are locals so that the pointers passed below stay valid during the calls;
    // without a hero, null is passed rather than the empty string.
    const std::string nameText = hero ? hero->GetCardName() : std::string();
    const std::string levelText = hero ? eng::TextFormat::Format("Lv.{0}", hero->Level()) : std::string();
    SetComposeLabel(name, hero ? &nameText : nullptr);
    SetComposeLabel(level, hero ? &levelText : nullptr);
    if (eng::GuiSprite* sprite = attribute.Get()) {
        sprite->Owner().SetActive(hero != nullptr);
        if (hero) {
            sprite->SetSpriteName(NSceneHeroComposeGui::AttributeSprite(*hero));
        }
    }
}

std::string ComposeMoneyText(int gold) {
    return NUtil::GetMoneyString(std::to_string(gold));
}

// Null when the manager is absent or its display character is gone, in which case SetOwnerCard
// ignores the pick.
NPlayer* ComposeOwnerDisplay() {
    NHeroComposeManager* manager = NHeroComposeManager::sm_Instance.Get();
    return manager ? manager->m_SelectCharacter.Get() : nullptr;
}

NPlayer* ComposeMaterialDisplay() {
    NHeroComposeManager* manager = NHeroComposeManager::sm_Instance.Get();
    return manager ? manager->m_MaterialCharacter.Get() : nullptr;
}

}  // namespace

void NSceneHeroComposeGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneHeroComposeGui>(this);
    if (eng::GuiGrid* stars = m_matHeroGrade.Get()) {
        stars->Owner().SetActive(false);
    }
}

void NSceneHeroComposeGui::Start() {
    NSceneRootGuiBase::Start();
    StartTask(StartList(), "StartList");
}

void NSceneHeroComposeGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
        m_MatCard.reset();
    }
}

std::string NSceneHeroComposeGui::AttributeSprite(const NCardInstance& hero) {
    // A hero without a data row falls back to NAttribute::None, so a name is still formed.
    const NAttribute attribute = hero.CardData() ? hero.CardData()->m_Attribute : NAttribute::None;
    return eng::AsciiLower(eng::TextFormat::Format("flag_{0}", eng::EnumToString(attribute)));
}

eng::Task NSceneHeroComposeGui::StartList() {
    // The wait lets the current frame finish before the list is made and the first fill runs.
    co_await eng::EndOfFrame{};
    // A list is made only when none is registered yet; otherwise m_HeroInven keeps its value.
    // RefreshGui below runs either way, and SetHeroInven returns early on an empty reference.
    if (m_HeroDeckInvenGuiPrefab && m_HeroDeckInvenParent && !NHeroDeckInvenGui::sm_Instance) {
        eng::SceneObject* made = m_HeroDeckInvenGuiPrefab->Instantiate(m_HeroDeckInvenParent.Get());
        NHeroDeckInvenGui* list = made ? made->GetComponentInChildren<NHeroDeckInvenGui>(true) : nullptr;
        if (list) {
            if (auto* widget = list->Owner().GetComponent<eng::GuiWidget>()) {
                widget->TopAnchor().target = m_HeroDeckInvenParent;
                widget->TopAnchor().relative = 1.0f;
                widget->BottomAnchor().target = m_HeroDeckInvenParent;
                // Called after both targets and the top's relative position are set, so one update
                // covers all of them.
                widget->UpdateAnchors();
            }
            list->HideTopMenu(NUtil::Localize("Label_Reborn_MaterialHero"));
            m_HeroInven = eng::Ref<NHeroDeckInvenGui>(list);
        }
    }
    RefreshGui();
}

void NSceneHeroComposeGui::Init() {
    // A selected guid replaces the owner with the lookup's result, even a null one; without a guid
    // the present owner stays, so a repeated Init keeps it.
    if (NSession* session = NSession::sm_Session(); session && !session->SelectCardGuid().empty()) {
        m_OwnerCard = NCardTroopInven::TroopDic().FindCardInst(session->SelectCardGuid());
    }
    // Cleared up front because ShowOwner returns before touching these three when there is no
    // owner.
    ShowComposeHeroFacts(nullptr, m_lbSelectName, m_lbSelectLevel, m_spSelectAtt);
    if (m_OwnerCard) {
        if (NUpdateCardInstInfo* card = m_selectCardInfo.Get()) {
            card->SetCard_Inst(m_OwnerCard);
        }
        NHeroComposeManager::ShowOnDisplay(ComposeOwnerDisplay(), m_OwnerCard, true);
    }
    SetHeroInven(false);
    ShowOwner();
    UpdateMatHeroGrade(m_MatCard);
    UpdateComposeNotice();
}

void NSceneHeroComposeGui::ShowOwner() {
    // Placed before the null check so that the stars are hidden when no owner is set.
    ShowComposeGrade(m_selectHeroGrade, m_OwnerCard ? m_OwnerCard->GetCardGrade() : 0,
                     m_OwnerCard != nullptr);
    if (!m_OwnerCard) {
        return;
    }
    ShowComposeHeroFacts(m_OwnerCard, m_lbSelectName, m_lbSelectLevel, m_spSelectAtt);
    if (eng::GuiLabel* gold = m_lbComposeGold.Get()) {
        gold->SetText(ComposeMoneyText(NDataManager::GetPriceCardComposeGold(m_OwnerCard->GetCardGrade())));
    }
}

void NSceneHeroComposeGui::SetHeroInven(bool SetOwner) {
    NHeroDeckInvenGui* list = m_HeroInven.Get();
    if (!list) {
        return;
    }
    list->SetPoupList(&GameSort::SortTool::CardInvenMaterial);
    list->SetExceptMasterCard(true);
    list->SetExceptSendGuild(true);
    list->SetExceptSendTraining(true);
    list->SetExceptPeriod(true);
    list->SetGroupCheck(false);
    list->SetExceptionTroop(false);
    list->SetExceptLockCard(false);
    list->SetSortType(GameSort::SortType::Grade);
    list->SetSelectCardEnhance(NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_LEVEL);
    // The same list object serves both modes, so each writes its own level bound, 0 for owner
    // choice and MaxCardLevel for material choice, replacing what the other left behind.
    if (SetOwner) {
        list->SetExceptUnderLevel(0);
        list->SetExceptCardGuid("");
        list->SetEmptyMessage(NUtil::Localize("Hero_EmptyMessage_Compose"));
    } else {
        list->SetExceptUnderLevel(static_cast<int>(NConstantsCS::Restriction::MaxCardLevel));
        list->SetEmptyMessage(NUtil::Localize(m_OwnerCard ? "Hero_EmptyMessage_ComposeMat"
                                                          : "Hero_EmptyMessage_ComposePossible"));
        // With an owner, the list is narrowed to the owner's grade and leaves the owner out, so a
        // hero is not offered as its own material.
        if (m_OwnerCard) {
            list->SetSelectCardGrade(m_OwnerCard->GetCardGrade());
            list->SetExceptCardGuid(m_OwnerCard->CardGuid());
        }
    }
    // The refill comes last because the filters above have to be in place first.
    list->UpdateHeroDeckInvenBySession(true);
}

void NSceneHeroComposeGui::SetOwnerCard(std::shared_ptr<NCardInstance> info) {
    if (!ComposeOwnerDisplay()) {
        return;
    }
    if (!info) {
        NHeroComposeManager::ShowOnDisplay(ComposeOwnerDisplay(), nullptr, false);
        // The owner is dropped before HeroListReset, which picks the notice from m_OwnerCard.
        m_OwnerCard.reset();
        HeroListReset();
        return;
    }
    m_OwnerCard = std::move(info);
    if (NUpdateCardInstInfo* card = m_selectCardInfo.Get()) {
        card->SetCard_Inst(m_OwnerCard);
    }
    NHeroComposeManager::ShowOnDisplay(ComposeOwnerDisplay(), m_OwnerCard, true);
    // m_OwnerCard must already be the new hero here, as SetHeroInven takes the grade and the
    // excluded guid from it.
    SetHeroInven(false);
    ShowOwner();
    UpdateMatHeroGrade(m_MatCard);
    UpdateComposeNotice();
}

// More than a query: on a match it drops both owner and material, clears their displays and puts
// the list back to owner choice. On false nothing changes. Heroes are compared by Card_Seq, so two
// instances of one hero count as the same.
bool NSceneHeroComposeGui::IsOwnerCard(const std::shared_ptr<NCardInstance>& info) {
    if (!info || !m_OwnerCard || m_OwnerCard->Card_Seq() != info->Card_Seq()) {
        return false;
    }
    NHeroComposeManager::ShowOnDisplay(ComposeOwnerDisplay(), nullptr, false);
    if (NUpdateCardInstInfo* picked = m_MatListCard.Get()) {
        picked->SetSelected(false, true);
    }
    // The inventory mark is cleared before the reset, while the material's Card_Seq can still be
    // read.
    if (m_MatCard) {
        NCardTroopInven::SetSelected(m_MatCard->Card_Seq(), false);
    }
    m_MatCard.reset();
    m_MatListCard.Reset();
    NHeroComposeManager::ShowOnDisplay(ComposeMaterialDisplay(), nullptr, false);
    ResetOwner();
    HeroListReset();
    return true;
}

// With material 7, selecting 9 replaces it, selecting or deselecting 7 drops it, and deselecting 9
// leaves the pick alone. Stars, labels, button and notice are redrawn in all these cases; a null
// widget or one without a hero is ignored.
void NSceneHeroComposeGui::SetMaterialCard(NUpdateCardInstInfo* info, bool select) {
    if (!info || !info->Card_Inst()) {
        return;
    }
    const std::shared_ptr<NCardInstance>& hero = info->Card_Inst();
    const bool isMaterial = m_MatCard && m_MatCard->Card_Seq() == hero->Card_Seq();
    if (select && isMaterial) {
        NHeroComposeManager::ShowOnDisplay(ComposeMaterialDisplay(), nullptr, false);
        m_MatCard.reset();
        m_MatListCard.Reset();
    } else if (select) {
        if (m_MatCard) {
            NCardTroopInven::SetSelected(m_MatCard->Card_Seq(), false);
        }
        // If the clicked widget is also the remembered one, its mark now stands for the new hero
        // and must stay.
        if (NUpdateCardInstInfo* previous = m_MatListCard.Get(); previous && previous != info) {
            previous->SetSelected(false, true);
        }
        m_MatCard = hero;
        m_MatListCard = eng::Ref<NUpdateCardInstInfo>(info);
        // The display shows the row's base hero, not the material's own level or equipment.
        const std::shared_ptr<const NCardData> row = NCardInstance::FindCardRow(hero->CardIndex());
        NHeroComposeManager::ShowOnDisplay(ComposeMaterialDisplay(),
                                           row ? std::make_shared<NCardInstance>(row) : nullptr, true);
    } else if (isMaterial) {
        NHeroComposeManager::ShowOnDisplay(ComposeMaterialDisplay(), nullptr, false);
        m_MatCard.reset();
        m_MatListCard.Reset();
    }
    UpdateMatHeroGrade(m_MatCard);
    UpdateComposeNotice();
}

bool NSceneHeroComposeGui::IsSameMaterialCard(const NUpdateCardInstInfo* info) const {
    return m_MatCard && info && info->Card_Inst() && info->Card_Inst()->Card_Seq() == m_MatCard->Card_Seq();
}

// Clears the owner's half of the screen only; the material and the list are left to the caller, as
// in IsOwnerCard.
void NSceneHeroComposeGui::ResetOwner() {
    ShowComposeGrade(m_selectHeroGrade, 0, false);
    ShowComposeHeroFacts(nullptr, m_lbSelectName, m_lbSelectLevel, m_spSelectAtt);
    if (eng::GuiLabel* gold = m_lbComposeGold.Get()) {
        gold->SetText(NUtil::GetMoneyString(std::string_view("0")));
    }
    NHeroComposeManager::ShowOnDisplay(ComposeOwnerDisplay(), nullptr, false);
    m_OwnerCard.reset();
}

void NSceneHeroComposeGui::HeroListReset() {
    SetHeroInven(true);
    UpdateMatHeroGrade(m_MatCard);
    UpdateComposeNotice();
}

// Stars and labels follow the argument while the button follows m_MatCard, so m_MatCard has to be
// assigned before the call.
void NSceneHeroComposeGui::UpdateMatHeroGrade(const std::shared_ptr<NCardInstance>& cardInst) {
    ShowComposeGrade(m_matHeroGrade, cardInst ? cardInst->GetCardGrade() : 0, cardInst != nullptr);
    ShowComposeHeroFacts(cardInst, m_lbMatName, m_lbMatLevel, m_spMatAtt);
    UpdateComposeBtn();
}

void NSceneHeroComposeGui::UpdateComposeBtn() {
    if (eng::GuiButton* button = m_btnCompose.Get()) {
        // The button depends on the material alone; a missing owner is caught in
        // OnClick_CardCompose.
        button->SetIsEnabled(m_MatCard != nullptr);
    }
}

void NSceneHeroComposeGui::UpdateComposeNotice() {
    // Both picks have to be Core: one Core hero beside another job, or a missing pick, gives the
    // general notice.
    const bool core = m_OwnerCard && m_MatCard && m_OwnerCard->GetJobType() == NJobType::Core &&
                      m_MatCard->GetJobType() == NJobType::Core;
    if (eng::GuiLabel* notice = m_lbComposeNotice.Get()) {
        notice->SetText(NUtil::Localize(core ? "Label_Reborn_Notice_Core_JP" : "Label_Reborn_Notice_JP"));
    }
}

void NSceneHeroComposeGui::UpdateGui() {
    UpdateMatHeroGrade(m_MatCard);
    UpdateComposeNotice();
}

void NSceneHeroComposeGui::RefreshGui() {
    Init();
    if (NHeroDeckInvenGui* list = m_HeroInven.Get()) {
        list->UpdateHeroDeckInvenBySession(false);
    }
}

void NSceneHeroComposeGui::OnClick_PreSceneStage() {
    if (NHeroComposeManager* manager = NHeroComposeManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NSceneHeroComposeGui::OnClick_CardCompose() {
    if (!m_OwnerCard || !m_MatCard) {
        return;
    }
    // One transcended hero on either side is enough to ask first: steps 0 and 2 open the box, 0
    // and 0 send at once. The box calls SendCardCompose by name, so a rename must also change this
    // string and the ENG_OP entry.
    if (m_OwnerCard->m_CardTranscendence() > 0 || m_MatCard->m_CardTranscendence() > 0) {
        NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_Reborn_Mat_Transcend_Card"),
                                              NMessageBoxSlots::MakeRecord(this, "SendCardCompose"),
                                              std::nullopt);
        return;
    }
    SendCardCompose();
}

void NSceneHeroComposeGui::SendCardCompose() {
    NHeroComposeManager* manager = NHeroComposeManager::sm_Instance.Get();
    // Checked again because the confirmation is answered later, when a pick or the manager may be
    // gone.
    if (m_OwnerCard && m_MatCard && manager) {
        manager->CardCompose();
    }
}
