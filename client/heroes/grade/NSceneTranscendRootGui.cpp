#include "client/heroes/grade/NSceneTranscendRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NAchieveData.h"
#include "client/data/NAchieveDetailType.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/grade/NTranscendManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

namespace {

using Transcendence = NConstantsCS::CardTranscendenceDefine;
constexpr const char* kTranscendHelpPage = "help007";
// Heroes below this grade show no reward for their next step.
constexpr int kTranscendRewardGrade = 4;

NUpdateCardInstInfo* MakeTranscendCard(const std::optional<NObjectTemplate>& prefab, eng::SceneObject* parent,
                                       const char* name) {
    if (prefab) {
        eng::SceneObject* made = prefab->Instantiate(parent);
        return made ? made->GetComponentInChildren<NUpdateCardInstInfo>(true) : nullptr;
    }
    return eng::SceneObject::Create(name, parent)->AddComponent<NUpdateCardInstInfo>();
}

void SetTranscendLabel(const eng::Ref<eng::GuiLabel>& label, std::string text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(std::move(text));
    }
}

void SetTranscendShown(eng::Component* widget, bool shown) {
    if (widget) {
        widget->Owner().SetActive(shown);
    }
}

}  // namespace

void NSceneTranscendRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneTranscendRootGui>(this);
}

void NSceneTranscendRootGui::Start() {
    NSceneRootGuiBase::Start();
    m_OwnerCard = eng::Ref<NUpdateCardInstInfo>(
        MakeTranscendCard(m_CardGuiPrefab, m_OwnerCardParent.Get(), "OwnerCard"));
    m_MaterialCard = eng::Ref<NUpdateCardInstInfo>(
        MakeTranscendCard(m_CardGuiPrefab, m_MaterialCardParent.Get(), "MaterialCard"));
    if (NSession* session = NSession::sm_Session()) {
        UpdateTranscendInfoGui(NCardTroopInven::TroopDic().FindCardInst(session->SelectCardGuid()));
    }
    if (NUpdateCardInstInfo* material = m_MaterialCard.Get()) {
        material->SetCard_Inst(nullptr);
        SetTranscendShown(material, false);
    }
    if (eng::SceneObject* none = m_NoneCardMaterial.Get()) {
        none->SetActive(true);
    }
    SetTranscendShown(m_NeedTranscendItem.Get(), false);
}

void NSceneTranscendRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

int NSceneTranscendRootGui::NeedTransStoneCnt() const {
    const NUpdateCardInstInfo* owner = m_OwnerCard.Get();
    const NUpdateCardInstInfo* material = m_MaterialCard.Get();
    if (!owner || !material || !owner->Card_Inst() || !material->Card_Inst()) {
        return 0;
    }
    return std::clamp(owner->Card_Inst()->GetCardGrade() - material->Card_Inst()->GetCardGrade(), 0,
                      static_cast<int>(NConstantsCS::Restriction::MaxCardGrade));
}

int NSceneTranscendRootGui::GetNeedGold() const {
    return NDataManager::GetPricePriceHeroTranscendenceGold(m_CardInst ? m_CardInst->m_CardTranscendence()
                                                                       : 0);
}

void NSceneTranscendRootGui::UpdateTranscendInfoGui(std::shared_ptr<NCardInstance> cardInst) {
    m_CardInst = std::move(cardInst);
    if (!m_CardInst) {
        return;
    }
    if (NUpdateCardInstInfo* owner = m_OwnerCard.Get()) {
        owner->SetCard_Inst(m_CardInst);
    }
    StartTask(InitHeroDeckInven(), "InitHeroDeckInven");
    UpdateGui();
}

// The item the next step's system achievement rewards (the first whose first step counts transcendences and
// names that step); none below grade 4.
std::shared_ptr<NItemInstance> NSceneTranscendRootGui::NextStepReward() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data || !m_CardInst || m_CardInst->GetCardGrade() < kTranscendRewardGrade) {
        return nullptr;
    }
    const auto next = static_cast<std::uint32_t>(m_CardInst->m_CardTranscendence() + 1);
    for (const auto& achieve : data->FindAchieveDataMap(NAchieveType::System)) {
        const NAchieveData::DetailStep* step = achieve ? achieve->GetDetail(0) : nullptr;
        if (!step || step->DetailType() != NAchieveDetailType::Hero_Transcend ||
            std::find(step->m_Condition.begin(), step->m_Condition.end(), next) == step->m_Condition.end()) {
            continue;
        }
        std::shared_ptr<const NCardData> card;
        std::shared_ptr<const NItemData> item;
        int count = 1;
        NDataManager::GetRewardRepresentative(step->m_RewardData.get(), card, item, count);
        if (!item) {
            return nullptr;
        }
        auto reward = std::make_shared<NItemInstance>(item);
        reward->BaseInfo().item_count = static_cast<std::uint32_t>(std::max(count, 0));
        return reward;
    }
    return nullptr;
}

