#include "Engine/Rendering/GuiRenderer.h"

#include "Base/Reflection/Describe.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Gui/GuiPass.h"
#include "Engine/Rendering/Gpu/RenderTarget.h"
#include "Engine/Rendering/Gpu/Shader.h"
#include "Engine/Rendering/Gpu/Texture.h"
#include "Engine/Rendering/Gpu/VertexArray.h"
#include "Engine/Runtime.h"

#include <imgui.h>

namespace Engine::GuiRenderer {
namespace {

// What the canvas's shader takes: a position in the target's clip space with its texture coordinates, and a
// premultiplied colour.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color premultiplied;
};

struct State {
    std::unique_ptr<Texture> atlas;
    VertexArray buffers{
        {sizeof(Vertex), {{0, 4, offsetof(Vertex, position)}, {1, 4, offsetof(Vertex, premultiplied)}}}};
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};
std::unique_ptr<State> state;

void Release() {
    state.reset();
}

AT_STARTUP(Runtime::onShutdown.Add(&Release));

// The pass's font atlas, white with coverage in its alpha, sent once with its coverage premultiplied.
Texture& Atlas() {
    if (!state->atlas) {
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        std::vector<uint8_t> premultiplied(pixels, pixels + static_cast<ptrdiff_t>(width) * height * 4);
        for (size_t at = 0; at < premultiplied.size(); at += 4) {
            const unsigned alpha = premultiplied[at + 3];
            for (size_t channel = 0; channel < 3; ++channel)
                premultiplied[at + channel] = static_cast<uint8_t>((premultiplied[at + channel] * alpha + 127) / 255);
        }
        // Row 0 of the texture is v = 0, which is the atlas's top row, as the pass's coordinates have it.
        state->atlas = std::make_unique<Texture>(Base::Vec2Int(width, height), Texture::Options{.smooth = true});
        state->atlas->Write({0, 0}, {width, height}, premultiplied);
    }
    return *state->atlas;
}

// The lists' vertices in clip space, and their indices into one buffer.
void Gather(const ImDrawData& data) {
    state->vertices.clear();
    state->indices.clear();
    const Vec2 origin(data.DisplayPos.x, data.DisplayPos.y);
    const Vec2 toClip = Vec2(2, -2) / Vec2(data.DisplaySize.x, data.DisplaySize.y);
    for (int list = 0; list < data.CmdListsCount; ++list) {
        const ImDrawList& drawn = *data.CmdLists[list];
        const auto first = static_cast<uint32_t>(state->vertices.size());
        for (const ImDrawVert& vertex : drawn.VtxBuffer) {
            // Packed as IM_COL32 packs it: red in the lowest byte.
            const Color color =
                Base::Color32{static_cast<uint8_t>(vertex.col), static_cast<uint8_t>(vertex.col >> 8),
                              static_cast<uint8_t>(vertex.col >> 16), static_cast<uint8_t>(vertex.col >> 24)}
                    .ToColor();
            const Vec2 position = (Vec2(vertex.pos.x, vertex.pos.y) - origin) * toClip + Vec2(-1, 1);
            const Color premultiplied{color.r * color.a, color.g * color.a, color.b * color.a, color.a};
            state->vertices.push_back({position, {vertex.uv.x, vertex.uv.y}, premultiplied});
        }
        for (const ImDrawCmd& command : drawn.CmdBuffer) {
            for (unsigned index = 0; index < command.ElemCount; ++index)
                state->indices.push_back(first + command.VtxOffset + drawn.IdxBuffer[command.IdxOffset + index]);
        }
    }
}

}  // namespace

void Draw() {
    const ImDrawData* data = Gui::Pass::DrawData();
    if (!data || data->TotalIdxCount == 0 || data->DisplaySize.x <= 0 || data->DisplaySize.y <= 0)
        return;
    if (!state)
        state = std::make_unique<State>();
    Gather(*data);
    state->buffers.Upload(std::as_bytes(std::span(state->vertices)), state->indices);

    Gpu::SetBlend(Blend::Transparent);
    Gpu::SetDepth(Gpu::Depth::Off);
    Gpu::SetBackFaceCulling(false);
    Assets::Load<Shader>("Ui").Use("TEXTURED");
    // The pass draws nothing but its own shapes and letters, which all take the atlas.
    Atlas().Bind();
    // Clip rectangles are in the pass's units from the top left, the scissor in the target's pixels from the bottom
    // left.
    const Vec2 target = RenderTarget::Bound()->Size();
    const Vec2 origin(data->DisplayPos.x, data->DisplayPos.y);
    const Vec2 scale = target / Vec2(data->DisplaySize.x, data->DisplaySize.y);
    size_t firstIndex = 0;
    for (int list = 0; list < data->CmdListsCount; ++list) {
        for (const ImDrawCmd& command : data->CmdLists[list]->CmdBuffer) {
            const Vec2 topLeft = (Vec2(command.ClipRect.x, command.ClipRect.y) - origin) * scale;
            const Vec2 bottomRight = (Vec2(command.ClipRect.z, command.ClipRect.w) - origin) * scale;
            const Rect clip =
                Rect::FromCorners({topLeft.x, target.y - bottomRight.y}, {bottomRight.x, target.y - topLeft.y});
            if (command.ElemCount > 0 && clip.size.x > 0 && clip.size.y > 0) {
                Gpu::SetScissor(clip);
                state->buffers.Draw(firstIndex, command.ElemCount);
            }
            firstIndex += command.ElemCount;
        }
    }
    Gpu::SetScissor(std::nullopt);
}

}  // namespace Engine::GuiRenderer
