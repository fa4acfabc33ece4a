// NUtil's text lookup sits below the tables; the fallback term table it reads before the term store has a
// source is the data manager's.
#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"

std::string NUtil::FallbackTermTranslation(std::string_view term) {
    return NDataManager::GetTermTranslation(term);
}
