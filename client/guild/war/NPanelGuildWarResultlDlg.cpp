/*
 * Shows how one guild war ended. Open decides whether a result may be shown, finds the live dialog
 * or pushes a new one through the manager, copies the result and the ranking into it and calls
 * UpdateGui, which rewrites the widgets from those copies. The widgets come from the builder that
 * RegisterTemplate stores under kPath, the same path Open pushes. sm_Instance, set in Awake and
 * released in OnDestroy, is how Open finds a live dialog, and EndOfTheGuildWar gates the
 * end-of-war results.
 */
#include "client/guild/war/NPanelGuildWarResultlDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NUINumberCounter.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/lobby/NGuildMark.h"
#include "client/guild/war/NPanelGuildWarContributivenessRankDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NPvpInfo.h"
#include "client/modes/challenge/NChallengeTemplateParts.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace {

std::string ResultThousands(std::int64_t value) {
    return NUtil::GetMoneyString(std::to_string(value));
}

// Fills one castle's bar, percentage and damage label from the same pair of values. With 750 of
// 1000 left the bar stands at 0.75, the label reads 75% and the damage is 250; a total of 0 gives
// an empty bar, 0% and no damage.
void ShowSide(const eng::Ref<eng::GuiSlider>& slider, const eng::Ref<eng::GuiLabel>& percent,
              const eng::Ref<eng::GuiLabel>& damage, std::uint64_t remain, std::uint64_t total) {
    if (eng::GuiSlider* bar = slider.Get()) {
        // The division runs in double because an integer division would give 0 for every partly
        // damaged gate.
        bar->SetValue(total > 0 ? static_cast<float>(static_cast<double>(remain) / static_cast<double>(total))
                                : 0.0f);
    }
    NGuildScreenParts::SetText(percent, NPanelGuildWarResultlDlg::HpPercentText(remain, total));
    NGuildScreenParts::SetText(
        damage, eng::TextFormat::Format(
                    NUtil::Localize("GuildWar_TotalDamage"),
                    NUtil::GetMoneyString(std::to_string(NPanelGuildWarResultlDlg::Damage(remain, total)))));
}

}  // namespace

std::string NPanelGuildWarResultlDlg::HpPercentText(std::uint64_t remain, std::uint64_t total) {
    // 5 of 1000 is 0.5, which rounds to 0 and is then lifted to 1, so a gate that still stands
    // does not read 0%. The top end has no such rule: 999 of 1000 is 99.9 and reads 100%.
    const double ratio = total > 0 ? static_cast<double>(remain) / static_cast<double>(total) * 100.0 : 0.0;
    double shown = std::nearbyint(ratio);
    if (ratio > 0.0 && ratio < 1.0) {
        shown = 1.0;
    }
    return eng::TextFormat::Format("{0}%", static_cast<std::int64_t>(shown));
}

std::uint64_t NPanelGuildWarResultlDlg::Damage(std::uint64_t remain, std::uint64_t total) {
    // The values are unsigned, so a remain above the total must be caught first: 1000 - 1200 would
    // wrap to a huge number instead of going negative.
    return remain >= total ? 0 : total - remain;
}

void NPanelGuildWarResultlDlg::Open(bool CheckEndOfWar, const std::optional<NetGuildWarResult>& net_Result,
                                    const std::vector<NetGuildWarRankInfo>* rankList) {
    if (CheckEndOfWar && !EndOfTheGuildWar) {
        return;
    }
    // Nothing opens while a game manager exists, and a war sequence of 0 counts as no war. These
    // exits come before the flag is cleared, so an end-of-war result turned away here can still be
    // shown by a later call.
    if (NGameManager::sm_GameManager || !net_Result || net_Result->guildWarInfo.guild_war_seq == 0) {
        return;
    }
    NPanelGuildWarResultlDlg* dialog = sm_Instance.Get();
    if (!dialog) {
        // Cleared before the push, so a push that yields no dialog uses up the flag as well.
        EndOfTheGuildWar = false;
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        eng::SceneObject* made =
            manager ? manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
        dialog = made ? made->GetComponent<NPanelGuildWarResultlDlg>() : nullptr;
    }
    if (!dialog) {
        return;
    }
    // The dialog keeps its own copies, so the caller's list need not outlive the call. A null list
    // becomes an empty one, which also drops the rows data of an earlier result when the dialog is
    // reused.
    dialog->m_Result = net_Result;
    dialog->m_RankList = rankList ? *rankList : std::vector<NetGuildWarRankInfo>{};
    dialog->UpdateGui();
}

void NPanelGuildWarResultlDlg::Awake() {
    NAddScrollViewItem::Awake();
    // From here on Open refills this dialog instead of pushing a second one.
    sm_Instance = eng::Ref<NPanelGuildWarResultlDlg>(this);
}

void NPanelGuildWarResultlDlg::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    // Only the registered dialog clears the reference; otherwise an old dialog going away would
    // drop a newer one that has already registered itself.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Runs again on a reused dialog, so each conditional widget is set in both directions rather than
