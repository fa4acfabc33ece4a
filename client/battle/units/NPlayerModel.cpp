/*
 * Builds a unit's visible body from model templates and changes how it looks. LoadModelCo fetches
 * a template, BuildModel and AppendModel attach it, and AppendModel fills the lists of models,
 * renderers, colours and shaders that the rest works on. Showing, rim colour, fades, burning and
 * shader swaps all walk those lists, so a request made before a model exists has to wait or be
 * repeated. Fades and burns are small state machines, moved on one step by each update call and
 * sharing one clock and duration. RemoveModel and ClearModel must keep the lists in step with the
 * objects they destroy.
 */
#include "client/battle/units/NPlayer.h"

#include "client/battle/NBattleHooks.h"
#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/battle/NCardManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayerModelInfo.h"
#include "client/battle/units/trails/NGroundPlanRenderer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NItemData.h"
#include "client/gui/NAttachParent.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundlePath.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene3d/Graphics.h"
#include "engine/scene3d/LodGroup.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Renderer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace {

constexpr const char* kTranscendEffPath = "bundle/shape/effect/sceneEff/fx_Transcend.prefab";

// Shaders of the particle and glow effects inside a model: fades and swaps never replace them, and a burn
// fades their alpha instead of dissolving them.
constexpr std::array<std::string_view, 5> kEffectShaders = {"Particles/Additive", "Particles/Alpha Blended",
                                                            "Particles/Multiply", "Nc/Mask Additive Tint",
                                                            "Custom/Transparent Diffuse Effect"};

bool IsEffectShader(std::string_view shader) {
    return std::find(kEffectShaders.begin(), kEffectShaders.end(), shader) != kEffectShaders.end();
}

// A model template is a bundle key; a table path that is absolute or climbs out of the bundle is refused.
std::shared_ptr<const NObjectTemplate> LoadTemplate(std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    if (!NBundlePath::IsSafe(path)) {
        eng::Log::Error("NPlayer: refused the resource path " + std::string(path));
        return nullptr;
    }
    if (auto loaded =
            AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep)) {
        return loaded;
    }
    // Without a loader the built-in templates stand in.
    if (!AssetLoader::sm_Instance) {
        // A loader that is present but has no such asset does not fall through to the built-in
        // templates.
        if (std::optional<NObjectTemplate> builtIn = NObjectTemplate::Find(path)) {
            return std::make_shared<const NObjectTemplate>(std::move(*builtIn));
        }
    }
    return nullptr;
}

// Uses a template of an open bundle at once. A figure built outside a loading step (the lobby's straight
// after the registration, the hero screen's after a transcendence) meets its bundle closed: the loader opens
// it and the template is used when it comes. False, with the warning "WHO PATH cant find.", when no bundle
// will give it (an open bundle that does not list it will not have it later either).
bool WithTemplate(NPlayer& unit, std::string_view path, const char* who,
                  std::function<void(NPlayer&, const NObjectTemplate&)> use) {
    if (std::shared_ptr<const NObjectTemplate> loaded = LoadTemplate(path)) {
        use(unit, *loaded);
        return true;
    }
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    NBundleSource* source = AssetLoader::BundleSource();
    const std::string bundle = loader && source && NBundlePath::IsSafe(path)
                                   ? loader->FindBundle("Assets/" + std::string(path))
                                   : std::string();
    // The bundle name is empty when the loader or the source is absent, the path is refused or no
    // bundle lists it. The test on the name comes first because it guards the source pointer that
    // follows.
    if (bundle.empty() || source->IsLoaded(bundle)) {
        eng::Log::Warning(who + std::string(path) + " cant find.");
        return false;
    }
    // The load may finish after the caller has returned or the unit is gone. The task therefore
    // owns copies of its strings and holds the unit by reference handle, which is checked before
    // use.
    loader->StartTask(loader->Load_Asset<NObjectTemplate>(
                          std::string(path),
                          [self = eng::Ref<NPlayer>(&unit), who = std::string(who), path = std::string(path),
                           use = std::move(use)](std::shared_ptr<const NObjectTemplate> loaded) {
                              if (!loaded) {
                                  eng::Log::Warning(who + path + " cant find.");
                              } else if (NPlayer* player = self.Get()) {
                                  use(*player, *loaded);
                              }
                          },
                          false, true, GameLoad::CachingType::Mortality_LoadStep),
                      who);
    // True means used or on its way: a load that fails later shows up only as a warning in the
    // log.
    return true;
}

// Every active renderer below the object, the object's own included.
std::vector<eng::Renderer*> ActiveRenderers(const eng::SceneObject& object) {
    std::vector<eng::Renderer*> renderers = object.GetComponentsInChildren<eng::Renderer>(false);
    std::erase_if(renderers, [](const eng::Renderer* renderer) { return !renderer->IsActiveAndEnabled(); });
    return renderers;
}

// A colour of the material that carries alpha: "_Color", else "_TintColor", else none.
const char* AlphaColorName(const eng::Material& material) {
    if (material.HasProperty("_Color")) {
        return "_Color";
    }
    if (material.HasProperty("_TintColor")) {
        return "_TintColor";
    }
    return nullptr;
}

// The first colour or shader record of a renderer's object; null without one.
template <class Record>
const Record* FirstRecordOf(const std::vector<Record>& records, const eng::SceneObject* object) {
    auto found = std::find_if(records.begin(), records.end(),
                              [object](const Record& record) { return record.m_BackUpObj.Get() == object; });
    return found == records.end() ? nullptr : &*found;
}

