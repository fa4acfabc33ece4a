/*
 * Presents the outcome of a series of sweeps of one stage: totals for experience and gold, the
 * troop's gains, and the item and hero rewards run by run. SetResult stores the data, Start puts
 * the panel in its opening state, and ShowReward fills the totals at once and starts Set_Reward, a
 * task that adds each run's rewards to a shared grid with a pause between. The close button stays
 * hidden until that task ends. RegisterTemplate builds the dialog's objects in code and schedules
 * ShowReward for the end of the frame.
 */
#include "client/modes/NPanelAdvForceClearResultDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/screen/results/NCardBattleRewardGui.h"
#include "client/battle/screen/results/NPanelRewardGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NStageData.h"
#include "client/gui/NLabelRows.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NTweenProgress.h"
#include "client/gui/NUINumberCounter.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/wire/NRewardReposit.h"
#include "client/wire/NRewardWay.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSlider.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int kMaxUserLevel = static_cast<int>(NConstantsCS::Restriction::MaxUserLevel);
constexpr int kTroopSlots = 5;

int UserLevelOf(std::uint64_t exp) {
    // Capped before the narrowing cast: an experience of 3,000,000,000 would not fit an int, so it
    // is looked up as 2,147,483,647.
    return NDataManager::GetUserLevel(static_cast<int>(std::min<std::uint64_t>(exp, INT32_MAX)));
}

// The bar at an experience within its level, with its percent; the position shown.
float ShowBarAt(NTweenProgress& bar, std::int64_t exp, int level) {
    const float position = NPanelRewardGui::UserLevelPosition(exp, level);
    bar.SetValue(position);
    if (eng::GuiLabel* percent = bar.m_Label_Progress.Get()) {
        percent->SetText(NPanelRewardGui::PercentText(position));
    }
    return position;
}

// At the top level there is no next level to measure against, so the bar is filled and a text
// replaces the percent.
void ShowBarFull(NTweenProgress& bar) {
    bar.SetValue(1.0f);
    if (eng::GuiLabel* percent = bar.m_Label_Progress.Get()) {
        percent->SetText(NUtil::Localize("LevelMax"));
    }
}

}  // namespace

void NPanelAdvForceClearResultDlg::Awake() {
    sm_Instance = eng::Ref<NPanelAdvForceClearResultDlg>(this);
}

void NPanelAdvForceClearResultDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelAdvForceClearResultDlg::SetResult(WebResultCode stopReason, std::vector<NetGameResultInfo> results,
                                             int count) {
    STOP_REASON_CODE = stopReason;
    RESULT_LIST = std::move(results);
    // SetStageNameClearCount caps its number at this count, so it has to be set before Set_Reward
    // runs.
    RESULT_COUNT = count;
    if (eng::GuiLabel* label = m_TxResultCount.Get()) {
        label->SetText(std::to_string(RESULT_COUNT));
    }
    if (eng::GuiLabel* label = m_TxStopReason.Get()) {
        // OK leaves the label empty; for other codes the enumerator's name is the key of the
        // localized text.
        label->SetText(STOP_REASON_CODE == WebResultCode::OK
                           ? std::string()
                           : NUtil::Localize(eng::EnumToString(STOP_REASON_CODE)));
    }
    // Cleared first, so a second call does not add its rows below the old ones.
    NLabelRows::Clear(m_ResultList.Get());
    for (const NetGameResultInfo& sweep : RESULT_LIST) {
        // Widening the first term makes the sum run in 64 bits, so narrower amounts cannot wrap
        // when added.
        const std::uint64_t gold = std::uint64_t{sweep.reward_clear_gold} + sweep.reward_drop_gold;
        NLabelRows::Add(m_ResultList.Get(), eng::TextFormat::Format("{0:#,0} {1:#,0}", sweep.user_exp, gold));
    }
}

void NPanelAdvForceClearResultDlg::Start() {
    Set_InitGui();
}

