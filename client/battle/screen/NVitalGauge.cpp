#include "client/battle/screen/NVitalGauge.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/screen/NBuffIcon.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/wire/NAttribute.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NBuffUse.h"
#include "client/data/NCardData.h"
#include "client/data/NSkillData.h"
#include "client/gui/NFillSpring.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/text/EnumTable.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

void ShowLabel(const eng::Ref<eng::GuiLabel>& label, bool show) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->Owner().SetActive(show);
    }
}

// A buff shows an icon while it is active, or while inactive as its kind's use allows.
bool CountsForIcon(const NBuffInstance& buff) {
    const NSkillData* bySkill = buff.BySkillData();
    if ((bySkill && bySkill->m_SkillType == NSkillType::Base) || buff.m_HideBuffIcon) {
        return false;
    }
    if (buff.BuffActivate()) {
        return true;
    }
    if (bySkill && bySkill->m_SkillType == NSkillType::Passive && buff.OverlapCount() == 0) {
        return false;
    }
    const NBuffTypeData* type = buff.BuffTypeData().get();
    switch (type ? type->m_BuffUse : NBuffUse::None) {
        case NBuffUse::Permanent:
            return buff.OverlapCount() != 0;
        case NBuffUse::Duration:
        case NBuffUse::Phase:
            return true;
        default:
            return false;
    }
}

const NAbilityBase* AbilityOf(const NPlayer* unit) {
    return unit ? unit->m_Ability.Get() : nullptr;
}

bool InList(const NAbilityBase::BuffList& list, const NBuffInstance* buff) {
    return std::any_of(list.begin(), list.end(), [buff](const auto& each) { return each.get() == buff; });
}

}  // namespace

void NVitalGauge::SetAttachPlayer(NPlayer* nPlayer) {
    if (!nPlayer) {
        return;
    }
    m_AttachPlayer = eng::Ref<NPlayer>(nPlayer);
    m_AttachObj = eng::Ref<eng::SceneObject>(&nPlayer->Owner());
    m_ShownBars = {};
    m_StatsDrawnFrom = {};
    m_CheckedRevision = kUnchecked;
    UpdateLevel(0);
    const NCardInstance* hero = nPlayer->CardInst();
    const NCardData* row = hero ? hero->CardData().get() : nullptr;
    if (eng::GuiSprite* pic = m_Pic.Get(); pic && row) {
        if (const auto atlas = row->GetCardAtlas(false)) {
            pic->SetAtlasName(atlas->path);
        }
        pic->SetSpriteName(row->GetCardSpriteName(false));
    }
    UpdateElement();
    ShowLabel(m_TxTotalDmg, false);
    ShowLabel(m_TxTotalRecover, false);
}

void NVitalGauge::UpdateElement() {
    const NPlayer* unit = m_AttachPlayer.Get();
    if (eng::GuiSprite* element = m_Element.Get(); element && unit) {
        element->SetSpriteName("elemental_" + eng::EnumToString(unit->Attribute()));
        element->Owner().SetLocalScale(eng::Vector3{0.7f, 0.7f, 0.7f});
    }
}

void NVitalGauge::UpdateLevel(int levelBonus) {
    NPlayer* unit = m_AttachPlayer.Get();
    const NCardInstance* hero = unit ? unit->CardInst() : nullptr;
    if (!hero) {
        m_Level = levelBonus;
    } else if (hero->Level() < 1) {
        m_Level = 1;
    } else {
        // Without a bonus of its own the buffs' added levels count, as the unit's level does in battle.
        NAbilityBase* ability = unit->m_Ability.Get();
        const int added = levelBonus == 0 && ability ? ability->OnBuffNotify_AddLevel() : levelBonus;
        m_Level = hero->Level() + added;
    }
    if (eng::GuiLabel* label = m_TxLevel.Get()) {
        label->SetText(std::to_string(m_Level));
    }
}

void NVitalGauge::ShowVitalGauge(bool show) {
    m_ShowVitalGauge = show;
    if (eng::SceneObject* frame = m_Frame.Get()) {
        frame->SetActive(show);
    }
    if (eng::GuiTweener* tween = m_FrameTween.Get()) {
        tween->ResetToBeginning();
        tween->Play(show);
    }
}

// Flattened: a steady frame is the steps' checks, which then run without a call each.
[[gnu::flatten]] void NVitalGauge::Update() {
    if (!Enabled()) {
        return;
    }
    const NPlayer* unit = m_AttachPlayer.Get();
    const NAbilityBase* ability = AbilityOf(unit);
    // The totals are read again when the unit's revision, hero or level moved, or when the buff walk saw a
    // buff change: one that changed form or stacks under another carrier (a sharer of the list that has
    // fallen) moves no revision of this unit.
    const bool statsKnown = StatsDrawnFrom(unit, ability);
    const bool statsDrawn = !DrawBuffBar(unit, ability) && statsKnown;
    DrawActiveBar(unit, statsDrawn);
    if (!statsDrawn) {
        DrawHpBar(ability);
        DrawManaBar(ability);
    }
}

