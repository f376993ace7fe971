#pragma once

#include "Game/Popups/Popup.h"
#include "QZR/Core/Singleton.h"

namespace Game {

// Owns the open popups, at most one of a class, each built from the template of its class's name. A popup counts as
// visible from its opening until it has closed, also while it is pushed out.
//
// A popup that the player asked for is opened directly. One that the game wants to show waits in a slot.
class PopupManager : public QZR::Singleton<PopupManager> {
public:
    Base::Event<Popup&> OnLastPopupClosing;
    Base::Event<Popup&> OnLastPopupClosed;

    // One that is open already is closed first. The caller then hands the popup its data.
    template <class T>
    T& OpenPopup() {
        return static_cast<T&>(Open(typeid(T)));
    }

    // For a caller that has nothing to hand over, and so need not know the class.
    Popup& OpenPopup(PopupTypeEnum popupTypeEnum);

    template <class T>
    void ClosePopup() {
        Close(typeid(T));
    }

    // Loads one, without showing it, when there is none.
    template <class T>
    T& GetPopup() {
        return static_cast<T&>(Get(typeid(T)));
    }

    template <class T>
    T& LoadPopup() {
        return static_cast<T&>(Load(typeid(T)));
    }

    template <class T>
    Engine::Ref<T> GetVisiblePopup() const {
        return static_cast<T*>(Find(typeid(T)).Get());
    }

    template <class T>
    bool IsPopupVisible() const {
        return static_cast<bool>(Find(typeid(T)));
    }

    bool IsPopupVisible(PopupTypeEnum popupTypeEnum) const;
    bool AnyPopupVisible() const { return !_popups.empty(); }
    int VisiblePopupCount() const { return static_cast<int>(_popups.size()); }
    // The oldest first.
    std::span<const Engine::Ref<Popup>> OpenPopups() const { return _popups; }
    void CloseAllPopups();

    // The callback runs on the first frame on which nothing else occupies the screen; equal priorities take turns
    // in the order of their coming. It may outlive its maker, so it holds a Ref rather than `this`.
    void ScheduleOpeningSlot(int priority, std::function<void()> callback);
    bool HasAlreadyScheduledSlot(int priority) const;
    void DequeueSlot();
    bool CanDisplayNewPopup() const;

private:
    struct Slot {
        int priority;
        std::function<void()> callback;
    };

    void OnCreate() override;
    void Update() override { DequeueSlot(); }
    void LateUpdate() override;
    void OnPopupClosing(Popup& popup);
    void OnPopupClosed(Popup& popup);

    Engine::Ref<Popup> Find(const std::type_info& type) const;
    Popup& Open(const std::type_info& type);
    void Close(const std::type_info& type);
    Popup& Get(const std::type_info& type);
    Popup& Load(const std::type_info& type);

    std::vector<Engine::Ref<Popup>> _popups;  // in the order of their showing, the newest last
    std::vector<Slot> _slotQueue;             // highest priority first

    DESCRIBE(PopupManager, QZR::Singleton<PopupManager>, AnyPopupVisible, VisiblePopupCount)
};

}  // namespace Game
