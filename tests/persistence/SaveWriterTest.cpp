/*
 * Runs a SaveWriter against a scratch folder and checks both what ends up on disk and what is
 * reported when a write is cancelled, superseded, fails or outlives its writer. Start hands a set
 * of files, or a function that makes one, to a writing thread, and a WriteGate hooked into that
 * thread's steps can hold it at a chosen point while the test acts. The outcome is read back by
 * Restored, which tells which generation the three files hold together.
 */
#include "WriteGate.h"

#include "persistence/SaveWriter.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace sw {
namespace {

namespace fs = std::filesystem;

// Length and fill byte both depend on the generation and the file, so files mixed from two
// generations cannot pass for one set. Generation 2's file 1, for example, is 139 bytes (100 + 37
// + 2) of the value 33 (2 * 16 + 1). The fill stays distinct while g is below 16, because it has
// to fit in a byte.
SaveWriter::Files Generation(uint8_t g) {
    SaveWriter::Files set;
    for (size_t i = 0; i < set.size(); ++i) {
        set[i].assign(100 + 37 * i + g, static_cast<uint8_t>(g * 16 + i));
    }
    return set;
}

class SaveWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch.emplace("writer");
        dir = scratch->Path() / "folder"; // made by the code under test
    }
    void TearDown() override { scratch.reset(); }

    // The generation all three files hold, 0 for none, -1 for a mixture.
    int Restored() {
        // A new set object carries no step hook, so the answer comes from the folder and not from
        // the writer under test.
        SaveFileSet set(dir);
        std::array<std::optional<std::vector<uint8_t>>, 3> files;
        for (size_t i = 0; i < 3; ++i) {
            files[i] = set.Read(static_cast<SaveFile>(i));
        }
        if (!files[0] && !files[1] && !files[2]) {
            return 0;
        }
        // Generations 1 to 7 can be recognised. A file that is missing while another exists is an
        // empty optional, which equals no expected bytes, so a partial set ends in -1 as well.
        for (uint8_t g = 1; g < 8; ++g) {
            SaveWriter::Files expected = Generation(g);
            if (files[0] == expected[0] && files[1] == expected[1] && files[2] == expected[2]) {
                return g;
            }
        }
        return -1;
    }

    // Names the steps of one undisturbed write in the order they are reached; an index into this
    // list is a point where a later write can be held. The write leaves generation 1 in the
    // folder, so callers needing a clean start must remove it.
    std::vector<std::string> StepNames() {
        SaveFileSet set(dir);
        std::vector<std::string> names;
        set.SetStepHook([&](const std::string& name) { names.push_back(name); });
        set.Write(Generation(1));
        return names;
    }

    fs::path dir;
    std::optional<test::ScratchFolder> scratch;
};

TEST_F(SaveWriterTest, ACancelledWriteNeverLandsAfterTheClearAtAnyStep) {
    std::vector<std::string> steps = StepNames();
    ASSERT_GT(steps.size(), 10u);
    // Up to this step's check the write can still give up; after it, its switch goes through.
    size_t lastUncommitted = std::find(steps.begin(), steps.end(), "sync folder with marker") - steps.begin();
    ASSERT_LT(lastUncommitted, steps.size());
    for (size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE("cancelled at " + steps[k]);
        fs::remove_all(dir);
        SaveFileSet(dir).Write(Generation(1));
        // Declared before the writer and therefore destroyed after it: the writer's thread may
        // still call the hook while the writer is going away.
        test::WriteGate gate;
        gate.HoldAt(static_cast<int>(k));
        SaveWriter writer;
        // The gate is not opened in this test. The hold ends once Cancel makes this function
        // return true, so the thread goes on from step k with the cancellation already visible to
        // it.
        writer.SetStepHook(gate.Hook([&writer] { return writer.CancelRequested(); }));
        writer.Start(dir, Generation(2));
        ASSERT_TRUE(gate.AwaitHeld());
        writer.Cancel();
        EXPECT_FALSE(writer.InFlight());
        EXPECT_TRUE(writer.TakeResults().empty()); // a cancelled save reports nothing
        // Held at or before the last uncommitted step, the write gives up and generation 1 stays;
        // held later, generation 2 is carried through although it was cancelled. A mixture, -1,
        // fits neither case.
        EXPECT_EQ(Restored(), k <= lastUncommitted ? 1 : 2);
        // Clearing then leaves nothing for any later start to find or finish.
        SaveFileSet(dir).Clear();
        EXPECT_EQ(Restored(), 0);
        EXPECT_TRUE(fs::is_empty(dir));
    }
}

