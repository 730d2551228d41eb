/*
 * Checks the title screen and the story page by tapping fixed spots at chosen times and reading
 * the lines that come back. A new Player starts on the title screen, and the story tests enter
 * their page by name. Time moves only through pause and wait, so buttons are tested before, during
 * and after their animations.
 */
#include "tests/support/Player.h"
#include "tests/support/Walkthrough.h"

using namespace test;
using namespace testing;

namespace {

constexpr Spot kPlay{592, 280}, kMore{670, 172}, kSound{967, 54}, kSkip{950, 55};

}  // namespace

TEST(TitleScreen, PlayAnswersOnceItHasSlidInAndCutsToTheStory) {
    Player player;
    // The button is still sliding in, so the tap reaches just the background, which logs its
    // position. After 2.5 seconds in all, the same spot hits the button.
    player.pause(1.4);
    EXPECT_THAT(player.tap(kPlay), ElementsAre("log Width=592.000000", "log Height=280.000000"));

    player.pause(1.1);
    EXPECT_THAT(player.tap(kPlay), ElementsAre("ad fullscreen", "replace Story_Level 0", "effect correct.mp3"));
    EXPECT_EQ(player.scene(), "Story_Level");
}

TEST(TitleScreen, ThePlayButtonKeepsItsShapeOnAWideScreen) {
    Player player(kWideScreen);
    const engine::Size image = player.device.stage.assets.image("play_Btn.png")->size;
    // The design is stretched unevenly, 1.875 across and 1.40625 down. The button must use the
    // mean, 1.640625, in both directions, times its pulse: 0.9 after one second and full size
    // after two.
    const double sx = 1920.0 / 1024, sy = 1080.0 / 768, mean = (sx + sy) / 2;
    for (const double pulse : {0.9, 1.0}) {
        player.pause(1);
        const NodeInfo button = player.node("play_Btn.png");
        EXPECT_NEAR(button.width * sx / image.width, pulse * mean, 0.01);
        EXPECT_NEAR(button.height * sy / image.height, pulse * mean, 0.01);
    }
}

TEST(TitleScreen, MoreOnlyWobblesAndHidesTheBanner) {
    Player player;
    player.pause(3);
    const NodeInfo resting = player.node("more_Btn.png");
    EXPECT_THAT(player.tap(kMore),
                ElementsAre("effect correct.mp3", "ad hide", StartsWith("log Width"), StartsWith("log Height")));
    // Caught in mid-wobble at 0.7 of the resting width, then measured again once it has settled.
    player.pause(0.07);
    EXPECT_NEAR(player.node("more_Btn.png").width / resting.width, 0.7, 0.03);
    player.pause(1.9);
    EXPECT_NEAR(player.node("more_Btn.png").width, resting.width, 0.1);
    EXPECT_EQ(player.scene(), "HelloWorld");
}

TEST(TitleScreen, TheSoundButtonClicksGoingOffAndTurnsTheMusicDownWithoutStoppingIt) {
    Player player;
    player.pause(2);
    EXPECT_THAT(player.tap(kSound), ElementsAre("effect correct.mp3", StartsWith("log"), StartsWith("log")));
    EXPECT_TRUE(player.sees("MUTE.png"));
    EXPECT_EQ(player.device.musicVolume, 0);
    EXPECT_EQ(player.device.effectsVolume, 0);

    // Switching on makes no click, while switching off did, so the later tap on kMore proves that
    // effects are back.
    EXPECT_THAT(player.tap(kSound), Each(StartsWith("log")));
    EXPECT_TRUE(player.sees("SOUND.png"));
    EXPECT_EQ(player.device.musicVolume, 1);
    EXPECT_EQ(player.device.effectsVolume, 1);
    EXPECT_THAT(player.tap(kMore), Contains("effect correct.mp3"));
}

TEST(TitleScreen, SoundSwitchedOffStaysOffToTheEndOfTheGame) {
    Player player;
    player.pause(2);
    player.tap(kSound);
    // Sounds made before the switch, and its own click, must not count against the rest of the
    // game.
    player.transcript.clear();
    playUntil(player, "Sceane_5_lvl_5");
    EXPECT_THAT(player.transcript, Each(Not(ContainsRegex("^(effect|music|stop-)"))));
}

TEST(StoryPage, LeftAloneItCutsToTheMapAfterFiftySeconds) {
    Player player;
    player.run("enter Story_Level");
    // A tap beside the skip button is merely logged and doesn't restart the fifty seconds.
    EXPECT_THAT(player.tap({300, 400}), ElementsAre("log Width=300.000000", "log Height=400.000000"));
    EXPECT_THAT(player.run("wait 49.9"), IsEmpty());
    EXPECT_THAT(player.run("wait 0.1"), Contains("replace Main_Level_1 0"));
    EXPECT_EQ(player.scene(), "Main_Level_1");
}

TEST(StoryPage, SkipFadesToOneMapWithoutAClickHoweverLateItIsTapped) {
    // At 49.5 seconds the page's own cut is half a second away and would fall inside the
    // two-second fade. The silent minute afterwards shows that neither it nor a second tap brings
    // another map.
    for (const double readFor : {0.0, 49.5}) {
        Player player;
        player.run("enter Story_Level");
        player.pause(readFor);
        EXPECT_THAT(player.tap(kSkip),
                    ElementsAre("stop-music", "music BG_1.mp3", "effect-loop thunder_2.mp3",
                                "effect mountain_water.mp3", "log GET_LEVEL_NO===1", "replace Main_Level_1 2"));
        EXPECT_THAT(player.run("tap 950 55; wait 60"), IsEmpty());
        EXPECT_EQ(player.scene(), "Main_Level_1");
    }
}
