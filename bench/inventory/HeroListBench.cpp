// The hero list's rebuild of 2,000 heroes by name (filters, groups, folding, sort, pooled cards filled, grid
// laid out) against a bare sort of the same heroes with the same chain, names collated per comparison.
#include "bench/common/Count.h"
#include "client/base/NConfigManager.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NAbilityData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/heroes/GameSort.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/testing/Testing.h"
#include "engine/text/TextCollator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kHeroes = 2000;
// BuildScreen registers the row template under this path and looks it up by the same path, so both
// uses must keep sharing the constant.
constexpr const char* kCard = "bundle/gui/bench/NHeroListCard.prefab";

// Mixed-case names in no order, as a player's collection reads; grades 1 to 6.
std::string NameOf(int i) {
    static const char* const kParts[] = {"ar", "Bel", "cor", "Dun", "el", "Fay", "gor", "Hal", "is", "Jor"};
    std::string name;
    // Each decimal digit of n, lowest first, picks one part, until the name has 12 to 14
    // characters. For i = 1, n is 7919, whose digits 9, 1, 9, 7 give "JorBelJorHal". The largest
    // product, 1999 * 7919, still fits an int.
    for (int n = i * 7919 % 100000; name.size() < 12; n /= 10) {
        name += kParts[n % 10];
        if (n < 10) {
            // Refills n once its last digit is used; otherwise n would stay 0 and every further
            // part would be "ar". The loop's division then drops the new number's last digit: for
            // i = 0 the refills 2, 4, 6 and 8 all become 0, and 10 becomes 1, which gives
            // "arararararBel".
            n = i * 31 + static_cast<int>(name.size());
        }
    }
    return name;
}

// Holds a borrowed pointer: the component belongs to the scene, so it must not be used after the
// next ResetEngine.
struct Screen {
    NHeroDeckInvenGui* list = nullptr;
};

// Built afresh for every run: the program's other benchmarks reset the engine, and with it this screen.
Screen BuildScreen() {
    Screen screen;
    eng::testing::ResetEngine();
    eng::SceneObject::Create("Session")->AddComponent<NSession>();
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    std::vector<NetCardInfo> records;
    for (int i = 0; i < kHeroes; ++i) {
        auto card = std::make_shared<NCardData>();
        card->m_CardIndex = 1 + i;
        card->m_CardNameNsId = NameOf(i);
        card->m_InitGrade = 1 + i % 6;
        // A group for each hero: overlap is switched on below, yet BM_HeroListRebuild expects all
        // 2,000 heroes on view.
        card->m_CardGroup = 1 + i;
        card->m_AbilityDataId = 1;
        data->m_CardDataMap.Insert(card->m_CardIndex, card);
        NetCardInfo record(1 + i);
        record.card_seq = 10000 + static_cast<std::uint64_t>(i);
        // Puts 40 of the 2,000 heroes (i = 0, 50, ... 1950) in a base troop.
        if (i % 50 == 0) {
            record.card_troop_info =
                std::vector<NetCardTroopInfo>{{TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1}};
        }
        records.push_back(record);
    }
    data->m_CardDataLoad = true;
    auto ability = std::make_shared<NAbilityData>();
    ability->m_AbilityIndex = 1;
    // One ability row is enough, as every card above names ability 1.
    data->m_AbilityDataMap.Insert(1, ability);
    data->m_AbilityDataLoad = true;
    // The troop store is reached through static calls and is emptied explicitly, so that heroes of
    // an earlier build don't add to these.
    NCardTroopInven::Clear();
    NCardTroopInven::TroopDic().PlacementCard(records);
    NConfigManager::SetCardOverlap(true);
    // Must come before the Find below, which looks the template up by this path.
    NObjectTemplate::Register(kCard, "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NUpdateCardInstInfo>(); });
    eng::SceneObject* listObject = eng::SceneObject::Create("HeroList");
    eng::SceneObject* gridObject = eng::SceneObject::Create("Grid", listObject);
    screen.list = listObject->AddComponent<NHeroDeckInvenGui>();
    auto* grid = gridObject->AddComponent<eng::GuiGrid>();
    grid->SetCellWidth(100.0f);
    grid->SetCellHeight(120.0f);
    grid->SetMaxPerLine(5);
    screen.list->mGrid = grid;
    screen.list->mChildPrefab = NObjectTemplate::Find(kCard);
    screen.list->SetSortType(GameSort::SortType::Name);
    screen.list->SetMercenary(true);
    // A static of the class, not of this list, so each build sets it again instead of relying on
    // what was left there.
    NHeroDeckInvenGui::m_IsLow = true;
    screen.list->UpdateHeroDeckInvenBySession(false);  // the pool holds a card per hero from here on
    return screen;
}

// The measured calls under their own names (the build's first rebuild is the warm-up of both).
[[gnu::noinline]] int RebuildHeroList(Screen& screen) {
    screen.list->UpdateHeroDeckInvenBySession(false);
    return screen.list->m_ViewHeroCount;
}

void BM_HeroListRebuild(benchmark::State& state) {
    Screen screen = BuildScreen();
    if (screen.list->m_ViewHeroCount != kHeroes) {
        // Called before the loop, this keeps the loop body from running, so a list of the wrong
        // size yields an error and no timing.
        state.SkipWithError("the hero list shows not every hero of the build");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(RebuildHeroList, screen));
    }
}
BENCHMARK(BM_HeroListRebuild)->Unit(benchmark::kMillisecond);

