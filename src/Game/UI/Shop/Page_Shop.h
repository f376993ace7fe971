/*
 * Declares one page class whose methods are spread over several source files that work on the same
 * fields. A press comes in through a public ...ButtonClicked method; those with a body here either
 * pass an offer number to a shared method or raise an event. News of purchases goes out through
 * static events, which belong to the class and not to one page object, and private On... handlers
 * bring game changes back in, several of them by calling a refresh method. The index of the open
 * panel is static too, so it can be asked for without a page at hand. The DESCRIBE list at the end
 * names members by hand and has to be kept in step with the declarations.
 */
#pragma once

#include "Base/BigInteger.h"
#include "Base/Color.h"
#include "Base/Curve.h"
#include "Base/DateTime.h"
#include "Game/Data/Saving/SaveRecords.h"
#include "Game/Events/TLEPhase.h"
#include "Game/Online/Adverts/AdsManager.h"
#include "Game/Pets/Eggs/EggReward.h"
#include "Game/Shop/OfferTypes.h"
#include "Game/Shop/Tiles/UIPurchaseButton.h"
#include "Game/UI/Pages/Page.h"
#include "Game/UI/Widgets/CurrencyCountUp.h"

namespace Game {

// Naming these types is enough for references, for Ref members and for declaring a function that
// returns one by value. Code that calls GetEggsOfferMetaRewardsContainer, or uses a member of one
// of these types, has to include the full definition.
class InfoButton;
class MetaRewardsContainer;
class TLECurrencyDisplay;
class UIChestsExtraRewardProgression;
class UIDailyDealPanel;
class UISquareGlowDrawer;
class UIProgressBar;
class Page_Shop_Caroussel;
class UI_EggsOffer;
class UI_Free_Diamonds_Offer;
class UI_VIPBundleDisplay;
class UI_Shop_Diamonds_Offer;
class UIFocusArrow;
class UI_HCButton;
class WorldManager;
// A scoped enum declared without a base has int underneath, so it can be passed by value before
// its values are known. The real definition must keep int as its base, or the two declarations
// clash.
enum class TLE_FTUEState;

// The shop: three panels behind tabs. The first holds the offers that are bought once, the second the everyday offers
// (gold, chests of eggs, the daily deals), the third the event's shop and the piggy bank. It locks its slot until the
// tutorial reaches the daily deal, marks the slot while offers wait unseen, and scrolls to a section when another
// feature asks for it. Its sections have a source file each: Page_Shop.Gold.cpp, .Eggs.cpp, .DailyDeals.cpp.
class Page_Shop : public Page {
public:
    // Numbers for SetPanel and CurrentPanel. Use the names when storing or comparing a panel:
    // currentPanel is a plain int, so the compiler will not catch a wrong number.
    static constexpr int kSpecialOffersPanel = 0;
    static constexpr int kMainOffersPanel = 1;
    static constexpr int kEventPanel = 2;
    // With deals counted from 0, six panels give the indexes 0 to 5. The list dailyDealPanels gets
    // its size at run time and not from this constant, so the two have to agree.
    static constexpr int kDailyDealPanels = 6;
    // The two heights are 360 apart (945 - 585). Whatever is stacked below the block shifts by
    // that much when the height goes from one to the other.
    static constexpr float kDailyDealsShrunkHeight = 585;
    static constexpr float kDailyDealsExpandedHeight = 945;

    using EggRewards = std::vector<EggReward>;
    using Snapshots = std::vector<PetData::Snapshot>;

    // All these events are static, so they exist before the first page and outlive each one. An
    // object that subscribes has to unsubscribe before it goes, or the event is left with a
    // handler for something that is gone.
    static inline Base::Event<int> onPanelOpen;
    static inline Base::Event<> onTLEPanelOpen, onPiggyBankPanelDisplay, onPageShopIsOpen;
    static inline Base::Event<> focusOnDiamonds, focusOnEggsOffers, focusOnTLEPets;
    // Neither event carries an argument: a listener learns that some offer of the kind was bought,
    // but not which one. Use onAnyOfferPurchased where the offer's type and name matter.
    static inline Base::Event<> onAnyGoldOfferPurchased, onAnyTLEKeyOfferPurchased;
    static inline Base::Event<> onFreeEggsOfferButtonClicked, onFreeRareEggsOfferButtonClicked;
    static inline Base::Event<> onFreeEggsOfferRetrieved, onFreeRareEggsOfferRetrieved, onFreeDiamondsOfferPurchased;
    // Both events have the same argument types, so one handler signature fits either.
    static inline Base::Event<OfferType, OfferName, int> onAnyOfferPurchased, onDailDealPurchased;
    // From, how many points, to, and what flies.
    static inline Base::Event<Engine::RectTransform&, int, Engine::RectTransform&, Base::Ref<Engine::Sprite>>
        onAnyEggsOfferPurchased;
    // The rewards and pet snapshots are value types in this signature, not references, so a
    // handler is not tied to the lifetime of the page's own data.
    static inline Base::Event<EggRewards, Snapshots> onFTUEDailyDealPurchased;
    // The second value says outright that the bank is full, so a listener need not compare a float
    // with 1 to find out.
    static inline Base::Event<float, bool> onPiggyBankGeugeUpdated;  // fill from 0 to 1, full
    static inline Base::Event<int> onPiggyBankPurchased;             // the level bought
    // A tile's payment has been accepted: the page buys the deal at that index.
    static inline Base::Event<int> onRequestDailyDealPurchase;