// only switched on. Without an own guild the name is blank and the mark gets layers 0 and 0.
void NPanelGuildWarResultlDlg::UpdateGui() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    const NetGuildWarInfo war = m_Result ? m_Result->guildWarInfo : NetGuildWarInfo{};
    // Only 1 is a win; every other value takes the losing texts, background and gold.
    const bool won = war.result == 1;
    NGuildScreenParts::Show(m_WinBg, won);
    NGuildScreenParts::Show(m_LoseBg, !won);
    NGuildScreenParts::SetText(m_lbWinLose, NUtil::Localize(won ? "Label_GuildWar_Result_Win" : "LOSE"));
    // Labels read square-bracket codes as markup, so a guild name is escaped before it goes into
    // one. The escaped form serves both the result message and the enemy's name label.
    const std::string enemyName = eng::GuiLabel::EscapeMarkup(war.enemy_guild_name);
    NGuildScreenParts::SetText(
        m_lbWinLoseResult,
        eng::TextFormat::Format(NUtil::Localize(won ? "Message_GuildWar_Win" : "Message_GuildWar_Lose"),
                                enemyName));
    ShowSide(m_usOurGateHP, m_lbOurGateHP, m_lbOurDamage, war.remain_hp, war.total_hp);
    NGuildScreenParts::SetText(m_lbOurGuildName, own ? eng::GuiLabel::EscapeMarkup(own->GuildName()) : "");
    if (NGuildMark* mark = m_OurGuildMark.Get()) {
        mark->InitGuildMark(
            own ? std::vector<int>{own->BaseInfo().guild_mark_layer1, own->BaseInfo().guild_mark_layer2}
                : std::vector<int>{0, 0});
    }
    ShowSide(m_usEnemyGateHP, m_lbEnemyGateHP, m_lbEnemyDamage, war.enemy_remain_hp, war.enemy_total_hp);
    NGuildScreenParts::SetText(m_lbEnemyGuildName, enemyName);
    if (NGuildMark* mark = m_EnemyGuildMark.Get()) {
        mark->InitGuildMark(std::vector<int>{war.enemy_guild_mark_layer1, war.enemy_guild_mark_layer2});
    }
    // Tier and group are both looked up from the points shown below, so the three agree with each
    // other.
    const Tier tier = NDataManager::FindGuildWarTierByLP(war.guild_war_lp);
    const TierGroup group = NDataManager::FindGuildWarTierGroupByLP(war.guild_war_lp);
    NGuildScreenParts::SetText(m_lbTier, NUtil::Localize("TierGroup_" + eng::EnumToString(group)));
    NGuildScreenParts::SetText(m_lbTierPoint, ResultThousands(war.guild_war_lp));
    std::string change;
    // A gain of 20 becomes "([00ff00]+20[ffffff])" and a loss of 20 "([ff0000]-20[ffffff])": the
    // plus is part of the colour text, while the minus comes with the number. No change gives an
    // empty text, which wipes that of an earlier result.
    if (war.guild_war_get_lp != 0) {
        change =
            eng::TextFormat::Format("({0}{1}[ffffff])", war.guild_war_get_lp < 0 ? "[ff0000]" : "[00ff00]+",
                                    ResultThousands(war.guild_war_get_lp));
    }
    NGuildScreenParts::SetText(m_lbTireGetPoint, change);
    if (eng::GuiSprite* emblem = m_TierEmblem.Get()) {
        std::string groupSprite;
        std::string tierSprite;
        // Both names are filled in, but the emblem takes only the group's sprite; the tier's
        // number has its own label.
        NPvpInfo::GetTierNames(group, tier, groupSprite, tierSprite);
        emblem->SetSpriteName(groupSprite);
    }
    const std::int32_t tierNum = NPvpInfo::ConvertTierNum(tier);
    NGuildScreenParts::SetText(m_lbTireNum, std::to_string(tierNum));
    if (eng::GuiLabel* number = m_lbTireNum.Get()) {
        // A tier number of 0 hides the whole label object, and any other number shows it again.
        number->Owner().SetActive(tierNum != 0);
    }
    // Points still needed for the next tier: with a threshold of 1200 and 1150 points it shows 50.
    // The next tier is the enum value plus one, so Tier has to stay in rising order. Champion
    // skips the lookup and shows 0.
    std::int64_t missing = 0;
    if (tier != Tier::Champion) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        const int next =
            data ? data->FindGuildWarLpPointForTier(static_cast<Tier>(static_cast<int>(tier) + 1)) : 0;
        // Widened to 64 bits before subtracting, and held at 0 when the points already reach the
        // threshold.
        missing = std::max<std::int64_t>(
            0, static_cast<std::int64_t>(next) - static_cast<std::int64_t>(war.guild_war_lp));
    }
    NGuildScreenParts::SetText(m_lbNextTireNum, ResultThousands(missing));
    if (NUINumberCounter* gold = m_GetGuildGold.Get()) {
        // The gold is a fixed constant for a win, not a value taken from the result.
        gold->SetNumber(won ? NConstantsCS::GuildWarDefine::GUILD_WAR_REWARD_GOLD : 0);
    }
    NGuildScreenParts::Show(m_WinRuby, won);
    // The filler's return value decides whether the empty-ranking mark appears.
    const bool any = FillContributivenessRows(*this, &m_RankList);
    NGuildScreenParts::Show(m_NoneRank, !any);
}

void NPanelGuildWarResultlDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildWarResultlDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1000, 640);
        using NChallengeTemplateParts::Label;
        dialog->m_WinBg = NChallengeTemplateParts::Mark(root, "WinBg");
        dialog->m_LoseBg = NChallengeTemplateParts::Mark(root, "LoseBg");
        dialog->m_lbWinLose = Label(root, "LbWinLose", 0.0f, 280.0f);
        dialog->m_lbWinLoseResult = Label(root, "LbWinLoseResult", 0.0f, 245.0f);
        // Builds one castle's block and stores its widgets through the reference parameters, so
        // both sides share one layout relative to their block.
        auto side = [&root](const char* prefix, float x, eng::Ref<eng::GuiSlider>& slider,
                            eng::Ref<eng::GuiLabel>& hp, eng::Ref<eng::GuiLabel>& name,
                            eng::Ref<eng::GuiLabel>& damage, eng::Ref<NGuildMark>& mark) {
            eng::SceneObject* block = NMessageBoxSlots::AddChild(root, prefix, x, 140.0f);
            name = Label(*block, "LbGuildName", 0.0f, 40.0f);
            mark = eng::Ref<NGuildMark>(NGuildMark::AddTo(*block, "GuildMark", -150.0f, 40.0f));
            slider = eng::Ref<eng::GuiSlider>(
                NMessageBoxSlots::AddChild(*block, "UsGateHP", 0.0f, 0.0f)->AddComponent<eng::GuiSlider>());
            hp = Label(*block, "LbGateHP", 0.0f, -30.0f);
            damage = Label(*block, "LbDamage", 0.0f, -60.0f);
        };
        // The three label arguments go in as hit points, name, damage. They share one type, so a
        // swapped pair would still compile and show the wrong text.
        side("Our", -250.0f, dialog->m_usOurGateHP, dialog->m_lbOurGateHP, dialog->m_lbOurGuildName,
             dialog->m_lbOurDamage, dialog->m_OurGuildMark);
        side("Enemy", 250.0f, dialog->m_usEnemyGateHP, dialog->m_lbEnemyGateHP, dialog->m_lbEnemyGuildName,
             dialog->m_lbEnemyDamage, dialog->m_EnemyGuildMark);
        dialog->m_TierEmblem = NChallengeTemplateParts::Sprite(root, "TierEmblem", -380.0f, -10.0f);
        dialog->m_lbTier = Label(root, "LbTier", -250.0f, 0.0f);
        dialog->m_lbTireNum = Label(root, "LbTireNum", -250.0f, -30.0f);
        dialog->m_lbTierPoint = Label(root, "LbTierPoint", -60.0f, 0.0f);
        dialog->m_lbTireGetPoint = Label(root, "LbTireGetPoint", -60.0f, -30.0f);
        dialog->m_lbNextTireNum = Label(root, "LbNextTireNum", 150.0f, 0.0f);
        eng::SceneObject* gold = NMessageBoxSlots::AddChild(root, "GetGuildGold", 350.0f, 0.0f);
        auto* goldLabel = gold->AddComponent<eng::GuiLabel>();
        auto* counter = gold->AddComponent<NUINumberCounter>();
        // The counter sits on the same object as the label but has to be told which label it
        // writes to.
        counter->m_Label = eng::Ref<eng::GuiLabel>(goldLabel);
        dialog->m_GetGuildGold = eng::Ref<NUINumberCounter>(counter);
        dialog->m_WinRuby = NChallengeTemplateParts::Mark(root, "WinRuby");
        const NChallengeTemplateParts::List list =
            NChallengeTemplateParts::AddList(root, 0.0f, -180.0f, 70.0f);
        // The scroll view, grid and row template go into inherited fields, not ones this class
        // declares.
        dialog->mScrollView = eng::Ref<eng::GuiScrollView>(list.scroll);
        dialog->mGrid = eng::Ref<eng::GuiGrid>(list.grid);
        // Looked up when the builder runs, not when it is registered, so the row template only has
        // to be registered by then.
        dialog->mChildPrefab = NObjectTemplate::Find(NGuildWarContributivenessRankObj::kPath);
        dialog->m_NoneRank = NChallengeTemplateParts::Mark(root, "NoneRank");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 460.0f, 290.0f, dialog, "OnClick_Close", "Label");
    });
}
