#include "client/battle/NBattleSampleContent.h"

#include "client/battle/NBattleContent.h"
#include "client/battle/units/NExplosion.h"
#include "client/battle/units/NExplosionAreaSerch.h"
#include "client/battle/units/NProjectile.h"
#include "client/battle/units/effects/NcDelayActive.h"
#include "client/battle/units/effects/NcShaderParam.h"
#include "client/battle/units/effects/SetSpawnIgnoreScale.h"
#include "client/battle/units/mecanim/NMecanimIntegerBehaviour.h"
#include "client/battle/units/mecanim/NMecanimMeleeBehaviour.h"
#include "client/battle/units/mecanim/NMecanimSpawnBehaviour.h"
#include "client/battle/units/mecanim/NMecanimSyncBehaviour.h"
#include "client/battle/units/signals/SetAttackEvent.h"
#include "client/battle/units/signals/SetBuffEvent.h"
#include "client/battle/units/signals/SetCollisionEvent.h"
#include "client/battle/units/signals/SetFadeEvent.h"
#include "client/battle/units/signals/SetHideEvent.h"
#include "client/battle/units/trails/NGroundAttachment.h"
#include "client/battle/units/trails/NWeaponTrail.h"
#include "client/data/NCardData.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/cinema/CutScene.h"
#include "engine/cinema/CutSceneCharacterGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiAtlas.h"
#include "engine/gui/GuiSprite.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/MeshFilter.h"
#include "engine/scene3d/Renderer.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The further events a sample skill's cinematic plays beside its attack.
enum class CineExtra {
    None,
    Wave,        // a wave that strikes whatever it washes over, within 7 m (a collision event)
    EbbBuffs,    // the skill's buffs taken off its caster at the end (an unbuff event)
    HideOthers,  // every unit but the caster and its target unseen while it plays (hide events)
    DimAndSink,  // the scene dimmed but for the caster, who sinks out of sight a moment (fade, hide events)
};

// One sample skill: its row, the first animation id of the row (the model state that plays it), the
// cinematic's length, the moment its attack event fires, for a skill with a self buff the moment its
// buff event gives it (below 0: no buff event), and its further events.
struct SampleSkill {
    int skill = 0;
    int mecanim = 0;
    float seconds = 0.0f;
    float hitAt = 0.0f;
    float buffAt = -1.0f;
    CineExtra extra = CineExtra::None;
};

// Each sample skill has an animation id of its own, so that a model's state names one skill.
constexpr std::array<SampleSkill, 21> kSkills = {{
    {2001, 1, 0.6f, 0.3f, 0.3f},   // base melee strike, healing its striker over time
    {2002, 11, 0.8f, 0.4f},        // melee-spot strike with its splash
    {2003, 21, 1.2f, 0.6f, 0.6f},  // fire burst on the foes' centre
    {2004, 31, 0.6f, 0.3f, 0.3f},  // magic bolt, its caster laying a fire trail
    {2005, 41, 2.0f, 1.0f, 0.5f},  // water orb (an ultimate), its caster turning blows back
    {2006, 51, 2.0f, 1.0f, 1.0f},  // holy light over the team (an ultimate)
    {2007, 61, 0.6f, 0.3f, 0.1f},  // tanker's strike, its striker striking critically
    {2008, 71, 0.8f, 0.4f},        // critical strike
    {2014, 81, 0.8f, 0.4f, 0.4f},  // warden's cleave, its striker warded
    {2015, 91, 2.0f, 1.0f, 1.0f},  // dawn rain over the team, its caster healed at once
    {2201, 101, 0.6f, 0.3f},       // Fennick's tide arrow, leaping from foe to foe
    {2202, 111, 0.8f, 0.4f, -1.0f, CineExtra::Wave},        // riptide on a foe of the front line
    {2203, 121, 0.8f, 0.4f, -1.0f, CineExtra::EbbBuffs},    // undertow on the strongest attacker
    {2204, 131, 0.8f, 0.4f, -1.0f, CineExtra::HideOthers},  // breaker wave on the best armoured
    {2205, 141, 0.8f, 0.4f},                                // drowning grip on a foe under half its life
    {2206, 151, 1.2f, 0.6f, -1.0f, CineExtra::DimAndSink},  // tidal mending on the most hurt ally
    {2207, 161, 1.2f, 0.6f},                                // tide's return on the strongest fallen ally
    {2231, 171, 0.6f, 0.3f},                                // Nerys's mist step, away from a blow on its way
    {2232, 181, 1.2f, 0.6f},                                // cleansing mist on an ally under a curse
    {2233, 191, 1.2f, 0.6f, 0.6f},                          // mist shroud, its caster turning blows back
    {2234, 201, 1.2f, 0.6f},                                // shared breath on the most hurt other ally
}};

