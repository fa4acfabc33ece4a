/*
 * Plays the rewards of an ended battle one entry at a time: dropped gold first, then items, rubies
 * and heroes. Start empties the screen and launches ShowRewardCard, which sorts the result into
 * four lists and runs ShowStage for those that hold something. Stages and input meet in one flag,
 * m_NextSignal: ShowNextButton lowers it to make the stage wait or raises it to let it pass, and
 * OnNextSignal raises it on a press or when the repeat timer runs out. EndPresentation then swaps
 * the next button for the row of result buttons. The rest builds the screen and its effects in
 * code and registers them as templates.
 */
#include "client/battle/screen/results/NGameRewardDirectGui.h"

#include "client/base/NConfigManager.h"
#include "client/app/NMainCamera.h"
#include "client/data/NWornItemType.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerFigure.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/screen/results/NPanelRewardGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NUINumberCounter.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NResultGameData.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/text/TextFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

using Reposit = NRewardReposit;
using Mask = NGameRewardDirectGui::RewardMask;

constexpr int kRankMarks = 6;
// The stages' effects and the hero's model go with the battle's load step.
constexpr GameLoad::CachingType kRewardCaching = GameLoad::CachingType::Mortality_LoadStep;

// Null when there is no data manager or no such row, so callers test the result. Gold and rubies
// are looked up here as well: their RewardIndex leads to an item row that supplies the name,
// colour and grade.
std::shared_ptr<const NItemData> ItemRow(std::uint32_t index) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? std::shared_ptr<const NItemData>(data->FindItemData(index)) : nullptr;
}

// Inline label markup: the hex colour in brackets opens the colour and [-] closes it, so the
// colour stays on this text.
std::string Coloured(const eng::Color& colour, const std::string& text) {
    return fmt::format("[{}]{}[-]", NUtil::ToRGBHex(colour), text);
}

}  // namespace

void NGameRewardDirectGui::Awake() {
    sm_Instance = eng::Ref<NGameRewardDirectGui>(this);
}

void NGameRewardDirectGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Cleared only while it still points here. A newer screen may have taken sm_Instance in its
    // own Awake before this one is destroyed, and it must keep it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGameRewardDirectGui::Start() {
    NGuiBase::Start();
    NSession::SetTimeScale(NConstantsCS::GameSetting::DefAcceleration);
    // The presentation stands alone over the ended battle: its field is no longer seen.
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        if (NMainCamera* camera = battle->m_MainCamera.Get()) {
            camera->Owner().SetActive(false);
        }
    }
    // The camera is looked up a second way, so that it is turned off even when no battle manager
    // is left to reach it through.
    if (NMainCamera* camera = NUtil::GetMainCameraSystem()) {
        camera->Owner().SetActive(false);
    }
    // None matches no entry of the group table, so this call hides all four groups.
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
    for (const eng::Ref<eng::GuiTweenAlpha>* fade : {&m_TwAlphaItem, &m_TwAlphaRuby}) {
        if (eng::GuiTweenAlpha* tween = fade->Get()) {
            tween->SetEnabled(false);
        }
    }
    // Both switch buttons stand on the same spot, so just one may show: the one that leads to the
    // view not in use. With the simple view set, that is the detail button.
    const bool simple = NConfigManager::SimpleReward();
    if (eng::SceneObject* button = m_BtnShowSimpleObj.Get()) {
        button->SetActive(!simple);
    }
    if (eng::SceneObject* button = m_BtnShowDetailObj.Get()) {
        button->SetActive(simple);
    }
    ShowAnotherGui(false);
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // Started last, when the screen is already in its empty state. The task keeps this pointer
    // into the stage instance across its waits, so the result has to stay in place until the
    // presentation ends. Without a stage it gets null and closes the screen.
    StartTask(ShowRewardCard(stage ? &stage->ResultGameData() : nullptr));
}

// Shows the group of one content and hides the others in the same pass, so two stages are never
// seen together. A group that was not built is skipped.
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

