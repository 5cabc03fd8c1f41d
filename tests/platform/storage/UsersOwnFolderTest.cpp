/*
 * Checks how the folder for saves is derived from environment variables, which are passed in as a
 * lookup function so that the real environment plays no part. An absolute XDG_DATA_HOME wins, then
 * an absolute HOME with .local/share below it; failing both, FolderUnusable is thrown.
 */
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/FolderLock.h"
#include "platform/storage/UsersOwnFolder.h"

namespace {

using testing::HasSubstr;

/// An environment that holds only `variables`.
Environment Holding(const std::map<std::string, std::string>& variables) {
    // The map is captured by copy because the function outlives the argument. The pointers it
    // returns point into that copy and must not outlive it. A missing name gives null, as
    // std::getenv does, which keeps unset apart from empty.
    return [variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found != variables.end() ? found->second.c_str() : nullptr;
    };
}

TEST(UsersOwnFolderTest, FollowsTheConventionWhereAnEmptyVariableCountsAsUnset) {
    const std::pair<std::map<std::string, std::string>, const char*> cases[]{
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/player"}}, "/data/Tetherspear"},
        {{{"HOME", "/home/player"}}, "/home/player/.local/share/Tetherspear"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/player"}}, "/home/player/.local/share/Tetherspear"},
        {{{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/player"}},
         "/home/player/.local/share/Tetherspear"},
        {{{"XDG_DATA_HOME", "/data"}}, "/data/Tetherspear"},
    };
    for (const auto& [variables, folder] : cases)
        EXPECT_EQ(UsersOwnFolder(Holding(variables)), folder) << folder;
}

TEST(UsersOwnFolderTest, IsRefusedWithItsReasonRatherThanTakenFromTheWorkingFolderOrTheRoot) {
    // A relative XDG_DATA_HOME is passed over as if unset, whereas a relative HOME, the last
    // resort, is reported with its value.
    const std::pair<std::map<std::string, std::string>, const char*> cases[]{
        {{}, "neither XDG_DATA_HOME nor HOME"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", ""}}, "neither XDG_DATA_HOME nor HOME"},
        {{{"XDG_DATA_HOME", "data"}}, "neither XDG_DATA_HOME nor HOME"},
        {{{"HOME", "player"}}, "HOME (player) is not an absolute path"},
    };
    for (const auto& [variables, reason] : cases) {
        try {
            // The failure is recorded only once its whole message has been built, so a throw from
            // UsersOwnFolder goes straight to the handler and records nothing.
            ADD_FAILURE() << UsersOwnFolder(Holding(variables)) << " was taken for the saves";
        } catch (const FolderUnusable& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr(reason));
            EXPECT_THAT(refusal.what(), HasSubstr("--data-dir"));
        }
    }
}

}  // namespace