    // Static, so other code can ask which panel is open without finding the page. ShownPanel
    // returns the same variable through an object, and is the one of the two that the DESCRIBE
    // list names.
    static int CurrentPanel() { return currentPanel; }
    int ShownPanel() const { return currentPanel; }
    bool Initialized() const { return initialized; }
    // The two step checks are static as well: they cannot read the page's fields, so their answer
    // has to come from state held elsewhere.
    static bool FtueStepDailyDeal();
    static bool FtueStepLevelUp();

    void InitPage(int pageNumber) override;
    void RefreshVFXVisibility(bool visibility, bool force) override;

    // Takes one of the k...Panel numbers. SelectPanel, the private method in the DESCRIBE list,
    // forwards here, so a change to the way panels switch reaches both routes.
    void SetPanel(int index);
    void FocusOnDiamonds();
    void FocusOnDailyDeals();
    void FocusOnEggsOffers();
    void FocusOnGoldOffers();
    void FocusOnTLEPets();
    // Asks the routine handle itself and keeps no flag beside it, so the answer cannot drift from
    // the routine's real state.
    bool FocusAnimPlaying() const { return focusAnim.IsRunning(); }

    // Gold (Page_Shop.Gold.cpp). Offers count from 1.
    static Base::BigInteger GetGoldOfferGoldAmount(int goldOfferIndex);
    // Three methods without parameters stand in front of one that takes the offer number: the
    // second button, for example, leads to ArmGoldOffer(2). The numbers start at 1, so take 1 off
    // before using one as a vector index.
    void GoldOffer1ButtonClicked() { ArmGoldOffer(1); }
    void GoldOffer2ButtonClicked() { ArmGoldOffer(2); }
    void GoldOffer3ButtonClicked() { ArmGoldOffer(3); }
    // At once, with no question.
    void PurchaseGoldOffer(int goldOfferIndex);
    // Read-only view of the lock for callers outside. The flag is a single one for the whole page,
    // not one for each offer.
    bool PaymentConfirmationLock() const { return paymentConfirmationLock; }

    // Chests of eggs (Page_Shop.Eggs.cpp). Offers count from 1.
    // For the press of a tile's diamond button, which goes on to ask the player: arms the payment at the price that
    // the button shows. Nothing while another purchase waits.
    void TryPurchaseEggsOfferWithDiamonds(int eggsOfferIndex, int diamondsPrice);
    // The price comes from the caller and is not implied by the offer number, so the caller must
    // pass the amount the player agreed to.
    void PurchaseEggsOfferWithDiamonds(int eggsOfferIndex, int diamondsPrice);
    // Takes no price, unlike the purchase with diamonds. It is also named in the DESCRIBE list, so
    // its name and parameter are used in two places.
    void PurchaseEggsOfferWithKey(int eggsOfferIndex);
    void CollectEggsOfferRewards(int eggsOfferIndex);
    // Static, so the contents of a chest can be worked out while no shop page exists. It returns a
    // new container by value, which the caller owns.
    static MetaRewardsContainer GetEggsOfferMetaRewardsContainer(int eggsOfferIndex);
    // What the first eggs offer ever bought holds instead.
    static MetaRewardsContainer GetFirstEggsOfferMetaRewardsContainer(int eggsOfferIndex);

    // Daily deals (Page_Shop.DailyDeals.cpp). Deals count from 0.
    static bool IsDailyDealPanelUnlocked(int dailyDealPanelIndex);
    // The index counts from 0, while gold, eggs and key offers count from 1: the first deal is 0,
    // but the first gold offer is 1. Mixing the two picks the neighbouring offer without any
    // compile error.
    void PurchaseDailyDeal(int dailyDealIndex);
    void FTUEDailyDealButtonClicked();
    void ButtonRefreshDailyDealsWithHCClicked();
    // Const, so asking never changes the layout; ExpandDailyDeals and ShrinkDailyDeals are the
    // calls for that.
    bool DailyDealsExpanded() const;

    // The piggy bank (Page_Shop.PiggyBank.cpp).
    void PiggyBankPurchaseButtonClicked();
    void PurchasePiggyBank(int price);
    bool PiggyBankPurchasable() const;
    // A developer's controls, in a layout that the page hides at set-up.
    void AddPiggyBankEgg();
    void FillPiggyBankGauge();
    void IncreasePiggyBankLevel();
    void DecreasePiggyBankLevel();
    // A developer's control, in a row that is hidden and that nothing shows: diamonds as if a pack was bought.
    void CheatPurchaseDiamondsPack(int quantity);

    // Booster packs count from 0; the carousel sells them (Page_Shop.Specials.cpp).
    static OfferShortcode GetBoosterPackOfferShortcode(int boosterPackIndex);

