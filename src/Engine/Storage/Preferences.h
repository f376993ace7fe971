#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Small values that outlive a run, by key. A key holds one kind of value; asked for as another kind it gives the
// fallback. The file keeps its generation (Base::Files::WriteWithGeneration), from which a damaged one is restored.
// A damaged file or a failed write is logged, never thrown. For the main thread only.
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

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes now whatever the file lacks. False when that failed.
bool Save();

// For the end of each frame: as Save, but after a failed write it waits for the next change.
void Flush();

}  // namespace Engine::Preferences