// A material with neither colour property is recorded as white.
eng::Color BackUpColorOf(const eng::Material& material) {
    const char* name = AlphaColorName(material);
    return name ? material.GetColor(name) : eng::Color::White();
}

}  // namespace

// ---- models ----

eng::Task NPlayer::LoadModelCo(std::string modelPath, int cardIdx, bool xNeg, bool forceAdd) {
    if (modelPath.empty()) {
        eng::Log::Error("NPlayer::LoadModel - modelPath is empty");
        co_return;
    }
    // Must be set before the build, since AppendModel and BuildModel both read it to mirror the
    // model.
    m_XNeg = xNeg;
    // A model the loader can give at once is built at once, whether the cache held it or not: the resumable
    // load hands a cached model over in the frame it is asked for and a fresh one frames later, so the frame
    // a unit's animators start (and with them its blows) would follow what earlier scenes left in the cache.
    // Only a model whose bundle is still on its way is waited for.
    std::shared_ptr<const NObjectTemplate> prefab = LoadTemplate(modelPath);
    if (AssetLoader* loader = AssetLoader::sm_Instance.Get();
        !prefab && loader && NBundlePath::IsSafe(modelPath)) {
        auto keep = [this](std::shared_ptr<const NObjectTemplate> loaded) {
            m_LoadedModel = std::move(loaded);
        };
        // Emptied before the wait so that a load which delivers nothing ends in a null template
        // and not in one left from an earlier load.
        m_LoadedModel.reset();
        co_await loader->Load_Asset<NObjectTemplate>(modelPath, keep, false, true,
                                                     GameLoad::CachingType::Mortality_LoadStep);
        prefab = std::move(m_LoadedModel);
    }
    // From here on the load counts as over, even when the template is null and BuildModel attaches
    // nothing.
    m_LoadingModelPath.clear();
    m_LoadingModelCo = {};
    BuildModel(prefab, cardIdx, forceAdd);
}

// m_bRenderCheck is down during the build and stays down when there is no template. SetGrayShader
// reads it to choose between recolouring now and waiting for the model.
void NPlayer::BuildModel(const std::shared_ptr<const NObjectTemplate>& prefab, int cardIdx, bool forceAdd) {
    m_bRenderCheck = false;
    if (!prefab) {
        eng::Log::Warning("NPlayer::BuildPlayer - prefab is null");
        return;
    }
    eng::SceneObject* model = AppendModel(prefab, cardIdx, forceAdd);
    // Mirrored after AppendModel, which writes the final scale itself and would overwrite an
    // earlier flip. A scale of (1.2, 1.2, 1.2) becomes (-1.2, 1.2, 1.2).
    if (m_XNeg && model) {
        eng::Vector3 scale = model->LocalScale();
        scale.x = -scale.x;
        model->SetLocalScale(scale);
    }
    m_bRenderCheck = true;
}

// Attaches one model and registers it. The order matters: pose and layer first, then the model and
// renderer lists, then the steps that walk those lists, such as shader records, rim colour and a
// pending fade. Hiding comes after the listing. Returns null when there is no template or no
// instance could be made.
eng::SceneObject* NPlayer::AppendModel(const std::shared_ptr<const NObjectTemplate>& prefab, int cardIdx,
                                       bool forceAdd) {
    if (!prefab) {
        eng::Log::Warning("NPlayer::AppendModel::prefabObj is null.");
        return nullptr;
    }
    eng::SceneObject* model = AssetLoader::GetModelInst(prefab);
    if (!model) {
        return nullptr;
    }
    // The template's own pose, as its builder made it.
    const eng::Vector3 position = model->LocalPosition();
    const eng::Quaternion rotation = model->LocalRotation();
    eng::Vector3 scale = model->LocalScale();
    model->SetParent(&Owner(), false);
    const NCardData* row = m_CardInst ? m_CardInst->CardData().get() : nullptr;
    if (row) {
        // The scale of the object above the unit is multiplied in, and then the card row's own. A
        // template scale of 1 below a parent of 2 with a row scale of 1.5 ends at 3. Without a
        // card row the template's scale stays as it is.
        if (const eng::SceneObject* parent = Owner().Parent()) {
            const eng::Vector3& outer = parent->LocalScale();
            scale = {scale.x * outer.x, scale.y * outer.y, scale.z * outer.z};
        }
        scale = scale * RowScale(*row);
    }
    model->SetLocalScale(scale);
    const int layer = Owner().Layer();
    model->ForEachInHierarchy([layer](eng::SceneObject& part) {
        // The part named shadowQuad keeps the layer its template gave it.
        if (part.Name() != "shadowQuad") {
            part.SetLayer(layer);
        }
    });
    model->SetLocalPosition(position);
    model->SetLocalRotation(rotation);
    // Zero stands for the unit's own card, and stays zero when the unit has none. FindModel and
    // RemoveModelByCardIdx look the model up by this number.
    if (cardIdx == 0) {
        cardIdx = row ? row->m_CardIndex : 0;
    }
    NPlayerModelInfo* info = model->GetComponent<NPlayerModelInfo>();
    if (!info) {
        info = model->AddComponent<NPlayerModelInfo>();
    }
    info->m_CardIndex = cardIdx;
    if (m_XNeg) {
        // Effects on the weapon mount keep facing the right way on a mirrored body.
        eng::SceneObject* mount = nullptr;
        model->ForEachInHierarchy([&mount](eng::SceneObject& part) {
            if (!mount && part.Name() == "mount0") {
                mount = &part;
            }
        });
        // Only direct children of the first part called mount0 are looked at, and of those only
        // the ones that are particle systems themselves.
        for (int i = 0; mount && i < mount->ChildCount(); ++i) {
            eng::SceneObject* child = mount->GetChild(i);
            if (child->GetComponent<eng::ParticleSystem>()) {
                const eng::Vector3 own = child->LocalScale();
                child->SetLocalScale({-1.0f, own.y, own.z});
                child->SetLocalRotation(child->LocalRotation() *
                                        eng::Quaternion::Euler({0.0f, 180.0f, 0.0f}));
            }
        }
    }
    m_ModelObjList.emplace_back(model);
    // Applies the stored level-of-detail choice to the model just listed; the models already there
    // simply get the same value again.
    SetUseLOD(m_UseLOD);
    // Has to run before the model may be hidden below. A renderer that is inactive at this moment
    // is not listed, and later colour, fade and shader changes would pass it by.
    for (eng::Renderer* renderer : ActiveRenderers(*model)) {
        m_RendererList.emplace_back(renderer);
        if (std::shared_ptr<eng::Material> material = renderer->GetMaterial()) {
            m_BackUpColorList.push_back(
                {eng::Ref<eng::SceneObject>(&renderer->Owner()), BackUpColorOf(*material)});
        }
    }
    // Rebuilds the shader records from the renderer list, so it has to follow the loop that
    // extends that list.
    SetLightShader(false);
    if (const NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        SetRimColor(manager->m_PlayerRimColor, false);
    }
    // A fade requested while the unit had no model is still at its first step, because
    // UpdateFadeModel returns early on an empty list. This call gets it going.
    UpdateFadeModel();
    // A model that joins a hidden unit is hidden as well, unless it is a forced one.
    if (!m_RenderModel && !forceAdd) {
        SetRenderModel(false, false);
    }
    // From now on SetRenderModel shows and hides this model alone, until it is removed or the
    // models are cleared.
    if (forceAdd) {
        m_ForceModel = eng::Ref<eng::SceneObject>(model);
    }
    if (NAiBase* ai = m_Ai.Get()) {
        ai->InitAi();
    }
    if (eng::Animator* animator = model->GetComponent<eng::Animator>()) {
        // Heroes standing side by side do not breathe in step.
        animator->Update(eng::Random::Range(0.0f, 5.0f));
    }
    CreateGroundPlan();
    return model;
}

