/*
 * Checks what the loading screen shows for each loader step and how it picks its tips, plus the
 * blocking panel with its slider. The screen takes no calls from the tests while it runs: they set
 * the static step and counters of AssetLoader, run a frame, and read the labels and bars back.
 * MakeGui wires a screen by hand, while one test builds it from its templates instead. Step,
 * counters, term sources, tutorial index and random seed are global state, so whatever a test
 * changes there has to be put back before the next one.
 */
#include "client/base/NUtil.h"
#include "client/base/NConfigManager.h"
#include "client/data/NDataManager.h"
#include "client/model/NUserInstance.h"
#include "client/resources/AssetLoader.h"
#include "client/gui/NLoadingBlockGui.h"
#include "client/resources/NObjectTemplate.h"
#include "client/net/login/NSceneLoadingRootGui.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiSlider.h"
#include "engine/i18n/TermSource.h"
#include "engine/i18n/TermStore.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"

#include <set>
#include <string>
#include <vector>

namespace {

using Step = GameLoad::LoadAndDownloadStep;

// SetUp builds no NSceneLoadingRootGui, so a test has to call MakeGui before it touches m_Gui.
class LoadingScreenGuiTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        eng::testing::RunFrames(1);
    }
    void TearDown() override {
        // Step and counters are static and outlive the test's world; left as they are, the next
        // test's screen would start in the middle of a load.
        AssetLoader::SetCurrentStep(Step::None);
        AssetLoader::Current = 0;
        AssetLoader::Max = 0;
        ClientTest::TearDown();
    }

    // Parents the label to the screen's object, so m_Gui has to be set before the first call.
    eng::GuiLabel* Label(const char* name) {
        return eng::SceneObject::Create(name, &m_Gui->Owner())->AddComponent<eng::GuiLabel>();
    }
    // The loading screen with its labels and plain progress bars, before its first frame.
    void MakeGui() {
        m_Gui = eng::SceneObject::Create("NSceneLoadingRootGui")->AddComponent<NSceneLoadingRootGui>();
        m_Gui->m_IsFill = false;
        m_Gui->m_LoadText = Label("LoadText");
        m_Gui->m_DownLoadValueText = Label("DownLoadValue");
        m_Gui->m_TxNotice = Label("Notice");
        m_Gui->m_TxLoadingTip01 = Label("Tip01");
        m_Gui->m_TxLoadingTip02 = Label("Tip02");
        m_Gui->m_LoadProgress =
            eng::SceneObject::Create("Load", &m_Gui->Owner())->AddComponent<eng::GuiProgressBar>();
        m_Gui->m_DownLoadProgress =
            eng::SceneObject::Create("Download", &m_Gui->Owner())->AddComponent<eng::GuiProgressBar>();
    }
    // Reads the object's own active flag and dereferences the component, so a null one has to be
    // ruled out first.
    static bool Shown(eng::Component* component) { return component->Owner().ActiveSelf(); }

    // Does not own the screen. It points to the one made last, and after that object is destroyed
    // it must not be used until MakeGui sets it again.
    NSceneLoadingRootGui* m_Gui = nullptr;
};

TEST_F(LoadingScreenGuiTest, TipDrawReachesEveryTipOfTheFamily) {
    // With evenly spread draws, the chance that 2000 of them miss one given tip out of 27 is
    // (26/27)^2000, far too small to make the test flicker.
    for (int count : {1, 2, 3, 27}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            seen.insert(NSceneLoadingRootGui::DrawTip(count));
        }
        // The three checks only prove the range together: three distinct whole numbers between 1
        // and 3 can be nothing but 1, 2 and 3. The set is sorted, so its first and last elements
        // are the smallest and largest draw.
        EXPECT_EQ(static_cast<int>(seen.size()), count) << count;
        EXPECT_EQ(*seen.begin(), 1) << count;
        EXPECT_EQ(*seen.rbegin(), count) << count;
    }
}

