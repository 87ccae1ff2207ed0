/*
 * Runs a suite's tests once per platform and reads back what the game told its outside services.
 * The helpers filter the recorded calls by service and call name and return values in the order of
 * the calls, so the last element is the latest value.
 */
#pragma once

#include "support/GameTest.h"

// Runs each test as Android and as iOS.
class IntegrationTest : public GameTest, public testing::WithParamInterface<RuntimePlatform> {
protected:
    // Set in the constructor, so the platform is already chosen when a test body first launches
    // the game.
    IntegrationTest() { options.platform = GetParam(); }

    static bool IsIos() { return GetParam() == RuntimePlatform::Ios; }

    // One argument of every such call so far.
    std::vector<std::string> Args(const std::string& service, const std::string& call, const std::string& name) {
        std::vector<std::string> values;
        for (const Json& args : Calls(service, call)) values.push_back(args.String(name));
        return values;
    }
    std::vector<std::string> Events() { return Args("Analytics", "LogEvent", "name"); }
    std::vector<std::string> Milestones() { return Args("Attribution", "TrackEvent", "name"); }

    // The values that a push tag has been given so far.
    std::vector<std::string> Tag(const std::string& key) {
        std::vector<std::string> values;
        for (const Json& args : Calls("Push", "SendTag")) {
            if (args.String("key") == key) values.push_back(args.String("value"));
        }
        return values;
    }

    bool HasUserProperty(const std::string& property, const std::string& value) {
        const Json wanted = Json::Object({{"property", property}, {"value", value}});
        // Compares whole argument objects, so a call that carried anything besides these two would
        // not count.
        return std::ranges::count(Calls("Analytics", "SetUserProperty"), wanted) > 0;
    }
};

// Goes after the fixture at namespace scope. The empty first argument leaves out the prefix, and
// the lambda supplies the ending, as in Suite.Test/Ios.
#define ON_BOTH_PLATFORMS(Suite)                                                                       \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(RuntimePlatform::Android, RuntimePlatform::Ios), \
                             [](const auto& run) { return run.param == RuntimePlatform::Ios ? "Ios" : "Android"; })