// The tax is added once per run, while drop and clear gold come from the gold entries among the
// run's rewards. A run with tax 10, a Clear entry of 90, a Drop of 40 and an EpicDrop of 5 gives
// tax 10, clear 90 and drop 45. Gold that came another way enters neither sum, and the event
// rewards are not read.
NPanelAdvForceClearResultDlg::GoldSums NPanelAdvForceClearResultDlg::SumGold(
    const std::vector<NetGameResultInfo>& results) {
    GoldSums sums;
    for (const NetGameResultInfo& run : results) {
        sums.tax += run.guild_tax_gold;
        for (const NetRewardData& reward : run.reward_data_list) {
            if (reward.RewardReposit != NRewardReposit::GoldInven) {
                continue;
            }
            if (reward.RewardWay == NRewardWay::Drop || reward.RewardWay == NRewardWay::EpicDrop) {
                sums.drop += reward.RewardCount;
            } else if (reward.RewardWay == NRewardWay::Clear) {
                sums.clear += reward.RewardCount;
            }
        }
    }
    return sums;
}

// Counts account experience whatever way it was earned, but from the runs' own rewards only, not
// from their event rewards.
std::uint64_t NPanelAdvForceClearResultDlg::SumUserExp(const std::vector<NetGameResultInfo>& results) {
    std::uint64_t gained = 0;
    for (const NetGameResultInfo& run : results) {
        for (const NetRewardData& reward : run.reward_data_list) {
            if (reward.RewardReposit == NRewardReposit::AccountExpInven) {
                gained += reward.RewardCount;
            }
        }
    }
    return gained;
}

void NPanelAdvForceClearResultDlg::SetStageNameClearCount(int count) {
    eng::GuiLabel* title = m_lbStageName.Get();
    if (!title) {
        return;
    }
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // Without a stage or its data row the name is empty and the title still gets set.
    auto row = stage ? stage->TryGameData().TryStageData() : nullptr;
    const std::string name = row ? row->GetStageName() : std::string();
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With RESULT_COUNT 5, a count of 7 shows as 5, and 0 or less shows the name alone.
    count = std::clamp(count, 0, std::max(0, RESULT_COUNT));
    title->SetText(
        count > 0 ? eng::TextFormat::Format(NUtil::Localize("AdvClearTicket_StageNameCount"), name, count)
                  : name);
}

void NPanelAdvForceClearResultDlg::Set_InitGui() {
    SetStageNameClearCount(0);
    if (eng::SceneObject* row = m_ObjGuildTex.Get()) {
        const NGuildInven* guild = NGuildInven::sm_Instance.Get();
        // The guild tax line is shown only to a member of a guild.
        row->SetActive(guild && guild->ExistGuild());
    }
    if (eng::SceneObject* levelUp = m_objUserLevelUp.Get()) {
        levelUp->SetActive(false);
    }
    // The panel opens at LAST_USER_EXP, the same point from which Set_UserGui starts the bar, so
    // nothing jumps when the presentation begins.
    const int level = UserLevelOf(LAST_USER_EXP);
    if (eng::GuiLabel* label = m_lbUserLevel.Get()) {
        label->SetText(std::to_string(level));
    }
    if (NTweenProgress* bar = m_UserExpSlider.Get()) {
        if (level < kMaxUserLevel) {
            ShowBarAt(*bar, LAST_USER_EXP, level);
        } else {
            ShowBarFull(*bar);
        }
    }
    // Set_Reward shows the button again on both of its ways out.
    ShowCloseButton(false);
}

void NPanelAdvForceClearResultDlg::ShowReward() {
    Set_UserGui();
    Set_GoldGui();
    Set_RewardDeckGui();
    // The steps above finish at once; this one runs on as a task, pausing between runs.
    StartTask(Set_Reward(), "Set_Reward");
}

void NPanelAdvForceClearResultDlg::Set_UserGui() {
    if (NTweenProgress* bar = m_UserExpSlider.Get()) {
        const int level = UserLevelOf(LAST_USER_EXP);
        // An account that was at the top level before the sweeps has nothing to animate, so its
        // bar is just shown full.
        if (level < kMaxUserLevel) {
            // The rewards are applied already: the account's experience now is where the bar ends.
            const NUserInstance* user = NUserInstance::sm_Instance.Get();
            const std::int64_t now = user ? static_cast<std::int64_t>(user->UserExp()) : 0;
            // A negative value cast to unsigned would become huge and read as the highest level,
            // so it is raised to 0 first.
            const int levelNow = UserLevelOf(static_cast<std::uint64_t>(std::max<std::int64_t>(now, 0)));
            // The position just shown is also the start handed to the animation, so bar and
            // percent label begin in agreement.
            const float from = ShowBarAt(*bar, LAST_USER_EXP, level);
            bar->Set(level, levelNow, kMaxUserLevel, from, NPanelRewardGui::UserLevelPosition(now, levelNow),
                     1.0f);
        } else {
            ShowBarFull(*bar);
        }
    }
    if (NUINumberCounter* gained = m_lbUserAddExp.Get()) {
        // The gain is summed from the rewards, not taken as the difference of two totals, so it is
        // shown at the top level as well.
        gained->SetNumber(static_cast<std::int64_t>(SumUserExp(RESULT_LIST)));
    }
}

