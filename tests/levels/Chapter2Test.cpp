// From the snowed-in graveyard to the ferry.
#include <algorithm>
#include <optional>

#include "tests/support/Scratch.h"
#include "tests/support/Visitor.h"
#include "tests/support/Walkthrough.h"

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

const std::string kGraveyard = "Sceane_2_lvl_1", kLodge = "Sceane_2_lvl_2", kPot = "Sceane_2_lvl_2_1",
                  kRockfall = "Sceane_2_lvl_3_1", kBoatyard = "Sceane_2_lvl_4", kGranary = "Sceane_2_lvl_5",
                  kStoneHead = "Sceane_2_lvl_5_1", kFerry = "Sceane_2_lvl_6";

const std::string kLeft = "Hint_arrow_left.png", kRight = "Hint_arrow_right.png", kUp = "Hint_arrow_up.png",
                  kDown = "Hint_arrow_down.png", kBackDown = "Hint_back_Down_btn.png";
const std::string kHandle = "Class_2_lvl_2_zomdr_hnl.png", kKey = "Class_2_lvl_2_find_key.png",
                  kLadder = "Class_2_lvl_2_steps.png", kCutter = "Class_2_lvl_4_cutter.png",
                  kStone = "Class_2_lvl_3_ston_1.png", kPole = "Class_2_lvl_5_boot_stik.png";

constexpr Spot kHintDevice{905, 50}, kBareSpot{700, 740};
constexpr double kClockRecharge = 22.1;

using Points = std::vector<std::pair<double, double>>;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return arg.x == x && arg.y == y;
}

// Someone who has just come into a scene, with the strip risen.
struct Traveller : Visitor {
    explicit Traveller(const std::string& sceneClass, const SavedState& saved = {},
                       engine::Size size = game::kDesignSize)
        : Visitor(sceneClass, saved, size, 1.6) {}
};

// Leaves out the lines that every touch and the running clock write.
Lines withoutChatter(Lines lines) {
    return without(lines, {"log Toched", "log Time"});
}

Points shownAt(Player& player, const std::string& file) {
    Points points;
    for (const NodeInfo& each : player.nodes(file))
        if (isSeen(each)) points.emplace_back(each.x, each.y);
    return points;
}

void tapTimes(Player& player, Spot at, int times) {
    while (times-- > 0) player.tap(at);
}

SavedState lodgeSave(int finds, int potHint, int ladderTrack, int potTrack) {
    return {{kLodge + "_Get_Hint_1", finds},
            {kLodge + "_Get_Hint_2", potHint},
            {kLodge + "_Done_Task_1", ladderTrack},
            {kLodge + "_Done_Task_2", potTrack}};
}

SavedState stoneHeadSave(int ladderHint, int birdHint, int ladderTask, int birdTask) {
    return {{kStoneHead + "_Get_Hint_1", ladderHint},
            {kStoneHead + "_Get_Hint_2", birdHint},
            {kStoneHead + "_Done_Task_1", ladderTask},
            {kStoneHead + "_Done_Task_2", birdTask}};
}

// The four keys of the lodge or of the stone head, in the order above.
std::vector<int> keysOf(const Player& player, const std::string& scene) {
    std::vector<int> values;
    for (const char* ending : {"_Get_Hint_1", "_Get_Hint_2", "_Done_Task_1", "_Done_Task_2"})
        values.push_back(player.get(scene + ending));
    return values;
}

}  // namespace

// ---- The ways through the chapter

TEST(Chapter2Moves, EachWayOutSoundsAndLeadsWhereItShould) {
    const std::string music = "music BG_1.mp3", bird = "effect Bird Fly.mp3", boat = "effect boat.mp3";
    const struct {
        std::string from;
        SavedState saved;
        Spot at;
        Lines expected;
    } moves[] = {
        // clang-format off
        {kGraveyard, {}, {985, 640}, {kStop, kClick, kStop, "stop-music", music, "replace Phase_6 1", kMiss}},
        {kGraveyard, {{"GET_LEVEL_NO", 6}}, {111, 459}, {kStop, kClick, "replace Sceane_2_lvl_2 1", kMiss}},
        {kLodge, {}, {40, 636}, {kStop, kClick, kStop, "stop-music", music, "replace Sceane_2_lvl_1 1"}},
        {kLodge, {}, {172, 333}, {"replace Sceane_2_lvl_2_1 0.5"}},
        {kLodge, lodgeSave(3, 2, 3, 3), {508, 537}, {kStop, kClick, "ad hide", "replace Sceane_2_lvl_3_1 1"}},
        {kPot, {}, {40, 636}, {kStop, kClick, "replace Sceane_2_lvl_2 1"}},
        {kRockfall, {}, {40, 670}, {kStop, kClick, "replace Sceane_2_lvl_2 1"}},
        {kRockfall, {{"Sceane_2_lvl_3_1_Task", 1}}, {640, 250},
         {kStop, kClick, "ad fullscreen", kStop, "stop-music", music, "replace Sceane_2_lvl_4 1"}},
        {kBoatyard, {}, {45, 590}, {kStop, kClick, "replace Sceane_2_lvl_3_1 1", kMiss}},
        {kBoatyard, {{"Sceane_2_lvl_4_Task", 1}}, {940, 400},
         {kStop, kClick, kStop, bird, "replace Sceane_2_lvl_5 1", kMiss}},
        {kGranary, {}, {940, 200}, {kClick, kStop, "stop-music", music, "replace Sceane_2_lvl_4 1"}},
        {kGranary, {{"Sceane_2_lvl_5_Task", 2}}, {644, 313}, {kClick, "replace Sceane_2_lvl_5_1 1"}},
        {kStoneHead, {}, {940, 200}, {kStop, kClick, kStop, bird, "replace Sceane_2_lvl_5 1"}},
        {kStoneHead, stoneHeadSave(2, 2, 2, 2), {624, 515}, {kStop, kClick, kStop, boat, "replace Sceane_2_lvl_6 1"}},
        {kFerry, {}, {53, 81}, {kStop, kClick, "replace Sceane_2_lvl_5_1 1"}},
        {kFerry, {}, {207, 652}, {kStop, boat, "stop-music", music, "replace Sceane_3_lvl_1 6.5"}},
        // clang-format on
    };
    for (const auto& move : moves) {
        Traveller player(move.from, move.saved);
        EXPECT_EQ(withoutLog(player.tap(move.at)), move.expected) << move.from;
    }
}

