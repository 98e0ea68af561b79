/*
 * Checks the loader through the events it sends: load() only schedules the work, and its outcome
 * comes on a later turn of the runtime as one completion or one error. The runtime uses virtual
 * time, so a load moves on only when a test calls nextTurn() or advances the clock. Heard collects
 * the events, while a debug sink collects the lines that failures write. The tests also cover how
 * names are resolved against the data folder, what unloading or destroying a loader does to
 * pending work, and two loaders sharing one cache.
 */
#include "runtime/anim/AnimLoader.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/anim/AnimCache.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SymbolLibrary.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace runtime {
namespace {

// The two literals are joined at compile time, so the macro has to expand to a string literal.
const std::string folder = TIKOLO_FIXTURES_DIR "/anim";

// What a loader sent, in order ("complete" or the error message).
struct Heard {
    std::vector<std::string> events;
    // The handlers keep a pointer to this object, so it must stay alive and in place while the
    // loader can still send events.
    void listen(AnimLoader& loader) {
        loader.addEventListener(AnimLoader::COMPLETE, [this](Event&) { events.push_back("complete"); });
        loader.addEventListener(AnimLoader::IO_ERROR, [this](Event& e) {
            events.push_back("ioError: " + e.as<AnimErrorEvent>()->message());
        });
    }
};

class AnimLoaderTest : public ::testing::Test {
protected:
    // setDebugSink() hands back the sink it replaces. TearDown() restores that one before the
    // fixture is destroyed, or later output would be written into a log_ that no longer exists.
    void SetUp() override {
        previousSink_ = setDebugSink([this](std::string_view line) { log_.emplace_back(line); });
    }
    void TearDown() override { setDebugSink(previousSink_); }
    // Advancing by 0 ms runs the work that is already due and leaves the clock where it is.
    void nextTurn() { runtime_.advance(0); }

    Runtime runtime_{Runtime::TimeKind::Virtual, 1};
    std::vector<std::string> log_;
    DebugSink previousSink_;
};

TEST_F(AnimLoaderTest, CompletesOnALaterTurnWithTheRootInstance) {
    auto loader = std::make_shared<AnimLoader>(folder);
    Heard heard;
    loader->load("every_feature.anim");
    heard.listen(*loader); // listening after load() still hears the completion
    // No turn has passed yet, so neither the state nor the content may show a result, even for a
    // file that exists.
    EXPECT_EQ(loader->state(), AnimLoader::State::Loading);
    EXPECT_EQ(loader->content(), nullptr);

    nextTurn();
    EXPECT_EQ(heard.events, std::vector<std::string>{"complete"});
    ASSERT_TRUE(loader->loaded());
    EXPECT_EQ(loader->def()->fileName, "every_feature.anim");
    ASSERT_NE(loader->content(), nullptr);
    EXPECT_EQ(loader->content()->className(), "main");
    EXPECT_EQ(loader->content()->totalFrames(), 40);
    EXPECT_TRUE(loader->library()->hasSymbol("knocker"));

    nextTurn();
    EXPECT_EQ(heard.events.size(), 1u) << "one completion per load";
}

TEST_F(AnimLoaderTest, AcceptsEitherSeparator) {
    // The name is normalised before it is reported. A ".." is accepted as long as the path stays
    // inside the folder: "sub/../sub/small.anim" steps back to the folder and down again.
    for (const std::string name : {"sub\\small.anim", "sub//./small.anim", "sub/../sub/small.anim"}) {
        AnimLoader loader(folder);
        Heard heard;
        heard.listen(loader);
        loader.load(name);
        nextTurn();
        EXPECT_EQ(heard.events, std::vector<std::string>{"complete"}) << name;
        EXPECT_EQ(loader.name(), "sub/small.anim") << name;
    }
}

TEST_F(AnimLoaderTest, FailuresArriveLaterAsIoErrorNamingTheFile) {
    // Names are judged by their path alone. "../anim/sub/small.anim" would end at an existing file
    // of the folder, yet it leaves the folder on the way and is refused. "sub\..\..\x.anim"
    // becomes "../x.anim": the first ".." cancels "sub", the second has nothing left to cancel.
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"missing.anim", "AnimLoader : missing.anim : file not found"},
        {"sub\\gone.anim", "AnimLoader : sub/gone.anim : file not found"},
        {"sub/", "AnimLoader : sub : is a folder, not a file"},
        {"truncated.anim", "AnimReader : truncated.anim : invalid JSON"},
        {"../anim/sub/small.anim",
         "AnimLoader : ../anim/sub/small.anim : the name leads outside the data folder"},
        {"sub\\..\\..\\x.anim", "AnimLoader : ../x.anim : the name leads outside the data folder"},
        {"/etc/passwd", "AnimLoader : /etc/passwd : absolute names are refused"},
        {"", "AnimLoader : no file name given"},
    };
    for (const auto& c : cases) {
        AnimLoader loader(folder);
        Heard heard;
        heard.listen(loader);
        loader.load(c.name);
        EXPECT_TRUE(heard.events.empty()) << c.name << ": nothing inside load()";
        nextTurn();
        ASSERT_EQ(heard.events.size(), 1u) << c.name;
        // rfind() with position 0 tests for a prefix, which leaves room for details after the
        // expected text, such as the JSON parser's own words for the truncated file.
        EXPECT_EQ(heard.events[0].rfind(std::string("ioError: ") + c.message, 0), 0u) << heard.events[0];
        EXPECT_EQ(loader.state(), AnimLoader::State::Failed);
        EXPECT_EQ(loader.content(), nullptr);
        ASSERT_FALSE(log_.empty());
        // The log keeps growing over the cases, so only its last line belongs to this one.
        EXPECT_EQ(log_.back(), loader.errorMessage()) << "failures go to the debug output";
    }
}

