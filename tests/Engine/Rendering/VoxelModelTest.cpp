/*
 * Builds meshes from short voxel scripts and checks what comes out: face counts, enclosed volume,
 * mirrored parts and error messages. Load writes the script behind a fixed three-line header,
 * restarts the engine and loads the mesh. The tests then read it through its vertices, triangles
 * and parts. VolumeOf turns the triangles into one number that goes wrong when a face is missing
 * or wound inward.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Mesh.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

class VoxelModelTest : public Testing::EngineTest {
protected:
    const Mesh& Load(std::string_view commands) {
        WriteAsset("models/Probe.voxels", fmt::format("scale 1\ncolor a #F00\ncolor b #00F\n{}", commands));
        WriteAsset("models/Pebble.voxels", "box a 0 0 0 1 1 1");
        Restart();
        return Assets::Load<Mesh>("Probe");
    }
};

// Right only if the surface is closed and every face is wound outward.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    const auto vertices = mesh.Vertices();
    const auto triangles = mesh.Triangles();
    for (size_t first = 0; first < triangles.size(); first += 3) {
        const Vec3 corner = vertices[triangles[first]].position;
        const Vec3 area = glm::cross(vertices[triangles[first + 1]].position - corner,
                                     vertices[triangles[first + 2]].position - corner);
        // Each triangle and the origin span a tetrahedron whose signed volume is a sixth of this
        // product. Faces turned towards the origin subtract, so the parts outside the solid cancel
        // out.
        volume += glm::dot(corner, area) / 6;
    }
    return volume;
}

TEST_F(VoxelModelTest, BuildsAClosedSurfaceOfFewFaces) {
    // Each case gives commands, faces and volume. Painting half of a 2 by 1 by 1 bar splits its
    // four long sides by colour: 4 * 2 + 2 ends = 10. Cutting the middle out of a cube of 3 adds
    // six inner faces and leaves 27 - 1 = 26.
    const std::tuple<const char*, size_t, float> cases[] = {
        {"box a 0 0 0 4 3 2", 6, 24},
        {"box a 0 0 0 2 2 2\nbox a 1 0 0 3 2 2", 6, 16},
        {"box a 0 0 0 2 1 1\npaint b 1 -5 -5 9 9 9", 10, 2},
        {"box a 0 0 0 3 3 3\ncut 1 1 1 1 1 1", 12, 26},
        {"mirror on\nbox a 0 0 0 2 1 1\nmirror off\nbox a 5 0 0 1 1 1", 12, 5},
        {"ball a 0 0 0 3 3 1\nuse Pebble", 6, 9},
        {"burst 2\nbox a -1 0 0 2 1 1", 12, 2},
        {"burst 2\nbox a 0 0 0 8 1 1", 12, 8},
        {"burst 2 8\nbox a 0 0 0 8 1 1", 6, 8},
    };
    for (const auto& [commands, faces, volume] : cases) {
        const Mesh& mesh = Load(commands);
        EXPECT_EQ(mesh.TriangleCount(), faces * 2) << commands;
        EXPECT_NEAR(VolumeOf(mesh), volume, 1e-3) << commands;
    }
}

TEST_F(VoxelModelTest, AMirroredPartIsASecondPartWithItsOwnPivot) {
    // The box spans x from 2 to 4, which scale 0.5 makes 1 to 2, and its mirror image -2 to -1.
    // The pivot 2 4 0 likewise becomes 1 2 0 and is mirrored to -1 2 0.
    const Mesh& mesh = Load("scale 0.5\npart right 2 4 0 mirror left\nbox a 2 0 0 2 1 1");

    ASSERT_EQ(mesh.parts.size(), 3u);
    EXPECT_EQ(mesh.parts[2].name, "left");
    EXPECT_EQ(mesh.parts[2].pivot, Vec3(-1, 2, 0));
    EXPECT_EQ(mesh.Bounds().min.x, -2);
    for (const Mesh::Vertex& vertex : mesh.Vertices())
        EXPECT_EQ(vertex.partIndex, vertex.position.x > 0 ? 1 : 2);
}

TEST_F(VoxelModelTest, AMistakeNamesItsLine) {
    for (const char* line :
         {"blob a", "box c 0 0 0 1 1 1", "box a 0 0 0 1 1", "box a 0 0 0 1 0 1", "box a 0 0 0 1 1 9999",
          "cut 0 0 0 1 1 1 1", "mirror x", "burst 2 0", "use Nothing", "use Probe"}) {
        EXPECT_THAT([&] { Load(line); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("Probe.voxels:4:")))
            << line;
    }
}

}  // namespace
}  // namespace Engine
