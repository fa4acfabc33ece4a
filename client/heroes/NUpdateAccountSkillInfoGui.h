#pragma once

#include "engine/core/Component.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <memory>
#include <vector>

struct NAccountSkillData;
namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// One step of one account skill line (0 the ordinary line, 1 the special line) with its learn state, as the
// account skill list and the skill detail dialog show it, and the learning of that step.
class NUpdateAccountSkillInfoGui : public eng::Component {
    ENG_CLASS(NUpdateAccountSkillInfoGui, eng::Component)
public:
    ENG_ENUM_IN_CLASS(AccountSkillState, std::int32_t, (Impossible)(ShortageLevel)(Possible)(Active))
    static constexpr const char* kDetailDlgPath = "bundle/gui/skill/NAccountSkillDetailDlgPrefab";
    // One skill of the account skill list.
    static constexpr const char* kPath = "bundle/gui/skill/NUpdateAccountSkillInfoGui.prefab";

    AccountSkillState m_ASState = AccountSkillState::Impossible;
    eng::Ref<eng::GuiSprite> m_Icon;
    eng::Ref<eng::GuiLabel> m_SkillReqLevel;
    eng::Ref<eng::GuiLabel> m_SkillName;
    eng::Ref<eng::GuiLabel> m_SkillLvName;
    eng::Ref<eng::GuiLabel> m_SkillDesc;
    // Connector lines to the previous step: 0 while not learned, 1 once learned; none on a page's first step.
    std::vector<eng::Ref<eng::SceneObject>> m_LeftLines;
    eng::Ref<eng::SceneObject> m_Border;
    eng::Ref<eng::SceneObject> m_Cover;
    // One learn-button look per state, by LearnLook.
    std::vector<eng::Ref<eng::SceneObject>> m_Learns;
    eng::Ref<eng::GuiLabel> m_LearnPrice;

    // Keeps the row and the line, then works out the state and redraws.
    void Set(std::shared_ptr<const NAccountSkillData> data, std::uint8_t skill_type);
    // Works out the state again from the learned steps and the account level, and redraws.
    void UpdateGui();
    void ReState();
    // A tap on a step that can be learned or is learned opens its detail dialog.
    void OnClick_OpenAccountSkillDetail();
    // A step whose level the account lacks is bought with trophies after a question; the next step is
    // learned at once; a learned or out-of-reach step asks nothing of the server.
    void OnClick_SkillActive();
    // The yes answer of the trophy question.
    void UserSkillLearnByRuby();

    const std::shared_ptr<const NAccountSkillData>& Row() const { return m_ASData; }
    std::uint8_t SkillType() const { return m_SkillType; }

    // The state of step `index` of the line, given the line's last learned step and the account level.
    static AccountSkillState StateOf(int index, int skillType, std::uint32_t learned, int accountLevel,
                                     int requiredLevel);
    // The learn look shown for a state: 0 Impossible, 3 ShortageLevel, 2 Possible, 1 Active.
    static int LearnLook(AccountSkillState state);
    // The connector line shown for a step, or -1 for none (the first step of a page).
    static int LeftLine(int index, AccountSkillState state);

private:
    void SendLearn(bool byTrophy);

    std::shared_ptr<const NAccountSkillData> m_ASData;
    std::uint8_t m_SkillType = 0;
};

ENG_OPERATIONS(NUpdateAccountSkillInfoGui, ENG_OP(OnClick_OpenAccountSkillDetail),
               ENG_OP(OnClick_SkillActive), ENG_OP(UserSkillLearnByRuby))
