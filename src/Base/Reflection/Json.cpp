/*
 * Carries data between JSON and described values, guided by the Type that comes with each Place.
 * Text is parsed under a depth bound, then Reader walks the JSON and the value together, going
 * down through Read for lists, maps, optionals and records until it meets scalars, which are
 * parsed from text. Written makes the opposite walk and builds JSON from the value. Reader keeps
 * the way to the value at hand, and ReadJson puts it in front of the message when a read fails.
 */
#include "Base/Reflection/Json.h"

#include "Base/Errors.h"
#include "Base/Text.h"
#include "Base/TypeName.h"
#include "Base/Variant.h"

#include <nlohmann/json.hpp>

namespace Base {
namespace {

using Json = nlohmann::json;
using Kind = Type::Kind;

class Reader {
public:
    explicit Reader(const JsonOptions& options) : options(options) {}

    // Null returns before the kind is looked at, so it changes nothing at any level: it does not
    // empty a list or an optional, and a null list element stays as resize made it.
    void Read(Place place, const Json& json) {
        if (json.is_null())
            return;
        if (place.type->IsScalar())
            return place.type->parse(place.address, ScalarText(*place.type, json));

        switch (place.type->kind) {
        case Kind::List: return ReadList(place, json);
        case Kind::Optional: return ReadOptional(place, json);
        case Kind::Map: return ReadMap(place, json);
        case Kind::Record: return ReadRecord(place, json);
        case Kind::Reference: return ReadReference(place, json);
        default: throw FormatError("A {} cannot be given as data.", place.type->Name());
        }
    }

    // Left as it stands when a read throws.
    std::string way;

private:
    // Appends a step such as ".gold" or "[2]" for the time of one read. A throw skips the cut at
    // the end, which is how the way still points at the fault when ReadJson catches it.
    void ReadBelow(std::string_view step, Place place, const Json& json) {
        const size_t length = way.size();
        way += step;
        Read(place, json);
        way.resize(length);
    }

    std::string Expanded(const Json& text) const {
        const auto& plain = text.get_ref<const std::string&>();
        return options.expand ? options.expand(plain) : plain;
    }

    std::string ScalarText(const Type& type, const Json& json) const {
        if (json.is_string())
            return Expanded(json);
        // A text-like type other than a plain string may come as numbers: [1, 2.5] becomes "1 2.5"
        // for its parse. An item that is no number turns into "?".
        if (json.is_array() && type.kind == Kind::Text && *type.id != typeid(std::string))
            return Join(json, " ", [](const Json& number) { return number.is_number() ? number.dump() : "?"; });
        if (json.is_structured())
            throw FormatError("A single value was expected.");
        // A whole float is written without its fraction, so 3.0 reaches an integer's parse as "3"
        // and not as "3.0". A value such as 2.5 goes on unchanged, for parse to judge.
        if (json.is_number_float() && type.kind == Kind::Integer && std::trunc(json.get<double>()) == json)
            return fmt::format("{:.0f}", json.get<double>());
        return json.dump();
    }

    void ReadList(Place place, const Json& json) {
        // The text is expanded before it is split, so one expansion may supply several items. "1,
        // 2, 3" becomes an array of three trimmed strings, which the second call reads like any
        // other list.
        if (options.isAuthored && json.is_string()) {
            Json items = Json::array();
            for (const std::string& item : Split(Expanded(json), ',', EmptyPieces::Drop))
                items.push_back(Trim(item));
            return ReadList(place, items);
        }
        if (!json.is_array())
            throw FormatError("A list was expected.");

        const Type& list = *place.type;
        // Emptied first, so that the elements are made anew. Otherwise a record in the list would
        // keep old values for fields that its new JSON leaves out.
        list.resize(place.address, 0);
        list.resize(place.address, json.size());
        for (size_t index = 0; index < json.size(); ++index) {
            list.visit(place.address, index, [&](void* element) {
                ReadBelow(fmt::format("[{}]", index), {element, &list.element()}, json[index]);
            });
        }
    }

