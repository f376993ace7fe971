/*
 * Reads a folder of JSON files at construction and puts each through its resolver once, so that a
 * malformed one throws there. Contents and remote values are kept as authored and resolved again
 * on every call for the moment passed in, so their dates follow the clock. Documents, trials and
 * promo codes are handed out as held, a promo code only within its days. What is held does not
 * change after construction, as the resolvers work on copies.
 */
#include "Server/Catalogue.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Hashes.h"
#include "Base/Reflection/Json.h"
#include "Base/Text.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Server {

using Base::DateTime;
using nlohmann::json;

namespace {

// Gives the content the window that is open now, or else the next one.
void ApplySchedule(json& properties, const json& schedule, DateTime now) {
    const DateTime first = DateTime::ParseExact(schedule.at("from").get<std::string>(), "yyyy-MM-dd");
    const int everyDays = schedule.at("everyDays");
    const int lastsDays = schedule.at("lastsDays");
    // These bounds also keep everyDays at 1 or more, so the division below is never by zero.
    if (lastsDays < 1 || lastsDays > everyDays)
        throw Base::FormatError("lastsDays must be from 1 to everyDays.");

    // Before the first day the count stays at 0, which picks the first window.
    const int day = std::max(0, (now - first).Days());
    // With everyDays 7 and lastsDays 3, day 9 is 2 days into window 1, still open, so the start is
    // day 7. Day 10 is 3 days in, past the end, so window 2 is taken and the start is day 14.
    const int window = day / everyDays + (day % everyDays < lastsDays ? 0 : 1);
    const DateTime start = first.AddDays(window * everyDays);
    properties["m_StartTime"] = start.ToString("s") + "Z";
    // An event lasts as long as its phases.
    if (!properties.contains("m_EventPhases"))
        properties["m_DurationInSeconds"] = int64_t{lastsDays} * 86'400;
    // The game remembers by id which promotions it has shown, so each window is an offer of its own.
    properties["m_TLEId"] = properties.at("m_TLEId").get<std::string>() + start.ToString("'_'yyyyMMdd");
}

json ResolveContents(const json& authored, DateTime now) {
    json contents = json::array();
    for (const json& content : authored.get_ref<const json::array_t&>()) {
        // A copy, as the authored properties must stay unresolved for later calls.
        json properties = content.at("properties");
        if (content.contains("schedule"))
            ApplySchedule(properties, content.at("schedule"), now);
        // The version is a digest of the resolved properties, so it stays the same between calls
        // until an edit or the next schedule window changes them.
        contents.push_back({{"contentId", content.at("contentId").get<std::string>()},
                            {"tags", content.value("tags", json::array())},
                            {"version", Base::Hashes::ToHex(Base::Hashes::Md5(properties.dump()))},
                            {"properties", properties}});
    }
    return contents;
}

// Replaces an object such as {"daysFromToday": 3}, at any depth, with {"date": [year, month, day]}
// for the day 3 days after `now`. Whatever else that object held is dropped.
void ResolveDates(json& value, DateTime now) {
    if (value.contains("daysFromToday")) {
        const DateTime day = now.AddDays(value.at("daysFromToday").get<int>());
        value = {{"date", {day.Year(), day.Month(), day.Day()}}};
    } else if (value.is_structured()) {
        for (json& child : value)
            ResolveDates(child, now);
    }
}

json ResolveRemoteValues(json values, DateTime now) {
    for (auto& [key, value] : values.get_ref<json::object_t&>()) {
        // Dates go first, as they can be found only while the value is still structured. Strings
        // are then left alone, since dump would put quotes round them.
        ResolveDates(value, now);
        if (!value.is_string())
            value = value.dump();
    }
    return values;
}

json ResolveDocuments(const json& documents, DateTime) {
    // The conversion is the check: it throws unless the file is an object whose values are all
    // objects.
    return documents.get<std::map<std::string, json::object_t>>();
}

// A trial's document is served by its name, so that name must be one step of an address.
json ResolveTrials(const json& authored, DateTime) {
    json trials = json::array();
    std::set<std::string> names;
    for (const json& trial : authored.get_ref<const json::array_t&>()) {
        const std::string name = trial.at("name");
        if (!Base::Files::IsPlainName(name) || !names.insert(name).second)
            throw Base::FormatError("The trial name \"{}\" is not a plain name of its own.", name);
        // The text may be authored as a string, taken as it stands, or as JSON of another kind,
        // which is serialized here.
        const json& text = trial.at("text");
        trials.push_back({{"id", trial.at("id").get<int64_t>()},
                          {"version", trial.value("version", int64_t{1})},
                          {"ref", trial.at("ref").get<std::string>()},
                          {"name", name},
                          {"text", text.is_string() ? text.get<std::string>() : text.dump()}});
    }
    return trials;
}

// A code is open from the midnight UTC that starts its first day to the one that ends its last.
bool IsAvailable(const json& code, DateTime now) {
    const auto day = [&](const char* key) {
        return DateTime::ParseExact(code.at(key).get<std::string>(), "yyyy-MM-dd");
    };
    return day("m_AvailabilityStartDate") <= now && now < day("m_AvailabilityEndDate").AddDays(1);
}

json ResolvePromoCodes(const json& codes, DateTime now) {
    std::set<std::string> ids;
    for (const json& code : codes.get_ref<const json::array_t&>()) {
        const std::string id = code.at("m_PromoCodeId").get<std::string>();
        // PromoCode turns the code it is asked for into upper case and compares exactly, so an id
        // with lower-case letters could never be found.
        if (id.empty() || id != Base::ToUpper(id) || !ids.insert(id).second)
            throw Base::FormatError("The promo code \"{}\" is empty, not in upper case or given twice.", id);
        // The limit may be left out. The comparison turns down a number that does not fit in 32
        // bits: 3000000000 would come back negative and differ.
        if (const auto limit = code.find("m_MaxNbClaims");
            limit != code.end() && !(limit->is_number_integer() && limit->get<int64_t>() == limit->get<int32_t>()))
            throw Base::FormatError("The claim limit of the promo code \"{}\" is not a whole number.", id);
        // Called only for its exceptions: a missing or malformed date throws here, and the answer
        // is ignored.
        IsAvailable(code, now);
    }
    return codes;
}

// Resolves the file once on trial, so that a fault stops the start and not a player's request.
template <class Resolve>
json Load(const std::filesystem::path& file, Resolve resolve) {
    // Outside the try, so a failure to read keeps its own error type instead of becoming a
    // FormatError.
    const std::string text = Base::Files::Read(file);
    try {
        json authored = Base::ParseJson(text);
        resolve(authored, DateTime::UnixEpoch());
        return authored;
    } catch (const std::exception& error) {
        throw Base::FormatError("{}: {}", file.string(), error.what());
    }
}

}  // namespace

