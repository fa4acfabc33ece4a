/*
 * Runs the guild scene: it polls the guild's data, picks the main screen by membership, aims the
 * camera and shows war effects at the castle's gates. RegisterScene has to run before the scene is
 * loaded; its builder creates the manager, the camera and the castle and hands the manager the
 * anchors and effect templates used later. SetCameraToGate looks the anchors up by gate number.
 * SetGateEff replaces the gate effects when the guild or the attacked gate changes and remembers
 * that pair, which the effect helpers do not touch. In the effect and marker lists gate n sits at
 * index n - 1.
 */
#include "client/guild/NRtGuildManager.h"

#include "client/base/NClientPaths.h"
#include "client/app/NMainCamera.h"
#include "client/guild/NSceneGuildRootGui.h"
#include "client/guild/NSceneNoneGuildRootGui.h"
#include "client/guild/lobby/NGuildLobby.h"
#include "client/guild/lobby/NGuildLobbyTemplates.h"
#include "client/guild/war/NGuildDeckManager.h"
#include "client/guild/war/NGuildWarTemplates.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/ParticleSystem.h"

void NRtGuildManager::Awake() {
    NGuildManager::Awake();
    sm_Instance = eng::Ref<NRtGuildManager>(this);
    m_GateDestroyEffList = {};
}

void NRtGuildManager::Start() {
    NGuildManager::Start();
    m_GuildLobbyIdx = -1;
    NSession* session = NSession::Existing();
    // Without a session nothing is sent, and the dirty flag is not touched here either way.
    if (session && NCardTroopInven::DirtyFlag()) {
        session->StartTask(session->Process_CardInvenInfo());
    }
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (guild && guild->ExistGuild()) {
        guild->Request_GuildMyInfoUpdate(false);
        Request_Infos();
    }
    SetCameraToGate(NGuildGate::GateNone);
}

void NRtGuildManager::Update() {
    NGuildManager::Update();
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (!guild) {
        return;
    }
    // This runs every frame, so the requests have to limit themselves. The player's own guild info
    // is asked for even without a guild; attendance and member notices need one.
    guild->Request_GuildMyInfoUpdate(false);
    if (guild->ExistGuild()) {
        guild->Request_Guild_AttendenceAndRewardInfo(false);
        guild->Request_GuildMemberNotify();
    }
}

void NRtGuildManager::OnDestroy() {
    NGuildManager::OnDestroy();
    // Another manager may already have taken the static reference in its Awake; clearing it
    // without this check would lose that one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NRtGuildManager::Request_Infos() {
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    // Start has already checked for a guild, but the method is public, so the check is repeated
    // for other callers.
    if (!guild || !guild->ExistGuild()) {
        return;
    }
    guild->Request_GuildLabInfo(false, NGuildLaboratory::Max);
    guild->Request_GuildSkillInfo(false, 0);
    guild->Request_GuildTrainingInfo(false);
}

void NRtGuildManager::SetMainGui() {
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (guild && guild->ExistGuild()) {
        NManagerBase::SetMainGui();
        return;
    }
    // The old screen is destroyed and its reference dropped before a new one is made, so an empty
    // path leaves no main screen at all rather than the member's one.
    if (eng::SceneObject* old = m_MainGui.Get()) {
        eng::World::Destroy(old);
    }
    m_MainGui.Reset();
    if (!m_NoneGuildMenberGuiPath.empty()) {
        // The path argument selects the inherited overload. This override takes no argument, so
        // the call does not come back here.
        m_MainGui = eng::Ref<eng::SceneObject>(SetMainGui(std::string_view(m_NoneGuildMenberGuiPath)));
    }
}

