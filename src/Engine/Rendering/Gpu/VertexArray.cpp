/*
 * Draws indexed triangles, plain or instanced, from buffers made at first use. Bind describes both
 * layouts once, when the vertex array is new, and the array remembers them; after that Upload and
 * DrawInstances only replace what the buffers hold. Upload must come before a draw, which reads
 * what it left.
 */
#include "Engine/Rendering/Gpu/VertexArray.h"

#include <GLES3/gl3.h>

namespace Engine {

namespace {

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void Describe(Gpu::Name& buffer, const VertexLayout& layout, GLuint divisor) {
    buffer.Ensure();
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    for (const VertexLayout::Attribute& attribute : layout.attributes) {
        const bool isFloat = attribute.type == VertexLayout::Type::Float;
        glEnableVertexAttribArray(attribute.location);
        // Takes the buffer now bound to GL_ARRAY_BUFFER as its source. Bytes are normalized: 255
        // arrives as 1.0.
        glVertexAttribPointer(attribute.location, attribute.components, isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE, !isFloat,
                              static_cast<GLsizei>(layout.stride), BufferOffset(attribute.offset));
        glVertexAttribDivisor(attribute.location, divisor);
    }
}

void Fill(GLenum target, const Gpu::Name& buffer, std::span<const std::byte> bytes) {
    glBindBuffer(target, buffer.Id());
    glBufferData(target, std::ssize(bytes), bytes.data(), GL_DYNAMIC_DRAW);
}

}  // namespace

void VertexArray::Bind() {
    const bool isNew = array.Ensure();
    glBindVertexArray(array.Id());
    if (!isNew)
        return;
    indexBuffer.Ensure();
    Describe(vertexBuffer, vertexLayout, 0);
    Describe(instanceBuffer, instanceLayout, 1);
}

void VertexArray::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    Bind();
    Fill(GL_ARRAY_BUFFER, vertexBuffer, vertices);
    // The index binding belongs to the vertex array that Bind made current, so draws need not bind
    // it again.
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, std::as_bytes(indices));
}

void VertexArray::Draw(size_t firstIndex, size_t indexCount) {
    if (!Gpu::HasContext())
        return;
    Bind();
    // The offset is in bytes: a firstIndex of 6 starts at 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(uint32_t)));
    Gpu::CountDrawCall();
}

void VertexArray::DrawInstances(size_t indexCount, std::span<const std::byte> instances) {
    if (!Gpu::HasContext())
        return;
    Bind();
    Fill(GL_ARRAY_BUFFER, instanceBuffer, instances);
    // 96 bytes at a stride of 32 draw 3 instances, so the instance layout must have a stride.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size() / instanceLayout.stride));
    Gpu::CountDrawCall();
}

}  // namespace Engine
