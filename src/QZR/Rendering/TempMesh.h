#pragma once

#include "Base/Color.h"
#include "Base/Geometry.h"
#include "Base/Object.h"

#include <array>
#include <memory>

namespace Engine {
class Mesh;
}

namespace QZR {

// One quad's worth of mesh, kept to be filled in and pushed into a mesh again and again. The arrays start zeroed.
class TempMesh {
public:
    // Makes its own mesh at the first UpdateMesh.
    TempMesh();
    // Fills that mesh, for as long as it lives.
    explicit TempMesh(Base::Ref<Engine::Mesh> mesh);
    ~TempMesh();
    TempMesh(const TempMesh&) = delete;
    TempMesh& operator=(const TempMesh&) = delete;

    // Null before the first UpdateMesh of one built without a mesh.
    Base::Ref<Engine::Mesh> Mesh() const { return mesh; }
    // Makes a mesh where there is none, or it has gone, and gives it the arrays.
    void UpdateMesh();
    // Collapses the quad onto the origin; the next UpdateMesh pushes that. The other arrays stay.
    void Clear();

    std::array<Base::Vec3, 4> vertices{};
    std::array<Base::Vec2, 4> uv{};
    std::array<int, 6> triangles{};
    std::array<Base::Color32, 4> colors32{};

private:
    std::unique_ptr<Engine::Mesh> ownMesh;
    Base::Ref<Engine::Mesh> mesh;
};

}  // namespace QZR
