/*
 * Fills the result panel after a battle with play time, account experience, the troop's
 * experience, gold and the list of rewards, then leads on to the reward presentation or out of the
 * battle. Start resets the panel, shows its containers and fills each part from the stage's result
 * data; the reward list runs as a task because its grid is laid out at the end of the frame.
 * Rewards pass through splitting, sorting and filtering before they become list entries. The next
 * step comes from the button or, in a repeated run, from a timed task that calls the same handler.
 * The template code at the end builds the objects and binds the references that the other methods
 * test before use.
 */
#include "client/battle/screen/results/NPanelRewardGui.h"

#include "client/app/NAudioManager.h"
#include "client/app/NMainCamera.h"
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/results/NCardBattleRewardGui.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/screen/results/NGameRewardDirectGui.h"
#include "client/battle/screen/results/NPanelBattleStatisticDlg.h"
#include "client/battle/screen/results/NPanelGameClearGui.h"
#include "client/battle/screen/results/NPanelSimpleRewardDirectGui.h"
#include "client/battle/screen/results/NVictoryOrDefeatDirectGui.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/data/NStageData.h"
#include "client/gui/NLocalize.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NTweenProgress.h"
#include "client/gui/NUINumberCounter.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

using Reposit = NRewardReposit;

// Widgets built for the troop. Set_RewardDeckGui stops at the smaller of this row and the stage's
// deck, so a larger troop needs a larger number here.
constexpr int kTroopSlots = 5;

// Ways are bit flags, and one entry can carry several. This is true for an entry that has the flag
// among others, whereas a comparison with == asks for that way alone.
bool HasWay(NRewardWay way, NRewardWay flag) {
    return (static_cast<std::uint32_t>(way) & static_cast<std::uint32_t>(flag)) != 0;
}

// The currencies and count items whose first-clear part the stage's reward row names.
bool SplitsFirstClear(const NetRewardData& reward) {
    // An item splits only if its row is found and it is a count item; with no data manager it
    // stays whole. Heroes fall to the default and are not split either.
    switch (reward.RewardReposit) {
        case Reposit::ItemInven: {
            NDataManager* data = NDataManager::sm_Instance.Get();
            const auto item = data ? data->FindItemData(reward.RewardIndex) : NRowRef<NItemData>();
            return item && item->IsCountItem();
        }
        case Reposit::GoldInven:
        case Reposit::RubyInven:
        case Reposit::FlagInven:
        case Reposit::CrystalInven:
        case Reposit::HonorInven:
        case Reposit::ScalesInven:
        case Reposit::SealInven:
        case Reposit::TrophyInven:
        case Reposit::Scales2Inven:
        case Reposit::Scales3Inven:
            return true;
        default:
            return false;
    }
}

// Adds up the minimum counts of the row's first-clear entries for this repository; empty entries
// are skipped, and 0 means the row names none.
std::int64_t FirstClearAmount(const NRewardData& stageReward, Reposit reposit) {
    std::int64_t amount = 0;
    for (const auto& entry : stageReward.m_Rewards) {
        if (entry && entry->m_RewardObtain == NRewardWay::First && entry->Reposit() == reposit) {
            amount += entry->GetCount(NRewardData::NRewardBase::CountType::Min);
        }
    }
    return amount;
}

// Heroes first, first-clear heroes last among them; among the rest the first-clear rewards lead.
int SortRank(const NetRewardData& reward) {
    // Equality, not HasWay: an entry that mixes First with another way ranks with the rest. The
    // ranks are 0 for heroes, 1 for first-clear heroes, 2 for other first-clear rewards and 3 for
    // what remains.
    const bool first = reward.RewardWay == NRewardWay::First;
    if (reward.RewardReposit == Reposit::CardInven) {
        return first ? 1 : 0;
    }
    return first ? 2 : 3;
}

void SetCounter(const eng::Ref<NUINumberCounter>& counter, std::int64_t value) {
    if (NUINumberCounter* target = counter.Get()) {
        target->SetNumber(value);
    }
}

}  // namespace

void NPanelRewardGui::Awake() {
    sm_Instance = eng::Ref<NPanelRewardGui>(this);
}

void NPanelRewardGui::OnDestroy() {
    NPanelGuiBase::OnDestroy();
    // Only the panel that holds the shared reference clears it, so a successor that has already
    // registered stays reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelRewardGui::Start() {
    NPanelGuiBase::Start();
    // Set_Init hides the containers and buttons, so it has to run before StartGameResultView shows
    // the containers again and fills them.
    Set_Init();
    StartGameResultView();
    NSession::SetTimeScale(1.0f);
    if (eng::SceneObject* mark = m_LobbyNotify.Get()) {
        mark->SetActive(NGameResultButtonContainer::LobbyHasNotice());
    }
}