// Appends to the four lists and never clears them, so it can be called for the main rewards and
// again for the event rewards. One pass per kind keeps the order of the source within a kind.
// Rewards of a kind not named here, and gold that was not dropped, are left out of the
// presentation.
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
        // The reposit is compared along with the index because, from the second call on, the list
        // also holds honor, crystal and diamond entries, whose index could equal an item's.
        auto same = std::find_if(items.begin(), items.end(), [&](const NetRewardData& held) {
            return held.RewardReposit == Reposit::ItemInven && held.RewardIndex == reward.RewardIndex;
        });
        // Countable items merge into one entry, also across the two calls: 3 of an item in the
        // main list and 2 in the event list become one entry of 5. Items that are not countable
        // keep an entry each, as does an index without a row, since nothing tells whether it may
        // be merged.
        if (row && row->IsCountItem() && same != items.end()) {
            same->RewardCount += reward.RewardCount;
        } else {
            items.push_back(reward);
        }
    }
    // These three share the item stage. The outer loop runs over the kinds, so honor comes before
    // crystal and crystal before diamond, whatever their order in the source.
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

// Tells whether a reward of one of the asked kinds is there. A kind counts only if it is in both
// chekBitMask and m_RewardBitMask, so a kind missing from the member is never found. A null list
// answers false, which lets the caller pass without waiting.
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
            // Gold is judged by the dropped total of the result instead of by the list, because
            // the list may hold gold that was not dropped and has no entry in the presentation.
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

// Runs the whole presentation from sorting to the button row. The four lists live in this
// coroutine's frame, which is what allows ShowStage to take them by reference: each stage is
// awaited to its end before the frame goes on. A null result closes the screen at once and never
// reaches EndPresentation.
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
    // The look-ahead after a stage's last entry: whether a later stage follows in the main list. Gold entries
    // go on by themselves, only the last may wait; the last hero never waits: nothing follows the heroes.
    const auto afterLast = [this, main](std::vector<RewardMask> follows) {
        // The lambda owns its copy of the kinds, since the parameter is gone once afterLast
        // returns. With two items and nothing to follow, the first item waits for a press and the
        // second passes straight on to the end.
        return [this, main, follows = std::move(follows)](std::size_t, bool last) {
            return !last || NextRewardCheck(follows, main);
        };
    };
    const std::vector<RewardMask> afterGold = {Mask::Card, Mask::Item, Mask::Ruby, Mask::Honor, Mask::Crystal};
    const std::vector<RewardMask> afterItems = {Mask::Card, Mask::Ruby};
    const std::vector<RewardMask> afterRubies = {Mask::Card};
    const Stage goldStage{NRewardContent::Gold, kGoldEffectPath, true,          &m_GoldEffSpawn,
                          &m_GoldPanel,         &m_TwAlphaGold,  &m_CutsceneGold};
    const Stage itemStage{NRewardContent::Item, kItemEffectPath, false,         &m_ItemEffSpawn,
                          &m_ItemPanel,         &m_TwAlphaItem,  &m_CutsceneItem};
    const Stage rubyStage{NRewardContent::Ruby, kRubyEffectPath, true,          &m_RubyEffSpawn,
                          &m_RubyPanel,         &m_TwAlphaRuby,  &m_CutsceneRuby};
    const Stage heroStage{NRewardContent::Player, kCardEffectPath, true, &m_PlayerEffSpawn,
                          nullptr,                nullptr,         &m_CutscenePlayer};
    // With three gold entries and an item to follow, the first two pass without a stop and the
    // third waits. The kinds are held by reference here, which works because afterGold lives in
    // this frame for as long as the stages run.
    const std::function<bool(std::size_t, bool)> goldNext = [this, main, &afterGold](std::size_t, bool last) {
        return last && NextRewardCheck(afterGold, main);
    };
    const std::function<bool(std::size_t, bool)> heroNext = [](std::size_t, bool last) { return !last; };
    if (!golds.empty()) {
        co_await ShowStage(goldStage, golds, goldNext, drop);
    }
    if (!items.empty()) {
        co_await ShowStage(itemStage, items, afterLast(afterItems), drop);
    }
    if (!rubys.empty()) {
        co_await ShowStage(rubyStage, rubys, afterLast(afterRubies), drop);
    }
    if (!cards.empty()) {
        co_await ShowStage(heroStage, cards, heroNext, drop);
    }
    EndPresentation(*result);
}

