#pragma once

#include "client/data/NItemGroup.h"
#include "engine/text/EnumTable.h"

#include <cstdint>

// The make screen's recipe tabs.
ENG_ENUM(NCombineCategory, std::int32_t, (Weapons)(Armors)(Accessory)(Charm)(Potential)(CoreMake)(Etc))
// Which recipes of a tab are listed: all, those the owned items make now, those of which something is owned.
ENG_ENUM(NCombineFilter, std::int32_t, (All)(Possible)(Possesion))
// The grade choice of the recipe list, in the toggles' order.
ENG_ENUM(NCombineGrade, std::int32_t, (All)(Myth)(Legend)(Hero)(Rare))
// The key the recipe list is sorted by.
ENG_ENUM(MakeItemSort, std::int32_t,
         (None)(Grade)(Attack)(Magic)(Defence)(Regist)(Life)(Mana)(Critical)(DevilCristal)(HeroItem)(Max))

// The tab a recipe is listed under, from its tab group; every group without a tab of its own is Etc.
constexpr NCombineCategory CombineCategoryOf(NItemGroup group) {
    switch (group) {
        case NItemGroup::WeType:
            return NCombineCategory::Weapons;
        case NItemGroup::ArType:
            return NCombineCategory::Armors;
        case NItemGroup::AcType:
            return NCombineCategory::Accessory;
        case NItemGroup::Charm:
            return NCombineCategory::Charm;
        case NItemGroup::Potential:
            return NCombineCategory::Potential;
        case NItemGroup::CardLottery:
            return NCombineCategory::CoreMake;
        default:
            return NCombineCategory::Etc;
    }
}

// The item grade a grade choice lists; 0 for All (every grade) and for a value outside the choices (none).
constexpr int CombineGradeItemGrade(NCombineGrade grade) {
    switch (grade) {
        case NCombineGrade::Myth:
            return 6;
        case NCombineGrade::Legend:
            return 5;
        case NCombineGrade::Hero:
            return 4;
        case NCombineGrade::Rare:
            return 3;
        default:
            return 0;
    }
}
