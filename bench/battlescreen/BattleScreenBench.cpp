// A steady battle screen frame (gauges with buff icons, deck cards with skill buttons, a boss gauge and
// damage numbers, nothing changing) against the GUI kit's frame over the same widget tree with plain
// components plus a bare loop reading every value the screen shows of its units and comparing it with the
// value shown: each gauge's HP and its total, mana and its total, the unit's turn bar (only a unit with a
// brain has one) and its buff list (each buff, its form, stacks and age), and each card's fallen state. The
// cards' cool-down overlays are drawn only for a unit with a brain, and these units have none, so neither
// side reads them.
#include "bench/common/Ratio.h"
#include "client/battle/NGameDamageGui.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/screen/NBuffIcon.h"
#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/screen/NOnPressSkillGui.h"
#include "client/battle/screen/NSkillCoolGui.h"
#include "client/battle/screen/NVitalGauge.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/gui/NFillSpring.h"
#include "client/model/NCardInstance.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRoot.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTesting.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/scene3d/Camera.h"
#include "engine/testing/Testing.h"
#include "tests/support/TableRows.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kGauges = 10;
constexpr int kBuffs = 8;
constexpr int kCards = 5;
constexpr int kButtons = 4;
constexpr int kNumbers = 20;
constexpr int kLayer = 5;

// Hero 1001 with the active skills 500 and 501 and the ultimate 900; buff rows 3000 + k of eight kinds.
void SetRows() {
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    std::vector<NBuffTypeData> types(kBuffs);
    std::vector<NBuffData> buffs(kBuffs);
    for (int k = 0; k < kBuffs; ++k) {
        types[k].m_BuffTypeIndex = 3500 + k;
        types[k].m_BuffType = static_cast<NBuffType>(k + 1);
        types[k].m_BuffUse = NBuffUse::Duration;
        buffs[k].m_BuffIndex = 3000 + k;
        buffs[k].m_BuffTypeDataId = 3500 + k;
    }
    testsupport::SetTableRows(data->m_BuffTypeDataLoad, data->m_BuffTypeDataMap, types,
                              &NBuffTypeData::m_BuffTypeIndex);
    testsupport::SetTableRows(data->m_BuffDataLoad, data->m_BuffDataMap, buffs, &NBuffData::m_BuffIndex);
    std::vector<NSkillData> skills(3);
    skills[0].m_SkillIndex = 500;
    skills[1].m_SkillIndex = 501;
    skills[2].m_SkillIndex = 900;
    testsupport::SetTableRows(data->m_SkillDataLoad, data->m_SkillDataMap, skills, &NSkillData::m_SkillIndex);
    NCardData hero;
    hero.m_CardIndex = 1001;
    hero.m_InitGrade = 5;
    hero.m_ActiveSkillDataId0 = 500;
    hero.m_ActiveSkillDataId1 = 501;
    hero.m_UltimateSkillDataId = 900;
    testsupport::SetTableRows(data->m_CardDataLoad, data->m_CardDataMap, {hero}, &NCardData::m_CardIndex);
}

class BenchAbility : public NAbilityBase {
    ENG_CLASS(BenchAbility, NAbilityBase)
public:
    int GetTotalManaMax(const BuffList* /*except*/) const override { return 100; }
};

}  // namespace

ENG_OPERATIONS(BenchAbility)