// The skills struck at arm's length: their states make sure the model carries its melee hit box.
constexpr std::array<int, 5> kMeleeSkills = {2001, 2002, 2007, 2008, 2014};

// The two-second casts: while their state plays, an aura glows at the caster's feet.
constexpr std::array<int, 3> kAuraSkills = {2005, 2006, 2015};
constexpr std::string_view kCastAuraPath = "Resources/Prefabs/Battle/NCastAura.prefab";

// The heroes' and the costume's battle models; each has its lobby model beside it
// (NCardData::LobbyModelPath).
constexpr std::array<std::string_view, 5> kModelPaths = {
    "bundle/model/hero/h1001/h1001.prefab", "bundle/model/hero/h1002/h1002.prefab",
    "bundle/model/hero/h1003/h1003.prefab", "bundle/model/hero/h1011/h1011.prefab",
    "bundle/model/costume/c1/c1.prefab"};
// Aren fights with a sword: in battle its blade leaves a trail.
constexpr std::string_view kBladeModelPath = "bundle/model/hero/h1001/h1001.prefab";

// The pack's atlas: every "bundle/atlas/" key its string table names. An atlas key holds its sprites by
// name (the toolkit's sprite takes an atlas by name); an icon key is one sprite of its own, the image an item
// mounts on its wearer included, so that every icon a row names loads.
constexpr std::array<std::string_view, 24> kAtlasPaths = {
    "bundle/atlas/hero/HeroAtlas.prefab",         "bundle/atlas/costume/CostumeAtlas.prefab",
    "bundle/atlas/campaign/CampaignAtlas.prefab", "bundle/atlas/skill/SkillAtlas.prefab",
    "bundle/atlas/item/ItemAtlas.prefab",         "bundle/atlas/hero/h1001_icon.png",
    "bundle/atlas/hero/h1002_icon.png",           "bundle/atlas/hero/h1003_icon.png",
    "bundle/atlas/hero/h1011_icon.png",           "bundle/atlas/hero/h1001_card.png",
    "bundle/atlas/hero/h1002_card.png",           "bundle/atlas/hero/h1003_card.png",
    "bundle/atlas/hero/h1011_card.png",           "bundle/atlas/costume/c1_icon.png",
    "bundle/atlas/item/i5001_icon.png",           "bundle/atlas/item/i5002_icon.png",
    "bundle/atlas/item/i5003_icon.png",           "bundle/atlas/item/i5004_icon.png",
    "bundle/atlas/item/i5005_icon.png",           "bundle/atlas/item/i5006_icon.png",
    "bundle/atlas/item/i5007_icon.png",           "bundle/atlas/item/i5008_icon.png",
    "bundle/atlas/item/i5009_icon.png",           "bundle/atlas/item/i5010_icon.png"};

constexpr unsigned kUnitLayers =
    (1u << NBattleContent::kPlayerLayer) | (1u << NBattleContent::kEnemyPlayerLayer);

