/*
 * Collects the facts of one store purchase: the player and platform, the product, the amounts and
 * the receipt in several text members. It only holds values and compares none of them with each
 * other.
 */
#pragma once

#include "client/base/CountryCode.h"
#include "client/base/LanguageCode.h"
#include "client/base/MarketType.h"
#include "client/wire/PlatformCode.h"
#include "client/wire/UserTypeCode.h"
#include "engine/codec/Record.h"

#include <cstdint>
#include <string>

// One cash purchase sent for checking.
struct NetPurchaseInfo {
    MarketType market = MarketType::None;
    PlatformCode platform = PlatformCode::None;
    // Braces value-initialise the enum to zero, whether or not an enumerator has that value;
    // market and platform name their None instead.
    UserTypeCode usertype{};
    CountryCode country{};
    LanguageCode language{};
    std::string platformid;
    std::uint32_t level = 0;
    std::uint32_t stage = 0;
    std::uint64_t purchase_seq = 0;
    std::uint32_t product_index = 0;
    std::string store_prod_id;
    std::uint16_t currency = 0;
    // Binary floating point cannot hold an amount such as 0.1 exactly, so compare two amounts with
    // a tolerance, not with ==.
    double real_cash = 0.0;
    double real_cash_kr = 0.0;
    std::string phone_idx;
    std::string receipt_key;
    // Unset receipt members are empty strings, not absent values.
    std::string receipt;
    std::string receipt_json;
    std::uint16_t pay_type = 0;
    std::uint64_t refund_log_cash_idx = 0;
    std::string test_flag;
    bool restore = false;
    std::string memo;

    ENG_RECORD(NetPurchaseInfo, ENG_FIELD(market), ENG_FIELD(platform), ENG_FIELD(usertype),
               ENG_FIELD(country), ENG_FIELD(language), ENG_FIELD(platformid), ENG_FIELD(level),
               ENG_FIELD(stage), ENG_FIELD(purchase_seq), ENG_FIELD(product_index), ENG_FIELD(store_prod_id),
               ENG_FIELD(currency), ENG_FIELD(real_cash), ENG_FIELD(real_cash_kr), ENG_FIELD(phone_idx),
               ENG_FIELD(receipt_key), ENG_FIELD(receipt), ENG_FIELD(receipt_json), ENG_FIELD(pay_type),
               ENG_FIELD(refund_log_cash_idx), ENG_FIELD(test_flag), ENG_FIELD(restore), ENG_FIELD(memo))
};
