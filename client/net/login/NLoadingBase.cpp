/*
 * Runs a loading scene from its first registration to the hand-over to AssetLoader.
 * DownloadAndLoadProcess is the main path: it secures the manifest and bundle information, places
 * the advert, checks storage, then asks the player or starts the loader directly. The loader reads
 * the tag lists back from the scene through sm_Instance, so they must be filled before the process
 * starts. The message boxes answer through operations called by name, which either start the
 * loader or quit.
 */
#include "client/net/login/NLoadingBase.h"

#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/DiskSpace.h"
#include "client/resources/NBundleAlert.h"
#include "client/net/login/NSceneLoadingRootGui.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <filesystem>

namespace {

const char* AdvertPath(bool tutorial) {
    // Without a session the publisher falls back to a value that has no case below, so the default
    // paths are used.
    NSession* session = NSession::sm_Session();
    NSession::Publisher publisher = session ? session->m_publisher : NSession::Publisher::Varento;
    switch (publisher) {
        case NSession::Publisher::Kelvoa:
            return tutorial ? NConstants::NAdTuto_Path_Kelvoa : NConstants::NAd_Path_TW;
        case NSession::Publisher::Tarn:
            return tutorial ? NConstants::NAdTuto_Path_Tarn : NConstants::NAd_Path_Tarn;
        default:
            return tutorial ? NConstants::NAdTuto_Path : NConstants::NAd_Path;
    }
}

}  // namespace

void NLoadingBase::Awake() {
    NPreloadManager::Awake();
    sm_Instance = this;
}

void NLoadingBase::Start() {
    if (eng::GuiLabel* version = m_TxResourceVersion.Get()) {
        version->SetText(eng::TextFormat::Format("V{0}", NConstantsCS::ClientVersion::CODE_VERSION));
    }
    eng::SceneObject::Create("NPlayerPreFab");
    NPreloadManager::Start();
}

void NLoadingBase::OnDestroy() {
    NPreloadManager::OnDestroy();
    // The next loading scene may already have registered itself; only the scene still held here
    // may clear the reference.
    if (sm_Instance.Get() == this) {
        sm_Instance = nullptr;
    }
    AssetLoader::SetCurrentStep(GameLoad::LoadAndDownloadStep::None);
    if (AssetLoader* loader = AssetLoader::sm_Instance.Get()) {
        loader->Clear_WWW_DownLoadList();
    }
}

void NLoadingBase::RegistLoad() {
    AssetLoader::SetCurrentStep(GameLoad::LoadAndDownloadStep::RegistLoad);
    // Starts a new round of loading: whatever was put in the pooling or preload list before this
    // call is dropped, so an override has to add its entries afterwards.
    if (AssetLoader* loader = AssetLoader::sm_Instance.Get()) {
        loader->Create_WWW_DownLoadList();
        loader->PoolingList().clear();
        loader->PreloadObject().clear();
    }
    AssetLoader::ClearModelInst();
}

void NLoadingBase::StartDownloadAndLoad() {
    // No service reply is passed on, so this route cannot end in the service message.
    StartTask(DownloadAndLoadProcess(std::nullopt), "DownloadAndLoadProcess");
}

std::int64_t NLoadingBase::DownLoadBundleSize() const {
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    if (!loader) {
        return 0;
    }
    // The size query lower-cases the tags itself.
    return loader->CheckPreloadSize(m_DownLoadBundleTag);
}

bool NLoadingBase::MayDownload(std::int64_t downloadSize, std::int64_t diskFreeSize) {
    // A download of 100 bytes needs at least 201 free: exactly 200 is refused. With nothing to
    // download one free byte is enough, while 0 free is still refused and -1 passes as unknown.
    return diskFreeSize < 0 || diskFreeSize > 2 * downloadSize;
}

void NLoadingBase::AddLoadBundleTagOfPath(std::string_view path) {
    // Only the last extension goes: "gui/hero.v2.bundle" becomes "hero.v2". An empty path gives an
    // empty tag, which is not added.
    std::string tag = std::filesystem::path(std::string(path)).stem().string();
    if (!tag.empty()) {
        AddTagOnce(m_LoadBundleTag, tag);
    }
}

