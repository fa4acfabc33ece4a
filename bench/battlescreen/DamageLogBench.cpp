// Fifty hits a frame with the deck ability dialog open (both sides' damage logs and stat pages) against
// writing the same final log, total and stat texts straight into the same widgets.
#include "bench/common/Count.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/results/NDeckAbilityGui.h"
#include "client/battle/screen/results/NDeckDamageLogGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/heroes/NPanelDeckAbilityGuiDlg.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTesting.h"
#include "engine/testing/Testing.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

constexpr int kHitsPerFrame = 50;
constexpr int kUnitsPerSide = 5;
constexpr int kLines = NDeckDamageLogGui::kMaxLines + 1;
// The dialog's unit page shows four rows (life, attack, magic power, defence), each its base, bonus and
// total.
constexpr int kStatRows = 4;
constexpr int kStatLabels = 3 * kStatRows;

NPlayer* SideUnit(NCardManager& side, std::uint64_t seq, NTeamFlag team) {
    eng::SceneObject* object = eng::SceneObject::Create("Unit" + std::to_string(seq));
    auto* unit = object->AddComponent<NPlayer>();
    auto* ability = object->AddComponent<NAbilityBase>();
    unit->m_Ability = eng::Ref<NAbilityBase>(ability);
    ability->m_Player = eng::Ref<NPlayer>(unit);
    ability->SetForceHpMax(1000);
    ability->SetHp(700);
    auto card = std::make_shared<NCardInstance>(1001);
    card->BaseInfo().card_seq = seq;
    unit->SetCardInst(card);
    unit->SetTeamFlag(team);
    auto record = std::make_shared<NPlayerStateInfo>();
    record->m_Player = eng::Ref<NPlayer>(unit);
    side.m_PlayerList.push_back(record);
    return unit;
}

struct Field {
    std::vector<NPlayer*> heroes;
    std::vector<NPlayer*> enemies;
    NCardManager* deck = nullptr;
    NCardManager* enemy = nullptr;
};

Field BuildSides() {
    eng::testing::ResetEngine();
    eng::testing::ResetGui();
    NDeckAbilityGui::RegisterTemplate();
    NDeckDamageLogGui::RegisterTemplate();
    Field field;
    field.deck = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
    field.enemy = eng::SceneObject::Create("Enemy")->AddComponent<NEnemyManager>();
    for (int i = 0; i < kUnitsPerSide; ++i) {
        field.heroes.push_back(SideUnit(*field.deck, 1 + i, NTeamFlag::User));
        field.enemies.push_back(SideUnit(*field.enemy, 100 + i, NTeamFlag::Enemy));
    }
    return field;
}

// A frame's hits alternate sides; each names its two units.
template <class Hit>
void ForEachHit(const Field& field, int frame, Hit&& hit) {
    for (int h = 0; h < kHitsPerFrame; ++h) {
        const std::size_t at = static_cast<std::size_t>((frame + h) % kUnitsPerSide);
        const bool onHero = h % 2 == 0;
        hit(onHero ? field.enemies[at] : field.heroes[at], onHero ? field.heroes[at] : field.enemies[at],
            onHero, 100 + h);
    }
}

// The frames before the measured ones: the logs are full from the second on, as in a long battle.
constexpr int kWarmFrames = 2;

// The measured frame under its own name: the frame's hits told to the dialog, then the frame.
[[gnu::noinline]] void DamageLogFrame(const Field& field, NPanelDeckAbilityGuiDlg& dialog, int frame) {
    ForEachHit(field, frame, [&](NPlayer* att, NPlayer* hit, bool, int value) {
        dialog.OnNotify_Damage(att, NVitalDealType::AdDamage, hit, value, nullptr);
    });
    eng::testing::RunFrames(1, 0.0f);
    benchmark::ClobberMemory();
}