void NPanelAdvForceClearResultDlg::Set_GoldGui() {
    // With clear 90, drop 45 and tax 10, the four counters show 100 before tax, 10 tax, 45 dropped
    // and 135 kept.
    const GoldSums gold = SumGold(RESULT_LIST);
    // The clear gold is shown before the guild's tax was taken from it; the final gold is what was kept.
    const std::pair<NUINumberCounter*, std::uint64_t> counters[] = {
        {m_lbClearGold.Get(), gold.clear + gold.tax},
        {m_lbGoldGuildTex.Get(), gold.tax},
        {m_lbDropGold.Get(), gold.drop},
        {m_lbFinalGold.Get(), gold.clear + gold.drop},
    };
    for (const auto& [counter, value] : counters) {
        if (counter) {
            // A larger value would turn negative in the signed cast, so it stops at INT64_MAX.
            counter->SetNumber(static_cast<std::int64_t>(std::min<std::uint64_t>(value, INT64_MAX)));
        }
    }
}

void NPanelAdvForceClearResultDlg::Set_RewardDeckGui() {
    if (m_TroopDeck.empty()) {
        return;
    }
    // Every card is hidden before any is filled, so slots without a hero stay hidden, even when
    // the stage is gone.
    for (const eng::Ref<NCardBattleRewardGui>& card : m_TroopDeck) {
        if (NCardBattleRewardGui* widget = card.Get()) {
            widget->Owner().SetActive(false);
        }
    }
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (!stage) {
        return;
    }
    // The snapshot the reply took of the troop before the heroes' new experience was applied.
    const auto& deckExps = stage->Deck_Exps();
    // The snapshot and the built widgets may differ in number; only slots present in both are
    // filled.
    const std::size_t slots = std::min(deckExps.size(), m_TroopDeck.size());
    for (std::size_t i = 0; i < slots; ++i) {
        NCardBattleRewardGui* widget = m_TroopDeck[i].Get();
        // An empty deck slot leaves its own widget hidden and does not shift the others, so heroes
        // keep their places.
        if (!deckExps[i] || !widget) {
            continue;
        }
        // The snapshot supplies the old experience, the troop the hero as it is now; the guid
        // joins the two. A hero no longer in the troop is skipped.
        const NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(deckExps[i]->m_Guid);
        if (!hero) {
            continue;
        }
        widget->Owner().SetActive(true);
        widget->SetCard_Inst(hero);
        widget->m_FromExp = deckExps[i]->m_Exp;
        // The bar runs from the snapshot to the present value: from 1,200 to 1,500 the counter
        // shows 300.
        widget->m_ToExp = hero->m_CardExp();
        widget->m_fWaitTime = 1.0f;
        widget->m_isLive = true;
        if (NUINumberCounter* gained = widget->m_AddExpCounter.Get()) {
            if (hero->IsPossibleLevelUp()) {
                gained->SetNumber(static_cast<std::int64_t>(widget->m_ToExp) - widget->m_FromExp);
            } else {
                // A hero that cannot level up gets a text in place of the number, and the counter
                // is disabled after the text is set.
                gained->SetText(NUtil::Localize("LevelMax"));
                gained->SetEnabled(false);
            }
        }
        // The card was activated above, but it is still inactive in the hierarchy if a parent is
        // hidden; then no animation is started.
        if (widget->Owner().ActiveInHierarchy()) {
            widget->StartTask(widget->UpdateExpSliderFormTo());
        }
    }
}

