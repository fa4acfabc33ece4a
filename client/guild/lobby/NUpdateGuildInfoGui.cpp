/*
 * Draws one guild's record, or the lack of one, onto the labels, signs and level bar of a guild
 * screen. SetBaseInfo stores the record but redraws nothing, so UpdateGui_GuildInfomation has to
 * be called afterwards. That method also writes a value for the case without a record, so that
 * nothing of the guild shown before is left over. AddElements creates the shared block of elements
 * and fills the Refs that the redraw writes to.
 */
#include "client/guild/lobby/NUpdateGuildInfoGui.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/lobby/NGuildMark.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NPvpInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"
#include "engine/text/NumberText.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

// A new field that holds text typed by players has to pass through here too, or the label would
// act on markup in it.
std::string Escaped(const std::string& text) {
    return eng::GuiLabel::EscapeMarkup(text);
}

}  // namespace

// Without a record GuildTirePoint gives 0, so the result is then the tier that belongs to 0
// points.
Tier NUpdateGuildInfoGui::GuildTire() const {
    return NDataManager::FindGuildWarTierByLP(GuildTirePoint());
}

// Divides the experience gained within the level by the size of the level. If a level starts at
// 1000 and the next at 1500, 1200 gives 200 / 500 = 0.4. The subtraction is unsigned, so it relies
// on GetGuildLevel naming a level that starts no higher than exp; otherwise have would wrap to a
// huge number.
float NUpdateGuildInfoGui::LevelProgress(std::uint64_t guild_exp) {
    const int level = NDataManager::GetGuildLevel(guild_exp);
    const auto exp = static_cast<std::uint32_t>(guild_exp);
    const std::uint32_t have = exp - NDataManager::GetGuildLevelExp(level);
    const std::uint32_t span =
        NDataManager::GetGuildLevelExp(level + 1) - NDataManager::GetGuildLevelExp(level);
    // At the top level the next level's experience is this level's: there is no way left to go.
    if (span == 0) {
        return 1.0f;
    }
    return static_cast<float>(have) / static_cast<float>(span);
}

void NUpdateGuildInfoGui::UpdateGui_GuildInfomation() {
    // info points into _BaseInfo, so the record must not be replaced while this method runs.
    const NetGuildInfo* info = _BaseInfo ? &*_BaseInfo : nullptr;
    // Level 1 is a mere filler when there is no record: the name and level labels are then left
    // blank.
    const int level = info ? NDataManager::GetGuildLevel(info->guild_exp) : 1;
    if (NGuildMark* mark = m_Mark.Get()) {
        mark->Owner().SetActive(info != nullptr);
        if (info) {
            // Frame first, then symbol, the same order as layers 0 and 1 in the emblem selection.
            mark->InitGuildMark(
                std::vector<std::string>{NGuildInven::GetGuildMarkFrame(info->guild_mark_layer1),
                                         NGuildInven::GetGuildMarkSymbol(info->guild_mark_layer2)});
        }
    }
    std::string name;
    if (info) {
        name = m_NameType == NameType::LvName
                   ? eng::TextFormat::Format("Lv.{0} {1}", level, Escaped(info->guild_name))
                   : Escaped(info->guild_name);
    }
    NGuildScreenParts::SetText(m_GuildName, name);
    NGuildScreenParts::SetText(m_GuildNotice, info && !info->guild_notice.empty()
                                                  ? Escaped(info->guild_notice)
                                                  : NUtil::Localize("Message_Guild_NoNotice"));
    NGuildScreenParts::SetText(m_GuildIntro, info && !info->guild_intro.empty()
                                                 ? Escaped(info->guild_intro)
                                                 : NUtil::Localize("Message_Guild_NoIntro"));
    NGuildScreenParts::SetText(m_GuildMaster, info ? Escaped(info->guild_master_nickname) : "-");
    NGuildScreenParts::SetText(m_GuildGold, info ? std::to_string(info->guild_gold) : "-");
    NGuildScreenParts::SetText(m_GuildTaxRatio,
                               info ? eng::TextFormat::Format("{0}%", info->guild_taxratio) : "-%");
    NGuildScreenParts::SetText(m_GuildPoint, info ? std::to_string(info->rank_point) : "0");
    // Without a record open is false, so the closed sign is the one shown. The two signs are set
    // to opposite states and do not appear together.
    const bool open = info && info->guild_autoreg != 0;
    if (eng::SceneObject* object = m_GuildPublic.Get()) {
        object->SetActive(open);
    }
    if (eng::SceneObject* object = m_GuildPrivate.Get()) {
        object->SetActive(!open);
    }
    NGuildScreenParts::SetText(m_GuildLevel, info ? eng::TextFormat::Format("Lv.{0}", level) : "");
    std::string rank;
    if (info) {
        // Rank 0 is treated as not ranked and shown as NEW, while a missing record leaves the
        // label blank.
        rank =
            info->rank != 0 ? eng::TextFormat::Format(NUtil::Localize("Format_Rankings"), info->rank) : "NEW";
    }
    NGuildScreenParts::SetText(m_GuildRank, rank);
    const float progress = info ? LevelProgress(info->guild_exp) : 0.0f;
    if (eng::GuiProgressBar* slider = m_GuildLevelSlider.Get()) {
        slider->SetValue(progress);
    }
    // The bar gets the exact share and the label a whole number: 0.404 reads 40%. As this rounds
    // to the nearest, 0.996 already reads 100% before the level is complete.
    const double percent = std::clamp(eng::NumberText::RoundHalfEven(progress * 100.0, 0), 0.0, 100.0);
    NGuildScreenParts::SetText(m_LevelPercent, eng::TextFormat::Format("{0}%", static_cast<int>(percent)));
    NGuildScreenParts::SetText(
        m_GuildWarStep, info ? NUtil::Localize("GuildWar_" + eng::EnumToString(info->guild_war_state)) : "");
    // The tier part does not test info: a missing record is drawn as a guild with 0 points.
    const std::uint32_t lp = GuildTirePoint();
    const Tier tier = NDataManager::FindGuildWarTierByLP(lp);
    const TierGroup group = NDataManager::FindGuildWarTierGroupByLP(lp);
    NGuildScreenParts::SetText(m_TxGuildTier, NUtil::Localize("TierGroup_" + eng::EnumToString(group)));
    NGuildScreenParts::SetText(m_TxGuildTierPoint, std::to_string(lp));
    const std::int32_t tierNum = NPvpInfo::ConvertTierNum(tier);
    if (eng::GuiLabel* label = m_GuildTireNum.Get()) {
        label->SetText(std::to_string(tierNum));
        // A tier that converts to 0 has its number hidden, so that no bare 0 is shown.
        label->Owner().SetActive(tierNum != 0);
    }
    if (eng::GuiSprite* emblem = m_GuildTierEmblem.Get()) {
        std::string groupSprite;
        std::string tierSprite;
        // The call fills both names, but the emblem takes the group's alone.
        NPvpInfo::GetTierNames(group, tier, groupSprite, tierSprite);
        emblem->SetSpriteName(groupSprite);
    }
}

