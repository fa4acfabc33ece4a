#include "client/battle/screen/results/NGameRewardDirectGui.h"

#include "client/app/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/screen/results/NPanelRewardGui.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NUINumberCounter.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NResultGameData.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using Reposit = NRewardReposit;
using Mask = NGameRewardDirectGui::RewardMask;

constexpr int kRankMarks = 6;

std::shared_ptr<const NItemData> ItemRow(std::uint32_t index) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? std::shared_ptr<const NItemData>(data->FindItemData(index)) : nullptr;
}

std::string Coloured(const eng::Color& colour, const std::string& text) {
    return fmt::format("[{}]{}[-]", NUtil::ToRGBHex(colour), text);
}

}  // namespace

void NGameRewardDirectGui::Awake() {
    sm_Instance = eng::Ref<NGameRewardDirectGui>(this);
}

void NGameRewardDirectGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGameRewardDirectGui::Start() {
    NGuiBase::Start();
    NSession::SetTimeScale(NConstantsCS::GameSetting::DefAcceleration);
    ShowRenderObj(NRewardContent::None);
    ShowRank(0);
    if (eng::SceneObject* next = m_NextSignalButtonObj.Get()) {
        next->SetActive(false);
    }
    if (NGameResultButtonContainer* buttons = m_ButtonContainer.Get()) {
        buttons->SetButtonActive(false);
    }
    if (eng::SceneObject* caption = m_CaptionObj.Get()) {
        caption->SetActive(false);
    }
    if (eng::GuiLabel* count = m_TxItemCount.Get()) {
        count->SetText("");
    }
    if (NUINumberCounter* rubies = m_TxRubyCount.Get()) {
        rubies->SetText("");
    }
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    StartTask(ShowRewardCard(stage ? &stage->ResultGameData() : nullptr));
}

void NGameRewardDirectGui::ShowRenderObj(NRewardContent eflag) {
    const std::pair<NRewardContent, eng::SceneObject*> groups[] = {
        {NRewardContent::Player, m_PlayerRenderObj.Get()},
        {NRewardContent::Ruby, m_RubyRenderObj.Get()},
        {NRewardContent::Item, m_ItemRenderObj.Get()},
        {NRewardContent::Gold, m_GoldRenderObj.Get()},
    };
    for (const auto& [content, group] : groups) {
        if (group) {
            group->SetActive(content == eflag);
        }
    }
}

void NGameRewardDirectGui::SplitReward(const std::vector<NetRewardData>& reward_list,
                                       std::vector<NetRewardData>& cards, std::vector<NetRewardData>& items,
                                       std::vector<NetRewardData>& rubys, std::vector<NetRewardData>& golds) {
    for (const NetRewardData& reward : reward_list) {
        if (reward.RewardReposit == Reposit::CardInven) {
            cards.push_back(reward);
        }
    }
    for (const NetRewardData& reward : reward_list) {
        if (reward.RewardReposit == Reposit::RubyInven) {
            rubys.push_back(reward);
        }
    }
    for (const NetRewardData& reward : reward_list) {
        if (reward.RewardReposit != Reposit::ItemInven) {
            continue;
        }
        const auto row = ItemRow(reward.RewardIndex);
        auto same = std::find_if(items.begin(), items.end(), [&](const NetRewardData& held) {
            return held.RewardReposit == Reposit::ItemInven && held.RewardIndex == reward.RewardIndex;
        });
        if (row && row->IsCountItem() && same != items.end()) {
            same->RewardCount += reward.RewardCount;
        } else {
            items.push_back(reward);
        }
    }
    for (const Reposit reposit : {Reposit::HonorInven, Reposit::CrystalInven, Reposit::DiamondInven}) {
        for (const NetRewardData& reward : reward_list) {
            if (reward.RewardReposit == reposit) {
                items.push_back(reward);
            }
        }
    }
    for (const NetRewardData& reward : reward_list) {
        if (reward.RewardReposit == Reposit::GoldInven && reward.RewardWay == NRewardWay::Drop) {
            golds.push_back(reward);
        }
    }
}

