#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

class NUpdateCardInstInfo;
namespace eng {
class GuiGrid;
class GuiLabel;
}  // namespace eng

// The batch seal screen: up to 15 heroes chosen from a hero list, one row each in its own list, and the
// count of items to receive (one a hero). No request carries a seal: the confirmation tells the player so
// and keeps the choice.
class NHeroSealInfoGui : public NAddScrollViewItem {
    ENG_CLASS(NHeroSealInfoGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NHeroSealInfoGui> sm_Instance;
    // The screen's template, opened by the league deck screen's seal button.
    static constexpr const char* kPrefabPath = "bundle/gui/herograde/NHeroSealInfoGui.prefab";

    // The rows of the chosen heroes, in the order chosen; heroes are told apart by their identity text.
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_SelectedCardInstList;
    eng::Ref<eng::GuiLabel> m_seal_count;
    eng::Ref<eng::GuiLabel> m_rune_count;
    eng::Vector3 m_CardLocalScale{1.0f, 1.0f, 1.0f};
    eng::Ref<eng::GuiGrid> mGradeGrid;
    // What the confirmation would send, once a request carries it: the chosen identities in order.
    std::vector<std::string> m_SealCardGuids;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Adds the hero a hero-list slot shows; false (and no message) with 15 chosen already.
    bool AddSealCardInfo(NUpdateCardInstInfo* cardInfo);
    void RemoveSealCardInfo(NUpdateCardInstInfo* cardInfo);
    bool IsContainCard(const NUpdateCardInstInfo* cardInfo) const;
    int GetCardCount() const { return static_cast<int>(m_SelectedCardInstList.size()); }
    void UpdateCount();
    // A tap on a hero-list slot while the screen is open: a chosen hero leaves the choice, another joins it
    // (while fewer than 15 are chosen); the slot shows whether its hero is chosen.
    void ToggleSealChoice(NUpdateCardInstInfo& cardInfo);

    void OnClick_StartHeroSeal();
    void SendPacketHeroSeal();
    void OnClick_Close() override;
};

ENG_OPERATIONS(NHeroSealInfoGui, ENG_OP(OnClick_StartHeroSeal), ENG_OP(SendPacketHeroSeal),
               ENG_OP(OnClick_Close))
