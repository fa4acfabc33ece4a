/*
 * Fetches resource bundles, keeps them registered under reference counts and finds the one that
 * holds a path. DownloadAndLoadBundles drives the whole run: manifest, bundle information, a
 * download pass, then a collect pass, both by DownloadOrCollectBundles. DownloadAndLoadInternal
 * puts a request in m_WWWs; UpdateBundleRequests polls it and moves the outcome to the registry or
 * to m_DownloadErrors, where PassTryListCo picks up failures and requests them again. Registry,
 * errors, manifest and path index are class-wide, while requests in flight belong to the loader
 * instance. The manifest has to be in before a bundle can be requested, and releases have to match
 * references, since a bundle leaves with its last one.
 */
#include "client/resources/AssetLoader.h"
#include "client/resources/DiskSpace.h"
#include "client/resources/NAssetBundle.h"
#include "client/resources/NBundleAlert.h"
#include "client/resources/NBundleCache.h"
#include "client/resources/NBundlePathIndex.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/crypto/Digest.h"
#include "engine/math/Saturate.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Files.h"
#include "engine/text/AsciiCase.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace {

// Built on the first call. The index has to change together with m_LoadedAssetBundles:
// UpdateBundleRequests adds to both, UnloadBundleInternal removes from both, and ResetBundleSystem
// clears both.
NBundlePathIndex& PathIndex() {
    static NBundlePathIndex index;
    return index;
}

// Lists of bundle names grow to the whole manifest (100,000 names): membership is a hash lookup.
using NameSet = std::unordered_set<std::string_view>;

// Works on its own copy, so a caller's const list keeps its spelling; a caller that is done with
// its list moves it in.
std::vector<std::string> LowerAll(std::vector<std::string> texts) {
    for (std::string& text : texts) {
        text = eng::AsciiLower(text);
    }
    return texts;
}

}  // namespace

// ---- Registry ----

void AssetLoader::DownloadAndLoadDependenciesAll(std::string_view name, bool download) {
    // Dependencies are known from the manifest alone, so without it not even the named bundle is
    // requested.
    if (!m_Manifest) {
        eng::Log::Error("GameLoader::DownloadAndLoadDependenciesAll - m_Manifest is null");
        return;
    }
    if (name.empty()) {
        eng::Log::Error("GameLoader::DownloadAndLoadDependenciesAll - download bundle name is null");
        return;
    }
    std::vector<std::string> dependencies = m_Manifest->GetAllDependencies(name);
    if (!dependencies.empty()) {
        // The first record of a name stays until the bundle is unloaded. GetLoadedAssetBundle with
        // an error reads it to hold the bundle back until its dependencies are in; a bundle
        // without dependencies gets no record.
        m_Dependencies.try_emplace(std::string(name), dependencies);
        for (const std::string& dependency : dependencies) {
            DownloadAndLoadInternal(dependency, download);
        }
    }
    // Two calls for a bundle A that depends on B leave both at two references, so
    // UnloadBundleDependenciesAll has to run twice before either goes.
    DownloadAndLoadInternal(name, download);
}