void NRtGuildManager::SetCameraToGate(NGuildGate gate) {
    NMainCamera* camera = m_MainCam.Get();
    if (!camera) {
        return;
    }
    // Slot 0 is the default view and slots 1 to 4 are the gates, so the gate's number is the
    // index. The table holds pointers to the members and so reads the anchors as they are at this
    // call.
    const std::array<std::pair<const eng::Ref<eng::SceneObject>*, const eng::Ref<eng::SceneObject>*>, 5>
        views{{
            {&m_CamDefPos, &m_CamDefTar},
            {&m_CamGate1Pos, &m_CamGate1Tar},
            {&m_CamGate2Pos, &m_CamGate2Tar},
            {&m_CamGate3Pos, &m_CamGate3Tar},
            {&m_CamGate4Pos, &m_CamGate4Tar},
        }};
    const int index = static_cast<int>(gate);
    // The range is checked on the signed number: cast to an unsigned index first, -1 would become
    // a huge value.
    if (index < 0 || index >= static_cast<int>(views.size())) {
        return;
    }
    const eng::SceneObject* position = views[static_cast<std::size_t>(index)].first->Get();
    const eng::SceneObject* target = views[static_cast<std::size_t>(index)].second->Get();
    if (position && target) {
        camera->SetCameraMove(position->Position(), target->Position(), false, 0.0f);
    }
}

void NRtGuildManager::SetGateEff(std::uint64_t guildSeq) {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds) {
        return;
    }
    // Sequence 0 stands for no guild: the lookup is skipped and the null result leads into the
    // clearing branch.
    const std::shared_ptr<NGuildInstance> guild = guildSeq != 0 ? guilds->Find_GuildInst(guildSeq) : nullptr;
    if (!guild || guild->War_State() != NGuildWarState::War) {
        ClearGateDestroyEff();
        ClearGateBattleEff();
        // The pair has to be forgotten along with the effects. Otherwise a later call for the same
        // guild and gate would return early and show nothing.
        m_GateEff_GuildSeq = 0;
        m_GateEff_GuildGate = NGuildGate::GateNone;
        return;
    }
    const NGuildCastleInstance* castle = guild->GuildCastleInst.get();
    // Without castle data both the effects shown and the remembered pair stay, so a later call can
    // still do the work.
    if (!castle) {
        return;
    }
    const int first = castle->GetAttackEnableGateIdx();
    const auto gate = static_cast<NGuildGate>(first);
    // A number below 1 names no gate, and the current effects stay. The same guild with the same
    // gate also ends here, so repeated calls do not restart the effects.
    if (first < 1 || (gate == m_GateEff_GuildGate && guildSeq == m_GateEff_GuildSeq)) {
        return;
    }
    ClearGateDestroyEff();
    ClearGateBattleEff();
    m_GateEff_GuildGate = gate;
    m_GateEff_GuildSeq = guildSeq;
    CreateGateBattleEff(gate);
    const std::int64_t max = castle->GetGateHPMax(gate);
    // The test on max comes first to avoid a division by zero. The limit is strict: 499 of 1000
    // gives 0.499 and lights the fire, 500 of 1000 gives 0.5 and does not.
    if (max > 0 && static_cast<float>(castle->GetGateHP(gate)) / static_cast<float>(max) < 0.5f) {
        CreateGateFireEff(gate);
    }
    // The search goes from the last gate back to the first and stops at the first one with no hit
    // points. With gates 1 and 2 at 0 it stops at 2, and that single call covers gate 1 as well;
    // going on would only rebuild the effects.
    for (int fallen = static_cast<int>(NGuildGate::GateRoom);
         fallen >= static_cast<int>(NGuildGate::GateDoor); --fallen) {
        if (castle->GetGateHP(static_cast<NGuildGate>(fallen)) == 0) {
            CreateGateDestroyEff(static_cast<NGuildGate>(fallen));
            break;
        }
    }
}

namespace {

// A new effect from the gate's template (gate 1 at index 0), or none.
eng::SceneObject* MakeGateEffect(const std::vector<std::optional<NObjectTemplate>>& templates, int index) {
    // Callers pass the gate's number minus one, so gate 0 arrives as -1 and gives null instead of
    // a read outside the list.
    if (index < 0 || static_cast<std::size_t>(index) >= templates.size() ||
        !templates[static_cast<std::size_t>(index)]) {
        return nullptr;
    }
    return templates[static_cast<std::size_t>(index)]->Instantiate();
}

// An empty reference is passed over, so an effect may be cleared twice.
void DestroyGateEffect(eng::Ref<eng::SceneObject>& effect) {
    if (eng::SceneObject* shown = effect.Get()) {
        eng::World::Destroy(shown);
    }
    effect.Reset();
}

}  // namespace