// The renderer owns the plans, and the unit keeps a plain pointer that may outlive its plan. The
// pointer is therefore only compared with the live list and never followed, and null comes back
// once the plan is gone.
NGroundPlanInfo* NPlayer::GroundPlanInfo() const {
    const NGroundPlanRenderer* plans = NGroundPlanRenderer::sm_Instance.Get();
    if (!plans || !m_GroundPlanInfo) {
        return nullptr;
    }
    for (const std::unique_ptr<NGroundPlanInfo>& info : plans->m_GroundPlanInfoList) {
        if (info.get() == m_GroundPlanInfo) {
            return info.get();
        }
    }
    return nullptr;
}

// Can be called repeatedly: an existing plan is kept, so a second model does not add another.
void NPlayer::CreateGroundPlan() {
    NGroundPlanRenderer* plans = NGroundPlanRenderer::sm_Instance.Get();
    if (!m_UseGroundPlanInfo || GroundPlanInfo() || !plans) {
        return;
    }
    const float radius = GetRadius();
    const int ring = m_TeamFlag == NTeamFlag::Enemy ? 2 : 1;
    // The two radii follow the unit's own: a radius of 0.5 gives 0.8 and 0.6. The second index is
    // 2 for enemies and 1 for other teams.
    m_GroundPlanInfo =
        plans->CreateGroundPlan(this, {0, ring}, {radius + 0.3f, radius + 0.1f},
                                {NGroundPlanRotation::Mathch_Sun, NGroundPlanRotation::Mathch_Forward});
}

void NPlayer::DestroyGroundPlan() {
    if (NGroundPlanInfo* info = GroundPlanInfo()) {
        // The renderer instance must exist at this point, since GroundPlanInfo found the plan in
        // its list.
        NGroundPlanRenderer::sm_Instance->DestroyGroundPlan(info);
    }
    m_GroundPlanInfo = nullptr;
}

// Borrows the model of another card. The path and index are read now, so the task does not depend
// on the card row living on. An empty handle means that nothing was started.
eng::TaskHandle NPlayer::AppendModel(const NCardData* cardData, bool forceAdd) {
    // A unit built off the field (the start dialog's troop, whose worn shape changes begin as its ability is
    // built) shows no model, so a borrowed one has nowhere to load.
    if (!cardData || !Owner().ActiveInHierarchy()) {
        return {};
    }
    const bool successor = m_CardInst && m_CardInst->IsSuccessor();
    std::string path = cardData->GetModelPath(successor);
    const int cardIdx = cardData->m_CardIndex;
    return StartTask(
        [](NPlayer* self, std::string modelPath, int index, bool add) -> eng::Task {
            std::shared_ptr<const NObjectTemplate> prefab = LoadTemplate(modelPath);
            // The model is attached one frame later at the earliest, even when its template was at
            // hand. A caller cannot find it in the list right after this call.
            co_await eng::NextFrame{};
            self->AppendModel(prefab, index, add);
        }(this, std::move(path), cardIdx, forceAdd),
        "AppendModel");
}