    // Free eggs for an advert (Page_Shop.Free.cpp).
    void FreeEggsOfferButtonClicked() { onFreeEggsOfferButtonClicked.Raise(); }
    // Like the method for the common eggs, this only raises an event. It changes nothing on the
    // page itself, so what follows a press depends on who listens.
    void FreeRareEggsOfferButtonClicked() { onFreeRareEggsOfferButtonClicked.Raise(); }
    // The two free offers have a flag each, because one can be open while the other still waits.
    bool FreeEggsOfferUnlocked() const { return freeEggsOfferUnlocked; }
    bool FreeRareEggsOfferUnlocked() const { return freeRareEggsOfferUnlocked; }

    // The event's shop (Page_Shop.Event.cpp). Key offers count from 1; the price is event currency.
    void OnTLEKeyOffer1PurchaseButtonClicked() { TryPurchaseTLEKeyOffer(1); }
    // Passes a fixed number to the shared method, so the three buttons differ only in 1, 2 or 3. A
    // rule meant for all key offers belongs in TryPurchaseTLEKeyOffer, not here.
    void OnTLEKeyOffer2PurchaseButtonClicked() { TryPurchaseTLEKeyOffer(2); }
    void OnTLEKeyOffer3PurchaseButtonClicked() { TryPurchaseTLEKeyOffer(3); }
    void TryPurchaseTLEKeyOffer(int offerIndex);
    void PurchaseTLEKeyOffer(int offerIndex);
    // Logs and changes nothing when the diamonds are short.
    static void PurchaseTLECurrencyWithDiamonds(int amountOfDiamonds, const std::string& origin);
    bool TLETabShown() const;
    // Whether the player has the event's panel before them: the shop is the page in view, open at that panel.
    bool TLEPanelInView() const;
    // Gives the number the counter is showing. Use it to learn what the player sees, and not as
    // the balance to charge against.
    int CurrencyAmount() const { return currencyCounter.Shown(); }
    // Whether the free egg offers and the bonuses wear the event's look.
    bool FreeEggsOffersShowTLE() const;
    bool PermanentOffersShowTLE() const;

    void Check() const override;

private:
    // One group of widgets for one kind of egg; the page holds four of them, common to legendary.
    // The separator is an OptionalRef while the other two are plain Ref, so code has to allow for
    // a group that has no separator.
    struct PiggyBankEggsPanel {
        Engine::OptionalRef<Engine::SceneObject> separator;
        Engine::Ref<Engine::SceneObject> panel;
        Engine::Ref<Engine::Label> eggsCount;

        void SetEggsCount(int count) const;

        // Describes the record's own fields, which lets the page list a whole group as one member
        // in its DESCRIBE list. A new field here needs a place in this list too.
        DESCRIBE_RECORD(PiggyBankEggsPanel, separator, panel, eggsCount)
    };

    // Gathers the content, tab, label and colours of one panel, so that code can switch them
    // together. It has no description of its own and the panels vector is not in the DESCRIBE
    // list, so the entries have to be filled at run time.
    struct Panel {
        Engine::Ref<Engine::SceneObject> gameObject;
        Engine::Ref<Engine::SceneObject> tab;
        Engine::Ref<Engine::SceneObject> buttonEnabled;
        Engine::Ref<Engine::Label> buttonText;
        Base::Color selectedTextColor;
        Base::Color unselectedTextColor;
        bool hidden = false;

        // Const, because it acts on the objects referred to and leaves the record alone. It
        // therefore cannot alter hidden, which is separate from being the selected panel.
        void SetEnabled(bool enabled) const;
        void Hide();
        void Show();
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnLocalizationChanged() override;

    // The frame (Page_Shop.cpp)
    void InitToFirstPanel();
    // Has to run before anything indexes panels, which starts out empty.
    void BuildPanels();
    void RefreshRibbonVisibility();
    void UpdateInterstitialVisibility();
    void SetBannersVisibility(bool show);
    void InitWarnings();
    void SetWarningsByKeys();
    bool AnyWarning() const;
    void ShowSlotWarning();
    bool IsWarningWarningAnchorOnScreen(const Engine::RectTransform& anchor) const;
    void SetUIBurstParticleTarget();
    // Lets the frames pass, then runs the action.
    Engine::Routine ExecuteNextFrames(void (Page_Shop::*action)(), int nbFrames);
    void FocusOnSection(Engine::RectTransform& heading);
    void FocusOnOfferLayout(Engine::RectTransform& heading, bool playAnim);
    // The target and the speed are passed by value, so the routine keeps its own copies while
    // frames go by and a later call cannot change the goal of a scroll under way.
    Engine::Routine PlayFocusAnim(float targetPos, float speedScale);
    void StopFocusAnim();
    // A plain forward to SetPanel with nothing added, so both take the same range of indexes.
    void SelectPanel(int index) { SetPanel(index); }
    void OnPlayerDataDeleted();
    void OnShopUnlock();
    void OnFTUEStateChanged(FTUEState state);
    void OnFTUEComplete();
    void OnSlotClicked(const BottomBarSlot& slot);
    void OnGoingToPage(Page& page);
    void OnPagesShown(int index);
    void OnPageDisplayed(Page& page);
    void OnPageShown();
    void OnDisplayKeyButton(int eggsOfferIndex);
    void OnFreeDiamondsAdLoaded();
    // The flag tells whether the player earned the reward, since an advert can also close early.
    // OnFreeOfferAdClosed takes only the type, so that question has to be settled before it is
    // called.
    void OnRewardedAdClosed(AdsManager::AdType type, bool rewarded);
    void OnDiamondsChanged(int);
    void OnTimeTravel();

