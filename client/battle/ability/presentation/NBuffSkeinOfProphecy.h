#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiDumpable.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Material;
class Renderer;
}  // namespace eng
class NBuffInstance;

// A prophecy that shuffles its outcomes for 2 s, then picks one by the buff's chances and shows it for
// 1.5 s; the buff reads the pick once it is finished.
class NBuffSkeinOfProphecy : public eng::Component, public eng::GuiDumpable {
    ENG_CLASS(NBuffSkeinOfProphecy, eng::Component)
public:
    static constexpr float kShuffleSeconds = 2.0f;
    static constexpr float kShowSeconds = 1.5f;
    static constexpr float kShuffleStep = 0.1f;
    static constexpr float kOtherChance = 0.33f;

    eng::Ref<eng::Renderer> m_Renderer;
    std::vector<std::shared_ptr<eng::Material>> m_MtrlList;
    int m_Step = 0;
    float m_ProcTime = 0.0f;
    float m_ShuffleTime = 0.0f;
    int m_PickUpIndex = 0;
    // Whether a driving buff was given, and the chances of the first two outcomes read from it then (its
    // condition and its percent, in hundredths): the buff may go before the draw.
    bool m_BuffInst = false;
    float m_FirstChance = kOtherChance;
    float m_SecondChance = kOtherChance;

    void InitSkeinOfProphecy(const NBuffInstance* buff);
    bool EndOfSkeinOfProphecy() const { return m_Step > 2; }
    int PickUpIndex() const { return m_PickUpIndex; }

    void Update() override;

    // The fate on show and whether the draw is still shuffling.
    const char* DumpKind() const override { return "prophecy"; }
    void DumpFields(std::string& out) const override;

private:
    void Show(int index);
    void Draw();
};

ENG_OPERATIONS(NBuffSkeinOfProphecy)