bool NPlayer::ExistModel(const eng::SceneObject* modelObj) const {
    return modelObj && std::any_of(m_ModelObjList.begin(), m_ModelObjList.end(),
                                   [modelObj](const eng::Ref<eng::SceneObject>& model) {
                                       return model.Get() == modelObj;
                                   });
}

// Returns the first model carrying the index when several do. Entries whose object is gone are
// skipped.
eng::SceneObject* NPlayer::FindModel(int cardIdx) const {
    for (const eng::Ref<eng::SceneObject>& model : m_ModelObjList) {
        const NPlayerModelInfo* info = model ? model->GetComponent<NPlayerModelInfo>() : nullptr;
        if (info && info->m_CardIndex == cardIdx) {
            return model.Get();
        }
    }
    return nullptr;
}

// An index outside the list is ignored, negative ones included.
void NPlayer::RemoveModel(int atModel) {
    if (atModel >= 0 && atModel < static_cast<int>(m_ModelObjList.size())) {
        RemoveModel(m_ModelObjList[static_cast<std::size_t>(atModel)].Get());
    }
}

// Objects that are not among the unit's models are ignored, null too. This lets
// RemoveModelByCardIdx pass on a failed search unchecked.
void NPlayer::RemoveModel(eng::SceneObject* modelObj) {
    if (!ExistModel(modelObj)) {
        return;
    }
    for (eng::Renderer* renderer : ActiveRenderers(*modelObj)) {
        if (std::shared_ptr<eng::Material> material = renderer->GetMaterial()) {
            const eng::SceneObject* object = &renderer->Owner();
            auto colour = std::find_if(
                m_BackUpColorList.begin(), m_BackUpColorList.end(),
                [object](const NMtrlColorInfo& info) { return info.m_BackUpObj.Get() == object; });
            if (colour != m_BackUpColorList.end()) {
                m_BackUpColorList.erase(colour);
            }
            auto shader = std::find_if(m_BackUpShaderList.begin(), m_BackUpShaderList.end(),
                                       [object, &material](const NMtrlShaderInfo& info) {
                                           return info.m_BackUpObj.Get() == object &&
                                                  info.m_BackUpShader == material->ShaderName();
                                       });
            if (shader != m_BackUpShaderList.end()) {
                m_BackUpShaderList.erase(shader);
            }
        }
        // Taken out of the list before the object is destroyed, so that later walks do not meet
        // this model's renderers.
        std::erase_if(m_RendererList,
                      [renderer](const eng::Ref<eng::Renderer>& listed) { return listed.Get() == renderer; });
    }
    // Without a forced model, SetRenderModel acts on the whole model list again.
    if (m_ForceModel.Get() == modelObj) {
        m_ForceModel.Reset();
    }
    std::erase_if(m_ModelObjList,
                  [modelObj](const eng::Ref<eng::SceneObject>& model) { return model.Get() == modelObj; });
    eng::World::Destroy(modelObj);
}

void NPlayer::RemoveModelByCardIdx(int cardIdx) {
    RemoveModel(FindModel(cardIdx));
}

// Takes the unit back to having no model, ready for a new load. The transcendence aura is left
// alone; BuildTranscendEff replaces that one itself.
void NPlayer::ClearModel() {
    if (NAiBase* ai = m_Ai.Get()) {
        // The animators sit on the models destroyed below, so the AI must not keep them.
        ai->m_Animators.clear();
    }
    DestroyGroundPlan();
    m_ForceModel.Reset();
    // A load still running would otherwise finish later and attach its model to the emptied unit.
    if (m_LoadingModelCo.IsRunning()) {
        m_LoadingModelCo.Stop();
    }
    m_LoadingModelCo = {};
    for (const eng::Ref<eng::SceneObject>& model : m_ModelObjList) {
        if (eng::SceneObject* live = model.Get()) {
            eng::World::Destroy(live);
        }
    }
    m_ModelObjList.clear();
    m_RendererList.clear();
    m_BackUpColorList.clear();
    m_BackUpShaderList.clear();
    // SetGrayShader now waits for the next build instead of running over an empty renderer list.
    m_bRenderCheck = false;
}

// Hangs the card's equipment on the models that are listed at this moment. A null argument means
// the unit's own card.
void NPlayer::BuildMount(const NCardInstance* CardInst) {
    const NCardInstance* card = CardInst ? CardInst : m_CardInst.get();
    if (!card) {
        eng::Log::Warning("BuildMount::m_CardInstance is null.");
        return;
    }
    const NCardData* row = card->CardData().get();
    // A row with m_LockMount set shows no equipment at all.
    if (!row || row->m_LockMount) {
        return;
    }
    for (const std::shared_ptr<NItemInstance>& item : card->EquipList()) {
        const NItemData* itemRow = item ? item->ItemData().get() : nullptr;
        // An item needs both a mount name and an image path to be shown; other items are passed
        // over silently.
        if (itemRow && !itemRow->m_MountName.empty() && itemRow->m_ItemImagePath &&
            !itemRow->m_ItemImagePath->empty()) {
            MountImage(itemRow->m_MountName, *itemRow->m_ItemImagePath);
        }
    }
}

// The mount name is copied into the callback, since the piece may arrive after the caller's text
// is gone. True can also mean that the piece is still loading.
bool NPlayer::MountImage(std::string_view mountName, std::string_view itemImagePath) {
    return WithTemplate(*this, itemImagePath, "NPlayer::MountImage::",
                        [mount = std::string(mountName)](NPlayer& unit, const NObjectTemplate& piece) {
                            unit.MountPiece(piece, mount);
                        });
}

