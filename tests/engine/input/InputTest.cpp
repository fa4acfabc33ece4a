#include "engine/gui/GuiTesting.h"
#include "engine/input/Input.h"
#include "tests/support/FrameTest.h"

#include <string>
#include <vector>

namespace {

using eng::Input;

class InputTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::testing::ResetGui();
    }
    void TearDown() override {
        for (int id : m_Ids) {
            Input::RemoveProcessor(id);
        }
        FrameTest::TearDown();
    }
    int Add(std::function<void(const std::vector<eng::InputEvent>&)> processor, int order) {
        m_Ids.push_back(Input::AddProcessor(std::move(processor), order));
        return m_Ids.back();
    }
    std::vector<int> m_Ids;
    std::vector<std::string> m_Log;
};

// A pass goes on over the processors it began with; additions and removals made during it count from the
// next frame, and a processor that removes itself finishes its own call.
TEST_F(InputTest, ProcessorsChangedDuringAPassChangeTheNextFrame) {
    int self = 0;
    int later = 0;
    bool changed = false;
    // Long enough to live on the heap inside the processor, so that a freed call would be seen.
    const std::string name(64, 'a');
    self = Add(
        [&, name](const std::vector<eng::InputEvent>&) {
            if (!changed) {
                changed = true;
                Input::RemoveProcessor(self);
                Input::RemoveProcessor(later);
                Add([&](const std::vector<eng::InputEvent>&) { m_Log.push_back("added"); }, 1);
            }
            m_Log.push_back(name.substr(0, 4));
        },
        0);
    later = Add([&](const std::vector<eng::InputEvent>&) { m_Log.push_back("later"); }, 5);

    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"aaaa", "later"}));
    m_Log.clear();
    eng::testing::RunFrames(2);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"added", "added"}));
}

// Frames without input leave the state as it was; the next event still reaches every processor.
TEST_F(InputTest, IdleFramesKeepTheStateAndTheProcessorsSeeEachFrame) {
    std::vector<std::size_t> seen;
    Add([&](const std::vector<eng::InputEvent>& events) { seen.push_back(events.size()); }, 0);
    Input::KeyDown(eng::KeyCode::Escape);
    Input::TouchBegan(3, {10, 20});
    eng::testing::RunFrames(3);
    EXPECT_TRUE(Input::GetKey(eng::KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(eng::KeyCode::Escape));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, eng::Touch::Phase::Stationary);
    Input::KeyUp(eng::KeyCode::Escape);
    Input::TouchEnded(3, {10, 20});
    eng::testing::RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(eng::KeyCode::Escape));
    EXPECT_EQ(Input::GetTouch(0).phase, eng::Touch::Phase::Ended);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(Input::GetKey(eng::KeyCode::Escape));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(seen, (std::vector<std::size_t>{2, 0, 0, 2, 0}));
}

}  // namespace
