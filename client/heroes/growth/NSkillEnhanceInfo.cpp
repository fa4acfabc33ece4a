/*
 * Draws one skill slot and works out what its next level costs. A hero given to SetCardInst leads
 * to SetSkillInst, which takes the row and the enhance flags and then calls UpdateGui; that resets
 * the optional covers and backings through InitGui before showing those that apply. The stone
 * type, its sprite and the held count come from the NSkillEnhanceManager instance, so a slot used
 * where no such manager exists counts 0 stones held. AddSlot builds the widget with its parts for
 * templates, and the common atlas supplies the frame of an empty slot.
 */
#include "client/heroes/growth/NSkillEnhanceInfo.h"

#include "client/base/NUtil.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/heroes/growth/NSkillEnhanceManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiAtlas.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

namespace {

constexpr int kSkillEnhanceInfoMaxSkillLevel = NConstantsCS::SkillDefine::MAX_SKILL_LEVEL;
constexpr int kSkillEnhanceInfoMinCardGrade = NConstantsCS::SkillDefine::MIN_CARD_GRADE;
// The hero level each skill level asks for the next one.
constexpr int kLevelPerSkillLevel = 4;
// The icon's 72 points and a margin, under the 90 between the skill bar's slots.
constexpr int kSlotTouchSize = 80;
// RegisterCommonAtlas lists this name in the atlas and the empty slot asks for it, so both have to
// use the same constant.
constexpr const char* kEmptySkillSprite = "spInGameSkillFrame6";

void ShowPart(eng::SceneObject* part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

// Takes a reference to a component and switches the object that owns it, where the overload above
// is handed the object itself.
template <class Widget>
void ShowPart(const eng::Ref<Widget>& part, bool shown) {
    if (Widget* live = part.Get()) {
        live->Owner().SetActive(shown);
    }
}

// A null atlas leaves the sprite's present atlas name in place; the sprite name is set in either
// case.
void SetIcon(eng::GuiSprite& sprite, const std::shared_ptr<const NObjectTemplate>& atlas, std::string name) {
    if (atlas) {
        sprite.SetAtlasName(atlas->path);
    }
    sprite.SetSpriteName(std::move(name));
}

}  // namespace

void NSkillEnhanceInfo::SetCardInst(std::shared_ptr<const NCardInstance> card) {
    m_CardInst = std::move(card);
    // The hero is stored before the skill is set because SetSkillInst reads its level from
    // m_CardInst. m_SkillType picks the skill, so it has to be set before a hero is given.
    if (m_CardInst) {
        SetSkillInst(m_CardInst->GetSkillInst(m_SkillType));
    }
}

void NSkillEnhanceInfo::SetSkillInst(std::shared_ptr<NSkillInstance> skill) {
    m_SkillInst = std::move(skill);
    if (m_SkillInst) {
        m_SkillData = m_SkillInst->m_SkillData;
        // The flags are settled before the redraw, since UpdateGui looks up costs only while
        // m_bEnhanceMax is false. The hero's level is compared only when there is a hero and a
        // level left to gain.
        if (m_SkillInst->SkillLevel() < kSkillEnhanceInfoMaxSkillLevel) {
            m_bEnhanceMax = false;
            if (m_CardInst) {
                m_bEnhancePossibility = GetEnhancePossibility(m_CardInst->Level());
            }
        } else {
            m_bEnhanceMax = true;
        }
    } else {
        m_SkillData = nullptr;
    }
    UpdateGui();
}

bool NSkillEnhanceInfo::GetEnhancePossibility(int CardLevel) {
    if (!m_SkillInst) {
        return false;
    }
    // A skill at level 3 asks for hero level 12: a hero at 12 passes and one at 11 does not. The
    // threshold stays in m_possibleLevel after the call, so the method changes state as well as
    // answering.
    m_possibleLevel = kLevelPerSkillLevel * m_SkillInst->SkillLevel();
    return CardLevel >= m_possibleLevel;
}

std::shared_ptr<const NObjectTemplate> NSkillEnhanceInfo::GetCommonAtlas() {
    // Null also when the constants are not loaded yet; SetIcon accepts that and sets the sprite
    // name alone.
    const NConstants* constants = NConstants::sm_Instance.Get();
    return constants ? NCardData::LoadIconAtlas(constants->atlas_common) : nullptr;
}

void NSkillEnhanceInfo::RegisterCommonAtlas() {
    NObjectTemplate::Register(NConstants::kCommonAtlasPath, "", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiAtlas>()->SetSprites(
            eng::SpriteNameList(std::vector<std::string>{kEmptySkillSprite}));
    });
}

