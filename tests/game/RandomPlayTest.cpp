// Seeded random play. The environment variables named here make a longer run.
#include <random>

#include "tests/support/Scratch.h"
#include "tests/support/Walkthrough.h"
#include "tools/replay/SceneList.h"

using namespace test;

namespace {

// Taps and drags mostly where there is something to tap, whether it can be seen or not.
class Monkey {
public:
    explicit Monkey(unsigned seed) : dice(seed) {}

    // Gives the number of touch events made.
    int act(Player& player) {
        const unsigned choice = dice() % 100;
        if (choice < 12) {
            player.pause(choice == 0 ? 23 : choice * 0.15);  // now and then long enough for the clock
            return 0;
        }
        const Spot from = pickSpot(player);
        if (choice < 55) {
            player.tap(from);
            return 2;
        }
        player.drag(from, pickSpot(player));
        return 3;
    }

    std::mt19937 dice;

private:
    Spot pickSpot(Player& player) {
        auto things = player.nodes();
        std::erase_if(things, [](const NodeInfo& each) { return each.file.ends_with(".plist") || each.width > 700; });
        if (things.empty() || dice() % 8 == 0) return {double(dice() % 1024), double(dice() % 768)};
        const NodeInfo& thing = things[dice() % things.size()];
        const auto within = [this](double size) { return (dice() % 101 / 100.0 - 0.5) * size; };
        return {std::clamp(thing.x + within(thing.width), 0.0, 1024.0),
                std::clamp(thing.y + within(thing.height), 0.0, 768.0)};
    }
};

}  // namespace

// The first journey goes straight through the game. The others stray at random on the way, and start the game again
// after each straying. From every save that they leave, the walkthrough finishes the game without playing a finished
// puzzle again.
TEST(RandomPlay, LeavesNoSaveFromWhichTheGameCannotBeFinished) {
    Monkey monkey(fromEnvironment("SEED", 2));
    std::set<SavedState> reached;
    for (int journey = 0; journey < fromEnvironment("JOURNEYS", 4); ++journey) {
        auto player = std::make_unique<Player>();
        const auto watch = [&] { player->afterCommand = [&] { reached.insert(player->saved()); }; };
        watch();
        for (int scenes = 0; scenes < 400 && player->settle() != "Sceane_5_lvl_5"; ++scenes) {
            if (journey == 0 || monkey.dice() % 2) {
                playScene(*player);
                continue;
            }
            const std::string scene = player->scene();
            for (int acts = monkey.dice() % 40; acts > 0; --acts) monkey.act(*player);
            const SavedState saved = player->saved();
            player.reset();
            player = std::make_unique<Player>(saved);
            watch();
            // Back to where it was, unless that scene is over for good.
            for (int left = 70; left > 0 && player->settle() != scene && player->saved() == saved; --left)
                playScene(*player);
        }
    }

    std::cout << reached.size() << " distinct saved states\n";
    for (const SavedState& saved : reached) {
        Player player(saved);
        const std::string start = player.history;
        ASSERT_NO_THROW(playUntil(player, "Sceane_5_lvl_5")) << "from this save:\n" << start;
    }
}

TEST(RandomTouches, HarmNoScreenInAnyState) {
    const int eventsEach = fromEnvironment("TOUCH_EVENTS", 30000) / replay::allScenes().size() + 1;
    Monkey monkey(1);
    for (const auto& scene : replay::allScenes()) {
        for (int events = 0; events < eventsEach;) {
            Player player(monkey.dice() % 2 ? game::kDesignSize : kWideScreen);
            // Even values that no play can store.
            if (monkey.dice() % 2)
                for (const auto& entry : player.saved()) player.set(entry.first, int(monkey.dice() % 6) - 1);
            for (int acts = 0; acts < 100; ++acts) {
                if (player.scene() != scene.name) player.enter(scene.name);
                ASSERT_NO_THROW(events += monkey.act(player)) << scene.name;
                for (const NodeInfo& node : player.nodes())
                    ASSERT_TRUE(std::isfinite(node.x + node.y + node.width) && node.opacity >= 0 && node.opacity <= 255)
                        << node.file << " in " << scene.name;
            }
            player.device.draw();
        }
    }
}
