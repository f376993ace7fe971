#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The app platform's analytics. This one keeps each event as a line of JSON, {"event": NAME, "parameters": {...}},
// in "analytics.jsonl" in the state folder, for the operator to collect.
namespace Services::Analytics {

// The name and the value, as text.
using Parameters = std::vector<std::pair<std::string, std::string>>;

// Throws FileError when the line cannot be written, except on a full disk: that loses the line, and is said once until
// a line is written again. A symbolic link in the file's place is not written through: it is moved aside as
// "analytics.jsonl.damaged-N", with a warning, and the events go to a new file.
void LogEvent(const std::string& name, const Parameters& parameters);
std::filesystem::path EventsFile();

}  // namespace Services::Analytics
