#pragma once

#include "Game/Data/Saving/DataInstance.h"
#include "Game/Popups/Popup.h"

namespace Game {

// The conflict popup: the save on this computer beside the one in the cloud, and three answers. Load the cloud save,
// put the local one in its place, or cancel, which the close cross does too. The caller decides what each means.
class Popup_LoadFromCloud : public Popup {
public:
    using Handler = std::function<void()>;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_LoadFromCloud; }

    void Init(DataInstance cloud, Handler onApplyData, Handler onOverride, Handler onCancel);
    void ShowPopup(bool forceAnimation) override;

    void LoadData();
    void OverrideData();
    void Cancel();

    // What a column shows, as texts; a value of the wrong kind shows its default.
    struct Column {
        std::string username, date, playTime, highestTier, diamonds, tesseracts;
    };
    static Column LocalColumn(Base::DateTime today);
    static Column CloudColumn(const DataInstance& cloud);

protected:
    void OnCloseButtonClicked() override { Cancel(); }

private:
    void Answer(Handler& handler);
    void Show(const Column& local, const Column& cloud);
    Engine::Routine RefreshLayout();

    Engine::Ref<Engine::Label> localUsernameText;
    Engine::Ref<Engine::Label> localDateText;
    Engine::Ref<Engine::Label> localPlayTimeText;
    Engine::Ref<Engine::Label> localHighestTierText;
    Engine::Ref<Engine::Label> localDiamondsText;
    Engine::Ref<Engine::Label> localTesseractsText;
    Engine::Ref<Engine::RectTransform> localDiamondsValueRect;
    Engine::Ref<Engine::RectTransform> localTesseractsValueRect;
    Engine::Ref<Engine::Label> usernameText;
    Engine::Ref<Engine::Label> dateText;
    Engine::Ref<Engine::Label> playTimeText;
    Engine::Ref<Engine::Label> highestTierText;
    Engine::Ref<Engine::Label> diamondsText;
    Engine::Ref<Engine::Label> tesseractsText;
    Engine::Ref<Engine::RectTransform> diamondsValueRect;
    Engine::Ref<Engine::RectTransform> tesseractsValueRect;

    DataInstance dataInstance;
    Handler OnApplyData;
    Handler OnOverride;
    Handler OnCancel;

    DESCRIBE(Popup_LoadFromCloud, Popup, localUsernameText, localDateText, localPlayTimeText, localHighestTierText,
             localDiamondsText, localTesseractsText, localDiamondsValueRect, localTesseractsValueRect, usernameText,
             dateText, playTimeText, highestTierText, diamondsText, tesseractsText, diamondsValueRect,
             tesseractsValueRect, LoadData, OverrideData, Cancel)
};

}  // namespace Game
