#pragma once

#include <cstdint>
#include "client/gui/NSceneRootGuiBase.h"

// The guild scene's root screen: the menu it opens on when it starts, which other screens reserve before
// they load the guild scene.
class NSceneGuildRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneGuildRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneGuildRootGui> sm_Instance;

    enum class GuildMenu : std::int32_t { GM_NONE = 0, GM_INFO = 1, GM_CASTLE = 2, GM_DUNGEN = 3 };

    static GuildMenu ToggleReservation() { return sm_ToggleReservation; }
    static void SetToggleReservation(GuildMenu menu) { sm_ToggleReservation = menu; }

private:
    static inline GuildMenu sm_ToggleReservation = GuildMenu::GM_NONE;

public:
    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NSceneGuildRootGui)
