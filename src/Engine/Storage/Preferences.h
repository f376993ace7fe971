#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Small values that outlive a run, by key. A key holds one kind of value; asked for as another kind it gives the
// fallback. The file keeps its generation (Base::Files::WriteWithGeneration), from which a damaged one is restored.
// A damaged file or a failed write is logged, never thrown; a full disk once, until a write succeeds again. For the
// main thread only.
namespace Engine::Preferences {

// Until a file is opened, and after Close, the values live in memory only.
void Open(const std::filesystem::path& file);
void Close();

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

// What the file's last good generation held for the key when the file was opened, if it held a text there.
std::optional<std::string> GetGenerationString(std::string_view key);
// For a file that was whole, but whose values a caller has found wrong where its generation's are right (a flipped
// bit that leaves the JSON whole). The file is kept aside ("FILE.damaged-N"), one error gives `why`, and every value
// that the file gave and nothing has changed since becomes the generation's. Once for each opening, and only with a
// whole generation: false when there is none to take.
bool TakeGeneration(std::string_view why);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes now whatever the file lacks. False when that failed.
bool Save();

// For the end of each frame: as Save, but after a failed write it waits for the next change.
void Flush();

}  // namespace Engine::Preferences
