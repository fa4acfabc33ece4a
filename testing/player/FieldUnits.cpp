/*
 * Turns a name or a pixel pair from a script into a screen point to touch on the 3D field, and
 * gives units the names used for that. FieldPoint reads its target as a point first and as a
 * unit's name second, then projects the unit's hit position through the pick camera. The lookup by
 * name and the list of names both go through ForEachStandingUnit and UnitName, so a name printed
 * in a problem text can be used as a target again. Nothing is cached: each call reads the rosters,
 * or the scene's units, as they are in that frame.
 */
#include "testing/player/FieldUnits.h"

#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/realtime/input/NPickManagerBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"
#include "engine/text/NumberText.h"
#include "testing/player/PlayerCommand.h"

#include <cmath>

namespace testing_player {
namespace {

// The unit's record on the side that fields it, or none.
const NPlayerStateInfo* RecordOf(const NCardManager* side, const NPlayer& unit) {
    if (!side) {
        return nullptr;
    }
    // Matched by the object's address, not by card or id, because two monsters of one id can stand
    // on the same side.
    for (const auto& record : side->m_PlayerList) {
        if (record && record->m_Player.Get() == &unit) {
            return record.get();
        }
    }
    return nullptr;
}

// Each unit of both rosters that stands on the field, the player's side first. A scene with no battle (the
// hero screen's troop, the lobby's heroes) has no rosters: its units are the scene's own, in scene order.
template <class Fn>
void ForEachStandingUnit(Fn&& fn) {
    const NCardManager* sides[] = {NDeckManager::sm_Instance.Get(), NEnemyManager::sm_Instance.Get()};
    // The scene's own units are used only when both managers are missing. With just one of them
    // present the rosters are walked, and the null side is passed over by the loop's condition.
    if (!sides[0] && !sides[1]) {
        for (NPlayer* unit : eng::World::Get().FindObjectsOfType<NPlayer>()) {
            if (unit->Owner().ActiveInHierarchy() && fn(*unit)) {
                return;
            }
        }
        return;
    }
    for (const NCardManager* side : sides) {
        for (std::size_t i = 0; side && i < side->m_PlayerList.size(); ++i) {
            const auto& record = side->m_PlayerList[i];
            NPlayer* unit = record ? record->m_Player.Get() : nullptr;
            // A true result from fn ends the whole walk, the second side included. Units that are
            // inactive in the hierarchy never reach fn, so they can be neither named nor found.
            if (unit && unit->Owner().ActiveInHierarchy() && fn(*unit)) {
                return;
            }
        }
    }
}

// "X,Y" in pixels, each a decimal number; none for any other text.
std::optional<eng::Vector2> PointOf(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<double> x = eng::NumberText::ParseDouble(text.substr(0, comma));
    const std::optional<double> y = eng::NumberText::ParseDouble(text.substr(comma + 1));
    if (!x || !y) {
        return std::nullopt;
    }
    return eng::Vector2{static_cast<float>(*x), static_cast<float>(*y)};
}

// The upper edges are exclusive: on a screen 1280 wide, x may be 0 or 1279.5 but not 1280.
bool OnScreen(const eng::Vector2& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && point.x >= 0.0f && point.y >= 0.0f &&
           point.x < static_cast<float>(eng::Screen::Width()) &&
           point.y < static_cast<float>(eng::Screen::Height());
}

std::string PointText(const eng::Vector2& point) {
    return std::to_string(static_cast<long long>(std::lround(point.x))) + "," +
           std::to_string(static_cast<long long>(std::lround(point.y)));
}

}  // namespace

std::string UnitName(const NPlayer& unit) {
    const NCardInstance* hero = unit.CardInst();
    if (!hero) {
        return "a unit";
    }
    const std::string id = std::to_string(hero->CardIndex());
    if (!NCardManager::IsBattleSeq(hero->CardSeq())) {
        return "hero " + id + " (seq " + std::to_string(hero->CardSeq()) + ")";
    }
    const bool enemy = unit.TeamFlag() == NTeamFlag::Enemy;
    const char* side = enemy ? "enemy" : "player";
    const NPlayerStateInfo* record = enemy ? RecordOf(NEnemyManager::sm_Instance.Get(), unit)
                                           : RecordOf(NDeckManager::sm_Instance.Get(), unit);
    // Slot 0 counts as no slot, so such a unit is named by its side alone, like one whose record
    // is gone.
    if (!record || record->m_DeckSlot == 0) {
        return "monster " + id + " (" + side + " side)";
    }
    return "monster " + id + " (" + side + " slot " + std::to_string(record->m_DeckSlot) + ")";
}

NPlayer* FieldUnitNamed(std::string_view name) {
    NPlayer* found = nullptr;
    ForEachStandingUnit([&](NPlayer& unit) {
        const std::string own = UnitName(unit);
        // The " (seq " added to the short form makes the id match whole: "hero 100" does not find
        // "hero 1006 (seq 5006)", while "hero 1006" does.
        const bool heroById = name.starts_with("hero ") && own.starts_with(std::string(name) + " (seq ");
        if (own == name || heroById) {
            found = &unit;
        }
        // Stops at the first match, so when several units share a name the earliest in the walk's
        // order is the one touched.
        return found != nullptr;
    });
    return found;
}

std::string FieldUnitNames() {
    std::string names;
    ForEachStandingUnit([&](NPlayer& unit) {
        names += (names.empty() ? "" : ", ") + UnitName(unit);
        return false;
    });
    return names.empty() ? std::string("none") : names;
}

std::optional<eng::Vector2> FieldPoint(std::string_view target, std::string& problem) {
    const NPickManagerBase* picker = NPickManagerBase::sm_Instance.Get();
    const eng::Camera* camera = picker ? picker->m_PickCamera.Get() : nullptr;
    // Checked ahead of both kinds of target: even a plain "X,Y", which needs no projection, is
    // refused without a pick camera.
    if (!camera) {
        problem = "no field to touch: the scene takes no touches on its 3D world";
        return std::nullopt;
    }
    if (const std::optional<eng::Vector2> point = PointOf(target)) {
        if (!OnScreen(*point)) {
            problem = "the point " + PlayerCommand::Quoted(target) + " lies off the screen (" +
                      std::to_string(eng::Screen::Width()) + "x" + std::to_string(eng::Screen::Height()) +
                      ")";
            return std::nullopt;
        }
        return point;
    }
    const NPlayer* unit = FieldUnitNamed(target);
    if (!unit) {
        problem = "no unit on the field is " + PlayerCommand::Quoted(target) + "; the field holds " +
                  FieldUnitNames();
        return std::nullopt;
    }
    const eng::Vector3 screen = camera->WorldToScreenPoint(unit->GetHitPosition());
    const eng::Vector2 point{screen.x, screen.y};
    // A unit behind the camera can still project to x and y within the screen, so the depth is
    // tested as well as the rectangle.
    if (screen.z <= 0.0f || !OnScreen(point)) {
        problem = PlayerCommand::Quoted(target) + " stands out of sight, at " + PointText(point);
        return std::nullopt;
    }
    return point;
}

}  // namespace testing_player