TEST(Chapter2Moves, NoArrowLeadsOnBeforeItsSceneIsDone) {
    const std::pair<std::string, Spot> arrows[] = {{kGraveyard, {111, 459}}, {kLodge, {508, 537}},
                                                   {kRockfall, {640, 250}},  {kBoatyard, {940, 400}},
                                                   {kGranary, {644, 313}},   {kStoneHead, {624, 515}}};
    for (const auto& [scene, at] : arrows) {
        Traveller player(scene);
        player.tap(at);
        EXPECT_EQ(player.settle(), scene);
    }
}

// ---- The two searches

namespace {

struct SearchCase {
    std::string name, scene, pattern;
    Points objects;
    double bandTop;
    std::string key;
    int solved;
    std::string prize;
    Spot prizeAt;
    std::string arrow;
    Spot arrowAt;
    std::string next;

    friend void PrintTo(const SearchCase& search, std::ostream* out) { *out << search.name; }
};

struct Chapter2Search : testing::TestWithParam<SearchCase> {
    Lines tapObject(int number) {
        const auto [x, y] = search.objects[number - 1];
        return withoutChatter(player.tap({x, y}));
    }
    NodeInfo object(int number) { return player.node(engine::numbered(search.pattern, number), 0); }
    NodeInfo icon(int number) { return player.node(engine::numbered(search.pattern, number), 1); }

    const SearchCase& search = GetParam();
    Traveller player{search.scene, {}, kWideScreen};
};

// clang-format off
const SearchCase kSearches[] = {
    {"Graveyard", kGraveyard, "Class_2_lvl_1_obj_%d.png",
     {{867, 203}, {668, 376}, {422, 565}, {392, 331}, {97, 326}, {911, 354}, {470, 399}, {552, 255}, {779, 479}, {885, 550}},
     650, "GET_LEVEL_NO", 6, kHandle, {471, 365}, kLeft, {111, 459}, kLodge},
    {"Boatyard", kBoatyard, "Class_2_lvl_4_find_obj_%d.png",
     {{105, 168}, {240, 156}, {636, 249}, {254, 252}, {897, 161}, {747, 247}, {542, 180}, {27, 241}, {974, 175}, {139, 296}},
     600, "Sceane_2_lvl_4_Task", 1, kCutter, {512, 384}, kRight, {940, 400}, kGranary},
};
// clang-format on

}  // namespace

INSTANTIATE_TEST_SUITE_P(Chapter2, Chapter2Search, testing::ValuesIn(kSearches), testing::PrintToStringParamName());

TEST_P(Chapter2Search, ASecondObjectCanBeFoundOnlyAfterItsPartnerWhoseSlotItTakes) {
    for (int first = 1; const double slot : {275, 390, 509, 627, 740}) {
        SCOPED_TRACE(first);
        const int second = first + 5;
        EXPECT_THAT(icon(first), IsAt(slot, 45));
        EXPECT_THAT(icon(second), IsAt(slot, 1100));
        EXPECT_THAT(tapObject(second), ElementsAre(kMiss));

        EXPECT_THAT(tapObject(first), ElementsAre(kStop, kClick, kMiss));
        EXPECT_THAT(tapObject(first), ElementsAre(kMiss));
        player.pause(1.5);
        EXPECT_EQ(object(first).width + icon(first).width, 0);
        EXPECT_THAT(icon(second), IsAt(slot, 45));
        EXPECT_GT(icon(second).width, 0);

        EXPECT_THAT(tapObject(second), Contains(kClick).Times(1));
        ++first;
    }
}

