#include "Engine/Rendering/GuiRenderer.h"

#include "Base/Reflection/Describe.h"
#include "Engine/Gui/GuiPass.h"
#include "Engine/Runtime.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

namespace Engine::GuiRenderer {
namespace {

bool isReady = false;

void Release() {
    if (std::exchange(isReady, false))
        ImGui_ImplOpenGL3_Shutdown();
}

AT_STARTUP(Runtime::onShutdown.Add(&Release));

}  // namespace

void Draw() {
    ImDrawData* data = Gui::Pass::DrawData();
    if (!data)
        return;
    if (!std::exchange(isReady, true))
        ImGui_ImplOpenGL3_Init("#version 300 es");
    ImGui_ImplOpenGL3_NewFrame();
    // The backend makes the glyph atlas's texture on its first frame, after the pass has drawn with no texture named:
    // without this, the first frame drawn, which is the only one when frames are drawn only for a screenshot, is black.
    const ImTextureID atlas = ImGui::GetIO().Fonts->TexID;
    for (int list = 0; list < data->CmdListsCount; ++list) {
        for (ImDrawCmd& command : data->CmdLists[list]->CmdBuffer) {
            if (!command.TextureId)
                command.TextureId = atlas;
        }
    }
    ImGui_ImplOpenGL3_RenderDrawData(data);
}

}  // namespace Engine::GuiRenderer
