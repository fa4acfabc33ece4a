#pragma once

// The raid screen's boss rows for tests: the row template on a grid of the boss list, and a lone row.
#include "client/modes/raid/NRaidBossInvenGui.h"
#include "client/modes/raid/NRaidManager.h"
#include "client/modes/raid/NRaidRankGui.h"
#include "client/modes/raid/NUpdateRaidBossInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"

namespace modestest {

// Gives the list the raid scene's row template and a grid to lay the rows on, as the raid screen does.
inline void GiveBossRows(NRaidBossInvenGui& list) {
    NRaidManager::RegisterScene();
    eng::SceneObject* grid = eng::SceneObject::Create("Grid", &list.Owner());
    list.mGrid = eng::Ref<eng::GuiGrid>(grid->AddComponent<eng::GuiGrid>());
    list.mChildPrefab = NObjectTemplate{NRaidBossInvenGui::kRowPath, "UI"};
}

// Gives the ranking list the raid scene's ranking row template and a grid, as the raid screen does.
inline void GiveRankRows(NRaidRankGui& rank) {
    NRaidManager::RegisterScene();
    eng::SceneObject* grid = eng::SceneObject::Create("Grid", &rank.Owner());
    rank.mGrid = eng::Ref<eng::GuiGrid>(grid->AddComponent<eng::GuiGrid>());
    rank.mChildPrefab = NObjectTemplate{NRaidRankGui::kRowPath, "UI"};
}

// A boss row on its own object, as the information panels take one.
inline NUpdateRaidBossInfo* NewBossRow() {
    return eng::SceneObject::Create("BossRow")->AddComponent<NUpdateRaidBossInfo>();
}

}  // namespace modestest