// Plays one list of entries under one stage description. The stage holds pointers to the member
// references instead of the objects, so each use looks the object up again and meets null if it
// has gone in the meantime. wantNext gets the entry's position and whether it is the last, and
// decides if the next button is shown.
eng::Task NGameRewardDirectGui::ShowStage(Stage stage, const std::vector<NetRewardData>& entries,
                                          std::function<bool(std::size_t, bool)> wantNext,
                                          std::int32_t dropGold) {
    ShowRenderObj(stage.content);
    std::shared_ptr<const NObjectTemplate> effect;
    // Loaded once for the whole stage and kept in this frame, then instantiated for each entry. If
    // nothing is loaded the pointer stays null and the entries play without a new effect.
    co_await LoadTemplate(stage.effectPath, true, effect);
    if (eng::SceneObject* caption = m_CaptionObj.Get()) {
        // Of the four stages only the item stage asks for no caption. The caption object is
        // touched when it has to be shown or is still showing from an earlier stage.
        if (stage.caption || caption->ActiveSelf()) {
            caption->SetActive(stage.caption);
        }
    }
    m_ContinueDelay = 0.0f;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The effect has to exist before the entry is built: BuildItem looks for its widget and
        // count label inside the spawned object.
        SpawnEffect(stage.spawn->Get(), effect.get());
        // The panel goes to full transparency before the build, so that the change from the last
        // entry to this one is not seen. The fade below brings it back. The hero stage has neither
        // panel nor fade, hence the null tests.
        if (eng::GuiPanel* panel = stage.panel ? stage.panel->Get() : nullptr) {
            panel->SetAlpha(0.0f);
        }
        eng::GuiTweenAlpha* fade = stage.fade ? stage.fade->Get() : nullptr;
        if (fade) {
            fade->SetEnabled(false);
        }
        co_await BuildEntry(stage.content, entries[i]);
        if (stage.content == NRewardContent::Gold) {
            // The chest opens again over the built entry, under the total of the dropped gold.
            SpawnEffect(stage.spawn->Get(), effect.get());
            // Must follow BuildEntry, which has just set the caption to the name of the gold's
            // item row. The sum is the total, not this entry's share: with 350 dropped in two
            // entries, both show 350.
            SetCaptionString(eng::TextFormat::Format(NUtil::Localize("Format_GoldAdd"),
                                                     NUtil::GetMoneyString(dropGold, 0)));
        }
        if (eng::CutScene* cutscene = stage.cutscene->Get()) {
            // Stopped first, because the cut-scene of the entry before may still be running when
            // the player moves on quickly.
            cutscene->Stop();
            cutscene->Play();
        }
        if (fade) {
            fade->ResetToBeginning();
            fade->PlayForward();
        }
        ShowNextButton(wantNext(i, i + 1 == entries.size()));
        // Each entry gets the full waiting time of an endless repeat, counted from the moment it
        // is ready and not from the start of its loading.
        m_ContinueDelay = 0.0f;
        co_await WaitNextSignal();
    }
}

// Hands the loaded template back through the reference, so the caller's variable must live until
// this task ends; awaiting it at once, as the callers here do, ensures that. Without a loader the
// variable is left as it was, and callers start it as null.
eng::Task NGameRewardDirectGui::LoadTemplate(std::string path, bool keep,
                                             std::shared_ptr<const NObjectTemplate>& loaded) {
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    if (!loader) {
        co_return;
    }
    std::function<void(std::shared_ptr<const NObjectTemplate>)> take =
        [&loaded](std::shared_ptr<const NObjectTemplate> made) { loaded = std::move(made); };
    co_await loader->Load_Asset<NObjectTemplate>(std::move(path), take, false, keep, kRewardCaching);
}

eng::Task NGameRewardDirectGui::BuildEntry(NRewardContent content, const NetRewardData& entry) {
    switch (content) {
        case NRewardContent::Gold:
            co_await BuildGold(entry);
            break;
        case NRewardContent::Item:
            co_await BuildItem(entry);
            break;
        case NRewardContent::Ruby:
            co_await BuildRuby(entry);
            break;
        case NRewardContent::Player:
            co_await BuildPlayer(entry);
            break;
        default:
            break;
    }
}

