#include "Server/Routes/Call.h"

#include "Base/Files.h"
#include "Base/Text.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Server {

using nlohmann::json;

namespace {

// Copying and writing JSON recurse, so nesting without a limit would overflow the stack.
constexpr int kMaxDepth = 32;
constexpr size_t kMaxNameBytes = 200;

bool IsDeeperThan(const json& value, int depth) {
    if (!value.is_structured())
        return false;
    return depth == 0 ||
           std::any_of(value.begin(), value.end(), [&](const json& child) { return IsDeeperThan(child, depth - 1); });
}

const json& Member(const json& object, const char* key, bool (json::*isOfKind)() const noexcept) {
    const auto member = object.find(key);
    if (member == object.end() || !(*member.*isOfKind)())
        throw Refusal(Status::BadRequest, "BadBody");
    return *member;
}

}  // namespace

json Call::Body() const {
    // Without exceptions, whose messages quote the text and so might carry a password into the log.
    json body = json::parse(request.body, nullptr, false);
    if (!body.is_object() || IsDeeperThan(body, kMaxDepth))
        throw Refusal(Status::BadRequest, "BadBody");
    return body;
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
