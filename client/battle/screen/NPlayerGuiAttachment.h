#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

class NPlayer;

// Keeps a screen widget over a unit: placed once when it starts, then each frame on the axes it follows.
class NPlayerGuiAttachment : public eng::Component {
    ENG_CLASS(NPlayerGuiAttachment, eng::Component)
public:
    eng::Ref<NPlayer> m_AttachPlayer;
    bool m_AttachX = false;
    bool m_AttachY = false;
    bool m_UsePlayerCenter = false;
    eng::Vector3 m_Offset{0.0f};

    // The offset, raised by half the unit's height when it aims at the unit's centre.
    eng::Vector3 GetOffset() const;
    void Start() override;
    void Update() override;

private:
    void Place(bool followX, bool followY);
};

ENG_OPERATIONS(NPlayerGuiAttachment)