    // Gold
    void RefreshGoldOffersAmount();
    // Static: the label and the amount both come in as arguments, so one method serves all three
    // gold tiles.
    static void UpdateGoldOfferAmount(Engine::Label& text, const Base::BigInteger& goldAmount);
    void RefreshGoldOffersPurchaseButtons();
    // The manager passed in is not used. The handler has this parameter only to match the event,
    // and the amounts are worked out afresh for the new world.
    void OnWorldCreated(WorldManager&) { RefreshGoldOffersAmount(); }
    void ArmGoldOffer(int goldOfferIndex);
    // Takes the amount by value, so the routine pays out the figure it was started with even if
    // the gold an offer is worth changes while it runs.
    Engine::Routine PurchaseGoldOfferCo(OfferName offerName, Base::BigInteger goldAmount, int price);

    // Eggs
    void InitializeEggsOffers();
    Engine::Routine PurchaseEggsOfferWithDiamondsCo(int eggsOfferIndex, int price);
    void IncreaseChestsProgression(int eggsOfferIndex);
    void TriggerChestPointBurst(int amount);

    // The piggy bank
    void UpdatePiggyBankContent(int level);
    void RefreshPiggyBankPurchaseButton();
    // Takes the count of eggs collected; the number needed for a full bank is not passed, and the
    // page keeps that in eggsToFillPiggyBank.
    void RefreshPiggyBankGauge(int eggsCollected);
    void SetPiggyBankPanelComplete(bool complete);
    void InitPiggyBank();
    void OnPiggyBankEggsCollectedChanged(int count);
    void OnPiggyBankLevelChanged(int level);
    void OnPiggyBankTimerRefreshed(int seconds);
    void OnPiggyBankTimerEnded();
    void RefreshPiggyBankTab();
    void DisablePiggyBankPurchase();

    // Offers bought once (Page_Shop.Specials.cpp)
    void InitPermanentOffers();
    void RefreshPermanentOffers();
    void TLERefreshPermanentOffers();
    void RefreshVIPBundle();
    // Ignores which way the flag went and refreshes every permanent offer, so one handler can
    // serve several owned flags.
    void OnOwnedFlagSet(bool) { RefreshPermanentOffers(); }

    // Diamonds
    void InitDiamondsOffers();
    void RefreshDiamondPacks();

    // Free offers
    void RefreshFreeEggsOffersDisplay();
    void RefreshFreeEggsOfferTimer();
    void RefreshFreeRareEggsOfferTimer();
    Engine::Routine RefreshTimers();
    void RestartTimers();
    void UnlockFreeEggsOffer();
    void UnlockFreeRareEggsOffer();
    void HideUnavailableFreeOffers();
    void ShowFreeEggsOffersBasic();
    void ShowFreeEggsOffersTLE();
    // Receives the type so that one handler can tell the common eggs from the rare ones.
    void OnFreeOfferAdClosed(AdsManager::AdType type);
    void OnInfoButtonClicked(const InfoButton& button);
    // This handler and the next drop their argument and redraw from current state. Any other
    // change that affects what the free chests show should call the same refresh.
    void OnHighestTierReachedChanged(int) { RefreshFreeEggsOffersDisplay(); }
    void OnPetUnlocked(PetData&) { RefreshFreeEggsOffersDisplay(); }

    // The event's shop
    void AddTLEListeners();
    // The counterpart of AddTLEListeners. A listener added there must be removed here, or it stays
    // attached after the event's shop is torn down.
    void RemoveTLEListeners();
    void OnTLEManagerInitialized();
    void ShowTLETab();
    void HideTLETab();
    void InitTLEShopTab();
    void RefreshTLEDescriptionAndExpirationText();
    // Overload for a phase the caller already knows. When the name is passed to ExecuteNextFrames,
    // the version without arguments is chosen, since that is the only one that fits the pointer
    // type.
    void RefreshTLEDescriptionAndExpirationText(TLEPhase phase);
    Base::DateTime TLEPhaseEndDate() const;
    void RefreshTLEExpirationTimer();
    void RefreshTLETabLabel();
    void OnTLE_FTUEStateChanged(TLE_FTUEState state);
    void UpdateTLEKeyOfferPurchaseButtons();
    void OnTLEStart(TLEPhase phase);
    void OnTLEEndLoot();
    void OnTLEEndShop();
    void OnTLEDatesRefreshed();
    void OnTLECurrencyChanged(int);
    void OnTLECurrencyOfferPurchasedAndClose(int diamonds);