bool NGameRewardDirectGui::NextRewardCheck(const std::vector<RewardMask>& chekBitMask,
                                           const std::vector<NetRewardData>* rewardData) const {
    if (!rewardData) {
        return false;
    }
    const auto holds = [&](Reposit reposit) {
        return std::any_of(rewardData->begin(), rewardData->end(),
                           [&](const NetRewardData& reward) { return reward.RewardReposit == reposit; });
    };
    for (const RewardMask kind : m_RewardBitMask) {
        if (std::find(chekBitMask.begin(), chekBitMask.end(), kind) == chekBitMask.end()) {
            continue;
        }
        bool counts = false;
        switch (kind) {
            case Mask::Gold: {
                std::int32_t clear = 0;
                std::int32_t drop = 0;
                if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
                    stage->ResultGameData().GetResultGold(clear, drop);
                }
                counts = drop > 0;
                break;
            }
            case Mask::Card:
                counts = holds(Reposit::CardInven);
                break;
            case Mask::Item:
                counts = holds(Reposit::ItemInven);
                break;
            case Mask::Ruby:
                counts = holds(Reposit::RubyInven);
                break;
            case Mask::Honor:
                counts = holds(Reposit::HonorInven);
                break;
            case Mask::Crystal:
                counts = holds(Reposit::CrystalInven);
                break;
        }
        if (counts) {
            return true;
        }
    }
    return false;
}

eng::Task NGameRewardDirectGui::ShowRewardCard(NResultGameData* result) {
    if (!result) {
        OnNotify_Close();
        co_return;
    }
    std::vector<NetRewardData> cards;
    std::vector<NetRewardData> items;
    std::vector<NetRewardData> rubys;
    std::vector<NetRewardData> golds;
    const std::vector<NetRewardData>* main = nullptr;
    if (const auto& info = result->baseInfo()) {
        SplitReward(info->reward_data_list, cards, items, rubys, golds);
        SplitReward(info->event_reward_data_list, cards, items, rubys, golds);
        main = &info->reward_data_list;
    }
    std::int32_t clear = 0;
    std::int32_t drop = 0;
    result->GetResultGold(clear, drop);
    const auto showCaption = [this](bool show) {
        if (eng::SceneObject* caption = m_CaptionObj.Get()) {
            caption->SetActive(show);
        }
    };

    if (!golds.empty()) {
        ShowRenderObj(NRewardContent::Gold);
        showCaption(true);
        for (std::size_t i = 0; i < golds.size(); ++i) {
            co_await BuildGold(golds[i]);
            const bool last = i + 1 == golds.size();
            ShowNextButton(
                last &&
                NextRewardCheck({Mask::Card, Mask::Item, Mask::Ruby, Mask::Honor, Mask::Crystal}, main));
            SetCaptionString(
                eng::TextFormat::Format(NUtil::Localize("Format_GoldAdd"), NUtil::GetMoneyString(drop, 0)));
            m_ContinueDelay = 0.0f;
            co_await WaitNextSignal();
        }
    }
    if (!items.empty()) {
        ShowRenderObj(NRewardContent::Item);
        showCaption(false);
        m_ContinueDelay = 0.0f;
        for (std::size_t i = 0; i < items.size(); ++i) {
            co_await BuildItem(items[i]);
            const bool last = i + 1 == items.size();
            ShowNextButton(!last || NextRewardCheck({Mask::Card, Mask::Ruby}, main));
            m_ContinueDelay = 0.0f;
            co_await WaitNextSignal();
        }
    }
    if (!rubys.empty()) {
        ShowRenderObj(NRewardContent::Ruby);
        showCaption(true);
        m_ContinueDelay = 0.0f;
        for (std::size_t i = 0; i < rubys.size(); ++i) {
            co_await BuildRuby(rubys[i]);
            const bool last = i + 1 == rubys.size();
            ShowNextButton(!last || NextRewardCheck({Mask::Card}, main));
            m_ContinueDelay = 0.0f;
            co_await WaitNextSignal();
        }
    }
    if (!cards.empty()) {
        ShowRenderObj(NRewardContent::Player);
        showCaption(true);
        m_ContinueDelay = 0.0f;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            co_await BuildPlayer(cards[i]);
            ShowNextButton(i + 1 < cards.size());
            m_ContinueDelay = 0.0f;
            co_await WaitNextSignal();
        }
    }
    EndPresentation(*result);
}

