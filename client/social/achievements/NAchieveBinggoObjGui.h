#pragma once

#include "client/social/achievements/NAchieveObjectGui.h"

#include <vector>

// One cell of the bingo board: the achievement its template names, drawn as an achievement row, with one
// state object per achievement state of which only the entry's own shows.
class NAchieveBinggoObjGui : public NAchieveObjectGui {
    ENG_CLASS(NAchieveBinggoObjGui, NAchieveObjectGui)
public:
    // The cell's achievement (a template value).
    int m_TargetAchieveIndex = 0;
    // In state order: None, Complete, Rewarded.
    std::vector<eng::Ref<eng::SceneObject>> m_BinggoState;

    // The cell is keyed by the achievement its template names.
    int DataKey() const override { return m_TargetAchieveIndex; }
    // Redraws the cell from its achievement; a cell whose achievement the store lacks keeps what it showed.
    void UpdateGui() override;

    // A cell of that achievement at (x, y) of the board, with its labels, take button and state objects.
    static NAchieveBinggoObjGui* Create(eng::SceneObject& board, int index, int achieveId, float x, float y);
};

ENG_OPERATIONS(NAchieveBinggoObjGui)