// Each model gets its own copy of the piece, placed on its first active part of that name. Models
// without such a part are skipped.
void NPlayer::MountPiece(const NObjectTemplate& piece, std::string_view mountName) {
    const NCardData* row = m_CardInst ? m_CardInst->CardData().get() : nullptr;
    for (const eng::Ref<eng::SceneObject>& model : m_ModelObjList) {
        if (!model) {
            continue;
        }
        eng::SceneObject* mount = nullptr;
        model->ForEachInHierarchy([&mount, mountName](eng::SceneObject& part) {
            if (!mount && part.ActiveInHierarchy() && part.Name() == mountName) {
                mount = &part;
            }
        });
        if (!mount) {
            continue;
        }
        eng::SceneObject* copy = piece.Instantiate(mount);
        if (!copy) {
            continue;
        }
        copy->SetLocalPosition({0.0f, 0.0f, 0.0f});
        copy->SetLocalRotation(eng::Quaternion{});
        if (row) {
            // The piece's own scale is kept as a factor: 0.5 with a row scale of 2 gives 1.
            copy->SetLocalScale(copy->LocalScale() * RowScale(*row));
        }
    }
}

void NPlayer::BuildTranscendEff(const NCardInstance* cardInst) {
    // The old aura goes before the conditions are checked, so calling this for a card without
    // transcendence simply removes it.
    if (eng::SceneObject* aura = m_TranscendEffObj.Get()) {
        eng::World::Destroy(aura);
    }
    m_TranscendEffObj.Reset();
    const NSession* session = NSession::Existing();
    // No aura for a missing or untranscended card, on the book's detail stage, or while hero scene
    // figures exist.
    if (!cardInst || cardInst->m_CardTranscendence() == 0 ||
        (session && session->CurrentStage() == NSceneStage::SceneStage_BooksDetail) ||
        NBattleHooks::HeroSceneUnits()) {
        return;
    }
    WithTemplate(*this, kTranscendEffPath,
                 "NPlayer::BuildTranscendEff::", [](NPlayer& unit, const NObjectTemplate& prefab) {
                     // A load that comes after the figure was built again replaces the aura built meanwhile.
                     if (eng::SceneObject* old = unit.m_TranscendEffObj.Get()) {
                         eng::World::Destroy(old);
                     }
                     eng::SceneObject* aura = prefab.Instantiate(&unit.Owner());
                     if (!aura) {
                         return;
                     }
                     aura->SetLocalScale({unit.m_XNeg ? -1.0f : 1.0f, 1.0f, 1.0f});
                     aura->SetLocalPosition({0.0f, 0.0f, 0.0f});
                     aura->SetLocalRotation(eng::Quaternion{});
                     if (NAttachParent* attach = aura->GetComponent<NAttachParent>()) {
                         attach->m_AttachObj = eng::Ref<eng::SceneObject>(&unit.Owner());
                     }
                     unit.m_TranscendEffObj = eng::Ref<eng::SceneObject>(aura);
                 });
}

void NPlayer::SetUseLOD(bool useLOD) {
    // Stored as well as applied, because AppendModel passes it on to models that join later.
    m_UseLOD = useLOD;
    for (const eng::Ref<eng::SceneObject>& model : m_ModelObjList) {
        if (!model) {
            continue;
        }
        for (eng::LodGroup* lod : model->GetComponentsInChildren<eng::LodGroup>(true)) {
            lod->SetEnabled(useLOD);
            // Without switching the model shows its full detail.
            lod->ForceLod(useLOD ? -1 : 0);
        }
    }
}

// ---- showing and colour ----

void NPlayer::SetRenderModel(bool renderModel, bool includeAni) {
    m_RenderModel = renderModel;
    // With no model listed, children that carry an animator are taken to be models and are listed
    // from then on.
    if (m_ModelObjList.empty()) {
        for (int i = 0; i < Owner().ChildCount(); ++i) {
            eng::SceneObject* child = Owner().GetChild(i);
            if (child->GetComponent<eng::Animator>()) {
                m_ModelObjList.emplace_back(child);
            }
        }
    }
    auto show = [renderModel, includeAni](eng::SceneObject& model) {
        if (includeAni) {
            if (model.ActiveSelf() != renderModel) {
                model.SetActive(renderModel);
            }
            return;
        }
        for (int i = 0; i < model.ChildCount(); ++i) {
            eng::SceneObject* child = model.GetChild(i);
            if (child->ActiveSelf() != renderModel) {
                child->SetActive(renderModel);
            }
        }
    };
    if (eng::SceneObject* forced = m_ForceModel.Get()) {
        show(*forced);
    } else {
        for (const eng::Ref<eng::SceneObject>& model : m_ModelObjList) {
            if (model) {
                show(*model);
            }
        }
    }
    eng::SceneObject* aura = m_TranscendEffObj.Get();
    // A disabled unit never shows its aura, whatever was asked. In states other than Disable and
    // Enable, aura and ground plan are left as they are.
    if (m_PlayerState == NPlayerState::Disable) {
        if (aura) {
            aura->SetActive(false);
        }
        // A corpse shown again lies in the last pose of its death.
        if (NAiBase* ai = m_Ai.Get()) {
            m_SkipCine = true;
            ai->AniState_Death(true);
            ai->PlayAniState("death", 0, 1.0f);
        }
    } else if (m_PlayerState == NPlayerState::Enable) {
        if (NGroundPlanInfo* plan = GroundPlanInfo()) {
            plan->SetRender(renderModel);
        }
        if (aura) {
            aura->SetActive(renderModel);
        }
    }
}

