#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The kinds of timed event.
ENG_ENUM(
    NEventType,
    std::int32_t, (None, 0)(ShopRepurchaseDiscount, 1001)(ShopFirstRubyPurchase)(StageClearAttendence)(MultipleReward)(ExchangeObject)(RubyChargeBonus)(LoginTimeReward)(DiceGame)(RouletteGame)(Expedition)(PurchaseTime)(PurchaseStep)(ShopRateUp)(ShopPlusOne)(ExpeditionReturnUser)(Attendence)(WeekAttribute)(AppointTarget)(LimitCard)(BingoGame)(CoinDozer)(ShopTotalCash)(AdventStage)(CardShop1)(CardShop2)(CardShop3)(Attendence7Day)(ShopTotalProduct)(SpecialMerit)(ShopGuildReward)(ShopAppointCharm)(Max))
