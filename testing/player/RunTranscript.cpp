#include "testing/player/RunTranscript.h"

#include "engine/core/Log.h"

#include "client/base/NConfigManager.h"
#include "client/data/NDataManager.h"
#include "client/gui/NLoadingBlockGui.h"
#include "client/gui/NManagerBase.h"
#include "client/model/NUserInstance.h"
#include "client/net/login/NSLVSystemManager.h"
#include "client/net/packets/social/NetManager.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/social/NChatManager.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiDump.h"
#include "engine/text/Utf.h"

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
    // A screen that cannot open is an error of the run, not a line of the log alone. The hook list outlives
    // this transcript until the content registers again, so the handler asks whether it still stands.
    NManagerBase::sm_OnTemplateMissing.Add(
        [this, alive = std::weak_ptr<bool>(m_Alive)](const std::string& path) {
            if (!alive.expired()) {
                m_Report("error: template " + path + " cannot load");
            }
        });
    m_SceneListener = eng::SceneManager::AddSceneLoadedListener(
        [this](eng::Scene& scene) { m_Report("scene " + scene.Name()); });
    m_ServiceListener =
        NSLVSystemManager::AddDidOnSLVReady([this](const NSLVSystemManager::SLV_JSON_Data& reply) {
            m_Report("service info: state " + reply.Code + " (" +
                     NameOf(kStateNames, NSLVSystemManager::ConvertCodeState(reply.Code), "unknown") +
                     "), game server " + reply.Url + ", resource host " + reply.ext);
        });
    // The server and the room only: the logon's key never reaches the transcript.
    m_RoomListener =
        NetManager::AddRoomListener([this](bool guild, const std::string& address, std::int64_t room) {
            m_Report(std::string(guild ? "chat guild " : "chat community ") + address + " room " +
                     std::to_string(room));
        });
    m_NoticeListener = NChatManager::AddNoticeListener([this](const std::string& notice) {
        // A chat server's text: its markup shows as it came, its control bytes quoted.
        m_Report("chat notice " + eng::Utf::Printable(notice));
    });
}

RunTranscript::~RunTranscript() {
    eng::SceneManager::RemoveSceneLoadedListener(m_SceneListener);
    NSLVSystemManager::RemoveDidOnSLVReady(m_ServiceListener);
    NetManager::RemoveRoomListener(m_RoomListener);
    NChatManager::RemoveNoticeListener(m_NoticeListener);
}

void RunTranscript::OnFrame() {
    ReportProgress();
    ReportDialogs();
    ReportTutorials();
}

void RunTranscript::ReportTutorials() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user || !user->m_Tutolist) {
        // A logout drops the list: the next account's list is taken as it stands again.
        m_Tutorials.clear();
        m_TutorialList.clear();
        m_TutorialsSeen = false;
        m_ListedSeen = false;
        m_LastClearSaved.reset();
        return;
    }
    // The list stands still for most frames: compared whole with the last one seen, it tells nothing new.
    const std::vector<NetTutorialInfo>& list = *user->m_Tutolist;
    // The server's list is taken as it stands where it tells of tutorials not seen yet; the records a battle's
    // lessons made before it (the start-up battle's) are told as they come.
    const bool baseline = user->m_TutolistListed && !m_ListedSeen;
    m_ListedSeen = user->m_TutolistListed;
    const bool unchanged = !baseline && m_TutorialsSeen && list.size() == m_TutorialList.size() &&
                           std::equal(list.begin(), list.end(), m_TutorialList.begin(),
                                      [](const NetTutorialInfo& now, const NetTutorialInfo& seen) {
                                          return now.TutorialIndex == seen.TutorialIndex &&
                                                 now.TutorialState == seen.TutorialState;
                                      });
    constexpr auto kStart = static_cast<std::int32_t>(NTutorialState::TutorialStart);
    constexpr auto kClear = static_cast<std::int32_t>(NTutorialState::TutorialClear);
    for (std::size_t i = 0; !unchanged && i < list.size(); ++i) {
        const NetTutorialInfo& info = list[i];
        const auto state = static_cast<std::int32_t>(info.TutorialState);
        const auto known = m_Tutorials.try_emplace(info.TutorialIndex, baseline ? state : 0).first;
        const std::int32_t before = known->second;
        known->second = state;
        if ((state & kStart) && !(before & kStart)) {
            m_Report("tutorial " + std::to_string(info.TutorialIndex) + " start");
        }
        if ((state & kClear) && !(before & kClear)) {
            m_Report("tutorial " + std::to_string(info.TutorialIndex) + " cleared");
        }
    }
    if (!unchanged) {
        m_TutorialList = list;
    }
    const int saved = NConfigManager::LastClearTutorialIndex();
    if (m_LastClearSaved && *m_LastClearSaved != saved) {
        m_Report("saved N_LAST_CLEAR_TUTORIAL " + std::to_string(saved));
    }
    m_LastClearSaved = saved;
    m_TutorialsSeen = true;
}

