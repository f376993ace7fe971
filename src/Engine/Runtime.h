#pragma once

#include "Base/DateTime.h"
#include "Base/Event.h"

#include <filesystem>
#include <optional>

namespace Engine {

// The running engine: one at a time. It has no window and no loop of its own; the window, the play driver and the
// tests each make one and feed it frames.
class Runtime {
public:
    struct Options {
        std::filesystem::path dataFolder;
        std::optional<std::filesystem::path> stateFolder;      // for logs and the analytics stream; the data folder
        std::optional<std::filesystem::path> cacheFolder;      // for what may be made again; the data folder
        std::vector<std::filesystem::path> extraAssetFolders;  // searched before the shipped assets
        std::optional<uint64_t> seed;                          // a random one by default
        std::optional<Base::DateTime> now;                     // the machine's clock by default
        std::optional<std::string> locale;                     // such as "de_DE.UTF-8"; the desktop's by default
    };

    // The stages of a frame, in their order. Behaviours run between them: fixed steps, updates and routines before
    // onAnimate, late updates after it, and the routines that wait for the end of the frame after onPresent.
    // An engine system joins one for good: AT_STARTUP(Runtime::onAnimate.Add(&Advance));
    static inline Base::Event<> onInput;     // devices are sampled
    static inline Base::Event<> onPointer;   // the UI hears of touches
    static inline Base::Event<> onAnimate;   // clips and tweens
    static inline Base::Event<> onSimulate;  // particles and trails
    static inline Base::Event<> onLayout;
    static inline Base::Event<> onPresent;  // sound and drawing

    // The runtime is made: its folders, assets and preferences are open, and nothing of a scene is there yet.
    static inline Base::Event<> onOpened;
    static inline Base::Event<> onBeforeFirstScene;
    // A scene is about to be replaced by another, and is still whole.
    static inline Base::Event<> onLeavingScene;
    // Every behaviour has heard of the quit; nothing has been destroyed yet.
    static inline Base::Event<> onQuitHandled;
    // The scene is gone. Whatever keeps state in statics goes back to how a new process finds it.
    static inline Base::Event<> onShutdown;

    explicit Runtime(Options options);
    Runtime(const Runtime&) = delete;
    // Takes the scene down without a quit: call Quit() first for the orderly road.
    ~Runtime();

    // Raises onBeforeFirstScene, then loads the scene, if one is named.
    void Start(std::string_view scene = {});
    // One frame, `realSeconds` after the last. Only the clocks move while the focus is lost.
    void RunFrame(double realSeconds);
    // The window was hidden or came back.
    void SetFocus(bool hasFocus);
    void Quit();

private:
    void Notify(bool hasFocus);

    Base::DateTime lastFrameAt;
    bool hasQuit = false;
};

}  // namespace Engine
