#pragma once

#include "client/data/NBuffType.h"
#include "engine/core/Component.h"
#include "engine/text/EnumTable.h"

#include <optional>
#include <vector>

namespace eng {
class SceneObject;
}

// The root screen of the player's own lobby: it lights the new-content marks of its buttons and shows the
// account buffs that are running. Reply handlers ask it to refresh through its static instance.
class NSceneLobbyRootGui : public eng::Component {
    ENG_CLASS(NSceneLobbyRootGui, eng::Component)
public:
    ENG_ENUM_IN_CLASS(
        NewMarkType, std::int32_t,
        (WebNotice)(ItemCombine)(Collection)(Achieve)(Friend)(LeftFolder)(AchieveQuick)(Card)(Item)(SummonShop)(Guild)(AccountSkill)(AdvSchool)(Post)(SpecialEvent)(PackageShop)(PackageRuby)(PackageGold)(Package7Day)(Package7DayRuby)(PackageRubyBig)(Max))

    // One account-buff icon and the buff kind it shows.
    struct BuffInfo {
        NBuffType m_BuffType = NBuffType::None;
        eng::Ref<eng::SceneObject> m_Object;
    };

    static inline eng::Ref<NSceneLobbyRootGui> sm_Instance;

    // The mark objects by NewMarkType; the list may be shorter than Max and any entry may be empty.
    std::optional<std::vector<eng::Ref<eng::SceneObject>>> m_NewMarks;
    eng::Ref<eng::SceneObject> m_objBattleNew;
    std::vector<BuffInfo> m_BuffInfos;

    void Awake() override;
    void OnDestroy() override;

    // Lights every mark whose store has news (a mark whose store is absent stays dark), then the battle
    // mark; nothing at all without the mark list.
    void UpdateNewMarks();
    // The battle button's mark follows the account's new-raid flag.
    void OnBattleNew();
    // Shows the icon of each buff kind that is running.
    void UpdateBuff();

    // Whether the mark of that kind has news now.
    static bool IsNewMark(NewMarkType type);
};

ENG_OPERATIONS(NSceneLobbyRootGui)
