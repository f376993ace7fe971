#pragma once

#include "Hollowpine/Core/Singleton.h"
#include "Hollowpine/Touch/TouchInfo.h"

namespace Hollowpine {

// Keeps a record of each finger that is inside a detection zone, and announces drags and releases.
// It samples ahead of every ordinary Update.
class TouchManager : public Singleton<TouchManager> {
public:
    struct TouchDetectionZone {
        Base::OptionalRef<Engine::RectTransform> touchZone;
        bool enabled = true;

        void EnableTouchZone(bool value) { enabled = value; }

        DESCRIBE_RECORD(TouchDetectionZone, touchZone, enabled)
    };

    using TouchInfoCallback = Base::Event<const TouchInfo&>;
    static inline TouchInfoCallback onTouch;  // from the mouse sampling only
    static inline TouchInfoCallback onTouchDrag;
    // Also on every frame that a finger spends outside the zones, with the record as it stands.
    static inline TouchInfoCallback onTouchRelease;

    TouchManager() { updateOrder = -100; }

    // The fingers inside the zones, among them one that lifts in this frame.
    int TouchCount() const { return touchCount; }
    // By finger id.
    const std::vector<TouchInfo>& TouchInfos() const { return touchInfos; }
    int Dpi() const { return dpi; }

    bool IsSwipe(const TouchInfo& info) const;
    bool AnySwipe() const;
    static bool TouchEnded(const TouchInfo& info);
    static bool TouchEnded(const Engine::Touch& touch) { return touch.IsOver(); }
    void ResetTouchInfo(const Engine::Touch& touch);

    // With no zones at all, every position is inside.
    bool IsTouchWithinAnyZone(Base::Vec2 position, Base::Ref<Engine::RectTransform>& zone) const;
    void AddTouchZone(Base::Ref<Engine::RectTransform> rectangle, bool enabled);
    void RemoveTouchZone(const Base::Ref<Engine::RectTransform>& rectangle);
    void EnableTouchZone(int index, bool enabled);
    // Looks at the first zone only.
    void EnableTouchZone(const Base::Ref<Engine::RectTransform>& rectangle, bool enabled);
    void EnableAllTouchZones();
    void DisableAllTouchZones();
    // Switches that zone on, and the others off.
    void SetTouchZone(const Base::Ref<Engine::RectTransform>& rectangle);
    void SetTouchZone(int index);

    Base::OptionalRef<Engine::Canvas> mainCanvas;  // without it no touch counts
    // Samples the mouse in place of the touches, among which it arrives anyway, as finger 0.
    bool mouseEnabled = false;
    bool logEvents = false;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<TouchDetectionZone> touchDetectionZones;

private:
    void Update() override;
    void SampleTouches();
    // False for a finger that is not counted.
    bool ProcessTouch(const Engine::Touch& touch);
    void SampleMouse();
    void WriteMovement(TouchInfo& info, Base::Vec2 position, Base::Vec2 delta) const;
    void WriteSpeedAndDrag(TouchInfo& info) const;
    void SmoothSpeeds();
    TouchInfo* FindRecord(int fingerId);

    void LogTouch() { LogEvent("Touch!"); }
    void LogDrag() { LogEvent("Touch drag"); }
    void LogRelease() { LogEvent("Touch release"); }
    void LogEvent(std::string_view text) const;

    int maxTouchCount = 2;
    float swipeDeltaSpeedThresold = 2;     // centimetres a second
    float swipeDragMagnitudeThresold = 1;  // centimetres
    int deltaSpeedLerpRate = 8;
    int dpi = 401;
    std::vector<TouchInfo> touchInfos;
    int touchCount = 0;

    DESCRIBE(TouchManager, SingletonBase, maxTouchCount, swipeDeltaSpeedThresold, swipeDragMagnitudeThresold,
             deltaSpeedLerpRate, touchDetectionZones, mainCanvas, mouseEnabled, logEvents, TouchCount)
};

}  // namespace Hollowpine

extern template const Base::Type& Base::TypeOf<Hollowpine::TouchManager>();