void NRtGuildManager::CreateGateBattleEff(NGuildGate gate) {
    // The old object is destroyed first; overwriting the reference alone would leave it in the
    // scene with nothing to remove it by.
    DestroyGateEffect(m_GateBattleEffObj);
    m_GateBattleEffObj =
        eng::Ref<eng::SceneObject>(MakeGateEffect(m_GateBattleTemplates, static_cast<int>(gate) - 1));
}

void NRtGuildManager::CreateGateFireEff(NGuildGate gate) {
    DestroyGateEffect(m_GateFireEffObj);
    m_GateFireEffObj =
        eng::Ref<eng::SceneObject>(MakeGateEffect(m_GateFireTemplates, static_cast<int>(gate) - 1));
}

void NRtGuildManager::CreateGateDestroyEff(NGuildGate gate) {
    ClearGateDestroyEff();
    const int last = static_cast<int>(gate);
    // Gate 2 gives last = 2 and fills slots 0 and 1, the effects of gates 1 and 2. The size check
    // keeps a larger number inside the four slots, and a missing template leaves its slot empty.
    for (int i = 0; i < last && static_cast<std::size_t>(i) < m_GateDestroyEffList.size(); ++i) {
        m_GateDestroyEffList[static_cast<std::size_t>(i)] =
            eng::Ref<eng::SceneObject>(MakeGateEffect(m_GateDestroyTemplates, i));
    }
}

void NRtGuildManager::ClearGateDestroyEff() {
    for (eng::Ref<eng::SceneObject>& effect : m_GateDestroyEffList) {
        DestroyGateEffect(effect);
    }
}

void NRtGuildManager::ClearGateBattleEff() {
    DestroyGateEffect(m_GateBattleEffObj);
    DestroyGateEffect(m_GateFireEffObj);
}

void NRtGuildManager::OnNotify_SimpleTap(eng::SceneObject* /*pickedObject*/) {
    // The picked object plays no part: a tap leads back to the default view whatever it hit.
    SetCameraToGate(NGuildGate::GateNone);
}

namespace {

// The castle's gates stand along the scene's depth axis, gate 1 nearest; the camera views each from above
// and in front, and the default view takes in the whole castle.
eng::Vector3 GatePosition(int gate) {
    // Gate 1 stands at depth 20 and gate 4 at 80. Effects, camera anchors and markers all take
    // their place from here, so a change moves them together.
    return {0.0f, 0.0f, 20.0f * static_cast<float>(gate)};
}

// The position is relative to the parent, so moving the castle moves its anchors. The gate effects
// are instantiated with no parent given and would not follow.
eng::Ref<eng::SceneObject> Anchor(eng::SceneObject& parent, const std::string& name, const eng::Vector3& at) {
    eng::SceneObject* anchor = eng::SceneObject::Create(name, &parent);
    anchor->SetLocalPosition(at);
    return eng::Ref<eng::SceneObject>(anchor);
}

// One effect template per gate and kind ("bundle/shape/effect/guild/Gate<Kind>_<gate>.prefab"), placed at its
// gate.
std::vector<std::optional<NObjectTemplate>> RegisterGateEffects(const std::string& kind) {
    std::vector<std::optional<NObjectTemplate>> effects;
    for (int gate = 1; gate <= 4; ++gate) {
        const std::string path =
            "bundle/shape/effect/guild/Gate" + kind + "_" + std::to_string(gate) + ".prefab";
        // The gate is captured by value because the builder can run after this loop has ended.
        NObjectTemplate::Register(path, "Default", [gate](eng::SceneObject& root) {
            root.SetLocalPosition(GatePosition(gate));
            root.AddComponent<eng::ParticleSystem>()->SetLoop(true);
        });
        // Looked up right after it is registered, and in gate order, so that the list index is the
        // gate's number minus one.
        effects.push_back(NObjectTemplate::Find(path));
    }
    return effects;
}

}  // namespace

