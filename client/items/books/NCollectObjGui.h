#pragma once

#include "client/data/NJobType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace eng {
class GuiSprite;
}
struct NCardData;
class NUpdateCardInstInfo;

// One slot of a collection set's row: a hero the set asks for (dimmed until gathered) or one hero of a job
// (its icon grey until the troop holds one).
class NCollectObjGui : public eng::Component {
    ENG_CLASS(NCollectObjGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/collection/NCollectObjGui";

    eng::Ref<NUpdateCardInstInfo> m_UpdateCard;
    eng::Ref<eng::GuiSprite> m_UpdateJob;

    void UpdateGui(const std::shared_ptr<const NCardData>& card, NJobType job, bool IsOpen);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NCollectObjGui)
