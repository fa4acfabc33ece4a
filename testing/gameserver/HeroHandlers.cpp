#include "testing/gameserver/GrowthHandlers.h"

namespace testing_gameserver {

const GrowthHandlers::HandlerTable& GrowthHandlers::HeroTable() {
    static const HandlerTable table{};
    return table;
}

}  // namespace testing_gameserver
