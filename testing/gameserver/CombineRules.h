#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_gameserver {

// The recipe table as the stand-in judges a make (CombineMake.h): each recipe's result, gold for one make
// and materials by family (material key) and count.
class CombineRules {
public:
    struct Material {
        // The item family; for a material made by a sub-recipe without its own key, that recipe's result.
        std::uint32_t key = 0;
        std::uint32_t count = 0;
        std::uint32_t combineIndex = 0;
    };
    struct Recipe {
        std::uint32_t result = 0;
        std::uint32_t price = 0;
        std::vector<Material> materials;
    };
    // The rows of a recipe table file; none when it does not read. A missing file gives no recipes.
    static std::optional<CombineRules> ReadTable(const std::string& path, std::string& error);
    void Add(std::uint32_t index, Recipe recipe) { m_Recipes[index] = std::move(recipe); }
    const Recipe* Find(std::uint32_t index) const;

private:
    std::map<std::uint32_t, Recipe> m_Recipes;
};

}  // namespace testing_gameserver
