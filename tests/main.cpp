#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/system/Application.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Every test starts the game's generator from a seed of its own, made from its name: a test meets
// the same maps on every run, alone or among the others, and a failure comes back when run again.
// SAGEWOOD_TEST_SEED picks another base, to try the tests on other maps.
class SeedEveryTest : public ::testing::EmptyTestEventListener {
public:
    explicit SeedEveryTest(uint64_t base) : base(base) {}

private:
    uint64_t SeedFor(const ::testing::TestInfo& info) const {
        uint64_t h = 0xcbf29ce484222325ULL ^ base;
        for (const char* part : {info.test_suite_name(), ".", info.name()}) {
            for (const char* c = part; *c != '\0'; ++c) {
                h = (h ^ static_cast<unsigned char>(*c)) * 0x100000001b3ULL;
            }
        }
        return h;
    }
    void OnTestStart(const ::testing::TestInfo& info) override { sw::Random::Seed(SeedFor(info)); }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (info.result() != nullptr && info.result()->Failed()) {
            std::printf("The game's generator started from seed %llu (SAGEWOOD_TEST_SEED=%llu)\n",
                        static_cast<unsigned long long>(SeedFor(info)),
                        static_cast<unsigned long long>(base));
        }
    }

    uint64_t base;
};

} // namespace

// Tests never touch a player's data: every run gets its own data folder.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const char* seed = std::getenv("SAGEWOOD_TEST_SEED");
    uint64_t base = seed != nullptr ? std::strtoull(seed, nullptr, 10) : 0;
    ::testing::UnitTest::GetInstance()->listeners().Append(new SeedEveryTest(base));
    sw::test::ScratchFolder folder("tests");
    sw::Application::SetDataFolder(folder.String());
    sw::Log::SetEchoToStderr(std::getenv("SAGEWOOD_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
