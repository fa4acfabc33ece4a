#pragma once

#include "client/net/login/NSLVSystemManager.h"
#include "client/net/login/NPreloadManager.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GuiLabel;
}
class NCardInstance;
struct NCardData;

// The base of every loading scene's manager: the bundle tags to download and collect for the next scene,
// the download question, the free-storage rule and the task that brings the manifest and bundle
// information in before the loader downloads, collects and preloads.
class NLoadingBase : public NPreloadManager {
    ENG_CLASS(NLoadingBase, NPreloadManager)
public:
    static inline eng::Ref<NLoadingBase> sm_Instance;

    std::vector<std::string> m_DownLoadBundleTag;
    std::vector<std::string> m_LoadBundleTag;
    bool m_UnLoadAll = true;
    std::vector<std::string> m_UnloadExceptBundleTag;
    std::vector<std::string> m_UnLoadBundleTag;
    bool m_ClearCachingAll = true;
    eng::Ref<eng::GuiLabel> m_TxResourceVersion;
    bool m_IsViewLoadPrefab = true;

    bool IsChatNoticeView() const override { return false; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RegistLoad() override;

    virtual void StartDownloadAndLoad();
    virtual void StartDownLoadMessage();
    virtual bool CleanUpUnUsedResource() { return true; }
    // The manifest and bundle information (retried until both are in), the advert, the free-storage rule,
    // then the question or the loader's download and collect. The service-info reply's message is shown
    // instead when the service is being checked and nothing is to be downloaded.
    virtual eng::Task DownloadAndLoadProcess(std::optional<NSLVSystemManager::SLV_JSON_Data> reply);

    // The size in bytes of the download tags' bundles that are not cached in their current version.
    std::int64_t DownLoadBundleSize() const;
    // The free-storage rule: unknown (negative) free storage, or strictly more than twice the download.
    static bool MayDownload(std::int64_t downloadSize, std::int64_t diskFreeSize);
    // Adds the path's file name without folders and extension as a collect tag, once.
    void AddLoadBundleTagOfPath(std::string_view path);
    // The hero row of a card index, or null (also without a table manager).
    static std::shared_ptr<const NCardData> FindCardData(std::uint32_t cardIndex);
    // A hero's model: its costume's when it wears one (empty when the costume has no row), else its own
    // battle model.
    static std::string HeroModelPath(const NCardInstance& card, const NCardData& row);
    // Preloads the images the hero's worn items mount on its model (NPlayer::BuildMount), which the unit
    // loads at once when it is built: a bundle not yet open then gives nothing.
    void AddMountImagePreloads(const NCardInstance& card, GameLoad::CachingType cachingType,
                               GameLoad::LoadingType loadingType);
    // The key a path is looked up by in the bundle index: "assets/<path>" unless it already names its
    // assets folder.
    static std::string AssetKey(std::string_view path);
    // Adds the bundle that holds the asset at that path as a collect tag, once; nothing without a loader or
    // a bundle.
    void AddBundleTagOfAsset(std::string_view path);
    // Appends the tag to the list unless it holds it.
    static void AddTagOnce(std::vector<std::string>& tags, const std::string& tag);

    // True while the patch scene runs (its question relabels the yes button).
    virtual bool IsPatchScene() const { return false; }

    void YesDonwloadMessage();
    void NoDonwloadMessage();
    void AppQuit();

private:
    void PlaceAdvert();
};

ENG_OPERATIONS(NLoadingBase, ENG_OP(YesDonwloadMessage), ENG_OP(NoDonwloadMessage), ENG_OP(AppQuit))