void NGameRewardDirectGui::EndPresentation(const NResultGameData& result) {
    if (result.m_IsBonusExcess) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_HeroMaxLevelBonusExcess"), nullptr, "");
    }
    if (eng::SceneObject* next = m_NextSignalButtonObj.Get()) {
        next->SetActive(false);
    }
    if (NGameResultButtonContainer* buttons = m_ButtonContainer.Get()) {
        buttons->SetButtonActive(true);
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
}

eng::Task NGameRewardDirectGui::WaitNextSignal() {
    while (!m_NextSignal) {
        ContinueCheck();
        if (m_NextSignal) {
            break;
        }
        co_await eng::NextFrame{};
    }
}

eng::Task NGameRewardDirectGui::BuildGold(NetRewardData reward_data) {
    ShowWealth(reward_data, m_TxGoldCount.Get());
    co_await eng::NextFrame{};
}

eng::Task NGameRewardDirectGui::BuildRuby(NetRewardData reward_data) {
    ShowWealth(reward_data, m_TxRubyCount.Get());
    co_await eng::NextFrame{};
}

void NGameRewardDirectGui::ShowWealth(const NetRewardData& reward_data, NUINumberCounter* counter) {
    const auto row = ItemRow(reward_data.RewardIndex);
    if (!row) {
        return;
    }
    SetCaptionString(Coloured(row->GetItemGradeColor(), row->GetItemNameNS()));
    if (counter) {
        if (row->m_ItemUseType == NItemUseType::Permanent) {
            counter->SetText("");
        } else {
            counter->SetNumber(reward_data.RewardCount);
        }
    }
    ShowRank(row->m_ItemGrade);
}

eng::Task NGameRewardDirectGui::BuildItem(NetRewardData reward_data) {
    const auto row = ItemRow(reward_data.RewardIndex);
    if (!row) {
        co_return;
    }
    const bool equipment = static_cast<int>(row->m_ItemType) >= 1 && static_cast<int>(row->m_ItemType) <= 6;
    const std::string name =
        equipment ? eng::TextFormat::Format("{0} {1}", row->GetItemGradeNameNS(), row->GetItemNameNS())
                  : row->GetItemNameNS();
    SetCaptionString(Coloured(row->GetItemGradeColor(), name));
    if (eng::GuiLabel* count = m_TxItemCount.Get()) {
        // The whole count, as the reward panel shows it.
        count->SetText(row->m_ItemUseType == NItemUseType::Permanent
                           ? std::string()
                           : fmt::format("x{}", reward_data.RewardCount));
    }
    co_await eng::NextFrame{};
}

eng::Task NGameRewardDirectGui::BuildPlayer(NetRewardData reward_data) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto row = data ? data->FindCardData(reward_data.RewardIndex) : NRowRef<NCardData>();
    if (!row) {
        co_return;
    }
    SetCaptionString(Coloured(row->GetCardGradeColor(), row->GetCardNameNS()));
    ShowRank(row->m_InitGrade);
    // The hero's display model needs a model bundle; a hero without one is only named.
    co_await eng::NextFrame{};
}

void NGameRewardDirectGui::OnNextSignal() {
    if (NextButtonShown()) {
        m_NextSignal = true;
        return;
    }
    const NGameResultButtonContainer* buttons = m_ButtonContainer.Get();
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (buttons && buttons->m_ButtonContainer.Get() && buttons->m_ButtonContainer.Get()->ActiveSelf() &&
        battle) {
        battle->ChangePreStage();
    }
}

