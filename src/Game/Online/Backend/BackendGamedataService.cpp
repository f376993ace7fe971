/*
 * Takes the content manifests that the backend delivers, resolves the entries that concern design
 * data, and keeps what comes of them: one override text and a map of parameters by name.
 * SetupBackend subscribes, each delivery then runs UpdateGamedataContent as a routine over several
 * frames, and a selected override goes to OnlineServiceInterface at once, while the event waits
 * for the next Update. The typed getters read the map that the routine fills, so before the first
 * manifest is through they give their fallbacks. UpdateGameParameters changes parameters already
 * in that map.
 */
#include "Game/Online/Backend/BackendGamedataService.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Reflection/Json.h"
#include "Base/Version.h"
#include "Game/Data/Design/OnlineServiceInterface.h"
#include "Game/Events/Backend/BackendContent.h"
#include "Game/Online/Backend/GamedataContent.h"

#include <nlohmann/json.hpp>

namespace Game::Backend {

REGISTER(BackendGamedataService)

void BackendGamedataService::Log(std::string_view message) const {
    if (m_LogMessages)
        Base::Log::Info("[BackendGamedataService] {}", message);
}

void BackendGamedataService::LogError(std::string_view message) const {
    if (m_LogErrorMessages)
        Base::Log::Error("[BackendGamedataService] <b>ERROR</b> {}", message);
}

// Matches a type name anywhere in the id, with case counting. This is only a filter that spares
// resolving unrelated content: the type of the resolved object decides in UpdateGamedataContent.
bool BackendGamedataService::ContentInfoIsGamedataContent(std::string_view contentId) {
    return contentId.find(GamedataOverrideContentScriptable::kTypeName) != std::string_view::npos ||
           contentId.find(GameParameterScriptable::kTypeName) != std::string_view::npos;
}

void BackendGamedataService::SetupBackend(std::shared_ptr<Services::Backend::Api> api) {
    if (IsInitialized() || !api)
        return;
    // Kept before the pointer is moved on below, since IsInitialized needs it as well as an
    // applied manifest. After a direct call of the other overload, HasAppliedManifests is the one
    // that tells of progress.
    m_BackendAPI = api;
    SetupBackend(std::make_shared<BackendContentService>(BackendContentService::Over(std::move(api))));
}

void BackendGamedataService::SetupBackend(std::shared_ptr<IContentService> service) {
    if (IsInitialized() || !service)
        return;
    hasAppliedManifests = false;
    gameParametersContentDic.clear();
    content = std::move(service);
    // A new token replaces the previous one, so a listener from an earlier call finds its weak
    // pointer expired and stays silent.
    m_EventServiceSubscription = std::make_shared<bool>(true);
    // The listener holds no ownership: the Ref covers a destroyed behaviour, and the weak pointer
    // covers one that lives on but was disabled or set up anew.
    content->SubscribeToManifest(
        [self = Engine::Ref<BackendGamedataService>(this),
         subscription = std::weak_ptr<bool>(m_EventServiceSubscription)](const ContentManifest& manifest) {
            if (self && !subscription.expired())
                self->OnManifest(manifest);
        });
}

void BackendGamedataService::OnManifest(const ContentManifest& manifest) {
    // The routine outlasts this call, so it gets its own shared copy of the manifest instead of
    // the caller's reference.
    StartRoutine(UpdateGamedataContent(std::make_shared<const ContentManifest>(manifest)));
}

// Entries are resolved one after another, and the override is chosen only when the last is
// through, because the choice needs all the candidates. Parameters go into the map as they arrive,
// so they can be read earlier.
Engine::Routine BackendGamedataService::UpdateGamedataContent(std::shared_ptr<const ContentManifest> manifest) {
    std::vector<std::shared_ptr<GamedataOverrideContentScriptable>> overrides;
    for (const ContentEntry& entry : manifest->entries) {
        if (!ContentInfoIsGamedataContent(entry.contentId))
            continue;
        const auto resolution = StartResolve(*content, entry);
        co_await Until([resolution] { return resolution->done; });
        // A failed entry costs only itself; the remaining ones are still resolved and can still
        // supply the override.
        if (!resolution->object) {
            LogError(fmt::format(" while resolving CustomGamedataContent {}. {}", entry.contentId, resolution->error));
            continue;
        }
        // Overrides are gathered for this manifest alone, whereas parameters stay in the map from
        // one manifest to the next: a name that comes again gets the newly resolved object, and a
        // name that is missing keeps its old one.
        if (auto override = std::dynamic_pointer_cast<GamedataOverrideContentScriptable>(resolution->object))
            overrides.push_back(std::move(override));
        else if (auto parameter = std::dynamic_pointer_cast<GameParameterScriptable>(resolution->object))
            gameParametersContentDic[parameter->GetName()] = std::move(parameter);
        else
            LogError(" casting contentObject " + entry.contentId + ".");
    }

    Log("<color=blue>Selecting gameData file...</color>");
    // With no fitting override, the text of an earlier selection stays in place and no event is
    // scheduled.
    if (const auto selection = SelectOverride(overrides, Base::Version())) {
        m_FireOnGamedataUpdatedScheduled = true;
        AddOrUpdateTGamedatas(*selection);
    } else {
        Log("No gameFile selected.");
    }
    // Set even when nothing was selected or entries failed: it means that a manifest was worked
    // through, not that an override is in force.
    hasAppliedManifests = true;
}

void BackendGamedataService::AddOrUpdateTGamedatas(const GamedataOverrideContentScriptable& selection) {
    _gamedataOverride = selection.GetContent();
    Log(fmt::format("<color=blue>[GameData] Updated gameDatas of version {} : {}</color>",
                    selection.GetMinVersionRequired(), _gamedataOverride));
    // Without an instance of the service the text is still kept for GetGamedataOverride, and the
    // event still fires.
    if (const auto holder = OnlineServiceInterface::Instance())
        holder->UpdateOnlineGameData(_gamedataOverride);
}

void BackendGamedataService::Update() {
    // The flag is cleared before the listeners run, so a listener that throws is not called again
    // each frame, and an update scheduled meanwhile keeps its own event. Two selections before one
    // Update raise a single event.
    if (!std::exchange(m_FireOnGamedataUpdatedScheduled, false))
        return;
    try {
        onGamedataUpdated.Raise();
    } catch (const std::exception& error) {
        LogError(fmt::format("A listener of onGamedataUpdated failed: {}", error.what()));
    }
}

void BackendGamedataService::OnDisable() {
    // Only later deliveries are cut off; the override and the parameters already held remain
    // readable.
    m_EventServiceSubscription.reset();
}

const GameParameterScriptable* BackendGamedataService::FindParameter(const std::string& name) const {
    const auto found = gameParametersContentDic.find(name);
    return found == gameParametersContentDic.end() ? nullptr : found->second.get();
}

// The reference points into an object owned by the map, which a later manifest may replace, so use
// it at once rather than keeping it.
const GameParameterScriptable& BackendGamedataService::GetGameParameter(const std::string& name) const {
    if (const auto* parameter = FindParameter(name))
        return *parameter;
    throw Base::InvalidOperationError("[GameParameter] Exception : Trying to access GameParameter '" + name +
                                      "' while it doesn't exist");
}

namespace {

// Shared by the typed getters: `read` runs only for a parameter that exists. Asking for an int "x"
// with fallback 5 while there is no "x" logs a warning and returns 5.
template <class Value, class Read>
Value ReadParameter(const GameParameterScriptable* parameter, const std::string& name, Value fallback, Read read) {
    if (!parameter) {
        Base::Log::Warning("[GameParameter] Exception : Trying to access GameParameter '{}' while it doesn't exist",
                           name);
        return fallback;
    }
    return read(*parameter, std::move(fallback));
}

}  // namespace

bool BackendGamedataService::GetGameParameterBool(const std::string& name, bool fallback) const {
    return ReadParameter(FindParameter(name), name, fallback,
                         [](const GameParameterScriptable& p, bool f) { return p.GetBoolValue(f); });
}

int32_t BackendGamedataService::GetGameParameterInt(const std::string& name, int32_t fallback) const {
    return ReadParameter(FindParameter(name), name, fallback,
                         [](const GameParameterScriptable& p, int32_t f) { return p.GetIntValue(f); });
}

int64_t BackendGamedataService::GetGameParameterLong(const std::string& name, int64_t fallback) const {
    return ReadParameter(FindParameter(name), name, fallback,
                         [](const GameParameterScriptable& p, int64_t f) { return p.GetLongValue(f); });
}

// The fallback serves only an unknown name here, as with the date getter below; the bool and
// number getters also pass it on to the parameter.
std::string BackendGamedataService::GetGameParameterString(const std::string& name, std::string fallback) const {
    return ReadParameter(FindParameter(name), name, std::move(fallback),
                         [](const GameParameterScriptable& p, std::string) { return p.GetStringValue(); });
}

Base::DateTime BackendGamedataService::GetGameParameterDateTime(const std::string& name,
                                                                Base::DateTime fallback) const {
    return ReadParameter(FindParameter(name), name, fallback,
                         [](const GameParameterScriptable& p, Base::DateTime) { return p.GetDateTimeValue(); });
}

void BackendGamedataService::UpdateGameParameters(const std::string& text) {
    Base::Log::Info("[GameParameter] UpdateGameParameters called with content : '{}'", text);
    const auto parsed = Base::ParseJsonQuietly(text);
    const auto& values = parsed.value;
    // Text that cannot be parsed and valid JSON of another kind, such as [1], both end here with
    // the map untouched; only the first has a refusal to add to the message.
    if (!values.is_object()) {
        LogError(fmt::format("The game parameters' update is no JSON object{}.",
                             parsed.IsRefused() ? ": " + parsed.refusal : ""));
        return;
    }
    // Strings are passed without their JSON quotes and other values as JSON text, so {"a": "5"}
    // and {"a": 5} both override a with 5. No parameter is created here.
    for (const auto& [name, value] : values.items()) {
        if (const auto found = gameParametersContentDic.find(name); found != gameParametersContentDic.end())
            found->second->OverrideParameter(value.is_string() ? value.get<std::string>() : value.dump());
    }
}

}  // namespace Game::Backend
