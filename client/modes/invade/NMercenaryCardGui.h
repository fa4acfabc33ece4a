#pragma once

#include "client/model/modes/NMercenaryInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng
class NCardInstance;
class NPlayer;
class NUpdateAbilityInfo;
class NUpdateCardInstInfo;

// One mercenary: its hero card, the hero's stats, its owner and down payment. The mercenary dialog's fixed
// cards and the hire list's rows are these; a row's button selects its mercenary for hire.
class NMercenaryCardGui : public eng::Component {
    ENG_CLASS(NMercenaryCardGui, eng::Component)
public:
    using NMercenaryInfo = NMercenaryInven::NMercenaryInfo;

    eng::Ref<eng::SceneObject> m_CardInfoParent;
    std::optional<NObjectTemplate> m_CardinfoPrefab;
    eng::Ref<NUpdateCardInstInfo> m_CardInfo;
    // A unit that only works the hero's stats out for the stat panel.
    eng::Ref<NPlayer> m_Player;
    eng::Ref<NUpdateAbilityInfo> m_AbilityInfo;
    eng::Ref<eng::GuiLabel> m_lbDownPayment;
    eng::Ref<eng::GuiLabel> m_lbOwnerName;
    eng::Ref<eng::SceneObject> m_SelectObject;

    const std::optional<NMercenaryInfo>& MercenaryInfo() const { return m_MercenaryInfo; }
    void SetMercenaryInfo(std::optional<NMercenaryInfo> info);
    bool Select() const { return m_Select; }
    void SetSelect(bool select);
    // Each sets one field of the shown record (made empty first when there is none).
    void SetOwner(const std::string& owner_nickname);
    void SetOwner(std::uint64_t owner_seq);
    void SetCard(std::shared_ptr<NCardInstance> card);
    void SetPayment(std::uint32_t payment);
    // Redraws now when forced or when something changed since the last drawing.
    void UpdateGui(bool bForce);
    void Clear();
    // A hire-list row's button: the mercenary's details, fetched once per hire list, become the hire choice.
    void OnClick_SelectMercenary();

    void Start() override;
    void Update() override;

    // A lent hero as the lists carry it: its table row, card number, level, enhance and costume; null
    // without a table row.
    static std::shared_ptr<NCardInstance> MakeHero(std::uint32_t cardIndex, std::uint64_t cardSeq,
                                                   int level, int enhance, std::uint32_t costume);

private:
    NMercenaryInfo& Record();

    std::optional<NMercenaryInfo> m_MercenaryInfo;
    bool m_NeedUpdate = true;
    bool m_Select = false;
};

ENG_OPERATIONS(NMercenaryCardGui, ENG_OP(OnClick_SelectMercenary))
