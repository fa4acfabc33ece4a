#pragma once

#include "engine/codec/Record.h"

#include <string>

// One row of the fallback term table: the term and its text in each of the five languages.
struct NSimpleTermData {
    std::string Keys;
    std::string ko;
    std::string en;
    std::string ja;
    std::string zhCN;
    std::string zhTW;

    ENG_RECORD(NSimpleTermData, ENG_FIELD(Keys), ENG_FIELD(ko), ENG_FIELD(en), ENG_FIELD(ja),
               ENG_FIELD_NAMED("zh-CN", zhCN), ENG_FIELD_NAMED("zh-TW", zhTW))
};