// The chain of CardSort written out over the heroes, each comparison collating the two names.
[[gnu::noinline]] NTroopDic::CardList SortHeroesBare(const NTroopDic::CardList& heroes,
                                                     const eng::TextCollator& collator) {
    // Sorts a copy, so every iteration starts from the same unsorted order; the copying is part of
    // the measured time.
    NTroopDic::CardList sorted = heroes;
    // Names ascend, while grade, enhancement, level and card index descend: of two heroes with the
    // same name, grade 6 comes before grade 1. Each step decides only when its values differ, and
    // the last uses a strict comparison, because std::sort needs false for equal elements. Card
    // indexes are unique in this build, so no two heroes tie.
    std::sort(sorted.begin(), sorted.end(), [&](const NTroopDic::CardPtr& a, const NTroopDic::CardPtr& b) {
        const int cmp = collator.Compare(a->CardData()->GetCardNameNS(), b->CardData()->GetCardNameNS());
        if (cmp != 0) {
            return cmp < 0;
        }
        if (a->CardData()->m_InitGrade != b->CardData()->m_InitGrade) {
            return a->CardData()->m_InitGrade > b->CardData()->m_InitGrade;
        }
        if (a->GetCardEnhance() != b->GetCardEnhance()) {
            return a->GetCardEnhance() > b->GetCardEnhance();
        }
        if (a->Level() != b->Level()) {
            return a->Level() > b->Level();
        }
        return a->CardData()->m_CardIndex > b->CardData()->m_CardIndex;
    });
    return sorted;
}

void BM_HeroListBareSort(benchmark::State& state) {
    // The returned screen is not needed; the call is made to fill the troop store read on the next
    // line.
    BuildScreen();
    const NTroopDic::CardList heroes = NCardTroopInven::TroopDic().GetDeckCardList();
    if (heroes.size() != kHeroes) {
        state.SkipWithError("the troop store holds not every hero of the build");
    }
    const eng::TextCollator& collator = GameSort::SortTool::NameCollator();
    // An unmeasured first sort as warm-up.
    SortHeroesBare(heroes, collator);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(SortHeroesBare, heroes, collator).data());
    }
}
BENCHMARK(BM_HeroListBareSort)->Unit(benchmark::kMillisecond);

}  // namespace