TEST_P(Chapter2Search, TouchesCountOnlyBetweenTheStripAndTheTopOfTheBand) {
    EXPECT_THAT(player.tap({600, 129}), IsEmpty());
    EXPECT_THAT(player.tap({600, search.bandTop + 1}), IsEmpty());
    EXPECT_THAT(player.tap({600, 131}), Contains(kMiss));
    EXPECT_THAT(player.tap({600, search.bandTop - 1}), Contains(kMiss));
    EXPECT_EQ(shownAt(player, "Other_touch_particls.plist"), (Points{{600, 131}, {600, search.bandTop - 1}}));
}

TEST_P(Chapter2Search, TheLastFindBringsThePrizeAndTakingItShowsTheArrow) {
    for (int number = 1; number < 10; ++number) tapObject(number);
    EXPECT_THAT(tapObject(10), ElementsAre(kStop, kClick, kMiss, "log you win......"));
    EXPECT_THAT(tapObject(10), ElementsAre(kMiss));
    EXPECT_THAT(player.run("wait 0.85"), IsEmpty());
    EXPECT_THAT(player.run("wait 0.15"),
                ElementsAre("log Evidance_Find....", "log " + search.key + "===" + std::to_string(search.solved)));
    EXPECT_EQ(player.get(search.key), search.solved);
    player.pause(3);
    EXPECT_TRUE(player.sees("Evidance_img.png"));
    EXPECT_FALSE(player.sees("ho_panal.png") || player.sees("hint.png") || player.sees(search.arrow));
    EXPECT_THAT(player.node(search.prize), IsAt(search.prizeAt.x, search.prizeAt.y));

    for (int taps = 0; taps < 2; ++taps) EXPECT_THAT(withoutLog(player.tap(search.prizeAt)), ElementsAre(kMiss));
    EXPECT_THAT(player.run("wait 0.85"), IsEmpty());
    EXPECT_FALSE(player.sees(search.arrow));
    EXPECT_THAT(player.run("wait 0.15"), ElementsAre(kStop, kClick));
    EXPECT_TRUE(player.sees(search.arrow));
    EXPECT_FALSE(player.sees("Evidance_img.png"));
    EXPECT_EQ(shownAt(player, search.prize), (Points{{265, 45}}));
}

TEST_P(Chapter2Search, TheUnseenArrowLeadsOnWithoutThePrizeAndTheSearchStaysSolved) {
    findAll(player, search.pattern);
    player.pause(1.1);
    player.tap(search.arrowAt);
    ASSERT_EQ(player.settle(), search.next);

    player.run("enter " + search.scene + "; wait 2");
    for (int number = 1; number <= 10; ++number) EXPECT_FALSE(player.sees(engine::numbered(search.pattern, number)));
    EXPECT_EQ(shownAt(player, search.prize), (Points{{265, 45}}));
    EXPECT_TRUE(player.sees(search.arrow) && player.sees("Final_Panal_Bg.png") && player.sees("hint.png"));
    EXPECT_FALSE(player.sees("ho_panal.png") || player.sees("Evidance_img.png"));
    EXPECT_THAT(player.tap(kHintDevice), ElementsAre("log Get_isHint_Click....", "log Out_oF_Hints"));
    EXPECT_THAT(tapObject(1), ElementsAre(kMiss));
}

TEST_P(Chapter2Search, HintsMarkTheFirstThingLeftAndAnUnfinishedSearchStartsOver) {
    tapObject(1);
    EXPECT_THAT(withoutLog(player.tap(kHintDevice)), ElementsAre("flush", kStop, "effect Hints.mp3"));
    for (const int number : {2, 3, 4, 5, 6}) tapObject(number);
    player.tap(kHintDevice);
    EXPECT_EQ(shownAt(player, kHintMarker), (Points{search.objects[1], search.objects[6]}));
    EXPECT_EQ(player.hintCount(), "3");

    player.enter(search.scene);
    EXPECT_EQ(player.hintCount(), "5");
    EXPECT_THAT(tapObject(7), ElementsAre(kMiss));
    EXPECT_THAT(tapObject(1), Contains(kClick));
}

TEST(Chapter2Graveyard, IconsAreDimUntilTheirObjectIsFound) {
    Traveller player(kGraveyard);
    player.tap({867, 203});
    EXPECT_EQ(player.node("Class_2_lvl_1_obj_1.png", 1).opacity, 255);
    EXPECT_EQ(player.node("Class_2_lvl_1_obj_2.png", 1).opacity, 100);
    EXPECT_EQ(player.node("Class_2_lvl_1_obj_6.png", 1).opacity, 100);
}

TEST(Chapter2Graveyard, OnceSolvedATouchAboveTheHintButtonMarksTheWayBack) {
    Traveller player(kGraveyard);
    player.tap({950, 450});
    EXPECT_THAT(player.nodes(kHintMarker), IsEmpty());

    player.run("set GET_LEVEL_NO 6; enter Sceane_2_lvl_1; tap 904 450; tap 906 450; tap 1000 140");
    EXPECT_EQ(shownAt(player, kHintMarker), (Points{{985, 660}, {985, 660}}));
    EXPECT_EQ(player.hintCount(), "");
}

// ---- The lodge door and its flower pot

