#pragma once

#include "Hollowpine/UI/NestedScrollRect.h"
#include "Hollowpine/UI/NonDrawingGraphic.h"
#include "Hollowpine/UI/NotchZoneSafetyPanel.h"

// The widgets that the framework has in common with the toolkit.
namespace QZR {

using Hollowpine::NestedScrollRect;
using Hollowpine::NonDrawingGraphic;
using Hollowpine::NotchZoneSafetyPanel;

}  // namespace QZR
