#include "Engine/Assets/Template.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Blueprint.h"

namespace Engine {
namespace {

std::unique_ptr<Asset> LoadTemplate(const std::filesystem::path& file) {
    return std::make_unique<Template>(file);
}

const PlannedObject& PlanOf(const Template& source) {
    auto& plan = source.Source().plan;
    if (!plan)
        plan = Plan(source);
    return *plan;
}

SceneObject& BuildFrom(const Template& source, Ref<SceneObject> parent) {
    const PlannedObject& plan = PlanOf(source);
    SceneObject& root = Build(plan, parent, false);
    root.SetActive(plan.isActive);
    return root;
}

}  // namespace

REGISTER_ASSET(Template, "scenes", ".xml", LoadTemplate)
REGISTER_ASSET(Template, "templates", ".xml", LoadTemplate)

Template::Template(const std::filesystem::path& file) : blueprint(std::make_unique<Blueprint>(ReadXmlFile(file))) {}

Template::~Template() = default;

SceneObject& Template::Instantiate(Ref<SceneObject> parent) const {
    blueprint->isPlanKept = true;
    return BuildFrom(*this, parent);
}

bool Template::IsPlanned() const {
    return blueprint->plan != nullptr;
}

SceneObject& Template::InstantiateOnce(Ref<SceneObject> parent) const {
    SceneObject& root = BuildFrom(*this, parent);
    if (!blueprint->isPlanKept)
        blueprint->plan.reset();
    return root;
}

void Template::Prepare() const {
    // One that cannot be planned alone may need its parameters. If nothing includes it, Check() says why it failed.
    try {
        PlanOf(*this);
    } catch (const LocatedError&) {  // NOLINT(bugprone-empty-catch)
    }
}

// An included template may count on its parameters and its surroundings, so it is checked where it is used.
void Template::Check() const {
    if (!blueprint->isIncluded)
        Build(PlanOf(*this), {}, true).DestroyImmediately();
}

}  // namespace Engine