// Without a model the request is handed to a task that waits for one. On an inactive unit it is
// dropped.
void NPlayer::SetRimColor(const eng::Color& rimColor, bool includeA) {
    if (m_ModelObjList.empty() || m_RendererList.empty()) {
        if (Owner().ActiveInHierarchy()) {
            StartTask(SetRimColorCo(rimColor, includeA), "SetRimColorCo");
        }
        return;
    }
    for (const eng::Ref<eng::Renderer>& renderer : m_RendererList) {
        std::shared_ptr<eng::Material> material = renderer ? renderer->GetMaterial() : nullptr;
        if (!material || !material->HasProperty("_RimColor")) {
            continue;
        }
        eng::Color colour = rimColor;
        // Keeps the alpha the material already has: a rim of (1, 0, 0, 1) on a material with alpha
        // 0.3 is written as (1, 0, 0, 0.3).
        if (!includeA) {
            colour.a = material->GetColor("_RimColor").a;
        }
        material->SetColor("_RimColor", colour);
    }
}

eng::Task NPlayer::SetRimColorCo(eng::Color rimColor, bool includeA) {
    // A model that never comes leaves the colour unset after 128 frames.
    for (int check = 0; check < 128; ++check) {
        if (!m_ModelObjList.empty() && !m_RendererList.empty()) {
            // Both lists are filled here, so this call sets the colour directly and does not start
            // another waiting task.
            SetRimColor(rimColor, includeA);
            co_return;
        }
        co_await eng::EndOfFrame{};
    }
}

// Whatever shader a renderer wears at this moment becomes the one RecoverShader returns to. The
// old records are thrown away, not merged.
void NPlayer::SetLightShader(bool /*recover*/) {
    m_BackUpShaderList.clear();
    for (const eng::Ref<eng::Renderer>& renderer : m_RendererList) {
        std::shared_ptr<eng::Material> material = renderer ? renderer->GetMaterial() : nullptr;
        if (material && !material->ShaderName().empty()) {
            m_BackUpShaderList.push_back(
                {eng::Ref<eng::SceneObject>(&renderer->Owner()), material->ShaderName()});
        }
    }
}

// ---- fades and burn ----

float NPlayer::FadeProgress() const {
    if (m_FadeDuration <= 0.0f) {
        return 1.0f;
    }
    return std::clamp(m_FadeProcTime / m_FadeDuration, 0.0f, 1.0f);
}

void NPlayer::AdvanceFadeTime() {
    m_FadeProcTime += eng::Time::DeltaTime();
}

void NPlayer::SetAlphaAll(float alpha) {
    for (const eng::Ref<eng::Renderer>& renderer : m_RendererList) {
        std::shared_ptr<eng::Material> material = renderer ? renderer->GetMaterial() : nullptr;
        if (!material) {
            continue;
        }
        const char* name = AlphaColorName(*material);
        eng::Color colour = name ? material->GetColor(name) : material->MainColor();
        colour.a = alpha;
        material->SetColor(name ? name : "_Color", colour);
    }
}

// Fading out runs through steps 1 to 3, fading in through 4 to 6, and 0 means idle. A burning unit
// ignores the request, because both effects use the same clock.
void NPlayer::SetFadeModel(bool fadeOut, float fadeDuraion, bool destroySelf) {
    if (m_BurnModelStep > 0) {
        return;
    }
    // A fade already under way is broken off with its shaders restored, so the new one starts from
    // the models' own shaders.
    if (FadeModelStep > 0.0f) {
        RecoverShader();
        FadeModelStep = 0.0f;
    }
    FadeModelStep = fadeOut ? 1.0f : 4.0f;
    m_FadeProcTime = 0.0f;
    m_FadeDuration = fadeDuraion;
    m_FadeDestroySelf = destroySelf;
    UpdateFadeModel();
    // With no duration, all three steps run within this call. A fade out goes from 1 to 2, reaches
    // alpha 0 and step 3, then hides the model and returns to 0.
    if (fadeDuraion <= 0.0f) {
        UpdateFadeModel();
        UpdateFadeModel();
    }
}

// Puts the fade shader on for a while without changing any alpha, through steps 7 to 9. With no
// duration the two updates here end at step 9, so the shaders come back with the next update.
void NPlayer::SetFadeHold(float fadeDuraion) {
    if (m_BurnModelStep > 0) {
        return;
    }
    FadeModelStep = 7.0f;
    m_FadeProcTime = 0.0f;
    m_FadeDuration = fadeDuraion;
    m_FadeDestroySelf = false;
    UpdateFadeModel();
    if (fadeDuraion <= 0.0f) {
        UpdateFadeModel();
    }
}

// Breaks off a fade or hold at whatever point it has reached. Shaders are restored, but visibility
// and colliders stay as the fade left them.
void NPlayer::ClearFade() {
    if (FadeModelStep <= 0.0f) {
        return;
    }
    FadeModelStep = 0.0f;
    m_FadeProcTime = 0.0f;
    RecoverShader();
}