TEST_F(SaveWriterTest, SetsHandedOverDuringAWriteEndWithTheNewestAndEachWriteReports) {
    test::WriteGate gate;
    // Steps count from zero, so the thread stops at the fourth one, before any file is switched
    // in.
    gate.HoldAt(3);
    SaveWriter writer;
    writer.SetStepHook(gate.Hook([&writer] { return writer.CancelRequested(); }));
    writer.Start(dir, Generation(1));
    ASSERT_TRUE(gate.AwaitHeld());
    EXPECT_TRUE(writer.InFlight());
    writer.Start(dir, Generation(2));
    writer.Start(dir, Generation(3));          // replaces the set still waiting
    EXPECT_TRUE(writer.TakeResults().empty()); // nothing is done before its files are switched in
    EXPECT_FALSE(fs::exists(dir / "Level.dat"));
    gate.Open();
    writer.Wait();
    EXPECT_FALSE(writer.InFlight());
    std::vector<SaveWriter::Result> results = writer.TakeResults();
    // Three sets went in but two writes took place: generation 2 was still waiting when generation
    // 3 took its place, so it has no result of its own.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].saved);
    EXPECT_TRUE(results[1].saved);
    EXPECT_EQ(Restored(), 3);
    EXPECT_TRUE(writer.TakeResults().empty()); // given once
}

TEST_F(SaveWriterTest, AFailedWriteReportsWhyAndTheNextOneStillRuns) {
    // A folder with something in it, under the name the write needs for its new tiles file, makes
    // the write fail at that file.
    fs::create_directories(dir / "Tiles.dat.new" / "in-the-way");
    SaveWriter writer;
    writer.Start(dir, Generation(1));
    writer.Wait();
    std::vector<SaveWriter::Result> results = writer.TakeResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].saved);
    EXPECT_NE(results[0].error.find("Tiles.dat.new"), std::string::npos) << results[0].error;
    EXPECT_FALSE(fs::exists(dir / "Level.dat"));
    fs::remove_all(dir / "Tiles.dat.new");
    // The same writer goes on after its failure, and the earlier result was already taken, so one
    // result is expected here and not two.
    writer.Start(dir, Generation(2));
    writer.Wait();
    results = writer.TakeResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].saved);
    EXPECT_EQ(Restored(), 2);
}

// The files' bytes are made on the writing thread: a record that cannot be encoded comes back as
// a failed write, with what to log, and the files in place stay as they were.
TEST_F(SaveWriterTest, ASetThatCannotBeEncodedReportsWhyAndWritesNothing) {
    SaveWriter writer;
    writer.Start(dir, Generation(1));
    // The return type is written out because a body that only throws would be deduced as returning
    // void.
    writer.Start(dir, []() -> SaveWriter::Files {
        throw SaveWriter::EncodeFailure("Error saving TilesData", "too many records", "  at the tiles");
    });
    writer.Wait();
    std::vector<SaveWriter::Result> results = writer.TakeResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].saved);
    EXPECT_FALSE(results[1].saved);
    // The three arguments of the failure come back separately: the second as the error, the first
    // as the message and the third as the trace.
    EXPECT_EQ(results[1].error, "too many records");
    EXPECT_EQ(results[1].encodeMessage, "Error saving TilesData");
    EXPECT_EQ(results[1].encodeTrace, "  at the tiles");
    EXPECT_EQ(Restored(), 1);
    writer.Start(dir, [] { return Generation(3); });
    writer.Wait();
    results = writer.TakeResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].saved);
    EXPECT_EQ(Restored(), 3);
}

TEST_F(SaveWriterTest, AWriterGoingAwayFinishesItsWrite) {
    {
        // Leaving the block destroys the writer without a Wait, so its destructor has to finish
        // both the write in progress and the set still waiting; otherwise generation 2 would not
        // be found below.
        SaveWriter writer;
        writer.Start(dir, Generation(1));
        writer.Start(dir, Generation(2));
    }
    EXPECT_EQ(Restored(), 2);
}

} // namespace
} // namespace sw