void RunTranscript::ReportProgress() {
    const Step step = AssetLoader::CurrentStep();
    const int max = AssetLoader::Max;
    const int current = AssetLoader::Current;
    if (step == Step::None) {
        // Between loads the loader's counter holds whatever the last count left: nothing is counting.
        m_Step = -1;
        m_Max = -1;
        m_Current = -1;
    } else {
        const bool sameStep = static_cast<int>(step) == m_Step;
        // A count is told when it starts and when it completes, not at every item.
        const bool started = !sameStep || max != m_Max;
        const bool completed = max > 0 && current == max && m_Current != current;
        if (started || completed) {
            // A second count within one step is a bundle collect that borrowed the step's counter.
            m_Nested = sameStep && (started || m_Nested);
            m_Step = static_cast<int>(step);
            m_Max = max;
            m_Current = current;
            // Past its total the counter is the step's own count carried on over a borrowed one: untrue.
            if (max > 0 && current <= max) {
                m_Report(std::string(NameOf(kStepNames, step, "loading")) + (m_Nested ? " bundles " : " ") +
                         std::to_string(current) + "/" + std::to_string(max));
            }
        }
    }
    if (NDataManager::sm_LoadedComplete && !m_TablesLoaded) {
        m_TablesLoaded = true;
        m_Report("tables loaded");
    }
}

namespace {

RunTranscript::ScreenLog& CurrentScreenLog() {
    static RunTranscript::ScreenLog log;
    return log;
}

}  // namespace

void RunTranscript::SetScreenLog(ScreenLog log) {
    CurrentScreenLog() = std::move(log);
}

void RunTranscript::DumpNewDialogs(const std::vector<DialogView>& open) {
    const ScreenLog& log = CurrentScreenLog();
    if (!log) {
        return;
    }
    const auto held = [](const std::vector<eng::Ref<eng::SceneObject>>& list,
                         const eng::SceneObject* object) {
        return std::any_of(list.begin(), list.end(),
                           [object](const eng::Ref<eng::SceneObject>& ref) { return ref.Get() == object; });
    };
    // Those that stood since the last frame are dumped now, once no loading block covers the screen and no
    // request waits for its answer (the screens fill when the load ends and the answers come); a dialog gone
    // within its first frame was never seen.
    const bool loading = NLoadingBlockGui::sm_Instance.Get() != nullptr || NSession::IsWait2S();
    for (const eng::Ref<eng::SceneObject>& waiting :
         loading ? std::vector<eng::Ref<eng::SceneObject>>() : m_Waiting) {
        if (eng::SceneObject* object = waiting.Get(); object && CommandPlayer::IsUp(object)) {
            std::string tree = CommandPlayer::DumpForTranscript(
                [object] { return eng::GuiDump::Tree(*object, CommandPlayer::NumberedPath); },
                "dialog " + object->Name());
            log("frame " + std::to_string(eng::Time::FrameCount()) + " dump scene " +
                CommandPlayer::SceneName() + " at " + object->Name() + "\n" + tree);
            m_Dumped.push_back(waiting);
        }
    }
    if (!loading) {
        m_Waiting.clear();
    }
    std::erase_if(m_Dumped, [](const eng::Ref<eng::SceneObject>& ref) { return !ref.Get(); });
    std::erase_if(m_Waiting, [](const eng::Ref<eng::SceneObject>& ref) { return !ref.Get(); });
    for (const DialogView& dialog : open) {
        if (eng::SceneObject* object = dialog.object.Get();
            object && !held(m_Dumped, object) && !held(m_Waiting, object)) {
            m_Waiting.push_back(dialog.object);
        }
    }
}

void RunTranscript::ReportDialogs() {
    std::vector<std::string> open;
    const std::vector<DialogView> dialogs = CommandPlayer::OpenDialogs();
    DumpNewDialogs(dialogs);
    for (const DialogView& dialog : dialogs) {
        std::string line = dialog.Describe();
        if (std::find(m_Dialogs.begin(), m_Dialogs.end(), line) == m_Dialogs.end()) {
            m_Report("dialog " + line);
            if (const std::string keys = dialog.TermKeys(); !keys.empty()) {
                eng::Log::Debug("dialog {}: terms {}", dialog.name, keys);
            }
        }
        open.push_back(std::move(line));
    }
    m_Dialogs = std::move(open);
}

}  // namespace testing_player
