#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "QZR/Core/ForEach.h"
#include "QZR/Debug/TestUITools.h"
#include "QZR/UI/Mockup.h"

#include <fmt/format.h>

namespace Play {

using QZR::TestUITools;

// A developer's quick controls for the mock-ups of a scene: fade them in steps, switch them, or slide the first one's
// strength. The label shows that of the first.
class MockupControls : public Engine::Behaviour {
    void OnGUI() override {
        const auto mockups = QZR::ForEach<QZR::Mockup>().array;
        if (mockups.empty() || !mockups.front())
            return;
        QZR::Mockup& first = *mockups.front();

        TestUITools::BeginUI();
        if (TestUITools::DisplayButton(150, 56, "Fainter"))
            QZR::Mockup::DecreaseAlpha();
        if (TestUITools::DisplayButton(150, 56, "Stronger"))
            QZR::Mockup::IncreaseAlpha();
        const bool shown = first.Owner().IsActive();
        if (TestUITools::DisplayToggle(150, 56, shown, "Shown") != shown)
            QZR::Mockup::ShowHideMockup();
        TestUITools::NewLine(76);
        TestUITools::DisplayLabel(150, 40, fmt::format("Alpha {:.2f}", first.alpha));
        const float alpha = TestUITools::DisplayHorizontalSlider(320, 30, first.alpha, 0, 1);
        if (alpha != first.alpha)
            first.SetAlpha(alpha);
    }

    DESCRIBE(MockupControls, Engine::Behaviour)
};

REGISTER(MockupControls)

}  // namespace Play