// Meant to run once for each block: a second call would add a second set of children, and gui
// would refer only to the newer ones. Positions are relative to parent.
void NUpdateGuildInfoGui::AddElements(eng::SceneObject& parent, NUpdateGuildInfoGui& gui) {
    gui.m_Mark = eng::Ref<NGuildMark>(NGuildMark::AddTo(parent, "GuildMark", -400.0f, 180.0f));
    const auto label = [&](const char* name, float x, float y) {
        return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(parent, name, x, y, 400));
    };
    gui.m_GuildName = label("TxGuildName", -150.0f, 200.0f);
    gui.m_GuildLevel = label("TxGuildLevel", -150.0f, 170.0f);
    gui.m_LevelPercent = label("TxLevelPercent", 150.0f, 170.0f);
    gui.m_GuildMaster = label("TxGuildMaster", -150.0f, 140.0f);
    gui.m_GuildGold = label("TxGuildGold", -150.0f, 110.0f);
    gui.m_GuildTaxRatio = label("TxGuildTax", 150.0f, 110.0f);
    gui.m_GuildPoint = label("TxGuildPoint", -150.0f, 80.0f);
    gui.m_GuildRank = label("TxGuildRank", 150.0f, 80.0f);
    gui.m_GuildNotice = label("TxGuildNotice", -150.0f, 40.0f);
    gui.m_GuildIntro = label("TxGuildIntro", -150.0f, 10.0f);
    gui.m_GuildWarStep = label("TxGuildWarStep", -150.0f, -20.0f);
    gui.m_TxGuildTier = label("TxGuildTier", 150.0f, -20.0f);
    gui.m_TxGuildTierPoint = label("TxGuildTierPoint", 150.0f, -50.0f);
    eng::SceneObject* slider = NMessageBoxSlots::AddChild(parent, "LevelSlider", -150.0f, 150.0f);
    gui.m_GuildLevelSlider = eng::Ref<eng::GuiProgressBar>(slider->AddComponent<eng::GuiProgressBar>());
    // Both signs may share one position, because the redraw keeps only one of them active.
    gui.m_GuildPublic =
        eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(parent, "Public", 300.0f, 200.0f));
    gui.m_GuildPrivate =
        eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(parent, "Private", 300.0f, 200.0f));
}
