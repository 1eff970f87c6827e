#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace bw {

// Scene data keeps the order its author wrote: components are added in file order.
using Json = nlohmann::ordered_json;

// Parses JSON that may hold // and /* */ comments. On a syntax error: nullopt and `error` as
// "line L, column C: what".
std::optional<Json> ParseDataJson(std::string_view text, std::string& error);

// A short rendering of a value for error lines: at most a few dozen characters.
std::string Brief(const Json& value);

}  // namespace bw
