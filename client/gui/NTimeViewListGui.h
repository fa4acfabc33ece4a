#pragma once

#include "client/gui/NTimeViewGui.h"
#include "engine/math/Vector.h"

#include <optional>
#include <vector>

// Groups the countdowns below it and refreshes them every frame, so that each hides when its thing ends and
// shows again when it begins.
class NTimeViewListGui : public eng::Component {
    ENG_CLASS(NTimeViewListGui, eng::Component)
public:
    // Set in the template, or on the first frame every countdown below that is active then.
    std::optional<std::vector<eng::Ref<NTimeViewGui>>> m_TimeViewGuis;
    eng::Vector3 m_Offset{0.0f};

    void Start() override;
    void Update() override;
    void UpdateData();
    // The view's detail in the time-list tooltip; a second click on the same view closes it.
    void OnClick_Detail(NTimeViewGui* view);
};

ENG_OPERATIONS(NTimeViewListGui)
