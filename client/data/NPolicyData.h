#pragma once

#include "client/data/NPlatform.h"
#include "client/data/NPolicyLockContent.h"
#include "engine/platform/Device.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The content policy record: what the data side switches off, the shop's purchase-policy switch, the 7-day
// package's progress requirement, the bundle version shown to the player, locked languages and the forum and
// store page addresses. One record for the whole table: the last row read.
struct NPolicyData {
    // One locked content on one platform.
    struct NLockContent {
        NPlatform platform = NPlatform::None;
        NPolicyLockContent content = NPolicyLockContent::None;
        bool operator==(const NLockContent&) const = default;
    };

    std::uint64_t m_BundleVersion = 0;
    int m_Visible = 0;
    int m_NeedStage7DayPackage = 0;
    std::vector<NLockContent> m_LockContent;
    std::vector<std::string> m_LockLanguageLIVE;
    std::vector<std::string> m_LockLanguageTEST;
    std::string m_ForumURL_Test;
    std::string m_ForumURL_Live;
    std::string m_AppStoreMarketURL;
    std::string m_GoogleStoreMarketURL;
    std::string m_OneStoreMarketURL;

    // Whether the content is locked on the running platform: the iPhone player counts as IOS, every other
    // platform as Android.
    bool IsLock(NPolicyLockContent content, eng::RuntimePlatform running) const;

    // The forum addresses of the test and live services, always over TLS so that the page cannot be
    // altered on its way.
    std::string GetForumURL_Test() const { return "https://" + m_ForumURL_Test; }
    std::string GetForumURL_Live() const { return "https://" + m_ForumURL_Live; }
    const std::string& GetAppStoreMarketURL() const { return m_AppStoreMarketURL; }
    const std::string& GetGoogleStoreMarketURL() const { return m_GoogleStoreMarketURL; }
    const std::string& GetOneStoreMarketURL() const { return m_OneStoreMarketURL; }

    // The enumerator of that exact name; None, with an error line, for a name that is none of them.
    static NPolicyLockContent StrToLockContent(std::string_view text);
    static NPlatform StrToPlatform(std::string_view text);
};