// Returns the widget that now shows the reward, new or already there, so that Set_Reward can lay
// it out and flash it. Null means the item data, the grid or the item's row was not found, and
// nothing was added.
NUpdateItemInfo* NPanelAdvForceClearResultDlg::SetRewardItemInfo(const NetRewardData& reward) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    eng::SceneObject* grid = m_UIGrid.Get();
    std::shared_ptr<const NItemData> row =
        data && grid
            ? std::shared_ptr<const NItemData>(data->FindItemData(static_cast<int>(reward.RewardIndex)))
            : nullptr;
    if (!row) {
        return nullptr;
    }
    // Count items share one widget across all runs: 3 in one run and 2 in a later one show as a
    // single 5. Other items get a new widget for each reward entry.
    if (row->IsCountItem()) {
        for (const eng::Ref<NUpdateItemInfo>& held : m_UpdateItemInfos) {
            NUpdateItemInfo* widget = held.Get();
            if (widget && widget->Item_Inst() && widget->Item_Inst()->ItemIndex() == row->m_ItemIndex) {
                widget->Item_Inst()->SetItemCount(widget->Item_Inst()->ItemCount() +
                                                  static_cast<int>(reward.RewardCount));
                widget->UpdateByItemInst();
                return widget;
            }
        }
    }
    // An instance made just for display; it carries the reward's count, which later rewards of a
    // count item add to.
    auto item = std::make_shared<NItemInstance>(row);
    item->SetItemCount(static_cast<int>(reward.RewardCount));
    eng::SceneObject* made = m_ItemPrefab ? AddChild(grid, *m_ItemPrefab, false) : nullptr;
    NUpdateItemInfo* widget = made ? made->GetComponent<NUpdateItemInfo>() : nullptr;
    // A prefab without the component gets one added, and without a prefab a bare object takes its
    // place, so the reward always has a widget.
    if (!widget) {
        widget = (made ? made : eng::SceneObject::Create("Item", grid))->AddComponent<NUpdateItemInfo>();
    }
    widget->SetItem_Inst(item);
    widget->UpdateByItemInst();
    // Remembered so that a later run can find it and raise its count.
    m_UpdateItemInfos.emplace_back(widget);
    return widget;
}

// Works like SetRewardItemInfo, but merges every hero by its card index, so the same hero never
// has two live widgets in the list.
NUpdateCardInstInfo* NPanelAdvForceClearResultDlg::SetRewardCardInfo(const NetRewardData& reward) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    eng::SceneObject* grid = m_UIGrid.Get();
    std::shared_ptr<const NCardData> row =
        data && grid ? std::shared_ptr<const NCardData>(data->FindCardData(reward.RewardIndex)) : nullptr;
    if (!row) {
        return nullptr;
    }
    // A hero counts one per reward entry, whatever its count.
    for (const eng::Ref<NUpdateCardInstInfo>& held : m_UpdateCardInstInfos) {
        NUpdateCardInstInfo* widget = held.Get();
        if (widget && widget->Card_Data() && widget->Card_Data()->m_CardIndex == row->m_CardIndex) {
            widget->SetCardCnt(widget->CardCnt() + 1);
            widget->UpdateCardCount();
            return widget;
        }
    }
    eng::SceneObject* made = m_CardPrefab ? AddChild(grid, *m_CardPrefab, false) : nullptr;
    NUpdateCardInstInfo* widget = made ? made->GetComponent<NUpdateCardInstInfo>() : nullptr;
    if (!widget) {
        widget = (made ? made : eng::SceneObject::Create("Card", grid))->AddComponent<NUpdateCardInstInfo>();
    }
    widget->m_bShwoCardCnt = true;
    // The first entry counts as 1 even when its RewardCount is higher; a second entry for the same
    // hero makes it 2.
    widget->SetCardCnt(1);
    widget->SetCard_Data(std::shared_ptr<const NCardData>(row));
    widget->UpdateCardCount();
    m_UpdateCardInstInfos.emplace_back(widget);
    return widget;
}