// The checks run in a fixed order: registered, in flight, already asked for by the download step,
// new. The in-flight check stands before the download list, because a name on its way is usually
// on that list too, and its extra reference would otherwise go uncounted.
bool AssetLoader::DownloadAndLoadInternal(std::string_view name, bool download) {
    if (name.empty()) {
        eng::Log::Error("GameLoader::DownloadAndLoadInternal - download bundle name is null");
        return true;
    }
    if (LoadedAssetBundle* loaded = GetLoadedAssetBundle(name)) {
        ++loaded->m_ReferencedCount;
        eng::Log::Debug("DownloadAndLoadInternal - " + std::string(name) + ", ref " +
                        std::to_string(loaded->m_ReferencedCount));
        return true;
    }
    if (m_WWWs.count(name) > 0) {
        // Every request is counted, so that each of its releases has a reference to give back.
        ++sm_PendingReferences[std::string(name)];
        return true;
    }
    // A name goes through here once per download step. A retry has to take it off the list first,
    // as PassTryListCo does, or the call ends here without a request.
    if (download && m_WWW_DownLoadList && !m_WWW_DownLoadList->emplace(name).second) {
        return true;
    }
    // An error left from an earlier try would make the lookups report the new request as failed
    // while it is still running.
    m_DownloadErrors.erase(std::string(name));
    const NBundleManifest::Entry* entry = m_Manifest ? m_Manifest->Find(name) : nullptr;
    std::shared_ptr<NBundleRequest> request;
    if (!entry) {
        // A bundle the information lists but the manifest lacks cannot be had: it fails like a download,
        // so the step asks to retry instead of ending as done without it.
        m_DownloadErrors[std::string(name)] = std::string(name) + " is not a bundle of the manifest.";
        return false;
    }
    if (download) {
        request = NBundleRequest::Download(DownloadURL() + "/" + entry->name, entry->name, entry->sha256,
                                           entry->size);
    } else {
        // Without a download address the request gets an empty one, not a bare "/" followed by the
        // name.
        std::string hostUrl = DownloadURL().empty() ? std::string() : DownloadURL() + "/" + entry->name;
        request = NBundleRequest::FromCache(std::move(hostUrl), entry->name, entry->sha256, entry->size);
    }
    m_WWWs[std::string(name)] = std::move(request);
    return false;
}

// The exact lookup comes first; the walk over the whole registry, which ignores letter case, is
// paid only when it misses. The pointer stays good until that bundle is unloaded.
LoadedAssetBundle* AssetLoader::GetLoadedAssetBundle(std::string_view name) {
    auto exact = m_LoadedAssetBundles.find(name);
    if (exact != m_LoadedAssetBundles.end()) {
        return &exact->second;
    }
    for (auto& [registered, loaded] : m_LoadedAssetBundles) {
        if (eng::EqualsIgnoreAsciiCase(registered, name)) {
            return &loaded;
        }
    }
    return nullptr;
}

// Callers have to look at the error as well as the pointer. Say A depends on B and C, and A and B
// are in: with C still in flight the result is null and no error; with C failed it is A together
// with C's error. If A itself failed, the result is null with A's error.
LoadedAssetBundle* AssetLoader::GetLoadedAssetBundle(std::string_view name, std::string& error) {
    error.clear();
    if (auto it = m_DownloadErrors.find(name); it != m_DownloadErrors.end()) {
        error = it->second;
        return nullptr;
    }
    LoadedAssetBundle* loaded = GetLoadedAssetBundle(name);
    if (!loaded) {
        return nullptr;
    }
    auto record = m_Dependencies.find(name);
    if (record == m_Dependencies.end()) {
        return loaded;
    }
    // Dependencies are checked in recorded order, and the first one that failed or is absent
    // decides the answer.
    for (const std::string& dependency : record->second) {
        if (auto it = m_DownloadErrors.find(dependency); it != m_DownloadErrors.end()) {
            error = it->second;
            return loaded;
        }
        if (m_LoadedAssetBundles.count(dependency) == 0) {
            return nullptr;
        }
    }
    return loaded;
}

// Gives back one reference: a count of 2 drops to 1 and the bundle stays, the next call brings it
// to 0 and removes it. The name has to be spelt as registered, and an unknown one is ignored. It
// is read again for the log after the entry is gone, so pass a string of your own, not the
// registry's key.
void AssetLoader::UnloadBundleInternal(std::string_view name, bool /*unloadObjects*/) {
    auto it = m_LoadedAssetBundles.find(name);
    if (name.empty() || it == m_LoadedAssetBundles.end()) {
        return;
    }
    int count = --it->second.m_ReferencedCount;
    if (count <= 0) {
        // The registry entry is erased last, because the dependency record and the index are both
        // cleared by way of its key and its bundle.
        m_Dependencies.erase(it->first);
        // Objects made from a bundle's templates stay usable; its data files and templates go.
        PathIndex().Remove(it->first, *it->second.m_AssetBundle);
        m_LoadedAssetBundles.erase(it);
    }
    eng::Log::Debug("UnloadBundleInternal - " + std::string(name) + ", ref " + std::to_string(count));
}

