/*
 * Stores the item first and then prints it, so Item_Inst answers correctly even on a slot without
 * a name label; a null item empties the label.
 */
#include "client/items/NUpdateItemInfo.h"

#include "client/items/NItemInstance.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NUpdateItemInfo::SetItem_Inst(std::shared_ptr<NItemInstance> item) {
    m_ItemInst = std::move(item);
    if (!m_TxName) {
        return;
    }
    if (!m_ItemInst) {
        m_TxName->SetText("");
        return;
    }
    const std::string name = m_ItemInst->GetItemName();
    const std::string count = std::to_string(m_ItemInst->ItemCount());
    switch (m_NameType) {
        case NamePrintType::NameOnly:
        case NamePrintType::GradeName:
            m_TxName->SetText(name);
            break;
        case NamePrintType::Count:
            m_TxName->SetText(count);
            break;
        case NamePrintType::NameCountMultiLine:
            m_TxName->SetText(name + "\n" + count);
            break;
        // NameCount and GradeNameCount both end here: a count of 3 prints the name followed by "
        // x3".
        default:
            m_TxName->SetText(name + " x" + count);
            break;
    }
}