    // Daily deals
    void RefreshAllDailyDealPanels();
    void UpdateLockPanelStates();
    void SetDailyDealsTierValue();
    void ShrinkDailyDeals();
    void ExpandDailyDeals();
    void RefreshMainOffersVerticalLayoutGroup();
    void UpdateDailyDealsHCRefreshButton();
    void UpdateDailyDealsRefreshButtons();
    void RefreshDailyDealsWithHC(int price);
    void AnnounceDailyDealsRefreshed();
    void ShowFTUEDailyDeal(bool purchased);
    void SetFTUEDailyDealVisible(bool visible);
    void SetFTUEDailyDealTabArrow(bool visible);
    // Turns the static event's request into a call on this page. The index goes through unchanged,
    // so it counts from 0 on both sides.
    void OnRequestDailyDealPurchase(int dailyDealIndex) { PurchaseDailyDeal(dailyDealIndex); }
    void OnNewDailyDeals();
    void OnDailyDealsRefreshed(int count);
    void OnDailyShopDealSlotUnlocked(int slot);
    void OnSecondsBeforeNextDayRefreshed(int seconds);

    // Shared by all instances and kept when a page is destroyed, so a new page starts from the
    // last value until something sets it. Before the first change it is 1, the main offers, not 0.
    static inline int currentPanel = kMainOffersPanel;

    // The frame
    Engine::Ref<Engine::ScrollView> scrollRectMainOffers;
    Engine::Ref<Engine::RectTransform> scrollContentRect;
    // These four lists describe the panels in parallel: entry 1 of each belongs to the main
    // offers. They must have the same length and order, or a tab gets another panel's label or
    // content.
    std::vector<Engine::Ref<Engine::SceneObject>> panelContents;
    std::vector<Engine::Ref<Engine::SceneObject>> panelTabs;
    std::vector<Engine::Ref<Engine::SceneObject>> panelTabsSelected;
    std::vector<Engine::Ref<Engine::Label>> panelTabLabels;
    std::vector<Panel> panels;
    Base::Color tabTextSelectedColor;
    Base::Color tabTextUnselectedColor;
    Engine::Ref<Engine::SceneObject> arrowFramePermanentOffers;
    Engine::Ref<Engine::SceneObject> arrowFramePiggyBank;
    Engine::Ref<Engine::Image> mainOffersWarningImage;
    std::vector<Engine::Ref<Engine::Animator>>
        warningAnimators;  // of the warning icons; still while the page is hidden
    Engine::Ref<Engine::SceneObject> bannerPopular;
    Engine::Ref<Engine::SceneObject> bannerBestValue;
    Engine::Ref<Engine::SceneObject> _interstitialBanner;
    // The banner's top margin is 97 more than the plain one (225 - 128). If the banner's height
    // changes, this gap has to change with it.
    float _pageTopMarginWithoutInterstitialBanner = 128;
    float _pageTopMarginWithInterstitialBanner = 225;
    // The default is a straight line from (0, 0) to (1, 1), so an input of 0.5 gives 0.5. A curve
    // that does not end at 1 would stop the scroll short of its target or past it.
    Base::Curve focusCurve = Base::Curve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::RectTransform> checkAnchorTop;
    Engine::Ref<Engine::RectTransform> checkAnchorBottom;
    Engine::Ref<Engine::RectTransform> warningIconAnchorKeys01;
    Engine::Ref<Engine::RectTransform> warningIconAnchorKeys02;
    Engine::Ref<Engine::RectTransform> warningIconAnchorKeys03;
    Engine::Ref<Engine::RectTransform> warningIconAnchorFreeDiamonds;
    Engine::Ref<Engine::RectTransform> warningIconAnchorAd01;
    Engine::Ref<Engine::RectTransform> warningIconAnchorAd02;
    std::string pageUnlockTextKeyID;
    // The key is in the DESCRIBE list and the text is not: the text is a copy looked up at run
    // time. After a change of language it is out of date until it is fetched again.
    std::string goldEarnedKeyID, goldEarnedLocaText;
    std::string newDailyDealsInKeyID, newDailyDealsInLocaText;
    std::string dailyDealsRefreshedKeyID;

    bool initialized = false;
    // Six flags, named after the six warningIconAnchor fields and all true at the start. A new
    // warning needs both an anchor and a flag.
    bool keyWarningCheck01 = true;
    bool keyWarningCheck02 = true;
    bool keyWarningCheck03 = true;
    bool freeDiamondsWarningCheck = true;
    bool adWarningCheck01 = true;
    bool adWarningCheck02 = true;
    Engine::RoutineHandle focusAnim;

    // Gold
    Engine::Ref<Engine::RectTransform> goldOffersHeading;
    Engine::Ref<Engine::Label> goldOffer1AmountText;
    Engine::Ref<Engine::Label> goldOffer2AmountText;
    Engine::Ref<Engine::Label> goldOffer3AmountText;
    Engine::Ref<UI_HCButton> goldOffer1Button;
    Engine::Ref<UI_HCButton> goldOffer2Button;
    Engine::Ref<UI_HCButton> goldOffer3Button;
    // Clear at the start. Every path that sets it must also clear it, including a payment that is
    // refused or abandoned, or later purchases stay blocked.
    bool paymentConfirmationLock = false;