bool NVitalGauge::StatsDrawnFrom(const NPlayer* unit, const NAbilityBase* ability) {
    const std::uint64_t revision = ability ? ability->GaugeRevision() : 0;
    // The hero the stats read (NAbilityBase::Card), the ability's unit being the gauge's.
    const NCardInstance* hero = ability && ability->BuiltCard() ? ability->BuiltCard()
                                : unit                          ? unit->CardInst()
                                                                : nullptr;
    const NCardData* row = hero ? hero->CardData().get() : nullptr;
    const int level = hero ? hero->Level() : 0;
    if (revision == m_StatsDrawnFrom.revision && hero == m_StatsDrawnFrom.hero &&
        row == m_StatsDrawnFrom.row && level == m_StatsDrawnFrom.level && m_StatsAbility.Get() == ability) {
        return true;
    }
    m_StatsDrawnFrom = {revision, hero, row, level};
    m_StatsAbility = unit ? unit->m_Ability : eng::Ref<NAbilityBase>();
    return false;
}

void NVitalGauge::UpdateActiveBar() {
    DrawActiveBar(m_AttachPlayer.Get(), false);
}

void NVitalGauge::UpdateHpBar() {
    DrawHpBar(AbilityOf(m_AttachPlayer.Get()));
}

void NVitalGauge::UpdateManaBar() {
    DrawManaBar(AbilityOf(m_AttachPlayer.Get()));
}

void NVitalGauge::UpdateBuffBar() {
    const NPlayer* unit = m_AttachPlayer.Get();
    if (DrawBuffBar(unit, AbilityOf(unit))) {
        // The bars' totals fold the buffs: they are read afresh on the next frame.
        m_StatsDrawnFrom = {};
    }
}

void NVitalGauge::DrawActiveBar(const NPlayer* unit, bool statsDrawn) {
    // The rate last read stands while the stats the bars were drawn from do.
    if (!statsDrawn) {
        m_ShownBars.interval = 0.0f;
    }
    if (!unit) {
        return;
    }
    const NAiBase* ai = unit->m_Ai.Get();
    const float proc = ai ? ai->GetTurnQueueProcTime() : 0.0f;
    // An empty bar that stays empty needs neither its widget nor the attack rate.
    if (proc <= 0.0f && m_ShownBars.active == 0.0f) {
        return;
    }
    eng::GuiSprite* bar = m_ActiveBar.Get();
    if (!bar) {
        return;
    }
    // A unit that has not begun its turn shows an empty bar whatever its attack rate: the rate folds every
    // buff, so it is only read when there is time to measure against it.
    float fill = std::clamp(proc, 0.0f, 1.0f);
    if (proc > 0.0f) {
        if (m_ShownBars.interval <= 0.0f) {
            const NAbilityBase* ability = unit->m_Ability.Get();
            const float interval = ability ? ability->GetTotalAttSecMax() : 0.0f;
            m_ShownBars.interval = interval > 0.0f ? interval : 1.0f;
        }
        fill = std::clamp(proc / m_ShownBars.interval, 0.0f, 1.0f);
    }
    if (fill != m_ShownBars.active) {
        m_ShownBars.active = fill;
        bar->SetFillAmount(fill);
    }
}

double NVitalGauge::HpRatio() const {
    const NAbilityBase* ability = AbilityOf(m_AttachPlayer.Get());
    return ability ? ShareOf(ability->Hp(), ability->GetTotalLifeMax()) : 0.0;
}

double NVitalGauge::ShareOf(std::int64_t hp, std::int64_t total) {
    if (total <= 0) {
        return 0.0;
    }
    return std::clamp(static_cast<double>(hp) / static_cast<double>(total), 0.0, 1.0);
}

void NVitalGauge::DrawHpBar(const NAbilityBase* ability) {
    const std::int64_t hp = ability ? ability->Hp() : 0;
    const std::int64_t total = ability ? ability->GetTotalLifeMax() : 0;
    if (m_ShownBars.hp >= 0.0f && hp == m_ShownBars.hpValue && total == m_ShownBars.hpTotal) {
        return;
    }
    m_ShownBars.hpValue = hp;
    m_ShownBars.hpTotal = total;
    const float fill = static_cast<float>(ShareOf(hp, total));
    if (fill == m_ShownBars.hp) {
        return;
    }
    m_ShownBars.hp = fill;
    if (NFillSpring* trail = m_HpBar.Get()) {
        trail->SetFillAmount(fill);
    }
    if (eng::GuiSprite* bar = m_SpHp.Get()) {
        bar->SetFillAmount(fill);
        const float shown = bar->FillAmount();
        bar->SetColor(shown >= 0.5f   ? eng::Color{0.0f, 1.0f, 0.3f, 1.0f}
                      : shown >= 0.3f ? eng::Color{0.8f, 0.8f, 0.0f, 1.0f}
                                      : eng::Color{0.9f, 0.1f, 0.0f, 1.0f});
    }
}

