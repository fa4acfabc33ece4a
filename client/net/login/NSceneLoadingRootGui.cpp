/*
 * Builds the loading screen's widgets and redraws them each frame from the asset loader's
 * progress. RegisterTemplates registers two variants of one screen, of which only the patch
 * variant gets the movie panel. Start resets the widgets through Init and starts
 * UpdateDownLoadAndLoad, which reads the loader's step and values, sets texts and bars, waits for
 * the end of the frame and starts itself anew until the loader leaves its loading steps. Widget
 * refs may be unset, so the small helpers at the top skip a null one.
 */
#include "client/net/login/NSceneLoadingRootGui.h"

#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/gui/NFillSpring.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/i18n/TermStore.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/text/TextFormat.h"
#include "engine/video/VideoPlayer.h"

#include <algorithm>

namespace {

using Step = GameLoad::LoadAndDownloadStep;

// The tips draw from a generator of their own: a loading screen comes before every battle and every draw,
// and a tip must not move what those draw from the shared generator.
eng::RandomStream& TipRandom() {
    // Built at the first draw and kept for the run; the seed is fixed, so the sequence of draws
    // repeats from run to run.
    static eng::RandomStream stream(0x54697021u);
    return stream;
}

void ShowObject(eng::SceneObject* object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

void ShowLabel(eng::GuiLabel* label, bool show) {
    if (label) {
        label->Owner().SetActive(show);
    }
}

void SetLabel(eng::GuiLabel* label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

template <class Bar>
void ShowBar(Bar* bar, bool show) {
    if (bar) {
        bar->Owner().SetActive(show);
    }
}

std::string JoinDownloadKeys() {
    std::string joined;
    for (const std::string& key : AssetLoader::DownLoadAndLoadURLs()) {
        joined += eng::TextFormat::Format("{0}", key);
    }
    return joined;
}

// The sample pack words this many tips of each family.
constexpr int kSampleTipsAll = 8;
// Tip terms are numbered from 1, so 3 lets Message_Tip10_1 to Message_Tip10_3 be drawn. A count
// above the worded terms would draw a number that has no text.
constexpr int kSampleTipsLv10 = 3;
constexpr int kSampleTipsLv15 = 3;
// The intro video of the patch scene's movie panel.
constexpr float kIntroSeconds = 30.0f;

NFillSpring* AddFillBar(eng::SceneObject& root, const char* name, float y) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(root, name, 0.0f, y);
    auto* bar = object->AddComponent<eng::GuiSprite>();
    bar->SetSpriteName("loading_bar");
    bar->SetDimensions(800, 24);
    auto* spring = object->AddComponent<NFillSpring>();
    spring->m_SelfdBar = eng::Ref<eng::GuiSprite>(bar);
    return spring;
}

}  // namespace

void NSceneLoadingRootGui::RegisterTemplates() {
    for (const char* path : {kPath, kPatchPath}) {
        // This compares pointers, which is enough because path is taken from these same two
        // constants. The result is captured by value, as the builder may run after this loop has
        // ended.
        const bool moviePanel = path == kPatchPath;
        NObjectTemplate::Register(path, "UI", [moviePanel](eng::SceneObject& root) {
            root.SetName("NSceneLoadingRootGui");
            BuildScreen(root, *root.AddComponent<NSceneLoadingRootGui>(), moviePanel);
        });
    }
}

// Fills in the screen's widget refs and tip counts. Of the two pairs of bars it makes the fill
// springs; m_LoadProgress and m_DownLoadProgress are not set here, and the update code allows for
// that.
void NSceneLoadingRootGui::BuildScreen(eng::SceneObject& root, NSceneLoadingRootGui& screen,
                                       bool moviePanel) {
    auto label = [&root](const char* name, float y) {
        return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, 0.0f, y, 900));
    };
    root.AddComponent<eng::GuiPanel>()->SetDepth(10);
    screen.m_TxResourceVersion = label("TxResourceVersion", 320.0f);
    screen.m_TxLoadingTip01 = label("TxLoadingTip01", -120.0f);
    screen.m_TxLoadingTip02 = label("TxLoadingTip02", -60.0f);
    screen.m_TxNotice = label("TxNotice", -200.0f);
    screen.m_LoadText = label("LoadText", -240.0f);
    screen.m_LoadValueText = label("LoadValueText", -240.0f);
    screen.m_DownLoadValueText = label("DownLoadValueText", -160.0f);
    screen.m_TxSystemMSG_DownloadMessage = label("TxSystemMSG_DownloadMessage", 260.0f);
    screen.m_DownLoadFillSpring = eng::Ref<NFillSpring>(AddFillBar(root, "DownLoadFillSpring", -180.0f));
    screen.m_LoadFillSpring = eng::Ref<NFillSpring>(AddFillBar(root, "LoadFillSpring", -280.0f));
    screen.m_LoadingTip_LvAll_count = kSampleTipsAll;
    screen.m_LoadingTip_Lv10_count = kSampleTipsLv10;
    screen.m_LoadingTip_Lv15_count = kSampleTipsLv15;
    if (!moviePanel) {
        return;
    }
    eng::SceneObject* panel = NMessageBoxSlots::AddChild(root, "MoviePanel", 0.0f, 80.0f);
    screen.m_MoviePanelObj = eng::Ref<eng::SceneObject>(panel);
    eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(*panel, "Tg_Movie", 0.0f, -90.0f, 0);
    // The callback keeps refs, not raw pointers, and looks the screen up at each change, so a
    // change that comes after the screen is gone does nothing.
    toggle->onChange.emplace_back(
        [self = eng::Ref<NSceneLoadingRootGui>(&screen), tg = eng::Ref<eng::GuiToggle>(toggle)] {
            if (NSceneLoadingRootGui* live = self.Get()) {
                live->OnToggle_Movie(tg.Get());
            }
        });
    // The switch reads as its two ends, Play and Stop, one on each side of it.
    eng::SceneObject& switcher = toggle->Owner();
    screen.m_TxMovieStart =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(switcher, "TxMovieStart", -200.0f, 0.0f, 200));
    screen.m_TxMovieStop =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(switcher, "TxMovieStop", 200.0f, 0.0f, 200));
    screen.m_TxMovieWarning =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*panel, "TxMovieWarning", 0.0f, -140.0f, 600));
    eng::SceneObject* container = NMessageBoxSlots::AddChild(*panel, "MoviePanelContainer", 0.0f, 60.0f);
    container->AddComponent<eng::VideoPlayer>()->SetClip(eng::VideoClip{"intro", kIntroSeconds});
    screen.m_MoviePanelContainer = eng::Ref<eng::SceneObject>(container);
}

void NSceneLoadingRootGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = this;
}

void NSceneLoadingRootGui::Start() {
    NGuiBase::Start();
    // Init must run before the task: it blanks the labels that the first pass fills, and the tips
    // among them are not written again later.
    Init();
    StartTask(UpdateDownLoadAndLoad(), "UpdateDownLoadAndLoad");
}

void NSceneLoadingRootGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance = nullptr;
    }
    NGuiBase::OnDestroy();
}

// While an object is in place, a further call changes nothing; neither does a call without a
// template.
void NSceneLoadingRootGui::SetAd(const std::optional<NObjectTemplate>& adObject) {
    if (m_AdvObj || !adObject) {
        return;
    }
    m_AdvObj = NGuiBase::AddChild(&Owner(), *adObject, false);
}

// Sets the state that the frame passes build on: bars and percent labels hidden, step and tip
// texts blank. The movie texts and the download message are written here and not by the frame
// passes.
void NSceneLoadingRootGui::Init() {
    ShowObject(m_MoviePanelObj.Get(), false);
    ShowObject(m_MoviePanelContainer.Get(), false);
    SetLabel(m_TxMovieStart.Get(), NUtil::Localize("Label_MovieStart"));
    SetLabel(m_TxMovieStop.Get(), NUtil::Localize("Label_MovieStop"));
    SetLabel(m_TxMovieWarning.Get(), NUtil::Localize("Label_MovieWarning"));
    SetLabel(m_LoadText.Get(), {});
    ShowLabel(m_LoadText.Get(), true);
    SetLabel(m_TxLoadingTip01.Get(), {});
    SetLabel(m_TxLoadingTip02.Get(), {});
    for (eng::GuiLabel* label : {m_LoadValueText.Get(), m_DownLoadValueText.Get()}) {
        SetLabel(label, {});
        ShowLabel(label, false);
    }
    ShowBar(m_LoadProgress.Get(), false);
    ShowBar(m_DownLoadProgress.Get(), false);
    ShowBar(m_LoadFillSpring.Get(), false);
    ShowBar(m_DownLoadFillSpring.Get(), false);
    ShowLabel(m_TxNotice.Get(), true);
    SetLabel(m_TxSystemMSG_DownloadMessage.Get(), NUtil::Localize("SystemMSG_DownloadMessage00"));
}