// MakeTip is called directly with the tutorial index and level as arguments, so no player or saved
// setting is needed here.
TEST_F(LoadingScreenGuiTest, TipFollowsTutorialAndLevel) {
    MakeGui();
    // The pack's tips, as many as it words of each family.
    m_Gui->m_LoadingTip_LvAll_count = 8;
    m_Gui->m_LoadingTip_Lv10_count = 3;
    m_Gui->m_LoadingTip_Lv15_count = 3;
    // Builds the expected texts through the same Localize call and prefix, so the comparison holds
    // whether a key has words or comes back as the key itself.
    const auto family = [](const char* front, int count) {
        std::set<std::string> tips;
        for (int i = 1; i <= count; ++i) {
            tips.insert("Tip! " + NUtil::Localize(front + std::to_string(i)));
        }
        return tips;
    };
    const std::set<std::string> all = family("Message_TipAll_", 8);
    const std::set<std::string> upTo10 = family("Message_Tip10_", 3);
    const std::set<std::string> upTo15 = family("Message_Tip15_", 3);
    // A false first argument gives no tip at all, even with the tutorial done and a level at hand.
    EXPECT_EQ(m_Gui->MakeTip(false, 45, 5), "");
    // Tutorial index 0 wins over the level: level 5 would otherwise allow a tip for low levels.
    EXPECT_EQ(m_Gui->MakeTip(true, 0, 5), "Tip! " + NUtil::Localize("Message_TipTuto_1"));
    std::set<std::string> general;
    bool levelTip = false;
    // Level 11 is past the family for 10 and still inside the one for 15, so a draw may come from
    // the general tips or from upTo15, but not from upTo10.
    for (int i = 0; i < 400; ++i) {
        std::string tip = m_Gui->MakeTip(true, 45, 11);
        EXPECT_FALSE(upTo10.contains(tip)) << tip;
        EXPECT_TRUE(all.contains(tip) || upTo15.contains(tip)) << tip;
        levelTip = levelTip || upTo15.contains(tip);
        if (all.contains(tip)) {
            general.insert(tip);
        }
        // Level 20 is above both level families, which leaves the general tips alone.
        EXPECT_TRUE(all.contains(m_Gui->MakeTip(true, 45, 20)));
    }
    EXPECT_TRUE(levelTip);
    EXPECT_FALSE(general.empty());
    // The family's last general tip can be shown.
    bool last = false;
    // Guards the upper end of the draw: if it stopped one short, at 7, the loop would run out
    // without a hit. The empty level also shows that an unknown player level still gets general
    // tips.
    for (int i = 0; i < 2000 && !last; ++i) {
        last = m_Gui->MakeTip(true, 45, std::nullopt) == "Tip! " + NUtil::Localize("Message_TipAll_8");
    }
    EXPECT_TRUE(last);
}

TEST_F(LoadingScreenGuiTest, FirstPassDrawsTheTipForThePlayersLevel) {
    // The source holds no terms. It makes the screen show tips at all, and since Localize then
    // hands back the key, the checks below can tell the families apart by key prefix.
    eng::TermStore::Get().AddSource(std::make_shared<eng::TermSource>("tips"));
    // Marks the forced tutorial as finished; with a lower index the tutorial tip would be shown
    // instead of a level or general one.
    NConfigManager::SetLastClearTutorialIndex(NConfigManager::ForceTutorialIndex());
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    if (!NDataManager::sm_Instance) {
        eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    }
    // The level is given through experience, so the screen has to work out 11 itself and then pick
    // from the family for 15.
    user->SetUserExp(static_cast<std::uint32_t>(NDataManager::GetUserLevelExp(11)));
    AssetLoader::SetCurrentStep(Step::RegistLoad);
    bool levelTip = false;
    // The tip is drawn in a screen's first pass, so one screen gives one sample. Each round
    // therefore seeds anew and builds a new screen, until a level tip turns up.
    for (std::uint32_t seed = 1; seed <= 40 && !levelTip; ++seed) {
        eng::Random::InitState(seed);
        MakeGui();
        eng::testing::RunFrames(1);
        const std::string& tip = m_Gui->m_TxLoadingTip01->Text();
        EXPECT_TRUE(tip.starts_with("Tip! Message_Tip15_") || tip.starts_with("Tip! Message_TipAll_")) << tip;
        levelTip = tip.starts_with("Tip! Message_Tip15_");
        // Nothing may read tip after this line, because it can refer to text held by the label.
        // The frame that follows lets the old screen go before the next one is made.
        eng::World::Destroy(&m_Gui->Owner());
        eng::testing::RunFrames(1);
    }
    EXPECT_TRUE(levelTip);
    eng::TermStore::Get().RemoveSource("tips");
    NConfigManager::SetLastClearTutorialIndex(0);
}