TEST_F(AnimLoaderTest, AFileThatCannotBeReachedSaysTheSystemsReason) {
    const auto scratch = std::filesystem::temp_directory_path() / "tikolo-anim-reach";
    // A link left by an interrupted run would make create_symlink() fail; removing a folder that
    // does not exist is no error.
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    // The target is relative to the link's own folder, so the link points to itself and following
    // it never ends. The expected message is the system's text for that error.
    std::filesystem::create_symlink("loop.anim", scratch / "loop.anim");
    AnimLoader loader(scratch.string());
    Heard heard;
    heard.listen(loader);
    loader.load("loop.anim");
    nextTurn();
    EXPECT_EQ(heard.events, std::vector<std::string>{
                                "ioError: AnimLoader : loop.anim : Too many levels of symbolic links"});
    std::filesystem::remove_all(scratch);
}

TEST_F(AnimLoaderTest, UnloadBeforeCompletionSendsNothing) {
    AnimLoader loader(folder);
    Heard heard;
    heard.listen(loader);
    loader.load("sub/small.anim");
    loader.unload();
    nextTurn();
    // One turn would not reveal an event put off to a later time, so a whole second passes as
    // well.
    runtime_.advance(1000);
    EXPECT_TRUE(heard.events.empty());
    EXPECT_EQ(loader.state(), AnimLoader::State::Empty);

    // A second load replaces a pending one: only the last is answered.
    loader.load("missing.anim");
    // Had the first load survived, its missing file would add an ioError to the list.
    loader.load("sub/small.anim");
    nextTurn();
    EXPECT_EQ(heard.events, std::vector<std::string>{"complete"});
}

TEST_F(AnimLoaderTest, DestroyedLoaderLeavesNoPendingWork) {
    {
        AnimLoader loader(folder);
        loader.load("sub/small.anim");
    }
    // The destructor must take its task out of the scheduler, which would otherwise call into a
    // loader that is gone.
    EXPECT_FALSE(runtime_.scheduler().nextDueMs().has_value());
}

TEST_F(AnimLoaderTest, UnloadStopsTheClipsOfTheFile) {
    AnimLoader loader(folder);
    loader.load("sub/small.anim");
    nextTurn();
    // unload() clears the loader's own pointers, so the clips are held here to read their state
    // afterwards.
    const MovieClipPtr root = loader.content();
    // A second instance, which the loader does not return as its content: unloading has to stop
    // what the library created, not just the root.
    const MovieClipPtr other = loader.library()->instantiateClip("main");
    ASSERT_TRUE(root->isPlaying());
    loader.unload();
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(other->isPlaying());
    EXPECT_EQ(loader.content(), nullptr);
    EXPECT_EQ(loader.library(), nullptr);
}

TEST_F(AnimLoaderTest, SharedCacheParsesAFileOnce) {
    auto cache = std::make_shared<AnimCache>();
    AnimLoader first(folder, cache), second(folder, cache);
    first.load("sub/small.anim");
    second.load("sub\\small.anim");
    nextTurn();
    ASSERT_TRUE(first.loaded() && second.loaded());
    // Both spellings of the name lead to one cache entry, and the loaders share the same
    // definition object. Only the instances built from it are separate.
    EXPECT_EQ(first.def(), second.def());
    EXPECT_EQ(cache->size(), 1u);
    EXPECT_NE(first.content(), second.content()) << "each loader has its own instance";
}

} // namespace
} // namespace runtime
