#pragma once

#include <filesystem>
#include <string>

// Hands a file to whatever the platform shares files with. A desktop has no sheet of receivers to choose from: the
// file's folder is shown in its file manager, from where the player takes the file on. Whether anything was shared is
// never known.
namespace Services::ShareSheet {

struct Request {
    std::filesystem::path file;
    std::string mimeType;
    std::string text;
    std::string subject;
    std::string link;
    std::string chooserTitle;
};

// Returns whether the file was handed over.
bool Share(const Request& request);

}  // namespace Services::ShareSheet
