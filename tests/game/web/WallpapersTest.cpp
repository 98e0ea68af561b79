/*
 * Drives the wallpaper screen from choosing a picture to the desktop commands it leads to, and
 * checks the fitting and the choice of commands by themselves. The scene tests tap clips, let
 * virtual time pass and look at three outcomes: the frame of each picture, the commands caught by
 * a recording spawner and the texts meant for a message box. No desktop setting is really changed.
 * The desktop is chosen through environment variables, which belong to the whole process.
 */
#include "game/mainRoad/MainRoadScene.hpp"

#include "runtime/display/Stage.hpp"
#include "runtime/services/desktop/DesktopBackground.hpp"
#include "runtime/services/web/WebServices.hpp"
#include "specialized/mod_0_0_0/Wallpapers/Initializer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using mod_0_0_0::Wallpapers::ModuleCode;

namespace {

class DesktopSettings : public runtime::ProcessSpawner {
public:
    bool start(const std::vector<std::string>&) override { return false; }
    // The command is only recorded. The status given back decides whether the caller takes it as
    // done, and it stays 0 in these tests.
    std::optional<int> run(const std::vector<std::string>& argv) override {
        calls.push_back(argv);
        return status;
    }
    std::vector<std::vector<std::string>> calls;
    int status = 0;
};

class WallpapersTest : public MainRoadScene {
protected:
    WallpapersTest() {
        makeData();
        // The images are linked, not copied, into the temporary data folder, which has to exist
        // before the link can be made.
        std::filesystem::create_directory_symlink(std::filesystem::path(TIKOLO_DATA_DIR) / "images",
                                                  std::filesystem::path(temp.path()) / "data" / "images");
        ::setenv("XDG_DATA_HOME", (temp.path() + "/home").c_str(), 1);
        ::setenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME", 1);
        // A 16:9 screen, unlike the 4:3 stage, so the two scales differ.
        run_.native().setScreenSize(1280, 720);
        run_.web().setSpawner(desktop);
        run_.web().setMessageBoxHandler([this](const std::string& text) { messages.push_back(text); });
    }
    // The variables would otherwise stay set for the tests that run after this one in the same
    // process.
    ~WallpapersTest() override {
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_CURRENT_DESKTOP");
    }
    ModuleCode& screen() { return moduleAs<ModuleCode>(); }
    // On a touch screen the first tap on a button that speaks says what it does; the second acts.
    void pressButton(const std::string& name) {
        tapClip(name);
        tapClip(name);
    }
    void chooseAndConfirm(const std::string& picture) {
        tapClip(picture);
        settle();
        pressButton("bt_ok");
        settle(300);
    }

    // Shared with the runtime, so the test can read the recorded calls while the runtime uses the
    // same object.
    std::shared_ptr<DesktopSettings> desktop = std::make_shared<DesktopSettings>();
    std::vector<std::string> messages;
};

TEST_F(WallpapersTest, TheChosenPictureBecomesTheWallpaperAndOnlyThenZoboSaysSo) {
    start(mod_0_0_0::Wallpapers::Initializer::CLASS_NAME);
    settle(1000);
    // Confirming with no picture chosen must have no effect.
    pressButton("bt_ok");
    settle();
    EXPECT_FALSE(screen().wallpaperImage()) << "nothing happens before a picture is chosen";
    tapClip("wallpaper_4");
    // Frame 2 marks the chosen picture and frame 1 an unchosen one.
    EXPECT_EQ(clip("wallpaper_4")->currentFrame(), 2) << "the pictures answer while the instruction is said";
    // Long enough for the instruction to end, which must not take the mark away.
    settle(8000);
    EXPECT_EQ(clip("wallpaper_4")->currentFrame(), 2);
    tapClip("wallpaper_2");
    settle();
    tapClip("wallpaper_3");
    settle();
    EXPECT_EQ(clip("wallpaper_2")->currentFrame(), 1);
    EXPECT_EQ(clip("wallpaper_3")->currentFrame(), 2) << "the mark moves to the last choice";
    pressButton("bt_ok");
    settle(300);
    // The third picture is the one confirmed, and its file must be on the disk by now.
    const std::string file = ModuleCode::wallpaperPath();
    ASSERT_TRUE(std::filesystem::is_regular_file(file));
    std::ifstream bmp(file, std::ios::binary);
    char magic[2] = {};
    bmp.read(magic, 2);
    // A bitmap file begins with the letters BM, so this shows that the picture was really
    // converted and not just copied under a new name.
    EXPECT_EQ(std::string(magic, 2), "BM");
    ASSERT_EQ(desktop->calls.size(), 3u);
    EXPECT_EQ(desktop->calls[0].back(), runtime::webAddressOf(file));
    ASSERT_TRUE(screen().wallpaperImage()) << "the picture covers the window while Zobo speaks";
    EXPECT_TRUE(std::any_of(sounds.lines.begin(), sounds.lines.end(), [](const std::string& l) {
        return l.find("wallpaper_ok.mp3") != std::string::npos;
    }));
    settle(6000);
    EXPECT_FALSE(screen().wallpaperImage()) << "and leaves when he is done";
    EXPECT_TRUE(messages.empty());
    // No partial file may be left beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));
}

TEST_F(WallpapersTest, ADesktopThatCannotTakeAWallpaperIsToldAndTheScreenGoesOn) {
    ::setenv("XDG_CURRENT_DESKTOP", "TWM", 1);
    start(mod_0_0_0::Wallpapers::Initializer::CLASS_NAME);
    settle(8000);
    chooseAndConfirm("wallpaper_1");
    // An unknown desktop is noticed before anything is run, so the failure comes from the missing
    // setting and not from a command's status.
    EXPECT_TRUE(desktop->calls.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], ModuleCode::NOT_SET_MESSAGE);
    // The covering picture belongs to success only.
    EXPECT_FALSE(screen().wallpaperImage());
    EXPECT_TRUE(debug.any("the desktop \"TWM\" has no wallpaper setting"));
    ::setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
    // The desktop is looked up again at each confirmation, so the changed variable is enough for
    // the same screen to succeed now.
    chooseAndConfirm("wallpaper_1");
    EXPECT_EQ(desktop->calls.size(), 3u) << "the same picture can be set again";
}

