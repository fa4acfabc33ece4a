/*
 * Writes a unit's card details and stats into a panel of labels. One table drives the stat part:
 * each entry names a row and holds two functions that turn the unit's ability into a base text and
 * a bonus text, and the same index selects the row's labels. UpdateNPanelCharDetail does the
 * drawing and remembers the unit, which lets ReflashPanelCharDetailCo draw it again later.
 * OpenChatCardDetail serves a card known only by its index: it builds a unit for it and lets a
 * task fill the panel at the end of the frame.
 */
#include "client/heroes/detail/NPanelCharDetail.h"

#include "client/base/NEncoder.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NCardInstance.h"
#include "client/base/TroopType.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <memory>
#include <string>

namespace {

using A = NAbilityBase;

// A row's base and bonus texts. The bonus is the stat's added part only (the Add getter from 0).
struct CharDetailRow {
    // Also the name of the row's base label object in the built-in template; the bonus label adds
    // "Add" to it.
    const char* name;
    std::string (*base)(const A& a);
    std::string (*bonus)(const A& a);
};

std::string CharDetailInt(std::int64_t base) {
    return std::to_string(base);
}
// A bonus of 12 gives "+12"; zero or a negative value gives an empty text, which also wipes a
// bonus drawn earlier.
std::string CharDetailIntBonus(std::int64_t added) {
    return added >= 1 ? "+" + std::to_string(added) : std::string();
}
std::string CharDetailFloat(float base, const char* suffix = "") {
    return NEncoder::FloatToStr(base) + suffix;
}
// Any value above zero shows, even one below 1, unlike the whole-number version.
std::string CharDetailFloatBonus(float added, const char* suffix = "") {
    return added > 0.0f ? "+" + NEncoder::FloatToStr(added) + suffix : std::string();
}

// Expands to two initialisers, the base and the bonus function of one row. The stat name is pasted
// into the getter names: Life calls GetLifeMax() and GetLifeAdd(nullptr, 0).
#define CHAR_DETAIL_INT(S)                                     \
    [](const A& a) { return CharDetailInt(a.Get##S##Max()); }, \
        [](const A& a) { return CharDetailIntBonus(a.Get##S##Add(nullptr, 0)); }
#define CHAR_DETAIL_FLOAT(S)                                     \
    [](const A& a) { return CharDetailFloat(a.Get##S##Max()); }, \
        [](const A& a) { return CharDetailFloatBonus(a.Get##S##Add(nullptr, 0.0f)); }
// Critical chance and damage, drain and Strong are percentages already: "%" only, no scaling.
#define CHAR_DETAIL_PERCENT(S)                                        \
    [](const A& a) { return CharDetailFloat(a.Get##S##Max(), "%"); }, \
        [](const A& a) { return CharDetailFloatBonus(a.Get##S##Add(nullptr, 0.0f), "%"); }

// The order is part of the contract: RowName indexes this table with the Row value, and
// m_RowLabels uses the same index. A new stat needs its entry at the position of its Row value.
// The cooling row scales by 100, so a fraction of 0.25 is written as 25 percent.
const CharDetailRow kCharDetailRows[NPanelCharDetail::kRowCount] = {
    {"m_TxLife", CHAR_DETAIL_INT(Life)},
    {"m_TxMana", CHAR_DETAIL_INT(Mana)},
    {"m_TxAd", CHAR_DETAIL_INT(Ad)},
    {"m_TxAp", CHAR_DETAIL_INT(Ap)},
    {"m_TxArmor", CHAR_DETAIL_INT(Armor)},
    {"m_TxResist", CHAR_DETAIL_INT(Resist)},
    // Seconds per attack, as they are.
    {"m_TxAttSpeed", CHAR_DETAIL_FLOAT(AttSec)},
    {"m_TxCriChance", CHAR_DETAIL_PERCENT(FatalChance)},
    {"m_TxCriDamage", CHAR_DETAIL_PERCENT(FatalDamagePersent)},
    {"m_TxSpeed", CHAR_DETAIL_FLOAT(Speed)},
    {"m_TxAdSucking", CHAR_DETAIL_PERCENT(AdSucking)},
    {"m_TxApSucking", CHAR_DETAIL_PERCENT(ApSucking)},
    {"m_TxArmorPass", CHAR_DETAIL_FLOAT(ArmorPass)},
    {"m_TxMagicPass", CHAR_DETAIL_FLOAT(ResistPass)},
    // The cool-down buffs are fractions, which the battle's total turns into a percentage: so does the row.
    {"m_TxCooling", [](const A& a) { return CharDetailFloat(a.GetCoolingMax() * 100.0f, "%"); },
     [](const A& a) { return CharDetailFloatBonus(a.GetCoolingAdd(nullptr, 0.0f) * 100.0f, "%"); }},
    {"m_TxStrong", CHAR_DETAIL_PERCENT(Strong)},
    {"m_TxRegenLife", CHAR_DETAIL_FLOAT(RegenLife)},
    {"m_TxRegenMana", CHAR_DETAIL_FLOAT(RegenMana)},
};

#undef CHAR_DETAIL_INT
#undef CHAR_DETAIL_FLOAT
#undef CHAR_DETAIL_PERCENT

// Unset labels are skipped, so a template may leave some out; the built-in one has no
// m_TxCardLevel, for instance.
void CharDetailText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

}  // namespace

// The value must belong to a row in the table, as it is used directly as an index.
const char* NPanelCharDetail::RowName(Row row) {
    return kCharDetailRows[static_cast<std::size_t>(row)].name;
}

void NPanelCharDetail::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelCharDetail>(this);
}

void NPanelCharDetail::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelCharDetail::UpdateNPanelCharDetail(NPlayer* nPlayer) {
    // Stored before the null check, so a call with null also forgets the previous unit. The texts
    // already on the panel stay as they are.
    m_Player = eng::Ref<NPlayer>(nPlayer);
    if (!nPlayer) {
        eng::Log::Info("UpdateNPanelCharDetail::NPlyaer is null");
        return;
    }
    const NAbilityBase* ability = nPlayer->m_Ability.Get();
    if (!ability) {
        eng::Log::Info("UpdateNPanelCharDetail::m_PlayerAbility is null");
        return;
    }
    // A unit without a card skips only this part; its stats are still written below.
    if (const NCardInstance* hero = nPlayer->CardInst()) {
        CharDetailText(m_TxLevel, std::to_string(hero->Level()));
        CharDetailText(m_TxCardLevel, std::to_string(hero->Level()));
        // Step 3 shows as "+3" and step 0 as an empty text, while a hero in no troop shows "-"
        // below.
        const int step = hero->GetCardEnhance();
        CharDetailText(m_TxEnhance, step >= 1 ? "+" + std::to_string(step) : std::string());
        const int troop = static_cast<int>(hero->GetTroopNo(TroopType::Troop_Base));
        CharDetailText(m_TxTroop, troop >= 1 ? std::to_string(troop) : std::string("-"));
        CharDetailText(m_TxCardName, hero->GetCardName());
        if (eng::SceneObject* stars = m_StarGroup.Get()) {
            // Lights the first stars and turns the others off: with a total of 5 and seven
            // children, 0 to 4 are on and 5 and 6 are off. A total above the child count lights
            // them all.
            const int shown = nPlayer->GetTotalStar();
            for (int i = 0; i < stars->ChildCount(); ++i) {
                stars->GetChild(i)->SetActive(i < shown);
            }
        }
        if (eng::GuiSprite* pic = m_spCardPic.Get()) {
            // Without an atlas the sprite keeps its current one; the sprite name is set either
            // way.
            if (const std::shared_ptr<const NObjectTemplate> atlas = hero->GetCardAtlas()) {
                pic->SetAtlasName(atlas->path);
            }
            pic->SetSpriteName(hero->GetCardSpriteName());
        }
    }
    for (std::size_t i = 0; i < kRowCount; ++i) {
        const CharDetailRow& row = kCharDetailRows[i];
        CharDetailText(m_RowLabels[i].base, row.base(*ability));
        CharDetailText(m_RowLabels[i].add, row.bonus(*ability));
    }
}

eng::Task NPanelCharDetail::UpdateNPanelChatCardDatailCo(NPlayer* player) {
    // The unit is held through a reference during the wait and read from it again afterwards.
    // UpdateNPanelCharDetail accepts a null result.
    eng::Ref<NPlayer> unit(player);
    co_await eng::EndOfFrame();
    UpdateNPanelCharDetail(unit.Get());
    co_await eng::NextFrame();
}

eng::Task NPanelCharDetail::ReflashPanelCharDetailCo() {
    // Counts each redraw that was asked for, including one that finds no unit.
    ++m_Redraws;
    UpdateNPanelCharDetail(m_Player.Get());
    co_await eng::NextFrame();
}

void NPanelCharDetail::OnClick_Close() {
    if (eng::SceneObject* unit = m_ChatCharObj.Get()) {
        eng::World::Destroy(unit);
    }
    m_ChatCharObj.Reset();
    eng::World::Destroy(&Owner());
}

// Returns null only when the panel itself could not be made. With an unknown card index or no
// usable unit the caller still gets the open panel, with its texts not filled.
NPanelCharDetail* NPanelCharDetail::OpenChatCardDetail(int cardIndex) {
    eng::SceneObject* object = NMessageBoxSlots::AddUnderUiCamera(kPrefabPath, "OpenChatCardDetail");
    NPanelCharDetail* panel = object ? object->GetComponent<NPanelCharDetail>() : nullptr;
    if (!panel) {
        return nullptr;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data || !data->FindCardData(cardIndex)) {
        return panel;
    }
    eng::SceneObject* unitObject = NCardData::CreatePlayer();
    NPlayer* unit = unitObject ? unitObject->GetComponent<NPlayer>() : nullptr;
    if (!unit) {
        // An object without the unit component is of no use here and would stay in the scene, so
        // it is destroyed.
        if (unitObject) {
            eng::World::Destroy(unitObject);
        }
        return panel;
    }
    // The hero instance is made from the card index alone. The panel reads only the unit's stats,
    // stars and card, so the model can be cleared once the unit is built.
    unit->BuildPlayer(std::make_shared<NCardInstance>(cardIndex), false, nullptr, false);
    unit->ClearModel();
    m_ChatCharObj = eng::Ref<eng::SceneObject>(unitObject);
    // The task waits for the end of the frame before it draws, so the panel is returned with its
    // texts not yet written.
    panel->StartTask(panel->UpdateNPanelChatCardDatailCo(unit));
    return panel;
}

void NPanelCharDetail::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelCharDetail>();
        NMessageBoxSlots::BuildFrame(root, *panel, 520, 560);
        panel->m_TxCardName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "m_TxCardName", 250.0f));
        panel->m_TxLevel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "m_TxLevel", 225.0f));
        panel->m_TxEnhance = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "m_TxEnhance", 200.0f));
        panel->m_TxTroop = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "m_TxTroop", 175.0f));
        panel->m_spCardPic = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("m_spCardPic", &root)->AddComponent<eng::GuiSprite>());
        eng::SceneObject* stars = eng::SceneObject::Create("m_StarGroup", &root);
        // The update code follows the group's child count, so the number of stars can change here
        // alone.
        for (int i = 0; i < 7; ++i) {
            eng::SceneObject::Create("Star" + std::to_string(i), stars)->AddComponent<eng::GuiSprite>();
        }
        panel->m_StarGroup = eng::Ref<eng::SceneObject>(stars);
        for (std::size_t i = 0; i < kRowCount; ++i) {
            // Rows go down in steps of 20: row 0 at 140, row 1 at 120, and the regen mana row,
            // index 17, at -200, still above the close button at -250.
            const float y = 140.0f - 20.0f * static_cast<float>(i);
            const std::string name = kCharDetailRows[i].name;
            eng::GuiLabel* base = NMessageBoxSlots::AddLabel(root, name.c_str(), y);
            eng::GuiLabel* add = NMessageBoxSlots::AddLabel(root, (name + "Add").c_str(), y);
            // AddLabel is given only a height, so the bonus is moved to x 120 to stand beside its
            // base value.
            add->Owner().SetLocalPosition({120.0f, y, 0.0f});
            panel->m_RowLabels[i] = {eng::Ref<eng::GuiLabel>(base), eng::Ref<eng::GuiLabel>(add)};
        }
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -250.0f, panel, "OnClick_Close", "Label_Close");
    });
}
