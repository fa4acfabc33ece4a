#include "client/resources/NBundleRequest.h"

#include "client/resources/NBundleCache.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <filesystem>

std::shared_ptr<NBundleRequest> NBundleRequest::Download(std::string url, std::string name,
                                                         std::string sha256, std::int64_t size) {
    auto request = std::make_shared<NBundleRequest>();
    request->m_Url = std::move(url);
    request->m_Name = std::move(name);
    request->m_Sha256 = std::move(sha256);
    request->m_Size = size;
    std::string target = NBundleCache::DownloadPathOf(request->m_Name, request->m_Sha256);
    if (target.empty()) {
        request->Finish("unsafe bundle name");
        return request;
    }
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), error);
    // Cut at the manifest's size: a host that sends more is wrong, however much more it has.
    request->m_Transfer =
        eng::Http::Client().Download(request->m_Url, target, 0.0f, std::max<std::int64_t>(size, 1));
    return request;
}

std::shared_ptr<NBundleRequest> NBundleRequest::FromCache(std::string name, std::string sha256) {
    auto request = std::make_shared<NBundleRequest>();
    request->m_Name = std::move(name);
    request->m_Sha256 = std::move(sha256);
    request->m_Url = "file://" + request->m_Name;
    return request;
}

NBundleRequest::~NBundleRequest() {
    if (m_Transfer && !m_Transfer->IsDone()) {
        m_Transfer->Cancel();
    }
}

void NBundleRequest::Poll() {
    if (m_Done) {
        return;
    }
    const bool downloaded = m_Transfer != nullptr;
    if (m_Transfer) {
        if (!m_Transfer->IsDone()) {
            return;
        }
        if (!m_Transfer->Succeeded()) {
            Finish(m_Transfer->Error());
            return;
        }
        std::string error;
        if (!NBundleCache::Store(m_Name, m_Sha256, m_Size, &error)) {
            Finish(error);
            return;
        }
    }
    std::string path = NBundleCache::PathOf(m_Name, m_Sha256);
    std::string error;
    m_Bundle = path.empty() || !NBundleCache::IsVersionCached(m_Name, m_Sha256)
                   ? nullptr
                   : NAssetBundle::Open(path, &error);
    if (!m_Bundle) {
        // A cached file that does not open is of no use: the next download replaces it.
        std::error_code fsError;
        if (!path.empty()) {
            std::filesystem::remove(path, fsError);
        }
        Finish(error.empty() ? "not in the bundle cache" : error);
        return;
    }
    // Only now that the new version opens may the older ones go.
    if (downloaded) {
        NBundleCache::RemoveOlderVersions(m_Name, m_Sha256);
    }
    Finish({});
}

float NBundleRequest::Progress() const {
    if (m_Done) {
        return 1.0f;
    }
    return m_Transfer ? m_Transfer->Progress() : 0.0f;
}

void NBundleRequest::Finish(std::string error) {
    m_Error = std::move(error);
    m_Done = true;
    m_Transfer.reset();
}