namespace {

constexpr Spot kLadderInRoom{284, 405}, kFlowerPot{172, 333}, kLock{532, 549}, kKeyInPot{251, 405};
const std::string kOpenDoor = "Class_2_lvl_2_door_2.png", kShutDoor = "Class_2_lvl_2_door_1.png";

enum class Step { TakeLadder, FindKey, FitHandle, TurnKey };

// A step whose time has not come, or that is done already, comes to nothing.
void attempt(Player& player, Step step) {
    switch (step) {
        case Step::TakeLadder: player.tap(player.where(kLadder)); break;
        case Step::FindKey:
            player.tap(kFlowerPot);
            if (player.settle() != kPot) break;
            tapTimes(player, {183, 418}, 5);
            player.tap(kKeyInPot);
            player.tap({40, 636});
            player.settle();
            break;
        case Step::FitHandle: player.drag({270, 45}, kLock); break;
        case Step::TurnKey:
            if (player.get(kLodge + "_Get_Hint_1") == 3) player.drag(player.where(kKey), kLock);
            break;
    }
    player.pause(1.4);
}

}  // namespace

TEST(Chapter2Lodge, LadderKeyHandleAndKeyAgainOpenTheDoor) {
    Traveller player(kLodge);
    EXPECT_THAT(withoutChatter(player.drag({270, 45}, kLock)), IsEmpty());
    EXPECT_THAT(withoutChatter(player.tap(kLadderInRoom)),
                ElementsAre("log Sceane_2_lvl_2_Get_Hint_2===1", "log Sceane_2_lvl_2_Get_Hint_1===2",
                            "log Sceane_2_lvl_2_Done_Task_1===1"));
    player.pause(1);
    EXPECT_THAT(player.node(kLadder), IsAt(375, 45));
    EXPECT_THAT(withoutChatter(player.drag(kLadderInRoom, kLock)), IsEmpty()) << "the key is not free yet";

    attempt(player, Step::FindKey);
    EXPECT_THAT(keysOf(player, kLodge), ElementsAre(3, 2, 1, 1));
    EXPECT_THAT(withoutChatter(player.drag({455, 55}, kLock)), IsEmpty()) << "the handle comes first";

    EXPECT_THAT(withoutChatter(player.drag({270, 45}, kLock)),
                ElementsAre("log Sceane_2_lvl_2_Done_Task_2===2", "log Sceane_2_lvl_2_Done_Task_1===2"));
    player.pause(0.5);
    EXPECT_EQ(shownAt(player, kHandle), (Points{{515, 530}}));
    EXPECT_THAT(player.node(kLadder), IsAt(270, 45));
    EXPECT_THAT(player.node(kKey), IsAt(375, 45));

    // The door creaks once, however long the finger goes on moving.
    EXPECT_THAT(withoutChatter(player.run("down 375 45; move 532 549; move 534 549; up 534 549")),
                ElementsAre(kStop, kClick, "log Sceane_2_lvl_2_Done_Task_1===3", "log Sceane_2_lvl_2_Done_Task_2===3",
                            "log Level___Done...", "effect Door open.mp3", "log Level___Done..."));
    EXPECT_TRUE(player.sees(kOpenDoor) && player.sees(kLeft));
    EXPECT_FALSE(player.sees(kShutDoor) || player.sees(kKey) || player.sees(kHandle) || player.sees(kMarker));
}

TEST(Chapter2Lodge, TheDoorOpensWithTheStepsInAnyOrderAndARestartBetweenAnyTwo) {
    std::array order{Step::TakeLadder, Step::FindKey, Step::FitHandle, Step::TurnKey};
    do {
        for (unsigned restarts = 0; restarts < 1u << order.size(); ++restarts) {
            const Scratch folder;
            std::optional<Player> player;
            std::string script;
            const auto restart = [&] {
                if (player) script += player->history + "# restart\n";
                player.emplace(game::kDesignSize, folder / "save.txt");
                player->run("enter Sceane_2_lvl_2; wait 1.4");
            };
            restart();
            std::vector<int> best = keysOf(*player, kLodge);
            // Going round again catches up on the steps that were tried too early.
            for (int round = 0; round < 3 && !player->sees(kOpenDoor); ++round)
                for (size_t index = 0; index < order.size(); ++index) {
                    attempt(*player, order[index]);
                    if (restarts >> index & 1) restart();
                    const std::vector<int> now = keysOf(*player, kLodge);
                    ASSERT_THAT(now, testing::Pointwise(testing::Ge(), best)) << script << player->history;
                    best = now;
                }
            // A handle fitted before the ladder was taken leaves the key to the clock, or to the next visit.
            if (!player->sees(kOpenDoor)) {
                player->pause(kClockRecharge);
                player->tap(kHintDevice);
                attempt(*player, Step::TurnKey);
            }
            ASSERT_THAT(keysOf(*player, kLodge), ElementsAre(3, 2, 3, 3)) << script << player->history;
            player->tap({508, 537});
            ASSERT_EQ(player->settle(), kRockfall) << script << player->history;
        }
    } while (std::ranges::next_permutation(order).found);
}