void NPanelRewardGui::StartGameResultView() {
    // The containers go active before they are filled: Set_RewardDeckGui starts a hero's bar only
    // if its widget is active in the hierarchy, and the template puts the widgets under a
    // container.
    SetRewardContainerActive(true);
    Set_Result();
}

void NPanelRewardGui::Set_Result() {
    Set_GameTimerGui();
    Set_UserInfoGui();
    Set_RewardDeckGui();
    Set_RewardGoldGui();
    StartTask(Set_RewardListGui());
}

// Brings the panel to its starting state: the stage name, or an empty text without a stage, the
// tax block only for a player in a guild, and the containers, result buttons and the button back
// from the troop view hidden.
void NPanelRewardGui::Set_Init() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (eng::GuiLabel* name = m_StageName.Get()) {
        const std::shared_ptr<const NStageData> tried = stage ? stage->TryGameData().TryStageData() : nullptr;
        name->SetText(tried ? tried->GetStageName() : std::string());
    }
    if (eng::SceneObject* button = m_BtnShowResult.Get()) {
        button->SetActive(false);
    }
    if (eng::SceneObject* tax = m_GuildTaxObject.Get()) {
        const NGuildInven* guild = NGuildInven::sm_Instance.Get();
        tax->SetActive(guild && guild->ExistGuild());
    }
    SetRewardContainerActive(false);
    SetActive_ButtonContainer(false);
}

// Total hours choose the form: 125 seconds read 02:05, and 25 hours read 25:00:00 because the
// hours are not wrapped into days.
std::string NPanelRewardGui::PlayTimeText(const eng::TimeSpan& playTime) {
    const auto hours = static_cast<std::int64_t>(playTime.TotalHours());
    // An hour-long battle keeps its hours: 3600 s reads 01:00:00, not 00:00.
    if (hours > 0) {
        return fmt::format("{:02}:{:02}:{:02}", hours, playTime.Minutes(), playTime.Seconds());
    }
    return fmt::format("{:02}:{:02}", playTime.Minutes(), playTime.Seconds());
}

// Without a battle the label keeps the text it had. OpenModeResult calls this too, so it must not
// rely on the other fill steps having run.
void NPanelRewardGui::Set_GameTimerGui() {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (eng::GuiLabel* label = m_GamePlayTime.Get(); label && battle) {
        label->SetText(PlayTimeText(battle->GetPlayTime()));
    }
}

// The counter shows the sum of the result's account experience entries, while the bar runs from
// the experience stored in the result to what the user holds now. The two come from different
// sources and are not derived from each other.
void NPanelRewardGui::Set_UserInfoGui() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    std::int64_t sum = 0;
    if (stage) {
        // A result without a reward list counts as an empty one, and the sum stays 0. value_or
        // gives a vector of its own, which lives until the loop ends.
        for (const NetRewardData& reward :
             stage->ResultGameData().result_reward_datas().value_or(std::vector<NetRewardData>())) {
            if (reward.RewardReposit == Reposit::AccountExpInven) {
                sum += reward.RewardCount;
            }
        }
    }
    if (eng::SceneObject* levelUp = m_UserLevelUpObj.Get()) {
        levelUp->SetActive(false);
    }
    if (NTweenProgress* bar = m_UserExpSlider.Get()) {
        const std::int64_t before = stage ? stage->ResultGameData().m_LastUserExp : 0;
        const int levelBefore = NDataManager::GetUserLevel(static_cast<int>(before));
        if (eng::GuiLabel* level = m_UserLv.Get()) {
            level->SetText(std::to_string(levelBefore));
        }
        const auto maxLevel = static_cast<int>(NConstantsCS::Restriction::MaxUserLevel);
        // Below the top level the bar and its text are put at the old position first, so they
        // stand there before the run to the new one is set up.
        if (levelBefore < maxLevel) {
            const NUserInstance* user = NUserInstance::sm_Instance.Get();
            const std::int64_t now = user ? static_cast<std::int64_t>(user->UserExp()) : 0;
            const int levelNow = user ? user->UserLevel() : NDataManager::GetUserLevel(0);
            const float start = UserLevelPosition(before, levelBefore);
            bar->SetValue(start);
            if (eng::GuiLabel* percent = bar->m_Label_Progress.Get()) {
                percent->SetText(PercentText(start));
            }
            // Each position is a fraction within its own level, so both levels go along with them:
            // from 0.90 of level 4 to 0.10 of level 5 is a gain although the fraction falls.
            bar->Set(levelBefore, levelNow, maxLevel, start, UserLevelPosition(now, levelNow), 1.0f);
        } else {
            // At the top level there is no next level to measure against, so the bar stands full
            // with a fixed text and no run is started.
            bar->SetValue(1.0f);
            if (eng::GuiLabel* percent = bar->m_Label_Progress.Get()) {
                percent->SetText(NUtil::Localize("LevelMax"));
            }
        }
    }
    SetCounter(m_AddUserExp, sum);
}