    // Eggs
    Engine::Ref<Engine::RectTransform> eggsOffersHeading;
    Engine::Ref<Page_Shop_Caroussel> _caroussel;
    Engine::Ref<UI_EggsOffer> eggsOffer1;
    Engine::Ref<UI_EggsOffer> eggsOffer2;
    Engine::Ref<UI_EggsOffer> eggsOffer3;
    Engine::Ref<Engine::RectTransform> unlockGaugeTarget;
    Engine::Ref<Engine::Sprite> chestPoint_Diamonds;
    Engine::Ref<Engine::Sprite> chestPoint_Keys;
    // Holds a real offer name from the start, so its value alone does not tell whether a purchase
    // has been made.
    OfferName _currentOfferName = OfferName::DiamondsToGold001;

    // The piggy bank
    std::vector<Engine::Ref<Engine::Image>> piggyImages;
    Engine::Ref<Engine::Label> piggyBankLevel;
    Engine::Ref<Engine::Label> piggyBankDiamondsCount;
    PiggyBankEggsPanel piggyBankCommonEggsPanel;
    PiggyBankEggsPanel piggyBankRareEggsPanel;
    PiggyBankEggsPanel piggyBankEpicEggsPanel;
    PiggyBankEggsPanel piggyBankLegendaryEggsPanel;
    Engine::Ref<UI_HCButton> piggyBankPurchaseButton;
    Engine::Ref<Engine::CanvasGroup> piggyBankPurchaseButtonGroup;
    Engine::Ref<Engine::Label> piggyBankExpiration;
    Engine::Ref<UIProgressBar> piggyBankGauge;
    Engine::Ref<Engine::SceneObject> piggyBankGaugeGreen;
    Engine::Ref<InfoButton> piggyBankInfoButton;
    Engine::Ref<Engine::SceneObject> piggyBankPanelCompletion;
    Engine::Ref<Engine::SceneObject> piggyBankPanelComplete;
    Engine::Ref<Engine::SceneObject> piggyBankCheatsLayout;
    Engine::OptionalRef<UISquareGlowDrawer> squaresVFXPiggyBank;
    // Zero until the page learns the real number, so it has to be set before anything divides by
    // it.
    int eggsToFillPiggyBank = 0;
    bool piggyBankTimerRunning = false;
    std::string piggyBankKeyID, piggyBankLocaText;
    std::string levelKeyID, levelLocaText;
    std::string expiresInKeyID, expiresInLocaText;
    std::string piggyInfoKeyID;

    // Offers bought once
    PurchaseButton adsRemoverPurchaseButton;
    Engine::Ref<Engine::SceneObject> adsRemoverTextActive;
    PurchaseButton tesseractsDoubledPurchaseButton;
    Engine::Ref<Engine::SceneObject> tesseractsDoubledTextActive;
    PurchaseButton eggsSpawnDoubledPurchaseButton;
    Engine::Ref<Engine::SceneObject> eggsSpawnDoubledTextActive;
    PurchaseButton goldenGiftBoxPurchaseButton;
    Engine::Ref<Engine::SceneObject> goldenGiftBoxTextActive;
    Engine::Ref<Engine::Label> eggsSpawnDoubledDescriptionText;
    // Two keys for one label: the classic wording and the event's. The frame and images below come
    // in the same two looks, and should switch together with the text.
    std::string eggsSpawnDoubledClassicTextKey, eggsSpawnDoubledTLETextKey;
    Engine::Ref<Engine::SceneObject> eggsSpawnDoubledTLEFrame;
    Engine::Ref<Engine::SceneObject> goldenGiftBoxClassicImage;
    Engine::Ref<Engine::SceneObject> goldenGiftBoxTLEImage;
    std::vector<Engine::Ref<UISquareGlowDrawer>> squaresVFXPermanentOffers;
    Engine::Ref<Engine::SceneObject> vipBundleFrame;
    Engine::Ref<UI_VIPBundleDisplay> vipBundleDisplay;

    // Diamonds
    Engine::Ref<Engine::RectTransform> diamondsOffersHeading;
    std::vector<Engine::Ref<UI_Shop_Diamonds_Offer>> uiShopDiamondsPackOffers;
    Engine::Ref<UI_Free_Diamonds_Offer> freeDiamondsOffer;

    // Free offers
    Engine::Ref<Engine::Label> freeEggsOfferCount;
    Engine::Ref<Engine::Label> freeEggsOfferTimer;
    Engine::Ref<Engine::SceneObject> freeEggsOfferButton;
    Engine::Ref<InfoButton> freeEggsOfferInfoButton;
    Engine::Ref<Engine::Label> freeRareEggsOfferCount;
    Engine::Ref<Engine::Label> freeRareEggsOfferTimer;
    Engine::Ref<Engine::SceneObject> freeRareEggsOfferButton;
    Engine::Ref<InfoButton> freeRareEggsOfferInfoButton;
    Engine::Ref<Engine::SceneObject> freeEggsOfferBasicFrame;
    Engine::Ref<Engine::SceneObject> freeEggsOfferTLEFrame;
    Engine::Ref<TLECurrencyDisplay> freeEggsOfferTleCurrencyDisplay;
    Engine::Ref<Engine::SceneObject> freeRareEggsOfferBasicFrame;
    Engine::Ref<Engine::SceneObject> freeRareEggsOfferTLEFrame;
    Engine::Ref<TLECurrencyDisplay> freeRareEggsOfferTleCurrencyDisplay;
    bool freeEggsOfferUnlocked = false;
    bool freeRareEggsOfferUnlocked = false;
    // One handle for the routine that keeps the timers going, held so that RestartTimers can reach
    // the running one. A second routine started without it would run alongside the first.
    Engine::RoutineHandle timers;
    std::string readyInKeyID, readyInLocaText;
    std::string offerAvailableKeyID;
    std::string diamondsEarnedKeyID, diamondsEarnedLocaText;

