/*
 * Loads the recipe table into a map keyed by recipe id and looks recipes up in it. ReadTable fills
 * a local set through Add, row by row, and hands it out only when the whole read succeeded, so a
 * failed read gives no half-filled rules.
 */
#include "testing/gameserver/CombineRules.h"

#include "testing/gameserver/TableFile.h"

#include <utility>

namespace testing_gameserver {

std::optional<CombineRules> CombineRules::ReadTable(const std::string& path, std::string& error) {
    CombineRules rules;
    const bool read = table::ForEachRow(path, error, [&rules](eng::XmlTable::Node row) {
        const std::uint32_t index = table::Number(row, "id");
        if (index == 0) {
            return;
        }
        Recipe recipe;
        recipe.result = table::Number(row, "itemIndex");
        recipe.price = table::Number(row, "price");
        if (eng::XmlTable::Node list = row.Child("ItemCombineMaterialList")) {
            for (eng::XmlTable::Node element : list) {
                if (element.Name() != "ItemCombineMaterialData") {
                    continue;
                }
                Material material;
                material.key = table::Number(element, "MaterialItemIndex");
                material.count = table::Number(element, "MaterialItemCount");
                material.combineIndex = table::Number(element, "MaterialCombineIndex");
                recipe.materials.push_back(material);
            }
        }
        // A repeated id replaces the earlier recipe, so the last row wins.
        rules.Add(index, std::move(recipe));
    });
    if (!read) {
        return std::nullopt;
    }
    return rules;
}

// The pointer leads into the map: adding other recipes leaves it valid, but it must not outlive
// the rules. An unknown index gives null.
const CombineRules::Recipe* CombineRules::Find(std::uint32_t index) const {
    auto found = m_Recipes.find(index);
    return found == m_Recipes.end() ? nullptr : &found->second;
}

}  // namespace testing_gameserver