// The counterpart of DownloadAndLoadDependenciesAll: one reference back from each dependency, then
// one from the bundle. It reads the dependencies from the manifest, so it has to run while the
// manifest is still loaded.
void AssetLoader::UnloadBundleDependenciesAll(std::string_view name) {
    if (!m_Manifest) {
        eng::Log::Error("GameLoader::UnloadBundleDependenciesAll - m_Manifest is null");
        return;
    }
    if (name.empty()) {
        eng::Log::Error("GameLoader::UnloadBundleDependenciesAll - download bundle name is null");
        return;
    }
    for (const std::string& dependency : m_Manifest->GetAllDependencies(name)) {
        UnloadBundleInternal(dependency, false);
    }
    UnloadBundleInternal(name, false);
}

void AssetLoader::UnloadBundles(const std::vector<std::string>& tags, bool unloadAll) {
    UnloadBundlesByName(GetBundleNames(tags), unloadAll);
}

// Takes one reference from each registered bundle of the manifest, so a bundle that holds more
// than one stays registered.
void AssetLoader::UnloadBundles(bool unloadAll) {
    if (m_Manifest) {
        for (const std::string& name : m_Manifest->GetAllAssetBundles()) {
            UnloadBundleInternal(name, unloadAll);
        }
    }
}

void AssetLoader::UnloadBundlesByName(const std::vector<std::string>& names, bool unloadAll) {
    // Only the log needs a loader; the references are given back without one too.
    if (AssetLoader* loader = sm_Instance.Get()) {
        loader->DebugLogCat("UnloadBundles", names);
    }
    for (const std::string& name : names) {
        UnloadBundleInternal(name, unloadAll);
    }
}

void AssetLoader::UnloadBundlesExceptTag(const std::vector<std::string>& tags, bool unloadAll) {
    // The names are gathered into a list first, because unloading erases from the registry that
    // the search walks through.
    std::vector<std::string> names = GetLoadedBundleNamesExceptTag(tags);
    if (AssetLoader* loader = sm_Instance.Get()) {
        loader->DebugLogCat("UnloadBundlesExceptTag", names);
    }
    for (const std::string& name : names) {
        UnloadBundleInternal(name, unloadAll);
    }
}

std::vector<std::string> AssetLoader::GetBundleNames(const std::vector<std::string>& tags) {
    std::vector<std::string> names;
    NameSet seen;
    seen.reserve(m_BundleInfomations.size());
    for (const GameLoad::BundleInfomation& info : m_BundleInfomations) {
        // The tag test stands before the insert, so an entry that does not match leaves its name
        // unmarked, and a later entry of the same name can still bring it in.
        if (info.CompareTag(tags) && seen.insert(info.Name).second) {
            names.push_back(info.Name);
        }
    }
    return names;
}

std::vector<std::string> AssetLoader::GetLoadedBundleNamesExceptTag(const std::vector<std::string>& tags) {
    std::vector<std::string> names;
    for (const auto& [name, loaded] : m_LoadedAssetBundles) {
        // The first information entry of the name decides, even if a later entry of the same name
        // carries other tags.
        const GameLoad::BundleInfomation* info = FindBundleInfomation(name);
        if (info && !info->CompareTag(tags)) {
            names.push_back(info->Name);
        }
    }
    return names;
}

// The pointer leads into m_BundleInfomations and is good only until that list is loaded anew or
// cleared.
const GameLoad::BundleInfomation* AssetLoader::FindBundleInfomation(std::string_view name) {
    auto it = std::find_if(m_BundleInfomations.begin(), m_BundleInfomations.end(),
                           [name](const GameLoad::BundleInfomation& info) { return info.Name == name; });
    return it == m_BundleInfomations.end() ? nullptr : &*it;
}