// Keeps at most one effect alive by destroying the last one before the new one is made. Without a
// template it returns early and the last effect stays. Position and layer are set only when there
// is a spawn point to stand on.
void NGameRewardDirectGui::SpawnEffect(eng::SceneObject* spwanObj, const NObjectTemplate* effectPrefab) {
    if (!effectPrefab) {
        return;
    }
    if (eng::SceneObject* old = m_SpawnEffObj.Get()) {
        eng::World::Destroy(old);
    }
    eng::SceneObject* spawned = effectPrefab->Instantiate(spwanObj);
    m_SpawnEffObj = eng::Ref<eng::SceneObject>(spawned);
    if (spawned && spwanObj) {
        spawned->SetLocalPosition(eng::Vector3{0.0f});
        NUtil::SetLayer(spwanObj, eng::Layers::NameToLayer(m_CameraLayer), "");
    }
}

// Switches the other branches under the GUI camera on or off. The branch this screen hangs under
// is spared, since turning it off would hide the presentation along with the rest.
void NGameRewardDirectGui::ShowAnotherGui(bool bShow) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* camera = manager ? manager->UI_Cam() : nullptr;
    if (!camera) {
        return;
    }
    for (int i = 0; i < camera->ChildCount(); ++i) {
        eng::SceneObject* child = camera->GetChild(i);
        if (child && !Owner().IsChildOf(child)) {
            child->SetActive(bShow);
        }
    }
}

void NGameRewardDirectGui::OnClick_ShowDetailReward() {
    // The answer is bound by method name, so renaming _ToDetailReward means changing this string
    // as well. The setting changes only on the yes answer.
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Label_To_DetailReward"),
                                          NMessageBoxSlots::MakeRecord(this, "_ToDetailReward"), std::nullopt);
}

void NGameRewardDirectGui::OnClick_ShowSimpleReward() {
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Label_To_SimpleReward"),
                                          NMessageBoxSlots::MakeRecord(this, "_ToSimpleReward"), std::nullopt);
}

// Changes the stored setting and hides the pressed button without bringing up the opposite one.
// The stages already running do not read the setting.
void NGameRewardDirectGui::_ToDetailReward() {
    NConfigManager::SetSimpleReward(false);
    if (eng::SceneObject* button = m_BtnShowDetailObj.Get()) {
        button->SetActive(false);
    }
}

void NGameRewardDirectGui::_ToSimpleReward() {
    NConfigManager::SetSimpleReward(true);
    if (eng::SceneObject* button = m_BtnShowSimpleObj.Get()) {
        button->SetActive(false);
    }
}

// Closes the presentation. The notice about excess bonus opens first, then the controls change
// hands, and the tutorial step comes last, when the button row is already up.
void NGameRewardDirectGui::EndPresentation(const NResultGameData& result) {
    if (result.m_IsBonusExcess) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_HeroMaxLevelBonusExcess"), nullptr, "");
    }
    // Has to be hidden before the row takes over: while it shows, OnNextSignal treats a press as a
    // request for the next entry and never gets to leaving the battle.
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

// Polls the flag once per frame. If ShowNextButton has already raised it, the loop is not entered
// and the stage goes on within the same frame.
eng::Task NGameRewardDirectGui::WaitNextSignal() {
    while (!m_NextSignal) {
        ContinueCheck();
        // ContinueCheck may just have raised the flag, and this test saves waiting one more frame
        // for it.
        if (m_NextSignal) {
            break;
        }
        co_await eng::NextFrame{};
    }
}

// The reward is taken by value, as in the other build tasks: the copy lives in the coroutine's own
// frame and does not depend on the caller's list.
eng::Task NGameRewardDirectGui::BuildGold(NetRewardData reward_data) {
    if (ShowWealth(reward_data, m_UpdateGoldInfo.Get(), m_TxGoldCount.Get())) {
        co_await eng::NextFrame{};
    }
}

eng::Task NGameRewardDirectGui::BuildRuby(NetRewardData reward_data) {
    if (ShowWealth(reward_data, m_UpdateRubyInfo.Get(), m_TxRubyCount.Get())) {
        co_await eng::NextFrame{};
    }
}

// Shared by gold and rubies, which differ only in widget and counter. False means the item row is
// missing and nothing was changed, so the caller does not wait a frame for the widgets to settle.
bool NGameRewardDirectGui::ShowWealth(const NetRewardData& reward_data, NUpdateItemInfo* widget,
                                      NUINumberCounter* counter) {
    const auto row = ItemRow(reward_data.RewardIndex);
    if (!row) {
        return false;
    }
    if (widget) {
        widget->SetItem_Data(row);
    }
    SetCaptionString(Coloured(row->GetItemGradeColor(), row->GetItemNameNS()));
    if (counter) {
        // A permanent item has no meaningful amount, so its counter is emptied instead of keeping
        // the number of the entry before.
        if (row->m_ItemUseType == NItemUseType::Permanent) {
            counter->SetText("");
        } else {
            counter->SetNumber(reward_data.RewardCount);
        }
    }
    ShowRank(row->m_ItemGrade);
    return true;
}