    // The event's shop
    Engine::Ref<Engine::SceneObject> tleSection;
    Engine::Ref<Engine::ScrollView> panelTLEScrollRect;
    Engine::Ref<InfoButton> tleDescriptionInfoButton;
    Engine::Ref<InfoButton> tleKeyOffer1InfoButton;
    Engine::Ref<InfoButton> tleKeyOffer2InfoButton;
    Engine::Ref<InfoButton> tleKeyOffer3InfoButton;
    std::string tleDescriptionInfoButtonKey;
    std::string tleKeyOffer1InfoButtonKey, tleKeyOffer2InfoButtonKey, tleKeyOffer3InfoButtonKey;
    Engine::Ref<Engine::SceneObject> piggyBankSection;
    Engine::Ref<Engine::Label> tleDescriptionText;
    Engine::Ref<Engine::Label> tleExpirationText;
    Engine::Ref<Engine::Label> tleExpirationTimer;
    Engine::Ref<Engine::Label> tleCurrencyAmount;
    Engine::Ref<Engine::RectTransform> tleCurrencyImageInShop;
    Engine::Ref<Engine::Label> tleKeyOffer1PriceText;
    Engine::Ref<Engine::Label> tleKeyOffer2PriceText;
    Engine::Ref<Engine::Label> tleKeyOffer3PriceText;
    Engine::Ref<Engine::Image> tleKeyOffer1PurchaseButtonImage;
    Engine::Ref<Engine::Image> tleKeyOffer2PurchaseButtonImage;
    Engine::Ref<Engine::Image> tleKeyOffer3PurchaseButtonImage;
    // Only the second and third key offers have a glow, and both are optional, so test each before
    // use.
    Engine::OptionalRef<UISquareGlowDrawer> tleKeyOffer2SquaresVFX;
    Engine::OptionalRef<UISquareGlowDrawer> tleKeyOffer3SquaresVFX;
    std::string tleLootPhaseDescriptionKey, tleShopPhaseDescriptionKey;
    std::string tleLootPhaseExpirationTextKey, tleShopPhaseExpirationTextKey;
    std::string tleKeyOffer1NameKey, tleKeyOffer2NameKey, tleKeyOffer3NameKey;
    // Held by value, so it lives exactly as long as the page.
    CurrencyCountUp currencyCounter;

    // Daily deals
    std::vector<Engine::Ref<UIDailyDealPanel>> dailyDealPanels;
    Engine::Ref<Engine::RectTransform> dailyDealsHeading;
    Engine::Ref<Engine::RectTransform> layoutDailyDeals;
    Engine::Ref<Engine::SceneObject> layoutDailyDealsBottom;
    Engine::Ref<Engine::SceneObject> dailyDealsButtonRefreshVideo;
    Engine::Ref<UI_HCButton> dailyDealsButtonRefreshHC;
    Engine::Ref<Engine::Label> dailyDealsRefreshTimer;
    Engine::Ref<Engine::SceneObject> ftueDailyDealLayoutGO;
    // The tutorial's deal has a panel of its own, outside dailyDealPanels, so loops over that list
    // do not touch it and it needs its own refresh.
    Engine::Ref<UIDailyDealPanel> ftueDailyDealPanel;
    Engine::Ref<UIFocusArrow> ftueDailyDealTabFocusArrow;
    BaseData::DailyDealInfo ftueDailyDeal;

