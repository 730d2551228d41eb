/*
 * Starts the whole game on a scratch save file and checks what a launch shows, writes and keeps.
 * Two guard keys in the save decide what is set up anew: one covers the level number, the other
 * the table of progress values. A last test checks that the story's timer stops while the
 * application is paused.
 */
#include "app/state/Progress.h"
#include "tests/support/Player.h"
#include "tests/support/Scratch.h"

using namespace test;
using namespace testing;

namespace {

const std::string kLevel = "GET_LEVEL_NO", kLevelGuard = "isRunMoreThanOnce_LEVEL",
                  kSeedGuard = "isRunMoreThanOnce_HINT";

struct Launch : Test {
    Player start() { return Player(game::kDesignSize, file); }

    void prepareSave(const SavedState& values) {
        // Cases in one test share the path, so values left by the previous launch must go first.
        std::filesystem::remove(file);
        host::SaveFile save(file);
        for (const auto& [key, value] : values) save.writeInt(key, value);
        save.commit();
    }

    Scratch folder;
    // Built from folder, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    std::filesystem::path file = folder / "save.txt";
};

}  // namespace

TEST_F(Launch, AFirstRunOpensTheTitleWithItsBannerAndMusic) {
    Player player = start();
    EXPECT_EQ(player.scene(), "HelloWorld");
    EXPECT_THAT(player.transcript,
                ElementsAre("log gameNativeStart", "log GET_LEVEL_NO===1", "ad banner", "music mn.mp3"));

    const engine::Stage& stage = player.device.stage;
    EXPECT_THAT(stage.surfaceAttributes, FieldsAre(8, 8, 8, 8, 24, 8));
    EXPECT_EQ(stage.frameInterval, 1.0 / 60);
    EXPECT_EQ(stage.view->name, "headless") << "the device's own view stays in use";
}

TEST_F(Launch, AFirstRunSavesANewGameBeforeAnythingIsTouched) {
    // Nothing is touched and the player is gone when the statement ends, so the text read next
    // comes from the launch alone.
    start();
    const std::string text = readFile(file);
    Lines ones;
    for (const game::Progress* progress : game::kSeedTable) {
        EXPECT_THAT(int(*progress), AnyOf(0, 1));
        EXPECT_THAT(text, HasSubstr(progress->key + ('=' + std::to_string(*progress))));
        if (*progress == 1) ones.push_back(progress->key);
    }
    EXPECT_EQ(std::size(game::kSeedTable), 60);
    // ElementsAre also compares the order, so these keys must stand as they do in the seed table.
    EXPECT_THAT(
        ones, ElementsAre("Phase_3_Get_Hint_1", "Phase_4_Get_Hint", "Sceane_2_lvl_5_Hint", "Sceane_2_lvl_2_Get_Hint_1",
                          "Sceane_2_lvl_5_1_Get_Hint_1", "Sceane_3_lvl_2_Get_Hint_1", "Sceane_3_lvl_3_Get_Hint_1",
                          "Sceane_4_lvl_1_1_Hint_1", "Sceane_4_lvl_5_Hint_1"));
    for (const std::string& key : {kLevel, kLevelGuard, kSeedGuard}) EXPECT_THAT(text, HasSubstr(key + "=1"));
}

TEST_F(Launch, ALaterRunTakesUpEveryValueAsItIsAndWritesNothing) {
    SavedState values{{kLevelGuard, 1}, {kSeedGuard, 1}, {kLevel, 9}};
    // Counting up from -3 gives each of the 60 keys its own value, up to 56, so neither a mix-up
    // of two keys nor a reset to 0 or 1 goes unnoticed.
    int next = -3;
    for (const game::Progress* progress : game::kSeedTable) values[progress->key] = next++;
    prepareSave(values);
    const std::string before = readFile(file);

    Player player = start();
    EXPECT_THAT(player.transcript, Contains("log GET_LEVEL_NO===9"));
    EXPECT_EQ(game::Get_Level_No, 9);
    for (const game::Progress* progress : game::kSeedTable) EXPECT_EQ(*progress, values[progress->key]);
    EXPECT_EQ(readFile(file), before);
}

TEST_F(Launch, EachGuardProtectsOnlyItsOwnPartOfTheSave) {
    const std::string task = "Phase_4_Done_Task";
    const struct {
        // Without the level guard, level 4 falls back to 1 while task 2 stays. Without the seed
        // guard, the task falls back to 0 while level 4 stays. With the level guard but no stored
        // level, the level reads 0, not 1, because the guard keeps the first value from being
        // written.
        SavedState found;
        int level, task;
    } cases[] = {{{{kSeedGuard, 1}, {kLevel, 4}, {task, 2}}, 1, 2},
                 {{{kLevelGuard, 1}, {kLevel, 4}, {task, 2}}, 4, 0},
                 {{{kLevelGuard, 1}}, 0, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(PrintToString(each.found));
        prepareSave(each.found);
        Player player = start();
        EXPECT_THAT(player.saved(), IsSupersetOf({Pair(kLevel, each.level), Pair(task, each.task)}));
        EXPECT_EQ(game::Get_Level_No, each.level);
        EXPECT_EQ(game::Phase_4_Done_Task, each.task);
        EXPECT_TRUE(player.get(kLevelGuard) && player.get(kSeedGuard));
    }
}

TEST_F(Launch, InTheBackgroundTimeStandsStillAndTheMusicPlaysOn) {
    Player player;
    // The story moves on after 50 seconds. The 100 seconds in the background do not count, so 49 +
    // 0.9 is still short of it and the further 0.2 goes past.
    player.run("enter Story_Level; wait 49");
    player.transcript.clear();

    player.device.stage.application->pause();
    player.pause(100);
    player.device.stage.application->resume();
    player.pause(0.9);
    EXPECT_THAT(player.transcript, IsEmpty());
    EXPECT_EQ(player.device.musicVolume, 1);

    player.pause(0.2);
    EXPECT_EQ(player.scene(), "Main_Level_1");
}