void NLoadingBase::AddMountImagePreloads(const NCardInstance& card, GameLoad::CachingType cachingType,
                                         GameLoad::LoadingType loadingType) {
    for (const std::shared_ptr<NItemInstance>& item : card.EquipList()) {
        const NItemData* row = item ? item->ItemData().get() : nullptr;
        // An image is preloaded only when the item has a table row, a mount name and an image
        // path; empty equipment slots are skipped.
        if (row && !row->m_MountName.empty() && row->m_ItemImagePath && !row->m_ItemImagePath->empty()) {
            AddPreload(*row->m_ItemImagePath, true, true, cachingType, loadingType);
        }
    }
}

std::shared_ptr<const NCardData> NLoadingBase::FindCardData(std::uint32_t cardIndex) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindCardData(cardIndex) : nullptr;
}

std::string NLoadingBase::HeroModelPath(const NCardInstance& card, const NCardData& row) {
    // Index 0 means no costume. A costume without a row does not fall back to the hero's own
    // model, so callers must cope with an empty path.
    if (std::uint32_t costume = card.m_NetCardInfo.costume_index; costume != 0) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        std::shared_ptr<const NCostumeData> costumeRow =
            data ? data->FindCostumeData(static_cast<int>(costume)) : nullptr;
        return costumeRow ? costumeRow->GetModelPath() : std::string();
    }
    return row.GetModelPath(true, false);
}

void NLoadingBase::AddTagOnce(std::vector<std::string>& tags, const std::string& tag) {
    if (std::find(tags.begin(), tags.end(), tag) == tags.end()) {
        tags.push_back(tag);
    }
}

void NLoadingBase::StartDownLoadMessage() {
    std::int64_t size = DownLoadBundleSize();
    // Returning here starts no load either; a caller must handle those two cases itself, as
    // DownloadAndLoadProcess does before calling.
    if (size <= 0 || !AssetLoader::DownloadMessageBox()) {
        return;
    }
    // Bytes to mebibytes: 157286400 becomes 150.
    float mebibytes = static_cast<float>(size) * (1.0f / 1048576.0f);
    std::string text = eng::TextFormat::Format(NUtil::Localize("Message_System_Do_You_Download"), mebibytes);
    // The operation names are looked up as text, so they must keep the very spelling used in the
    // header's ENG_OPERATIONS list.
    NMessageBoxSlots::Record yes = NMessageBoxSlots::MakeRecord(this, "YesDonwloadMessage");
    NMessageBoxSlots::Record no = NMessageBoxSlots::MakeRecord(this, "NoDonwloadMessage");
    std::string yesText = IsPatchScene() ? NUtil::Localize("Label_Yes") : std::string();
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Label_Common_Notify"), text, yesText,
                                          NUtil::Localize("Label_System_Quit"), yes, no);
}

void NLoadingBase::YesDonwloadMessage() {
    if (AssetLoader* loader = AssetLoader::sm_Instance.Get()) {
        // The task belongs to the loader rather than to this scene; after its downloads it looks
        // the scene up again before notifying it.
        loader->StartTask(loader->StartDownloadAndLoad(), "StartDownloadAndLoad");
    }
}

void NLoadingBase::NoDonwloadMessage() {
    // Serves both as the refusal of the download question and as the button of the box for too
    // little storage.
    AppQuit();
}

void NLoadingBase::PlaceAdvert() {
    NSceneLoadingRootGui* gui = NSceneLoadingRootGui::sm_Instance.Get();
    // An advert already on the screen stays, so repeated calls do not replace it.
    if (!gui || gui->AdvObj()) {
        return;
    }
    // With a forced tutorial index of 5, a player who last cleared 4 still gets the tutorial
    // advert and one at 5 gets the ordinary one. The patch scene uses the tutorial advert
    // regardless of progress.
    bool tutorial =
        NConfigManager::LastClearTutorialIndex() < NConfigManager::ForceTutorialIndex() || IsPatchScene();
    std::shared_ptr<const NObjectTemplate> advert = AssetLoader::LoadAsset<NObjectTemplate>(
        AdvertPath(tutorial), true, GameLoad::CachingType::Mortality_LoadStep);
    if (advert) {
        gui->SetAd(*advert);
    }
}

