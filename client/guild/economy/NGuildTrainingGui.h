#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/heroes/NHeroDutyFilter.h"
#include "client/model/NTroopDic.h"

#include <cstdint>
#include <optional>
#include <string>

class NGuildTrainingGuiObj;

// The guild training screen: a row per training slot the training laboratory opens, one locked row naming
// the level that opens the next, and the picker of the heroes that may go into a slot (neither training nor
// sent to the guild, and able to gain levels).
class NGuildTrainingGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildTrainingGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NGuildTrainingGui> sm_Instance;
    static constexpr const char* kPath = "bundle/gui/guild/NPanelGuildTrainingDlg.prefab";
    // The heroes the picker hides: those lent to the guild's troops, in training, of a rental period or at
    // their level cap (the title hero may train).
    static constexpr NHeroDutyFilter kPickerDuties{
        .sendGuild = true, .sendTraining = true, .period = true, .maxLevel = true};

    // One entry per training record of the guild, in its order; empty where the hero is not held.
    NTroopDic::CardList m_SlotCards;
    NTroopDic::CardList m_PickCards;
    // The slots the training laboratory opens.
    int m_OpenSlotCount = 0;
    std::vector<eng::Ref<NGuildTrainingGuiObj>> m_Rows;
    // Where and from which template the hero picker is made, and the picker once made.
    eng::Ref<eng::SceneObject> m_HeroDeckInvenGuiParent;
    std::string m_HeroDeckInvenGuiPrefab;
    eng::Ref<eng::SceneObject> m_HeroDeckInvenGuiObj;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Builds the slots and the picker again from the guild model and the player's collection; first asks
    // for the laboratories (throttled), whose answer draws the screen when a request went out.
    void UpdateGuildTrainingGui();
    // Redraws the row of that hero from the guild model's record.
    void UpdateGuildTrainingGui(std::uint64_t cardSeq);
    NGuildTrainingGuiObj* FindGuildTrainingGuiObj(std::uint64_t cardSeq) const;
    bool IsSetTrainning(const NCardInstance& hero) const;
    // The first empty slot, or -1: the first empty row; a screen without its rows counts the slots past the
    // held training records.
    int GetEmptyTrainingSlot() const;
    // Puts the hero into the first empty slot; false when there is none.
    bool SetTrainning(const std::shared_ptr<NCardInstance>& hero);
    void OnClick_OpenHelp();

    static void RegisterTemplate();

private:
    void BuildRows(int count);
    void UpdatePicker();
};

ENG_OPERATIONS(NGuildTrainingGui, ENG_OP(OnClick_OpenHelp))