// Share of the level already earned. If the level starts at 100 and the next at 300, experience
// 150 gives 50 / 200 = 0.25. The level must be the one the experience belongs to, since the result
// has no upper limit.
float NPanelRewardGui::UserLevelPosition(std::int64_t exp, int level) {
    const std::int64_t start = NDataManager::GetUserLevelExp(level);
    const std::int64_t earned = exp - start;
    const std::int64_t size = NDataManager::GetUserLevelExp(level + 1) - start;
    // A size of 0 or less, as when the table has no higher next threshold, would otherwise divide
    // by zero or turn the share negative.
    if (earned <= 0 || size <= 0) {
        return 0.0f;
    }
    return static_cast<float>(earned) / static_cast<float>(size);
}

// Cuts to two decimals instead of rounding, so a level that is not finished does not read as full:
// 0.99999 becomes 9999 hundredths and shows 99.99%, where rounding would show 100.00%.
std::string NPanelRewardGui::PercentText(float position) {
    const double hundredths = std::trunc(static_cast<double>(position) * 10000.0) / 100.0;
    return fmt::format("{:.2f}%", hundredths);
}

// Gives each hero of the stage's deck a widget by position and starts its experience bar. A slot
// whose hero is missing stays hidden, and later heroes do not move up into it.
void NPanelRewardGui::Set_RewardDeckGui() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const auto hide = [this] {
        for (const eng::Ref<NCardBattleRewardGui>& widget : m_RewardDeck) {
            if (NCardBattleRewardGui* target = widget.Get()) {
                target->Owner().SetActive(false);
            }
        }
    };
    if (!stage || stage->Deck_Exps().empty()) {
        hide();
        return;
    }
    // Everything is hidden first, so the slots the loop skips or does not reach show nothing from
    // an earlier fill.
    hide();
    const auto& deckExps = stage->Deck_Exps();
    const std::size_t slots = std::min(deckExps.size(), m_RewardDeck.size());
    for (std::size_t i = 0; i < slots; ++i) {
        NCardBattleRewardGui* widget = m_RewardDeck[i].Get();
        if (!deckExps[i] || !widget) {
            continue;
        }
        // The deck entry keeps only the experience to start from; the hero in the inventory, found
        // by its guid, supplies the experience to end at.
        const NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(deckExps[i]->m_Guid);
        if (!hero) {
            continue;
        }
        // The widget has to be active before the check at the end of the loop, or its bar would
        // not start.
        widget->Owner().SetActive(true);
        widget->SetCard_Inst(hero);
        widget->m_FromExp = deckExps[i]->m_Exp;
        widget->m_ToExp = hero->m_CardExp();
        widget->m_fWaitTime = 1.0f;
        // With no survivors recorded the widget keeps its own default for m_isLive. Otherwise the
        // hero counts as alive if its sequence number, written as text, is in the list.
        if (!stage->Deck_Lives.empty()) {
            const std::string seq = std::to_string(hero->CardSeq());
            widget->m_isLive =
                std::find(stage->Deck_Lives.begin(), stage->Deck_Lives.end(), seq) != stage->Deck_Lives.end();
        }
        if (NUINumberCounter* gained = widget->m_AddExpCounter.Get()) {
            // A hero who can still level shows the difference: from 1200 to 1500 reads 300,
            // widened to 64 bits before the subtraction. One who cannot shows the fixed text, with
            // the counter switched off.
            if (hero->IsPossibleLevelUp()) {
                gained->SetNumber(static_cast<std::int64_t>(widget->m_ToExp) - widget->m_FromExp);
            } else {
                gained->SetText(NUtil::Localize("LevelMax"));
                gained->SetEnabled(false);
            }
        }
        // The task belongs to the widget, not to this panel, and is started only while the widget
        // and its parents are active.
        if (widget->Owner().ActiveInHierarchy()) {
            widget->StartTask(widget->UpdateExpSliderFormTo());
        }
    }
}

// Splits the gold over four counters, all 0 without a stage or base info. With clear gold 1000,
// tax 50 and drop gold 200 the lines read 1050, 50, 200 and, as the total, 1000.
void NPanelRewardGui::Set_RewardGoldGui() {
    std::int32_t clear = 0;
    std::int32_t drop = 0;
    std::int64_t tax = 0;
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (stage && stage->ResultGameData().baseInfo()) {
        // Fills both amounts through its reference parameters; the tax comes separately, from the
        // base info.
        stage->ResultGameData().GetResultGold(clear, drop);
        tax = stage->ResultGameData().baseInfo()->guild_tax_gold;
    }
    // As the game has always shown it: the total is the clear gold alone, the default line adds the tax.
    SetCounter(m_DefaultRewardGold, clear + tax);
    SetCounter(m_TaxGold, tax);
    SetCounter(m_BonusGold, drop);
    SetCounter(m_InTotalGold, clear);
}