// The reply is taken by value because the coroutine still reads it after its waits, when a
// caller's object might be gone.
eng::Task NLoadingBase::DownloadAndLoadProcess(std::optional<NSLVSystemManager::SLV_JSON_Data> reply) {
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    if (!loader) {
        co_return;
    }
    // The new version is stored along with the reset, so the mission flag is cleared once per
    // version change and not at each loading scene.
    if (NConfigManager::LastClinetV() != NConstantsCS::ClientVersion::CODE_VERSION) {
        NConfigManager::SetLastClinetV(NConstantsCS::ClientVersion::CODE_VERSION);
        NConfigManager::SetEvent_Mission_Code_1(false);
    }
    if (AssetLoader::UseBundleSystem()) {
        // Without both files the scene would go on with nothing: ask again until both are in.
        while (true) {
            // The bundle information is requested only once the manifest is in. A retry repeats
            // just what is lacking: if the manifest arrived and the information did not, the next
            // round asks for the information alone.
            if (!AssetLoader::InitManifest) {
                co_await loader->StartDownloadManifest();
            }
            if (AssetLoader::InitManifest && !AssetLoader::InitBundleInfomations) {
                co_await loader->StartDownloadBundleInfo();
            }
            if (AssetLoader::InitManifest && AssetLoader::InitBundleInfomations) {
                break;
            }
            eng::Log::Error("NLoadingBase::DownloadAndLoadProcess - no manifest or bundle information");
            co_await NBundleAlert::AskRetryCo({});
        }
    }
    // The advert and the size query come after the loop, so under the bundle system both files are
    // in before either runs.
    PlaceAdvert();
    std::int64_t downloadsize = DownLoadBundleSize();
    std::int64_t diskFreeSize = DiskSpace::FreeSpece();
    eng::Log::Info(eng::TextFormat::Format("downloadSize = {0}", downloadsize));
    eng::Log::Info(eng::TextFormat::Format("diskFreeSize = {0}", diskFreeSize));
    // The process ends with this box: nothing has been loaded, and its button quits the
    // application.
    if (!MayDownload(downloadsize, diskFreeSize)) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_System_Not_Enough_FreeSize"), this,
                                      "NoDonwloadMessage");
        co_return;
    }
    // With the question switched off this branch is taken even when bytes are waiting to be
    // downloaded.
    if (!AssetLoader::DownloadMessageBox() || downloadsize <= 0) {
        // While the service is being checked the loader is not started; the player reads the
        // service's own text, and the button quits.
        if (reply &&
            NSLVSystemManager::ConvertCodeState(reply->Code) == NSLVSystemManager::SLV_Code_State::Check) {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), reply->Msg, this,
                                          "AppQuit");
        } else {
            loader->StartTask(loader->StartDownloadAndLoad(), "StartDownloadAndLoad");
        }
    } else {
        StartDownLoadMessage();
    }
}

std::string NLoadingBase::AssetKey(std::string_view path) {
    // The folder may stand anywhere in the path. "gui/a.prefab" becomes "assets/gui/a.prefab",
    // while "Assets/gui/a.prefab" and "bundle/assets/a.png" are returned unchanged, case included.
    if (path.find("Assets/") != std::string_view::npos || path.find("assets/") != std::string_view::npos) {
        return std::string(path);
    }
    return "assets/" + std::string(path);
}

void NLoadingBase::AddBundleTagOfAsset(std::string_view path) {
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    if (!loader) {
        return;
    }
    std::string bundle = loader->FindBundle(AssetKey(path));
    if (!bundle.empty()) {
        // The bundle's name is cut down to its stem, so the tag carries neither its folders nor
        // its extension.
        AddLoadBundleTagOfPath(bundle);
    }
}