// Hides the parts that depend on the kind of skill, so that nothing from the skill shown before
// remains. The icon, the name and the stone are left alone, because UpdateGui sets those itself.
void NSkillEnhanceInfo::InitGui() {
    ShowPart(m_objNoticeFrame.Get(), false);
    ShowPart(m_objUltimateLock.Get(), false);
    ShowPart(m_objCostCover.Get(), false);
    ShowPart(m_spNotCrystalBack, false);
    ShowPart(m_spCrystalBack, false);
    ShowPart(m_spNotPotentialBack, false);
    ShowPart(m_spPotentialBack, false);
    if (eng::GuiLabel* level = m_lbSkillLevel.Get()) {
        level->SetText("");
    }
}

void NSkillEnhanceInfo::UpdateGui() {
    InitGui();
    const bool hasRow = m_SkillData != nullptr;
    const int level = m_SkillInst ? m_SkillInst->SkillLevel() : 0;
    // For these two kinds the backing tells an empty slot from a filled one, so the icon is
    // switched too. The other kinds keep their icon object as it is and change only its sprite.
    if (m_SkillType == NSKillInstType::Skill_Devil) {
        ShowPart(m_spNotCrystalBack, !hasRow);
        ShowPart(m_spCrystalBack, hasRow);
        ShowPart(m_spIcon, hasRow);
    } else if (m_SkillType == NSKillInstType::Skill_Potential) {
        // Three cases: a hero without potential shows the closed backing, one with potential but
        // no skill row shows the open backing, and one with both shows the icon in place of
        // either.
        const bool potential = m_CardInst && m_CardInst->IsExistPotential();
        ShowPart(m_spNotPotentialBack, !hasRow && !potential);
        ShowPart(m_spPotentialBack, !hasRow && potential);
        ShowPart(m_spIcon, hasRow && potential);
    }
    if (hasRow) {
        // Locks are judged only for a slot with a skill and a known hero. An ultimate unlocks at
        // the minimum grade itself, since only a lower grade shows the lock.
        if (m_SkillType == NSKillInstType::Skill_Ultimate) {
            ShowPart(m_objUltimateLock.Get(),
                     m_CardInst && m_CardInst->GetCardGrade() < kSkillEnhanceInfoMinCardGrade);
        } else if (m_SkillType == NSKillInstType::Skill_Successor) {
            ShowPart(m_objUltimateLock.Get(), m_CardInst && !m_CardInst->IsSuccessor());
        }
    } else {
        if (eng::GuiLabel* name = m_lbSkillName.Get()) {
            name->SetText(NUtil::Localize(m_SkillType == NSKillInstType::Skill_Ultimate ? "Skill_Ultimate"
                                                                                        : "Label_Skill"));
        }
        ShowPart(m_objNoticeFrame.Get(), true);
    }
    const NSkillEnhanceManager* manager = NSkillEnhanceManager::sm_Instance.Get();
    if (m_CardInst && manager && manager->m_SkillStoneData) {
        if (eng::GuiSprite* stone = m_spSkillStone.Get()) {
            SetIcon(*stone, manager->m_SkillStoneData->GetItemAtlas(),
                    manager->m_SkillStoneData->GetItemSpriteName());
        }
    }
    // Both costs start from 0 on every redraw, so an empty slot or a skill at the top does not
    // keep the cost of the skill shown before.
    m_GoldCost = 0;
    const std::int64_t held = manager ? manager->UpdateSkillStoneCount() : 0;
    int stones = 0;
    if (m_SkillInst && hasRow) {
        if (eng::GuiLabel* name = m_lbSkillName.Get()) {
            name->SetText(m_SkillData->GetSkillName());
        }
        // A potential skill shows the hero's potential level instead of its own skill level, and
        // at 0 both the level frame and the text disappear. Costs and description further down
        // still use the skill's own level.
        const int shownLevel = m_SkillType == NSKillInstType::Skill_Potential
                                   ? (m_CardInst ? m_CardInst->PotentialLevel() : 0)
                                   : level;
        ShowPart(m_spLevelFrame.Get(), m_SkillType != NSKillInstType::Skill_Potential || shownLevel != 0);
        if (eng::GuiLabel* label = m_lbSkillLevel.Get()) {
            label->SetText(shownLevel >= kSkillEnhanceInfoMaxSkillLevel ? std::string("Lv.Max")
                           : shownLevel >= 1 ? eng::TextFormat::Format("Lv.{0}", shownLevel)
                                             : std::string());
        }
        if (eng::GuiSprite* icon = m_spIcon.Get()) {
            SetIcon(*icon, m_SkillData->GetSkillAtlas(), m_SkillData->GetSkillSpriteName());
        }
        // Costs are asked for the level to be reached, so a skill at level 3 looks up level 4. The
        // devil skill's gold also depends on the grade of the crystal worn, which counts as 0
        // without a hero or crystal.
        if (!m_bEnhanceMax) {
            m_GoldCost = m_SkillType == NSKillInstType::Skill_Devil
                             ? NSkillData::GetDevilSkillEnhanceGoldCost(
                                   level + 1, NSkillEnhanceManager::WornDevilCrystalGrade(m_CardInst.get()))
                             : NSkillData::GetSkillEnhanceGoldCost(level + 1);
            stones = NSkillData::GetSkillStoneCost(level + 1);
        }
        // The level test is needed besides the stone test: at the top the cost stays 0, and no
        // held count is below 0. Below the top, 10 held against a cost of 12 shows the cover,
        // while 12 held does not.
        ShowPart(m_objCostCover.Get(), level >= kSkillEnhanceInfoMaxSkillLevel || held < stones);
    } else {
        if (eng::GuiSprite* icon = m_spIcon.Get()) {
            SetIcon(*icon, GetCommonAtlas(), kEmptySkillSprite);
        }
        ShowPart(m_objCostCover.Get(), true);
        ShowPart(m_spLevelFrame.Get(), false);
        if (eng::GuiLabel* label = m_lbSkillLevel.Get()) {
            label->SetText("");
        }
    }
    if (eng::GuiLabel* cost = m_lbStonCost.Get()) {
        // Zero is written out directly because the grouping pattern holds no digit that must be
        // printed.
        cost->SetText(stones < 1 ? std::string("0") : eng::TextFormat::Format("{0:#,###}", stones));
    }
    eng::GuiLabel* desc = m_lbSkillDesc.Get();
    const NPlayer* player = m_Player.Get();
    // The description comes last since it alone needs the figure; the return here leaves the rest
    // of the slot fully drawn.
    if (!desc || !player) {
        return;
    }
    if (!m_SkillInst || !hasRow) {
        desc->SetText(NUtil::Localize("Label_Skill_NoneInfo"));
        return;
    }
    const NAbilityBase* ability = player->m_Ability.Get();
    const float cool = m_SkillInst->GetSkillCoolTime(ability);
    const std::string coolText =
        cool > 0.0f ? eng::TextFormat::Format(NUtil::Localize("Label_Hero_Skill_Cooltime"), cool)
                    : std::string();
    desc->SetText(eng::TextFormat::Format("{0}{1} : {2}", m_SkillData->GetSkillName(), coolText,
                                          m_SkillData->GetSkillDesc(ability, level)));
}

