#pragma once

#include "Engine/Gui/Gui.h"

#include <string>
#include <vector>

namespace QZR {

// Short texts for developers along the bottom of the screen, newest lowest, each for some seconds of real time. The
// cheat menu draws them in its GUI pass; while nothing draws them, they wait.
class CheatMessages {
public:
    enum class Position : int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3, Center = 4 };

    struct CheatMessage {
        std::string text;
        double lifeTime;  // the real time at which it expires

        bool IsDead() const;
    };

    struct DebugMessage {
        std::string text;
        Position position = Position::Bottom;
    };

    static inline bool enabled = true;
    static inline float messageDuration = 5;

    // A duration of exactly 0 is the default one.
    static void Display(std::string_view message, float duration = 0);
    // For one GUI pass.
    static void Show(std::string_view message, Position position);
    // The last message grows by a blank and the addendum, even while messages are not accepted.
    static void Append(std::string_view addendum);
    // Draws in screen pixels, and lets expired messages go.
    static void OnGUI();

    static const std::vector<CheatMessage>& Messages();
    static const std::vector<DebugMessage>& DebugMessages();

    // Cheats
    static void Clear();
    static void SetSize(int size);
    static void Increase();
    static void Decrease();
    static std::string MessageSize();

    // Per display resolution, in the preferences.
    static int MessageFontSize();
    static void SetMessageFontSize(int size);
    static std::string FontSizeKey();

    static Engine::Gui::Style& MessageStyle();
    static Engine::Gui::Style& ButtonStyle();
};

}  // namespace QZR