    // Null never gets this far, so an optional is always filled here. It adds no step to the way,
    // as the JSON has no level of its own for it.
    void ReadOptional(Place place, const Json& json) {
        place.type->resize(place.address, 1);
        place.type->visit(place.address, 0, [&](void* value) { Read({value, &place.type->element()}, json); });
    }

    void ReadMap(Place place, const Json& json) {
        RequireObject(json);
        place.type->resize(place.address, 0);
        // The entry is asked for before Read sees the value, so a key given as null still gets
        // one.
        for (const auto& [key, value] : json.items())
            ReadBelow('.' + key, {place.type->entry(place.address, key), &place.type->element()}, value);
    }

    void ReadRecord(Place place, const Json& json) {
        RequireObject(json);
        for (const auto& [key, value] : json.items()) {
            if (const Field* field = FindField(*place.type, key))
                ReadBelow('.' + key, field->In(place), value);
            else if (options.isAuthored)
                throw FormatError("{} has no field '{}'.", place.type->Name(), key);
        }
    }

    void ReadReference(Place place, const Json& json) const {
        if (!options.resolve)
            throw FormatError("A reference cannot be given here.");
        // A null from resolve is stored as an empty reference; only an object that was found is
        // checked against the class that the reference takes.
        Object* object = options.resolve(*place.type, json);
        if (object && !place.type->accepts(*object))
            throw FormatError("{} is not a {}.", json.dump(), ShortTypeName(*place.type->target));
        *static_cast<AnyRef*>(place.address) = object;
    }

    // An exact name wins over looser matches, so two fields that differ only in case can both be
    // reached. Leaving out "m_" or "_" works for authored data alone: there "gold" finds m_gold,
    // elsewhere it finds nothing.
    const Field* FindField(const Type& record, std::string_view key) const {
        const auto exact = std::ranges::find(record.fields, key, &Field::name);
        if (exact != record.fields.end())
            return &*exact;
        for (const Field& field : record.fields) {
            if (options.ignoresCase && EqualsIgnoreCase(field.name, key))
                return &field;
        }
        return options.isAuthored ? record.FindField(key) : nullptr;
    }

    static void RequireObject(const Json& json) {
        if (!json.is_object())
            throw FormatError("A record was expected.");
    }