TEST(WallpaperFit, ThePictureKeepsItsProportionsOnTheScreenAndCoversTheStage) {
    struct Case {
        double pw, ph, sw, sh;
        ModuleCode::Placement expected;
    };
    const Case cases[] = {
        {1600, 1200, 1024, 768, {0, 0, 800, 600}},     // 4:3 on 4:3 fills the stage
        {1600, 1200, 1920, 1080, {0, -100, 800, 800}}, // 4:3 on 16:9: wider on screen, cut top and bottom
        {1920, 1080, 1024, 768, {-133.33, 0, 1066.67, 600}}, // 16:9 on 4:3: cut at the sides
        {1600, 1200, 600, 1000, {-488.89, 0, 1777.78, 600}}, // a narrow screen never goes negative
    };
    // The stage of 800 by 600 is stretched over the screen, so the result is in stage units. For
    // 1600×1200 on 1920×1080 the larger scale, 1.2, covers the screen with 1920×1440 pixels; that
    // is 800×800 on the stage, and centring gives y = (600 − 800) / 2 = −100.
    for (const auto& c : cases) {
        const auto p = ModuleCode::fitted(c.pw, c.ph, c.sw, c.sh);
        // The table holds two decimals, hence the tolerance.
        EXPECT_NEAR(p.x, c.expected.x, 0.01);
        EXPECT_NEAR(p.y, c.expected.y, 0.01);
        EXPECT_NEAR(p.width, c.expected.width, 0.01);
        EXPECT_NEAR(p.height, c.expected.height, 0.01);
        // As the screen shows it: the picture's own ratio.
        EXPECT_NEAR(p.width * c.sw / 800 / (p.height * c.sh / 600), c.pw / c.ph, 1e-9);
    }
}

TEST(WallpaperCommands, EachDesktopHasItsOwnSettingAndAnUnknownOneNone) {
    EXPECT_EQ(runtime::wallpaperCommands("ubuntu:GNOME", "/p/w.bmp")->front(),
              (std::vector<std::string>{"gsettings", "set", "org.gnome.desktop.background", "picture-uri",
                                        "file:///p/w.bmp"}));
    EXPECT_EQ(runtime::wallpaperCommands("XFCE", "/p/w.bmp")->front().back(), "/p/w.bmp");
    EXPECT_EQ(runtime::wallpaperCommands("KDE", "/p/w.bmp")->front().front(), "plasma-apply-wallpaperimage");
    // An unknown or empty desktop gives no value at all, which callers must check before they use
    // the list.
    EXPECT_FALSE(runtime::wallpaperCommands("", "/p/w.bmp"));
    EXPECT_FALSE(runtime::wallpaperCommands("TWM", "/p/w.bmp"));
}

} // namespace
