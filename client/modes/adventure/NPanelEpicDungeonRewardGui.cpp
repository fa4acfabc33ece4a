/*
 * Sorts the rewards of a finished crystal-dungeon battle by kind and lays them out on the result
 * panel. Set_Result opens the panel and Set_EpicDungeonGui fills it from SplitRewards, which reads
 * the current stage's result without touching any widget. Totals come first, then one entry per
 * item and per hero, and last the buttons. OnClick_RewardNext checks those buttons, so the battle
 * can be left only once they are visible.
 */
#include "client/modes/adventure/NPanelEpicDungeonRewardGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/screen/results/NPanelSimpleRewardDirectGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NUINumberCounter.h"
#include "client/model/battle/NResultGameData.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/wire/NetGameResultInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <limits>

namespace {

using Reposit = NRewardReposit;

// Appends without clearing, so it can run once for each reward list and keep their order. Kinds
// without a case are not shown.
void SplitInto(const std::vector<NetRewardData>& list, NPanelEpicDungeonRewardGui::EpicRewards& rewards) {
    for (const NetRewardData& reward : list) {
        switch (reward.RewardReposit) {
            case Reposit::CardInven:
                rewards.cards.push_back(reward);
                break;
            case Reposit::RubyInven:
                rewards.rubies.push_back(reward);
                break;
            // These four kinds share one list, and the panel looks each of them up in the item
            // table by its reward index.
            case Reposit::ItemInven:
            case Reposit::CrystalInven:
            case Reposit::DiamondInven:
            case Reposit::HonorInven:
                rewards.items.push_back(reward);
                break;
            default:
                break;
        }
    }
}

}  // namespace

std::int64_t NPanelEpicDungeonRewardGui::EpicRewards::RubyTotal() const {
    // Summed in 64 bits because several stacks together can go past the 32-bit range.
    std::int64_t total = 0;
    for (const NetRewardData& ruby : rubies) {
        total += ruby.RewardCount;
    }
    return total;
}

int NPanelEpicDungeonRewardGui::ItemCount(std::uint32_t rewardCount) {
    // The limit is applied while the value is still unsigned: 3,000,000,000 becomes 2,147,483,647,
    // where a plain cast would give a negative count.
    return static_cast<int>(
        std::min<std::uint32_t>(rewardCount, static_cast<std::uint32_t>(std::numeric_limits<int>::max())));
}

NPanelEpicDungeonRewardGui::EpicRewards NPanelEpicDungeonRewardGui::SplitRewards(
    const NResultGameData* result) {
    EpicRewards rewards;
    const NetGameResultInfo* info = result ? result->baseInfo().get() : nullptr;
    // A missing result and a result without its info both give the empty set: no title, no gold,
    // no rewards. Callers need no check of their own.
    if (!info) {
        return rewards;
    }
    rewards.title = eng::TextFormat::Format(NUtil::Localize("EpicDungeonReward"), result->m_ClearWaveCount);
    SplitInto(info->reward_data_list, rewards);
    SplitInto(info->event_reward_data_list, rewards);
    std::int32_t clear = 0;
    // The call fills in both gold amounts, but the panel shows only the drop gold, so the other is
    // discarded.
    result->GetResultGold(clear, rewards.dropGold);
    return rewards;
}

void NPanelEpicDungeonRewardGui::Set_Result() {
    OpenModeResult(m_ResultSound);
    Set_EpicDungeonGui();
}