void AssetLoader::UpdateBundleRequests() {
    if (m_PolledFrame == eng::Time::FrameCount()) {
        return;
    }
    m_PolledFrame = eng::Time::FrameCount();
    // Finished names are gathered and erased after the loop, since erasing from m_WWWs while
    // walking it would invalidate the loop's iterator.
    std::vector<std::string> finished;
    for (auto& [name, request] : m_WWWs) {
        if (!request) {
            m_DownloadErrors[name] = name + " is not a valid www.";
            finished.push_back(name);
            continue;
        }
        request->Poll();
        if (!request->IsDone()) {
            continue;
        }
        finished.push_back(name);
        // The count is taken off for a failed request as well, so a later request of the same name
        // starts without old references.
        int pending = 0;
        if (auto it = sm_PendingReferences.find(name); it != sm_PendingReferences.end()) {
            pending = it->second;
            sm_PendingReferences.erase(it);
        }
        if (!request->Error().empty()) {
            m_DownloadErrors[name] =
                "Failed downloading bundle " + name + " from " + request->Url() + ": " + request->Error();
        } else if (!request->Bundle()) {
            m_DownloadErrors[name] = name + " is not a valid asset bundle.";
        } else {
            LoadedAssetBundle& loaded = m_LoadedAssetBundles[name];
            loaded.m_AssetBundle = request->Bundle();
            // One reference for the call that started the request and one for each call that came
            // while it was in flight: three calls in all give 1 + 2 = 3.
            loaded.m_ReferencedCount = 1 + pending;
            PathIndex().Add(name, loaded.m_AssetBundle);
        }
    }
    for (const std::string& name : finished) {
        m_WWWs.erase(name);
    }
}

std::string AssetLoader::FindLoadedBundleOf(std::string_view path) {
    // Data files are searched before templates, so a path known as both is answered with the data
    // file's bundle.
    const std::string* name = PathIndex().FindFile(path);
    if (!name) {
        name = PathIndex().FindTemplate(path);
    }
    return name ? *name : std::string();
}

std::optional<std::string> AssetLoader::ReadBundleFile(std::string_view path) {
    const std::string* name = PathIndex().FindFile(path);
    if (!name) {
        return std::nullopt;
    }
    auto it = m_LoadedAssetBundles.find(*name);
    return it == m_LoadedAssetBundles.end() ? std::nullopt : it->second.m_AssetBundle->ReadFile(path);
}

// Opens the copy for this one read and registers nothing, so no reference is taken and there is
// nothing to release. Each call reads and hashes the whole bundle file, which makes it a poor
// choice for repeated reads.
std::optional<std::string> AssetLoader::ReadCachedBundleFile(std::string_view path) {
    const AssetLoader* loader = sm_Instance.Get();
    if (!loader || !m_Manifest || !path.starts_with("bundle/")) {
        return std::nullopt;
    }
    // Bundles are searched by keys below "Assets/", so "bundle/a/b.txt" is looked up as
    // "Assets/bundle/a/b.txt", while the file itself is read by the path as given.
    const std::string name = loader->FindBundle("Assets/" + std::string(path));
    const NBundleManifest::Entry* entry = name.empty() ? nullptr : m_Manifest->Find(name);
    if (!entry || !NBundleCache::IsVersionCached(entry->name, entry->sha256)) {
        return std::nullopt;
    }
    std::optional<std::string> bytes = eng::Files::ReadAll(NBundleCache::PathOf(entry->name, entry->sha256));
    // The size is compared first, so a truncated copy is turned down without the cost of hashing
    // it.
    if (!bytes || static_cast<std::int64_t>(bytes->size()) != entry->size ||
        eng::Digest::Sha256Hex(*bytes) != entry->sha256) {
        return std::nullopt;
    }
    const std::shared_ptr<NAssetBundle> bundle = NAssetBundle::OpenBytes(std::move(*bytes));
    return bundle ? bundle->ReadFile(path) : std::nullopt;
}