eng::Task NPanelAdvForceClearResultDlg::Set_Reward() {
    // With nothing to present the button must appear now, since the loop that leads to it is
    // skipped.
    if (RESULT_LIST.empty() || !m_UIGrid.Get()) {
        ShowCloseButton(true);
        co_return;
    }
    UnActiveChild(m_UIGrid.Get());
    // These hold plain pointers to the widgets one run touched. They are used before that run's
    // wait and emptied when the next begins, so no pointer is followed across a pause.
    std::vector<NUpdateItemInfo*> runItems;
    std::vector<NUpdateCardInstInfo*> runCards;
    for (std::size_t run = 0; run < RESULT_LIST.size(); ++run) {
        // The index starts at 0 and the title at 1: the first run shows 1, and the number never
        // passes RESULT_COUNT.
        SetStageNameClearCount(static_cast<int>(run + 1));
        runItems.clear();
        runCards.clear();
        // Every run's own rewards, then its event rewards, go into the one list of all runs.
        for (const auto* rewards :
             {&RESULT_LIST[run].reward_data_list, &RESULT_LIST[run].event_reward_data_list}) {
            for (const NetRewardData& reward : *rewards) {
                if (reward.RewardReposit == NRewardReposit::ItemInven) {
                    // Two rewards of the same count item return the same widget; the search keeps
                    // it in the list once, so it flashes once.
                    if (NUpdateItemInfo* widget = SetRewardItemInfo(reward);
                        widget && std::find(runItems.begin(), runItems.end(), widget) == runItems.end()) {
                        runItems.push_back(widget);
                    }
                } else if (reward.RewardReposit == NRewardReposit::CardInven) {
                    if (NUpdateCardInstInfo* widget = SetRewardCardInfo(reward);
                        widget && std::find(runCards.begin(), runCards.end(), widget) == runCards.end()) {
                        runCards.push_back(widget);
                    }
                }
            }
        }
        // A run that changed no widget skips layout and flashes, but still plays the run effect
        // and takes its pause.
        if (!runItems.empty() || !runCards.empty()) {
            if (eng::SceneObject* grid = m_UIGrid.Get()) {
                if (eng::GuiGrid* layout = grid->GetComponent<eng::GuiGrid>()) {
                    // Has to come before the flashes, which are placed at the widgets' positions;
                    // otherwise new widgets would flash where they stood before the layout.
                    layout->Reposition();
                }
            }
            // The widgets this run changed flash, heroes first.
            NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
            const auto flash = [this, manager](eng::SceneObject& widget) {
                eng::SceneObject* effect =
                    manager && m_RewardItemEffect
                        ? manager->CreateGui(m_RewardItemEffect, nullptr, GameLoad::CachingType::Mortality_LoadStep)
                        : nullptr;
                // Without a manager or an effect template the flash is left out and the reward
                // still shows.
                if (effect) {
                    effect->SetPosition(widget.Position());
                }
            };
            for (NUpdateCardInstInfo* widget : runCards) {
                flash(widget->Owner());
            }
            for (NUpdateItemInfo* widget : runItems) {
                flash(widget->Owner());
            }
        }
        AddEffectObject(m_RewardEffect, &Owner());
        // The pause follows the last run too: three runs at 0.5 seconds bring the close button
        // after about 1.5. At 0 or less there is no wait, and all runs appear in one go.
        if (m_WaitNextReward > 0.0f) {
            co_await eng::Seconds(m_WaitNextReward);
        }
    }
    ShowCloseButton(true);
}

void NPanelAdvForceClearResultDlg::ShowCloseButton(bool show) {
    eng::SceneObject* button = m_objCloseBtn.Get();
    // Acts only on a change, so repeated calls do not switch the button again.
    if (button && button->ActiveSelf() != show) {
        button->SetActive(show);
    }
}

eng::SceneObject* NPanelAdvForceClearResultDlg::AddEffectObject(const std::optional<NObjectTemplate>& prefab,
                                                               eng::SceneObject* parent) {
    if (!prefab) {
        return nullptr;
    }
    eng::SceneObject* effect = prefab->Instantiate(parent);
    if (effect) {
        // Placed after the parent is set, so the effect sits exactly on the parent, unturned and
        // at normal size, whatever the template held.
        effect->SetLocalPosition(eng::Vector3{0.0f});
        effect->SetLocalRotation(eng::Quaternion::Identity());
        effect->SetLocalScale(eng::Vector3{1.0f});
    }
    return effect;
}

