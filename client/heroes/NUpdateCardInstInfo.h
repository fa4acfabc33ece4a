#pragma once

#include "client/model/NCardInstance.h"
#include "engine/core/Component.h"

#include <memory>

struct NCardData;

// A hero card widget: the hero it shows.
class NUpdateCardInstInfo : public eng::Component {
    ENG_CLASS(NUpdateCardInstInfo, eng::Component)
public:
    // The hero shown, or none.
    const std::shared_ptr<NCardInstance>& Card_Inst() const { return m_CardInst; }
    // A hero refreshes the card; none clears its hero data.
    void SetCard_Inst(std::shared_ptr<NCardInstance> card);
    // The table row shown without an owned hero (reward and preview slots); refreshes an active card.
    const std::shared_ptr<const NCardData>& Card_Data() const { return m_CardData; }
    void SetCard_Data(std::shared_ptr<const NCardData> card);
    // Redraws the card from its hero; the hero screens give the card its look.
    virtual void UpdateGui() {}

private:
    std::shared_ptr<NCardInstance> m_CardInst;
    std::shared_ptr<const NCardData> m_CardData;
};

ENG_OPERATIONS(NUpdateCardInstInfo)