bool AssetLoader::IsBundleTemplateAvailable(std::string_view path) {
    // Paths outside "bundle/" pass even with a manifest loaded; a "bundle/" template passes only
    // while a registered bundle holds it.
    return !m_Manifest || !path.starts_with("bundle/") || PathIndex().FindTemplate(path) != nullptr;
}

// Drops everything whatever the reference counts say. Requests in flight are cleared through the
// loader, as they are the one part of this state that lives in the instance.
void AssetLoader::ResetBundleSystem() {
    if (AssetLoader* loader = sm_Instance.Get()) {
        loader->m_WWWs.clear();
    }
    m_LoadedAssetBundles.clear();
    m_Dependencies.clear();
    m_DownloadErrors.clear();
    // These counts belong to the requests just dropped; kept, they would be added to the next
    // request of the same name.
    sm_PendingReferences.clear();
    PathIndex().Clear();
    m_Manifest.reset();
    // Each flag has to fall with its data: if this one stayed set, StartDownloadManifest would
    // return at once and leave the system without a manifest.
    InitManifest = false;
    m_BundleInfomations.clear();
    InitBundleInfomations = false;
    sm_BundleStepsDone = false;
}

// ---- Address and progress ----

void AssetLoader::SLV_CDN_PATH(std::string_view url) {
    // Both are cleared before the checks, so an empty or refused address does not leave the former
    // host in use.
    m_URL.clear();
    m_DownloadURL.clear();
    if (url.empty()) {
        return;
    }
    if (!eng::Http::IsAllowedServerAddress(url)) {
        eng::Log::Error("GameLoader::SLV_CDN_PATH - refused resource host " + std::string(url));
        return;
    }
    // All trailing slashes go, so an address ending in "res//" is joined to the platform folder
    // with a single slash.
    while (url.ends_with('/')) {
        url.remove_suffix(1);
    }
    m_URL = std::string(url);
    m_DownloadURL = m_URL + "/" + GameLoad::GameLoadTools::GetPlatformFolder();
}

// The mean progress of the requests in flight: 0.5 and 1.0 give 0.75. Finished requests leave
// m_WWWs, so the value can fall when one ends, and it is 0 when none is left.
float AssetLoader::DownloadValue() {
    AssetLoader* loader = sm_Instance.Get();
    if (!loader || loader->m_WWWs.empty()) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (const auto& [name, request] : loader->m_WWWs) {
        sum += request ? request->Progress() : 0.0f;
    }
    return std::clamp(sum / static_cast<float>(loader->m_WWWs.size()), 0.0f, 1.0f);
}

float AssetLoader::DownloadAndLoadListValue() {
    // DownloadOrCollectBundles sets Max and resets Current, and PassTryListCo counts Current up; 3
    // of 4 bundles give 0.75.
    return Max < 1 ? 0.0f : std::clamp(static_cast<float>(Current) / static_cast<float>(Max), 0.0f, 1.0f);
}

// Gives the bundle names of the requests in flight, not their addresses.
std::vector<std::string> AssetLoader::DownLoadAndLoadURLs() {
    std::vector<std::string> names;
    if (AssetLoader* loader = sm_Instance.Get()) {
        for (const auto& [name, request] : loader->m_WWWs) {
            names.push_back(name);
        }
    }
    return names;
}

// ---- Manifest, bundle information and lists ----

eng::Task AssetLoader::BundleFrameCo() {
    // The bundle tasks wait through this, so their requests move on even in a frame where nothing
    // else polls them.
    co_await eng::NextFrame{};
    UpdateBundleRequests();
}