namespace {

eng::GuiSprite* Sprite(const char* name, eng::SceneObject* parent) {
    eng::SceneObject* object = eng::SceneObject::Create(name, parent);
    object->SetLayer(kLayer);
    auto* sprite = object->AddComponent<eng::GuiSprite>();
    sprite->SetDimensions(40, 8);
    return sprite;
}

eng::GuiLabel* Label(const char* name, eng::SceneObject* parent) {
    eng::SceneObject* object = eng::SceneObject::Create(name, parent);
    object->SetLayer(kLayer);
    auto* label = object->AddComponent<eng::GuiLabel>();
    label->SetText("12");
    return label;
}

// A unit with HP and mana and eight active buffs of eight kinds.
NPlayer* Unit(int seq, bool hero) {
    eng::SceneObject* object = eng::SceneObject::Create("Unit" + std::to_string(seq));
    auto* unit = object->AddComponent<NPlayer>();
    auto* ability = object->AddComponent<BenchAbility>();
    unit->m_Ability = eng::Ref<NAbilityBase>(ability);
    ability->SetForceHpMax(1000);
    ability->SetHp(700);
    ability->SetMana(40);
    if (hero) {
        unit->SetCardInst(std::make_shared<NCardInstance>(1001));
        auto* skills = object->AddComponent<NSkillInven>();
        unit->m_SkillInven = eng::Ref<NSkillInven>(skills);
        skills->BuildSkill(unit->CardInst());
    }
    for (int k = 0; k < kBuffs; ++k) {
        ability->AddBuffInstance(nullptr, nullptr, NDataManager::sm_Instance->FindBuffData(3000 + k), nullptr,
                                 nullptr, eng::Vector3{0.0f}, true, false);
    }
    return unit;
}

// The gauge's widgets; with `screen` its gauge component binds them (it then makes the buff icons itself).
template <class Gauge>
Gauge* GaugeTree(eng::SceneObject* parent, NPlayer* unit, bool screen) {
    eng::SceneObject* root = eng::SceneObject::Create("Gauge", parent);
    root->SetLayer(kLayer);
    eng::GuiSprite* frame = Sprite("Frame", root);
    eng::GuiSprite* hp = Sprite("Hp", root);
    eng::GuiSprite* hpTrail = Sprite("HpTrail", root);
    eng::GuiSprite* mana = Sprite("Mana", root);
    eng::GuiSprite* manaTrail = Sprite("ManaTrail", root);
    eng::GuiSprite* active = Sprite("Active", root);
    eng::GuiLabel* level = Label("Level", root);
    eng::SceneObject* gridObject = eng::SceneObject::Create("BuffGrid", root);
    gridObject->SetLayer(kLayer);
    auto* grid = gridObject->AddComponent<eng::GuiGrid>();
    if (!screen) {
        for (int k = 0; k < kBuffs; ++k) {
            eng::GuiSprite* icon = Sprite("Icon", gridObject);
            Sprite("spActive", &icon->Owner());
            Label("txStack", &icon->Owner());
        }
        grid->Reposition();
        return nullptr;
    }
    auto* gauge = root->AddComponent<Gauge>();
    gauge->m_Frame = eng::Ref<eng::SceneObject>(&frame->Owner());
    gauge->m_SpHp = eng::Ref<eng::GuiSprite>(hp);
    gauge->m_SpMana = eng::Ref<eng::GuiSprite>(mana);
    gauge->m_ActiveBar = eng::Ref<eng::GuiSprite>(active);
    gauge->m_TxLevel = eng::Ref<eng::GuiLabel>(level);
    for (auto [trail, bar] : {std::pair{&gauge->m_HpBar, hpTrail}, std::pair{&gauge->m_ManaBar, manaTrail}}) {
        auto* spring = bar->Owner().template AddComponent<NFillSpring>();
        spring->m_SelfdBar = eng::Ref<eng::GuiSprite>(bar);
        *trail = eng::Ref<NFillSpring>(spring);
    }
    gauge->m_BuffGrid = eng::Ref<eng::GuiGrid>(grid);
    gauge->m_Buffprefab = NObjectTemplate::Find(NBuffIcon::kTemplatePath);
    gauge->SetAttachPlayer(unit);
    return gauge;
}

// A deck card: the gauge's widgets, portrait, element and four buttons with their overlays (the screen's
// from the overlay template, the plain one built alike).
void CardTree(eng::SceneObject* parent, NPlayer* unit, bool screen) {
    NDeckInfoGui* card = GaugeTree<NDeckInfoGui>(parent, unit, screen);
    eng::SceneObject* root = card ? &card->Owner() : parent->GetChild(parent->ChildCount() - 1);
    eng::GuiSprite* pic = Sprite("Pic", root);
    eng::GuiSprite* element = Sprite("Element", root);
    for (int b = 0; b < kButtons; ++b) {
        eng::SceneObject* button = eng::SceneObject::Create("Skill" + std::to_string(b + 1), root);
        button->SetLayer(kLayer);
        eng::GuiSprite* icon = Sprite("Icon", button);
        if (card) {
            card->m_IconSkillList.emplace_back(&icon->Owner());
            card->m_OnPorcessSkillList.emplace_back(button->AddComponent<NOnPressSkillGui>());
            continue;
        }
        if (b == kButtons - 1) {
            button->SetActive(false);
            continue;
        }
        eng::SceneObject* overlay = eng::SceneObject::Create("Overlay", &icon->Owner());
        eng::SceneObject* cool = eng::SceneObject::Create("ContainerCool", overlay);
        cool->AddComponent<eng::GuiWidget>();
        Sprite("spCool", cool);
        Label("txCool", cool);
        cool->SetActive(false);
        eng::SceneObject* reserve = eng::SceneObject::Create("ContainerReserve", overlay);
        reserve->AddComponent<eng::GuiWidget>();
        reserve->SetActive(false);
        eng::GuiSprite* flash = Sprite("spFlash", overlay);
        flash->Owner().AddComponent<eng::GuiTweenAlpha>()->SetEnabled(false);
        flash->Owner().SetActive(false);
    }
    if (card) {
        card->m_spPic = eng::Ref<eng::GuiSprite>(pic);
        card->m_spAttribute = eng::Ref<eng::GuiSprite>(element);
        card->m_SkillCoolGuiPrefab = NObjectTemplate::Find(NSkillCoolGui::kTemplatePath);
        card->InitDeckInfoGui(unit);
        // The fourth button holds the successor skill, which this hero lacks.
        card->m_IconSkillList[kButtons - 1]->Parent()->SetActive(false);
    }
}

void Number(eng::SceneObject* parent, NPlayer* unit, bool screen) {
    if (screen) {
        eng::SceneObject* object = NObjectTemplate::Find(NGameDamageGui::kNormalPath)->Instantiate(parent);
        auto* number = object->GetComponent<NGameDamageGui>();
        number->m_AttachObj = eng::Ref<eng::SceneObject>(&unit->Owner());
        number->m_Damage = 1234;
        number->ShowDamage();
        return;
    }
    eng::SceneObject* object = eng::SceneObject::Create("Number", parent);
    object->SetLayer(kLayer);
    Label("txDamage", object)->SetText("1234");
    Sprite("spAttr", object)->Owner().SetActive(false);
}

// The units on the screen: the gauges' and the boss's, then the cards'.
struct ScreenUnits {
    std::vector<NPlayer*> gauges;
    std::vector<NPlayer*> cards;
};

ScreenUnits BuildScreen(bool screen) {
    eng::testing::ResetEngine();
    eng::testing::ResetGui();
    SetRows();
    NBuffIcon::RegisterTemplates();
    NSkillCoolGui::RegisterTemplates();
    NGameDamageGui::RegisterTemplate();
    eng::SceneObject* root = eng::SceneObject::Create("UI Root");
    root->AddComponent<eng::GuiRoot>();
    eng::SceneObject* cameraObject = eng::SceneObject::Create("UI Camera", root);
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.0f);
    camera->SetCullingMask(1u << kLayer);
    cameraObject->AddComponent<eng::GuiCamera>();
    ScreenUnits units;
    for (int g = 0; g < kGauges; ++g) {
        units.gauges.push_back(Unit(g, false));
        GaugeTree<NVitalGauge>(cameraObject, units.gauges.back(), screen);
    }
    for (int c = 0; c < kCards; ++c) {
        units.cards.push_back(Unit(100 + c, true));
        CardTree(cameraObject, units.cards.back(), screen);
    }
    units.gauges.push_back(Unit(200, false));
    GaugeTree<NVitalGauge>(cameraObject, units.gauges.back(), screen);
    for (int n = 0; n < kNumbers; ++n) {
        Number(cameraObject, units.gauges[static_cast<std::size_t>(n % kGauges)], screen);
    }
    // The first frames make the icons and lay the grids out; the frame is steady from then on.
    eng::testing::RunFrames(2, 0.0f);
    return units;
}

