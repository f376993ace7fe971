/*
 * Checks how a MaterialParameter carries one named value to a material or a property block and
 * back, and how a TempMesh fills a mesh. Four small makers build parameters of the four kinds; the
 * tests write them, then read them back through a second parameter or as text. The kind picks the
 * value field in use, and a kind the target does not hold ends in a RangeError. The id taken from
 * the name is kept beside it and decides where a value lands.
 */
#include "QZR/Rendering/MaterialParameter.h"

#include "Base/Errors.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "QZR/Rendering/TempMesh.h"

#include <gmock/gmock.h>

namespace QZR {
namespace {

using Type = MaterialParameter::EPameterType;

// Leaves the value fields and the id as the constructor made them, so the result can be filled
// from a material or used to reach the failing branches.
MaterialParameter Parameter(std::string name, Type type) {
    MaterialParameter parameter;
    parameter.name = std::move(name);
    parameter.parameterType = type;
    return parameter;
}

MaterialParameter Float(std::string name, float value) {
    MaterialParameter parameter = Parameter(std::move(name), Type::Float);
    parameter.floatValue = value;
    return parameter;
}

MaterialParameter Colour(std::string name, Base::Color value) {
    MaterialParameter parameter = Parameter(std::move(name), Type::Color);
    parameter.colorValue = value;
    return parameter;
}

MaterialParameter Int(std::string name, int value) {
    MaterialParameter parameter = Parameter(std::move(name), Type::Int);
    parameter.intValue = value;
    return parameter;
}

MaterialParameter Keyword(std::string name, bool value) {
    MaterialParameter parameter = Parameter(std::move(name), Type::Keyword);
    parameter.keywordValue = value;
    return parameter;
}

// Equal to none of the four kinds above, which is what drives the RangeError branches.
const auto kBadType = static_cast<Type>(4);

TEST(MaterialParameter, GoesToAMaterialAndBackAndShowsItsValue) {
    Engine::Material material;
    // RIM starts on and DOT off, so that both keyword cases have to change something.
    material.defines = "RIM";
    // `status` is read back from the material, `text` comes from the parameter itself. For _Tint
    // the status holds 0.2 * 255 = 51 = 0x33, then 127.5 rounded up to 0x80, then 0xFF; the alpha
    // of 0.25 shows in `text` alone.
    const struct {
        MaterialParameter parameter;
        std::string status;
        std::string text;
    } cases[] = {
        {Float("_Cracks", 0.256f), "_Cracks = 0.26", "Float _Cracks = 0.26"},
        {Colour("_Color", {1, 0, 0, 1}), "_Color = 0xFF0000", "Color _Color = RGBA(1.000, 0.000, 0.000, 1.000)"},
        {Colour("_Tint", {0.2f, 0.5f, 1, 0.25f}), "_Tint = 0x3380FF", "Color _Tint = RGBA(0.200, 0.500, 1.000, 0.250)"},
        {Int("_Steps", -42), "_Steps = -42", "Int _Steps = -42"},
        {Keyword("DOT", true), "DOT = True", "Keyword DOT = True"},
        {Keyword("RIM", false), "RIM = False", "Keyword RIM = False"},
    };
    for (const auto& [parameter, status, text] : cases) {
        parameter.SetMaterial(material);
        EXPECT_EQ(parameter.GetMaterialStatus(material), status);
        EXPECT_EQ(parameter.ToString(), text);

        // Only the name and the kind are handed over, so a matching text proves that the value
        // came out of the material.
        const MaterialParameter read(Parameter(parameter.name, parameter.parameterType), material);
        EXPECT_EQ(read.ToString(), text);
        EXPECT_EQ(read.nameID, Engine::MaterialProperties::IdOf(parameter.name));
    }
    // DOT was added and the RIM from the start was taken out.
    EXPECT_EQ(material.defines, "DOT");
}

TEST(MaterialParameter, ABlockHoldsFloatsAndColoursOnly) {
    Engine::MaterialProperties block;
    Float("_Cracks", 0.5f).SetMaterial(block);
    Colour("_Glow", {1, 0.25f, 0.04f, 1}).SetMaterial(block);
    // The parameter's own 0 must not show: the status tells what the block holds.
    EXPECT_EQ(Float("_Cracks", 0).GetMaterialPropertyBlockStatus(block), "_Cracks = 0.50");
    // One decimal, with halves rounded up: 0.25 gives 0.3, while 0.04 gives 0.0.
    EXPECT_EQ(Colour("_Glow", {}).GetMaterialPropertyBlockStatus(block), "_Glow = (1.0, 0.3, 0.0, 1.0)");
    // A name the block lacks reads as zero, not as the 3 of the parameter that asks.
    EXPECT_EQ(Float("_Missing", 3).GetMaterialPropertyBlockStatus(block), "_Missing = 0.00");
    // The rounding is in the text alone; the value itself comes back exactly.
    EXPECT_EQ(MaterialParameter(Colour("_Glow", {}), block).colorValue, (Base::Color{1, 0.25f, 0.04f, 1}));

    for (const MaterialParameter& parameter : {Int("_Steps", 1), Keyword("DOT", true), Parameter("_X", kBadType)}) {
        EXPECT_THROW(parameter.SetMaterial(block), Base::RangeError);
        EXPECT_THROW(parameter.GetMaterialPropertyBlockStatus(block), Base::RangeError);
        EXPECT_THROW(MaterialParameter(parameter, block), Base::RangeError);
    }
    // Still the two entries from the start: a refused write leaves nothing behind.
    EXPECT_EQ(block.Entries().size(), 2u);

    // Nor does a material take a kind outside the four.
    Engine::Material material;
    EXPECT_THROW(Parameter("_X", kBadType).SetMaterial(material), Base::RangeError);
    EXPECT_TRUE(material.properties.Entries().empty());
    EXPECT_THROW(Parameter("_X", kBadType).ToString(), Base::RangeError);
    EXPECT_THROW(Parameter("_X", kBadType).Zero(), Base::RangeError);
}

TEST(MaterialParameter, CopiesTheValueOfItsKindAndKeepsTheId) {
    MaterialParameter source = Int("_Steps", 7);
    source.floatValue = 3;  // no part of an int parameter
    const MaterialParameter copy(source);
    EXPECT_EQ(copy.intValue, 7);
    // The 3 stays behind, as the copy takes the value field of its own kind and leaves the others
    // at zero.
    EXPECT_EQ(copy.floatValue, 0);
    // Reads the field and not NameID(), so the copy must hold the id without being asked for it.
    EXPECT_EQ(copy.nameID, Engine::MaterialProperties::IdOf("_Steps"));

    // An id already taken stays, even where the name has changed since.
    source.nameID = Engine::MaterialProperties::IdOf("_Cracks");
    source.name = "_Renamed";
    MaterialParameter assigned;
    assigned = source;
    EXPECT_EQ(assigned.NameID(), Engine::MaterialProperties::IdOf("_Cracks"));
    EXPECT_EQ(assigned.name, "_Renamed");
    Engine::Material material;
    assigned.SetMaterial(material);
    // The write goes by the id, so the 7 lands under _Cracks although the name says _Renamed.
    EXPECT_EQ(material.GetInt("_Cracks"), 7);
}

TEST(MaterialParameter, AddsWeightedValuesAndZeroesACopy) {
    MaterialParameter steps = Int("_Steps", 10);
    // The weighted part is cut towards zero before it is added: 3 * 0.5 = 1.5 gives 1, and -1.5
    // gives -1. Cutting the sum instead would turn 8.5 into 8, not the 9 expected below.
    steps.Add(Int("_Steps", 3), 0.5f);
    EXPECT_EQ(steps.intValue, 11);
    steps = Int("_Steps", 10);
    steps.Add(Int("_Steps", 3), -0.5f);
    EXPECT_EQ(steps.intValue, 9);
    steps = Int("_Steps", std::numeric_limits<int>::max());
    // The sum must wrap round to the minimum. Plain signed overflow is undefined in C++, so it
    // cannot be left to an ordinary int addition.
    steps.Add(Int("_Steps", 1), 1);
    EXPECT_EQ(steps.intValue, std::numeric_limits<int>::min());

    MaterialParameter cracks = Float("_Cracks", 1);
    cracks.Add(Float("_Cracks", 2), 0.25f);
    EXPECT_FLOAT_EQ(cracks.floatValue, 1.5f);
    MaterialParameter tint = Colour("_Color", {0.5f, 0, 0, 1});
    tint.Add(Colour("_Color", {1, 1, 0, 0}), 0.5f);
    EXPECT_EQ(tint.colorValue, (Base::Color{1, 0.5f, 0, 1}));

    MaterialParameter dot = Keyword("DOT", false);
    // A keyword turns on once the weighted sum is past one half; exactly 0.5 is not enough.
    dot.Add(Keyword("DOT", true), 0.5f);
    EXPECT_FALSE(dot.keywordValue);
    dot.Add(Keyword("DOT", true), 0.51f);
    EXPECT_TRUE(dot.keywordValue);

    MaterialParameter zeroed = Float("_Cracks", 2.5f);
    // Takes the id first, so that the zeroed copy can be seen to carry it along.
    zeroed.NameID();
    const MaterialParameter zero = zeroed.Zero();
    EXPECT_EQ(zero.floatValue, 0);
    EXPECT_EQ(zero.nameID, zeroed.nameID);
    EXPECT_EQ(zeroed.floatValue, 2.5f);
    EXPECT_EQ(Colour("_Color", Base::kWhite).Zero().colorValue, Base::kClear);
    EXPECT_FALSE(Keyword("DOT", true).Zero().keywordValue);
}

TEST(TempMesh, FillsOneMeshAgainAndAgain) {
    TempMesh quad;
    EXPECT_FALSE(quad.Mesh());
    // Two units wide and one high; both triangles share the diagonal from corner 0 to corner 2.
    quad.vertices = {Base::Vec3(0, 0, 0), Base::Vec3(0, 1, 0), Base::Vec3(2, 1, 0), Base::Vec3(2, 0, 0)};
    quad.triangles = {0, 1, 2, 0, 2, 3};
    quad.colors32.fill({255, 201, 60, 255});
    quad.UpdateMesh();
    const Base::Ref<Engine::Mesh> made = quad.Mesh();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->TriangleCount(), 2u);
    EXPECT_EQ(made->Vertices()[2].position, Base::Vec3(2, 1, 0));

    // Sets the vertices back to zero but keeps triangles and colours, and the next update refills
    // the same mesh instead of making another.
    quad.Clear();
    quad.UpdateMesh();
    EXPECT_EQ(quad.Mesh(), made);
    EXPECT_EQ(made->Vertices()[2].position, Base::Vec3(0));
    EXPECT_EQ(made->TriangleCount(), 2u);
    EXPECT_EQ(made->Vertices()[2].color, (Base::Color32{255, 201, 60, 255}.ToColor()));

    // A mesh of its caller's is filled while it lives, and replaced once it has gone.
    auto given = std::make_unique<Engine::Mesh>();
    TempMesh borrowed(given.get());
    borrowed.UpdateMesh();
    EXPECT_EQ(given->Vertices().size(), 4u);
    // Ends the mesh behind the back of `borrowed`, which has to notice this and make one of its
    // own.
    given.reset();
    borrowed.UpdateMesh();
    ASSERT_TRUE(borrowed.Mesh());
    EXPECT_EQ(borrowed.Mesh()->Vertices().size(), 4u);
}

}  // namespace
}  // namespace QZR
