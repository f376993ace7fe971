#pragma once

// Draws what the last GUI pass made, over the whole frame, into the bound target.
namespace Engine::GuiRenderer {

void Draw();

}  // namespace Engine::GuiRenderer
