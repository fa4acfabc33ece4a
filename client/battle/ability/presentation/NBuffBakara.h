#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiDumpable.h"

#include <string>
#include <vector>

namespace eng {
class GuiLabel;
}
class NAttachParent;

// A card duel over two units: each side draws two cards of 1 to 9 and scores their sum's last digit; the
// holder's side wins only with the higher score. A duel whose unit goes away stops without a winner.
class NBuffBakara : public eng::Component, public eng::GuiDumpable {
    ENG_CLASS(NBuffBakara, eng::Component)
public:
    static constexpr int kStepDecided = 6;
    static constexpr int kStepAborted = 7;

    eng::Ref<NAttachParent> m_MyAttach;
    eng::Ref<NAttachParent> m_EnemyAttach;
    std::vector<eng::Ref<eng::SceneObject>> m_MyCardList;
    std::vector<eng::Ref<eng::SceneObject>> m_EnemyCardList;
    std::vector<eng::Ref<eng::GuiLabel>> m_MyLabelList;
    std::vector<eng::Ref<eng::GuiLabel>> m_EnemyLabelList;
    int m_Winner = 0;
    float m_ProcTime = 0.0f;
    int m_Step = 0;
    std::vector<int> m_MyNumList;
    std::vector<int> m_EnemyNumList;

    void InitBakara(eng::SceneObject* myObj, eng::SceneObject* enemyObj);
    // 0 while undecided (and for an aborted duel), 1 when the holder's side won, 2 when the enemy's did.
    int GetWinner() const { return m_Winner; }
    // The duel is over, decided or aborted: the buff waiting for it ends now.
    bool EndOfBakara() const { return m_Step >= kStepDecided; }
    bool IsAborted() const { return m_Step == kStepAborted; }

    void Start() override;
    void Update() override;

    // The duel as the field shows it: both sides' cards and how it stands.
    const char* DumpKind() const override { return "card duel"; }
    void DumpFields(std::string& out) const override;

    // A side's score: the last digit of its drawn sum.
    static int Score(const std::vector<int>& numbers);

private:
    bool AttachLost() const;
    // Draws card `slot` of one side; the holder's card shows only with its label.
    static void DrawCard(std::size_t slot, std::vector<int>& numbers,
                         const std::vector<eng::Ref<eng::SceneObject>>& cards,
                         const std::vector<eng::Ref<eng::GuiLabel>>& labels, bool cardNeedsLabel);
};

ENG_OPERATIONS(NBuffBakara)
