/*
 * Loads the currency definitions, reads the player's inventory from the backend, and sends queued
 * currency changes to it in batches. SetupBackend starts the Setup routine, and until that has
 * finished Update does nothing, though changes can already be queued. Update then hands the whole
 * queue to UpdateInventoryService once both delays have passed. The reply to a send carries the
 * inventory's new view, which takes the same path into m_InventoryData as the first read; a failed
 * send may put its batch back into the queue.
 */
#include "Game/Online/Backend/BackendInventoryService.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Text.h"
#include "Engine/Time.h"
#include "Game/Events/Backend/BackendContent.h"
#include "Services/Backend/BackendApi.h"

#include <nlohmann/json.hpp>

namespace Game::Backend {

REGISTER(BackendInventoryService)

namespace {

using nlohmann::json;

// Carries the plain currency data through the content registry, which deals in ContentObject;
// Setup gets it back with a dynamic_cast.
class CurrencyObject : public ContentObject {
public:
    explicit CurrencyObject(CurrencyContent content) : content(std::move(content)) {}
    CurrencyContent content;
};

// A currency without m_Id makes `at` throw, while a missing m_InitialAmount counts as 0.
AT_STARTUP(ContentTypes::Register("Currency", [](const json& properties) {
    return std::make_unique<CurrencyObject>(
        CurrencyContent{properties.at("m_Id").get<std::string>(), properties.value("m_InitialAmount", int64_t{0})});
}));

// Throws FormatError for a view that is not one.
InventoryView ReadView(const json& body) {
    // The currencies are required, the items further down are optional. Values of a wrong type
    // raise the JSON library's own exceptions instead of FormatError, which is why the callers
    // catch std::exception.
    if (!body.is_object() || !body.contains("currencies") || !body["currencies"].is_object())
        throw Base::FormatError("The inventory's view lacks its currencies.");
    InventoryView view;
    for (const auto& [id, amount] : body["currencies"].items())
        view.currencies[id] = amount.get<int64_t>();
    // Held in a named variable because items() only refers to its object, and a temporary would be
    // gone before the loop runs. The same goes for the properties below.
    const json allItems = body.value("items", json::object());
    for (const auto& [contentId, items] : allItems.items()) {
        // The list for a content id is created with its first item, so an id with an empty array
        // gets no entry in the view.
        for (const json& item : items) {
            InventoryView::Item read{.id = item.at("id").get<int64_t>()};
            const json properties = item.value("properties", json::object());
            // Property values become text: 3 turns into "3", and a string is taken without its
            // JSON quotes.
            for (const auto& [key, value] : properties.items())
                read.properties[key] = value.is_string() ? value.get<std::string>() : value.dump();
            view.items[contentId].push_back(std::move(read));
        }
    }
    return view;
}

}  // namespace

// Looks for the type anywhere in the id, ignoring case, so "Currency.soft_golds" matches
// "currency".
bool BackendInventoryService::IsMatchingClientContentInfo(std::string_view contentId, std::string_view contentType) {
    return Base::ToLower(contentId).find(Base::ToLower(contentType)) != std::string::npos;
}

void BackendInventoryService::ContentService_OnChanged(const ContentManifest& manifest) {
    for (const ContentEntry& entry : manifest.entries) {
        if (IsMatchingClientContentInfo(entry.contentId, InventoryData::CurrencyContentName))
            Base::Log::Info("ContentService_OnChanged clientContentInfo.contentId: {}", entry.contentId);
    }
}

// Both clocks start here, so the first send also waits out the delay between sends. With the
// default delays, a behaviour enabled at second 100 sends a change made at second 105 at second
// 120.
void BackendInventoryService::OnEnable() {
    m_FirstInventoryUpdateBuildTime = m_LastInventoryServiceUpdateTime = Engine::Time::RealElapsed();
}

void BackendInventoryService::OnDisable() {
    // A first view still under way is then dropped when it arrives. Queued changes are kept.
    m_InventoryViewSubscription.reset();
}

void BackendInventoryService::SetupBackend(std::shared_ptr<Services::Backend::Api> api) {
    if (api && !_initialized)
        StartRoutine(Setup(std::move(api)));
}

Engine::Routine BackendInventoryService::Setup(std::shared_ptr<Services::Backend::Api> api) {
    m_BackendAPI = api;
    const auto& user = api->CurrentUser();
    Base::Log::Info("[BackendInventoryService] backendAPI.User.id = {}", user ? user->id : 0);
    const auto content = std::make_shared<BackendContentService>(BackendContentService::Over(api));
    for (const std::string& reference : m_CurrencyRefs) {
        const auto resolution = StartResolve(*content, {.contentId = reference});
        co_await Until([resolution] { return resolution->done; });
        // The cast of a null object gives null, so this one test covers both a failed resolution
        // and content of another type; the message below tells them apart.
        const auto* currency = dynamic_cast<const CurrencyObject*>(resolution->object.get());
        if (!currency) {
            Base::Log::Error("[BackendInventoryService] The currency {} could not be loaded: {}", reference,
                             resolution->object ? "it is no currency" : resolution->error);
            // One missing currency ends the whole set-up: the inventory is not requested,
            // _initialized stays false, and queued changes are not sent.
            co_return;
        }
        m_InventoryData.AddCurrencyContent(currency->content);
    }
    Base::Log::Info("[BackendInventoryService] CurrencyContent loaded.");

    // The token must exist before the request, since the callback's weak pointer watches it.
    m_InventoryViewSubscription = std::make_shared<bool>(true);
    api->Request("GET", "/basic/inventory", "",
                 [self = Engine::Ref<BackendInventoryService>(this),
                  subscription = std::weak_ptr<bool>(m_InventoryViewSubscription)](const Services::Reply& reply) {
                     if (!self || subscription.expired())
                         return;
                     if (!reply.Ok()) {
                         Base::Log::Warning("[BackendInventoryService] The inventory could not be read: {}",
                                            reply.error);
                         return;
                     }
                     // Both parsing the reply and reading the view can throw; the exception stops
                     // here instead of passing into the Api that runs the callback.
                     try {
                         self->OnInventoryViewChanged(ReadView(reply.Json()));
                     } catch (const std::exception& error) {
                         Base::Log::Error("[BackendInventoryService] {}", error.what());
                     }
                 });
    // Set without waiting for the reply, so being initialized does not mean that the view has
    // arrived. Sending has a further condition on m_InventoryData for that reason.
    _initialized = true;
}

void BackendInventoryService::AppendCurrencyChange(const std::string& currencyId, int64_t amount) {
    // Only the first change of a batch sets the clock, so a steady stream of changes cannot put
    // off the send. Changes to the same currency are not merged.
    if (m_InventoryUpdateBuilder.empty())
        m_FirstInventoryUpdateBuildTime = Engine::Time::RealElapsed();
    m_InventoryUpdateBuilder.push_back({currencyId, amount});
}

bool BackendInventoryService::InventoryServiceNeedsUpdate() const {
    if (!m_InventoryData.IsInitialized() || m_InventoryUpdateBuilder.empty())
        return false;
    const double now = Engine::Time::RealElapsed();
    // Both delays must have passed. With the defaults and a previous send at second 100, a first
    // change at 105 goes at 120, and one at 119.5 goes at 120.5.
    return now - m_LastInventoryServiceUpdateTime >= m_DelayBetweenInventoryServiceUpdates &&
           now - m_FirstInventoryUpdateBuildTime >= m_DelayAfterFirstInventoryServiceUpdateBuild;
}

void BackendInventoryService::Update() {
    if (!_initialized)
        return;
    // Clearing the flag as it is read queues one change per setting. A flag set before the set-up
    // is done waits until then.
    if (std::exchange(m_AddCurrency, false))
        AppendCurrencyChange(m_CurrencyIdToAdd, m_ValueToAdd);
    // The queue is emptied before the request goes out, so changes made while it is under way form
    // a new batch with its own clock.
    if (InventoryServiceNeedsUpdate())
        UpdateInventoryService(std::exchange(m_InventoryUpdateBuilder, {}));
}

// A batch that does not reach the server goes back ahead of the changes made since, and waits for the next send's
// turn.
void BackendInventoryService::UpdateInventoryService(std::vector<Change> batch) {
    // Stamped at the start and whatever the outcome, so a failed send is also followed by the full
    // delay before the next one.
    m_LastInventoryServiceUpdateTime = Engine::Time::RealElapsed();
    Base::Log::Info("[BackendInventoryService] UpdateInventoryService");
    if (batch.empty()) {
        Base::Log::Error("[BackendInventoryService] UpdateInventoryService ERROR Empty InventoryUpdateBuilder");
        return;
    }
    json changes = json::array();
    for (const Change& change : batch)
        changes.push_back({{"id", change.currencyId}, {"amount", change.amount}});
    // The callback holds its own copy of the batch, since the queue no longer has these changes
    // and a failure may need them back.
    m_BackendAPI->Request(
        "POST", "/basic/inventory/update", json{{"currencies", changes}}.dump(),
        [self = Engine::Ref<BackendInventoryService>(this), batch](const Services::Reply& reply) {
            if (!self)
                return;
            if (!reply.Ok()) {
                Base::Log::Error("[BackendInventoryService] UpdateInventoryService ERROR {}", reply.error);
                // The server's refusal of the changes themselves would come again at every send, and hold back every
                // change after them. A lost session or a refused account is no verdict on the changes.
                if (reply.status == 400 || reply.status == 404 || reply.status == 409 || reply.status == 413)
                    return;
                // With nothing else queued, the returned batch counts as new from now; otherwise
                // the waiting changes keep their clock. After a send of A and B fails with C added
                // since, the queue reads A, B, C.
                if (self->m_InventoryUpdateBuilder.empty())
                    self->m_FirstInventoryUpdateBuildTime = Engine::Time::RealElapsed();
                self->m_InventoryUpdateBuilder.insert(self->m_InventoryUpdateBuilder.begin(), batch.begin(),
                                                      batch.end());
                return;
            }
            Base::Log::Info("<color=green>[BackendInventoryService] UpdateInventoryService SUCCESS</color>");
            // The server has accepted the changes by now, so a view that cannot be read is only
            // logged and the batch is not queued again. After OnDisable the view is left unread.
            try {
                if (self->m_InventoryViewSubscription)
                    self->OnInventoryViewChanged(ReadView(reply.Json()));
            } catch (const std::exception& error) {
                Base::Log::Error("[BackendInventoryService] {}", error.what());
            }
        });
}

void BackendInventoryService::OnInventoryViewChanged(InventoryView view) {
    m_InventoryData.SetInventoryView(std::move(view));
    LogInventoryData("OnInventoryViewChanged");
}

void BackendInventoryService::LogInventoryData(std::string_view reason) const {
    Base::Log::Info("[BackendInventoryService] LogInventoryData {}", reason);
    Base::Log::Info("<color=cyan>{}</color>", m_InventoryData.ToString());
}

}  // namespace Game::Backend
