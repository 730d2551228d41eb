#include <sys/wait.h>

#include <csignal>
#include <random>
#include <regex>
#include <thread>

#include "app/state/Progress.h"
#include "host/Glue.h"
#include "tests/support/Scratch.h"
#include "tests/support/Walkthrough.h"
#include "tools/replay/SceneList.h"

using namespace test;
namespace fs = std::filesystem;

namespace {

const std::string kTomb = "Sceane_5_lvl_5";

// The rest of each line that begins with `start`, up to `end` if there is one.
std::set<std::string> reported(const Lines& transcript, const std::string& start, char end = '\n') {
    std::set<std::string> found;
    for (const std::string& line : transcript)
        if (line.starts_with(start))
            found.insert(line.substr(start.size(), line.find(end, start.size()) - start.size()));
    return found;
}

void finish(Player& player) {
    playUntil(player, kTomb);
    player.run("tap 512 50; wait 3");
    EXPECT_TRUE(player.sees("FInal_Msg.png"));
    player.tap({890, 668});
    EXPECT_EQ(player.settle(), "Main_Level_1");
}

struct WholeGame : testing::TestWithParam<engine::Size> {};

}  // namespace

TEST_P(WholeGame, IsFinishedByTouchesAloneAndAgainOnTheSameSave) {
    const Scratch folder;
    SavedState afterTheEnd;
    {
        Player player(GetParam(), folder / "save.txt");
        afterTheEnd = player.saved();
        afterTheEnd["GET_LEVEL_NO"] = 6;
        finish(player);
        EXPECT_EQ(player.saved(), afterTheEnd);

        std::set<std::string> seen = reported(player.transcript, "replace ", ' '), all;
        seen.insert("HelloWorld");
        for (const auto& scene : replay::allScenes()) all.insert(scene.name);
        EXPECT_EQ(seen, all);
        EXPECT_EQ(all.size(), 43);
        EXPECT_THAT(reported(player.transcript, "log GET_LEVEL_NO==="),
                    testing::ElementsAre("1", "2", "3", "4", "5", "6"));
    }
    Player again(GetParam(), folder / "save.txt");
    EXPECT_EQ(again.saved(), afterTheEnd);
    finish(again);
    EXPECT_EQ(again.saved(), afterTheEnd);
}

INSTANTIATE_TEST_SUITE_P(OnScreen, WholeGame, testing::Values(game::kDesignSize, kWideScreen), [](const auto& size) {
    return std::to_string(int(size.param.width)) + "x" + std::to_string(int(size.param.height));
});

TEST(Assets, AllThatIsBakedIsUsedAndAllThatIsUsedIsBaked) {
    Player player;
    // What a straight playthrough leaves out: the sound button, the journal and the hints.
    player.run("wait 2; tap 967 54; tap 967 54; enter Phase_2; wait 2; tap 53 55; tap 970 50");
    player.run("enter Sceane_3_lvl_6; wait 2; tap 905 50; enter HelloWorld");
    finish(player);

    std::set<std::string> used = player.device.stage.assets.filesAskedFor(), baked;
    for (const char* sound : {"effect ", "effect-loop ", "music "}) used.merge(reported(player.transcript, sound));
    used.insert("ALGER.TTF");
    for (const auto& entry : fs::directory_iterator(host::assetFolder())) baked.insert(entry.path().filename());

    Lines mismatched;
    std::ranges::set_symmetric_difference(used, baked, std::back_inserter(mismatched));
    EXPECT_THAT(mismatched, testing::IsEmpty());
}

// The save is written at the end of every frame and whenever a room flushes it, so these are all the saves that a
// straight playthrough can leave, however it is stopped. The walkthrough goes on from each of them.
TEST(StoppedGame, IsFinishedFromAnySaveOfAStraightPlaythroughWithoutAFinishedPuzzleAgain) {
    std::set<SavedState> saves;
    {
        Player player;
        player.afterCommand = [&] { saves.insert(player.saved()); };
        player.heard = [&](const std::string& line) {
            if (line == "flush") saves.insert(player.saved());
        };
        finish(player);
    }
    for (const SavedState& saved : saves) {
        Player player(saved);
        const std::string start = player.history;
        ASSERT_NO_THROW(playUntil(player, kTomb)) << "from this save:\n" << start;
    }
}

// A kill does not wait for a frame to end, so the save may also hold some of the step under way.
TEST(KilledGame, LeavesASaveWithEveryStepWhoseFrameHadEnded) {
    std::string script;
    std::vector<SavedState> afterCommand;
    {
        Player scout;
        finish(scout);
        script = std::regex_replace(scout.history, std::regex("tap (.*)"), "down $1\nup $1");
    }
    Lines commands;
    std::vector<size_t> steps;  // the commands that change the save
    {
        Player player;
        afterCommand.push_back(player.saved());
        std::istringstream in(script);
        for (std::string line; std::getline(in, line);) {
            player.run(line);
            commands.push_back(line);
            afterCommand.push_back(player.saved());
            if (afterCommand.back() != afterCommand[commands.size() - 1]) steps.push_back(commands.size() - 1);
        }
    }

    std::mt19937 dice(1);
    for (int round = 0; round < fromEnvironment("KILLS", 20); ++round) {
        const Scratch folder;
        const size_t step = steps[dice() % steps.size()];
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t game = fork();
        if (game == 0) {
            Player player(game::kDesignSize, folder / "save.txt");
            for (const std::string& command : commands) {
                player.run(command);
                if (write(progress[1], ".", 1) != 1) break;
            }
            _exit(0);
        }
        close(progress[1]);
        // The kill falls round about a step that is being saved.
        size_t ended = 0;
        char mark = 0;
        while (ended < step && read(progress[0], &mark, 1) == 1) ++ended;
        std::this_thread::sleep_for(std::chrono::microseconds(dice() % 3000));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        while (read(progress[0], &mark, 1) == 1) ++ended;
        close(progress[0]);

        Player survivor(game::kDesignSize, folder / "save.txt");
        const SavedState &certain = afterCommand[ended], &underWay = afterCommand[std::min(ended + 1, commands.size())];
        for (const auto& [key, value] : survivor.saved())
            EXPECT_THAT(value, testing::AnyOf(certain.at(key), underWay.at(key))) << key;
        EXPECT_NO_THROW(playUntil(survivor, kTomb));
        EXPECT_FALSE(fs::exists(folder / "save.txt.damaged"));
    }
}
