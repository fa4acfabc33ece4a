#pragma once

#include "client/battle/NTeamFlag.h"
#include "client/gui/NGuiBase.h"

#include <memory>
#include <vector>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng
struct NCardData;
struct NSkillData;

// The banner that names a skill as it starts: the hero's portrait, the skill's icon and name, at the left
// edge for the player's side and at the right for the others, banners of a side stacking downwards. It
// closes after a second of real time and counts itself into the battle manager's banners of its side while
// it is open.
class NSkillPresentGui : public NGuiBase {
    ENG_CLASS(NSkillPresentGui, NGuiBase)
public:
    // The open banners, oldest first.
    static inline std::vector<eng::Ref<NSkillPresentGui>> sm_PresentGuis;
    // How far an older banner of the same side moves down for a new one, and the frame's margin.
    static constexpr float kStackStep = 50.0f;
    // The banner's template; the battle screen holds it as the banner a starting skill pushes.
    static constexpr const char* kPath = "Resources/GUI/ingame/NSkillPresentGui";
    static void RegisterTemplate();

    eng::Ref<eng::GuiSprite> m_CardPic;
    eng::Ref<eng::GuiSprite> m_Skill;
    eng::Ref<eng::GuiLabel> m_SkillName;
    // The sliding frame with its position tweens.
    eng::Ref<eng::GuiSprite> m_Frame;
    float m_LifeTime = 0.0f;
    float m_ProcTime = 0.0f;

    void InitSkillPresentGui(NTeamFlag teamFlag, std::shared_ptr<const NCardData> cardData,
                             const NSkillData* skillData);
    // The banner's life on real time: it closes once it reaches its lifetime.
    void Update() override;
    void OnDestroy() override;

    NTeamFlag TeamFlag() const { return m_TeamFlag; }
    const std::shared_ptr<const NCardData>& CardData() const { return m_CardData; }
    const NSkillData* SkillData() const { return m_SkillData; }

private:
    void Place();
    void Uncount();

    NTeamFlag m_TeamFlag = NTeamFlag::None;
    std::shared_ptr<const NCardData> m_CardData;
    const NSkillData* m_SkillData = nullptr;
    bool m_Counted = false;
};

ENG_OPERATIONS(NSkillPresentGui)
