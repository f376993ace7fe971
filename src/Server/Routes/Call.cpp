#include "Server/Routes/Call.h"

#include "Base/Files.h"
#include "Base/Reflection/Json.h"
#include "Base/Text.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Server {

using nlohmann::json;

namespace {

// What the service stores comes back wrapped in a few levels of its answers, which the game reads within Base's bound.
constexpr int kDeepestBody = Base::kDeepestJson / 2;
constexpr size_t kMaxNameBytes = 200;

const json& Member(const json& object, const char* key, bool (json::*isOfKind)() const noexcept) {
    const auto member = object.find(key);
    if (member == object.end() || !(*member.*isOfKind)())
        throw Refusal(Status::BadRequest, "BadBody");
    return *member;
}

}  // namespace

json ParseBody(const std::string& text) {
    // Quietly, as a parser's message would quote the text, and so might carry a password into the log.
    json body = Base::ParseJsonQuietly(text, kDeepestBody).value;
    if (!body.is_object())
        return json::value_t::discarded;
    return body;
}

const json& Call::Body() const {
    if (parsedBody.is_discarded())
        throw Refusal(Status::BadRequest, "BadBody");
    return parsedBody;
}

const std::string& TextIn(const json& object, const char* key) {
    return Member(object, key, &json::is_string).get_ref<const std::string&>();
}

int64_t IntegerIn(const json& object, const char* key) {
    const json& member = Member(object, key, &json::is_number_integer);
    // The parser keeps a whole number above int64_t's range as unsigned, which get<int64_t> would wrap to a negative.
    if (member.is_number_unsigned() && member.get<uint64_t>() > uint64_t{std::numeric_limits<int64_t>::max()})
        throw Refusal(Status::BadRequest, "BadBody");
    return member.get<int64_t>();
}

const json& ListIn(const json& object, const char* key) {
    return Member(object, key, &json::is_array);
}

void RequirePlainName(std::string_view name) {
    const bool isUtf8 = Base::EncodeUtf8(Base::DecodeUtf8(name)) == name;
    if (!Base::Files::IsPlainName(name) || name.size() > kMaxNameBytes || !isUtf8)
        throw Refusal(Status::BadRequest, "BadName");
}

Response Reply(const json& body) {
    return {.body = body.dump(-1, ' ', false, json::error_handler_t::replace)};
}

}  // namespace Server
