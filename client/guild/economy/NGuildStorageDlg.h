#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/heroes/GameSort.h"

#include <cstdint>
#include <memory>
#include <vector>

class NGuildMemberObjectGui;
class NItemInstance;
class NPanelGuildStorageInvenGui;
class NPanelItemInvenGui;

// The guild storage screen: the storage grid beside the player's items (In: putting items in) or beside the
// member who receives (Out: handing stored items out).
class NGuildStorageDlg : public NGuiBase {
    ENG_CLASS(NGuildStorageDlg, NGuiBase)
public:
    enum class NGuildStorageMode : std::int32_t { None = -1, In = 0, Out = 1 };

    static inline eng::Ref<NGuildStorageDlg> sm_Instance;
    static constexpr const char* kPath = NConstants::NGuildStorageDlg_Path;
    static inline const std::vector<GameSort::FilterType> StorageFilter = {GameSort::FilterType::All};

    eng::Ref<NPanelGuildStorageInvenGui> m_GuildStorageInven;
    eng::Ref<NPanelItemInvenGui> m_MyInven;
    eng::Ref<NGuildMemberObjectGui> m_TargetMember;
    // One object per mode, shown exactly in its mode.
    std::vector<eng::Ref<eng::SceneObject>> m_ModeGui;
    NGuildStorageMode m_Mode = NGuildStorageMode::None;
    // The member who receives what is handed out (0 while putting in).
    std::uint64_t m_SelectGuildUserSeq = 0;

    void Awake() override;
    void OnDestroy() override;

    NGuildStorageMode GetMode() const { return m_Mode; }
    // Opens the storage (when none is open and a manager is current) and sets its mode and receiver.
    static void OpenStorage(NGuildStorageMode mode, std::uint64_t select_guild_user_seq);
    void SetMode(NGuildStorageMode eMode, std::uint64_t select_guild_user_seq);
    void UpdateGui();
    // Checks and sends one put-in (In) or hand-out (Out) of count units of the item.
    void SendItem(const NItemInstance& item, int count);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NGuildStorageDlg, ENG_OP(UpdateGui))
