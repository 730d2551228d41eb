// The programs as a user meets them: exit codes, and one clear line for every kind of bad input.
#include <gmock/gmock.h>

#include "host/Glue.h"
#include "tests/support/Scratch.h"

using test::readFile;
using testing::HasSubstr;
namespace fs = std::filesystem;

// A copy of the game whose assets can be spoiled. It runs on SDL's drivers that need no display and no loudspeaker.
struct Programs : testing::Test {
    Programs() {
        fs::create_directories(copy / "bin");
        for (const char* name : {"vandor-quellin", "replay"}) fs::copy(test::program(name), copy / "bin");
        fs::create_directories(copy / "assets");
        for (const auto& asset : fs::directory_iterator(host::assetFolder()))
            fs::create_symlink(asset, copy / "assets" / asset.path().filename());
    }
    test::Outcome run(const std::string& command) {
        return test::runShell("cd " + copy.folder.string() + "; export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                              "XDG_DATA_HOME=$PWD ASAN_OPTIONS=detect_leaks=0; " + command);
    }
    // Runs the game until the title has been drawn, which is when it first saves, and then closes it.
    test::Outcome playBriefly(const std::string& environment) {
        return run(environment + R"( bin/vandor-quellin & game=$!
            while kill -0 $game && [ ! -e vandor-quellin/save.txt ]; do sleep 0.1; done
            sleep 0.5; kill $game; wait $game)");
    }
    static void expectOneLine(const test::Outcome& outcome, int status, const std::string& part) {
        EXPECT_EQ(outcome.status, status) << outcome.err;
        EXPECT_THAT(outcome.err, HasSubstr(part));
        EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
    }

    test::Scratch copy;
};

TEST_F(Programs, BadOptionsAndScriptLinesExitWith2) {
    const std::pair<std::string, std::string> cases[] = {
        {"bin/vandor-quellin --cheat", "--cheat"},
        {"bin/vandor-quellin --size 0x0", "0x0"},
        {"bin/vandor-quellin --size 800x600x2", "800x600x2"},
        {"bin/vandor-quellin --save", "--save"},
        {"printf '# a comment\\n\\njump 1 2' | bin/replay", "line 3: unknown command jump"},
        {"echo 'tap 1' | bin/replay", "line 1: expected: tap X Y"},
        {"echo 'wait -1' | bin/replay", "line 1: a wait"},
        {"echo 'set Gold 1' | bin/replay", "line 1: unknown key Gold"},
        {"echo 'enter Cellar' | bin/replay", "line 1: unknown scene class Cellar"}};
    for (const auto& [command, part] : cases) expectOneLine(run(command), 2, part);
}

TEST_F(Programs, NoDisplayOrABrokenAssetIsNamedAndLeavesTheSaveAlone) {
    expectOneLine(run("env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY bin/vandor-quellin"), 1, "no display");

    const std::string png = readFile(copy / "assets/sky.png");
    const std::pair<std::string, std::string> spoiled[] = {
        {"sky.png", "not a picture"}, {"sky.png", png.substr(0, png.size() / 2)}, {"fog8.plist", "<plist><dict>"}};
    for (const auto& [name, content] : spoiled) {
        const std::string sound = readFile(copy / ("assets/" + name));
        copy.write("assets/" + name, content);
        expectOneLine(run("bin/vandor-quellin"), 1, name);
        fs::remove(copy / ("assets/" + name));
        expectOneLine(run("bin/vandor-quellin"), 1, name);
        copy.write("assets/" + name, sound);
    }
    EXPECT_FALSE(fs::exists(copy / "vandor-quellin/save.txt"));

    copy.write("assets/ALGER.TTF", "not a font");
    expectOneLine(run("echo 'enter Phase_2' | bin/replay"), 1, "ALGER.TTF");
}

TEST_F(Programs, WithoutASoundDeviceTheGameWarnsOnceAndPlaysOn) {
    expectOneLine(playBriefly("SDL_AUDIODRIVER=none"), 0, "no sound device");
}

TEST_F(Programs, AnUnplayableSoundIsNamedOnceAndTheGamePlaysOn) {
    copy.write("assets/mn.mp3", "not a sound");
    expectOneLine(playBriefly(""), 0, "mn.mp3");
}

TEST_F(Programs, ReplayPrintsItsFormatAndRepeatsItselfToThePixel) {
    const std::string script = "printf 'set GET_LEVEL_NO 2\\nenter Phase_6\\ntap 59 647\\nget GET_LEVEL_NO\\nnodes\\n";
    const auto outcome = run(script + "wait 1\\nshot a.png' | bin/replay --size 1920x1080");
    for (const char* part : {"ad banner\nmusic mn.mp3\nok HelloWorld\nok HelloWorld\n",
                             "replace Phase_6 0\nok Phase_6\neffect correct.mp3\n", "\neffect-loop thunder_2.mp3\n",
                             "replace Main_Level_1 1\nok Phase_6\nvalue GET_LEVEL_NO 2\nok Phase_6\n",
                             "\nnode Phase_7_bg.png 512 384 1024 768 0 255 1\n"})
        EXPECT_THAT(outcome.out, HasSubstr(part));
    EXPECT_TRUE(outcome.out.ends_with("ok Main_Level_1\n"));
    EXPECT_EQ(run(script + "wait 1\\nshot b.png' | bin/replay --size 1920x1080").out, outcome.out);
    EXPECT_GT(fs::file_size(copy / "a.png"), 100000);
    EXPECT_TRUE(readFile(copy / "a.png") == readFile(copy / "b.png"));
}
