#pragma once

#include "client/resources/NAssetBundle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class HttpTransfer;
}

// One bundle request: a download from the resource host into the bundle cache, checked against the
// manifest's size and SHA-256, or the opening of the cached version, checked the same way. A cached version
// that no longer matches or does not open is removed and downloaded again from the host, once. Polled once
// per frame by the loader.
class NBundleRequest {
public:
    static std::shared_ptr<NBundleRequest> Download(std::string url, std::string name, std::string sha256,
                                                    std::int64_t size);
    // hostUrl is where a damaged cached version is fetched again from; empty for none.
    static std::shared_ptr<NBundleRequest> FromCache(std::string hostUrl, std::string name,
                                                     std::string sha256, std::int64_t size);
    ~NBundleRequest();

    void Poll();
    bool IsDone() const { return m_Done; }
    const std::string& Error() const { return m_Error; }
    const std::string& Url() const { return m_Url; }
    float Progress() const;
    // The opened bundle once done without error.
    const std::shared_ptr<NAssetBundle>& Bundle() const { return m_Bundle; }

private:
    void StartDownload();
    void Finish(std::string error);

    std::string m_Url;
    std::string m_HostUrl;
    std::string m_Name;
    std::string m_Sha256;
    std::int64_t m_Size = 0;
    std::shared_ptr<eng::HttpTransfer> m_Transfer;
    std::shared_ptr<NAssetBundle> m_Bundle;
    std::string m_Error;
    bool m_Done = false;
    // Whether this request downloaded (its file was checked as it was stored).
    bool m_Downloaded = false;
};
