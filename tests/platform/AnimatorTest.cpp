/*
 * Drives Animator with small clips and controllers written as JSON into a scratch content folder,
 * and checks the state, the state's time and the pose left on the SpriteRenderer. Some tests step
 * one animator directly with Advance, others let the engine's frames do it to cover scaled time,
 * resting and sleeping. Two tests compare a clip's time wrapping and frame choice with plain
 * reference formulas over many times, and the last one expects broken data to be refused with its
 * file and field. Loaded clips and controllers are cached across the process, so the caches are
 * cleared whenever the content changes.
 */
#include "support/EngineFixture.h"
#include "support/RefusedContent.h"
#include "support/ScratchFolder.h"

#include "platform/draw/AnimationClip.h"
#include "platform/draw/Animator.h"
#include "platform/draw/AnimatorController.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Assets.h"
#include "platform/system/Files.h"
#include "platform/system/JsonReader.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include <unistd.h>

namespace sw {
namespace {

// Clips and controllers written to a scratch content folder for each test.
class AnimatorTest : public test::EngineFixture {
protected:
    // The engine fixture comes up first, then the content root is moved to the scratch folder. The
    // caches are cleared after that, because tests reuse names such as "unit" and "hold" and must
    // not get an earlier test's data.
    void SetUp() override {
        EngineFixture::SetUp();
        scratch.emplace("anim");
        root = scratch->String();
        Files::MakeDirs(root + "/anim/clips");
        Files::MakeDirs(root + "/anim/controllers");
        Assets::SetRoot(root);
        Clear();
        // Without a length of its own, "pop" ends at its last key, 0.5 seconds. Its curves rise
        // from 0, so a pose tells directly how far the clip has run.
        Clip(
            "pop",
            R"({"scale": [{"t": 0, "x": 0, "y": 0}, {"t": 0.5, "x": 1, "y": 2}], "alpha": [{"t": 0, "v": 0}, {"t": 0.5, "v": 1}]})");
        // Two frames at 4 per second make a cycle of half a second.
        Clip("walk", R"({"loop": true, "fps": 4, "frames": ["a", "b"]})");
        Clip("hit", R"({"length": 0.2, "rotation": [{"t": 0, "v": 0}, {"t": 0.2, "v": 90}]})");
        // One controller for several kinds of move: a trigger from any state, exit times, and a
        // parameter condition. It starts in "pop" and goes on to "walk" by itself.
        Controller("unit", R"({
            "parameters": {"AnimState": 0}, "triggers": ["Hit"], "default": "pop",
            "states": {"pop": "pop", "walk": "walk", "hit": "hit"},
            "transitions": [
                {"from": "any", "to": "hit", "trigger": "Hit"},
                {"from": "pop", "to": "walk", "exitTime": 1},
                {"from": "hit", "to": "walk", "exitTime": 1},
                {"from": "walk", "to": "pop", "when": [{"parameter": "AnimState", "equals": 2}]}]})");
    }
    // Undoes SetUp in reverse: the root and the caches let go of the scratch content before the
    // folder is removed, and the engine goes down last.
    void TearDown() override {
        Assets::SetRoot("");
        Clear();
        scratch.reset();
        EngineFixture::TearDown();
    }
    static void Clear() {
        AnimationClip::ClearCache();
        AnimatorController::ClearCache();
    }
    // Writes or replaces a clip file. A clip already loaded under that name stays in use until the
    // cache is cleared.
    void Clip(const std::string& name, const std::string& json) {
        Files::WriteAtomic(root + "/anim/clips/" + name + ".json", json);
    }
    void Controller(const std::string& name, const std::string& json) {
        Files::WriteAtomic(root + "/anim/controllers/" + name + ".json", json);
    }
    std::string root;
    std::optional<test::ScratchFolder> scratch;
};

TEST_F(AnimatorTest, ParametersTriggersAndExitTimesDriveTheStatesAndThePose) {
    GameObject* g = GameObject::Create("unit");
    auto* sprite = g->AddComponent<SpriteRenderer>();
    sprite->sprite = "start";
    auto* anim = g->AddComponent<Animator>();
    ASSERT_TRUE(anim->SetController("unit"));
    EXPECT_EQ(anim->CurrentState(), "pop");

    // Halfway through the 0.5 seconds of "pop": x is half of 1, y half of 2 and alpha half of 1.
    anim->Advance(0.25f);
    EXPECT_NEAR(sprite->animationPose.scale.x, 0.5f, 1e-4);
    EXPECT_NEAR(sprite->animationPose.scale.y, 1.f, 1e-4);
    EXPECT_NEAR(sprite->animationPose.alpha, 0.5f, 1e-4);
    EXPECT_EQ(sprite->sprite, "start") << "a clip without frames keeps the sprite";

    // Exit times count in clip lengths, not seconds: at 0.55 seconds "pop" has passed its length
    // once, which satisfies an exit time of 1.
    anim->Advance(0.3f); // past the end of "pop": its exit time sends it on in the same step
    EXPECT_EQ(anim->CurrentState(), "walk");
    EXPECT_EQ(sprite->sprite, "a");
    // "walk" began at time zero, so 0.3 * 4 = 1.2 picks frame 1; the next step reaches 0.55, which
    // wraps to 0.05 and picks frame 0 again.
    anim->Advance(0.3f);
    EXPECT_EQ(sprite->sprite, "b");
    anim->Advance(0.25f);
    EXPECT_EQ(sprite->sprite, "a") << "looping frames wrap";

    anim->SetTrigger("Hit");
    // The trigger is taken before the step's time is counted, so the whole 0.1 seconds fall into
    // "hit": half of its 0.2 seconds, and half of 90 degrees.
    anim->Advance(0.1f);
    EXPECT_EQ(anim->CurrentState(), "hit");
    EXPECT_NEAR(sprite->animationPose.rotation, 45, 1e-3);
    // 0.25 seconds is past the end of "hit", so it moves on. A trigger still set would have sent
    // it from any state straight back into "hit".
    anim->Advance(0.15f);
    EXPECT_EQ(anim->CurrentState(), "walk") << "the trigger was used up, not taken again";

    anim->SetInteger("AnimState", 2);
    EXPECT_EQ(anim->GetInteger("AnimState"), 2);
    // A step of zero length still looks at the conditions, so a parameter can change the state
    // without time passing.
    anim->Advance(0);
    EXPECT_EQ(anim->CurrentState(), "pop");
    // Unknown names are reported, not fatal.
    anim->SetInteger("Nope", 1);
    anim->SetTrigger("Nope");
    // Setting the same unknown name again must log again, which gives two lines for the parameter
    // against one for the trigger.
    anim->SetInteger("Nope", 1);
    EXPECT_EQ(Log::CountContaining("has no parameter Nope"), 2) << "every time";
    EXPECT_EQ(Log::CountContaining("has no trigger Nope"), 1);

    // Another controller with its parameters in another order: the names find its own.
    Controller("other", R"({
        "parameters": {"Aim": 0, "AnimState": 0}, "default": "walk", "states": {"walk": "walk", "pop": "pop"},
        "transitions": [{"from": "walk", "to": "pop", "when": [{"parameter": "AnimState", "equals": 1}]}]})");
    ASSERT_TRUE(anim->SetController("other"));
    anim->SetInteger("AnimState", 1);
    // "AnimState" is the second parameter here and was the first before. A position remembered
    // from the old controller would have put the 1 into "Aim".
    EXPECT_EQ(anim->GetInteger("Aim"), 0);
    anim->Advance(0);
    EXPECT_EQ(anim->CurrentState(), "pop");
}

