#include "testing/player/RunTranscript.h"

#include "client/data/NDataManager.h"
#include "client/net/login/NSLVSystemManager.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace testing_player {
namespace {

using Step = GameLoad::LoadAndDownloadStep;
using CodeState = NSLVSystemManager::SLV_Code_State;

constexpr std::array<std::pair<Step, const char*>, 5> kStepNames{{
    {Step::AssetBundleDownload, "downloading bundles"},
    {Step::AssetBundleCollect, "collecting"},
    {Step::LoadCoroutines, "loading tables"},
    {Step::PreloadObject, "preloading"},
    {Step::PreloadSkill, "preloading skills"},
}};

constexpr std::array<std::pair<CodeState, const char*>, 7> kStateNames{{
    {CodeState::Unknown, "unknown"},
    {CodeState::ReconfirmParam, "reconfirm"},
    {CodeState::Ok, "normal"},
    {CodeState::Check, "maintenance"},
    {CodeState::Market, "market update"},
    {CodeState::DB_Error, "database error"},
    {CodeState::ServerList_Error, "server list error"},
}};

template <class Key, std::size_t N>
const char* NameOf(const std::array<std::pair<Key, const char*>, N>& names, Key key, const char* otherwise) {
    for (const auto& [value, name] : names) {
        if (value == key) {
            return name;
        }
    }
    return otherwise;
}

}  // namespace

RunTranscript::RunTranscript(Report report) : m_Report(std::move(report)) {
    m_SceneListener = eng::SceneManager::AddSceneLoadedListener(
        [this](eng::Scene& scene) { m_Report("scene " + scene.Name()); });
    m_ServiceListener =
        NSLVSystemManager::AddDidOnSLVReady([this](const NSLVSystemManager::SLV_JSON_Data& reply) {
            m_Report("service info: state " + reply.Code + " (" +
                     NameOf(kStateNames, NSLVSystemManager::ConvertCodeState(reply.Code), "unknown") +
                     "), game server " + reply.Url + ", resource host " + reply.ext);
        });
}

RunTranscript::~RunTranscript() {
    eng::SceneManager::RemoveSceneLoadedListener(m_SceneListener);
    NSLVSystemManager::RemoveDidOnSLVReady(m_ServiceListener);
}

void RunTranscript::OnFrame() {
    ReportProgress();
    ReportDialogs();
}

void RunTranscript::ReportProgress() {
    const int step = static_cast<int>(AssetLoader::CurrentStep());
    // A count is told when it starts and when it completes, not at every item.
    const bool started = AssetLoader::Max != m_Max || step != m_Step;
    const bool completed =
        AssetLoader::Max > 0 && AssetLoader::Current == AssetLoader::Max && m_Current != AssetLoader::Current;
    if (started || completed) {
        m_Step = step;
        m_Max = AssetLoader::Max;
        m_Current = AssetLoader::Current;
        if (m_Max > 0) {
            m_Report(std::string(NameOf(kStepNames, AssetLoader::CurrentStep(), "loading")) + " " +
                     std::to_string(AssetLoader::Current) + "/" + std::to_string(m_Max));
        }
    }
    if (NDataManager::sm_LoadedComplete && !m_TablesLoaded) {
        m_TablesLoaded = true;
        m_Report("tables loaded");
    }
}

void RunTranscript::ReportDialogs() {
    std::vector<std::string> open;
    for (const DialogView& dialog : CommandPlayer::OpenDialogs()) {
        open.push_back(dialog.Describe());
    }
    for (const std::string& dialog : open) {
        if (std::find(m_Dialogs.begin(), m_Dialogs.end(), dialog) == m_Dialogs.end()) {
            m_Report("dialog " + dialog);
        }
    }
    m_Dialogs = std::move(open);
}

}  // namespace testing_player
