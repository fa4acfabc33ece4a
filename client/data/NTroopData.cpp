#include "client/data/NTroopData.h"

#include "client/data/NTableValue.h"

NFormationType NTroopData::StrToCampType(std::string_view str) {
    // Only names: the formation table words carry no numbers.
    return NTableValue::RowConverter<NFormationType>(str, "StrToCampType", false);
}
