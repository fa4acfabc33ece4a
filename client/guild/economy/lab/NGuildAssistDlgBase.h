#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/text/DateTime.h"

#include <cstdint>

class NSession;
namespace eng {
class GuiLabel;
class GuiSlider;
class GuiSprite;
}  // namespace eng

// The offer of a research assist, shared by the laboratory and the guild-skill dialog: gold and rubies piled
// up in steps (or filled to what the purse and the time left allow), never reaching the research's end, and
// the research's countdown on the server clock, which closes the dialog within ASSIST_ABLE_MIN minutes of
// the end. The offer lives only here: nothing is spent before the server's answer.
class NGuildAssistDlgBase : public NGuiBase {
    ENG_CLASS(NGuildAssistDlgBase, NGuiBase)
public:
    eng::Ref<eng::GuiLabel> m_TxCaption;
    eng::Ref<eng::GuiLabel> m_TxGold;
    eng::Ref<eng::GuiLabel> m_TxRuby;
    eng::Ref<eng::GuiLabel> m_TxReduceTime;
    eng::Ref<eng::GuiLabel> m_TxProc;
    eng::Ref<eng::GuiSlider> m_SlLapProgress;
    float m_ProcTime = 0.0f;
    std::int32_t m_Gold = 0;
    std::int32_t m_Ruby = 0;

    // Only readies the countdown for the first frame: the dialog opens without the screen's opening sound.
    void Start() override;
    void Update() override;

    // The research's time left (server clock), and the whole minutes of it the offer leaves open.
    eng::TimeSpan RemainTimer() const;
    int Redude_RemainTime() const;
    // The price of buying off the whole time left, in gold and in rubies.
    std::int64_t TimeToGold() const;
    std::int64_t TimeToRuby() const;

    // Adds the deltas to the offer when the player can pay it and it stays short of the research's end.
    bool ProcessAsisstWealth(std::int64_t gold, std::int64_t ruby);
    void UpdateRemainTime();

    void OnClick_GoldUp();
    void OnClick_GoldDn();
    void OnClick_GoldMax();
    void OnClick_RubyUp();
    void OnClick_RubyDn();
    void OnClick_RubyMax();
    void OnClick_Assist();

    // The dialog's widgets at the places of the assist template, for both dialogs' templates.
    static void BuildTemplate(eng::SceneObject& root, NGuildAssistDlgBase& dialog,
                              eng::Ref<eng::GuiSprite>& pic);

protected:
    virtual bool HasRecord() const { return false; }
    virtual eng::DateTime CompletionDate() const { return {}; }
    // The research's whole duration in minutes, for the bar.
    virtual int FullMinutes() const { return 0; }
    virtual void SendAssist(NSession& /*session*/) {}

private:
    void FillMax(bool gold);
};

ENG_OPERATIONS(NGuildAssistDlgBase, ENG_OP(OnClick_GoldUp), ENG_OP(OnClick_GoldDn), ENG_OP(OnClick_GoldMax),
               ENG_OP(OnClick_RubyUp), ENG_OP(OnClick_RubyDn), ENG_OP(OnClick_RubyMax),
               ENG_OP(OnClick_Assist))