void NSceneLoadingRootGui::OnToggle_Movie(eng::GuiToggle* tg) {
    if (tg) {
        sm_OnMovieToggle.Run(tg->Value());
    }
}

// With 8 tips the call is Range(1, 9), which gives 1 to 8. A count of 1 or less gives 1 without a
// draw, so a term number never falls below 1.
int NSceneLoadingRootGui::DrawTip(int count) {
    // Range's upper bound is never drawn: one past the count keeps the family's last tip in play.
    return count <= 1 ? 1 : TipRandom().Range(1, count + 1);
}

// Tutorial tips come before level tips, and the general tip is the fallback. A player past the
// forced tutorials at level 12 gets a Message_Tip15_ term if the draw is odd, say 7, and the
// general tip if it is even, say 4. From level 16, or without a level, such a player gets the
// general tip.
std::string NSceneLoadingRootGui::MakeTip(bool hasTermSource, int lastClearTutorial,
                                          std::optional<int> userLevel) const {
    int general = DrawTip(m_LoadingTip_LvAll_count);
    if (!hasTermSource) {
        return {};
    }
    std::string term = eng::TextFormat::Format("Message_TipAll_{0}", general);
    if (lastClearTutorial < NConfigManager::ForceTutorialIndex()) {
        int tuto = m_LoadingTip_Tuto_count >= 2 ? DrawTip(m_LoadingTip_Tuto_count) : 1;
        term = eng::TextFormat::Format("Message_TipTuto_{0}", tuto);
    } else if (userLevel && *userLevel <= 15) {
        bool upToTen = *userLevel <= 10;
        // Odd numbers of 1..9: five chances in nine for a level tip.
        if (TipRandom().Range(1, 10) % 2 == 1) {
            term =
                eng::TextFormat::Format(upToTen ? "Message_Tip10_{0}" : "Message_Tip15_{0}",
                                        DrawTip(upToTen ? m_LoadingTip_Lv10_count : m_LoadingTip_Lv15_count));
        }
    }
    return eng::TextFormat::Format("{0} {1}", "Tip!", NUtil::Localize(term));
}