// One measured frame under its own name, which a profiler can be told to count alone (callgrind's
// --toggle-collect).
[[gnu::noinline]] void SteadyFrame() {
    eng::testing::RunFrames(1, 0.0f);
}

// Frames of no time pass: nothing moves, fades or ages, so every frame is the same steady one.
void BM_BattleScreenFrame(benchmark::State& state) {
    BuildScreen(true);
    for (auto _ : state) {
        benchsupport::Count(SteadyFrame);
        benchmark::ClobberMemory();
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_BattleScreenFrame);

// A buff as a gauge shows it.
struct ShownBuff {
    const NBuffInstance* buff = nullptr;
    bool active = false;
    int stacks = 0;
    float age = 0.0f;
};

// What the screen shows of one unit, as last shown.
struct ShownUnit {
    const NPlayer* unit = nullptr;
    bool card = false;
    float turn = 0.0f;
    std::int64_t hp = 0;
    std::int64_t hpTotal = 0;
    int mana = 0;
    int manaTotal = 0;
    std::vector<ShownBuff> buffs{};
    bool fallen = false;
};

// Reads every shown value of every unit and compares it with the one shown, taking the new one where it
// changed: the number of values that changed (none on a steady screen).
int ReadShownValues(std::vector<ShownUnit>& shown) {
    int changed = 0;
    const auto take = [&changed](auto& held, auto now) {
        if (held != now) {
            held = now;
            ++changed;
        }
    };
    for (ShownUnit& each : shown) {
        const NAiBase* ai = each.unit->m_Ai.Get();
        take(each.turn, ai ? ai->GetTurnQueueProcTime() : 0.0f);
        const NAbilityBase* ability = each.unit->m_Ability.Get();
        take(each.hp, ability->Hp());
        take(each.hpTotal, ability->GetTotalLifeMax());
        take(each.mana, ability->Mana());
        take(each.manaTotal, ability->GetTotalManaMax());
        const NAbilityBase::BuffList& buffs = ability->BuffInstList();
        if (buffs.size() != each.buffs.size()) {
            each.buffs.resize(buffs.size());
            ++changed;
        }
        for (std::size_t i = 0; i < buffs.size(); ++i) {
            const NBuffInstance* buff = buffs[i].get();
            ShownBuff& held = each.buffs[i];
            take(held.buff, buff);
            take(held.active, buff->BuffActivate());
            take(held.stacks, buff->OverlapCount());
            take(held.age, buff->ProcTime());
        }
        if (each.card) {
            take(each.fallen, each.unit->m_PlayerState == NPlayer::NPlayerState::Disable);
        }
    }
    return changed;
}

// The plain tree's frame and the bare reads, under one name.
[[gnu::noinline]] int BareFrameAndReads(std::vector<ShownUnit>& shown) {
    eng::testing::RunFrames(1, 0.0f);
    return ReadShownValues(shown);
}

void BM_BareFrameAndReads(benchmark::State& state) {
    const ScreenUnits units = BuildScreen(false);
    std::vector<ShownUnit> shown;
    for (NPlayer* unit : units.gauges) {
        shown.push_back({.unit = unit});
    }
    for (NPlayer* unit : units.cards) {
        shown.push_back({.unit = unit, .card = true});
    }
    ReadShownValues(shown);
    int changed = 0;
    for (auto _ : state) {
        changed += benchsupport::Count(BareFrameAndReads, shown);
        benchmark::ClobberMemory();
    }
    // 0 when the screen stood still.
    state.counters["changed"] = changed;
    state.counters["units"] = static_cast<double>(shown.size());
    eng::testing::ResetEngine();
}
BENCHMARK(BM_BareFrameAndReads);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    return benchsupport::RunWithRatios(
        argc, argv,
        {{"battle_screen_frame_vs_bare_reads", "BM_BattleScreenFrame", "BM_BareFrameAndReads", 1.5},
         {"damage_log_vs_bare_texts", "BM_DamageLogFrame", "BM_BareDamageTexts", 2.0}});
}
