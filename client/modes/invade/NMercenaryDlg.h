#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/model/modes/NMercenaryInven.h"

namespace eng {
class GuiButton;
class GuiLabel;
class GuiToggle;
class SceneObject;
}  // namespace eng
class NCardInstance;
class NHeroDeckInvenGui;
class NMercenaryCardGui;
class NMercenaryDeckInvenGui;
class NMercenaryRankInvenGui;
class NUpdateCardInstInfo;

// The mercenary dialog's four tabs: hiring a mercenary (and the hire running), lending one of the player's
// heroes at a down payment, the ranking with the player's hire counts and profits, and the spawn enhancement.
class NMercenaryDlg : public NGuiBase {
    ENG_CLASS(NMercenaryDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelMercenaryDlg_Path;
    static constexpr const char* kBarePath = "bundle/gui/mercenary/NPanelMercenaryDlg";
    // The tabs, by index.
    enum class RestoreGui : std::int32_t { None = -1, Hire = 0, Regist = 1, Rank = 2, Enhance = 3 };

    static inline eng::Ref<NMercenaryDlg> sm_Instance;
    // The tab the next opening shows (None: the template's).
    static RestoreGui Restore() { return sm_Restore; }
    static void SetRestore(RestoreGui tab) { sm_Restore = tab; }
    // The mercenary help page (a setting); it opens only as https on the help pages' host.
    static inline std::string sm_HelpUrl = "https://help.example.invalid/mercenary";
    // Whether the address is https on the help host's own name.
    static bool IsHelpAddress(std::string_view url);

    std::vector<eng::Ref<eng::GuiToggle>> m_TgList;
    std::vector<eng::Ref<eng::SceneObject>> m_FrameList;
    int m_LastSelectIdx = static_cast<int>(RestoreGui::Hire);
    eng::Ref<NMercenaryDeckInvenGui> m_MercenaryDeckInvenGui;
    eng::Ref<NHeroDeckInvenGui> m_NHeroDeckInvenGui;
    eng::Ref<NMercenaryRankInvenGui> m_NMercenaryRankInvenGui;
    eng::Ref<NMercenaryCardGui> m_MercenaryHireCurrent;
    eng::Ref<NMercenaryCardGui> m_MercenaryHireSelect;
    eng::Ref<NMercenaryCardGui> m_MercenaryRegiCurrent;
    eng::Ref<NMercenaryCardGui> m_MercenaryRegiSelect;
    eng::Ref<eng::SceneObject> m_RemainTimeGroup;
    eng::Ref<eng::GuiLabel> m_lbRemainHireTime;
    eng::Ref<eng::GuiLabel> m_lbHireGold;
    eng::Ref<eng::GuiLabel> m_lbRegistGold;
    eng::Ref<eng::GuiLabel> m_lbTotlaHireCnt;
    eng::Ref<eng::GuiLabel> m_lbHireCnt;
    eng::Ref<eng::GuiLabel> m_lbProfits;
    eng::Ref<eng::GuiLabel> m_lbCurrentEnhance;
    eng::Ref<eng::GuiLabel> m_lbCurrentSpawnTime;
    eng::Ref<eng::GuiLabel> m_lbNextEnhance;
    eng::Ref<eng::GuiLabel> m_lbNextSpawnTime;
    eng::Ref<eng::GuiLabel> m_lbEnhancePrice;
    eng::Ref<eng::GuiLabel> m_lbTryEnhanceCount;
    eng::Ref<eng::GuiButton> m_BtnHire;
    eng::Ref<eng::GuiButton> m_BtnHireSelectDetail;
    eng::Ref<eng::GuiButton> m_BtnFire;
    eng::Ref<eng::GuiButton> m_BtnSetDownPayment;
    eng::Ref<eng::GuiButton> m_BtnRegist;
    eng::Ref<eng::GuiButton> m_BtnUnRegist;
    eng::Ref<eng::GuiButton> m_BtnCalcul;
    eng::Ref<eng::GuiButton> m_BtnEnhance;
    eng::Ref<eng::SceneObject> m_BtnEnhanceMax;

    const std::optional<NMercenaryInven::NMercenaryInfo>& HireSelectInfo() const { return m_HireSelectInfo; }
    const std::shared_ptr<NCardInstance>& RegistSelectCard() const { return m_RegistSelectCard; }

    // The card's hero becomes the lending choice (true), or is released when it was the choice (false); false
    // without a hero.
    bool SetRegistSelectMercenary(NUpdateCardInstInfo* card);
    void ClearRegistSelectMercenary();
    // The mercenary becomes the hire choice, or the choice is dropped when it was that one. Always true.
    bool SetHireSelectMercenary(const NMercenaryInven::NMercenaryInfo& info);
    void ClearHireSelectMercenary();
    // The down payment to lend at, 0 to 5000.
    int DownPaymentSet() const { return m_SetDownPayment; }
    void SetDownPayment(int payment);
    int AfterEnchantLevel() const { return m_AfterEnchantLevel; }
    void SetAfterEnchantLevel(int levels) { m_AfterEnchantLevel = levels; }
    // Redraws the tab shown; every mercenary answer asks for it.
    void UpdateLastFrame();
    // Shows the tab (its toggle and frame); another tab drops both choices.
    void UpdateFrame(int index);
    // The settlement's receipt: the profit settled, what was received of it and the tax withheld.
    static void OpenSettlement(std::uint32_t v_profits_gold, std::uint32_t po_profits_gold);
    // "hh:mm" of a time left, hours counting the days.
    static std::string RemainText(eng::TimeSpan left);

    // Buttons.
    void OnClick_Tab(int index);
    // The tab toggles' changes: a toggle switched on shows its tab.
    void OnClick_TabHire() { OnTabToggle(0); }
    void OnClick_TabRegist() { OnTabToggle(1); }
    void OnClick_TabRank() { OnTabToggle(2); }
    void OnClick_TabEnhance() { OnTabToggle(3); }
    void OnClick_HireMercenary();
    void OnClick_FireMercenary();
    void OnClick_HireSelect_Detail();
    void OnClick_OpenDownPayment();
    void OnClick_RegistMercenary();
    void OnClick_UnRegistMercenary();
    void OnClick_Calcul();
    void OnClick_EnchantMinus();
    void OnClick_EnchantPlus();
    void OnClick_EnchantMax();
    void OnClick_Enhance();
    void OnClick_Help();
    // Confirmations, called by name from the message boxes.
    void Try_HireMercenary();
    void Try_FireMercenary();
    void Try_RegistMercenary();
    void Try_UnRegistMercenary();
    void TryEnhance();

    // The dialog's, its rows' and the down payment dialog's templates.
    static void RegisterTemplates();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnTabToggle(int index);
    void UpdateHire();
    void UpdateRegist();
    void UpdateRank();
    void UpdateEnhance();
    void UpdateButtons();
    // The levels the next enhancement adds, within what is left to the maximum.
    int EnhanceLevels() const;
    void DropSelections();

    static inline RestoreGui sm_Restore = RestoreGui::None;
    std::optional<NMercenaryInven::NMercenaryInfo> m_HireSelectInfo;
    std::shared_ptr<NCardInstance> m_RegistSelectCard;
    eng::Ref<NUpdateCardInstInfo> m_RegistSelectWidget;
    int m_SetDownPayment = 0;
    int m_AfterEnchantLevel = 1;
    bool m_LastUpdate = false;
    bool m_InitInven = false;
};

ENG_OPERATIONS(NMercenaryDlg, ENG_OP(OnClick_TabHire), ENG_OP(OnClick_TabRegist), ENG_OP(OnClick_TabRank),
               ENG_OP(OnClick_TabEnhance), ENG_OP(OnClick_HireMercenary), ENG_OP(OnClick_FireMercenary),
               ENG_OP(OnClick_HireSelect_Detail), ENG_OP(OnClick_OpenDownPayment),
               ENG_OP(OnClick_RegistMercenary), ENG_OP(OnClick_UnRegistMercenary), ENG_OP(OnClick_Calcul),
               ENG_OP(OnClick_EnchantMinus), ENG_OP(OnClick_EnchantPlus), ENG_OP(OnClick_EnchantMax),
               ENG_OP(OnClick_Enhance), ENG_OP(OnClick_Help), ENG_OP(Try_HireMercenary),
               ENG_OP(Try_FireMercenary), ENG_OP(Try_RegistMercenary), ENG_OP(Try_UnRegistMercenary),
               ENG_OP(TryEnhance))