// Draws the entry on the effect spawned just before, which is why ShowStage spawns first and
// builds second. If no effect is there, the widget and label already held by the screen are used.
eng::Task NGameRewardDirectGui::BuildItem(NetRewardData reward_data) {
    const auto row = ItemRow(reward_data.RewardIndex);
    if (!row) {
        co_return;
    }
    // The chest carries its own item widget: the entry is drawn on the spawned effect.
    if (eng::SceneObject* effect = m_SpawnEffObj.Get()) {
        NUpdateItemInfo* carried = effect->GetComponentInChildren<NUpdateItemInfo>(true);
        // Replaced at each entry, because the widget of the last entry was destroyed with its
        // effect.
        m_UpdateItemInfo = eng::Ref<NUpdateItemInfo>(carried);
        if (carried) {
            // A graded item has its count written to TxCount, one of grade 0 to TxGrad. If the
            // chosen label is missing, the label held so far stays in use.
            const eng::Ref<eng::GuiLabel>& label = row->m_ItemGrade > 0 ? carried->TxCount : carried->TxGrad;
            if (label) {
                m_TxItemCount = label;
            }
        }
    }
    if (NUpdateItemInfo* widget = m_UpdateItemInfo.Get()) {
        widget->SetItem_Data(row);
    }
    // Weapon, Armor, Gloves, Shose, Ring and Necklace carry their grade before the name.
    const bool equipment = IsWornItemType(row->m_ItemType);
    // A ring therefore reads as grade name, space, item name, while an item that is not worn shows
    // its name alone. The colour of the grade is put around the whole.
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

// Builds the hero in steps that can fail one by one. Without a row nothing changes; without a
// model the caption and rank are already set, but the card and the figure keep what they showed
// before. In both cases the stage carries on with its wait.
eng::Task NGameRewardDirectGui::BuildPlayer(NetRewardData reward_data) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto row = data ? data->FindCardData(reward_data.RewardIndex) : NRowRef<NCardData>();
    if (!row) {
        co_return;
    }
    SetCaptionString(Coloured(row->GetCardGradeColor(), row->GetCardNameNS()));
    ShowRank(row->m_InitGrade);
    // The model is not kept: each hero of the stage is a model of its own.
    std::shared_ptr<const NObjectTemplate> model;
    // Awaited before the card and the figure are touched, so both change together once the model
    // is there and not while it is still loading.
    co_await LoadTemplate(row->GetModelPath(false, false), false, model);
    if (!model) {
        eng::Log::Warning("BuildPlayer model null");
        co_return;
    }
    if (eng::SceneObject* group = m_PlayerRenderObj.Get()) {
        group->SetActive(true);
    }
    if (NUpdateCardInstInfo* card = m_RewardCardInfo.Get()) {
        card->SetCard_Data(std::shared_ptr<const NCardData>(row));
        card->StartUpdateByCardInstCo();
    }
    if (NPlayer* figure = m_RewardPlayer.Get()) {
        // The figure needs a card instance, but the reward brings only an index, so a fresh
        // instance is made from the card index for this showing.
        figure->BuildPlayer(std::make_shared<NCardInstance>(static_cast<int>(row->m_CardIndex)), false, model,
                            false);
        NPlayerFigure::ShowAtFull(*figure);
    }
    co_await eng::NextFrame{};
}

// One press has two meanings, told apart by what is on screen. While the next button shows, it
// releases the waiting stage; once the result row is up, it leaves the battle through
// ChangePreStage. In between, for example while an entry loads behind a hidden button, it does
// nothing.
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