TEST_F(AnimatorTest, TheEngineAdvancesItEveryFrameInScaledOrRealTime) {
    GameObject* g = GameObject::Create("unit");
    auto* sprite = g->AddComponent<SpriteRenderer>();
    auto* anim = g->AddComponent<Animator>();
    anim->SetController("unit");
    // With the time scale at 0 the engine still runs its frames, but they carry no scaled time, so
    // the state stays at 0 until unscaledTime is switched on.
    Engine::Get().GetTime().timeScale = 0;
    device.StepFrames(3);
    EXPECT_FLOAT_EQ(anim->StateTime(), 0) << "paused game, paused animation";
    anim->unscaledTime = true;
    device.StepFrames(3);
    EXPECT_NEAR(anim->StateTime(), 3 * device.FrameSeconds(), 1e-4);
    EXPECT_GT(sprite->animationPose.scale.x, 0);
}

// A state whose clip shows one still pose rests: the steps after it keep the pose on the sprite
// and count the time, and a parameter, an exit time still ahead or a new clip moves it as before.
TEST_F(AnimatorTest, AStillStateKeepsItsPoseAndStillAnswers) {
    // One frame and one key: the pose is the same at any time in the loop, which is what lets the
    // state rest.
    Clip("hold", R"({"loop": true, "length": 1, "frames": ["held"], "scale": [{"t": 0, "x": 2, "y": 3}]})");
    Clip("settle", R"({"length": 0.5, "frames": ["x", "y"], "fps": 4})");
    Controller("rest", R"({
        "parameters": {"AnimState": 0}, "default": "wait",
        "states": {"wait": "hold", "settled": "settle", "gone": "pop"},
        "transitions": [
            {"from": "wait", "to": "settled", "exitTime": 3},
            {"from": "any", "to": "gone", "when": [{"parameter": "AnimState", "equals": 1}]}]})");
    GameObject* g = GameObject::Create("root");
    auto* sprite = g->AddComponent<SpriteRenderer>();
    auto* anim = g->AddComponent<Animator>();
    ASSERT_TRUE(anim->SetController("rest"));
    // Ten steps reach 2.5 seconds. The clip lasts 1 second, so the exit time of 3 is not reached
    // yet.
    for (int i = 0; i < 10; ++i) {
        anim->Advance(0.25f);
    }
    EXPECT_EQ(anim->CurrentState(), "wait") << "its exit time is still ahead";
    EXPECT_EQ(sprite->sprite, "held");
    EXPECT_FLOAT_EQ(sprite->animationPose.scale.y, 3);
    // Changes the sprite from outside while the state is resting; the next step has to put the
    // clip's frame back, so a rest must not skip that.
    sprite->sprite = "other";
    anim->Advance(0.25f);
    EXPECT_EQ(sprite->sprite, "held") << "the clip's frame is kept on the sprite";
    // 2.75 + 0.5 = 3.25 passes the exit time, and "settled" starts from zero. The step after it is
    // the first to count there, hence 0.25.
    anim->Advance(0.5f);
    anim->Advance(0.25f);
    EXPECT_EQ(anim->CurrentState(), "settled");
    EXPECT_NEAR(anim->StateTime(), 0.25f, 1e-4);
    anim->Advance(1);
    // The clip does not loop and ends at 0.5 seconds, but the state's time goes on to 0.25 + 1 + 1
    // = 2.25.
    anim->Advance(1); // past its end, its last frame stays
    EXPECT_EQ(sprite->sprite, "y");
    EXPECT_NEAR(anim->StateTime(), 2.25f, 1e-4);
    anim->SetInteger("AnimState", 1);
    anim->Advance(0.25f);
    EXPECT_EQ(anim->CurrentState(), "gone");
    EXPECT_NEAR(sprite->animationPose.scale.x, 0.5f, 1e-4);

    // Resting again, then its clip is changed on disk and the cache cleared: the new pose shows.
    anim->SetInteger("AnimState", 0);
    anim->Play("wait");
    anim->Advance(0.1f);
    anim->Advance(0.1f);
    // The file changes while the animator is resting on the old clip. Clearing the cache must also
    // end the rest, or the old pose would stay on the sprite.
    Clip("hold", R"({"loop": true, "length": 1, "frames": ["new"], "scale": [{"t": 0, "x": 1, "y": 1}]})");
    AnimationClip::ClearCache();
    anim->Advance(0.1f);
    EXPECT_EQ(sprite->sprite, "new");
    EXPECT_FLOAT_EQ(sprite->animationPose.scale.y, 1);
}

