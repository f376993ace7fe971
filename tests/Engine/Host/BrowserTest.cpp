/*
 * Checks which addresses and folders are passed on to the desktop, and what becomes of the output
 * of the program that opens them. The first two tests replace the opener with one that records its
 * argument and reports success, so a refusal can only come from the checks before it. The last
 * runs a real child process, a script named xdg-open placed first on the PATH.
 */
#include "Engine/Host/Browser.h"

#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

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

    // The scheme may be in either case, and characters that mean something to a shell are passed
    // on as they are.
    const std::vector<std::string> good{"https://example.org/?a=$(b);c", "HTTP://example.org", "mailto:a@example.org"};
    for (const std::string& address : good)
        EXPECT_TRUE(Browser::Open(address)) << address;
    for (const std::string& address : {""s, "file:///etc/passwd"s, "--help"s, " https://a"s, "https:a"s,
                                       "javascript:a//https://"s, "https://a\nb"s, "https://a\0b"s})
        EXPECT_FALSE(Browser::Open(address)) << address;
    // The accepted addresses arrive unchanged and in order, and none of the refused ones reached
    // the opener.
    EXPECT_EQ(opened, good);
}

TEST_F(BrowserTest, OnlyFoldersGivenFromTheRootAreOpened) {
    std::vector<std::string> opened;
    Browser::SetOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    // A name with a leading dash and a space: as part of a full path it is fine, but given alone,
    // as below, it could be read as an option.
    const std::filesystem::path folder = dataFolder.Path() / "-a folder";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "file.png") << "png";

    EXPECT_TRUE(Browser::OpenFolder(folder / "." / ""));
    for (const std::filesystem::path& refused :
         {folder / "file.png", folder / "missing", std::filesystem::path("-a folder"), std::filesystem::path()})
        EXPECT_FALSE(Browser::OpenFolder(refused)) << refused;
    // The "." is taken out of the path and the closing slash stays.
    EXPECT_EQ(opened, std::vector<std::string>{folder.string() + "/"});
}

// Where no browser is set up, xdg-open says so on standard error, at each press of a link.
TEST_F(BrowserTest, WhatTheDesktopsOpenerSaysGoesToTheLogAndNotToTheTerminal) {
    const std::filesystem::path folder = dataFolder.Path() / "bin";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "xdg-open")
        << "#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n";
    // A file written by a stream is not executable, and could not be run from the PATH.
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    // Copied to a string, because setenv may invalidate what getenv returned.
    const std::string path = std::getenv("PATH");
    setenv("PATH", (folder.string() + ":" + path).c_str(), 1);

    // Must come before the launch: the child inherits standard error as it is at that moment.
    testing::internal::CaptureStderr();
    // True says only that the opener was started. Its status of 3 comes later, and only in the
    // log.
    EXPECT_TRUE(Browser::OpenOnDesktop("https://example.org/follow"));
    const std::string said = "xdg-open did not open https://example.org/follow (status 3)";
    // The child ends in its own time, so the log is polled for up to 500 times 10 ms, or 5
    // seconds.
    for (int wait = 0; wait < 500 && !std::ranges::count(Testing::Logged(Base::Log::Level::Info), said); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    setenv("PATH", path.c_str(), 1);
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Info), testing::Contains(said));
}

}  // namespace
}  // namespace Engine
