#pragma once

#include "client/model/NCardInstance.h"
#include "engine/core/Component.h"

#include <memory>

// A hero card widget: the hero it shows.
class NUpdateCardInstInfo : public eng::Component {
    ENG_CLASS(NUpdateCardInstInfo, eng::Component)
public:
    // The hero shown, or none.
    const std::shared_ptr<NCardInstance>& Card_Inst() const { return m_CardInst; }
    // A hero refreshes the card; none clears its hero data.
    void SetCard_Inst(std::shared_ptr<NCardInstance> card);
    // Redraws the card from its hero; the hero screens give the card its look.
    virtual void UpdateGui() {}

private:
    std::shared_ptr<NCardInstance> m_CardInst;
};

ENG_OPERATIONS(NUpdateCardInstInfo)
