#include "QZR/Rendering/TempMesh.h"

#include "Engine/Rendering/Mesh.h"

namespace QZR {

TempMesh::TempMesh() = default;

TempMesh::TempMesh(Base::Ref<Engine::Mesh> mesh) : mesh(std::move(mesh)) {}

TempMesh::~TempMesh() = default;

void TempMesh::UpdateMesh() {
    if (!mesh) {
        ownMesh = std::make_unique<Engine::Mesh>();
        mesh = ownMesh.get();
    }
    mesh->Clear();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->SetUv(uv);
    mesh->SetColors(colors32);
}

void TempMesh::Clear() {
    vertices.fill(Base::Vec3(0));
}

}  // namespace QZR