// The skill's blow lands half a metre in front of the unit at chest height.
void BuildCine(eng::SceneObject& root, const SampleSkill& skill) {
    root.SetName("Cine_" + std::to_string(skill.skill));
    auto* cine = root.AddComponent<eng::CutScene>();
    cine->SetDuration(skill.seconds);
    cine->SetSkillIndex(skill.skill);
    eng::SceneObject* group = eng::SceneObject::Create("Group", &root);
    group->AddComponent<eng::CutSceneCharacterGroup>();
    eng::SceneObject* attack = eng::SceneObject::Create("Attack", group);
    attack->SetLocalPosition(eng::Vector3{0.0f, 1.0f, 0.5f});
    attack->AddComponent<SetAttackEvent>()->SetFireTime(skill.hitAt);
    if (skill.buffAt >= 0.0f) {
        eng::SceneObject* buff = eng::SceneObject::Create("Buff", group);
        buff->SetLocalPosition(eng::Vector3{0.0f, 1.0f, 0.5f});
        buff->AddComponent<SetBuffEvent>()->SetFireTime(skill.buffAt);
    }
    const auto hide = [&](const char* name, float at, SetHideEvent::ShowFlag flag) {
        auto* event = eng::SceneObject::Create(name, group)->AddComponent<SetHideEvent>();
        event->SetFireTime(at);
        event->m_ShowFlag = flag;
        event->m_ApplyPlayer = true;
    };
    switch (skill.extra) {
        case CineExtra::None:
            break;
        case CineExtra::Wave: {
            eng::SceneObject* wave = eng::SceneObject::Create("Wave", group);
            wave->SetLocalPosition(eng::Vector3{0.0f, 1.0f, 0.5f});
            auto* event = wave->AddComponent<SetCollisionEvent>();
            event->SetFireTime(skill.hitAt);
            event->radius = 7.0f;
            event->duration = 0.2f;
            event->collisionMask = kUnitLayers;
            break;
        }
        case CineExtra::EbbBuffs: {
            auto* ebb = eng::SceneObject::Create("Ebb", group)->AddComponent<SetBuffEvent>();
            ebb->SetSignalName("OnCineSignal_UnBuff");
            ebb->SetFireTime(skill.seconds - 0.1f);
            break;
        }
        case CineExtra::HideOthers:
            hide("HideOthers", 0.1f, SetHideEvent::ShowFlag::HideUnUsed);
            hide("ShowAll", skill.seconds - 0.1f, SetHideEvent::ShowFlag::UnHideAll);
            break;
        case CineExtra::DimAndSink: {
            auto* dim = eng::SceneObject::Create("Dim", group)->AddComponent<SetFadeEvent>();
            dim->SetDuration(skill.seconds);
            dim->m_FadeInRatio = 0.2f;
            dim->m_FadeOutRatio = 0.2f;
            dim->m_LightFactor = 0.4f;
            dim->m_ExceptTarget = true;
            hide("Sink", 0.2f, SetHideEvent::ShowFlag::HideSelf);
            hide("Rise", skill.seconds - 0.3f, SetHideEvent::ShowFlag::UnHideSelf);
            break;
        }
    }
}

void BuildModel(eng::SceneObject& root) {
    root.SetName("Model");
    root.AddComponent<eng::Animator>()->SetController(NBattleSampleContent::ModelController());
}

// A swordsman's model: its blade at the right hand leaves a short ribbon as the hero moves and strikes.
void BuildBladeModel(eng::SceneObject& root) {
    BuildModel(root);
    eng::SceneObject* blade = eng::SceneObject::Create("Weapon", &root);
    blade->SetLocalPosition(eng::Vector3{0.4f, 1.2f, 0.3f});
    eng::SceneObject* ribbon = eng::SceneObject::Create("WeaponTrail", &root);
    ribbon->AddComponent<eng::MeshFilter>();
    ribbon->AddComponent<eng::Renderer>()->SetSharedMaterial(
        std::make_shared<eng::Material>("BladeTrail", "Particles/Additive"));
    auto* trail = ribbon->AddComponent<NWeaponTrail>();
    trail->m_AttackNode = eng::Ref<eng::SceneObject>(blade);
    trail->height = 0.6f;
    trail->startHeight = 0.0f;
    trail->time = 0.3f;
    trail->desiredTime = 0.3f;
}

