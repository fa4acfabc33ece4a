/*
 * Fills a name line, an icon and a description from one skill instance, and blanks them on waking.
 * SetSkillInst stores the instance and hands over to UpdateGui, which can also be run alone to
 * redraw the same skill once its level has changed. The row supplies names and sprites, while the
 * figure in m_Player supplies the ability that cool time, cost and description are worked out
 * with. Part references are tested before use, so a scene may leave parts out.
 */
#include "client/heroes/growth/NSkillEnhanceDesc.h"

#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NSkillData.h"
#include "client/model/NSkillInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

namespace {

constexpr int kSkillDescMaxSkillLevel = NConstantsCS::SkillDefine::MAX_SKILL_LEVEL;

void ShowDescPart(eng::SceneObject* part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

void SetDescText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* live = label.Get()) {
        live->SetText(text);
    }
}

// The cost part of the name line: mana, HP or both, as the row spends them.
std::string SpendText(const NSkillData& row, const NAbilityBase* ability) {
    // The row decides which costs are named and the ability gives the numbers: with m_SpendMp 20
    // and m_SpendHp 0 the mana text is chosen, but it prints what GetSpendMana returns, or 0
    // without an ability.
    const bool mana = row.m_SpendMp >= 1;
    const bool hp = row.m_SpendHp >= 1;
    const int spendMana = ability ? ability->GetSpendMana(&row) : 0;
    const int spendHp = ability ? ability->GetSpendHp(&row) : 0;
    if (mana && row.m_SpendHp == 0) {
        return eng::TextFormat::Format(NUtil::Localize("Label_Skill_SpendMp"), spendMana);
    }
    if (hp && row.m_SpendMp == 0) {
        return eng::TextFormat::Format(NUtil::Localize("Label_Skill_SpendHp"), spendHp);
    }
    if (hp && mana) {
        return eng::TextFormat::Format(NUtil::Localize("Label_Skill_SpendHpMp"), spendHp, spendMana);
    }
    return {};
}

}  // namespace

void NSkillEnhanceDesc::Awake() {
    ShowDescPart(m_spLeader.Get(), false);
    if (eng::GuiSprite* icon = m_SkillICon.Get()) {
        icon->Owner().SetActive(false);
    }
    ShowDescPart(m_spNotCrystalBack.Get(), false);
    ShowDescPart(m_spCrystalBack.Get(), false);
    SetDescText(m_SkillName, "");
    SetDescText(m_SkillDesc, "");
}

void NSkillEnhanceDesc::SetSkillInst(std::shared_ptr<NSkillInstance> skill) {
    m_SkillInst = std::move(skill);
    UpdateGui();
}

void NSkillEnhanceDesc::UpdateGui() {
    if (!m_SkillInst || !m_SkillInst->m_SkillData) {
        return;
    }
    const NSkillData& row = *m_SkillInst->m_SkillData;
    const int level = m_SkillInst->SkillLevel();
    ShowDescPart(m_spLeader.Get(), false);
    ShowDescPart(m_spNotCrystalBack.Get(), false);
    ShowDescPart(m_spCrystalBack.Get(), false);
    if (eng::GuiSprite* icon = m_SkillICon.Get()) {
        icon->Owner().SetActive(true);
        // Without an atlas the icon keeps the atlas name it had and only its sprite name changes.
        if (const auto atlas = row.GetSkillAtlas()) {
            icon->SetAtlasName(atlas->path);
        }
        icon->SetSpriteName(row.GetSkillSpriteName());
    }
    if (m_SkillInst->m_SkillType == NSKillInstType::Skill_Devil) {
        ShowDescPart(m_spCrystalBack.Get(), true);
    } else if (m_SkillInst->m_SkillType == NSKillInstType::Skill_Leader) {
        ShowDescPart(m_spLeader.Get(), true);
    }
    const NPlayer* player = m_Player.Get();
    const NAbilityBase* ability = player ? player->m_Ability.Get() : nullptr;
    if (m_SkillName) {
        const std::string levelText =
            level < kSkillDescMaxSkillLevel ? std::to_string(level) : NUtil::Localize("LevelMax");
        // Without a figure the cool time counts as 0, which drops its text from the line instead
        // of printing a zero.
        const float cool = player ? m_SkillInst->GetSkillCoolTime(ability) : 0.0f;
        const std::string coolText =
            cool > 0.0f ? eng::TextFormat::Format(NUtil::Localize("Label_Hero_Skill_Cooltime"), cool)
                        : std::string();
        SetDescText(m_SkillName, eng::TextFormat::Format("Lv.{0} {1}{2} {3}", levelText, row.GetSkillName(),
                                                         coolText, SpendText(row, ability)));
    }
    // The name line is already drawn here, so a missing figure holds back only the description.
    if (!m_SkillDesc || !player) {
        return;
    }
    // Reaching the top level is not enough: a skill raised from one below the top has level at the
    // maximum but orgLevel one lower, and still gets its real description. Only when both are at
    // the maximum is there no next step to describe.
    const bool maxText =
        m_SkillDescType == SkillDescType::SDT_AFTER && level == orgLevel && level == kSkillDescMaxSkillLevel;
    SetDescText(m_SkillDesc,
                maxText ? NUtil::Localize("Label_SkillEnhance_MaxLevel") : row.GetSkillDesc(ability, level));
}