// One at rest with nothing to keep on its sprite sleeps out of the frame passes: its state's time
// still runs with the engine's clock (and stands still while it is switched off), and a parameter
// wakes it.
TEST_F(AnimatorTest, ASleepingAnimatorKeepsTimeAndWakesToAParameter) {
    // No frames in this clip, so there is no sprite name to keep putting back and the animator can
    // leave the frame passes altogether.
    Clip("still", R"({"loop": true, "length": 1, "scale": [{"t": 0, "x": 2, "y": 2}]})");
    Controller("sleepy", R"({
        "parameters": {"AnimState": 0}, "default": "still",
        "states": {"still": "still", "gone": "pop"},
        "transitions": [{"from": "any", "to": "gone", "when": [{"parameter": "AnimState", "equals": 1}]}]})");
    GameObject* g = GameObject::Create("root");
    auto* sprite = g->AddComponent<SpriteRenderer>();
    auto* anim = g->AddComponent<Animator>();
    ASSERT_TRUE(anim->SetController("sleepy"));
    device.StepFrames(2);
    EXPECT_TRUE(anim->Sleeping());
    EXPECT_FLOAT_EQ(sprite->animationPose.scale.x, 2);
    device.StepFrames(10);
    // Two frames awake and ten asleep count alike, so time passed in sleep has to be made up when
    // it is asked for.
    EXPECT_NEAR(anim->StateTime(), 12 * device.FrameSeconds(), 1e-4);
    anim->SetEnabled(false);
    device.StepFrames(5);
    anim->SetEnabled(true);
    EXPECT_NEAR(anim->StateTime(), 12 * device.FrameSeconds(), 1e-4) << "switched off, it stood still";
    // Setting the parameter has to wake the animator by itself, because a sleeping one is not
    // visited and would not see the change.
    anim->SetInteger("AnimState", 1);
    device.StepFrames(1);
    EXPECT_EQ(anim->CurrentState(), "gone");
    EXPECT_FALSE(anim->Sleeping());
    // "pop" reaches a scale of 1 in 0.5 seconds, so one frame into it the scale is the frame's
    // seconds divided by 0.5.
    EXPECT_NEAR(sprite->animationPose.scale.x, 2 * device.FrameSeconds(), 1e-3) << "the pop clip plays";
}