// Decides whether the coming WaitNextSignal stops. Showing the button lowers the flag so that the
// stage waits for a press; hiding it raises the flag so that the wait ends at once.
void NGameRewardDirectGui::ShowNextButton(bool bShow) {
    eng::SceneObject* next = m_NextSignalButtonObj.Get();
    if (next && bShow) {
        m_NextSignal = false;
        next->SetActive(true);
        if (eng::GuiPanel* panel = m_NextPanel.Get()) {
            // Starts from nothing at each showing, so the button fades in again for every entry
            // that waits.
            panel->SetAlpha(0.0f);
        }
        if (eng::GuiTweenAlpha* fade = m_TwAlphaNext.Get()) {
            fade->ResetToBeginning();
            fade->PlayForward();
        }
        return;
    }
    if (next) {
        next->SetActive(false);
    }
    // Also reached when the button is wanted but does not exist. Nobody could press it then, and
    // with the flag lowered the stage would wait forever.
    m_NextSignal = true;
}

// Presses next by itself during an endless repeat, so the rewards run through without the player.
// Outside a repeat the delay is not counted and only a press moves on. It is called from the wait
// loop alone, so loading time does not add up here.
void NGameRewardDirectGui::ContinueCheck() {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!battle || !NRepeatGameInven::Repeating(battle->GetGameMode())) {
        return;
    }
    m_ContinueDelay += eng::Time::DeltaTime();
    if (m_ContinueDelay > m_ContinueTime && !m_NextSignal) {
        // Goes through the same entry point as a press, so the timer too needs the next button to
        // be showing to release the stage.
        OnNextSignal();
    }
}

// Lights one mark fewer than the rank: rank 3 lights the first two marks, while ranks 1 and 0
// light none, which is how Start clears the row. Marks go by child order, so the grid must hold
// nothing but marks.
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

namespace {

eng::SceneObject* Group(eng::SceneObject& parent, const char* name, eng::Ref<eng::SceneObject>& field) {
    eng::SceneObject* made = eng::SceneObject::Create(name, &parent);
    field = eng::Ref<eng::SceneObject>(made);
    return made;
}

// A stage's panel and its fade in from nothing over a third of a second.
eng::SceneObject* FadedPanel(eng::SceneObject& parent, const char* name, eng::Ref<eng::GuiPanel>& panel,
                             eng::Ref<eng::GuiTweenAlpha>& fade) {
    eng::SceneObject* made = eng::SceneObject::Create(name, &parent);
    panel = eng::Ref<eng::GuiPanel>(made->AddComponent<eng::GuiPanel>());
    auto* tween = made->AddComponent<eng::GuiTweenAlpha>();
    tween->SetFrom(0.0f);
    tween->SetTo(1.0f);
    tween->SetDuration(0.3f);
    // Left off at first, so that the fade does not run when the screen is made; ShowStage and
    // ShowNextButton start it when there is something to show.
    tween->SetEnabled(false);
    fade = eng::Ref<eng::GuiTweenAlpha>(tween);
    return made;
}

// A stage's short cut-scene, replayed at each entry.
void StageCutscene(eng::SceneObject& parent, const char* name, eng::Ref<eng::CutScene>& field) {
    auto* cutscene = eng::SceneObject::Create(name, &parent)->AddComponent<eng::CutScene>();
    cutscene->SetDuration(1.0f);
    field = eng::Ref<eng::CutScene>(cutscene);
}

// Makes the widget with its name label only. The count and grade labels are added by those who
// need them, as the item chest does.
NUpdateItemInfo* ItemWidget(eng::SceneObject& parent, const char* name) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    auto* widget = object->AddComponent<NUpdateItemInfo>();
    widget->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, "TxName", 20.0f));
    return widget;
}

// One stage of an item row (gold, items, rubies): its group, its effect's spawn point, its fading panel with
// the item widget, and its cut-scene; the panel, for the stage's count.
eng::SceneObject* ItemStage(eng::SceneObject& root, const std::string& stage, eng::Ref<eng::SceneObject>& group,
                            eng::Ref<eng::SceneObject>& spawn, eng::Ref<eng::GuiPanel>& panel,
                            eng::Ref<eng::GuiTweenAlpha>& fade, eng::Ref<NUpdateItemInfo>& widget,
                            eng::Ref<eng::CutScene>& cutscene) {
    // The stage name is the root of all object names: "Gold" gives GoldRenderObj, GoldEffSpawn,
    // GoldPanel, UpdateGoldInfo and CutsceneGold. The spawn point sits beside the panel and not
    // inside it, so the effect is not faded with the panel.
    eng::SceneObject* made = Group(root, (stage + "RenderObj").c_str(), group);
    Group(*made, (stage + "EffSpawn").c_str(), spawn);
    eng::SceneObject* shown = FadedPanel(*made, (stage + "Panel").c_str(), panel, fade);
    widget = eng::Ref<NUpdateItemInfo>(ItemWidget(*shown, ("Update" + stage + "Info").c_str()));
    StageCutscene(*made, ("Cutscene" + stage).c_str(), cutscene);
    return shown;
}

