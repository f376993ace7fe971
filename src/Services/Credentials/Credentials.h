#pragma once

#include <string>
#include <string_view>

// Secrets that outlive a run: session tokens and the sign-in identity. They are kept in the data folder in a file
// that only the user may read, enciphered under a random key of this installation that is kept beside it, so that a
// copy of the one file, or a glance at it, gives nothing away. Both files keep their generations
// (Base::Files::WriteWithGeneration). A damaged file is put right from its generation; a store that neither opens reads
// as empty. That and a failed write are logged; neither throws. Never log a value. For the main thread.
namespace Services::Credentials {

// Empty when there is none.
std::string Get(std::string_view name);
bool Has(std::string_view name);
void Set(std::string_view name, std::string_view value);
void Delete(std::string_view name);

}  // namespace Services::Credentials
