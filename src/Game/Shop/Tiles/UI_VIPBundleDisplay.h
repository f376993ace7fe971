/*
 * Ties one purchase button to the frames for the parts of a VIP bundle. A holder passes the pack's
 * parameters, the shortcode and a callback to Display, which runs InitDisplay, InitButton and
 * PlayVFX in turn; those can also be called on their own.
 */
#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Shop/Tiles/UIPurchaseButton.h"
#include "Game/Shop/VIPPackParams.h"

#include <functional>

namespace Game {

class UISquareGlowDrawer;

// What a VIP bundle still holds, of the ad remover, golden gift boxes and doubled eggs, with the event's look while
// one runs, and its purchase button.
class UI_VIPBundleDisplay : public Engine::Behaviour {
public:
    // May be called again: each call replaces the callback and the shortcode and sets the frames
    // anew.
    void Display(const VIPPackParams& params, bool isTleActive, OfferShortcode shortcode,
                 std::function<void()> onPurchaseButtonClicked);
    void InitDisplay(bool showAdRemover, bool showEggsDouble, bool showGiftBoxDouble, bool showTLE);
    // With false only the button's layout changes, and the price is left as it was.
    void InitButton(bool interactable);
    void PurchaseButtonClicked();
    void PlayVFX();
    void StopVFX();

private:
    void OnCreate() override;

    PurchaseButton purchaseButton;
    Engine::Ref<Engine::SceneObject> AdRemoverFrame;
    Engine::Ref<Engine::SceneObject> AdRemoverTextFrame;
    Engine::Ref<Engine::SceneObject> EggDoubleFrame;
    Engine::Ref<Engine::SceneObject> EggDoubleTextFrame;
    Engine::Ref<Engine::SceneObject> GiftBoxDoubleFrame;
    Engine::Ref<Engine::SceneObject> GiftBoxDoubleTextFrame;
    // Tiles may leave out the event's frame and token; InitDisplay tests each before use.
    Engine::OptionalRef<Engine::SceneObject> TLEFrame;
    Engine::OptionalRef<Engine::SceneObject> treeToken;
    bool showTreeToken = false;
    Engine::OptionalRef<UISquareGlowDrawer> squaresVFX;
    // Empty until the first Display, and a press before then is ignored.
    std::function<void()> onPurchaseClicked;

    DESCRIBE(UI_VIPBundleDisplay, Engine::Behaviour, purchaseButton, AdRemoverFrame, AdRemoverTextFrame, EggDoubleFrame,
             EggDoubleTextFrame, GiftBoxDoubleFrame, GiftBoxDoubleTextFrame, TLEFrame, treeToken, showTreeToken,
             squaresVFX, PurchaseButtonClicked)
};

}  // namespace Game