TEST(Chapter2Lodge, TappingTheLadderAgainDoesNotLoseTheKey) {
    Traveller player(kLodge, lodgeSave(3, 2, 2, 2));
    EXPECT_THAT(withoutChatter(player.tap({270, 45})),
                ElementsAre("log Sceane_2_lvl_2_Get_Hint_2===2", "log Sceane_2_lvl_2_Get_Hint_1===3",
                            "log Sceane_2_lvl_2_Done_Task_1===2"));
    EXPECT_THAT(keysOf(player, kLodge), ElementsAre(3, 2, 2, 2));
}

TEST(Chapter2Lodge, DroppingTheHandleOnTheOpenDoorDoesNotShutIt) {
    Traveller player(kLodge, lodgeSave(3, 2, 1, 1));
    // With the key freed by the clock, the door opens while the handle is still on the panel.
    player.pause(kClockRecharge);
    player.tap(kHintDevice);
    attempt(player, Step::TurnKey);
    EXPECT_THAT(player.drag({270, 45}, kLock), Contains("log Sceane_2_lvl_2_Done_Task_2===3"));
    player.enter(kLodge);
    EXPECT_TRUE(player.sees(kOpenDoor));
}

TEST(Chapter2Lodge, TheClockFreesTheUnfoundKeyAndTheFlowerPotDoesNotShutTheDoorAgain) {
    Traveller player(kLodge, lodgeSave(2, 2, 1, 1));
    player.pause(kClockRecharge);
    player.tap(kHintDevice);
    EXPECT_THAT(player.drag(kLadderInRoom, kLock), Contains("effect Door open.mp3"));

    player.tap(kFlowerPot);
    ASSERT_EQ(player.settle(), kPot);
    player.tap({40, 636});
    player.settle();
    EXPECT_THAT(keysOf(player, kLodge), ElementsAre(2, 2, 3, 3));
    EXPECT_TRUE(player.sees(kOpenDoor) && player.sees(kLeft));
}

TEST(Chapter2Lodge, AKeyLetGoReturnsToItsSlotAndFollowsTheNextDrag) {
    Traveller player(kLodge, lodgeSave(3, 2, 1, 1));
    attempt(player, Step::FitHandle);
    player.drag({375, 45}, {800, 300});
    EXPECT_THAT(player.node(kKey), IsAt(455, 55));
    player.drag(kBareSpot, kLock);
    EXPECT_TRUE(player.sees(kOpenDoor));
}

TEST(Chapter2Lodge, TheLadderEndsInTheFirstSlotEvenIfTheHandleIsFittedWhileItFlies) {
    Traveller player(kLodge, lodgeSave(3, 2, 0, 1));
    player.run("tap 284 405; wait 0.6");
    attempt(player, Step::FitHandle);
    EXPECT_THAT(player.node(kLadder), IsAt(270, 45));
}

TEST(Chapter2Lodge, LooksAsItWasLeft) {
    const struct {
        SavedState saved;
        Points ladder, key, handle, markers;
        bool open = false;
    } views[] = {
        {lodgeSave(1, 0, 0, 0), {{284, 405}}, {{284, 405}}, {{270, 45}}, {{172, 333}, {284, 405}}},
        {lodgeSave(2, 1, 1, 0), {{375, 45}}, {{284, 405}}, {{270, 45}}, {{172, 333}}},
        {lodgeSave(3, 2, 0, 1), {{284, 405}}, {{455, 55}}, {{270, 45}}, {{284, 405}, {817, 369}}},
        {lodgeSave(3, 2, 1, 1), {{375, 45}}, {{455, 55}}, {{270, 45}}, {{817, 369}}},
        {lodgeSave(3, 2, 0, 2), {{284, 405}}, {{455, 55}}, {{270, 45}}, {{817, 369}}},
        {lodgeSave(3, 2, 2, 2), {{270, 45}}, {{455, 55}}, {{515, 530}}, {{817, 369}}},
        {lodgeSave(3, 2, 3, 3), {{270, 45}}, {}, {}, {{817, 369}}, true},
    };
    for (const auto& view : views) {
        SCOPED_TRACE(testing::PrintToString(view.saved));
        Traveller player(kLodge, view.saved);
        EXPECT_EQ(shownAt(player, kLadder), view.ladder);
        EXPECT_EQ(shownAt(player, kKey), view.key);
        EXPECT_EQ(shownAt(player, kHandle), view.handle);
        EXPECT_EQ(shownAt(player, kMarker), view.markers);
        EXPECT_EQ(player.sees("Class_2_lvl_2_flwer_4.png"), view.saved.at(kLodge + "_Get_Hint_1") < 3);
        EXPECT_EQ(player.sees(kOpenDoor), view.open);
        EXPECT_EQ(player.sees(kShutDoor), !view.open);
        EXPECT_EQ(player.sees(kLeft), view.open);
    }
}