// Cuts the first-clear share out of merged entries and puts the list into display order. A merged
// entry of 500 whose stage row names 300 for the first clear becomes 300 marked First and 200 that
// keep the entry's own ways. The input list is not changed.
std::vector<NetRewardData> NPanelRewardGui::DisplayRewards(const std::vector<NetRewardData>& result,
                                                           const NRewardData* stageReward) {
    std::vector<NetRewardData> rewards;
    for (const NetRewardData& reward : result) {
        // Kept whole: entries without a stage row to compare with, those without the First flag,
        // and kinds whose share is not split.
        if (!stageReward || !HasWay(reward.RewardWay, NRewardWay::First) || !SplitsFirstClear(reward)) {
            rewards.push_back(reward);
            continue;
        }
        const std::int64_t amount = FirstClearAmount(*stageReward, reward.RewardReposit);
        // Below 1 the row names nothing to split off. At the full count or above there would be no
        // rest, and the unsigned subtraction further down could wrap around to a huge number.
        if (amount < 1 || amount >= reward.RewardCount) {
            rewards.push_back(reward);
            continue;
        }
        NetRewardData first = reward;
        // Exactly First, with the other flags dropped: the rank and the first-clear sign both test
        // for equality.
        first.RewardWay = NRewardWay::First;
        first.RewardCount = static_cast<std::uint32_t>(amount);
        NetRewardData rest = reward;
        rest.RewardCount = reward.RewardCount - static_cast<std::uint32_t>(amount);
        rewards.push_back(first);
        rewards.push_back(rest);
    }
    // A stable sort keeps the result's own order within a rank. Ranks 3, 0, 2, 3 come out as 0, 2,
    // 3, 3 with the two 3s in the order they arrived.
    std::stable_sort(rewards.begin(), rewards.end(), [](const NetRewardData& a, const NetRewardData& b) {
        return SortRank(a) < SortRank(b);
    });
    return rewards;
}

// Decides which entries get a line in the list. Account experience falls to the default because
// Set_UserInfoGui counts it in its own line.
bool NPanelRewardGui::ListsEntry(const NetRewardData& reward) {
    switch (reward.RewardReposit) {
        case Reposit::CardInven:
            // Clear and Drop may stand among other ways, but First counts only when it is the
            // entry's sole way.
            return HasWay(reward.RewardWay, NRewardWay::Clear) ||
                   HasWay(reward.RewardWay, NRewardWay::Drop) || reward.RewardWay == NRewardWay::First;
        case Reposit::GoldInven:
            // Clear and drop gold stand in the breakdown, whatever other ways the entry carries.
            return !HasWay(reward.RewardWay, NRewardWay::Clear) &&
                   !HasWay(reward.RewardWay, NRewardWay::Drop);
        case Reposit::ItemInven:
        case Reposit::RubyInven:
        case Reposit::CrystalInven:
        case Reposit::HonorInven:
        case Reposit::ScalesInven:
        case Reposit::SealInven:
        case Reposit::TrophyInven:
        case Reposit::Scales2Inven:
        case Reposit::Scales3Inven:
            return true;
        default:
            return false;
    }
}

// Builds the entries in one go, then waits for the end of the frame before the grid is laid out.
// Without a grid, a stage or a reward list it ends and leaves the list as it is.
eng::Task NPanelRewardGui::Set_RewardListGui() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (!m_Grid.Get() || !stage) {
        co_return;
    }
    // Held in a local because the loop below reads the list out of it.
    const auto result = stage->ResultGameData().result_reward_datas();
    if (!result) {
        co_return;
    }
    // The shared pointer taken from the stage keeps the reward row alive while DisplayRewards
    // works on the plain pointer.
    const auto& tried = stage->TryGameData().TryStageData();
    const std::shared_ptr<const NRewardData> stageReward = tried ? tried->RewardData() : nullptr;
    // First-clear parts split off, a first-clear entry the stage's row does not name kept whole (the player
    // was given it), counts at full width.
    for (const NetRewardData& reward : DisplayRewards(*result, stageReward.get())) {
        ShowRewardEntry(reward);
    }
    co_await eng::EndOfFrame();
    // The grid is looked up again after the wait, since the panel may have lost it in the
    // meantime.
    if (eng::GuiGrid* grid = m_Grid.Get()) {
        grid->Reposition();
    }
}