void NVitalGauge::DrawManaBar(const NAbilityBase* ability) {
    const int mana = ability ? ability->Mana() : 0;
    const int total = ability ? ability->GetTotalManaMax() : 0;
    if (m_ShownBars.mana >= 0.0f && mana == m_ShownBars.manaValue && total == m_ShownBars.manaTotal) {
        return;
    }
    m_ShownBars.manaValue = mana;
    m_ShownBars.manaTotal = total;
    const float ratio =
        total >= 1 ? std::clamp(static_cast<float>(mana) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
    if (ratio == m_ShownBars.mana) {
        return;
    }
    m_ShownBars.mana = ratio;
    if (NFillSpring* trail = m_ManaBar.Get()) {
        trail->SetFillAmount(ratio);
    }
    if (eng::GuiSprite* bar = m_SpMana.Get()) {
        bar->SetFillAmount(ratio);
        bar->SetColor(ratio >= 0.5f   ? eng::Color{0.0f, 0.3f, 1.0f, 1.0f}
                      : ratio >= 0.3f ? eng::Color{0.0f, 0.2f, 0.8f, 1.0f}
                                      : eng::Color{0.0f, 0.0f, 0.6f, 1.0f});
    }
}

bool NVitalGauge::DrawBuffBar(const NPlayer* unit, const NAbilityBase* ability) {
    // Nothing any icon shows has changed on any unit since the last walk over this unit's list.
    const std::uint64_t revision = NBuffInstance::ShownRevision();
    if (!ability || (revision == m_CheckedRevision && m_CheckedAbility.Get() == ability)) {
        return false;
    }
    eng::GuiGrid* grid = m_BuffGrid.Get();
    if (!grid || !m_Buffprefab || !grid->Owner().ActiveInHierarchy()) {
        return false;
    }
    m_CheckedRevision = revision;
    m_CheckedAbility = unit->m_Ability;
    const NAbilityBase::BuffList& buffs = ability->BuffInstList();
    // One pass over the list: the same buffs in the same states leave the grid alone, and unless a buff
    // also aged no icon is visited either (an icon draws nothing but its buff's age, stacks and state).
    bool aged = false;
    bool steady = buffs.size() == m_BuffMarks.size();
    for (std::size_t i = 0; steady && i < buffs.size(); ++i) {
        // Field by field rather than through a whole mark: the comparison stays in registers.
        const NBuffInstance* buff = buffs[i].get();
        BuffMark& held = m_BuffMarks[i];
        if (buff != held.buff) {
            steady = false;
        } else if (buff) {
            steady = buff->BuffActivate() == held.active && buff->OverlapCount() == held.stacks;
            if (steady && buff->ProcTime() != held.procTime) {
                held.procTime = buff->ProcTime();
                aged = true;
            }
        }
    }
    if (steady) {
        if (aged) {
            RefreshBuffIcons();
        }
        return false;
    }
    m_BuffMarks.clear();
    std::transform(buffs.begin(), buffs.end(), std::back_inserter(m_BuffMarks),
                   [](const std::shared_ptr<NBuffInstance>& buff) { return MarkOf(buff.get()); });
    std::erase_if(m_BuffIcons, [](const eng::Ref<NBuffIcon>& icon) { return !icon; });
    bool changed = false;
    // The list holds the newest first, so a kind's icon stands for its latest buff.
    for (const std::shared_ptr<NBuffInstance>& each : buffs) {
        NBuffInstance* buff = each.get();
        if (!buff || !CountsForIcon(*buff)) {
            continue;
        }
        const int kind = buff->GetBuffTypeIndex();
        const bool shown = std::any_of(m_BuffIcons.begin(), m_BuffIcons.end(), [&](const auto& icon) {
            const NBuffInstance* held = icon->BuffInst();
            return held && held->BuffActivate() == buff->BuffActivate() && held->GetBuffTypeIndex() == kind;
        });
        if (shown) {
            continue;
        }
        eng::SceneObject* object = m_Buffprefab->Instantiate(&grid->Owner());
        if (NBuffIcon* icon = object ? object->GetComponent<NBuffIcon>() : nullptr) {
            icon->UpdateBuffIcon(each);
            m_BuffIcons.emplace_back(icon);
        }
        changed = true;
    }
    for (eng::Ref<NBuffIcon>& ref : m_BuffIcons) {
        NBuffIcon* icon = ref.Get();
        const NBuffInstance* held = icon ? icon->BuffInst() : nullptr;
        const NSkillData* bySkill = held ? held->BySkillData() : nullptr;
        const bool gone = !held || !InList(buffs, held) ||
                          (!held->BuffActivate() && bySkill && bySkill->m_SkillType == NSkillType::Passive &&
                           held->OverlapCount() < 1);
        if (icon && gone) {
            icon->Owner().SetParent(nullptr);
            eng::World::Destroy(&icon->Owner());
            ref.Reset();
            changed = true;
            // Another buff of the kind may still be listed: it gets its icon on the next frame.
            m_BuffMarks.clear();
            m_CheckedRevision = kUnchecked;
        }
    }
    std::erase_if(m_BuffIcons, [](const eng::Ref<NBuffIcon>& icon) { return !icon; });
    if (changed) {
        grid->Reposition();
    }
    RefreshBuffIcons();
    return true;
}

NVitalGauge::BuffMark NVitalGauge::MarkOf(const NBuffInstance* buff) {
    if (!buff) {
        return BuffMark{};
    }
    return BuffMark{buff, buff->BuffActivate(), buff->OverlapCount(), buff->ProcTime()};
}

void NVitalGauge::RefreshBuffIcons() {
    for (const eng::Ref<NBuffIcon>& icon : m_BuffIcons) {
        if (NBuffIcon* shown = icon.Get()) {
            shown->UpdateBuffIconFrame();
        }
    }
}

void NVitalGauge::ClearBuffGrid(int buffTypeIndex) {
    if (!m_BuffGrid) {
        return;
    }
    // The grid is built again from the buff list on the next frame.
    m_BuffMarks.clear();
    m_CheckedRevision = kUnchecked;
    for (eng::Ref<NBuffIcon>& ref : m_BuffIcons) {
        NBuffIcon* icon = ref.Get();
        const NBuffInstance* held = icon ? icon->BuffInst() : nullptr;
        if (icon && (buffTypeIndex < 1 || (held && held->GetBuffTypeIndex() == buffTypeIndex))) {
            icon->Owner().SetParent(nullptr);
            eng::World::Destroy(&icon->Owner());
            ref.Reset();
            if (buffTypeIndex >= 1) {
                break;
            }
        }
    }
    std::erase_if(m_BuffIcons, [](const eng::Ref<NBuffIcon>& icon) { return !icon; });
}

void NVitalGauge::RegisterTemplates() {
    NObjectTemplate::Register(kEnemyPath, "UI", [](eng::SceneObject& root) {
        auto* gauge = root.AddComponent<NVitalGauge>();
        eng::SceneObject* frame = eng::SceneObject::Create("Frame", &root);
        auto* back = frame->AddComponent<eng::GuiSprite>();
        back->SetAtlasName("Ingame");
        back->SetSpriteName("Gauge_Enemy_Bg");
        auto* fade = frame->AddComponent<eng::GuiTweenAlpha>();
        fade->SetFrom(0.0f);
        fade->SetTo(1.0f);
        fade->SetDuration(0.2f);
        auto* bar = eng::SceneObject::Create("HpBar", frame)->AddComponent<eng::GuiSprite>();
        bar->SetAtlasName("Ingame");
        bar->SetSpriteName("Gauge_Enemy_Hp");
        bar->SetSpriteType(eng::GuiSprite::Type::Filled);
        bar->SetFillAmount(1.0f);
        gauge->m_TxLevel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*frame, "txLevel", 0.0f));
        gauge->m_Frame = eng::Ref<eng::SceneObject>(frame);
        gauge->m_FrameTween = eng::Ref<eng::GuiTweener>(fade);
        gauge->m_SpHp = eng::Ref<eng::GuiSprite>(bar);
        // The element an enemy fights in: a mode may give the whole side the element of its day or tower.
        auto* element = eng::SceneObject::Create("spElement", frame)->AddComponent<eng::GuiSprite>();
        element->SetAtlasName("Ingame");
        gauge->m_Element = eng::Ref<eng::GuiSprite>(element);
        gauge->AddBuffGrid(*frame, -84.0f, 20.0f);
    });
}

void NVitalGauge::AddBuffGrid(eng::SceneObject& frame, float x, float y) {
    eng::SceneObject* object = eng::SceneObject::Create("BuffGrid", &frame);
    object->SetLocalPosition({x, y, 0.0f});
    auto* grid = object->AddComponent<eng::GuiGrid>();
    grid->SetCellWidth(NBuffIcon::kIconSize + 2.0f);
    grid->SetCellHeight(NBuffIcon::kIconSize + 2.0f);
    grid->SetMaxPerLine(8);
    m_BuffGrid = eng::Ref<eng::GuiGrid>(grid);
    m_Buffprefab = NObjectTemplate::Find(NBuffIcon::kTemplatePath);
}
