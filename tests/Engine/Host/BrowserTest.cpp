#include "Engine/Host/Browser.h"

#include "Support/Engine/EngineTest.h"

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

}  // namespace
}  // namespace Engine
