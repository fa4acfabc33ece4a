#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "client/gui/NGuiBase.h"
#include "client/model/modes/NMercenaryInven.h"

class NCardInstance;
class NMercenaryCardGui;
class NMercenaryDeckInvenGui;
class NMercenaryRankInvenGui;
class NUpdateCardInstInfo;

// The mercenary dialog: the hero the player offers as a mercenary, the hire list with the mercenary chosen
// for hire, and the ranking.
class NMercenaryDlg : public NGuiBase {
    ENG_CLASS(NMercenaryDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/mercenary/NPanelMercenaryDlg.prefab";
    static constexpr const char* kBarePath = "bundle/gui/mercenary/NPanelMercenaryDlg";
    // The tabs, by index.
    enum class RestoreGui : std::int32_t { None = -1, Hire = 0, Regist = 1, Rank = 2, Enhance = 3 };

    static inline eng::Ref<NMercenaryDlg> sm_Instance;
    // The tab the next opening shows (None: the template's).
    static RestoreGui Restore() { return sm_Restore; }
    static void SetRestore(RestoreGui tab) { sm_Restore = tab; }

    // The registration choice and the card that chose it.
    std::shared_ptr<NCardInstance> m_SelectCardInst;
    eng::Ref<NUpdateCardInstInfo> m_SelectCard;

    // The tab shown, the hire list, the card of the mercenary chosen for hire, and the ranking.
    int m_LastSelectIdx = static_cast<int>(RestoreGui::Hire);
    eng::Ref<NMercenaryDeckInvenGui> m_MercenaryDeckInvenGui;
    eng::Ref<NMercenaryCardGui> m_MercenaryHireSelect;
    eng::Ref<NMercenaryRankInvenGui> m_MercenaryRankInvenGui;
    const std::optional<NMercenaryInven::NMercenaryInfo>& HireSelectInfo() const { return m_HireSelectInfo; }

    // The card's hero becomes the choice (true), or is released when it was the choice (false); false without
    // a hero.
    bool SetRegistSelectMercenary(NUpdateCardInstInfo* card);
    // The mercenary becomes the hire choice, or the choice is dropped when it was that one; the hire list
    // marks its row and the choice's card shows it. Always true.
    bool SetHireSelectMercenary(const NMercenaryInven::NMercenaryInfo& info);
    void ClearHireSelectMercenary();
    // Redraws the tab shown from the mercenary store (the hire list or the ranking); every mercenary answer
    // asks for it.
    void UpdateLastFrame();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline RestoreGui sm_Restore = RestoreGui::None;
    std::optional<NMercenaryInven::NMercenaryInfo> m_HireSelectInfo;
};

ENG_OPERATIONS(NMercenaryDlg)
