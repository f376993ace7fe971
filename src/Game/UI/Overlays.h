#pragma once

// Whether something lies over the world, for each of those who must make way. A new kind of overlay is added here.
namespace Game::Overlays {

// Also a line of the tutorial that leaves the world in view, and the stone of a time travel, over which nothing that
// waits in the popups' queue may open.
bool AnyVisible();
// What the back key closes.
bool AnyPopupOrPage();
// Effects on the canvas would show through these.
bool CoverHud();
// A finger on the world hits nothing.
bool BlockSwipes();
// A finger is not followed at all: no trail, and no turning of the view.
bool BlockTouches();

}  // namespace Game::Overlays