// Registers a builder under kPath: it makes the child objects, ties each to the dialog's field and
// leaves the data to SetResult.
void NPanelAdvForceClearResultDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelAdvForceClearResultDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 420);
        dialog->m_TxResultCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxResultCount", 150.0f));
        dialog->m_TxStopReason =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxStopReason", 110.0f));
        dialog->m_ResultList = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("ResultList", &root));
        dialog->m_lbStageName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbStageName", 190.0f));
        dialog->m_lbUserLevel =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbUserLevel", 70.0f));
        auto counter = [&root](const char* name, float y) {
            NMessageBoxSlots::AddLabel(root, name, y);
            // The counter goes on the object AddLabel has just made, found again by its name, so
            // each name must be unique under the root.
            return eng::Ref<NUINumberCounter>(root.FindChild(name)->AddComponent<NUINumberCounter>());
        };
        dialog->m_lbUserAddExp = counter("lbUserAddExp", 40.0f);
        dialog->m_lbClearGold = counter("lbClearGold", 10.0f);
        dialog->m_lbGoldGuildTex = counter("lbGoldGuildTex", -20.0f);
        // The same object is both the tax counter and the row Set_InitGui hides for a player
        // without a guild.
        dialog->m_ObjGuildTex = eng::Ref<eng::SceneObject>(root.FindChild("lbGoldGuildTex"));
        dialog->m_lbDropGold = counter("lbDropGold", -50.0f);
        dialog->m_lbFinalGold = counter("lbFinalGold", -80.0f);
        eng::SceneObject* bar = eng::SceneObject::Create("UserExpSlider", &root);
        bar->SetLocalPosition({0.0f, 100.0f, 0.0f});
        auto* tween = bar->AddComponent<NTweenProgress>();
        tween->m_Slider = eng::Ref<eng::GuiProgressBar>(bar->AddComponent<eng::GuiSlider>());
        tween->m_Label_Progress = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*bar, "Percent", 0.0f));
        dialog->m_UserExpSlider = eng::Ref<NTweenProgress>(tween);
        dialog->m_objUserLevelUp = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("UserLevelUp", &root));
        eng::SceneObject* deck = eng::SceneObject::Create("TroopDeck", &root);
        for (int slot = 0; slot < kTroopSlots; ++slot) {
            eng::SceneObject* card = eng::SceneObject::Create("Card_" + std::to_string(slot), deck);
            // Five cards in a row centred on the middle: slot 0 stands at x -240, slot 2 at 0 and
            // slot 4 at 240.
            card->SetLocalPosition({-240.0f + 120.0f * static_cast<float>(slot), -110.0f, 0.0f});
            auto* widget = card->AddComponent<NCardBattleRewardGui>();
            widget->TxLevel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*card, "TxLevel", 20.0f));
            widget->m_AddExpCounter =
                eng::Ref<NUINumberCounter>(NPanelRewardGui::AddCounter(*card, "AddExp", 0.0f));
            widget->m_ExpSlider = eng::Ref<eng::GuiSlider>(
                eng::SceneObject::Create("ExpSlider", card)->AddComponent<eng::GuiSlider>());
            eng::SceneObject* levelUp = eng::SceneObject::Create("LevelUp", card);
            levelUp->SetActive(false);
            widget->m_LevelUpObj = eng::Ref<eng::SceneObject>(levelUp);
            // Hidden until Set_RewardDeckGui finds a hero for the slot.
            card->SetActive(false);
            dialog->m_TroopDeck.emplace_back(widget);
        }
        eng::SceneObject* scroll = eng::SceneObject::Create("UIScrollView", &root);
        dialog->m_UIScrollView = eng::Ref<eng::GuiScrollView>(scroll->AddComponent<eng::GuiScrollView>());
        eng::SceneObject* grid = eng::SceneObject::Create("UIGrid", scroll);
        // Set_Reward looks this layout up on the grid object to place the widgets after each run.
        grid->AddComponent<eng::GuiGrid>();
        dialog->m_UIGrid = eng::Ref<eng::SceneObject>(grid);
        dialog->m_ItemPrefab = NObjectTemplate::Find("Resources/Prefabs/UI/Reward/SimpleRewardItem.prefab");
        dialog->m_CardPrefab = NObjectTemplate::Find("Resources/Prefabs/UI/Reward/SimpleRewardCard.prefab");
        // The handler is bound by its name as text, so renaming the method means changing this
        // string as well.
        dialog->m_objCloseBtn =
            eng::Ref<eng::SceneObject>(&NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -170.0f, dialog,
                                                                    "OnClick_Close", "Tag_Confirm")
                                            ->Owner());
        // The dialog opens with its presentation.
        dialog->StartTask(
            [](eng::Ref<NPanelAdvForceClearResultDlg> self) -> eng::Task {
                // The wait gives whoever opens the dialog the rest of the frame to call SetResult;
                // with an empty list Set_Reward would go straight to the close button.
                co_await eng::EndOfFrame();
                // The dialog may have been destroyed during the wait, so the reference is checked
                // again. It is passed as a parameter, not captured, because a coroutine copies its
                // parameters into its own frame while the captures die with the temporary lambda.
                if (NPanelAdvForceClearResultDlg* dlg = self.Get()) {
                    dlg->ShowReward();
                }
            }(eng::Ref<NPanelAdvForceClearResultDlg>(dialog)),
            "ShowReward");
    });
}