eng::Task AssetLoader::StartDownloadManifest() {
    // The step is set before the early return, so it is announced even when the manifest is
    // already loaded.
    SetCurrentStep(GameLoad::LoadAndDownloadStep::AssetBundleManifest);
    if (InitManifest) {
        co_return;
    }
    m_Manifest.reset();
    std::string platform = GameLoad::GameLoadTools::GetPlatformFolder();
    // The download address already ends with the platform folder, so the folder's name appears
    // twice: as the folder and as the file name. The address is built once, and retries use the
    // same one.
    std::string url = DownloadURL() + "/" + platform + ".manifest";
    while (true) {
        std::shared_ptr<eng::HttpTransfer> transfer = eng::Http::Client().Get(url);
        co_await transfer->Wait();
        std::string problem = transfer->Error();
        if (problem.empty()) {
            // Parse gets problem to fill, so a rejected manifest goes the same way as a failed
            // transfer: log, question, new try. m_Manifest stays empty until a reply has parsed.
            std::optional<NBundleManifest> manifest = NBundleManifest::Parse(transfer->Reply(), &problem);
            if (manifest) {
                m_Manifest = std::move(manifest);
                InitManifest = true;
                co_return;
            }
        }
        eng::Log::Error("GameLoader::StartDownloadManifest - download failed: " + problem);
        co_await NBundleAlert::AskRetryCo(NBundleAlert::TransferDetail(transfer->StatusCode(), problem));
    }
}

eng::Task AssetLoader::StartDownloadBundleInfo() {
    SetCurrentStep(GameLoad::LoadAndDownloadStep::AssetBundleInfo);
    if (InitBundleInfomations) {
        co_return;
    }
    // Works like StartDownloadManifest: the list stays empty until a reply has been read as a
    // whole, and the task ends only on success.
    m_BundleInfomations.clear();
    std::string url = DownloadURL() + "/" + GameLoad::GameLoadTools::szBundleInfoXml;
    while (true) {
        std::shared_ptr<eng::HttpTransfer> transfer = eng::Http::Client().Get(url);
        co_await transfer->Wait();
        std::string problem = transfer->Error();
        if (problem.empty()) {
            std::optional<std::vector<GameLoad::BundleInfomation>> entries =
                GameLoad::GameLoadTools::ReadXml(transfer->Reply());
            if (entries) {
                m_BundleInfomations = std::move(*entries);
                InitBundleInfomations = true;
                co_return;
            }
            // ReadXml hands back no reason, so a fixed text stands in for the log and the
            // question.
            problem = "bundle_infos.xml rejected";
        }
        eng::Log::Error("GameLoader::StartDownloadBundleInfo - download failed: " + problem);
        co_await NBundleAlert::AskRetryCo(NBundleAlert::TransferDetail(transfer->StatusCode(), problem));
    }
}

// Each name comes before its dependencies: for A and C, where A depends on B, the result is A, B,
// C. Empty names are skipped, and without a manifest the result is empty.
std::vector<std::string> AssetLoader::CollectDependencies(const std::vector<std::string>& names) {
    std::vector<std::string> result;
    if (!m_Manifest) {
        return result;
    }
    // The views are of the callers' names and of the manifest's own entries, both outliving the call.
    NameSet seen;
    seen.reserve(names.size());
    for (const std::string& name : names) {
        if (name.empty()) {
            continue;
        }
        if (seen.insert(name).second) {
            result.push_back(name);
        }
        for (const std::string& dependency : m_Manifest->GetAllDependencies(name)) {
            // Find leads to the manifest's own string, which stays alive for the whole call,
            // unlike the dependency list of this loop. This counts on each dependency having an
            // entry in the manifest.
            if (seen.insert(m_Manifest->Find(dependency)->name).second) {
                result.push_back(dependency);
            }
        }
    }
    return result;
}

std::vector<std::string> AssetLoader::CheckVersionCached(const std::vector<std::string>& names) {
    std::vector<std::string> result;
    if (!m_Manifest) {
        return result;
    }
    NameSet seen;
    seen.reserve(names.size());
    for (const std::string& name : names) {
        if (name.empty() || !seen.insert(name).second) {
            continue;
        }
        const NBundleManifest::Entry* entry = m_Manifest->Find(name);
        // A name the manifest lacks is asked for with an empty version.
        if (!NBundleCache::IsVersionCached(name,
                                           entry ? std::string_view(entry->sha256) : std::string_view())) {
            result.push_back(name);
        }
    }
    return result;
}