TEST(Chapter2Pot, TheFifthFlowerHandledFreesTheKey) {
    Traveller player(kPot);
    const std::string flower = "Class_2_lvl_2_flwer_1.png";
    // Every flower under the finger counts, so the leftmost is taken by its edge.
    const NodeInfo leftmost = player.node(flower);
    player.drag({leftmost.x - leftmost.width / 2 + 1, leftmost.y}, {700, 600});
    EXPECT_THAT(player.node(flower), IsAt(700, 600));
    tapTimes(player, {700, 600}, 3);
    EXPECT_EQ(player.node(kKey).opacity, 250);
    player.tap({700, 600});

    EXPECT_THAT(withoutChatter(player.tap(kKeyInPot)), ElementsAre("log Sceane_2_lvl_2_Get_Hint_1===3"));
    player.pause(0.5);
    EXPECT_THAT(player.node(kKey), IsAt(270, 50));
    EXPECT_FALSE(player.sees(kMarker));
}

TEST(Chapter2Pot, AFlowerStaysInHandUntilATouchEndsOnOne) {
    Traveller player(kPot);
    const std::string flower = "Class_2_lvl_2_flwer_4.png";
    player.run("down 288 403; up 700 700");
    player.drag(kBareSpot, {600, 600});
    player.drag(kBareSpot, {800, 500});
    EXPECT_EQ(shownAt(player, flower), (Points{{269, 419}, {600, 600}}));
}

TEST(Chapter2Pot, FreeHintsPointAtTheKeyAndThenAtTheWayBack) {
    Player player;
    player.enter(kPot);
    EXPECT_THAT(withoutLog(player.run("wait 1.2; tap 905 50")), IsEmpty());
    EXPECT_THAT(withoutLog(player.run("wait 0.2; tap 905 50; tap 905 50")), ElementsAre(kStop, kClick, kStop, kClick));
    tapTimes(player, kKeyInPot, 6);
    player.run("tap 905 50; wait 1");
    EXPECT_EQ(shownAt(player, kFlyingHint), (Points{{251, 405}, {251, 405}, {40, 636}}));
}

// ---- The rockfall

TEST(Chapter2Rockfall, FiveShiftsOpenTheWayButOneStoneIsNoHelpAndOneIsSilent) {
    constexpr int kLooseStones = 10, kNoHelp = 3, kSilent = 4;
    for (int aimedAt = 1; aimedAt <= kLooseStones; ++aimedAt) {
        SCOPED_TRACE(aimedAt);
        Traveller player(kRockfall);
        const Spot at = player.where(kStone, aimedAt - 1);
        // The stones overlap. A touch shifts every one under it, and holds the last.
        int shifts = 0, sounds = 0, held = 0;
        for (int number = 1; number <= kLooseStones; ++number) {
            const NodeInfo stone = player.node(kStone, number - 1);
            if (std::abs(at.x - stone.x) > stone.width / 2 || std::abs(at.y - stone.y) > stone.height / 2) continue;
            shifts += number != kNoHelp;
            sounds += number != kSilent;
            held = number;
        }
        EXPECT_THAT(player.drag(at, {300, 500}), Contains("effect Stone open.mp3").Times(sounds));
        EXPECT_THAT(player.node(kStone, held - 1), IsAt(300, 500));
        for (int taps = 0; taps < 5; ++taps) {
            EXPECT_EQ(player.sees(kBackDown), shifts > 4);
            player.tap({300, 500});
            shifts += held != kNoHelp;
        }
    }
}

TEST(Chapter2Rockfall, ThePileIsBackOnTheNextVisitUnlessTheLadderWasTaken) {
    Traveller player(kRockfall);
    player.tap({650, 100});
    tapTimes(player, {747, 155}, 5);
    player.run("enter Sceane_2_lvl_3_1; wait 1.4");
    EXPECT_EQ(shownAt(player, kStone).size(), 15);
    EXPECT_FALSE(player.sees(kBackDown));

    player.tap(kHintDevice);
    tapTimes(player, {747, 155}, 5);
    EXPECT_THAT(player.tap({650, 100}), testing::IsSupersetOf({"flush", "log Sceane_2_lvl_3_1_Task===1"}));
    player.run("wait 1; tap 905 50; wait 1");
    EXPECT_EQ(shownAt(player, kFlyingHint), (Points{{650, 100}, {285, 45}}));

    player.enter(kRockfall);
    EXPECT_EQ(shownAt(player, kStone).size(), 5);
    EXPECT_THAT(player.node(kLadder), IsAt(285, 45));
    EXPECT_TRUE(player.sees(kBackDown));
    EXPECT_THAT(withoutChatter(player.run("tap 285 45; tap 747 155")), IsEmpty());
}

// ---- The granary

namespace {

constexpr Spot kCutterSlot{381, 54}, kHangingRope{53, 441}, kGrain{649, 265};
const std::string kRope = "Class_2_lvl_5_find_rope.png", kCoil = "Class_2_lvl_5_find_panl_roap.png";

}  // namespace

