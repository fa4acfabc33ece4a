/*
 * Answers whether the policy record locks a content on the running platform, and turns names from
 * the table into enumerators. A name that is unknown yields None instead of stopping the caller.
 */
#include "client/data/NPolicyData.h"

#include "engine/core/Log.h"

#include <algorithm>

bool NPolicyData::IsLock(NPolicyLockContent content, eng::RuntimePlatform running) const {
    NPlatform target = running == eng::RuntimePlatform::IPhonePlayer ? NPlatform::IOS : NPlatform::Android;
    // One entry must match in both fields: an Arena entry for IOS leaves Arena open on Android. An
    // empty list locks nothing.
    return std::any_of(m_LockContent.begin(), m_LockContent.end(), [&](const NLockContent& entry) {
        return entry.platform == target && entry.content == content;
    });
}

NPolicyLockContent NPolicyData::StrToLockContent(std::string_view text) {
    if (std::optional<NPolicyLockContent> value = eng::EnumParse<NPolicyLockContent>(text)) {
        return *value;
    }
    eng::Log::Error("StrToLockContent Error, Can not find {0}", text);
    return NPolicyLockContent::None;
}

NPlatform NPolicyData::StrToPlatform(std::string_view text) {
    if (std::optional<NPlatform> value = eng::EnumParse<NPlatform>(text)) {
        return *value;
    }
    eng::Log::Error("StrToPlatform Error, Can not find {0}", text);
    return NPlatform::None;
}
