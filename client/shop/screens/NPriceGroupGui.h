#pragma once

#include "client/data/WealthType.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class NProductInstance;

namespace eng {
class GuiTable;
}

// Every price of one product in a row of price entries: the store price first, then each game-currency
// price the product asks (gold, ruby, diamond, the three dragon scales) at its serial-sale price. Redrawn
// in the frame after the product is set.
class NPriceGroupGui : public eng::Component {
    ENG_CLASS(NPriceGroupGui, eng::Component)
public:
    eng::Ref<eng::GuiTable> m_PriceTable;
    // Template of one entry (an NPriceGui).
    std::optional<NObjectTemplate> m_PriceObj;
    std::shared_ptr<NProductInstance> m_ProductInstance;
    bool m_NeedUpdate = false;

    // Keeps the product; the group redraws in its next frame.
    void SetProductInstance(std::shared_ptr<NProductInstance> productInstance);

    void Update() override;

    // A group with its table and the built-in entry template under the parent, for the templates that show
    // a product's prices.
    static NPriceGroupGui* AddTo(eng::SceneObject& parent, const std::string& name, float x, float y);

private:
    void UpdateGui();
    void AddGui(WealthType wealth, std::uint32_t price, std::string fix);
};

ENG_OPERATIONS(NPriceGroupGui)
