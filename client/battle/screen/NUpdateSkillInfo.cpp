/*
 * Fills a skill panel from a unit and a skill instance, and can build the panel's widgets for a
 * template. SetPlayer and SetSkill_Inst each store their value and start a refresh task if the
 * panel is active. The refresh empties all the widgets, then draws only when unit, skill and table
 * row are all there, so a panel given just one of the two stays blank until the other arrives.
 * Name, icon, cost and cool-down come from the row, the level from the instance and the damage
 * from the unit.
 */
#include "client/battle/screen/NUpdateSkillInfo.h"

#include "client/base/NUtil.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NSkillData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NSkillInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {

// Lets the drawing code set any label without checking whether the panel has it.
void SetSkillInfoText(const eng::Ref<eng::GuiLabel>& label, std::string text) {
    if (eng::GuiLabel* widget = label.Get()) {
        widget->SetText(std::move(text));
    }
}

// The role line of the instance type; empty for the types that show none.
std::string SkillPurposeText(NSKillInstType type) {
    switch (type) {
        case NSKillInstType::Skill_Active1:
        case NSKillInstType::Skill_Active2:
            // The number shown is the enumerator's own value, so renumbering the enum would change
            // this text.
            return eng::TextFormat::Format("({0} {1})", NUtil::Localize("Label_BookDetail_Use_Skill"),
                                           static_cast<int>(type));
        case NSKillInstType::Skill_Ultimate:
            return eng::TextFormat::Format("({0})", NUtil::Localize("Skill_Ultimate"));
        case NSKillInstType::Skill_Devil:
            return eng::TextFormat::Format("({0})", NUtil::Localize("Skill_Devilcrystal"));
        case NSKillInstType::Skill_Leader:
            return eng::TextFormat::Format("({0})", NUtil::Localize("Skill_Leader"));
        default:
            return {};
    }
}

}  // namespace

void NUpdateSkillInfo::SetPlayer(NPlayer* player) {
    m_Player = eng::Ref<NPlayer>(player);
    StartRefresh();
}

void NUpdateSkillInfo::SetSkill_Inst(std::shared_ptr<NSkillInstance> skill) {
    m_SkillInst = std::move(skill);
    StartRefresh();
}

void NUpdateSkillInfo::StartRefresh() {
    // A task is started only on an active object; otherwise the stored value waits for a later
    // refresh.
    if (Owner().ActiveInHierarchy()) {
        StartTask(UpdateSkillInfoCo());
    }
}

// Needed before each draw because DrawSkillInfo skips some labels: without it a leader skill would
// keep the previous skill's cool-down, and a skill without damage its damage. The cool-down format
// is a setting of the panel and is left alone.
void NUpdateSkillInfo::InitSkillInfo() {
    for (const eng::Ref<eng::GuiLabel>* label :
         {&m_txSkillNameLevel, &m_txSkillName, &m_txSkillDesc, &m_txSkillCool, &m_txSkillLevel,
          &m_txSkillPurpose, &m_txDamage, &m_txMana}) {
        SetSkillInfoText(*label, std::string());
    }
    for (const eng::Ref<eng::GuiSprite>* sprite : {&m_spSkillIcon, &m_spAttribute}) {
        if (eng::GuiSprite* widget = sprite->Get()) {
            widget->SetSpriteName(std::string());
        }
    }
}

eng::Task NUpdateSkillInfo::UpdateSkillInfoCo() {
    DrawSkillInfo();
    // The await makes this function a coroutine; all drawing is already done when it is reached.
    co_await eng::NextFrame{};
}

