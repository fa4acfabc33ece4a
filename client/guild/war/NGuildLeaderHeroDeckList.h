#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>

namespace eng {
class GuiGrid;
}  // namespace eng

// A list of leader heroes that only ever empties: no rows are made.
class NGuildLeaderHeroDeckList : public NGuiBase {
    ENG_CLASS(NGuildLeaderHeroDeckList, NGuiBase)
public:
    static inline eng::Ref<NGuildLeaderHeroDeckList> sm_Instance;

    eng::Ref<eng::GuiGrid> m_LeaderHeroDeckGrid;
    std::optional<NObjectTemplate> m_CardInstTemplate;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateGuildLeaderHeroDeckList() { ClearLeaderHeroDeckGrid(); }
    // Destroys the grid's rows and detaches them at once.
    void ClearLeaderHeroDeckGrid();
};

ENG_OPERATIONS(NGuildLeaderHeroDeckList)