void NPanelRewardGui::ShowRewardEntry(const NetRewardData& reward) {
    if (ListsEntry(reward)) {
        AddListEntry(reward);
    }
}

void NPanelRewardGui::AddListEntry(const NetRewardData& reward) {
    // The grid must exist, which Set_RewardListGui checks before the first entry. The child count
    // numbers the names: in an empty grid the entries become Reward_0, Reward_1 and so on.
    eng::GuiGrid* grid = m_Grid.Get();
    eng::SceneObject* entry =
        eng::SceneObject::Create(fmt::format("Reward_{}", grid->Owner().ChildCount()), &grid->Owner());
    std::string name;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (reward.RewardReposit == Reposit::CardInven) {
        // A hero won is named as the hero screens name it.
        const auto card = data ? data->FindCardData(reward.RewardIndex) : NRowRef<NCardData>();
        name = card ? card->GetCardNameNS() : fmt::format("card {}", reward.RewardIndex);
    } else {
        // An item carries its own index, while a currency is mapped to the item row that stands
        // for it, so both take their names from the same table. If no row is found, the index
        // itself is shown.
        const int index = reward.RewardReposit == Reposit::ItemInven
                              ? static_cast<int>(reward.RewardIndex)
                              : NConstants::GetWealthDataIndex(reward.RewardReposit);
        const auto item = data ? data->FindItemData(index) : NRowRef<NItemData>();
        name = item ? item->GetItemNameNS() : fmt::format("item {}", index);
    }
    NMessageBoxSlots::AddLabel(*entry, "TxName", 20.0f)->SetText(name);
    // The whole count: a stack of 70,000 reads 70000, not what is left of it in 16 bits.
    NMessageBoxSlots::AddLabel(*entry, "TxCount", -20.0f)->SetText(fmt::format("x{}", reward.RewardCount));
    // Marks entries that are purely first-clear, which includes the parts DisplayRewards split
    // off. An entry with mixed ways that was kept whole gets no sign.
    if (reward.RewardWay == NRewardWay::First) {
        eng::SceneObject::Create("FirstClearSign", entry);
    }
}

void NPanelRewardGui::OnClick_ShowStatistic() {
    NPanelBattleStatisticDlg::Open();
}

// Switches the row's object and then its buttons, so on showing the row is already active when its
// buttons are set. Without a button container nothing happens.
void NPanelRewardGui::SetActive_ButtonContainer(bool active) {
    if (NGameResultButtonContainer* buttons = m_ButtonContainer.Get()) {
        buttons->Owner().SetActive(active);
        buttons->SetButtonActive(active);
    }
}

// Empty references are skipped. The template registers one container, and hiding it also hides the
// troop, gold and list objects below it.
void NPanelRewardGui::SetRewardContainerActive(bool active) {
    for (const eng::Ref<eng::SceneObject>& container : m_RewardContainers) {
        if (eng::SceneObject* object = container.Get()) {
            object->SetActive(active);
        }
    }
}

