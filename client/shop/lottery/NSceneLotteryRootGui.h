#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>
#include <vector>

class NCardInstance;
class NUpdateCardInstInfo;
namespace eng {
class GuiLabel;
}

// The summon presentation's screen: it reveals the heroes or items the shop store holds for presentation,
// then lists them, each hero on a card beside its name (a tap on the card shows the hero in detail); skip
// hurries the reveal (game time scale 4), again repeats a summon bought in the summon shop, ok leads back.
class NSceneLotteryRootGui : public NGuiBase {
    ENG_CLASS(NSceneLotteryRootGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shop/NSceneLotteryRootGui.prefab";
    static inline eng::Ref<NSceneLotteryRootGui> sm_Instance;
    // The most results a screen lists.
    static constexpr std::size_t kMaxResults = 11;
    // How long one reveal takes at the ordinary game speed.
    static constexpr float kRevealSeconds = 1.0f;
    // The game time scale of a hurried reveal.
    static constexpr float kSkipTimeScale = 4.0f;

    eng::Ref<eng::GuiLabel> m_TxState;
    std::vector<eng::Ref<eng::GuiLabel>> m_TxResults;
    // The hero card of each result line, shown while the line holds a hero.
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CardResults;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The names the presentation shows, heroes first, an item with its count when above 1.
    static std::vector<std::string> PresentedNames();
    // The heroes among them, in the same order (they come first).
    static std::vector<std::shared_ptr<NCardInstance>> PresentedHeroes();
    // 0 before the reveal, 1 while revealing, 2 once every result shows.
    int SummonState() const { return m_SummonState; }

    virtual void OnClick_Skip();
    void OnClick_Again();
    void OnClick_Ok();

    static void RegisterTemplate();

protected:
    // Whether the results come one at a time (the ten-draw screens) or all at once.
    bool m_RevealOneByOne = false;
    int m_SummonState = 0;
    void RegisterLayout(eng::SceneObject& root);

private:
    eng::Task CoPresent();
    void ShowResults(std::size_t count);
};

ENG_OPERATIONS(NSceneLotteryRootGui, ENG_OP(OnClick_Skip), ENG_OP(OnClick_Again), ENG_OP(OnClick_Ok))

// The ten-draw presentation: the results are revealed one after another; skip hurries them only until the
// last is shown.
class NSceneLottery10RootGui : public NSceneLotteryRootGui {
    ENG_CLASS(NSceneLottery10RootGui, NSceneLotteryRootGui)
public:
    static constexpr const char* kPath = "bundle/gui/shop/NSceneLottery10RootGui.prefab";

    void Awake() override;
    void OnClick_Skip() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NSceneLottery10RootGui, ENG_OP(OnClick_Skip))
