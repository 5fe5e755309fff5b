/*
 * Makes the drawing components known to the type registry and steps the animated ones in game
 * time. RegisterRenderTypes registers the enums and the burst struct, then the Renderer base, then
 * the components built on it, and last the loaders that turn an asset path into a material or
 * model. InstallRender is separate and only adds a phase hook, so types can be registered without
 * anything being stepped.
 */
#include "platform/render/RenderModule.h"

#include "platform/core/Time.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {
namespace {

constexpr int kAnimateOrder = 400;

// The numbers have to equal the enumerators' values: ParticleShape declares Sphere, then Cone, so
// they are 0 and 1. Reordering the enum alone would give data the wrong shape.
void RegisterEnums(TypeRegistry& r) {
    r.Enum<PrimitiveType>("PrimitiveType", {{"cube", 0}, {"sphere", 1}, {"capsule", 2}, {"cylinder", 3},
                                            {"plane", 4}, {"quad", 5}});
    r.Enum<ParticleShape>("ParticleShape", {{"Sphere", 0}, {"Cone", 1}});
    r.Enum<SimulationSpace>("SimulationSpace", {{"Local", 0}, {"World", 1}});
    r.Enum<TextAlignment>("TextAlignment", {{"Left", 0}, {"Center", 1}, {"Right", 2}});
    // A struct rather than an enum, but registered here so that it is known before ParticleSystem
    // names its bursts field.
    r.Struct<ParticleBurst>("ParticleBurst").Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void RegisterParticleSystem(TypeRegistry& r) {
    using P = ParticleSystem;
    // The strings are the names data uses, so renaming one here breaks existing data. The cast
    // picks the Stop without arguments, since the name is overloaded.
    r.Type<P>("ParticleSystem")
        .Base<Renderer>()
        .Field("duration", &P::duration)
        .Field("loop", &P::loop)
        .Field("playOnAwake", &P::playOnAwake)
        .Field("startLifetime", &P::startLifetime)
        .Field("startSpeed", &P::startSpeed)
        .Field("startSize", &P::startSize)
        .Field("startColor", &P::startColor)
        .Field("gravityModifier", &P::gravityModifier)
        .Field("maxParticles", &P::maxParticles)
        .Field("simulationSpace", &P::simulationSpace)
        .Field("rateOverTime", &P::rateOverTime)
        .Field("bursts", &P::bursts)
        .Field("shape", &P::shape)
        .Field("shapeAngle", &P::shapeAngle)
        .Field("shapeRadius", &P::shapeRadius)
        .Field("collisionEnabled", &P::collisionEnabled)
        .Method("Play", &P::Play)
        .Method("Stop", static_cast<void (P::*)()>(&P::Stop))
        .Method("Clear", &P::Clear)
        .Method<int>("Emit", &P::Emit);
}

void RegisterLinesAndText(TypeRegistry& r) {
    r.Type<LineRenderer>("LineRenderer")
        .Base<Renderer>()
        .Field("positions", &LineRenderer::positions)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
    // emitting is a plain field here, whereas ParticleSystem keeps that state private and changes
    // it through Play and Stop.
    r.Type<TrailRenderer>("TrailRenderer")
        .Base<Renderer>()
        .Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Method("Clear", &TrailRenderer::Clear);
    r.Type<TextMesh>("TextMesh")
        .Base<Renderer>()
        .Field("text", &TextMesh::text)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("lineSpacing", &TextMesh::lineSpacing)
        .Field("anchor", &TextMesh::anchor)
        .Field("alignment", &TextMesh::alignment)
        .Field("fontStyle", &TextMesh::fontStyle)
        .Field("color", &TextMesh::color)
        .Field("richText", &TextMesh::richText);
}

}  // namespace

void RegisterRenderTypes(TypeRegistry& registry) {
    RegisterEnums(registry);
    // Both names lead to the same getter and setter. Going through SetSharedMaterial also clears
    // the ownership flag, and reading does not make the private copy that Renderer::material()
    // would.
    registry.Type<Renderer>("Renderer")
        .Property<std::shared_ptr<Material>>("material", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial)
        .Property<std::shared_ptr<Material>>("sharedMaterial", &Renderer::sharedMaterial,
                                             &Renderer::SetSharedMaterial)
        .Field("sortingOrder", &Renderer::sortingOrder);
    // When model is set, Collect ignores mesh and draws the model's parts.
    registry.Type<MeshRenderer>("MeshRenderer")
        .Base<Renderer>()
        .Field("mesh", &MeshRenderer::mesh)
        .Field("model", &MeshRenderer::model);
    registry.Type<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    RegisterParticleSystem(registry);
    RegisterLinesAndText(registry);
    Assets::RegisterLoader<Material>([](const nlohmann::json& doc, const std::string& path) {
        // A null document is reported as a missing material under its full path: "materials/prop"
        // becomes data/materials/prop.json.
        if (doc.is_null()) throw DataError("data/" + path + ".json", "", "", "no such material");
        return Material::FromJson(doc, path);
    });
    // Models are binary files: "models/bag" is data/models/bag.glb.
    Assets::RegisterLoader<Model>([](const nlohmann::json&, const std::string& path) {
        // The JSON document is unused for a model, so the loader looks for the .glb itself and
        // reports a missing one before the reader starts.
        if (!Assets::Exists(path, ".glb")) throw DataError("data/" + path + ".glb", "", "", "no such model");
        return Model::LoadGlb(Assets::FilePath(path, ".glb"), path);
    });
}

void InstallRender(Engine& engine) {
    engine.AddPhaseHook(Phase::Animate, kAnimateOrder, [] {
        // Time::deltaTime is read inside the hook, so each run uses the value current at that
        // moment.
        ParticleSystem::SimulateAll(Time::deltaTime);
        TrailRenderer::AdvanceAll(Time::deltaTime);
    });
}

}  // namespace platform
