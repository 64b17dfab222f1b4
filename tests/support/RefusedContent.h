#pragma once

#include "platform/system/JsonReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw::test {

// Whether `load` refuses its content with a ContentError of one line that names every one of
// `mentions` (the file, the field, what is wrong). Use as EXPECT_TRUE(RefusedNaming(...)) << case.
template <typename Load>
::testing::AssertionResult RefusedNaming(Load&& load, const std::vector<std::string>& mentions) {
    try {
        load();
    } catch (const ContentError& e) {
        const std::string message = e.what();
        if (message.find('\n') != std::string::npos) {
            return ::testing::AssertionFailure() << "more than one line: \"" << message << "\"";
        }
        for (const std::string& m : mentions) {
            if (message.find(m) == std::string::npos) {
                return ::testing::AssertionFailure() << "\"" << message << "\" lacks \"" << m << "\"";
            }
        }
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "accepted";
}

} // namespace sw::test
