#pragma once

#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"

#include <optional>

namespace eng {
class GuiGrid;
class GuiScrollView;
}  // namespace eng

// The developer screen that picks the game server among the session's table; the choice is kept in
// "N_LAST_SERVER_EDITOR" for the next run.
class NServerSelectGui : public eng::Component {
    ENG_CLASS(NServerSelectGui, eng::Component)
public:
    static constexpr const char* VAR_LAST_SERVER = "N_LAST_SERVER_EDITOR";
    static inline eng::Ref<NServerSelectGui> sm_ServerSelect;

    eng::Ref<eng::GuiScrollView> mScrollView;
    eng::Ref<eng::GuiGrid> mGrid;
    std::optional<NObjectTemplate> mChildPrefab;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // One entry per table server, then the saved choice (Dev when it names none) becomes the session's.
    void InitServerList();
    void UpdateSelectServer();
};

ENG_OPERATIONS(NServerSelectGui, ENG_OP(InitServerList), ENG_OP(UpdateSelectServer))
