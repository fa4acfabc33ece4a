#include "client/battle/screen/results/NDeckDamageLogGui.h"

#include "client/app/NUtil.h"
#include "client/battle/screen/results/NDeckDamageGuiObj.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInstance.h"
#include "client/data/NCardData.h"
#include "client/data/NSkillData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"

#include <fmt/format.h>

namespace {

std::string HeroName(const NPlayer* unit) {
    const NCardInstance* card = unit ? unit->CardInst() : nullptr;
    const NCardData* row = card ? card->CardData().get() : nullptr;
    return row ? row->GetCardNameNS() : std::string();
}

}  // namespace

std::string NDeckDamageLogGui::KindText(NVitalDealType vitalDealType) {
    struct Kind {
        const char* tag;
        const char* key;
    };
    const Kind kind = [vitalDealType]() -> Kind {
        switch (vitalDealType) {
            case NVitalDealType::ApDamage:
                return {"[ffcc00]", "BattleStatistic_Ap"};
            case NVitalDealType::FireDamage:
                return {"[ff0000]", "Label_Attribute_Fire"};
            case NVitalDealType::WaterDamage:
                return {"[00ffff]", "Label_Attribute_Water"};
            case NVitalDealType::WindDamage:
                return {"[00ffcc]", "Label_Attribute_Wind"};
            case NVitalDealType::EarthDamage:
                return {"[ff7f00]", "Label_Attribute_Earth"};
            case NVitalDealType::DarkDamage:
                return {"[cc00ff]", "Label_Attribute_Dark"};
            case NVitalDealType::LightDamage:
                return {"[ffcc7f]", "Label_Attribute_Light"};
            case NVitalDealType::CriticalDamage:
                return {"[ff7f00]", "BattleStatistic_Critical"};
            case NVitalDealType::Recover:
                return {"[00ff00]", "BuffType_Name_LifeRegen"};
            default:
                return {"[ffffff]", "BattleStatistic_Ad"};
        }
    }();
    return kind.tag + NUtil::Localize(kind.key);
}

void NDeckDamageLogGui::OnNotify_Damage(NPlayer* attPlayer, NVitalDealType vitalDealType, NPlayer* nPlayer,
                                        int dealValue, const NSkillInstance* skillInst) {
    eng::SceneObject* line = NextLine();
    if (!line) {
        return;
    }
    line->SetName(std::to_string(m_Order) + "DamageLog");
    const auto* obj = line->GetComponent<NDeckDamageGuiObj>();
    if (eng::GuiLabel* log = obj ? obj->m_Log.Get() : nullptr) {
        const NSkillData* skill = skillInst ? skillInst->m_SkillData.get() : nullptr;
        log->SetText(fmt::format("{}:{} {} From:{} {}-{}", m_Order, HeroName(nPlayer), dealValue,
                                 HeroName(attPlayer), KindText(vitalDealType),
                                 skill ? skill->GetSkillName() : std::string()));
        ++m_Order;
    }
    // The grid lays its lines out once in its next update, however many hits the frame brings.
    if (eng::GuiGrid* grid = mGrid.Get()) {
        grid->SetRepositionNow(true);
    }
}

eng::SceneObject* NDeckDamageLogGui::NextLine() {
    eng::GuiGrid* grid = mGrid.Get();
    if (!grid) {
        return nullptr;
    }
    // One pass finds the oldest shown line and whether more than the log's lines are shown.
    eng::SceneObject& object = grid->Owner();
    eng::SceneObject* oldest = nullptr;
    int shown = 0;
    for (int i = 0; i < object.ChildCount(); ++i) {
        eng::SceneObject* line = object.GetChild(i);
        if (line->ActiveSelf()) {
            oldest = oldest ? oldest : line;
            ++shown;
        }
    }
    if (shown <= kMaxLines) {
        return AddItemSelf();
    }
    // The oldest shown line becomes the newest. Hiding and destroying it would hand the hidden line to the
    // pool that the next line is taken from, and the new line would vanish at the end of the frame.
    oldest->SetAsLastSibling();
    return oldest;
}

NDeckDamageLogGui* NDeckDamageLogGui::AddTo(eng::SceneObject& parent, const char* name) {
    eng::SceneObject* page = eng::SceneObject::Create(name, &parent);
    auto* log = page->AddComponent<NDeckDamageLogGui>();
    log->m_TotalDamage = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*page, "TotalDamage", 260.0f));
    eng::SceneObject* grid = eng::SceneObject::Create("Grid", page);
    log->mGrid = eng::Ref<eng::GuiGrid>(grid->AddComponent<eng::GuiGrid>());
    log->mChildPrefab = NObjectTemplate::Find(kLinePath);
    return log;
}

void NDeckDamageLogGui::RegisterTemplate() {
    NObjectTemplate::Register(kLinePath, "UI", [](eng::SceneObject& root) {
        auto* line = root.AddComponent<NDeckDamageGuiObj>();
        line->m_Log = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "Log", 0.0f));
    });
}