void NPanelRewardGui::OpenRewardDirect(NManagerBase& manager) {
    // Either presentation ends by raising the result buttons; the simple one stands outside the dialog stack.
    if (NConfigManager::SimpleReward()) {
        manager.CreateGui(NPanelSimpleRewardDirectGui::kPath, nullptr, GameLoad::CachingType::Mortality_LoadStep);
    } else {
        manager.PushDialog(NGameRewardDirectGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

// Raises the result buttons, after a hero's presentation has been opened if the result holds one.
// With no manager or no hero the buttons come at once, without the wait.
eng::Task NPanelRewardGui::Set_Next() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // No stage and no reward list both end as an empty optional, which counts as no hero won.
    const auto result = stage ? stage->ResultGameData().result_reward_datas() : std::nullopt;
    const bool hero = result && std::any_of(result->begin(), result->end(), [](const NetRewardData& reward) {
        return reward.RewardReposit == Reposit::CardInven;
    });
    if (!manager || !hero) {
        SetActive_ButtonContainer(true);
        co_return;
    }
    if (m_WaitNextView > 0.0f) {
        co_await eng::Seconds(m_WaitNextView);
    }
    // The manager found before the wait may be gone by now, so it is fetched anew. Even if there
    // is none, the buttons still come up below and the player can leave.
    if (NManagerBase* still = NManagerBase::sm_BaseInstance.Get()) {
        OpenRewardDirect(*still);
    }
    SetActive_ButtonContainer(true);
}

// Gives the result two seconds on screen, then does what the next button does. That call has to
// stay the last step, because the handler stops this very task by its name.
eng::Task NPanelRewardGui::StartAdventureContinue() {
    co_await eng::Seconds(2.0f);
    OnClick_RewardNext();
}

// Runs when the panel's appearance has finished playing. Only a battle mode that is set to repeat
// moves on by itself; otherwise the panel waits for the player.
void NPanelRewardGui::OnNotify_ShowUpNext() {
    const NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get();
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (repeat && battle && repeat->IsRepeatGame(battle->GetGameMode())) {
        // The name is what OnClick_RewardNext uses to stop the task, so the two strings have to
        // match.
        StartTask(StartAdventureContinue(), "StartAdventureContinue");
    }
}

// The value is true while the troop view is on, which is when the blocks have to go, hence the
// negation. The button back follows the value itself.
void NPanelRewardGui::OnToggle_ShowDeck(bool val) {
    const bool show = !val;
    ShowBgRoot(show);
    ShowCardInfoRoot(show);
    ShowResultInfoRoot(show);
    if (eng::SceneObject* button = m_BtnShowResult.Get()) {
        button->SetActive(val);
    }
    // The clear panel is an object of its own outside the three blocks, so it is switched directly
    // instead of fading.
    if (NPanelGameClearGui* clear = NPanelGameClearGui::sm_Instance.Get()) {
        clear->Owner().SetActive(show);
    }
}

void NPanelRewardGui::OnClick_ShowResult() {
    if (eng::GuiToggle* toggle = m_TgShowDeck.Get()) {
        toggle->Set(false);  // the toggle's handler brings the blocks back
    }
    // Also covers a panel without the toggle, where no handler would hide the button.
    if (eng::SceneObject* button = m_BtnShowResult.Get()) {
        button->SetActive(false);
    }
}

namespace {

// A block fades from where its panel stands now to shown (1) or hidden (0).
void FadeBlock(eng::GuiTweenAlpha* tween, bool show) {
    if (!tween) {
        return;
    }
    // Starting from the present alpha lets a fade be reversed halfway: a block at 0.4 goes from
    // 0.4 back to 1 without a jump. With no panel to read, the fade starts from the opposite end.
    const eng::GuiPanel* panel = tween->Owner().GetComponent<eng::GuiPanel>();
    tween->SetFrom(panel ? panel->Alpha() : (show ? 0.0f : 1.0f));
    tween->SetTo(show ? 1.0f : 0.0f);
    // The ends are set before the rewind so that it starts from the new ones. Enabling comes last,
    // because the template creates these fades switched off.
    tween->ResetToBeginning();
    tween->SetEnabled(true);
}

}  // namespace

void NPanelRewardGui::ShowBgRoot(bool show) {
    FadeBlock(m_TwAlphaBgRoot.Get(), show);
}

// In the template this is the troop's row, which lies inside the result block and has a fade of
// its own.
void NPanelRewardGui::ShowCardInfoRoot(bool show) {
    FadeBlock(m_TwAlphaCardInfoRoot.Get(), show);
}

void NPanelRewardGui::ShowResultInfoRoot(bool show) {
    FadeBlock(m_TwAlphaResultInfoRoot.Get(), show);
}

// Chooses the way on: the reward presentation if there is something to present, else the
// wave-clear cut scene, else the lobby. Both the button and the timed continue end up here.
void NPanelRewardGui::OnClick_RewardNext() {
    // A press during the two-second wait must not be followed by a second, automatic one.
    StopTask("StartAdventureContinue");
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const auto result = stage ? stage->ResultGameData().result_reward_datas() : std::nullopt;
    bool presents = false;
    if (result) {
        std::int32_t clear = 0;
        std::int32_t drop = 0;
        stage->ResultGameData().GetResultGold(clear, drop);
        // Gold counts by its clear and drop amounts, not by its entries. Of the other kinds only
        // the listed ones open the presentation; a result of account experience alone goes
        // straight on.
        presents = clear > 0 || drop > 0 ||
                   std::any_of(result->begin(), result->end(), [](const NetRewardData& reward) {
                       switch (reward.RewardReposit) {
                           case Reposit::CardInven:
                           case Reposit::ItemInven:
                           case Reposit::RubyInven:
                           case Reposit::HonorInven:
                           case Reposit::CrystalInven:
                               return true;
                           default:
                               return false;
                       }
                   });
    }
    // With something to present the method ends here, even if there is no battle to open the
    // presentation on, so the lobby change below is not reached.
    if (presents) {
        if (battle) {
            OpenRewardDirect(*battle);
        }
        return;
    }
    if (!battle) {
        return;
    }
    // Relies on the order of the game states: the cut scene is taken only from the clear state or
    // a later one, and only if the battle has one. The return keeps the lobby change from cutting
    // it off.
    if (battle->GetGameState() >= NGameState::NGameState_GameClear && battle->ExistWaveClearCutScene()) {
        battle->SetGameState(NGameState::NGameState_WaveClearCutScene);
        return;
    }
    battle->ChangeToLobby();
}

// Puts a counter on the label's own object and binds the two, since the counter needs a label to
// write to. Troop cards use it as well as the panel's own lines.
NUINumberCounter* NPanelRewardGui::AddCounter(eng::SceneObject& parent, const char* name, float y) {
    eng::GuiLabel* label = NMessageBoxSlots::AddLabel(parent, name, y);
    auto* counter = label->Owner().AddComponent<NUINumberCounter>();
    counter->m_Label = eng::Ref<eng::GuiLabel>(label);
    return counter;
}

void NPanelRewardGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelRewardGui>();
        BuildPanel(root, *panel);
        // The panel's appearance: when it has played, an endless run moves on by itself.
        eng::SceneObject* showUp = eng::SceneObject::Create("ShowUp", &root);
        showUp->AddComponent<eng::GuiPanel>();
        // Nothing hangs below this object, so the fade serves as a timer of 0.3 seconds. It
        // ignores the time scale and thus takes equally long whatever speed the battle ran at.
        auto* appear = showUp->AddComponent<eng::GuiTweenAlpha>();
        appear->SetFrom(0.0f);
        appear->SetTo(1.0f);
        appear->SetDuration(0.3f);
        appear->SetIgnoreTimeScale(true);
        // The handler is bound by its name, so renaming the method means changing this string too.
        appear->onFinished.emplace_back(panel, "OnNotify_ShowUpNext");
    });
}