// Registers a template for each of the four stage effects under the path its stage loads. The
// builders run later, at each instantiation, so they capture the path and the flag by value.
void RegisterEffects() {
    const char* paths[] = {NGameRewardDirectGui::kGoldEffectPath, NGameRewardDirectGui::kItemEffectPath,
                           NGameRewardDirectGui::kRubyEffectPath, NGameRewardDirectGui::kCardEffectPath};
    for (const char* path : paths) {
        const bool carriesItem = std::string_view(path) == NGameRewardDirectGui::kItemEffectPath;
        NObjectTemplate::Register(path, "", [path, carriesItem](eng::SceneObject& root) {
            // Names the object after its file: "a/b/Chest.prefab" is cut after the last slash to
            // "Chest.prefab" and then before the first dot to "Chest". A path without a slash
            // works too, because the failed search plus one wraps to 0 and the whole path is
            // taken.
            const std::string_view file = std::string_view(path).substr(std::string_view(path).rfind('/') + 1);
            root.SetName(std::string(file.substr(0, file.find('.'))));
            root.AddComponent<eng::ParticleSystem>()->SetDuration(1.0f);
            if (carriesItem) {
                // The item chest shows the entry it opens on: the item, its count and its grade.
                NUpdateItemInfo* widget = ItemWidget(root, "UpdateItemInfo");
                // BuildItem picks one of these two labels for the count, according to the item's
                // grade.
                widget->TxCount =
                    eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(widget->Owner(), "TxCount", -20.0f));
                widget->TxGrad =
                    eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(widget->Owner(), "TxGrad", -40.0f));
            }
        });
    }
}

}  // namespace

// Both buttons are placed on the same spot and both start out as built; Start picks the one that
// stays visible.
void NGameRewardDirectGui::AddSwitchButtons(eng::SceneObject& root, NGameRewardDirectGui& direct) {
    eng::GuiButton* simple = NMessageBoxSlots::AddButton(root, "Btn_ShowSimple", -300.0f, -250.0f, &direct,
                                                         "OnClick_ShowSimpleReward", "Label_RewardView_Simple");
    direct.m_BtnShowSimpleObj = eng::Ref<eng::SceneObject>(&simple->Owner());
    eng::GuiButton* detail = NMessageBoxSlots::AddButton(root, "Btn_ShowDetail", -300.0f, -250.0f, &direct,
                                                         "OnClick_ShowDetailReward", "Label_RewardView_Detail");
    direct.m_BtnShowDetailObj = eng::Ref<eng::SceneObject>(&detail->Owner());
}

void NGameRewardDirectGui::AddButtonContainer(eng::SceneObject& root, NGameRewardDirectGui& direct) {
    // Looked up when the screen is built, so the row's template has to be registered by then. If
    // it is not, m_ButtonContainer stays empty and the screen ends its presentation without a
    // button row.
    if (auto buttons = NObjectTemplate::Find(NGameResultButtonContainer::kPath)) {
        eng::SceneObject* row = buttons->Instantiate(&root);
        direct.m_ButtonContainer =
            eng::Ref<NGameResultButtonContainer>(row->GetComponent<NGameResultButtonContainer>());
    }
}

