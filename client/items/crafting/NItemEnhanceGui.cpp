/*
 * Works out and prints the figures for the enhance the player is preparing. Start and OnEnable
 * both lead to UpdateGui, which reads the target and materials from the enhance screen's shared
 * instance each time and keeps no copy. The static functions depend only on their arguments and
 * can be called without the component.
 */
#include "client/items/crafting/NItemEnhanceGui.h"

#include "client/data/NBuffData.h"
#include "client/data/NItemData.h"
#include "client/items/crafting/NSceneItemEnhanceRootGui.h"
#include "client/model/items/NItemInstance.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/text/NumberText.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <string>

void NItemEnhanceGui::Start() {
    eng::Component::Start();
    UpdateGui();
}

void NItemEnhanceGui::OnEnable() {
    eng::Component::OnEnable();
    UpdateGui();
}

void NItemEnhanceGui::UpdateGui() {
    const NSceneItemEnhanceRootGui* screen = NSceneItemEnhanceRootGui::sm_Instance.Get();
    const std::shared_ptr<NItemInstance> target = screen ? NSceneItemEnhanceRootGui::TargetItem() : nullptr;
    // A target at level 4 shows 5; without a target the label shows 0.
    if (eng::GuiLabel* next = m_TxNextEnhanceLv.Get()) {
        next->SetText(std::to_string(target ? target->GetItemEnhance() + 1 : 0));
    }
    if (eng::GuiLabel* bonus = m_TxBonusRatio.Get()) {
        bonus->SetText(eng::TextFormat::Format("{0}%", 0));
    }
    if (eng::GuiProgressBar* bonus = m_SliderBonus.Get()) {
        bonus->SetValue(0.0f);
    }
    // The materials' chances add up and are capped at 100 for display: two materials one grade
    // below the target give 50 + 50 = 100, and a third still shows 100.
    double chance = 0.0;
    if (screen) {
        for (const std::shared_ptr<NItemInstance>& material : screen->GetMatItemInsts()) {
            chance += GetEnhanceChance(target.get(), material.get());
        }
    }
    if (eng::GuiLabel* shown = m_TxEnhanceChance.Get()) {
        shown->SetText(eng::TextFormat::Format(
            "{0}%", static_cast<int>(eng::NumberText::RoundHalfEven(std::clamp(chance, 0.0, 100.0), 0))));
    }
    if (eng::GuiLabel* gold = m_TxNeedGold.Get()) {
        gold->SetText(std::to_string(GetNeedGold(target.get())));
    }
}

int NItemEnhanceGui::GetEnhanceChance(const NItemInstance* baseInst, const NItemInstance* matInst) {
    if (!baseInst || !matInst) {
        return 0;
    }
    const int d = baseInst->GetItemGrade() - matInst->GetItemGrade();
    if (d <= 0) {
        return 100;
    }
    // Integer division drops the fraction: 1 grade below gives 50, 3 give 100 / 8 = 12, and 7 or
    // more give 0. The test for 31 keeps the shift within the range of int.
    return d >= 31 ? 0 : 100 / (1 << d);
}

int NItemEnhanceGui::GetNeedGold(const NItemInstance* baseInst) {
    if (!baseInst) {
        return 0;
    }
    const NItemData* row = baseInst->ItemData().get();
    // Without a data row the grade counts as 0, which leaves a base of 40 and the default k of 1.
    const double grade = row ? row->m_ItemGrade : 0;
    const double base = 160.0 * grade * grade + 40.0;
    double k = 1.0;
    switch (row ? row->m_ItemGrade : 0) {
        case 1:
        case 2:
            k = 0.5;
            break;
        case 3:
            k = 0.35;
            break;
        case 4:
            k = 0.3;
            break;
        case 5:
            k = 0.25;
            break;
        case 6:
            k = 0.15;
            break;
        default:
            k = 1.0;
            break;
    }
    // For grade 2 at level 3, the base is 160 x 4 + 40 = 680 and the multiplier 1 + 3 x 0.5 = 2.5,
    // so the result is 1700. The lower bound of 1 keeps the price from falling below the base.
    const double multiplier = std::max(1.0, 1.0 + baseInst->GetItemEnhance() * k);
    return static_cast<int>(std::trunc(base * multiplier));
}

float NItemEnhanceGui::GetNextBuffValue(const NItemInstance* baseInst, int buffType) {
    const NItemData* row = baseInst ? baseInst->ItemData().get() : nullptr;
    const auto buffs = row ? row->m_BuffList() : std::nullopt;
    if (!buffs) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (const std::shared_ptr<const NBuffData>& buff : *buffs) {
        if (buff && static_cast<int>(buff->GetBuffType()) == buffType) {
            sum += buff->m_BuffValue;
        }
    }
    // Two matching buffs of 10 and 20 give about 33. The item's present enhance level plays no
    // part.
    return 1.1f * sum;
}