    // Members appear here by bare name, so renaming one means changing this list as well. Run-time
    // state such as initialized, panels, the routine handles and the looked-up texts is left out;
    // some of it can be read through listed methods instead, for example Initialized and
    // PaymentConfirmationLock.
    DESCRIBE(Page_Shop, Page, scrollRectMainOffers, scrollContentRect, panelContents, panelTabs, panelTabsSelected,
             panelTabLabels, tabTextSelectedColor, tabTextUnselectedColor, arrowFramePermanentOffers,
             arrowFramePiggyBank, mainOffersWarningImage, warningAnimators, bannerPopular, bannerBestValue,
             _interstitialBanner, _pageTopMarginWithoutInterstitialBanner, _pageTopMarginWithInterstitialBanner,
             focusCurve, checkAnchorTop, checkAnchorBottom, warningIconAnchorKeys01, warningIconAnchorKeys02,
             warningIconAnchorKeys03, warningIconAnchorFreeDiamonds, warningIconAnchorAd01, warningIconAnchorAd02,
             pageUnlockTextKeyID, goldEarnedKeyID, newDailyDealsInKeyID, dailyDealsRefreshedKeyID, goldOffersHeading,
             goldOffer1AmountText, goldOffer2AmountText, goldOffer3AmountText, goldOffer1Button, goldOffer2Button,
             goldOffer3Button, _caroussel, eggsOffersHeading, eggsOffer1, eggsOffer2, eggsOffer3, unlockGaugeTarget,
             chestPoint_Diamonds, chestPoint_Keys, piggyImages, piggyBankLevel, piggyBankDiamondsCount,
             piggyBankCommonEggsPanel, piggyBankRareEggsPanel, piggyBankEpicEggsPanel, piggyBankLegendaryEggsPanel,
             piggyBankPurchaseButton, piggyBankPurchaseButtonGroup, piggyBankExpiration, piggyBankGauge,
             piggyBankGaugeGreen, piggyBankInfoButton, piggyBankPanelCompletion, piggyBankPanelComplete,
             piggyBankCheatsLayout, squaresVFXPiggyBank, piggyBankKeyID, levelKeyID, expiresInKeyID, piggyInfoKeyID,
             PiggyBankPurchaseButtonClicked, PiggyBankPurchasable, AddPiggyBankEgg, FillPiggyBankGauge,
             IncreasePiggyBankLevel, DecreasePiggyBankLevel, CheatPurchaseDiamondsPack, adsRemoverPurchaseButton,
             adsRemoverTextActive, tesseractsDoubledPurchaseButton, tesseractsDoubledTextActive,
             eggsSpawnDoubledPurchaseButton, eggsSpawnDoubledTextActive, goldenGiftBoxPurchaseButton,
             goldenGiftBoxTextActive, squaresVFXPermanentOffers, vipBundleFrame, vipBundleDisplay,
             diamondsOffersHeading, uiShopDiamondsPackOffers, freeDiamondsOffer, dailyDealPanels, dailyDealsHeading,
             layoutDailyDeals, layoutDailyDealsBottom, dailyDealsButtonRefreshVideo, dailyDealsButtonRefreshHC,
             dailyDealsRefreshTimer, ftueDailyDealLayoutGO, ftueDailyDealPanel, ftueDailyDealTabFocusArrow,
             freeEggsOfferCount, freeEggsOfferTimer, freeEggsOfferButton, freeEggsOfferInfoButton,
             freeRareEggsOfferCount, freeRareEggsOfferTimer, freeRareEggsOfferButton, freeRareEggsOfferInfoButton,
             readyInKeyID, offerAvailableKeyID, diamondsEarnedKeyID, FreeEggsOfferButtonClicked,
             FreeRareEggsOfferButtonClicked, FreeEggsOfferUnlocked, FreeRareEggsOfferUnlocked, SelectPanel,
             GoldOffer1ButtonClicked, GoldOffer2ButtonClicked, GoldOffer3ButtonClicked,
             ButtonRefreshDailyDealsWithHCClicked, FTUEDailyDealButtonClicked, PurchaseEggsOfferWithKey, Initialized,
             PaymentConfirmationLock, DailyDealsExpanded, ShownPanel, FocusAnimPlaying, tleSection, piggyBankSection,
             tleDescriptionText, tleExpirationText, tleExpirationTimer, tleCurrencyAmount, tleCurrencyImageInShop,
             tleKeyOffer1PriceText, tleKeyOffer2PriceText, tleKeyOffer3PriceText, tleKeyOffer1PurchaseButtonImage,
             tleKeyOffer2PurchaseButtonImage, tleKeyOffer3PurchaseButtonImage, tleKeyOffer2SquaresVFX,
             tleKeyOffer3SquaresVFX, tleLootPhaseDescriptionKey, tleShopPhaseDescriptionKey,
             tleLootPhaseExpirationTextKey, tleShopPhaseExpirationTextKey, tleKeyOffer1NameKey, tleKeyOffer2NameKey,
             tleKeyOffer3NameKey, OnTLEKeyOffer1PurchaseButtonClicked, OnTLEKeyOffer2PurchaseButtonClicked,
             OnTLEKeyOffer3PurchaseButtonClicked, TLETabShown, CurrencyAmount, eggsSpawnDoubledDescriptionText,
             eggsSpawnDoubledClassicTextKey, eggsSpawnDoubledTLETextKey, eggsSpawnDoubledTLEFrame,
             goldenGiftBoxClassicImage, goldenGiftBoxTLEImage, freeEggsOfferBasicFrame, freeEggsOfferTLEFrame,
             freeEggsOfferTleCurrencyDisplay, freeRareEggsOfferBasicFrame, freeRareEggsOfferTLEFrame,
             freeRareEggsOfferTleCurrencyDisplay, panelTLEScrollRect, tleDescriptionInfoButton, tleKeyOffer1InfoButton,
             tleKeyOffer2InfoButton, tleKeyOffer3InfoButton, tleDescriptionInfoButtonKey, tleKeyOffer1InfoButtonKey,
             tleKeyOffer2InfoButtonKey, tleKeyOffer3InfoButtonKey, FreeEggsOffersShowTLE, PermanentOffersShowTLE)
};

}  // namespace Game
