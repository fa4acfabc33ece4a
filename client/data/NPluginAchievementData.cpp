/*
 * Turns a platform's name in a table row into its enumerator.
 */
#include "client/data/NPluginAchievementData.h"

#include "client/data/NTableValue.h"

NPlatform NPluginAchievementData::StrToPlatform(std::string_view text) {
    return NTableValue::RowConverter<NPlatform>(text, "StrToPlatform");
}
