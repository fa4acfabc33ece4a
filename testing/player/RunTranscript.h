#pragma once

#include "client/wire/NetTutorialInfo.h"
#include "engine/core/Object.h"
#include "testing/player/CommandPlayer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_player {

// What a person watching the run is told, one line per event: scene changes, the service-info answer with
// the name of its state, the loader's counts named by what it counts ("downloading bundles 2/3", "loading
// tables 31/31"), each within its total and only while a load counts, every dialog that opens with its
// caption and content, and each tutorial the account starts or clears ("tutorial 1 start", "tutorial 1
// cleared").
class RunTranscript {
public:
    using Report = std::function<void(const std::string&)>;

    explicit RunTranscript(Report report);
    ~RunTranscript();
    RunTranscript(const RunTranscript&) = delete;
    RunTranscript& operator=(const RunTranscript&) = delete;

    // Called once a frame, after the frame's updates, so that a box opened this frame shows its texts.
    void OnFrame();

    // Where a dump of each dialog goes once it has stood a frame (a screen fills its parts at the end of the
    // frame it opens in): for a check of what every opened screen shows, kept out of the transcript. Every
    // transcript of the run feeds the same one; none set, none is made.
    using ScreenLog = std::function<void(const std::string&)>;
    static void SetScreenLog(ScreenLog log);

private:
    void ReportProgress();
    void ReportDialogs();
    void ReportTutorials();
    void DumpNewDialogs(const std::vector<DialogView>& open);

    Report m_Report;
    // Expires with the transcript: the handlers of hook lists that outlive it test it first.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    int m_SceneListener = 0;
    int m_ServiceListener = 0;
    int m_RoomListener = 0;
    int m_NoticeListener = 0;
    int m_Step = -1;
    int m_Max = -1;
    int m_Current = -1;
    bool m_Nested = false;
    bool m_TablesLoaded = false;
    std::vector<std::string> m_Dialogs;
    // The dialogs seen open: those dumped, and those waiting for their second frame.
    std::vector<eng::Ref<eng::SceneObject>> m_Dumped;
    std::vector<eng::Ref<eng::SceneObject>> m_Waiting;
    // The tutorial states last seen, by index; empty until the account's list first arrives, which is taken
    // as it stands.
    std::map<std::uint32_t, std::int32_t> m_Tutorials;
    // The account's list as the last frame that looked at it found it.
    std::vector<NetTutorialInfo> m_TutorialList;
    bool m_TutorialsSeen = false;
    // The server's list reply has been seen since the list came.
    bool m_ListedSeen = false;
    // The saved last cleared tutorial, as the list first showed it.
    std::optional<int> m_LastClearSaved;
};

}  // namespace testing_player