// Trials are held already resolved, as nothing in them depends on the time; the rest is held as
// authored. The constructor fills these fields by position and all have one type, so a change of
// order here must be made there too.
struct Catalogue::Files {
    json contents;
    json remoteValues;
    json documents;
    json promoCodes;
    json trials;
};

// The promo codes are optional: a folder without them redeems none.
Catalogue::Catalogue(const std::filesystem::path& folder)
    : files(new Files{
          Load(folder / "content.json", ResolveContents), Load(folder / "remote-values.json", ResolveRemoteValues),
          Load(folder / "documents.json", ResolveDocuments),
          Base::Files::Exists(folder / "promo-codes.json") ? Load(folder / "promo-codes.json", ResolvePromoCodes)
                                                           : json::array(),
          // Optional, as a folder written before there were trials has none.
          Base::Files::Exists(folder / "trials.json")
              ? ResolveTrials(Load(folder / "trials.json", ResolveTrials), DateTime::UnixEpoch())
              : json::array()}) {}

// Defined here because the unique_ptr needs the complete Files to delete it, and the header only
// declares that type.
Catalogue::~Catalogue() = default;

json Catalogue::Contents(DateTime now) const {
    return ResolveContents(files->contents, now);
}

json Catalogue::RemoteValues(DateTime now) const {
    return ResolveRemoteValues(files->remoteValues, now);
}

const json& Catalogue::Documents() const {
    return files->documents;
}

const json& Catalogue::Trials() const {
    return files->trials;
}

json Catalogue::PromoCode(std::string_view code, DateTime now) const {
    const std::string wanted = Base::ToUpper(code);
    for (const json& content : files->promoCodes) {
        // Ids are unique, so the first match settles it. An unknown code and one outside its days
        // both give null, and the caller cannot tell them apart.
        if (content.at("m_PromoCodeId").get<std::string>() == wanted)
            return IsAvailable(content, now) ? content : json();
    }
    return json();
}

}  // namespace Server
