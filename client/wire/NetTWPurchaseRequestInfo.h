#pragma once

#include "engine/codec/Record.h"

#include <string>

// A regional publisher's purchase still to be settled.
struct NetTWPurchaseRequestInfo {
    std::string market_product_id;
    std::string order_id_hubkit;

    ENG_RECORD(NetTWPurchaseRequestInfo, ENG_FIELD(market_product_id), ENG_FIELD(order_id_hubkit))
};