// Handles one step per call. With no model listed nothing moves, not even the clock, so an early
// request waits for its model. The step is a float holding whole numbers, hence the cast.
void NPlayer::UpdateFadeModel() {
    if (m_ModelObjList.empty()) {
        return;
    }
    switch (static_cast<int>(FadeModelStep)) {
        case 1:
            SetFadeShader();
            FadeModelStep = 2.0f;
            break;
        case 2:
            AdvanceFadeTime();
            // Alpha falls as time passes: 0.5 seconds into a fade of 2 gives 0.75.
            SetAlphaAll(1.0f - FadeProgress());
            if (FadeProgress() >= 1.0f) {
                FadeModelStep = 3.0f;
            }
            break;
        // The model is hidden one update after alpha reached 0. Shaders are restored as well, so
        // that it wears its own when shown again.
        case 3:
            if (NAbilityBase* ability = m_Ability.Get()) {
                ability->ShowBuff(false);
            }
            RecoverShader();
            SetRenderModel(false, false);
            FadeModelStep = 0.0f;
            SetCollider(false);
            if (m_FadeDestroySelf) {
                RemoveAfterFade();
            }
            break;
        case 4:
            // Shown first, since an earlier fade out may have hidden the model. The collider and
            // the buffs return only in step 6, when the fade is complete.
            SetRenderModel(true, false);
            SetFadeShader();
            FadeModelStep = 5.0f;
            break;
        case 5:
            AdvanceFadeTime();
            SetAlphaAll(FadeProgress());
            if (FadeProgress() >= 1.0f) {
                FadeModelStep = 6.0f;
            }
            break;
        case 6:
            if (NAbilityBase* ability = m_Ability.Get()) {
                ability->ShowBuff(true);
            }
            RecoverShader();
            FadeModelStep = 0.0f;
            SetCollider(true);
            if (m_FadeDestroySelf) {
                RemoveAfterFade();
            }
            break;
        case 7:
            SetFadeShader();
            FadeModelStep = 8.0f;
            break;
        case 8:
            AdvanceFadeTime();
            if (m_FadeDuration <= 0.0f || FadeProgress() >= 1.0f) {
                FadeModelStep = 9.0f;
            }
            break;
        case 9:
            RecoverShader();
            FadeModelStep = 0.0f;
            break;
        default:
            break;
    }
}

// The Destroy state is set before the side is notified, so the side sees the new state. The object
// goes last, after its buffs and ground plan have been cleared.
void NPlayer::RemoveAfterFade() {
    if (NAbilityBase* ability = m_Ability.Get()) {
        ability->ClearBuffInstALL();
        ability->FlushBuffInst();
    }
    m_PlayerState = NPlayerState::Destroy;
    if (NCardManager* side = GetCardManager()) {
        side->OnNotify_PlayerState(this);
    }
    DestroyGroundPlan();
    eng::World::Destroy(&Owner());
}

void NPlayer::SetFadeShader() {
    const NConstants* constants = NConstants::sm_Instance.Get();
    if (!m_ModelObjList.empty() && !m_RendererList.empty()) {
        if (constants) {
            // Quality 3 and above gets the high variant. The particle and glow shaders are passed
            // as exceptions and stay as they are.
            const std::string& shader = NConfigManager::GragrapicQuality() >= 3
                                            ? constants->InGame_HighTrRimSpecShader
                                            : constants->InGame_TrRimSpecShader;
            SetShader(shader, std::vector<std::string>(kEffectShaders.begin(), kEffectShaders.end()));
        }
        return;
    }
    if (Owner().ActiveInHierarchy()) {
        // With nothing to recolour yet, the attempt is repeated at the end of the frame. This goes
        // on until a renderer is listed or the unit becomes inactive.
        StartTask(SetFadeShaderCo(), "SetFadeShaderCo");
    }
}

eng::Task NPlayer::SetFadeShaderCo() {
    co_await eng::EndOfFrame{};
    SetFadeShader();
}

// Burning reuses the fade's clock and duration, and fade requests are refused while its step is
// above 0. The collider goes off at once, not at the end.
void NPlayer::SetBurnModel(float burnDuraion) {
    m_BurnModelStep = 1;
    m_FadeDuration = burnDuraion;
    m_FadeProcTime = 0.0f;
    UpdateBurnModel();
    SetCollider(false);
}

void NPlayer::UpdateBurnModel() {
    switch (m_BurnModelStep) {
        case 1: {
            const NConstants* constants = NConstants::sm_Instance.Get();
            if (constants && constants->FadeMaterial) {
                for (const eng::Ref<eng::Renderer>& renderer : m_RendererList) {
                    std::shared_ptr<eng::Material> material = renderer ? renderer->GetMaterial() : nullptr;
                    if (!material || IsEffectShader(material->ShaderName())) {
                        continue;
                    }
                    // Each renderer gets its own copy of the dissolve material. Textures and slice
                    // values written to the shared one would show on everything that uses it.
                    auto dissolve = std::make_shared<eng::Material>(*constants->FadeMaterial);
                    dissolve->SetTexture("_MainTex", material->GetTexture("_MainTex"));
                    dissolve->SetColor(dissolve->HasProperty("_Color") || !dissolve->HasProperty("_TintColor")
                                           ? "_Color"
                                           : "_TintColor",
                                       eng::Color::White());
                    renderer->SetSharedMaterial(dissolve);
                }
            }
            m_BurnModelStep = 2;
            break;
        }
        case 2: {
            AdvanceFadeTime();
            const float p = FadeProgress();
            for (const eng::Ref<eng::Renderer>& renderer : m_RendererList) {
                std::shared_ptr<eng::Material> material = renderer ? renderer->GetMaterial() : nullptr;
                if (!material) {
                    continue;
                }
                // Effects fade while bodies dissolve. After 1.5 seconds of 2, p is 0.75: effect
                // alpha is 0.25 and the slice amount, or failing that the cutoff, is 0.75.
                if (IsEffectShader(material->ShaderName())) {
                    if (const char* name = AlphaColorName(*material)) {
                        eng::Color colour = material->GetColor(name);
                        colour.a = 1.0f - p;
                        material->SetColor(name, colour);
                    }
                } else if (material->HasProperty("_SliceAmount")) {
                    material->SetFloat("_SliceAmount", p);
                } else if (material->HasProperty("_Cutoff")) {
                    material->SetFloat("_Cutoff", p);
                }
            }
            if (p >= 1.0f) {
                m_BurnModelStep = 3;
            }
            break;
        }
        // Runs one update after the dissolve is complete, and ends the burn by destroying the
        // unit's whole object.
        case 3:
            SetRenderModel(false, false);
            m_BurnModelStep = 0;
            eng::World::Destroy(&Owner());
            break;
        default:
            break;
    }
}

