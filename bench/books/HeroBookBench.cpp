// The second hero book screen's list rebuild over N = 125 and 8N = 1,000 hero rows (four grade forms a
// hero line): group by line, sort the lines by grade and fill the pooled cards, against a bare group and
// sort that writes the same name texts into as many labels.
#include "bench/common/Ratio.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NAbilityData.h"
#include "client/data/NCardData.h"
#include "client/data/NCardFactorData.h"
#include "client/data/NDataManager.h"
#include "client/heroes/GameSort.h"
#include "client/items/books/NBookCardListGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/testing/Testing.h"
#include "tests/support/TableRows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace herobookbench {

// Not a multiple of four, so the small book has 31 full lines and one line with a single row; 8 *
// 125 = 1,000 rows make 250 full lines.
constexpr int kHeroRows = 125;
constexpr const char* kBenchCardPath = "bench/book/NBookCard";

// Raw pointers that own nothing. BuildHeroBook refills both, and the measured functions use them
// without a null check, so it has to run first.
NBookCardListGui* g_List = nullptr;
std::vector<eng::GuiLabel*> g_Labels;

void BuildHeroBook(int rows) {
    eng::testing::ResetEngine();
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    std::vector<NCardData> cards;
    std::vector<NAbilityData> abilities;
    std::vector<NCardFactorData> factors;
    for (int i = 0; i < rows; ++i) {
        NCardData card;
        card.m_CardIndex = 1000 + i;
        // 37 shares no factor with 125 or 1,000, so i * 37 % rows hits each value below rows
        // exactly once, and dividing by four scatters a line's members over the table. With 125
        // rows, group 1 gets i = 0, 44, 71 and 98 (remainders 0, 3, 2, 1), while i = 27 gives 124
        // and sits alone in group 32.
        card.m_CardGroup = 1 + (i * 37 % rows) / 4;
        // Grades cycle 1 to 6 by row, not by line, so a line can hold equal grades: rows 44 and 98
        // of group 1 are both grade 3.
        card.m_InitGrade = 1 + i % 6;
        card.m_AbilityDataId = 1;
        card.m_CardFactorId = 1;
        card.m_CardNameNsId = "Hero_" + std::to_string(i);
        cards.push_back(card);
    }
    // One ability row and one factor row, both with id 1, serve every card built above.
    abilities.emplace_back().m_AbilityIndex = 1;
    factors.emplace_back().m_FactorIndex = 1;
    testsupport::SetTableRows(data->m_CardDataLoad, data->m_CardDataMap, std::move(cards),
                              &NCardData::m_CardIndex);
    testsupport::SetTableRows(data->m_AbilityDataLoad, data->m_AbilityDataMap, std::move(abilities),
                              &NAbilityData::m_AbilityIndex);
    testsupport::SetTableRows(data->m_CardFactorDataLoad, data->m_CardFactorDataMap, std::move(factors),
                              &NCardFactorData::m_FactorIndex);
    // Registered ahead of the Find below, which looks the template up by the same path.
    NObjectTemplate::Register(kBenchCardPath, "UI", [](eng::SceneObject& root) {
        auto* card = root.AddComponent<NUpdateCardInstInfo>();
        card->TxName = eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("TxName", &root)->AddComponent<eng::GuiLabel>());
        card->m_spNotExistCard =
            eng::Ref<eng::GuiSprite>(eng::SceneObject::Create("NotExist", &root)->AddComponent<eng::GuiSprite>());
    });
    eng::SceneObject* list = eng::SceneObject::Create("List");
    g_List = list->AddComponent<NBookCardListGui>();
    g_List->m_Grid = eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", list)->AddComponent<eng::GuiGrid>());
    g_List->m_CardPrefab = NObjectTemplate::Find(kBenchCardPath);
    g_Labels.clear();
    eng::SceneObject* bare = eng::SceneObject::Create("Bare");
    // One label per row: BareGroupAndSort advances through them without a bounds check.
    for (int i = 0; i < rows; ++i) {
        g_Labels.push_back(eng::SceneObject::Create("Label", bare)->AddComponent<eng::GuiLabel>());
    }
    // The first rebuild makes the cards; the measured ones use them again.
    g_List->UpdateGui();
    eng::testing::RunFrames(1);
}

[[gnu::noinline]] void HeroBookRebuild() {
    g_List->m_LastCardIndex = -1;  // group again, as a new title would
    g_List->UpdateGui();
}

[[gnu::noinline]] void BareGroupAndSort() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The ordered map yields groups by ascending number, which is the order that lines with equal
    // top grades keep after the stable sort below.
    std::map<int, std::vector<const NCardData*>> groups;
    for (const auto& [index, row] : data->DATA_CARD_MAP()) {
        // Borrowed pointers; the rows stay owned by the data manager's map.
        groups[row->m_CardGroup].push_back(row.get());
    }
    std::vector<std::vector<const NCardData*>> lines;
    for (auto& [group, rows] : groups) {
        // Highest grade first, so front() is the line's best form. Group 1 above has grades 1, 3,
        // 6 and 3 for rows 0, 44, 71 and 98, and row 71 leads it.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const NCardData* a, const NCardData* b) { return a->m_InitGrade > b->m_InitGrade; });
        lines.push_back(rows);
    }
    // Relies on the sort inside each line being done. front() is valid because a group exists only
    // once a row has been pushed into it.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.front()->m_InitGrade > b.front()->m_InitGrade; });
    std::size_t label = 0;
    for (const auto& line : lines) {
        for (const NCardData* row : line) {
            g_Labels[label++]->SetText(row->GetCardNameNS());
        }
    }
    benchmark::DoNotOptimize(label);
}

void BM_HeroBookRebuild125(benchmark::State& state) {
    // Built outside the loop, so the setup and the first card creation are not timed.
    BuildHeroBook(kHeroRows);
    for (auto _ : state) {
        benchsupport::Count(HeroBookRebuild);
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_HeroBookRebuild125);

void BM_HeroBookRebuild1000(benchmark::State& state) {
    BuildHeroBook(8 * kHeroRows);
    for (auto _ : state) {
        benchsupport::Count(HeroBookRebuild);
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_HeroBookRebuild1000);

void BM_BareHeroGroupSort1000(benchmark::State& state) {
    // The same 1,000-row scene as the large rebuild, list and cards included, so the two differ
    // only in the function measured.
    BuildHeroBook(8 * kHeroRows);
    for (auto _ : state) {
        benchsupport::Count(BareGroupAndSort);
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_BareHeroGroupSort1000);

}  // namespace herobookbench
