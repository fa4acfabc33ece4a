#pragma once

#include "client/data/NSKillInstType.h"
#include "client/gui/NGuiBase.h"

#include <memory>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng
class NCardInstance;
struct NObjectTemplate;
class NPlayer;
class NSkillInstance;
struct NSkillData;

// One skill slot of a hero for growth: icon, name, level, the stones and gold of the next level, the lock and
// cost covers, an optional description, and the flags the skill enhance screen checks before a request. The
// skill enhance screen, the successor screen, the skill bar and the skill list dialog show it. Every
// sub-widget is optional.
class NSkillEnhanceInfo : public NGuiBase {
    ENG_CLASS(NSkillEnhanceInfo, NGuiBase)
public:
    // Scene settings: the slot this widget shows and its parts.
    NSKillInstType m_SkillType = NSKillInstType::Skill_None;
    eng::Ref<eng::SceneObject> m_objNoticeFrame;
    eng::Ref<eng::SceneObject> m_objUltimateLock;
    eng::Ref<eng::SceneObject> m_objCostCover;
    eng::Ref<eng::GuiSprite> m_spNotCrystalBack;
    eng::Ref<eng::GuiSprite> m_spCrystalBack;
    eng::Ref<eng::GuiSprite> m_spNotPotentialBack;
    eng::Ref<eng::GuiSprite> m_spPotentialBack;
    eng::Ref<eng::GuiSprite> m_spIcon;
    eng::Ref<eng::GuiLabel> m_lbSkillName;
    eng::Ref<eng::GuiLabel> m_lbSkillLevel;
    eng::Ref<eng::SceneObject> m_spLevelFrame;
    eng::Ref<eng::GuiSprite> m_spSkillStone;
    eng::Ref<eng::GuiLabel> m_lbStonCost;
    eng::Ref<eng::GuiLabel> m_lbSkillDesc;
    // The figure whose stats the description uses; no description without it.
    eng::Ref<NPlayer> m_Player;

    std::shared_ptr<const NSkillData> m_SkillData;
    // Gold of the next level; 0 at the top or without a skill.
    int m_GoldCost = 0;
    // The skill is at the rule's highest level.
    bool m_bEnhanceMax = false;
    // The hero's level allows the next step, which needs m_possibleLevel.
    bool m_bEnhancePossibility = false;
    int m_possibleLevel = 0;

    // A slot is no dialog: it neither sounds nor lifts anything when it starts.
    void Start() override {}

    const std::shared_ptr<const NCardInstance>& CardInst() const { return m_CardInst; }
    // A hero shows its skill of this widget's slot; a null hero is only stored.
    void SetCardInst(std::shared_ptr<const NCardInstance> card);
    const std::shared_ptr<NSkillInstance>& SkillInst() const { return m_SkillInst; }
    // Stores the skill, takes its row and flags, and redraws.
    void SetSkillInst(std::shared_ptr<NSkillInstance> skill);
    // The next step needs the hero at 4 times the present level.
    bool GetEnhancePossibility(int CardLevel);
    void InitGui();
    void UpdateGui();
    // The common sprite atlas, or null when it does not load.
    static std::shared_ptr<const NObjectTemplate> GetCommonAtlas();
    // The common atlas of the sample bundle, at the constants' default path: it holds the empty skill frame
    // that a slot without a skill shows.
    static void RegisterCommonAtlas();
    // A slot widget of that kind with all its parts, as the templates of the sample bundle place it.
    static NSkillEnhanceInfo* AddSlot(eng::SceneObject& parent, const char* name, NSKillInstType type,
                                      float x, float y);

private:
    std::shared_ptr<const NCardInstance> m_CardInst;
    std::shared_ptr<NSkillInstance> m_SkillInst;
};

ENG_OPERATIONS(NSkillEnhanceInfo, ENG_OP(UpdateGui), ENG_OP(InitGui))
