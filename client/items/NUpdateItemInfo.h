#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>

class NItemInstance;
namespace eng {
class GuiLabel;
}

// An item slot: prints the shown item's name and count as its name type says.
class NUpdateItemInfo : public eng::Component {
    ENG_CLASS(NUpdateItemInfo, eng::Component)
public:
    enum class NamePrintType : std::int32_t {
        NameOnly = 0,
        NameCount = 1,
        Count = 2,
        GradeName = 3,
        GradeNameCount = 4,
        NameCountMultiLine = 5
    };

    NamePrintType m_NameType = NamePrintType::NameOnly;
    eng::Ref<eng::GuiLabel> m_TxName;
    // Reward slots show their text values.
    bool m_bTextValue = false;

    const std::shared_ptr<NItemInstance>& Item_Inst() const { return m_ItemInst; }
    // Sets the shown item (none empties the slot) and refreshes the slot.
    void SetItem_Inst(std::shared_ptr<NItemInstance> item);

private:
    std::shared_ptr<NItemInstance> m_ItemInst;
};

ENG_OPERATIONS(NUpdateItemInfo)
