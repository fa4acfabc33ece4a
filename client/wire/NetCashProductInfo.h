#pragma once

#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

// A cash product the server offers.
struct NetCashProductInfo {
    std::uint32_t product_type = 0;
    std::uint32_t shop_index = 0;
    std::uint8_t sell_restrict = 0;
    std::uint32_t sell_restrict_cnt = 0;
    std::uint32_t lev_min_restrict = 0;
    std::uint32_t lev_max_restrict = 0;
    std::string use_yn;
    eng::DateTime start_date;
    eng::DateTime end_date;
    eng::DateTime show_start_date;
    eng::DateTime show_end_date;
    std::uint8_t class_id = 0;
    double price = 0.0;
    double price_kr = 0.0;

    ENG_RECORD(NetCashProductInfo, ENG_FIELD(product_type), ENG_FIELD(shop_index), ENG_FIELD(sell_restrict),
               ENG_FIELD(sell_restrict_cnt), ENG_FIELD(lev_min_restrict), ENG_FIELD(lev_max_restrict),
               ENG_FIELD(use_yn), ENG_FIELD(start_date), ENG_FIELD(end_date), ENG_FIELD(show_start_date),
               ENG_FIELD(show_end_date), ENG_FIELD(class_id), ENG_FIELD(price), ENG_FIELD(price_kr))
};