// A loading screen comes before every battle and every draw: its tip takes nothing from the shared generator,
// and one seed gives one run of tips.
TEST_F(LoadingScreenGuiTest, TipsDrawFromTheirOwnGeneratorFollowingTheSeed) {
    // Taking these five numbers moves the shared generator on, so a caller has to seed again
    // before it compares.
    const auto sharedDraws = [] {
        std::vector<std::uint32_t> draws;
        for (int i = 0; i < 5; ++i) {
            draws.push_back(eng::Random::NextUInt());
        }
        return draws;
    };
    const auto tips = [this] {
        std::vector<std::string> made;
        for (int i = 0; i < 20; ++i) {
            made.push_back(m_Gui->MakeTip(true, 45, 11));
        }
        return made;
    };
    MakeGui();
    eng::Random::InitState(7);
    const std::vector<std::uint32_t> untouched = sharedDraws();
    eng::Random::InitState(7);
    const std::vector<std::string> first = tips();
    // Had the twenty tips taken even one number from the shared generator, these five would be
    // shifted and differ from the untouched run.
    EXPECT_EQ(sharedDraws(), untouched);
    eng::Random::InitState(8);
    const std::vector<std::string> otherSeed = tips();
    // Seeding has to restart the tip generator as well, or the second run for seed 7 would carry
    // on from where the tips of seed 8 ended.
    eng::Random::InitState(7);
    EXPECT_EQ(tips(), first);
    EXPECT_NE(otherSeed, first);
}

// The loading scenes' screen as its template builds it shows the tip, the step and the version line.
TEST_F(LoadingScreenGuiTest, TheTemplatesScreenShowsATip) {
    auto source = std::make_shared<eng::TermSource>("tips");
    // Words exist for general tips 1 to 8 only. A number above 8 or a tip of a level family would
    // show its key and fail the search for "Message_Tip" below.
    for (int tip = 1; tip <= 8; ++tip) {
        source->AddTerm(eng::TermStore::Get().CurrentLanguage(), "Message_TipAll_" + std::to_string(tip),
                        "tip " + std::to_string(tip));
    }
    eng::TermStore::Get().AddSource(source);
    NConfigManager::SetLastClearTutorialIndex(NConfigManager::ForceTutorialIndex());
    // Has to come before Find, whose result is used without a check.
    NSceneLoadingRootGui::RegisterTemplates();
    AssetLoader::SetCurrentStep(Step::RegistLoad);
    for (const char* path : {NSceneLoadingRootGui::kPath, NSceneLoadingRootGui::kPatchPath}) {
        SCOPED_TRACE(path);
        eng::SceneObject* root = NObjectTemplate::Find(path)->Instantiate();
        auto* screen = root->GetComponent<NSceneLoadingRootGui>();
        eng::testing::RunFrames(2);
        // Stops the test here when the template left the label out, since the next lines
        // dereference it.
        ASSERT_TRUE(screen->m_TxLoadingTip01);
        EXPECT_TRUE(Shown(screen->m_TxLoadingTip01.Get()));
        // A worded tip of the general family, never its key.
        const std::string& tip = screen->m_TxLoadingTip01->Text();
        EXPECT_TRUE(tip.starts_with("Tip! ")) << tip;
        EXPECT_EQ(tip.find("Message_Tip"), std::string::npos) << tip;
        EXPECT_NE(screen->m_TxResourceVersion->Text().find("ver "), std::string::npos);
        // Only the patch scene's screen carries the movie panel, hidden until a download starts.
        EXPECT_EQ(static_cast<bool>(screen->m_MoviePanelObj), path == NSceneLoadingRootGui::kPatchPath);
        if (screen->m_MoviePanelObj) {
            EXPECT_FALSE(screen->m_MoviePanelObj->ActiveSelf());
        }
        eng::World::Destroy(root);
        eng::testing::RunFrames(1);
    }
    eng::TermStore::Get().RemoveSource("tips");
    NConfigManager::SetLastClearTutorialIndex(0);
}

// One step of a load: step, current and max go into AssetLoader, text and lowerShown are what the
// screen must then show. lowerShown stands for the load bar; when it is false the notice carries
// the text instead.
struct StepCase {
    Step step;
    int current;
    int max;
    const char* text;
    bool lowerShown;
};