// Creates the panel's objects under the root and stores a reference to each part the fill methods
// use. A part left unbound is skipped by those methods, so a missing binding shows as an empty
// spot and not as an error.
void NPanelRewardGui::BuildPanel(eng::SceneObject& root, NPanelRewardGui& panelRef) {
    {
        NPanelRewardGui* panel = &panelRef;
        NMessageBoxSlots::BuildFrame(root, *panel, 900, 600);
        panel->m_StageName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "StageName", 260.0f));
        panel->m_GamePlayTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "GamePlayTime", 220.0f));
        // The three blocks the troop view fades away, each a panel with its fade.
        const auto block = [](eng::SceneObject& parent, const char* name, eng::Ref<eng::GuiTweenAlpha>& fade) {
            eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
            object->AddComponent<eng::GuiPanel>();
            auto* tween = object->AddComponent<eng::GuiTweenAlpha>();
            tween->SetDuration(0.2f);
            tween->SetIgnoreTimeScale(true);
            // Off until FadeBlock gives it its ends; enabled here, it would play as soon as the
            // panel appears.
            tween->SetEnabled(false);
            fade = eng::Ref<eng::GuiTweenAlpha>(tween);
            return object;
        };
        block(root, "BgRoot", panel->m_TwAlphaBgRoot);
        eng::SceneObject* result = block(root, "ResultInfo", panel->m_TwAlphaResultInfoRoot);
        // The result block is the one SetRewardContainerActive switches, so what is to appear with
        // the results has to be created below it.
        panel->m_RewardContainers.emplace_back(result);
        panel->m_UserLv = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*result, "UserLv", 180.0f));
        eng::SceneObject* expBar = eng::SceneObject::Create("UserExpSlider", result);
        auto* tween = expBar->AddComponent<NTweenProgress>();
        tween->m_Slider = eng::Ref<eng::GuiProgressBar>(expBar->AddComponent<eng::GuiSlider>());
        tween->m_Label_Progress =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*expBar, "Percent", 0.0f));
        panel->m_UserExpSlider = eng::Ref<NTweenProgress>(tween);
        eng::SceneObject* levelUp = eng::SceneObject::Create("UserLevelUp", result);
        panel->m_UserLevelUpObj = eng::Ref<eng::SceneObject>(levelUp);
        const auto counter = [](eng::SceneObject& parent, const char* name, float y,
                                eng::Ref<NUINumberCounter>& field) {
            field = eng::Ref<NUINumberCounter>(AddCounter(parent, name, y));
        };
        counter(*result, "AddUserExp", 140.0f, panel->m_AddUserExp);
        counter(*result, "DefaultRewardGold", 100.0f, panel->m_DefaultRewardGold);
        eng::SceneObject* tax = eng::SceneObject::Create("GuildTax", result);
        panel->m_GuildTaxObject = eng::Ref<eng::SceneObject>(tax);
        // Placed under the tax object, so that hiding it for a player without a guild takes the
        // number along.
        counter(*tax, "TaxGold", 60.0f, panel->m_TaxGold);
        counter(*result, "BonusGold", 20.0f, panel->m_BonusGold);
        counter(*result, "InTotalGold", -20.0f, panel->m_InTotalGold);
        // Nested in the result block: the hero widgets count as active in the hierarchy only while
        // that block is shown.
        eng::SceneObject* deck = block(*result, "RewardDeck", panel->m_TwAlphaCardInfoRoot);
        for (int slot = 0; slot < kTroopSlots; ++slot) {
            eng::SceneObject* card = eng::SceneObject::Create(fmt::format("Card_{}", slot), deck);
            auto* widget = card->AddComponent<NCardBattleRewardGui>();
            widget->TxLevel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*card, "TxLevel", 40.0f));
            widget->m_AddExpCounter = eng::Ref<NUINumberCounter>(AddCounter(*card, "AddExp", 0.0f));
            eng::SceneObject* bar = eng::SceneObject::Create("ExpSlider", card);
            widget->m_ExpSlider = eng::Ref<eng::GuiSlider>(bar->AddComponent<eng::GuiSlider>());
            eng::SceneObject* levelUp = eng::SceneObject::Create("LevelUp", card);
            levelUp->SetActive(false);
            widget->m_LevelUpObj = eng::Ref<eng::SceneObject>(levelUp);
            eng::SceneObject* death = eng::SceneObject::Create("Death", card);
            death->SetActive(false);
            widget->m_spDeath = eng::Ref<eng::SceneObject>(death);
            // Cards start hidden, and Set_RewardDeckGui shows those it finds a hero for. The order
            // of this list is the order of the deck's slots.
            card->SetActive(false);
            panel->m_RewardDeck.emplace_back(widget);
        }
        eng::SceneObject* list = eng::SceneObject::Create("RewardGrid", result);
        panel->m_Grid = eng::Ref<eng::GuiGrid>(list->AddComponent<eng::GuiGrid>());
        NMessageBoxSlots::AddButton(root, "Btn_Statistic", 100.0f, -250.0f, panel, "OnClick_ShowStatistic",
                                    "Label", "Label_Statistic");
        NMessageBoxSlots::AddButton(root, "Btn_Next", 300.0f, -250.0f, panel, "OnClick_RewardNext", "Label");
        eng::GuiToggle* showDeck = NMessageBoxSlots::AddToggle(root, "Tg_ShowDeck", -300.0f, -250.0f, 0);
        // The handler holds references to the panel and the toggle and tests both, so a change
        // that arrives after either is gone does nothing.
        showDeck->onChange.emplace_back([panel = eng::Ref<NPanelRewardGui>(panel),
                                         toggle = eng::Ref<eng::GuiToggle>(showDeck)] {
            if (panel && toggle) {
                panel->OnToggle_ShowDeck(toggle->Value());
            }
        });
        panel->m_TgShowDeck = eng::Ref<eng::GuiToggle>(showDeck);
        NMessageBoxSlots::AddLabel(showDeck->Owner(), "Label_ShowDeck", 0.0f)->Owner().AddComponent<NLocalize>()->key =
            "Label_ShowDeck";
        eng::GuiButton* showResult = NMessageBoxSlots::AddButton(root, "Btn_ShowResult", -100.0f, -250.0f, panel,
                                                                 "OnClick_ShowResult", "Label_ShowResult");
        panel->m_BtnShowResult = eng::Ref<eng::SceneObject>(&showResult->Owner());
        eng::SceneObject* lobbyNotify = eng::SceneObject::Create("LobbyNotify", &root);
        panel->m_LobbyNotify = eng::Ref<eng::SceneObject>(lobbyNotify);
        // The victory or defeat banner is added to the root, outside the blocks, so the troop
        // view's fades do not drive it.
        NVictoryOrDefeatDirectGui::AddTo(root);
        // The button row has its own template. If that is not registered, the reference stays
        // empty and SetActive_ButtonContainer has no effect.
        if (auto buttons = NObjectTemplate::Find(NGameResultButtonContainer::kPath)) {
            eng::SceneObject* row = buttons->Instantiate(&root);
            panel->m_ButtonContainer =
                eng::Ref<NGameResultButtonContainer>(row->GetComponent<NGameResultButtonContainer>());
        }
    }
}

// Prepares the screen for a mode's own result: the clear panel closes, the battle camera goes off,
// the music changes and the play time is written. Each step is skipped if its object is missing.
void NPanelRewardGui::OpenModeResult(const std::shared_ptr<eng::AudioClip>& music) {
    if (NPanelGameClearGui* clear = NPanelGameClearGui::sm_Instance.Get()) {
        // Closed through its own handler, not just hidden, so that the effects attached to it are
        // switched on to end themselves.
        clear->OnClick_Close();
    }
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        if (NMainCamera* camera = battle->m_MainCamera.Get()) {
            camera->Owner().SetActive(false);
        }
    }
    // Without a clip the music now playing goes on.
    if (NAudioManager* audio = NAudioManager::sm_Instance.Get(); audio && music) {
        audio->PlayMusic(music);
    }
    Set_GameTimerGui();
}