bool NGameRewardDirectGui::NextButtonShown() const {
    const eng::SceneObject* next = m_NextSignalButtonObj.Get();
    return next && next->ActiveSelf();
}

void NGameRewardDirectGui::ShowNextButton(bool bShow) {
    eng::SceneObject* next = m_NextSignalButtonObj.Get();
    if (next && bShow) {
        m_NextSignal = false;
        next->SetActive(true);
        return;
    }
    if (next) {
        next->SetActive(false);
    }
    m_NextSignal = true;
}

void NGameRewardDirectGui::ContinueCheck() {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!battle || !NRepeatGameInven::Repeating(battle->GetGameMode())) {
        return;
    }
    m_ContinueDelay += eng::Time::DeltaTime();
    if (m_ContinueDelay > m_ContinueTime && !m_NextSignal) {
        OnNextSignal();
    }
}

void NGameRewardDirectGui::ShowRank(int rank) {
    eng::GuiGrid* grid = m_GridRank.Get();
    if (!grid) {
        return;
    }
    for (int i = 0; i < grid->Owner().ChildCount(); ++i) {
        grid->Owner().GetChild(i)->SetActive(i + 1 < rank);
    }
}

void NGameRewardDirectGui::SetCaptionString(const std::string& capStr) {
    if (eng::GuiLabel* caption = m_TxCaption.Get()) {
        caption->SetText(capStr);
    }
}

void NGameRewardDirectGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* direct = root.AddComponent<NGameRewardDirectGui>();
        NMessageBoxSlots::BuildFrame(root, *direct, 900, 600);
        eng::SceneObject* caption = eng::SceneObject::Create("CaptionObj", &root);
        direct->m_CaptionObj = eng::Ref<eng::SceneObject>(caption);
        direct->m_TxCaption =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*caption, "TxCaption", 220.0f));
        const auto group = [&](const char* name, eng::Ref<eng::SceneObject>& field) {
            eng::SceneObject* made = eng::SceneObject::Create(name, &root);
            field = eng::Ref<eng::SceneObject>(made);
            return made;
        };
        const auto counter = [](eng::SceneObject& parent, const char* name,
                                eng::Ref<NUINumberCounter>& field) {
            field = eng::Ref<NUINumberCounter>(NPanelRewardGui::AddCounter(parent, name, 0.0f));
        };
        counter(*group("GoldRenderObj", direct->m_GoldRenderObj), "TxGoldCount", direct->m_TxGoldCount);
        eng::SceneObject* items = group("ItemRenderObj", direct->m_ItemRenderObj);
        direct->m_TxItemCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*items, "TxItemCount", 0.0f));
        counter(*group("RubyRenderObj", direct->m_RubyRenderObj), "TxRubyCount", direct->m_TxRubyCount);
        group("PlayerRenderObj", direct->m_PlayerRenderObj);
        eng::SceneObject* ranks = eng::SceneObject::Create("GridRank", &root);
        direct->m_GridRank = eng::Ref<eng::GuiGrid>(ranks->AddComponent<eng::GuiGrid>());
        for (int i = 0; i < kRankMarks; ++i) {
            eng::SceneObject::Create(fmt::format("Rank_{}", i), ranks)->SetActive(false);
        }
        eng::GuiButton* next =
            NMessageBoxSlots::AddButton(root, "Btn_Next", 300.0f, -250.0f, direct, "OnNextSignal", "Label");
        direct->m_NextSignalButtonObj = eng::Ref<eng::SceneObject>(&next->Owner());
        if (auto buttons = NObjectTemplate::Find(NGameResultButtonContainer::kPath)) {
            eng::SceneObject* row = buttons->Instantiate(&root);
            direct->m_ButtonContainer =
                eng::Ref<NGameResultButtonContainer>(row->GetComponent<NGameResultButtonContainer>());
        }
    });
}
