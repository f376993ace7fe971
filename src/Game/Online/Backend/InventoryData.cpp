/*
 * Keeps the last inventory view handed over and the currency definitions, and answers amount
 * queries from the first before the second. SetInventoryView replaces the view whole, so a
 * currency missing from the new one falls back to its definition's initial amount.
 */
#include "Game/Online/Backend/InventoryData.h"

#include "Base/Errors.h"

namespace Game::Backend {

int64_t InventoryData::GetCurrencyValue(const std::string& currencyId) const {
    // Being present is what counts, not the amount: a currency held at 0 returns 0, not its
    // initial amount.
    if (const auto held = m_InventoryView.currencies.find(currencyId); held != m_InventoryView.currencies.end())
        return held->second;
    if (const CurrencyContent* content = GetCurrencyContent(currencyId))
        return content->initialAmount;
    throw Base::InvalidOperationError("Unknown currency " + currencyId);
}

const CurrencyContent* InventoryData::GetCurrencyContent(const std::string& currencyId) const {
    // AddCurrencyContent does not look for duplicates, so the first definition added under an id
    // wins. The returned pointer leads into the vector, and adding another definition can
    // invalidate it.
    for (const CurrencyContent& content : m_CurrencyContents) {
        if (content.id == currencyId)
            return &content;
    }
    return nullptr;
}

void InventoryData::SetInventoryView(InventoryView view) {
    m_InventoryView = std::move(view);
    m_Initialized = true;
}

std::string InventoryData::ToString() const {
    std::string text = fmt::format("currencies ({}):\n", m_InventoryView.currencies.size());
    for (const auto& [id, amount] : m_InventoryView.currencies)
        text += fmt::format("[{}, {}]\n", id, amount);
    text += fmt::format("items ({}):\n", m_InventoryView.items.size());
    for (const auto& [contentId, items] : m_InventoryView.items) {
        text += "{" + contentId + ", [";
        for (const InventoryView::Item& item : items) {
            text += fmt::format("{{id: {}, {{", item.id);
            for (const auto& [key, value] : item.properties)
                text += fmt::format("[{}, {}], ", key, value);
            text += "}}";
        }
        text += "]}\n";
    }
    return text;
}

}  // namespace Game::Backend