NSkillEnhanceInfo* NSkillEnhanceInfo::AddSlot(eng::SceneObject& parent, const char* name, NSKillInstType type,
                                              float x, float y) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    auto* slot = object->AddComponent<NSkillEnhanceInfo>();
    slot->m_SkillType = type;
    // Every template taps its slots, and the GUI camera hits only colliders: the slot's own rectangle is
    // its touch area, since its parts come and go with the skill it shows.
    auto* touch = object->AddComponent<eng::GuiWidget>();
    touch->SetDimensions(kSlotTouchSize, kSlotTouchSize);
    touch->SetCollider(true);
    // Parts start hidden, and sprites are made through this as well, so whatever should be seen
    // before the first UpdateGui is switched on by hand below. Labels are created apart from it
    // and start visible.
    const auto part = [&](const char* partName) {
        eng::SceneObject* child = eng::SceneObject::Create(partName, object);
        child->SetActive(false);
        return child;
    };
    const auto sprite = [&](const char* partName) {
        auto* added = part(partName)->AddComponent<eng::GuiSprite>();
        added->SetDimensions(72, 72);
        return eng::Ref<eng::GuiSprite>(added);
    };
    const auto label = [&](const char* partName, float offset) {
        eng::SceneObject* child = eng::SceneObject::Create(partName, object);
        child->SetLocalPosition({0.0f, offset, 0.0f});
        return eng::Ref<eng::GuiLabel>(child->AddComponent<eng::GuiLabel>());
    };
    slot->m_objNoticeFrame = eng::Ref<eng::SceneObject>(part("objNoticeFrame"));
    slot->m_objUltimateLock = eng::Ref<eng::SceneObject>(part("objUltimateLock"));
    slot->m_objCostCover = eng::Ref<eng::SceneObject>(part("objCostCover"));
    slot->m_spNotCrystalBack = sprite("spNotCrystalBack");
    slot->m_spCrystalBack = sprite("spCrystalBack");
    slot->m_spNotPotentialBack = sprite("spNotPotentialBack");
    slot->m_spPotentialBack = sprite("spPotentialBack");
    slot->m_spIcon = sprite("spIcon");
    // Until a skill is shown the slot holds the empty skill frame, so that no slot stands blank.
    SetIcon(*slot->m_spIcon, GetCommonAtlas(), kEmptySkillSprite);
    slot->m_spIcon->Owner().SetActive(true);
    slot->m_lbSkillName = label("lbSkillName", -44.0f);
    slot->m_spLevelFrame = eng::Ref<eng::SceneObject>(part("spLevelFrame"));
    slot->m_lbSkillLevel = label("lbSkillLevel", 44.0f);
    slot->m_spSkillStone = sprite("spSkillStone");
    // UpdateGui sets this sprite's atlas and name but never its visibility, so the stone is
    // switched on here.
    slot->m_spSkillStone->Owner().SetActive(true);
    slot->m_lbStonCost = label("lbStonCost", -64.0f);
    return slot;
}
