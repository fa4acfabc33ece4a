#pragma once

#include "client/data/NDailyDungeonData.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// One weekday slot of the daily screen: the weekday name, the dungeon's portrait and the lock and selection
// marks.
class NDailyObjectGui : public eng::Component {
    ENG_CLASS(NDailyObjectGui, eng::Component)
public:
    // The portrait hero of each weekday's slot, Sunday first.
    static constexpr int kPortraitCards[7] = {9073, 9063, 9003, 9013, 9043, 9023, 9053};

    eng::Ref<eng::GuiLabel> m_txDailyName;
    eng::Ref<eng::GuiSprite> m_spDaily;
    eng::Ref<eng::SceneObject> m_Lock;
    eng::Ref<eng::SceneObject> m_spSelect;

    const std::shared_ptr<const NDailyDungeonData>& DungeonData() const { return m_dungeondata; }
    void SetDungeonData(std::shared_ptr<const NDailyDungeonData> data);
    // Entry i shows row i of the daily dungeon table; rows past the entries and empty entries are skipped,
    // entries past the rows keep what they show.
    static void ShowTableRows(const std::vector<eng::Ref<NDailyObjectGui>>& entries);

    void UpdateDungeonInfo();
    // The slot's button: while today's free run is open only today's dungeon may be chosen.
    void SelectDaily();
    void LockDaily();
    void UnLockDaily();
    void UnLockDailySelect();

private:
    std::shared_ptr<const NDailyDungeonData> m_dungeondata;
};

ENG_OPERATIONS(NDailyObjectGui, ENG_OP(SelectDaily))