void BM_DamageLogFrame(benchmark::State& state) {
    const Field field = BuildSides();
    eng::SceneObject* object = eng::SceneObject::Create("NPanelDeckAbilityGuiDlg");
    auto* dialog = object->AddComponent<NPanelDeckAbilityGuiDlg>();
    dialog->m_DeckAbilityGui = eng::Ref<NDeckAbilityGui>(NDeckAbilityGui::AddTo(*object, "DeckAbility"));
    dialog->m_EnemyAbilityGui = eng::Ref<NDeckAbilityGui>(NDeckAbilityGui::AddTo(*object, "EnemyAbility"));
    dialog->m_DeckDamageLogGui = eng::Ref<NDeckDamageLogGui>(NDeckDamageLogGui::AddTo(*object, "DeckLog"));
    dialog->m_EnemyDamageLogGui = eng::Ref<NDeckDamageLogGui>(NDeckDamageLogGui::AddTo(*object, "EnemyLog"));
    eng::testing::RunFrames(2, 0.0f);
    int frame = 0;
    for (; frame < kWarmFrames; ++frame) {
        DamageLogFrame(field, *dialog, frame);
    }
    for (auto _ : state) {
        benchsupport::Count(DamageLogFrame, field, *dialog, frame);
        ++frame;
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_DamageLogFrame);

// The same widgets as plain labels: a full log per side, a total per side and the stat panels' labels.
struct BareTexts {
    std::vector<eng::GuiLabel*> lines[2];
    eng::GuiLabel* totals[2] = {nullptr, nullptr};
    std::vector<eng::GuiLabel*> stats[2];
};

eng::GuiLabel* BareLabel(eng::SceneObject& parent, const std::string& name) {
    return eng::SceneObject::Create(name, &parent)->AddComponent<eng::GuiLabel>();
}

// A whole number with its thousands grouped, as the stat pages write it.
std::string GroupedBare(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return value < 0 ? "-" + digits : digits;
}

// A stat's row: its base, its bonus when the buffs raise it, and its total (life's after the live life).
void WriteStatRow(eng::GuiLabel* const* labels, std::int64_t base, std::int64_t total,
                  const std::string& shown) {
    labels[0]->SetText(GroupedBare(base));
    labels[1]->SetText(total > base ? fmt::format("+{}", total - base) : std::string());
    labels[2]->SetText(shown);
}

// The same final texts written straight into the labels, then the frame.
[[gnu::noinline]] void BareDamageTexts(const Field& field, BareTexts& texts, int (&order)[2], int frame) {
    ForEachHit(field, frame, [&](NPlayer*, NPlayer*, bool onHero, int value) {
        const int side = onHero ? 0 : 1;
        eng::GuiLabel* line = texts.lines[side][static_cast<std::size_t>(order[side] % kLines)];
        line->SetText(fmt::format("{}:{} {} From:{} {}-{}", order[side], "", value, "", "[ffffff]", ""));
        ++order[side];
    });
    for (int side = 0; side < 2; ++side) {
        texts.totals[side]->SetText(std::to_string(frame));
        const std::vector<NPlayer*>& units = side == 0 ? field.heroes : field.enemies;
        for (int u = 0; u < kUnitsPerSide; ++u) {
            const NAbilityBase& a = *units[static_cast<std::size_t>(u)]->m_Ability;
            eng::GuiLabel* const* row = &texts.stats[side][static_cast<std::size_t>(u * kStatLabels)];
            const std::int64_t life = a.GetTotalLifeMax();
            WriteStatRow(row, a.GetLifeMax(), life, fmt::format("{}/{}", a.Hp(), GroupedBare(life)));
            const int attack = a.GetTotalAdMax();
            WriteStatRow(row + 3, a.GetAdMax(), attack, GroupedBare(attack));
            const int magic = a.GetTotalApMax();
            WriteStatRow(row + 6, a.GetApMax(), magic, GroupedBare(magic));
            const int defence = a.GetTotalArmorMax();
            WriteStatRow(row + 9, a.GetArmorMax(), defence, GroupedBare(defence));
        }
    }
    eng::testing::RunFrames(1, 0.0f);
    benchmark::ClobberMemory();
}

void BM_BareDamageTexts(benchmark::State& state) {
    const Field field = BuildSides();
    eng::SceneObject* object = eng::SceneObject::Create("Dialog");
    BareTexts texts;
    for (int side = 0; side < 2; ++side) {
        eng::SceneObject* log = eng::SceneObject::Create(fmt::format("Log{}", side), object);
        texts.totals[side] = BareLabel(*log, "TotalDamage");
        eng::SceneObject* grid = eng::SceneObject::Create("Grid", log);
        grid->AddComponent<eng::GuiGrid>();
        for (int i = 0; i < kLines; ++i) {
            texts.lines[side].push_back(BareLabel(*eng::SceneObject::Create("Line", grid), "Log"));
        }
        eng::SceneObject* page = eng::SceneObject::Create(fmt::format("Page{}", side), object);
        for (int i = 0; i < kUnitsPerSide * kStatLabels; ++i) {
            texts.stats[side].push_back(BareLabel(*page, "Stat"));
        }
    }
    eng::testing::RunFrames(2, 0.0f);
    int frame = 0;
    int order[2] = {1, 1};
    for (; frame < kWarmFrames; ++frame) {
        BareDamageTexts(field, texts, order, frame);
    }
    for (auto _ : state) {
        benchsupport::Count(BareDamageTexts, field, texts, order, frame);
        ++frame;
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_BareDamageTexts);

}  // namespace
