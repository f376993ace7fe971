// The simple meshes. A .shape file holds one line: "cube", "quad", or "sphere SEGMENTS". A fourth kind, "shell
// SEGMENTS", is a sphere whose blend shape drives its facets apart.

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Maths.h"
#include "Base/Parse.h"
#include "Base/Text.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {

namespace {

constexpr std::array<Vec2, 4> kClockwise{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

void AddSquare(Mesh& mesh, Vec3 center, Vec3 normal) {
    // Up must not be parallel to the normal, or the cross product would be zero. Faces that look
    // up or down take forward instead.
    const Vec3 up = normal.y == 0 ? Base::kUp : Base::kForward;
    const Vec3 right = glm::cross(normal, up);
    std::array<Mesh::Vertex, 4> corners;
    std::ranges::transform(kClockwise, corners.begin(), [&](Vec2 uv) {
        return Mesh::Vertex{center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, uv};
    });
    mesh.AddQuad(corners);
}

void AddCube(Mesh& mesh) {
    for (const Vec3& axis : {Base::kRight, Base::kUp, Base::kForward}) {
        AddSquare(mesh, axis * 0.5f, axis);
        AddSquare(mesh, -axis * 0.5f, -axis);
    }
}

Vec3 OnSphere(Vec2 uv) {
    // The seam, u = 0 and u = 1, lies towards negative z, and v runs from pole to pole: uv (0.25,
    // 0.5) gives (1, 0, 0).
    const float longitude = uv.x * 2 * Base::kPi;
    const float latitude = (uv.y - 0.5f) * Base::kPi;
    return {std::sin(longitude) * std::cos(latitude), std::sin(latitude), -std::cos(longitude) * std::cos(latitude)};
}

void AddSphere(Mesh& mesh, int segments, bool shatters) {
    // Half as many rows as columns, as latitude spans half the angle of longitude. An odd count
    // rounds down, here and in the loop: 7 segments make 3 rows.
    const Vec2 cells(segments, segments / 2);
    for (int row = 0; row < segments / 2; ++row) {
        for (int column = 0; column < segments; ++column) {
            const Vec2 cell(column, row);
            const Vec3 outward = OnSphere((cell + 0.5f) / cells);
            // A fixed scatter in place of random numbers, with five distances from 0.7 to 1.3:
            // column 1 of row 0 gets 0.7 + 0.15 * 2 = 1.
            const float flight = 0.7f + 0.15f * static_cast<float>((column * 7 + row * 3) % 5);
            std::array<Mesh::Vertex, 4> corners;
            std::ranges::transform(kClockwise, corners.begin(), [&](Vec2 corner) {
                const Vec2 uv = (cell + corner) / cells;
                const Vec3 normal = OnSphere(uv);
                // The four corners share the outward flight, so a facet moves as one piece. Taking
                // 0.3 of the normal from a radius of 0.5 leaves 0.2, so that facets also shrink as
                // they part.
                const Vec3 morph = shatters ? outward * flight - normal * 0.3f : Vec3(0);
                return Mesh::Vertex{.position = normal * 0.5f, .normal = normal, .uv = uv, .morph = morph};
            });
            mesh.AddQuad(corners);
        }
    }
}

std::unique_ptr<Mesh> LoadShape(const std::filesystem::path& file) {
    const std::vector<std::string> words = Base::SplitWords(Base::Files::Read(file));
    auto mesh = std::make_unique<Mesh>();
    if (words.size() == 1 && words[0] == "cube")
        AddCube(*mesh);
    else if (words.size() == 1 && words[0] == "quad")
        AddSquare(*mesh, Vec3(0), -Base::kForward);
    else if (words.size() == 2 && (words[0] == "sphere" || words[0] == "shell"))
        AddSphere(*mesh, Base::ParseInt(words[1]), words[0] == "shell");
    else
        throw Base::FormatError("A shape is cube, quad, sphere SEGMENTS or shell SEGMENTS.");
    mesh->Weld();
    return mesh;
}

}  // namespace

REGISTER_ASSET(Mesh, "models", ".shape", LoadShape)

}  // namespace Engine