// One pass draws one frame. The locals start over in each pass, so a step that sets no bar or text
// hides the bars and blanks the text left by the step before; m_bFirstUpdate carries over between
// passes.
eng::Task NSceneLoadingRootGui::UpdateDownLoadAndLoad() {
    std::string stepText;
    bool upperShown = false;
    float upperValue = 0.0f;
    bool lowerShown = false;
    float lowerValue = 0.0f;
    Step step = AssetLoader::CurrentStep();
    // Returning here skips the restart at the end, so no further pass follows and the widgets keep
    // their last state. The test relies on the enum's order: a step numbered after PreloadSkill
    // would end the updates.
    if (step == Step::None || static_cast<int>(step) > static_cast<int>(Step::PreloadSkill)) {
        co_return;
    }
    // The fraction is cut, not rounded: 0.456 shows as 45.
    int percent = static_cast<int>(AssetLoader::DownloadAndLoadListValue() * 100.0f);
    auto formatted = [percent](std::string_view term) {
        std::string format = NUtil::Localize(term);
        return format.empty() ? std::string() : eng::TextFormat::Format(format, percent);
    };
    bool showPaths = AssetLoader::ShowLogBundlePath();
    switch (step) {
        case Step::SLV:
        case Step::RegistLoad:
            stepText = NUtil::Localize("Tag_LoadListUp");
            break;
        case Step::AssetBundleManifest:
        case Step::AssetBundleInfo:
            stepText = NUtil::Localize("Tag_LoadPatchCheck");
            break;
        case Step::AssetBundleDownload:
            // With Max below 1 there is nothing to show: both bars stay hidden and the text stays
            // empty.
            if (AssetLoader::Max >= 1) {
                upperShown = lowerShown = true;
                // The two bars have different sources: DownloadValue feeds the upper bar and its
                // percent label, the list value feeds the lower bar and the step text. At 0.5 and
                // 0.25 the label reads 50% while the text is given 25.
                upperValue = AssetLoader::DownloadValue();
                lowerValue = AssetLoader::DownloadAndLoadListValue();
                stepText = formatted("Format_BundleDownload");
                if (showPaths && !AssetLoader::DownLoadAndLoadURLs().empty()) {
                    stepText = JoinDownloadKeys();
                }
            }
            break;
        case Step::AssetBundleCollect:
            lowerShown = true;
            lowerValue = AssetLoader::DownloadAndLoadListValue();
            stepText = formatted("Format_DataCollect");
            if (showPaths && !AssetLoader::DownLoadAndLoadURLs().empty()) {
                stepText = JoinDownloadKeys();
            }
            break;
        case Step::LoadCoroutines:
            lowerShown = true;
            lowerValue = AssetLoader::DownloadAndLoadListValue();
            stepText = formatted("Format_BundleLoad");
            break;
        case Step::PreloadObject:
        case Step::PreloadSkill:
            lowerShown = true;
            lowerValue = AssetLoader::DownloadAndLoadListValue();
            stepText = eng::TextFormat::Format(
                "{0}({1}%)",
                NUtil::Localize(step == Step::PreloadObject ? "Tag_MakeLoadObject" : "Tag_LoadSkill"),
                percent);
            if (showPaths) {
                stepText = AssetLoader::LastPreloadObject;
            }
            break;
        default:
            break;
    }
    SetLabel(m_LoadText.Get(), stepText);
    ShowLabel(m_DownLoadValueText.Get(), upperShown);
    if (upperShown) {
        int downloadPercent = std::clamp(static_cast<int>(AssetLoader::DownloadValue() * 100.0f), 0, 100);
        SetLabel(m_DownLoadValueText.Get(), eng::TextFormat::Format("{0}%", downloadPercent));
    }
    // Only the pair chosen by m_IsFill is touched; the other stays hidden as Init left it.
    // Switching m_IsFill in the middle of a load would leave the old pair as last shown.
    if (m_IsFill) {
        ShowBar(m_LoadFillSpring.Get(), lowerShown);
        ShowBar(m_DownLoadFillSpring.Get(), upperShown);
        if (lowerShown && m_LoadFillSpring) {
            m_LoadFillSpring->SetFillAmount(lowerValue);
        }
        if (upperShown && m_DownLoadFillSpring) {
            m_DownLoadFillSpring->SetFillAmount(upperValue);
        }
    } else {
        ShowBar(m_LoadProgress.Get(), lowerShown);
        ShowBar(m_DownLoadProgress.Get(), upperShown);
        if (lowerShown && m_LoadProgress) {
            m_LoadProgress->SetValue(lowerValue);
        }
        if (upperShown && m_DownLoadProgress) {
            m_DownLoadProgress->SetValue(upperValue);
        }
    }
    // The notice and the lower bar take turns. The notice gets the same text as m_LoadText, so a
    // step without a lower bar shows it in both labels.
    ShowLabel(m_TxNotice.Get(), !lowerShown);
    if (!lowerShown) {
        SetLabel(m_TxNotice.Get(), stepText);
    }
    if (m_TxResourceVersion) {
        // Without a session the label reads DEV, as it does for a list other than LIVE and TEST.
        // The number shown is the application's version.
        NSession::SLVServerList server =
            NSession::sm_Session() ? NSession::sm_Session()->SLVSelecteServer : NSession::SLVServerList::DEV;
        const char* format = server == NSession::SLVServerList::LIVE   ? "ver {0}"
                             : server == NSession::SLVServerList::TEST ? "TEST ver {0}"
                                                                       : "DEV ver {0}";
        SetLabel(m_TxResourceVersion.Get(),
                 eng::TextFormat::Format(format, eng::Platform::GetDevice().ApplicationVersion()));
    }
    std::string tip;
    // The tip is drawn in the first pass alone; afterwards the local stays empty and the labels
    // keep their text. A first pass that yields no tip is not made up for later.
    if (m_bFirstUpdate) {
        // Without the player model there is no account level, and so no level tip.
        std::optional<int> userLevel;
        if (const NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            userLevel = user->UserLevel();
        }
        tip =
            MakeTip(eng::TermStore::Get().HasSources(), NConfigManager::LastClearTutorialIndex(), userLevel);
    }
    // Both labels hold the same tip, so the words stay the same when the upper bar appears and the
    // visible label changes.
    ShowLabel(m_TxLoadingTip01.Get(), !upperShown);
    ShowLabel(m_TxLoadingTip02.Get(), upperShown);
    if (!tip.empty()) {
        SetLabel(m_TxLoadingTip01.Get(), tip);
        SetLabel(m_TxLoadingTip02.Get(), tip);
    }
    m_bFirstUpdate = false;
    // Without this wait the next pass would start within the same frame, and the chain of passes
    // would not let the frame end.
    co_await eng::EndOfFrame{};
    StartTask(UpdateDownLoadAndLoad(), "UpdateDownLoadAndLoad");
}
