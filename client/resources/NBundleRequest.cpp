/*
 * Brings one bundle from the host or the cache to an opened archive, driven by repeated calls to
 * Poll. A download is stored in the cache first and then read back from there, so both kinds of
 * request share the same last steps. Each outcome goes through Finish, where an empty error means
 * success.
 */
#include "client/resources/NBundleRequest.h"

#include "client/resources/NBundleCache.h"
#include "engine/core/Log.h"
#include "engine/crypto/Digest.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Files.h"

#include <algorithm>
#include <filesystem>

std::shared_ptr<NBundleRequest> NBundleRequest::Download(std::string url, std::string name,
                                                         std::string sha256, std::int64_t size) {
    auto request = std::make_shared<NBundleRequest>();
    request->m_Url = std::move(url);
    request->m_Name = std::move(name);
    request->m_Sha256 = std::move(sha256);
    request->m_Size = size;
    // The transfer starts here, not at the first Poll. The request may already be done on return,
    // when the name gives no download path.
    request->StartDownload();
    return request;
}

std::shared_ptr<NBundleRequest> NBundleRequest::FromCache(std::string hostUrl, std::string name,
                                                          std::string sha256, std::int64_t size) {
    auto request = std::make_shared<NBundleRequest>();
    request->m_HostUrl = std::move(hostUrl);
    request->m_Name = std::move(name);
    request->m_Sha256 = std::move(sha256);
    request->m_Size = size;
    // Nothing is read yet: with no transfer set, the first Poll goes straight to the cached file.
    // This address is replaced by the host's if the bundle has to be downloaded again.
    request->m_Url = "file://" + request->m_Name;
    return request;
}

void NBundleRequest::StartDownload() {
    std::string target = NBundleCache::DownloadPathOf(m_Name, m_Sha256);
    if (target.empty()) {
        Finish("unsafe bundle name");
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), error);
    // This flag also stops a second retry, skips the hash check after storing and lets older
    // versions be removed at the end.
    m_Downloaded = true;
    // Cut at the manifest's size: a host that sends more is wrong, however much more it has.
    m_Transfer = eng::Http::Client().Download(m_Url, target, 0.0f, std::max<std::int64_t>(m_Size, 1));
}

NBundleRequest::~NBundleRequest() {
    // A request dropped half way stops its transfer.
    if (m_Transfer && !m_Transfer->IsDone()) {
        m_Transfer->Cancel();
    }
}

void NBundleRequest::Poll() {
    if (m_Done) {
        return;
    }
    if (m_Transfer) {
        if (!m_Transfer->IsDone()) {
            return;
        }
        // Moved to a local, which keeps the transfer alive while its error is read and leaves the
        // member empty for the steps below.
        std::shared_ptr<eng::HttpTransfer> transfer = std::move(m_Transfer);
        if (!transfer->Succeeded()) {
            Finish(transfer->Error());
            return;
        }
        std::string error;
        if (!NBundleCache::Store(m_Name, m_Sha256, m_Size, &error)) {
            Finish(error);
            return;
        }
    }
    std::string path = NBundleCache::PathOf(m_Name, m_Sha256);
    if (path.empty() || !NBundleCache::IsVersionCached(m_Name, m_Sha256)) {
        Finish("not in the bundle cache");
        return;
    }
    std::string problem;
    // The whole file is read, hashed if it came from the cache, and opened within this one call.
    std::optional<std::string> bytes = eng::Files::ReadAll(path);
    if (!bytes) {
        problem = "cannot be read";
    } else if (static_cast<std::int64_t>(bytes->size()) != m_Size) {
        problem = std::to_string(bytes->size()) + " bytes of " + std::to_string(m_Size);
    } else if (!m_Downloaded && eng::Digest::Sha256Hex(*bytes) != m_Sha256) {
        // A download was checked as it was stored; a cached file may have changed since.
        problem = "it no longer matches the manifest's hash";
    } else {
        m_Bundle = NAssetBundle::OpenBytes(std::move(*bytes), &problem);
        if (!m_Bundle && problem.empty()) {
            problem = "it does not open";
        }
    }
    if (!problem.empty()) {
        // A damaged cached file is of no use: it goes, and the bundle is fetched again, once.
        std::error_code fsError;
        std::filesystem::remove(path, fsError);
        if (!m_Downloaded && !m_HostUrl.empty()) {
            eng::Log::Warning("Cached bundle {} is damaged ({}); it is removed and downloaded again", path,
                              problem);
            m_Url = m_HostUrl;
            StartDownload();
            // Not done yet: later polls follow the new transfer. If that file fails too,
            // m_Downloaded is set and the request ends with the error.
            return;
        }
        Finish("cached bundle " + path + " is damaged: " + problem);
        return;
    }
    // Only now that the new version opens may the older ones go.
    if (m_Downloaded) {
        NBundleCache::RemoveOlderVersions(m_Name, m_Sha256);
    }
    Finish({});
}

float NBundleRequest::Progress() const {
    if (m_Done) {
        // Also 1 after a failure, so Error must be asked for the outcome.
        return 1.0f;
    }
    return m_Transfer ? m_Transfer->Progress() : 0.0f;
}

void NBundleRequest::Finish(std::string error) {
    m_Error = std::move(error);
    m_Done = true;
    m_Transfer.reset();
}
