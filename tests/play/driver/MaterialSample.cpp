/*
 * Shows material parameters being blended, on two quads that share one mesh but not their
 * material. OnCreate builds the mesh, the materials and the target parameters, which must all be
 * ready before its first call of Blend, and then the objects and the panel's skin. Blend rewrites
 * `edited` from `plain` and the targets for a given weight. OnGUI describes that state from the
 * same fields and calls Blend from its button.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Gui/Gui.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Gpu/Shader.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "QZR/Rendering/MaterialParameter.h"
#include "QZR/Rendering/TempMesh.h"
#include "QZR/UI/EnhancedGUI.h"

#include <vector>

namespace Play {

namespace Gui = Engine::Gui;
using QZR::MaterialParameter;

// One edited quad drawn twice: on the left with its material as it stands, on the right with a copy that the
// parameters are blended into by `Blend`; below, a panel in the debug styles tells the parameters and what the
// right-hand material holds. Its button plays the blend to its end and back.
class MaterialSample : public Engine::Behaviour {
public:
    // 0 is the plain look, 1 the parameters' own; the keyword switches at one half, and the disc is cut from there on.
    void Blend(float newWeight) {
        weight = newWeight;
        for (const MaterialParameter& target : targets) {
            // Starts from `plain`, which Blend leaves unchanged, and not from `edited`, so
            // repeated calls do not add up. At weight 0.25 the sum is 0.75 of the plain value and
            // 0.25 of the target.
            const MaterialParameter from(target, plain);
            MaterialParameter blended = from.Zero();
            blended.Add(from, 1 - weight);
            blended.Add(target, weight);
            blended.SetMaterial(edited);
        }
    }

private:
    void OnCreate() override {
        // The corners go bottom left, top left, top right, bottom right, and the texture
        // coordinates and colours follow the same order. The two triangles share the diagonal from
        // corner 0 to corner 2.
        quad.vertices = {Base::Vec3(-1.1f, -1.2f, 0), Base::Vec3(-1.3f, 1.1f, 0), Base::Vec3(1.2f, 1.3f, 0),
                         Base::Vec3(0.9f, -0.9f, 0)};
        quad.uv = {Base::Vec2(0, 0), Base::Vec2(0, 1), Base::Vec2(1, 1), Base::Vec2(1, 0)};
        quad.triangles = {0, 1, 2, 0, 2, 3};
        const std::array<const char*, 4> corners{"#FFC93C", "#4FD8FF", "#B878FF", "#4CD964"};
        for (size_t index = 0; index < corners.size(); ++index)
            quad.colors32[index] = Base::Color32::From(Base::Color::Parse(corners[index]));
        quad.UpdateMesh();

        // Both materials get the same settings, so any difference between them comes from Blend
        // alone.
        for (Engine::Material* material : {&plain, &edited}) {
            material->shader = &Engine::Assets::Load<Engine::Shader>("Unlit");
            material->doubleSided = true;
            // What the disc leaves must show the sky through it.
            material->blend = Engine::Blend::Transparent;
        }
        targets = {Parameter("_Color", MaterialParameter::EPameterType::Color),
                   Parameter("_Steps", MaterialParameter::EPameterType::Int),
                   Parameter("FIGURE", MaterialParameter::EPameterType::Keyword),
                   Parameter("_Dot", MaterialParameter::EPameterType::Float)};
        // The indices follow the order of the list above, and each parameter gets the value field
        // that matches its type.
        targets[0].colorValue = Base::Color::Parse("#FF5A6E");
        targets[1].intValue = 12;
        targets[2].keywordValue = true;
        targets[3].floatValue = 1;
        Blend(0);

        const std::array<std::tuple<const char*, float, Engine::Material*>, 2> sides{
            {{"plainQuad", -1.6f, &plain}, {"editedQuad", 1.6f, &edited}}};
        for (const auto& [name, x, material] : sides) {
            Engine::SceneObject& object = Engine::SceneObject::Create(name, &Owner());
            object.SetLocalPosition({x, 0, 0});
            auto& renderer = object.Add<Engine::MeshRenderer>();
            renderer.mesh = quad.Mesh();
            // The renderer points at the member, so later changes by Blend reach the quad without
            // setting the material again.
            renderer.material = material;
        }

        panelSkin.fontSize = 17;
        panelSkin.label = Gui::Skin::Default().label;
        panelSkin.label.padding = {18, 18, 3, 3};
        panelSkin.button = Gui::Skin::Default().button;
        panelSkin.button.margin = {16, 16, 6, 4};
        panelSkin.box = Gui::Skin::Default().box;
        panelSkin.box.rounding = 16;
    }

    static MaterialParameter Parameter(std::string name, MaterialParameter::EPameterType type) {
        MaterialParameter parameter;
        parameter.name = std::move(name);
        parameter.parameterType = type;
        return parameter;
    }

    void OnGUI() override {
        namespace Layout = Gui::Layout;
        using QZR::EnhancedGUI;
        Gui::SetSkin(&panelSkin);
        // The layout numbers are for a screen 540 wide: at 1080 the scale is 2, and the 456-wide
        // labels cover 912 pixels.
        const float scale = static_cast<float>(Engine::Screen::Width()) / 540;
        Base::Mat4 matrix(1);
        matrix[0][0] = matrix[1][1] = scale;
        Gui::SetMatrix(matrix);
        // The box must be drawn before its contents, when their size is not yet known, so it uses
        // the rectangle kept from the previous pass. Until that has a width, no box is drawn.
        if (panel.size.x > 0)
            Gui::Box(panel, "");

        constexpr float kWidth = 456;
        Layout::Space(590);
        Layout::BeginHorizontal();
        Layout::FlexibleSpace();
        Layout::BeginVertical();
        const Gui::Style line = EnhancedGUI::richText();
        // Sets the panel's width, which the labels that expand take up.
        Layout::GetRect("", line, {Layout::Width(kWidth), Layout::Height(12)});
        const Gui::Style title = EnhancedGUI::categoryTitleStyle();
        Layout::Label("<color=#FFC93C><b>MATERIAL PARAMETERS</b></color>", &title, EnhancedGUI::autoWidth());
        for (const MaterialParameter& target : targets)
            Layout::Label(fmt::format("<color=#B9B5EE>{}</color>", target.ToString()), &line);
        const Gui::Style centred = EnhancedGUI::centeredTextStyle();
        for (const MaterialParameter& target : targets)
            Layout::Label(target.GetMaterialStatus(edited), &centred, EnhancedGUI::autoWidth());
        const Gui::Style wrapped = EnhancedGUI::centeredWrapTextStyle();
        // Adding 0.5 before the cast rounds to the nearest percent: a weight of 0.996 gives 100,
        // not 99.
        const std::string note = fmt::format(
            "<color=#B9B5EE>Blended {}%: past one half the keyword and _Dot cut a disc out of the quad.</color>",
            static_cast<int>(weight * 100 + 0.5f));
        // The height is worked out for the same width that the label gets; with another width the
        // lines would wrap differently and not fit it.
        Layout::Label(note, &wrapped, {Layout::Width(kWidth), Layout::Height(wrapped.CalcHeight(note, kWidth))});
        const Gui::Style button = EnhancedGUI::centeredButton();
        if (Layout::Button(weight < 1 ? "Blend all the way" : "Back to plain", &button, EnhancedGUI::autoWidth()))
            Blend(weight < 1 ? 1 : 0);
        Layout::Space(12);
        Layout::EndVertical();
        // Must directly follow EndVertical, so that the last rectangle is that of the whole
        // column.
        panel = Layout::GetLastRect();
        Layout::FlexibleSpace();
        Layout::EndHorizontal();
    }

    QZR::TempMesh quad;
    Engine::Material plain;
    Engine::Material edited;
    std::vector<MaterialParameter> targets;
    float weight = 0;
    Gui::Skin panelSkin;
    Base::Rect panel;

    DESCRIBE(MaterialSample, Engine::Behaviour, weight, Blend)
};

REGISTER(MaterialSample)

}  // namespace Play
