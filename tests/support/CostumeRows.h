#pragma once

#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/shop/NProductInstance.h"
#include "client/shop/purchase/NPanelProductPurchaseGui.h"
#include "engine/core/SceneObject.h"
#include "tests/support/DialogStack.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

// Hands the costume table one row per (costume index, hero group), in that order.
inline void SetCostumeRows(NDataManager& data, const std::vector<std::pair<int, int>>& indexAndGroup) {
    std::vector<NCostumeData> rows;
    for (const auto& [index, group] : indexAndGroup) {
        NCostumeData row;
        row.m_CostumeIndex = index;
        row.m_CardGroup = group;
        rows.push_back(row);
    }
    SetTableRows(data.m_CostumeDataLoad, data.m_CostumeDataMap, std::move(rows),
                 &NCostumeData::m_CostumeIndex);
}

// After a buy button: either the refusal box with that text (message set; it is closed again) and no
// purchase dialog, or the purchase dialog of that template name selling that product.
inline void ExpectRefusalOrPurchase(const char* message, std::string_view dialogName, int product) {
    NPanelProductPurchaseGui* dialog = NPanelProductPurchaseGui::sm_Instance.Get();
    if (message) {
        EXPECT_EQ(OkBoxText(), message);
        EXPECT_EQ(dialog, nullptr);
        NOkMessageBox::CloseMessageBox();
        return;
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Owner().Name(), dialogName);
    EXPECT_EQ(dialog->Product()->ProductData()->m_ProductIndex, product);
}

}  // namespace testsupport