void BuildProjectile(eng::SceneObject& root) {
    root.SetName("Bolt");
    auto* bolt = root.AddComponent<NProjectile>();
    bolt->m_StartSpeed = 12.0f;
    bolt->m_SpeedMax = 12.0f;
    bolt->m_HitMask = kUnitLayers;
    bolt->m_Chase = true;
    bolt->m_HeadingDegree = 3600.0f;
    bolt->m_LifeTime = 3.0f;
    // Its shadow runs on the ground under it, and is not seen where the bolt flies off the field.
    eng::SceneObject* shadow = eng::SceneObject::Create("Shadow", &root);
    shadow->AddComponent<eng::Renderer>()->SetSharedMaterial(
        std::make_shared<eng::Material>("BoltShadow", "Particles/Alpha Blended"));
    auto* ground = shadow->AddComponent<NGroundAttachment>();
    ground->m_AttachObj = eng::Ref<eng::SceneObject>(&root);
    ground->m_CollideStaticLayer = 1u << NBattleContent::kGroundLayer;
    ground->m_Offset = eng::Vector3{0.0f, 0.02f, 0.0f};
}

// An arrow that strikes one foe, then leaps on to the nearest other one within 6 m, twice.
void BuildChainArrow(eng::SceneObject& root) {
    BuildProjectile(root);
    root.SetName("Arrow");
    auto* arrow = root.GetComponent<NProjectile>();
    arrow->m_HitCount = 1;
    arrow->m_ChaseCount = 2;
    arrow->m_ChaseRange = 6.0f;
}

// An area that hits what stands within the radius for a moment.
void BuildExplosion(eng::SceneObject& root, float radius) {
    root.SetName("Splash");
    auto* splash = root.AddComponent<NExplosion>();
    splash->m_LifeTime = 0.5f;
    splash->m_HitMask = kUnitLayers;
    auto* sphere = root.AddComponent<eng::SphereCollider>();
    sphere->SetIsTrigger(true);
    auto* area = root.AddComponent<NExplosionAreaSerch>();
    area->m_Explosion = eng::Ref<NExplosion>(splash);
    area->m_SphereCollider = eng::Ref<eng::SphereCollider>(sphere);
    area->m_CollideDuration = 0.3f;
    area->m_ColliderScaleFrom = eng::Vector3{radius};
    area->m_ColliderScaleTo = eng::Vector3{radius};
}

// A hit's flash: seen on the unit struck, it hits nothing itself.
void BuildFlash(eng::SceneObject& root) {
    root.SetName("Flash");
    auto* flash = root.AddComponent<NExplosion>();
    flash->m_LifeTime = 0.3f;
    flash->m_EnableApplySkill = false;
    // Its glow lights a moment after the spark and fades out before the flash goes.
    eng::SceneObject* glow = eng::SceneObject::Create("Glow", &root);
    glow->AddComponent<eng::Renderer>()->SetSharedMaterial(
        std::make_shared<eng::Material>("FlashGlow", "Particles/Additive"));
    glow->AddComponent<SetSpawnIgnoreScale>();
    glow->AddComponent<NcDelayActive>()->m_fDelayTime = 0.05f;
    auto* fade = glow->AddComponent<NcShaderParam>();
    fade->m_ShaderParamType = NShaderParamType::Param_Alpha;
    fade->m_ParamName = "_Color";
    fade->m_fDurationTime = 0.2f;
    // Its sparks fly a moment after the glow lights.
    eng::SceneObject* sparks = eng::SceneObject::Create("Sparks", glow);
    sparks->AddComponent<eng::Renderer>()->SetSharedMaterial(
        std::make_shared<eng::Material>("FlashSparks", "Particles/Additive"));
    sparks->AddComponent<NcDelayActive>()->m_fDelayTime = 0.02f;
}

