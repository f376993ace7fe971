#pragma once

#include "Engine/Assets/Asset.h"

#include <filesystem>

// Declares a file format: every assets/FOLDER/**/NAME.EXTENSION is an asset called NAME, made by `load`, which takes
// the file's path and returns a unique_ptr. One class may have several formats.
//     REGISTER_ASSET(Sprite, "art", ".svg", Sprite::LoadSvg)
#define REGISTER_ASSET(Class, folder, extension, load)                                                                 \
    AT_STARTUP(::Engine::Assets::AddFormat({&::Base::TypeOf<Class>(), folder, extension, load}));

// The store of loaded assets. They live until the runtime shuts down.
namespace Engine::Assets {

struct Format {
    const Base::Type* type;
    std::string folder;
    std::string extension;
    std::function<std::unique_ptr<Asset>(const std::filesystem::path&)> load;
};
void AddFormat(Format format);

// Null when there is no such asset of that class. A file that cannot be loaded throws, naming itself.
Asset* Find(const std::type_info& type, std::string_view name);
// Throws when there is none.
Asset& Load(const std::type_info& type, std::string_view name);
// Takes in an asset that was made at run time, ahead of any other of that name. Its class must be registered.
Asset& Adopt(std::string name, std::unique_ptr<Asset> asset);

template <class T>
Ref<T> Find(std::string_view name) {
    return static_cast<T*>(Find(typeid(T), name));
}

template <class T>
T& Load(std::string_view name) {
    return static_cast<T&>(Load(typeid(T), name));
}

template <class T>
T& Add(std::string name, std::unique_ptr<T> asset = std::make_unique<T>()) {
    return static_cast<T&>(Adopt(std::move(name), std::move(asset)));
}

// Reads an asset's described fields from JSON as a data asset's are read: for formats that are JSON too.
void ReadFields(Asset& asset, const std::filesystem::path& file);

// The shipped assets: ../share/orbix from the program, unless the build chose other folders.
const std::filesystem::path& ShippedFolder();
// The files below `folder` that end in `extension`, sorted by path.
std::vector<std::filesystem::path> Files(std::string_view folder, std::string_view extension);
// Where "design/Foo.json" is; in the shipped folder if it is nowhere.
std::filesystem::path Locate(const std::filesystem::path& relative);

// Loads and checks every asset of every format. Returns the errors.
std::vector<std::string> CheckAll();

}  // namespace Engine::Assets
