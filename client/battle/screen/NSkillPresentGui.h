#pragma once

#include "client/battle/NTeamFlag.h"
#include "client/gui/NGuiBase.h"

#include <memory>

struct NCardData;
struct NSkillData;

// The banner that names a skill as it starts. It counts itself into the battle manager's banners of its
// side while it is open.
class NSkillPresentGui : public NGuiBase {
    ENG_CLASS(NSkillPresentGui, NGuiBase)
public:
    void InitSkillPresentGui(NTeamFlag teamFlag, std::shared_ptr<const NCardData> cardData,
                             const NSkillData* skillData);
    void OnDestroy() override;

    NTeamFlag TeamFlag() const { return m_TeamFlag; }
    const std::shared_ptr<const NCardData>& CardData() const { return m_CardData; }
    const NSkillData* SkillData() const { return m_SkillData; }

private:
    NTeamFlag m_TeamFlag = NTeamFlag::None;
    std::shared_ptr<const NCardData> m_CardData;
    const NSkillData* m_SkillData = nullptr;
    bool m_Counted = false;
};

ENG_OPERATIONS(NSkillPresentGui)