// Registers the effects and a builder for the screen. The builder only creates the objects and
// wires the references; Start sets what is visible, so a new part that should begin hidden must be
// turned off either here or there.
void NGameRewardDirectGui::RegisterTemplate() {
    RegisterEffects();
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* direct = root.AddComponent<NGameRewardDirectGui>();
        NMessageBoxSlots::BuildFrame(root, *direct, 900, 600);
        eng::SceneObject* caption = Group(root, "CaptionObj", direct->m_CaptionObj);
        direct->m_TxCaption =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*caption, "TxCaption", 220.0f));
        const auto counter = [](eng::SceneObject& parent, const char* name, eng::Ref<NUINumberCounter>& field) {
            field = eng::Ref<NUINumberCounter>(NPanelRewardGui::AddCounter(parent, name, 0.0f));
        };

        eng::SceneObject* goldPanel = ItemStage(root, "Gold", direct->m_GoldRenderObj, direct->m_GoldEffSpawn,
                                                direct->m_GoldPanel, direct->m_TwAlphaGold,
                                                direct->m_UpdateGoldInfo, direct->m_CutsceneGold);
        counter(*goldPanel, "TxGoldCount", direct->m_TxGoldCount);
        eng::SceneObject* itemPanel = ItemStage(root, "Item", direct->m_ItemRenderObj, direct->m_ItemEffSpawn,
                                                direct->m_ItemPanel, direct->m_TwAlphaItem,
                                                direct->m_UpdateItemInfo, direct->m_CutsceneItem);
        // The count's place until the first chest is drawn: BuildItem then points m_TxItemCount,
        // and the item widget along with it, at the parts carried by the effect.
        direct->m_TxItemCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*itemPanel, "TxItemCount", 0.0f));
        eng::SceneObject* rubyPanel = ItemStage(root, "Ruby", direct->m_RubyRenderObj, direct->m_RubyEffSpawn,
                                                direct->m_RubyPanel, direct->m_TwAlphaRuby,
                                                direct->m_UpdateRubyInfo, direct->m_CutsceneRuby);
        counter(*rubyPanel, "TxRubyCount", direct->m_TxRubyCount);

        // The rewarded hero stands apart from the field, with its card and its effect.
        eng::SceneObject* player = Group(root, "PlayerRenderObj", direct->m_PlayerRenderObj);
        eng::SceneObject* stand = eng::SceneObject::Create("PlayerStage", player);
        stand->SetLocalPosition({0.0f, -12000.0f, 0.0f});
        eng::SceneObject* unit = eng::SceneObject::Create("RewardPlayer", stand);
        auto* ability = unit->AddComponent<NAbilityBase>();
        auto* figure = unit->AddComponent<NPlayer>();
        // The figure and its ability component sit on the same object, and the link is set by hand
        // here, before BuildPlayer first uses the figure.
        figure->m_Ability = eng::Ref<NAbilityBase>(ability);
        direct->m_RewardPlayer = eng::Ref<NPlayer>(figure);
        // Hangs under the stand and not directly under the group, so the effect appears where the
        // hero is, far below the rest of the screen.
        Group(*stand, "PlayerEffSpawn", direct->m_PlayerEffSpawn);
        eng::SceneObject* card = eng::SceneObject::Create("RewardCardInfo", player);
        auto* cardInfo = card->AddComponent<NUpdateCardInstInfo>();
        cardInfo->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*card, "TxName", -120.0f));
        direct->m_RewardCardInfo = eng::Ref<NUpdateCardInstInfo>(cardInfo);
        StageCutscene(*player, "CutscenePlayer", direct->m_CutscenePlayer);

        eng::SceneObject* ranks = eng::SceneObject::Create("GridRank", &root);
        direct->m_GridRank = eng::Ref<eng::GuiGrid>(ranks->AddComponent<eng::GuiGrid>());
        // Created dark and lit by position in ShowRank. The grid's child count sets the limit
        // there, so changing kRankMarks needs no change in that method.
        for (int i = 0; i < kRankMarks; ++i) {
            eng::SceneObject::Create(fmt::format("Rank_{}", i), ranks)->SetActive(false);
        }
        // The click is bound by the method's name, so OnNextSignal cannot be renamed without this
        // string.
        eng::GuiButton* next =
            NMessageBoxSlots::AddButton(root, "Btn_Next", 300.0f, -250.0f, direct, "OnNextSignal", "Label");
        direct->m_NextSignalButtonObj = eng::Ref<eng::SceneObject>(&next->Owner());
        // The fading panel is a child of the button, so hiding the button hides it too, and
        // ShowNextButton replays its fade at each showing.
        eng::SceneObject* nextPanel =
            FadedPanel(next->Owner(), "NextPanel", direct->m_NextPanel, direct->m_TwAlphaNext);
        nextPanel->SetActive(true);
        AddSwitchButtons(root, *direct);
        AddButtonContainer(root, *direct);
    });
}
