#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

#include <cstdint>

// The guild storage screen: whether the player deposits items or takes stored ones out.
class NGuildStorageDlg : public NGuiBase {
    ENG_CLASS(NGuildStorageDlg, NGuiBase)
public:
    static inline eng::Ref<NGuildStorageDlg> sm_Instance;

    static constexpr int kModeDeposit = 0;
    static constexpr int kModeTakeOut = 1;
    static constexpr const char* kPath = NConstants::NGuildStorageDlg_Path;
    int m_Mode = kModeDeposit;
    // The member who receives what is taken out (0: the player).
    std::uint64_t m_SelectGuildUserSeq = 0;

    void Awake() override;
    void OnDestroy() override;

    int GetMode() const { return m_Mode; }
    // Opens the storage (when none is open and a manager is current) in the mode, for that member.
    static void OpenStorage(int mode, std::uint64_t select_guild_user_seq);
};

ENG_OPERATIONS(NGuildStorageDlg)