// ---- shaders ----

bool NPlayer::KeepsShader(const eng::Renderer& renderer) const {
    return renderer.Owner().Layer() == 0 && Owner().Layer() == 0;
}

// Checks that the shader is supported before passing on; the overload that takes a list does not.
void NPlayer::SetShader(std::string_view shaderName, std::string_view exceptShaderName) {
    if (!eng::Graphics::IsShaderSupported(shaderName)) {
        return;
    }
    std::vector<std::string> except;
    if (!exceptShaderName.empty()) {
        except.emplace_back(exceptShaderName);
    }
    SetShader(shaderName, except);
}

void NPlayer::SetShader(std::string_view shaderName, const std::vector<std::string>& exceptShaderNameList) {
    if (shaderName.empty()) {
        return;
    }
    m_ShaderName = std::string(shaderName);
    for (const eng::Ref<eng::Renderer>& renderer : m_RendererList) {
        std::shared_ptr<eng::Material> material = renderer ? renderer->GetMaterial() : nullptr;
        if (!material || KeepsShader(*renderer)) {
            continue;
        }
        // Exceptions are matched against the shader worn now, not the recorded one.
        const std::string& current = material->ShaderName();
        if (std::find(exceptShaderNameList.begin(), exceptShaderNameList.end(), current) !=
            exceptShaderNameList.end()) {
            continue;
        }
        if (current != shaderName) {
            material->SetShaderName(std::string(shaderName));
        }
    }
}

// A unit whose model is still being built turns gray as soon as it is ready.
void NPlayer::SetGrayShader() {
    if (m_bRenderCheck) {
        StartGrayShader();
    } else {
        StartTask(StartGrayShaderCo(), "StartGrayShaderCo");
    }
}

void NPlayer::StartGrayShader() {
    const NConstants* constants = NConstants::sm_Instance.Get();
    if (!constants) {
        return;
    }
    // Pairs of a shader and its gray version. The high and the plain opaque shaders share the same
    // gray one, and a shader not listed here stays as it is.
    const std::pair<const std::string*, const std::string*> gray[] = {
        {&constants->InGame_HighRimSpec, &constants->InGame_HighGrayRimSpec},
        {&constants->InGame_HighRimSpecCut, &constants->InGame_HighGrayRimSpecCut},
        {&constants->InGame_HighTrRimSpecShader, &constants->InGame_HighGrayTrRimSpecShader},
        {&constants->InGame_RimSpec, &constants->InGame_HighGrayRimSpec},
        {&constants->InGame_RimSpecCut, &constants->InGame_HighGrayRimSpecCut},
    };
    for (const eng::Ref<eng::Renderer>& renderer : m_RendererList) {
        std::shared_ptr<eng::Material> material = renderer ? renderer->GetMaterial() : nullptr;
        if (!material || KeepsShader(*renderer)) {
            continue;
        }
        for (const auto& [from, to] : gray) {
            if (!from->empty() && material->ShaderName() == *from) {
                material->SetShaderName(*to);
                // One swap per renderer: going on could match the new name against a later pair.
                break;
            }
        }
    }
}

eng::Task NPlayer::StartGrayShaderCo() {
    while (!m_bRenderCheck) {
        co_await eng::EndOfFrame{};
    }
    StartGrayShader();
}

// Undoes fade and gray swaps alike by returning each renderer to its recorded shader. Renderers
// without a record keep what they wear, and m_SkipRecoverShader turns the whole step off.
void NPlayer::RecoverShader() {
    if (m_SkipRecoverShader) {
        return;
    }
    m_ShaderName.clear();
    for (const eng::Ref<eng::Renderer>& renderer : m_RendererList) {
        std::shared_ptr<eng::Material> material = renderer ? renderer->GetMaterial() : nullptr;
        if (!material || material->ShaderName().empty()) {
            continue;
        }
        const NMtrlShaderInfo* record = FindBackUpShader(&renderer->Owner());
        if (record && !record->m_BackUpShader.empty() && material->ShaderName() != record->m_BackUpShader) {
            material->SetShaderName(record->m_BackUpShader);
        }
    }
}

const NPlayer::NMtrlColorInfo* NPlayer::FindBackUpColor(const eng::SceneObject* object) const {
    return FirstRecordOf(m_BackUpColorList, object);
}

// The result points into the record list, so it must be used before that list is next changed.
const NPlayer::NMtrlShaderInfo* NPlayer::FindBackUpShader(const eng::SceneObject* object) const {
    return FirstRecordOf(m_BackUpShaderList, object);
}
