#pragma once

#include "client/data/NConstants.h"

#include "client/wire/NAttribute.h"
#include "client/data/NItemType.h"
#include "client/data/NSKillInstType.h"
#include "client/gui/NGuiBase.h"
#include "client/data/WealthType.h"

#include <cstdint>
#include <memory>
#include <vector>

class NCardInstance;
struct NItemData;
namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// The skill-stone extraction dialog: the hero's raised skills go back to level 1 for their stones, paid
// with a perfect-extraction ticket or in rubies. Each road asks first; the confirmed actions are called
// back by name.
class NPanelHeroSkillStoneExtractionDlg : public NGuiBase {
    ENG_CLASS(NPanelHeroSkillStoneExtractionDlg, NGuiBase)
public:
    static constexpr const char* kPrefabPath = NConstants::NPanelHeroSkillStoneExtractionDlg_Path;

    static inline eng::Ref<NPanelHeroSkillStoneExtractionDlg> sm_Instance;

    eng::Ref<eng::GuiLabel> m_lbExtractionMessage;
    eng::Ref<eng::GuiLabel> m_lbSkillStoneCount;
    eng::Ref<eng::GuiSprite> m_SkillStoneIcon;
    std::vector<eng::Ref<eng::GuiSprite>> m_TicketIcons;
    eng::Ref<eng::GuiLabel> m_lbTicketCount;
    eng::Ref<eng::GuiLabel> m_lbUseTicket;
    // One currency icon per wealth, indexed by the wealth's value.
    std::vector<eng::Ref<eng::SceneObject>> m_WealthIcons;
    eng::Ref<eng::GuiLabel> m_TxPrice;
    // Tickets held, as last counted.
    std::int64_t m_MyTicketCount = 0;
    // The hero whose skills are extracted.
    std::shared_ptr<NCardInstance> m_Target;

    // Pushes the dialog on the current manager for the hero and draws it; nothing without a hero or a
    // manager, a log line when the template is missing.
    static void Open(std::shared_ptr<NCardInstance> target);

    // The stones one skill at that level gives back: the stone cost of every level from it down to 2. The
    // stand-in server applies the same rule.
    static std::int64_t StonesOfSkill(NSKillInstType slot, int level);
    // The skill-stone item type of a hero attribute; None for an attribute without stones.
    static NItemType SkillStoneType(NAttribute attribute);

    // The ticket's and the hero's stone's item rows, looked up on first use.
    std::shared_ptr<const NItemData> TicketItem();
    std::shared_ptr<const NItemData> SkillStoneItem();
    // The stones an extraction of the hero yields, over the extraction's skill slots.
    int PossibleStoneCount() const;
    // Every ticket item held, as the ticket road takes them.
    static std::int64_t TicketsHeld();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateGui();
    void UpdateWealth(WealthType eWealthType, int Count);

    void OnClick_UseTicket();
    void OnClick_NoTicket();
    // The confirmed roads.
    void UseTicket();
    void NoTicket();

    static void RegisterTemplate();

private:
    std::uint64_t DevilSeq() const;

    std::shared_ptr<const NItemData> m_TicketItem;
    std::shared_ptr<const NItemData> m_SkillStoneItem;
};

ENG_OPERATIONS(NPanelHeroSkillStoneExtractionDlg, ENG_OP(OnClick_UseTicket), ENG_OP(OnClick_NoTicket),
               ENG_OP(UseTicket), ENG_OP(NoTicket))