void NUpdateSkillInfo::DrawSkillInfo() {
    InitSkillInfo();
    NPlayer* player = m_Player.Get();
    // A copy of the pointer keeps the instance alive for the whole draw, even if m_SkillInst is
    // replaced meanwhile.
    const std::shared_ptr<NSkillInstance> skill = m_SkillInst;
    if (!skill || !player) {
        return;
    }
    const NSkillData* row = skill->m_SkillData.get();
    if (!row) {
        // A skill instance without its table row has nothing to describe.
        return;
    }
    const std::string name = row->GetSkillName();
    const int level = skill->SkillLevel();
    SetSkillInfoText(m_txSkillName, name);
    SetSkillInfoText(m_txSkillDesc, row->GetSkillDesc(player->m_Ability.Get(), level));
    if (eng::GuiSprite* icon = m_spSkillIcon.Get()) {
        if (const auto atlas = row->GetSkillAtlas()) {
            icon->SetAtlasName(atlas->path);
        }
        icon->SetSpriteName(row->GetSkillSpriteName());
    }
    // Leader skills show no cool-down; the label stays empty from InitSkillInfo.
    if (skill->m_SkillType != NSKillInstType::Skill_Leader) {
        const std::string format =
            NUtil::Localize(m_txSkillCoolFormat.empty() ? std::string_view("Time_Value_Second")
                                                        : std::string_view(m_txSkillCoolFormat));
        SetSkillInfoText(m_txSkillCool, eng::TextFormat::Format(format, row->m_CoolTime));
    }
    SetSkillInfoText(m_txSkillLevel, eng::TextFormat::Format("Lv.{0}", level));
    SetSkillInfoText(m_txSkillNameLevel, eng::TextFormat::Format("{0}(Lv{1})", name, level));
    if (eng::GuiSprite* element = m_spAttribute.Get()) {
        // The sprite name is built from the enumerator's name, so the atlas sprites and the enum
        // must keep matching names.
        element->SetSpriteName("elemental_" + std::string(eng::EnumName(row->m_DamageType)));
    }
    SetSkillInfoText(m_txMana, std::to_string(row->m_SpendMp));
    int adDamage = 0;
    int apDamage = 0;
    NVitalDealType dealType = NVitalDealType::AdDamage;
    // Fills adDamage, apDamage and dealType, which start at no damage of the AdDamage type.
    player->GetTotalSkillDamage(skill, nullptr, adDamage, apDamage, dealType, nullptr, nullptr, 0, true);
    // With 120 and 30, the AdDamage type shows 120 and any other type shows the sum, 150. With 0
    // and 30 the sum is used for every type and shows 30. If both are below 1 the label stays
    // empty.
    if (dealType == NVitalDealType::AdDamage && adDamage >= 1) {
        SetSkillInfoText(m_txDamage, std::to_string(adDamage));
    } else if (adDamage >= 1 || apDamage >= 1) {
        // Widened before adding, so that two large int values cannot overflow.
        SetSkillInfoText(m_txDamage, std::to_string(static_cast<long long>(adDamage) + apDamage));
    }
    if (std::string purpose = SkillPurposeText(skill->m_SkillType); !purpose.empty()) {
        SetSkillInfoText(m_txSkillPurpose, std::move(purpose));
    }
}

void NUpdateSkillInfo::OnClick_Close() {
    eng::World::Destroy(&Owner());
}

// Returns a panel with its widgets in place but no unit or skill; the caller sets both to fill it.
// The cool-down format stays empty, which selects the default one. Positions are relative to the
// new child, so moving (x, y) moves the whole panel.
NUpdateSkillInfo* NUpdateSkillInfo::AddSkillInfo(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(parent, name, x, y);
    auto* info = object->AddComponent<NUpdateSkillInfo>();
    // Both helpers capture the child object by reference and are used only within this call.
    const auto label = [&](const char* labelName, float labelX, float labelY, int width) {
        return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, labelName, labelX, labelY, width));
    };
    const auto sprite = [&](const char* spriteName, float spriteX, float spriteY, int size) {
        auto* made = NMessageBoxSlots::AddChild(*object, spriteName, spriteX, spriteY)->AddComponent<eng::GuiSprite>();
        made->SetDimensions(size, size);
        return eng::Ref<eng::GuiSprite>(made);
    };
    info->m_spSkillIcon = sprite("SpSkillIcon", -120.0f, 40.0f, 56);
    info->m_spAttribute = sprite("SpAttribute", -120.0f, 0.0f, 24);
    info->m_txSkillNameLevel = label("TxSkillNameLevel", 30.0f, 60.0f, 240);
    info->m_txSkillName = label("TxSkillName", 30.0f, 35.0f, 240);
    info->m_txSkillLevel = label("TxSkillLevel", -40.0f, 10.0f, 100);
    info->m_txSkillPurpose = label("TxSkillPurpose", 80.0f, 10.0f, 140);
    info->m_txSkillDesc = label("TxSkillDesc", 0.0f, -30.0f, 300);
    info->m_txSkillCool = label("TxSkillCool", -100.0f, -70.0f, 100);
    info->m_txMana = label("TxMana", 0.0f, -70.0f, 100);
    info->m_txDamage = label("TxDamage", 100.0f, -70.0f, 100);
    return info;
}