TEST_F(LoadingScreenGuiTest, ProgressShowsEachStep) {
    // The rows run in this order on one and the same screen, so they also check that a step clears
    // what the step before it left visible. The state after the last row is used again at the end.
    const StepCase cases[] = {
        {Step::RegistLoad, 0, 0, "Getting the game ready...", false},
        {Step::AssetBundleInfo, 0, 0, "Checking for updates...", false},
        // No download counted yet: both bars hidden and the notice shows the empty text.
        {Step::AssetBundleDownload, 0, 0, "", false},
        {Step::AssetBundleCollect, 1, 2, "Reading game data... 50%", true},
        // 0.999 reads 99 percent.
        {Step::PreloadObject, 999, 1000, "Loading the field(99%)", true},
    };
    MakeGui();
    // Set before the first frame, because a screen that meets Step::None stops updating for good,
    // as the end of this test shows.
    AssetLoader::SetCurrentStep(Step::RegistLoad);
    eng::testing::RunFrames(1);
    for (const StepCase& c : cases) {
        AssetLoader::SetCurrentStep(c.step);
        AssetLoader::Current = c.current;
        AssetLoader::Max = c.max;
        eng::testing::RunFrames(1);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(m_Gui->m_LoadText->Text(), c.text);
        EXPECT_EQ(Shown(m_Gui->m_LoadProgress.Get()), c.lowerShown);
        EXPECT_FALSE(Shown(m_Gui->m_DownLoadProgress.Get()));
        EXPECT_FALSE(Shown(m_Gui->m_DownLoadValueText.Get()));
        EXPECT_EQ(Shown(m_Gui->m_TxNotice.Get()), !c.lowerShown);
        // Also keeps the division below valid: the rows with a max of 0 are those without the load
        // bar.
        if (!c.lowerShown) {
            EXPECT_EQ(m_Gui->m_TxNotice->Text(), c.text);
        } else {
            // The bar takes the exact ratio, 0.999 in the last row, while the text beside it reads
            // 99%.
            EXPECT_FLOAT_EQ(m_Gui->m_LoadProgress->Value(),
                            static_cast<float>(c.current) / static_cast<float>(c.max));
        }
        EXPECT_TRUE(Shown(m_Gui->m_TxLoadingTip01.Get()));
        EXPECT_FALSE(Shown(m_Gui->m_TxLoadingTip02.Get()));
    }
    // Without a loaded term source no tip is shown.
    EXPECT_EQ(m_Gui->m_TxLoadingTip01->Text(), "");
    // Once no load runs the display stops for good and keeps its last state.
    AssetLoader::SetCurrentStep(Step::None);
    // Lets the screen see Step::None. If it still followed the loader after that, the renewed
    // RegistLoad would change the text to "Getting the game ready...".
    eng::testing::RunFrames(2);
    AssetLoader::SetCurrentStep(Step::RegistLoad);
    eng::testing::RunFrames(2);
    EXPECT_EQ(m_Gui->m_LoadText->Text(), "Loading the field(99%)");
}

TEST_F(LoadingScreenGuiTest, BlockingPanelIsSingleAndCountsItsSlider) {
    NLoadingBlockGui::OpenLoadingBlockGui("first", 2);
    NLoadingBlockGui::OpenLoadingBlockGui("second", 2);
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NLoadingBlockGui::sm_Instance);
    int panels = 0;
    // Counts the panels in the world itself, as sm_Instance can only ever show one of them, even
    // if the first had been left behind.
    eng::World::Get().ForEachObject(
        [&panels](eng::SceneObject& object) { panels += object.GetComponent<NLoadingBlockGui>() ? 1 : 0; });
    EXPECT_EQ(panels, 1);
    NLoadingBlockGui* panel = NLoadingBlockGui::sm_Instance.Get();
    EXPECT_EQ(panel->m_Comment->Text(), "second");
    float before = panel->m_Slider->Value();
    // No maximum is set yet, so there is nothing to divide by and the slider must stay where it
    // is.
    NLoadingBlockGui::AddSlider();
    EXPECT_FLOAT_EQ(panel->m_Slider->Value(), before);
    NLoadingBlockGui::SetSliderMax(4);
    // One step of four gives 0.25. The call made before the maximum was set must not count, or
    // this would read 0.5.
    NLoadingBlockGui::AddSlider();
    EXPECT_FLOAT_EQ(panel->m_Slider->Value(), 0.25f);
    // Clears the instance at once, with no frame in between, and panel must not be used from here
    // on. CloseLoadingBlockGui below is given up to 30 frames for the same result.
    NLoadingBlockGui::DestroyCloseLoadingBlockGui();
    EXPECT_FALSE(NLoadingBlockGui::sm_Instance);
    // Style 0 has no slider: the slider calls leave it alone.
    NLoadingBlockGui::OpenLoadingBlockGui("", 0);
    NLoadingBlockGui::SetSliderMax(3);
    NLoadingBlockGui::AddSlider();
    ASSERT_TRUE(NLoadingBlockGui::sm_Instance);
    EXPECT_EQ(NLoadingBlockGui::sm_Instance->m_SliderMax, 0);
    NLoadingBlockGui::CloseLoadingBlockGui();
    eng::testing::RunFrames(30);
    EXPECT_FALSE(NLoadingBlockGui::sm_Instance);
}

}  // namespace