// A looping clip's time wraps exactly as std::fmod would, to the last bit, over a level's worth of
// frames, at the edges of each cycle and far out: the shown frame never differs.
TEST(AnimationClipTest, ALoopingClipWrapsItsTimeExactlyAsTheRemainderDoes) {
    // Several of these, such as 0.1 and a third, have no exact binary value, so cycle edges fall
    // between round numbers and a shortcut for the remainder would show its rounding.
    const float lengths[] = {0.1f, 0.3f, 1.f / 3.f, 0.75f, 1.f, 1.2f, 2.5f, 7.f, 1e-3f};
    const float odd[] = {0.f, -0.f, -0.5f, -7.3f, 1e-30f, 1e9f, 3e38f, INFINITY, -INFINITY, NAN};
    // Equality alone is not enough: NaN never equals itself, and 0 equals -0 although their bits
    // differ.
    auto same = [](float a, float b) {
        return std::isnan(a) ? std::isnan(b) : (a == b && std::signbit(a) == std::signbit(b));
    };
    uint32_t seed = 12345;
    int differing = 0;
    for (float length : lengths) {
        AnimationClip c;
        c.loop = true;
        c.length = length;
        std::vector<float> times(std::begin(odd), std::end(odd));
        // Adding a thirtieth about 90000 times gathers the same rounding errors as a real clock,
        // which multiplying by the frame number would not.
        for (float t = 0; t < 3000; t += 1.f / 30.f) {
            times.push_back(t); // a clock summed frame by frame, as a state's time is
        }
        // Takes 1, 3, 9 and so on up to 59049 cycles, with the nearest float on both sides,
        // because a wrong choice between the end of one cycle and the start of the next shows
        // right there.
        for (int k = 1; k < 100000; k *= 3) {
            float edge = static_cast<float>(k) * length;
            for (float t : {edge, std::nextafter(edge, 0.f), std::nextafter(edge, INFINITY)}) {
                times.push_back(t);
            }
        }
        // 536870912 is 2^29, so the product is an exact multiple of the length and wraps to 0,
        // while the float just below it does not. A float cannot hold every whole cycle count of
        // that size.
        float far = length * 536870912.f;
        times.insert(times.end(), {far, std::nextafter(far, 0.f)});
        for (int i = 0; i < 20000; ++i) {
            // The unsigned multiplication wraps round as defined and the seed is fixed, so each
            // run tests the same times.
            seed = seed * 1664525u + 1013904223u;
            // The upper 24 bits fit a float exactly and give a fraction from 0 up to but not
            // including 1. The exponent, from -10 to 29, spreads the times from tiny to huge.
            times.push_back(
                std::ldexp(static_cast<float>(seed >> 8) / 16777216.f, static_cast<int>(seed % 40) - 10));
        }
        for (float t : times) {
            float m = std::fmod(t, length);
            // fmod keeps the sign of the time, so a negative remainder is moved up by one length:
            // -0.5 in a clip of 2.5 becomes 2. A remainder of -0 is not below 0 and keeps its
            // sign.
            float expected = m < 0 ? m + length : m;
            if (!same(c.LocalTime(t), expected)) {
                ADD_FAILURE() << "length " << length << " t " << t << ": " << c.LocalTime(t) << " vs "
                              << expected;
                // Stops at the sixth difference over all lengths, since a real fault would
                // otherwise report many thousands of times.
                if (++differing > 5) {
                    return;
                }
            }
        }
    }
}