void NPanelEpicDungeonRewardGui::Set_EpicDungeonGui() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // Without a stage the rewards are empty: the gold and ruby entries are hidden, and the panel
    // still runs on to its buttons.
    const EpicRewards rewards = SplitRewards(stage ? &stage->ResultGameData() : nullptr);
    if (eng::GuiLabel* title = m_StageName.Get()) {
        title->SetText(rewards.title);
    }
    if (eng::SceneObject* gold = m_GoldRenderObj.Get()) {
        gold->SetActive(rewards.dropGold > 0);
    }
    if (eng::SceneObject* ruby = m_RubyRenderObj.Get()) {
        // Depends on there being a ruby reward at all, not on the total.
        ruby->SetActive(!rewards.rubies.empty());
    }
    if (eng::GuiGrid* grid = m_GridReward.Get()) {
        // Has to follow the two switches above, so that the grid is laid out for the entries that
        // remain visible.
        grid->Reposition();
    }
    if (NUINumberCounter* counter = m_DropGoldCount.Get()) {
        counter->SetNumber(rewards.dropGold);
    }
    if (NUINumberCounter* counter = m_TxRubyCount.Get()) {
        counter->SetNumber(rewards.RubyTotal());
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    eng::GuiGrid* itemGrid = m_GridItem.Get();
    // The list needs its data, scroll view, grid and prefab together. If one is missing the list
    // is skipped, and the rest of the panel is still filled.
    if (data && !rewards.items.empty() && m_ScrollViewItem && itemGrid && m_ItemPrefab) {
        for (const NetRewardData& reward : rewards.items) {
            std::shared_ptr<const NItemData> row = data->FindItemData(reward.RewardIndex);
            // A reward whose index has no item row gets no entry, which leaves no blank place in
            // the grid.
            eng::SceneObject* entry = row ? AddChild(&itemGrid->Owner(), *m_ItemPrefab, false) : nullptr;
            if (!entry) {
                continue;
            }
            if (auto* widget = entry->GetComponent<NUpdateItemInfo>()) {
                auto item = std::make_shared<NItemInstance>(row);
                // The whole count: a stack of 70,000 shows 70000, not what is left of it in 16 bits.
                item->SetItemCount(ItemCount(reward.RewardCount));
                widget->SetItem_Inst(std::move(item));
            }
            NPanelSimpleRewardDirectGui::PopIn(*entry, m_ScrollViewItem.Get(), 1.4f);
            // Repeated after each entry so that the new one takes its place beside those already
            // there.
            itemGrid->Reposition();
        }
    }
    // Works like the item list, except that no count is passed on: one reward makes one entry,
    // whatever its RewardCount.
    eng::GuiGrid* cardGrid = m_GridCard.Get();
    if (data && !rewards.cards.empty() && m_ScrollViewCard && cardGrid && m_CardPrefab) {
        for (const NetRewardData& reward : rewards.cards) {
            std::shared_ptr<const NCardData> row = data->FindCardData(reward.RewardIndex);
            eng::SceneObject* entry = row ? AddChild(&cardGrid->Owner(), *m_CardPrefab, false) : nullptr;
            if (!entry) {
                continue;
            }
            if (auto* widget = entry->GetComponent<NUpdateCardInstInfo>()) {
                widget->SetCard_Data(std::move(row));
            }
            NPanelSimpleRewardDirectGui::PopIn(*entry, m_ScrollViewCard.Get(), 1.2f);
            cardGrid->Reposition();
        }
    }
    // Comes last because it is what lets OnClick_RewardNext respond, and by then all the rewards
    // have been added.
    SetActive_ButtonContainer(true);
}

void NPanelEpicDungeonRewardGui::OnClick_RewardNext() {
    NGameResultButtonContainer* buttons = m_ButtonContainer.Get();
    // The next button is built together with the panel and can be pressed early. The check covers
    // the parents too, so a container inside a hidden object also blocks the press.
    if (!buttons || !buttons->Owner().ActiveInHierarchy()) {
        return;
    }
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->ChangePreStage();
    }
}

void NPanelEpicDungeonRewardGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelEpicDungeonRewardGui>();
        NMessageBoxSlots::BuildFrame(root, *panel, 900, 600);
        panel->m_StageName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "StageName", 260.0f));
        panel->m_GamePlayTime = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "PlayTime", 220.0f));
        // The gold and ruby objects are made children of this grid, which is why hiding one calls
        // for a new layout in Set_EpicDungeonGui.
        eng::SceneObject* totals = eng::SceneObject::Create("GridReward", &root);
        panel->m_GridReward = eng::Ref<eng::GuiGrid>(totals->AddComponent<eng::GuiGrid>());
        eng::SceneObject* gold = eng::SceneObject::Create("DropGold", totals);
        panel->m_GoldRenderObj = eng::Ref<eng::SceneObject>(gold);
        panel->m_DropGoldCount = eng::Ref<NUINumberCounter>(AddCounter(*gold, "Count", 0.0f));
        eng::SceneObject* ruby = eng::SceneObject::Create("Ruby", totals);
        panel->m_RubyRenderObj = eng::Ref<eng::SceneObject>(ruby);
        panel->m_TxRubyCount = eng::Ref<NUINumberCounter>(AddCounter(*ruby, "Count", 0.0f));
        NPanelSimpleRewardDirectGui::AddRewardList(root, "ItemList", 40.0f, panel->m_ScrollViewItem,
                                                   panel->m_GridItem);
        NPanelSimpleRewardDirectGui::AddRewardList(root, "CardList", -100.0f, panel->m_ScrollViewCard,
                                                   panel->m_GridCard);
        // Both prefabs are looked up while the panel is being built, so they must be registered by
        // then; an empty result leaves that list unfilled.
        panel->m_ItemPrefab = NObjectTemplate::Find("Resources/Prefabs/UI/Reward/SimpleRewardItem.prefab");
        panel->m_CardPrefab = NObjectTemplate::Find("Resources/Prefabs/UI/Reward/SimpleRewardCard.prefab");
        // OnClick_RewardNext does nothing without this container, so its template also has to be
        // registered before the panel is built.
        if (auto buttons = NObjectTemplate::Find(NGameResultButtonContainer::kPath)) {
            eng::SceneObject* row = buttons->Instantiate(&root);
            panel->m_ButtonContainer =
                eng::Ref<NGameResultButtonContainer>(row->GetComponent<NGameResultButtonContainer>());
        }
        NMessageBoxSlots::AddButton(root, "Btn_Next", 300.0f, -250.0f, panel, "OnClick_RewardNext", "Label");
    });
}
