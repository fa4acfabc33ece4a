#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The store a build is made for.
ENG_ENUM(MarketType, std::int32_t,
         (None)(Dev)(AppStore, 11)(AndroidMarket)(OneStore)(Olleh)(OZ)(Samsung)(NStore,
                                                                                18)(Steam)(ThirdParty_TW)(Etc,
                                                                                                          99))
