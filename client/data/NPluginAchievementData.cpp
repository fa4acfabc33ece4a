#include "client/data/NPluginAchievementData.h"

#include "client/data/NRowConvert.h"

NPlatform NPluginAchievementData::StrToPlatform(std::string_view text) {
    return NRowConvert<NPlatform>("StrToPlatform", text);
}