TEST(Chapter2Granary, CuttingTheRopeAndThenStirringTheGrainShowsTheWayDown) {
    Traveller player(kGranary);
    EXPECT_THAT(withoutChatter(player.tap(kGrain)), IsEmpty());
    EXPECT_THAT(withoutChatter(player.drag(kCutterSlot, {500, 500})), ElementsAre(kClick));
    EXPECT_THAT(player.node(kCutter), IsAt(381, 54));

    // The cutter is still in hand.
    EXPECT_THAT(withoutChatter(player.drag(kBareSpot, {60, 450})), ElementsAre("log Sceane_2_lvl_5_Task===1"));
    EXPECT_THAT(withoutChatter(player.tap(kHangingRope)), IsEmpty());
    EXPECT_EQ(shownAt(player, kCutter), (Points{{53, 441}}));
    player.pause(1);
    EXPECT_TRUE(player.sees(kCoil));
    EXPECT_FALSE(player.sees(kRope) || player.sees(kCutter) || player.sees(kDown));

    EXPECT_THAT(withoutChatter(player.tap(kGrain)), ElementsAre("log Sceane_2_lvl_5_Task===2"));
    EXPECT_THAT(withoutChatter(player.tap(kGrain)), IsEmpty());
    EXPECT_TRUE(player.sees(kDown));
    EXPECT_FALSE(player.sees(kMarker));
}

TEST(Chapter2Granary, TheRopeHangsAgainOnEveryVisit) {
    for (const int task : {0, 1, 2}) {
        SCOPED_TRACE(task);
        Traveller player(kGranary, {{"Sceane_2_lvl_5_Task", task}});
        EXPECT_TRUE(player.sees(kRope));
        EXPECT_EQ(player.sees(kDown), task > 0);
        EXPECT_EQ(player.sees(kCutter), task < 2);
        EXPECT_EQ(player.sees(kCoil), task == 2);
        EXPECT_EQ(shownAt(player, kMarker), (task < 2 ? Points{{381, 54}, {649, 265}} : Points{}));
    }
}

TEST(Chapter2Granary, CuttingAgainWithTheUnseenCutterUndoesNothing) {
    Traveller player(kGranary, {{"Sceane_2_lvl_5_Task", 2}});
    EXPECT_THAT(withoutChatter(player.drag(kCutterSlot, kHangingRope)),
                ElementsAre(kClick, "log Sceane_2_lvl_5_Task===2"));
    EXPECT_FALSE(player.sees(kRope));
    EXPECT_EQ(player.get("Sceane_2_lvl_5_Task"), 2);
}

// ---- The stone head

TEST(Chapter2StoneHead, LetsGoOfThePoleOnceLadderAndBirdAreDoneInEitherOrder) {
    constexpr Spot kLadderSlot{291, 50}, kBird{282, 588}, kBetweenTeeth{305, 479};
    for (const bool birdFirst : {false, true}) {
        SCOPED_TRACE(birdFirst);
        Traveller player(kStoneHead);
        const auto tapBird = [&] {
            EXPECT_THAT(withoutLog(player.tap(kBird)), ElementsAre(kStop, "effect Bird Fly.mp3"));
        };
        const auto tapLadder = [&] { EXPECT_THAT(withoutLog(player.tap(kLadderSlot)), IsEmpty()); };
        birdFirst ? tapBird() : tapLadder();
        player.tap(kBetweenTeeth);
        EXPECT_EQ(keysOf(player, kStoneHead), (birdFirst ? std::vector{1, 2, 0, 1} : std::vector{2, 1, 1, 0}));
        EXPECT_TRUE(player.sees("Class_2_lvl_5_teeth_1.png"));

        birdFirst ? tapLadder() : tapBird();
        EXPECT_THAT(keysOf(player, kStoneHead), ElementsAre(2, 2, 1, 1));
        EXPECT_FALSE(player.sees("Class_2_lvl_5_teeth_1.png") || player.sees(kMarker) || player.sees(kUp));

        player.tap(kBetweenTeeth);
        EXPECT_THAT(keysOf(player, kStoneHead), ElementsAre(2, 2, 2, 2));
        EXPECT_TRUE(player.sees(kUp));
        player.pause(4.5);
        EXPECT_THAT(player.node(kPole), IsAt(290, 55));
        EXPECT_THAT(player.node("Bird_15.png"), IsAt(1100, 362));
    }
}

TEST(Chapter2StoneHead, LooksAsItWasLeftButForThePoleBetweenItsTeeth) {
    const struct {
        SavedState saved;
        bool ladderUp, birdGone, solved, poleComesFree;
    } views[] = {{stoneHeadSave(1, 0, 0, 0), false, false, false, false},
                 {stoneHeadSave(2, 1, 1, 0), true, false, false, false},
                 {stoneHeadSave(1, 2, 0, 1), false, true, false, false},
                 {stoneHeadSave(2, 2, 1, 1), true, true, false, true},
                 {stoneHeadSave(2, 2, 2, 2), true, true, true, false}};
    for (const auto& view : views) {
        SCOPED_TRACE(testing::PrintToString(view.saved));
        Traveller player(kStoneHead, view.saved);
        EXPECT_EQ(shownAt(player, "sceane_2_lvl_5_steps.png"),
                  (view.ladderUp ? Points{{355, 276}} : Points{{291, 50}}));
        EXPECT_EQ(player.sees("Bird_11.png"), !view.birdGone);
        EXPECT_EQ(player.sees("Class_2_lvl_5_garin_1.png"), !view.birdGone);
        EXPECT_EQ(player.sees(kUp), view.solved);
        EXPECT_EQ(shownAt(player, kMarker), (view.solved ? Points{} : Points{{282, 588}, {378, 247}}));
        EXPECT_TRUE(player.sees("Class_2_lvl_5_teeth_4.png"));

        player.run("tap 305 479; wait 0.7");
        EXPECT_EQ(shownAt(player, kPole), (view.poleComesFree ? Points{{290, 55}} : Points{{305, 479}}));
    }
}

