#pragma once

#include "client/wire/NAttribute.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>
#include <vector>

struct NCardData;
struct NStageData;
namespace eng {
class GuiGrid;
class GuiScrollView;
}  // namespace eng

// The distinct enemy heroes of a stage's waves, inside the start dialogs.
class NStageMonsterFrame : public eng::Component {
    ENG_CLASS(NStageMonsterFrame, eng::Component)
public:
    std::shared_ptr<const NStageData> m_StageData;
    // One enemy entry; it carries a hero widget.
    std::optional<NObjectTemplate> m_SpawnMonsterBase;
    eng::Ref<eng::GuiScrollView> m_ScrollView;
    eng::Ref<eng::GuiGrid> m_Grid;

    // A frame under the parent at height y: a clipped horizontal list `width` wide whose entries are the
    // named hero card, as each start dialog shows the stage's enemies.
    static NStageMonsterFrame* AddTo(eng::SceneObject& parent, const char* name, float y, float width);

    void StartUpdateGui();
    eng::Task UpdateGui();
    // Templates are builders here, not hidden objects: showing the entries shows the list they stand in.
    void Show(bool show);
    void ClearCardGrid();

    // Each enemy hero row of the stage's waves once, in wave, troop and slot order.
    static std::vector<std::shared_ptr<const NCardData>> StageMonsters(const NStageData& stage);
    // The attribute the entries show instead of the rows': the tower's for an infinite-tower stage.
    static NAttribute MonsterAttribute(const NStageData& stage);

private:
    eng::TaskHandle m_UpdateTask;
};

ENG_OPERATIONS(NStageMonsterFrame)