// Counts bytes still to fetch, dependencies included and each bundle once: with A cached, B at 20
// and their shared dependency C at 5, the total is 25. Without a manifest the list is empty and
// the result 0.
std::int64_t AssetLoader::CheckPreloadSize(const std::vector<std::string>& tags) const {
    std::int64_t total = 0;
    for (const std::string& name : CheckVersionCached(CollectDependencies(GetBundleNames(LowerAll(tags))))) {
        if (const NBundleManifest::Entry* entry = m_Manifest->Find(name)) {
            total = eng::SaturatingAdd(total, entry->size);
        }
    }
    return total;
}

// ---- Download and collect ----

eng::Task AssetLoader::PassTryListCo(std::vector<std::string>& tryList, bool isDownload, int& alertCounter) {
    // One pass over the list. A name still in flight is left for the next pass, a finished one is
    // counted and removed, and a failed one is requested again.
    std::unordered_set<std::string> done;
    std::size_t e = 0;
    while (e < tryList.size()) {
        std::string name = tryList[e];
        if (m_WWWs.count(name) > 0) {
            ++e;
            co_await BundleFrameCo();
            continue;
        }
        auto error = m_DownloadErrors.find(name);
        // No request and no error means the bundle is in. This holds because UpdateBundleRequests
        // records an error in the same call that takes the request out.
        if (error == m_DownloadErrors.end()) {
            done.insert(name);
            ++Current;
            ++e;
            co_await BundleFrameCo();
            continue;
        }
        std::string problem = error->second;
        eng::Log::Error("GameLoader::DownloadOrCollectBundles : " + problem);
        // The player is asked once per four failures. The first one asks and makes the counter 1,
        // the next three only wait a second, and at 4 it returns to 0, so the fifth asks again.
        // The counter is the caller's, so it carries over from pass to pass.
        if (alertCounter == 0) {
            co_await NBundleAlert::AskRetryCo({});
        }
        ++alertCounter;
        co_await eng::RealSeconds(1.0f);
        if (alertCounter >= 4) {
            alertCounter = 0;
        }
        // The name has to come off the download list too: still listed, it would get no new
        // request, and with its error gone the next turn would take it for done. The index stays
        // put, so this name is looked at again next.
        m_DownloadErrors.erase(name);
        if (m_WWW_DownLoadList) {
            m_WWW_DownLoadList->erase(name);
        }
        DownloadAndLoadInternal(name, isDownload);
        co_await BundleFrameCo();
    }
    // Removed only after the walk, so that the index stays right during it.
    std::erase_if(tryList, [&done](const std::string& name) { return done.count(name) > 0; });
}

eng::Task AssetLoader::DownloadOrCollectBundles(std::vector<std::string> bundleNames, bool isDownload,
                                                bool RegistStep) {
    if (!m_Manifest) {
        co_return;
    }
    // A download pass needs just the versions missing from the cache; a collect pass needs every
    // bundle, cached or not.
    std::vector<std::string> names =
        isDownload ? CheckVersionCached(CollectDependencies(bundleNames)) : CollectDependencies(bundleNames);
    DebugLogCat("DownloadOrCollectBundles", names);
    if (RegistStep) {
        SetCurrentStep(isDownload ? GameLoad::LoadAndDownloadStep::AssetBundleDownload
                                  : GameLoad::LoadAndDownloadStep::AssetBundleCollect);
    }
    Current = 0;
    Max = static_cast<int>(names.size());
    // The step decides as well as the count: a collect pass takes the second branch even with
    // bundles to load, and with RegistStep off the step set earlier counts.
    if (Max >= 1 && CurrentStep() == GameLoad::LoadAndDownloadStep::AssetBundleDownload) {
        sm_OnDownloadPassStarts.Run();
    } else {
        sm_OnEmptyPassStarts.Run();
        PlaceDownloadAdvert();
    }
    std::vector<std::string> tryList;
    int alertCounter = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        // A bundle already registered is passed over before DownloadAndLoadInternal is called, so
        // this pass takes no further reference on it.
        if (!GetLoadedAssetBundle(name) && !DownloadAndLoadInternal(name, isDownload)) {
            eng::Log::Info("DownloadAndLoad - bundle name " + name);
            tryList.push_back(name);
            alertCounter = 0;
            if (isDownload) {
                while (m_WWWs.size() >= static_cast<std::size_t>(m_Max_Download_Count)) {
                    co_await BundleFrameCo();
                }
                // The last two names wait until nothing is in flight: of five names, those at 3
                // and 4. Adding 2 to the index avoids size() - 2, which would wrap around for a
                // single name.
                while (!m_WWWs.empty() && i + 2 >= names.size()) {
                    co_await BundleFrameCo();
                }
            } else {
                // Collecting goes one bundle at a time: the next name starts only when this
                // request has ended.
                while (m_WWWs.count(name) > 0) {
                    co_await BundleFrameCo();
                }
            }
        }
        co_await PassTryListCo(tryList, isDownload, alertCounter);
    }
    // A bundle retried in the last pass is still to be told apart: the task ends only when none is left.
    while (!tryList.empty()) {
        co_await BundleFrameCo();
        co_await PassTryListCo(tryList, isDownload, alertCounter);
    }
}

