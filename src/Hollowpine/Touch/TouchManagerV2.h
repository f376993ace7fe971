#pragma once

#include "Base/Color.h"
#include "Engine/Input/Input.h"
#include "Hollowpine/Core/Singleton.h"

namespace Hollowpine {

// The toolkit's second touch manager: a record for each of a few fingers, kept only inside its zones, with drags in
// pixels, viewport units and centimetres, swipes told by distance, speed and duration, and the turn and pinch of a
// gesture of several fingers. The mouse can stand in for one finger, or for two about it while shift is held.
class TouchManagerV2 : public Singleton<TouchManagerV2> {
public:
    enum class GizmosVisibility { Always, SelectedOnly, Off };

    // One finger; a free record has the finger id -1.
    struct EnhancedTouch {
        int fingerID = -1;
        Base::Vec2 startPosition{0};
        Base::Vec2 position{0};
        Base::Vec2 deltaPosition{0};  // in the last update
        float time = 0;               // since the touch began

        EnhancedTouch() = default;
        explicit EnhancedTouch(const Engine::Touch& touch) : EnhancedTouch(touch.fingerId, touch.position) {}
        EnhancedTouch(int fingerID, Base::Vec2 position)
            : fingerID(fingerID), startPosition(position), position(position) {}

        void UpdatePosition(Base::Vec2 newPosition, float deltaTime);
        void UpdatePosition(const Engine::Touch& touch, float deltaTime) { UpdatePosition(touch.position, deltaTime); }
        void Reset() { *this = EnhancedTouch(); }
        void Reset(const Engine::Touch& touch) { *this = EnhancedTouch(touch); }

        Base::Vec2 GetDragVector() const { return position - startPosition; }
        // None when the dpi is 0.
        Base::Vec2 GetCMDragVector(int dpi) const;
        float GetDragSpeed(int dpi) const;
        bool IsSwipe(int dpi, float minDragDistance, float minDragSpeed, float maxDragTime) const;
    };

    struct Displacement {
        float angle = 0;      // degrees, anticlockwise
        float magnitude = 0;  // positive when the fingers close in
    };

    static inline Base::Event<const EnhancedTouch&, int> onTouchStarted;
    static inline Base::Event<const EnhancedTouch&, int> onTouchReleased;
    static inline Base::Event<const EnhancedTouch&, int> onSwipe;

    TouchManagerV2() { updateOrder = -100; }

    int maxTouchCount() const { return _maxTouchCount; }
    int touchCount() const;
    const std::vector<EnhancedTouch>& touches() const { return _touches; }
    const std::vector<EnhancedTouch>& ValidTouches() const { return validTouches; }
    int Dpi() const { return dpi; }

    bool IsInAnyTouchZone(Base::Vec2 screenPosition) const;
    bool IsInTouchZone(const Engine::RectTransform& zone, Base::Vec2 screenPosition) const;
    void ReleaseTouch(int index);

    Base::Vec2 GetOverallDeltaPosition() const;
    Base::Vec2 GetOverallViewportDeltaPosition() const;
    Base::Vec2 GetOverallCMDeltaPosition() const;
    // Since each finger began.
    Displacement GetOverallRotationDisplacement() const;
    Displacement GetOverallViewportRotationDisplacement() const;
    Displacement GetOverallCMRotationDisplacement() const;
    // In the last update.
    Displacement GetOverallDeltaRotationDisplacement() const;
    Displacement GetOverallViewportDeltaRotationDisplacement() const;
    Displacement GetOverallCMDeltaRotationDisplacement() const;

    Base::OptionalRef<Engine::Camera> UICamera;                // without it nothing is sampled
    std::vector<Base::Ref<Engine::RectTransform>> touchZones;  // none: the whole screen
    float minSwipeDistance = 1;                                // centimetres
    float minSwipeSpeed = 20;                                  // centimetres a second
    float maxSwipeTime = 0.25f;                                // seconds
    bool mouseSimulation = false;
    GizmosVisibility gizmosVisibility = GizmosVisibility::Always;
    float gizmosDistance = 1;
    Base::Color defaultColor{1, 0, 0, 1};
    Base::Color swipeColor{0, 1, 1, 1};

protected:
    void OnAwake() override;
    void Update() override;

private:
    void ReadTouches(float deltaTime);
    void SimulateFinger(Engine::MouseButton button, int index, Base::Vec2 offset, float deltaTime);
    Displacement Rotation(bool lastUpdateOnly) const;
    float CM(float pixels) const;

    int _maxTouchCount = 2;
    int dpi = 0;
    std::vector<EnhancedTouch> _touches;
    std::vector<EnhancedTouch> validTouches;

    DESCRIBE(TouchManagerV2, SingletonBase, UICamera, touchZones, _maxTouchCount, minSwipeDistance, minSwipeSpeed,
             maxSwipeTime, mouseSimulation, gizmosVisibility, gizmosDistance, defaultColor, swipeColor)
};

}  // namespace Hollowpine