void BuildCastAura(eng::SceneObject& root) {
    root.SetName("CastAura");
    root.AddComponent<eng::Renderer>()->SetSharedMaterial(
        std::make_shared<eng::Material>("CastAura", "Particles/Additive"));
}

std::shared_ptr<const eng::AnimatorController> MakeModelController() {
    using Mode = eng::AnimatorConditionMode;
    auto controller = std::make_shared<eng::AnimatorController>(*NBattleContent::UnitController());
    controller->name = "NSampleHeroController";
    eng::AnimatorLayer& layer = controller->layers.front();
    // The unit's one skill state gives way to a state per skill, each with its cinematic.
    std::erase_if(layer.transitions, [](const eng::AnimatorTransition& transition) {
        return transition.from == "skill" || transition.to == "skill";
    });
    std::erase_if(layer.states, [](const eng::AnimatorState& state) { return state.name == "skill"; });
    for (const SampleSkill& skill : kSkills) {
        eng::AnimatorState state;
        state.name = "skill" + std::to_string(skill.mecanim);
        state.length = skill.seconds;
        auto sync = std::make_shared<NMecanimSyncBehaviour>();
        // The model holds its cinematics as a bundle's prefab holds what it names: they come with it.
        sync->m_Cine = NObjectTemplate{NBattleSampleContent::CinePath(skill.skill), ""};
        state.behaviours.emplace_back(sync);
        auto end = std::make_shared<NMecanimIntegerBehaviour>();
        end->m_MecanimState = NMecanimIntegerBehaviour::NMecanimState::OnExit;
        end->m_ParamName = "skill_Idx";
        end->m_Value = 0;
        state.behaviours.emplace_back(end);
        if (std::find(kMeleeSkills.begin(), kMeleeSkills.end(), skill.skill) != kMeleeSkills.end()) {
            state.behaviours.emplace_back(std::make_shared<NMecanimMeleeBehaviour>());
        }
        if (std::find(kAuraSkills.begin(), kAuraSkills.end(), skill.skill) != kAuraSkills.end()) {
            auto aura = std::make_shared<NMecanimSpawnBehaviour>();
            aura->m_SpawnPrefab = NObjectTemplate{std::string(kCastAuraPath), ""};
            state.behaviours.emplace_back(aura);
        }
        const auto threshold = static_cast<float>(skill.mecanim);
        for (const char* from : {"idle", "run"}) {
            layer.transitions.push_back({from, state.name, {{"skill_Idx", Mode::Equals, threshold}}});
        }
        layer.transitions.push_back({state.name, "idle", {{"skill_Idx", Mode::Equals, 0.0f}}});
        // Played through, the state ends the skill.
        eng::AnimatorTransition through{state.name, "idle", {}};
        through.hasExitTime = true;
        through.exitTime = 1.0f;
        layer.transitions.push_back(std::move(through));
        layer.states.push_back(std::move(state));
    }
    return controller;
}

}  // namespace

std::string NBattleSampleContent::CinePath(int skill) {
    return "bundle/model/hero/cine/skill_" + std::to_string(skill) + ".prefab";
}

std::shared_ptr<const eng::AnimatorController> NBattleSampleContent::ModelController() {
    static const std::shared_ptr<const eng::AnimatorController> controller = MakeModelController();
    return controller;
}

namespace {

// The file name without its folder and extension: "bundle/atlas/item/i5001_icon.png" is "i5001_icon".
std::string SampleAtlasStem(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) {
        name = name.substr(0, dot);
    }
    return std::string(name);
}