void NRtGuildManager::RegisterScene() {
    NSceneGuildRootGui::RegisterTemplate();
    NSceneNoneGuildRootGui::RegisterTemplate();
    NGuildLobbyTemplates::Register();
    NGuildWarTemplates::Register();
    NGuildDeckManager::RegisterScene();
    const auto battle = RegisterGateEffects("Battle");
    const auto fire = RegisterGateEffects("Fire");
    const auto destroy = RegisterGateEffects("Destroy");
    // The template lists are captured by value: the scene can be built long after RegisterScene
    // has returned and its locals are gone.
    eng::SceneManager::Register(kScenePath, [battle, fire, destroy](eng::Scene&) {
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        eng::SceneObject* object = eng::SceneObject::Create("NRtGuildManager");
        auto* manager = object->AddComponent<NRtGuildManager>();
        // The fields are filled after AddComponent has returned, so code running inside that call
        // cannot count on them.
        manager->m_SessionPath = NClientPaths::kSessionPath;
        manager->m_MainGuiPath = NSceneGuildRootGui::kPath;
        manager->m_NoneGuildMenberGuiPath = NSceneNoneGuildRootGui::kPath;
        eng::SceneObject* camera = eng::SceneObject::Create("MainCamera");
        camera->SetTag("MainCamera");
        camera->AddComponent<eng::Camera>()->SetDepth(-1.0f);
        manager->m_MainCam = eng::Ref<NMainCamera>(camera->AddComponent<NMainCamera>());
        eng::SceneObject* castle = eng::SceneObject::Create("Castle");
        auto* lobby = castle->AddComponent<NGuildLobby>();
        manager->m_GuildLobby = eng::Ref<NGuildLobby>(lobby);
        manager->m_CamDefPos = Anchor(*castle, "CamDefPos", {0.0f, 60.0f, -40.0f});
        // Depth 50 is the middle between gate 1 at 20 and gate 4 at 80.
        manager->m_CamDefTar = Anchor(*castle, "CamDefTar", {0.0f, 0.0f, 50.0f});
        std::array<std::pair<eng::Ref<eng::SceneObject>*, eng::Ref<eng::SceneObject>*>, 4> gates{{
            {&manager->m_CamGate1Pos, &manager->m_CamGate1Tar},
            {&manager->m_CamGate2Pos, &manager->m_CamGate2Tar},
            {&manager->m_CamGate3Pos, &manager->m_CamGate3Tar},
            {&manager->m_CamGate4Pos, &manager->m_CamGate4Tar},
        }};
        for (int gate = 1; gate <= 4; ++gate) {
            // For gate 1, at depth 20, the camera stands at height 12 and depth 4 and looks at the
            // gate's foot; the marker floats at height 6.
            const eng::Vector3 at = GatePosition(gate);
            const std::string number = std::to_string(gate);
            *gates[static_cast<std::size_t>(gate - 1)].first =
                Anchor(*castle, "CamGate" + number + "Pos", at + eng::Vector3{0.0f, 12.0f, -16.0f});
            *gates[static_cast<std::size_t>(gate - 1)].second =
                Anchor(*castle, "CamGate" + number + "Tar", at);
            eng::Ref<eng::SceneObject> marker =
                Anchor(*castle, "GateMarker" + number, at + eng::Vector3{0.0f, 6.0f, 0.0f});
            // Manager and lobby get the same marker in the same order, so an index means the same
            // gate in both lists.
            manager->m_GateMarkerList.push_back(marker);
            lobby->m_GateMark.push_back(marker);
        }
        manager->m_GateBattleTemplates = battle;
        manager->m_GateFireTemplates = fire;
        manager->m_GateDestroyTemplates = destroy;
    });
}