// The frame shown at a wrapped time: the floor of time times rate, held at the first and the last
// frame, for any time at all.
TEST(AnimationClipTest, TheFrameShownIsTheFloorOfTimeTimesRateHeldAtBothEnds) {
    AnimationClip c;
    c.fps = 8;
    c.frames = {"a", "b", "c", "d", "e"};
    auto expected = [&c](float local) -> const std::string& {
        // The small addition lets a time that rounding left just short of a frame's start still
        // show that frame: 0.12499 * 8 is 0.99992, which becomes 1.00002 and gives frame 1.
        float y = std::floor(local * c.fps + 1e-4f);
        float last = static_cast<float>(c.frames.size() - 1);
        // Limits the value while it is still a float, because converting a negative, infinite or
        // NaN value to size_t is undefined. NaN counts as the first frame.
        return c.frames[static_cast<size_t>(std::isnan(y) ? 0.f : std::min(std::max(0.f, y), last))];
    };
    std::vector<float> times = {0.f,    -0.f, -1e-4f,   -0.2f,     -5.f, 0.62499f,
                                0.625f, 1e9f, INFINITY, -INFINITY, NAN};
    // Steps of 1/240 second give 30 samples to a frame and run from before the first frame to well
    // past the last one, which ends at 0.625.
    for (float t = -0.5f; t < 1.5f; t += 1.f / 240.f) {
        times.push_back(t);
    }
    for (int k = 0; k <= 5; ++k) {
        float edge = (static_cast<float>(k) - 1e-4f) / c.fps; // where the next frame begins
        // Tests the start of a frame together with the nearest float on either side, where one
        // rounding more or less would change the answer.
        times.insert(times.end(), {std::nextafter(edge, 0.f), edge, std::nextafter(edge, 1.f)});
    }
    for (float t : times) {
        EXPECT_EQ(c.FrameAtLocal(t), expected(t)) << "at " << t;
    }
}

TEST_F(AnimatorTest, BrokenDataNamesTheFileAndField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // One fault in each text, so the message must come from that fault. Positions count from zero:
    // alpha[1] is the key whose time goes back from 1 to 0.5.
    const Case clips[] = {
        {R"({"fps": 0, "frames": ["a"]})", "field fps: must be above 0"},
        {R"({"alpha": [{"t": 1, "v": 0}, {"t": 0.5, "v": 1}]})",
         "field alpha[1]: keys must be in time order"},
        {R"({"loop": true})", "a clip needs frames or at least one keyed curve"},
        {R"({"scale": [{"t": 0, "x": 1}]})", "field scale[0].y: missing"},
    };
    for (const Case& c : clips) {
        EXPECT_TRUE(test::RefusedNaming([&] { AnimationClip::FromText(c.json, "bad", "clips/bad.json"); },
                                        {"clips/bad.json", c.message}))
            << c.json;
    }
    // The states use "pop", which the fixture wrote, so apart from the first case the clip can be
    // found and the refusal has to come from the controller's own fields.
    const Case controllers[] = {
        {R"({"default": "x", "states": {"x": "missing-clip"}})", "clip \"missing-clip\" is missing"},
        {R"({"default": "y", "states": {"x": "pop"}})", "field default: no state \"y\""},
        {R"({"default": "x", "states": {"x": "pop"}, "transitions": [{"from": "x", "to": "x", "trigger": "T"}]})",
         "not declared in \"triggers\""},
        {R"({"default": "x", "states": {"x": "pop"}, "transitions": [{"from": "x", "to": "x"}]})",
         "needs a condition, a trigger or an exit time"},
    };
    for (const Case& c : controllers) {
        EXPECT_TRUE(
            test::RefusedNaming([&] { AnimatorController::FromText(c.json, "bad", "controllers/bad.json"); },
                                {"controllers/bad.json", c.message}))
            << c.json;
    }
    GameObject* g = GameObject::Create("x");
    auto* anim = g->AddComponent<Animator>();
    // A controller that cannot be loaded is refused with a log line naming its file, and the
    // animator stays uninitialized instead of throwing at the caller.
    EXPECT_FALSE(anim->SetController("nowhere"));
    EXPECT_FALSE(anim->IsInitialized());
    EXPECT_EQ(Log::CountContaining("controllers/nowhere.json"), 1);
    anim->SetInteger("AnimState", 1); // without a controller: nothing happens, nothing breaks
}

} // namespace
} // namespace sw