constexpr std::string_view kItemAtlasPath = "bundle/atlas/item/ItemAtlas.prefab";
// The item atlas's sprites: every icon the item table names.
// clang-format off
constexpr std::array<std::string_view, 41> kItemAtlasSprites = {
    "icon_amplify_protect", "icon_amplify_reset", "icon_amplify_stone", "icon_armor_01",
    "icon_charm_01", "icon_clear_ticket", "icon_compose_ticket", "icon_crystal",
    "icon_daily_ticket", "icon_devil_01", "icon_devil_pass", "icon_diamond",
    "icon_extract_ticket", "icon_flag", "icon_gloves_01", "icon_gold",
    "icon_hero_essence", "icon_hero_soul", "icon_hero_ticket", "icon_honor", "icon_item_ticket",
    "icon_keep_ticket", "icon_necklace_01", "icon_ore", "icon_potential_crystal",
    "icon_ring_01", "icon_ruby", "icon_rune_ad", "icon_rune_ap",
    "icon_rune_armor", "icon_scales", "icon_scales2", "icon_scales3",
    "icon_seal", "icon_shoes_01", "icon_skill_stone", "icon_stone",
    "icon_sword_01", "icon_sword_02", "icon_transcend_stone", "icon_trophy",
};
// clang-format on

// An icon is a sprite of its own name in its own atlas; an atlas is the object that the sprites name, and the
// item atlas lists its sprites (the other atlases keep no list).
void BuildSampleAtlasEntry(eng::SceneObject& root, std::string_view path) {
    if (path.size() >= 4 && path.substr(path.size() - 4) == ".png") {
        auto* sprite = root.AddComponent<eng::GuiSprite>();
        sprite->SetAtlasName(std::string(path));
        sprite->SetSpriteName(SampleAtlasStem(path));
        root.AddComponent<eng::GuiAtlas>()->SetSprites(eng::SpriteNameList({SampleAtlasStem(path)}));
    } else if (path == kItemAtlasPath) {
        root.AddComponent<eng::GuiAtlas>()->SetSprites(eng::SpriteNameList(
            std::vector<std::string>(kItemAtlasSprites.begin(), kItemAtlasSprites.end())));
    }
}

}  // namespace

void NBattleSampleContent::Register() {
    for (std::string_view path : kAtlasPaths) {
        NObjectTemplate::Register(std::string(path), "",
                                  [path](eng::SceneObject& root) { BuildSampleAtlasEntry(root, path); });
    }
    for (const SampleSkill& skill : kSkills) {
        NObjectTemplate::Register(CinePath(skill.skill), "",
                                  [skill](eng::SceneObject& root) { BuildCine(root, skill); });
    }
    for (std::string_view path : kModelPaths) {
        NObjectTemplate::Register(std::string(path), "",
                                  path == kBladeModelPath ? BuildBladeModel : BuildModel);
        NObjectTemplate::Register(NCardData::LobbyModelPath(std::string(path)), "", BuildModel);
    }
    // Aren's cut-scene controller, which the field's wave cut-scene swaps in for its step: a template whose
    // animator carries it, as the cut-scene table's controller paths come.
    NObjectTemplate::Register("bundle/model/hero/h1001/h1001_cut.controller", "", BuildModel);
    for (const char* path :
         {"bundle/shape/projectile/Proj_MagicBolt.prefab", "bundle/shape/projectile/Proj_WaterOrb.prefab"}) {
        NObjectTemplate::Register(path, "", BuildProjectile);
    }
    NObjectTemplate::Register("bundle/shape/projectile/Proj_Arrow.prefab", "", BuildChainArrow);
    NObjectTemplate::Register("bundle/shape/explosion/Exp_Splash.prefab", "",
                              [](eng::SceneObject& root) { BuildExplosion(root, 1.5f); });
    NObjectTemplate::Register("bundle/shape/explosion/Exp_FireBurst.prefab", "",
                              [](eng::SceneObject& root) { BuildExplosion(root, 4.0f); });
    NObjectTemplate::Register("bundle/shape/explosion/Exp_HolyLight.prefab", "",
                              [](eng::SceneObject& root) { BuildExplosion(root, 8.0f); });
    NObjectTemplate::Register("bundle/shape/explosion/Exp_FireFlash.prefab", "", BuildFlash);
    NObjectTemplate::Register(std::string(kCastAuraPath), "", BuildCastAura);
}