// ---- The clocks of the three rooms

TEST(Chapter2Clock, PointsAtWhatIsToBeDoneNext) {
    const std::string tool1 = "log tool_1", tool2 = "log tool_2";
    const struct {
        std::string scene;
        SavedState saved;
        Lines expected;
        Points targets;
        bool staysReady;
        std::string before = "";
    } hints[] = {
        // clang-format off
        {kLodge, lodgeSave(1, 0, 0, 0), {kStop, kClick, tool1}, {{284, 405}}, false},
        {kLodge, lodgeSave(2, 1, 1, 0), {kStop, kClick, tool2}, {{172, 333}}, false},
        {kLodge, lodgeSave(3, 2, 1, 1), {kStop, kClick, tool2}, {{515, 530}}, true},
        {kLodge, lodgeSave(1, 2, 0, 1), {kStop, kClick, tool1, tool2}, {{284, 405}, {515, 530}}, true},
        {kLodge, lodgeSave(3, 2, 2, 2), {}, {}, false},
        {kLodge, lodgeSave(3, 2, 3, 3), {kStop, kClick, tool2, "log Level___Done...", "log Level___Done..."},
         {{515, 530}}, true},
        {kGranary, {}, {kClick}, {{381, 54}}, false},
        {kGranary, {}, {kClick}, {}, true, "tap 381 54"},
        {kGranary, {}, {kClick}, {{649, 265}}, false, "down 381 54; move 53 441; up 53 441"},
        {kGranary, {{"Sceane_2_lvl_5_Task", 1}}, {kClick}, {{381, 54}, {649, 265}}, false},
        {kGranary, {}, {kClick}, {{381, 54}}, false, "tap 381 54; enter Sceane_2_lvl_5; wait 1.6"},
        {kStoneHead, stoneHeadSave(1, 0, 0, 0), {kStop, kClick, tool1}, {{291, 50}}, false},
        {kStoneHead, stoneHeadSave(2, 1, 1, 0), {kStop, kClick, tool2}, {{282, 588}}, false},
        {kStoneHead, stoneHeadSave(2, 2, 1, 1), {kStop, kClick}, {{305, 479}}, false},
        {kStoneHead, stoneHeadSave(2, 2, 2, 2), {kStop, kClick, "log Go to necxt lavel..."}, {{624, 515}}, false},
        // clang-format on
    };
    for (const auto& hint : hints) {
        SCOPED_TRACE(hint.scene + testing::PrintToString(hint.saved) + hint.before);
        Traveller player(hint.scene, hint.saved);
        player.run(hint.before);
        player.pause(kClockRecharge);
        EXPECT_EQ(withoutChatter(player.tap(kHintDevice)), hint.expected);
        player.pause(1);
        EXPECT_EQ(shownAt(player, kFlyingHint), hint.targets);
        const auto nodes = player.nodes();
        const auto clock =
            std::ranges::find_if(nodes, [](const auto& each) { return each.file.starts_with("Clock_"); });
        ASSERT_NE(clock, nodes.end());
        EXPECT_EQ(clock->opacity, hint.staysReady ? 255 : 250);
    }
}

TEST(Chapter2Clock, GivesNoHintBeforeItHasRecharged) {
    for (const std::string& scene : {kLodge, kGranary, kStoneHead}) {
        Traveller player(scene);
        EXPECT_THAT(player.run("wait 20.2; tap 905 50"), Not(Contains(kClick))) << scene;
        EXPECT_THAT(player.run("wait 0.3; tap 905 50"), Contains(kClick)) << scene;
    }
}

// ---- The ferry

TEST(Chapter2Ferry, IsReachedByTouchesAloneAndSailsWhileTheSceneFades) {
    const std::string boat = "Class_2_lvl_6_boat_1.png", spirit = "Class_2_lvl_6_spirit.png";
    Traveller player(kGraveyard);
    playUntil(player, kFerry);
    EXPECT_EQ(player.get("Sceane_2_lvl_6_Task"), 1);
    EXPECT_THAT(player.node(boat), IsAt(854, 104));
    const Spot aboard = player.where(spirit);

    player.run("tap 207 652; wait 2.47");
    EXPECT_NEAR(player.where(boat).x, (854 + 259) / 2.0, 3);
    EXPECT_NEAR(player.where(boat).y, (104 + 564) / 2.0, 3);
    EXPECT_NEAR(player.where(spirit).x - aboard.x, player.where(boat).x - 854, 0.1);
    EXPECT_THAT(player.tap({207, 652}), IsEmpty());
    EXPECT_EQ(player.settle(), "Sceane_3_lvl_1");
}
