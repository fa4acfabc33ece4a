#pragma once

#include "client/gui/NGuiBase.h"
#include "client/net/wire/NetPvpHistoryInfo.h"

#include <optional>
#include <vector>

namespace eng {
class SceneObject;
}

// The player's recent league battles, asked for each time the list is drawn; a mark shows when there are
// none.
class NChallengeHistoryListGui : public NGuiBase {
    ENG_CLASS(NChallengeHistoryListGui, NGuiBase)
public:
    static inline eng::Ref<NChallengeHistoryListGui> sm_Instance;

    eng::Ref<eng::SceneObject> m_HistoryList;
    eng::Ref<eng::SceneObject> m_EmptyMark;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // One row per battle, in the answer's order.
    void UpdateGuiByPvpHistoryList(const std::vector<std::optional<NetPvpHistoryInfo>>& rows);
};

ENG_OPERATIONS(NChallengeHistoryListGui)