std::vector<std::string> AssetLoader::CollectList(const std::vector<std::string>& collectTags,
                                                  const std::vector<std::string>& usedKeys) {
    std::vector<std::string> names = GetBundleNames(collectTags);
    // Holds copies, not views: names grows below, and moving its strings to new storage could
    // leave views dangling.
    std::unordered_set<std::string> seen(names.begin(), names.end());
    for (const std::string& key : usedKeys) {
        if (key.empty()) {
            continue;
        }
        for (std::string& name : FindBundleAllDependencies(key)) {
            if (seen.insert(name).second) {
                names.push_back(std::move(name));
            }
        }
    }
    return names;
}

eng::Task AssetLoader::DownloadAndLoadBundles(std::vector<std::string> downloadTags,
                                              std::vector<std::string> collectTags,
                                              std::vector<std::string> usedKeys) {
    sm_BundleStepsDone = false;
    // Both files have to be in before the storage check, which finds bundles by tag in the
    // information and their sizes in the manifest.
    co_await StartDownloadManifest();
    co_await StartDownloadBundleInfo();
    downloadTags = LowerAll(std::move(downloadTags));
    collectTags = LowerAll(std::move(collectTags));
    // Twice the download must fit; an unknown figure lets the download go on and fail by itself if it must.
    while (true) {
        // Measured anew on each round, so storage the player has freed counts. With 300 MB to
        // fetch, 500 MB free asks again and 600 MB goes on; with nothing to fetch, free storage
        // does not matter.
        std::int64_t needed = CheckPreloadSize(downloadTags);
        std::int64_t twice = eng::SaturatingAdd(needed, needed);
        std::int64_t free = DiskSpace::FreeSpece();
        if (needed == 0 || free < 0 || free >= twice) {
            break;
        }
        eng::Log::Error("GameLoader::DownloadAndLoadBundles - not enough free storage: " +
                        std::to_string(free) + " of " + std::to_string(twice) + " bytes");
        std::string detail = "Free storage " + std::to_string(free / (1024 * 1024)) + " MB, needed " +
                             std::to_string(twice / (1024 * 1024)) + " MB";
        co_await NBundleAlert::AskRetryCo(detail);
    }
    Create_WWW_DownLoadList();
    co_await DownloadOrCollectBundles(GetBundleNames(downloadTags), true, true);
    // Gives back the reference the download pass took on each bundle. The collect pass then opens
    // what it needs from the cache under references of its own, and the other downloads do not
    // stay loaded.
    UnloadBundles(true);
    Clear_WWW_DownLoadList();
    co_await DownloadOrCollectBundles(CollectList(collectTags, usedKeys), false, true);
    // Set last, once the collect pass has no bundle left to retry.
    sm_BundleStepsDone = true;
}
