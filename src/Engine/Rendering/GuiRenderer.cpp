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
    // The backend sends the font atlas on its first frame, after the pass recorded that frame without it; the pass
    // draws nothing else, so what has no texture takes the atlas.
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
