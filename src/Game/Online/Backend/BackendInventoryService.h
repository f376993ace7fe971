#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Online/Backend/InventoryData.h"

#include <memory>

namespace Services::Backend {
class Api;
}

namespace Game::Backend {

struct ContentManifest;

// Mirrors the player's inventory on the backend into InventoryData, and sends currency changes in batches: a batch
// goes no sooner than a second after its first change and twenty seconds after the previous send. Nothing in the game
// sets it up, so it stays idle until SetupBackend is called.
class BackendInventoryService : public Engine::Behaviour {
public:
    struct Change {
        std::string currencyId;
        int64_t amount = 0;
    };

    // Returns at once; IsInitialized once the currencies are known and the view is followed.
    void SetupBackend(std::shared_ptr<Services::Backend::Api> api);
    bool IsInitialized() const { return _initialized; }

    void AppendCurrencyChange(const std::string& currencyId, int64_t amount);
    bool InventoryServiceNeedsUpdate() const;
    const InventoryData& Data() const { return m_InventoryData; }
    const std::vector<Change>& PendingChanges() const { return m_InventoryUpdateBuilder; }

    static bool IsMatchingClientContentInfo(std::string_view contentId, std::string_view contentType);
    // Logs the currencies that a delivery of the content manifest lists. Nothing subscribes it: the currencies are
    // resolved once, at the set-up.
    static void ContentService_OnChanged(const ContentManifest& manifest);

    // Content ids of the currencies to define, such as "Currency.soft_golds".
    std::vector<std::string> m_CurrencyRefs;
    // Set to queue one change of m_ValueToAdd of m_CurrencyIdToAdd in the next frame.
    bool m_AddCurrency = false;
    std::string m_CurrencyIdToAdd = "currency.soft_golds";
    int32_t m_ValueToAdd = 100;
    float m_DelayAfterFirstInventoryServiceUpdateBuild = 1;
    float m_DelayBetweenInventoryServiceUpdates = 20;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Engine::Routine Setup(std::shared_ptr<Services::Backend::Api> api);
    void UpdateInventoryService(std::vector<Change> batch);
    void OnInventoryViewChanged(InventoryView view);
    void LogInventoryData(std::string_view reason) const;

    std::shared_ptr<Services::Backend::Api> m_BackendAPI;
    // The view's listener hears nothing once this is gone.
    std::shared_ptr<bool> m_InventoryViewSubscription;
    InventoryData m_InventoryData;
    std::vector<Change> m_InventoryUpdateBuilder;
    double m_FirstInventoryUpdateBuildTime = 0;
    double m_LastInventoryServiceUpdateTime = 0;
    bool _initialized = false;

    DESCRIBE(BackendInventoryService, Engine::Behaviour, m_CurrencyRefs, m_AddCurrency, m_CurrencyIdToAdd, m_ValueToAdd,
             m_DelayAfterFirstInventoryServiceUpdateBuild, m_DelayBetweenInventoryServiceUpdates, IsInitialized)
};

}  // namespace Game::Backend
