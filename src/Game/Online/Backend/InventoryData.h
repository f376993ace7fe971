#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Game::Backend {

// A currency that the backend's content defines: its id ("currency.soft_golds") and what a player starts with.
struct CurrencyContent {
    std::string id;
    int64_t initialAmount = 0;
};

// What the backend says the player holds.
struct InventoryView {
    struct Item {
        int64_t id = 0;
        std::map<std::string, std::string> properties;
    };

    std::map<std::string, int64_t> currencies;
    std::map<std::string, std::vector<Item>> items;  // by content id
};

// The player's inventory as the backend last showed it, over the currencies' definitions.
class InventoryData {
public:
    static constexpr std::string_view CurrencyContentName = "currency";
    static constexpr std::string_view ItemsContentName = "items";

    // The view's amount, or else the definition's initial one. Throws InvalidOperationError for neither.
    int64_t GetCurrencyValue(const std::string& currencyId) const;
    // Null when none has that id.
    const CurrencyContent* GetCurrencyContent(const std::string& currencyId) const;
    void AddCurrencyContent(CurrencyContent content) { m_CurrencyContents.push_back(std::move(content)); }
    void SetInventoryView(InventoryView view);
    bool IsInitialized() const { return m_Initialized; }
    const InventoryView& View() const { return m_InventoryView; }

    std::string ToString() const;

private:
    std::vector<CurrencyContent> m_CurrencyContents;
    InventoryView m_InventoryView;
    bool m_Initialized = false;
};

}  // namespace Game::Backend