eng::Task NSceneTranscendRootGui::InitHeroDeckInven() {
    co_await eng::EndOfFrame{};
    if (NUpdateItemInfo* preview = m_TranscendReward.Get()) {
        std::shared_ptr<NItemInstance> reward = NextStepReward();
        SetTranscendShown(preview, reward != nullptr);
        if (reward) {
            preview->SetItem_Inst(std::move(reward));
        }
    }
    if (!m_CardInst || !m_HeroDeckInvenGuiPrefab || !m_HeroDeckInvenParent ||
        NHeroDeckInvenGui::sm_Instance) {
        co_return;
    }
    eng::SceneObject* made = m_HeroDeckInvenGuiPrefab->Instantiate(m_HeroDeckInvenParent.Get());
    NHeroDeckInvenGui* list = made ? made->GetComponentInChildren<NHeroDeckInvenGui>(true) : nullptr;
    if (!list) {
        co_return;
    }
    if (auto* widget = list->Owner().GetComponent<eng::GuiWidget>()) {
        widget->TopAnchor().target = m_HeroDeckInvenParent;
        widget->TopAnchor().relative = 1.0f;
        widget->BottomAnchor().target = m_HeroDeckInvenParent;
        widget->UpdateAnchors();
    }
    list->SetPoupList(&GameSort::SortTool::CardInvenMaterial);
    list->SetExceptMasterCard(true);
    list->SetExceptSendGuild(true);
    list->SetExceptSendTraining(true);
    list->SetExceptPeriod(true);
    list->SetExceptionTroop(false);
    list->SetExceptLockCard(false);
    list->SetExceptCardGuid(m_CardInst->CardGuid());
    list->SetGroupCheck(true);
    list->SetEmptyMessage(NUtil::Localize("Hero_EmptyMessage_Transcend"));
    // The material is a hero of the owner's own family or of the material family, of at most its grade.
    if (const NDataManager* data = NDataManager::sm_Instance.Get(); data && m_CardInst->CardData()) {
        const int grade = m_CardInst->GetCardGrade();
        for (int group : {static_cast<int>(Transcendence::CARD_TRANSCENDENCE_MATERIAL_GROUP_INDEX),
                          m_CardInst->CardData()->m_CardGroup}) {
            for (const auto& row : data->FindCardGroupList(group, true)) {
                if (row && row->m_InitGrade <= grade) {
                    list->SetSelectCardIndex(static_cast<std::uint32_t>(row->m_CardIndex));
                }
            }
        }
    }
    list->HideTopMenu(NUtil::Localize("Label_Transcend_Material_Hero"));
    list->UpdateHeroDeckInvenBySession(false);
}

void NSceneTranscendRootGui::UpdateGui() {
    const int step = m_CardInst ? m_CardInst->m_CardTranscendence() : 0;
    if (step >= Transcendence::CARD_TRANSCENDENCE_MAX_LEVEL) {
        SetTranscendLabel(m_txbeforeOverLv, NUtil::Localize("LevelMax"));
        SetTranscendLabel(m_txafterOverLv, NUtil::Localize("LevelMax"));
    } else {
        SetTranscendLabel(m_txbeforeOverLv, std::to_string(Transcendence::LevelCap(step)));
        SetTranscendLabel(m_txafterOverLv, std::to_string(Transcendence::LevelCap(step + 1)));
    }
    if (eng::GuiButton* button = m_BtnTranscendence.Get()) {
        button->SetIsEnabled(true);
    }
    SetTranscendLabel(m_txGoldPrice, NUtil::GetMoneyString(std::to_string(GetNeedGold())));
}

void NSceneTranscendRootGui::SetMaterialCard(NUpdateCardInstInfo* info) {
    NUpdateCardInstInfo* material = m_MaterialCard.Get();
    if (!material) {
        return;
    }
    if (NUpdateCardInstInfo* previous = m_MaterialListCard.Get();
        previous && previous != info && material->Card_Inst() && NHeroDeckInvenGui::sm_Instance) {
        previous->SetSelected(false, true);
    }
    const bool chosen = info && info->Card_Inst();
    m_MaterialListCard = eng::Ref<NUpdateCardInstInfo>(chosen ? info : nullptr);
    material->SetCard_Inst(chosen ? info->Card_Inst() : nullptr);
    SetTranscendShown(material, chosen);
    if (eng::SceneObject* none = m_NoneCardMaterial.Get()) {
        none->SetActive(!chosen);
    }
    UpdateGui();
    if (NUpdateItemInfo* stone = m_NeedTranscendItem.Get()) {
        if (chosen && !stone->Item_Data()) {
            if (const NDataManager* data = NDataManager::sm_Instance.Get()) {
                stone->SetItem_Data(data->FindItemDataByType(NItemType::TranscendenceStone));
            }
        }
        SetTranscendShown(stone, chosen);
    }
    if (!chosen) {
        return;
    }
    const std::int64_t have = NTranscendManager::OwnedStones();
    const int need = NeedTransStoneCnt();
    SetTranscendLabel(m_lbNeedTranscendItemCnt,
                      eng::TextFormat::Format("{0}/{1}", std::min<std::int64_t>(need, have), need));
    SetTranscendLabel(m_lbHaveTranscendItemCnt,
                      eng::TextFormat::Format(NUtil::Localize("Label_Enhance_KeepItem"), have));
}

bool NSceneTranscendRootGui::IsSameMaterialCard(const NUpdateCardInstInfo* info) const {
    const NUpdateCardInstInfo* material = m_MaterialCard.Get();
    return material && info && material->Card_Inst() && material->Card_Inst() == info->Card_Inst();
}

void NSceneTranscendRootGui::OnClick_Back() {
    if (NTranscendManager* manager = NTranscendManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NSceneTranscendRootGui::OnClick_Transcend() {
    if (NTranscendManager* manager = NTranscendManager::sm_Instance.Get()) {
        manager->Transcend();
    }
}

void NSceneTranscendRootGui::OnClick_Help() {
    NWebPage::OpenHelpPage(kTranscendHelpPage);
}
