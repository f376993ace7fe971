#include "Engine/Host/Browser.h"

#include "Support/Engine/EngineTest.h"

#include <fstream>

namespace Engine {
namespace {

using namespace std::string_literals;
using BrowserTest = Testing::EngineTest;

TEST_F(BrowserTest, OnlyWebAndMailAddressesAreHandedOver) {
    std::vector<std::string> opened;
    Browser::SetOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });

    const std::vector<std::string> good{"https://example.org/?a=$(b);c", "HTTP://example.org", "mailto:a@example.org"};
    for (const std::string& address : good)
        EXPECT_TRUE(Browser::Open(address)) << address;
    for (const std::string& address : {""s, "file:///etc/passwd"s, "--help"s, " https://a"s, "https:a"s,
                                       "javascript:a//https://"s, "https://a\nb"s, "https://a\0b"s})
        EXPECT_FALSE(Browser::Open(address)) << address;
    EXPECT_EQ(opened, good);
}

TEST_F(BrowserTest, OnlyFoldersGivenFromTheRootAreOpened) {
    std::vector<std::string> opened;
    Browser::SetOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    const std::filesystem::path folder = dataFolder.Path() / "-a folder";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "file.png") << "png";

    EXPECT_TRUE(Browser::OpenFolder(folder / "." / ""));
    for (const std::filesystem::path& refused :
         {folder / "file.png", folder / "missing", std::filesystem::path("-a folder"), std::filesystem::path()})
        EXPECT_FALSE(Browser::OpenFolder(refused)) << refused;
    EXPECT_EQ(opened, std::vector<std::string>{folder.string() + "/"});
}

}  // namespace
}  // namespace Engine
