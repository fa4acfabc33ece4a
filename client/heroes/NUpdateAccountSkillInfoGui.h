#pragma once

#include "engine/core/Component.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <memory>

struct NAccountSkillData;
namespace eng {
class GuiLabel;
}  // namespace eng

// One account skill of one skill type (0 default, 1 enhance) with its learning state.
class NUpdateAccountSkillInfoGui : public eng::Component {
    ENG_CLASS(NUpdateAccountSkillInfoGui, eng::Component)
public:
    ENG_ENUM_IN_CLASS(AccountSkillState, std::int32_t, (Impossible)(ShortageLevel)(Possible)(Active))
    static constexpr const char* kDetailDlgPath = "bundle/gui/skill/NAccountSkillDetailDlgPrefab";

    eng::Ref<eng::GuiLabel> m_TxName;
    eng::Ref<eng::GuiLabel> m_TxState;
    AccountSkillState m_ASState = AccountSkillState::Impossible;

    // Keeps the row and the skill type, then works out the state and redraws.
    void Set(std::shared_ptr<const NAccountSkillData> row, int skillType);
    // Works out the state again from the learned indexes and the account level, and redraws.
    void UpdateGui();
    // A tap on a skill that can be learned or is learned opens its detail dialog.
    void OnClick();
    // A skill whose level the account lacks is bought with trophies after a question; a learnable one is
    // learned at once.
    void OnClick_SkillActive();
    // The yes answer of the trophy question.
    void SendTrophyLearn();

    const std::shared_ptr<const NAccountSkillData>& Row() const { return m_Row; }
    int SkillType() const { return m_SkillType; }

    // The state of skill id `index` of `skillType`, given the learned index of that type and the level.
    static AccountSkillState StateOf(int index, int skillType, std::uint32_t learned, int accountLevel,
                                     int requiredLevel);

private:
    void SendLearn(bool byTrophy);

    std::shared_ptr<const NAccountSkillData> m_Row;
    int m_SkillType = 0;
};

ENG_OPERATIONS(NUpdateAccountSkillInfoGui, ENG_OP(OnClick), ENG_OP(OnClick_SkillActive),
               ENG_OP(SendTrophyLearn))