    // Only referred to, so the options must outlive the reader.
    const JsonOptions& options;
};

nlohmann::ordered_json Written(Place place) {
    const Type& type = *place.type;
    nlohmann::ordered_json json;
    switch (type.kind) {
    case Kind::Bool:
    case Kind::Integer:
    case Kind::Float:
        // Through the text, so that a float keeps its short form. Infinity and NaN have no JSON form.
        json = nlohmann::ordered_json::parse(type.print(place.address), nullptr, false);
        return json.is_discarded() ? nullptr : json;
    case Kind::Text: return type.print(place.address);
    // The printed name is looked up again to get its number; a value without a name is printed as
    // digits and parsed back.
    case Kind::Enum: return *FindEnumerator(type.enumerators, type.print(place.address));
    case Kind::List:
        // Set before the loop, so that an empty list is written as [] and not as null. Maps and
        // records start as objects for the same reason.
        json = nlohmann::ordered_json::array();
        for (size_t index = 0; index < type.size(place.address); ++index)
            type.visit(place.address, index, [&](void* item) { json.push_back(Written({item, &type.element()})); });
        return json;
    // An empty optional leaves json at null.
    case Kind::Optional:
        if (type.size(place.address) > 0)
            type.visit(place.address, 0, [&](void* value) { json = Written({value, &type.element()}); });
        return json;
    case Kind::Map:
        json = nlohmann::ordered_json::object();
        for (const std::string& key : type.keys(place.address))
            json[key] = Written({type.entry(place.address, key), &type.element()});
        return json;
    case Kind::Record:
        json = nlohmann::ordered_json::object();
        for (const Field& field : type.fields)
            json[std::string(field.name)] = Written(field.In(place));
        return json;
    // References, events and opaque values are written as null.
    default: return json;
    }
}

}  // namespace

namespace {

// Thrown out of the parser's callback. It is a type of its own so that the callers can tell depth
// from bad syntax, and it gets through even when the parser is told not to throw on faults.
struct TooDeep {};

template <class Json>
Json ParseBounded(std::string_view text, int deepest, bool throwsOnFault) {
    // The parser itself keeps its place without recursing, and so does the destruction of what it built so far.
    const auto limitDepth = [deepest](int depth, nlohmann::json::parse_event_t event, Json&) {
        using Event = nlohmann::json::parse_event_t;
        // The outermost container starts at depth 0. With deepest at 2, "[[1]]" passes at depths 0
        // and 1, and a third bracket, at depth 2, throws. Scalars do not count as levels.
        if (depth >= deepest && (event == Event::object_start || event == Event::array_start))
            throw TooDeep();
        // False would make the parser drop the value.
        return true;
    };
    return Json::parse(text, limitDepth, throwsOnFault);
}

}  // namespace

template <class Json>
Json ParseJson(std::string_view text) {
    try {
        return ParseBounded<Json>(text, kDeepestJson, true);
    } catch (const TooDeep&) {
        throw FormatError("The JSON is nested too deeply: more than {} levels.", kDeepestJson);
    } catch (const typename Json::exception& error) {
        throw FormatError(error.what());
    }
}

template <class Json>
ParsedJson<Json> ParseJsonQuietly(std::string_view text, int deepest) {
    try {
        Json value = ParseBounded<Json>(text, deepest, false);
        // Discarded is not the same as null: the text "null" is valid JSON and is not refused.
        if (value.is_discarded())
            return {std::move(value), "no JSON"};
        return {std::move(value), {}};
    } catch (const TooDeep&) {
        return {Json(Json::value_t::discarded), fmt::format("nested more than {} levels deep", deepest), true};
    }
}

// The templates are defined only in this source file, so other files can link just the JSON types
// listed here.
template nlohmann::json ParseJson(std::string_view);
template nlohmann::ordered_json ParseJson(std::string_view);
template ParsedJson<nlohmann::json> ParseJsonQuietly(std::string_view, int);
template ParsedJson<nlohmann::ordered_json> ParseJsonQuietly(std::string_view, int);

void ReadJson(Place place, const Json& json, const JsonOptions& options) {
    // Declared outside the try, so that its way is still there for the handler. What was read
    // before a fault stays in the place; nothing is rolled back.
    Reader reader(options);
    try {
        reader.Read(place, json);
    } catch (const Error& error) {
        // The test gives 0 or 1, which drops a leading dot: ".items[2].gold" is told as
        // "items[2].gold: ...", while "[2]" stays whole. A fault at the top has no way and gets no
        // colon.
        const std::string_view way = std::string_view(reader.way).substr(reader.way.starts_with('.'));
        throw FormatError("{}{}{}", way, way.empty() ? "" : ": ", error.what());
    }
}

void ReadJsonText(Place place, std::string_view text, const JsonOptions& options) {
    ReadJson(place, ParseJson(text), options);
}

std::string WriteJson(Place place) {
    // Bytes that are not valid UTF-8 are written as the replacement character; by default dump
    // would throw on them.
    return Written(place).dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

template <class Json>
Variant ScalarOf(const Json& value) {
    if (value.is_null())
        return nullptr;
    if (value.is_boolean())
        return value.template get<bool>();
    // Must come before the integer test, which also holds for unsigned numbers:
    // 9223372036854775808 is one past INT64_MAX and would not fit an int64_t.
    if (value.is_number_unsigned() && value.template get<uint64_t>() > uint64_t{INT64_MAX})
        return value.template get<double>();
    if (value.is_number_integer())
        return value.template get<int64_t>();
    if (value.is_number())
        return value.template get<double>();
    if (value.is_string())
        return value.template get<std::string>();
    return value.dump();
}

}  // namespace

Variant VariantFromJson(const nlohmann::json& value) {
    return ScalarOf(value);
}

Variant VariantFromJson(const nlohmann::ordered_json& value) {
    return ScalarOf(value);
}

}  // namespace Base
