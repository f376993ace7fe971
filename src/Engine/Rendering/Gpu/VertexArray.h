#pragma once

#include "Engine/Rendering/Gpu/Gpu.h"

#include <span>
#include <vector>

namespace Engine {

// How the fields of a vertex or an instance reach a shader.
struct VertexLayout {
    enum class Type { Float, NormalizedByte };

    struct Attribute {
        int location;
        int components;
        size_t offset;
        Type type = Type::Float;
    };

    size_t stride = 0;
    std::vector<Attribute> attributes;
};

// The buffers of indexed triangles.
class VertexArray {
public:
    explicit VertexArray(VertexLayout vertex, VertexLayout instance = {})
        : vertexLayout(std::move(vertex)), instanceLayout(std::move(instance)) {}

    // `vertices` is std::as_bytes of them.
    void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices);
    // With the shader, the textures and the state that are current.
    void Draw(size_t firstIndex, size_t indexCount);
    void DrawInstances(size_t indexCount, std::span<const std::byte> instances);

private:
    void Bind();

    VertexLayout vertexLayout;
    VertexLayout instanceLayout;
    Gpu::Name array{Gpu::Name::Kind::VertexArray};
    Gpu::Name vertexBuffer{Gpu::Name::Kind::Buffer};
    Gpu::Name indexBuffer{Gpu::Name::Kind::Buffer};
    Gpu::Name instanceBuffer{Gpu::Name::Kind::Buffer};
};

}  // namespace Engine
