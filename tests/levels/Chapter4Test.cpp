/*
 * These Google Test cases play one chapter of the game through a simulated player and check what
 * comes of it. A test builds a Guest for a scene, often with a saved state, feeds it taps, drags
 * and scripted steps, and compares the returned log lines, the saved values and the places of
 * pictures. Tests about the whole chapter come first, several of them driven by tables, and tests
 * of single scenes follow. Time matters throughout: scenes ignore touches at first, and moves take
 * a while, so the pauses between steps belong to the checks.
 */
#include "tests/support/Visitor.h"
#include "tests/support/Walkthrough.h"

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// These names serve twice: a Guest is built from them, and they are compared with the scene that
// the player ends up in or with the "replace" lines of the log.
const std::string kDarkHall = "Sceane_4_lvl_1", kHall = "Sceane_4_lvl_1_1", kIdol = "Sceane_4_lvl_2",
                  kStudy = "Sceane_4_lvl_3", kStoreroom = "Sceane_4_lvl_4", kJigsaw = "Sceane_4_lvl_4_1",
                  kChasm = "Sceane_4_lvl_5", kLoft = "Sceane_4_lvl_6", kArmoury = "Sceane_4_lvl_7",
                  kChapelYard = "Sceane_5_lvl_1";

// Keys of the save. The numbers are steps, not flags: kFirstDoorState is 2 once the first door is
// open, kLoftTask is 1 after the broom has been used on the heap and 2 once the key is taken, and
// kAxeTask is 1 while the finished axe lies there and 2 after it is taken.
const std::string kSearchTask = "Sceane_4_lvl_1_Task", kFirstDoorState = "Sceane_4_lvl_1_1_Hint_1",
                  kStudyTask = "Sceane_4_lvl_3_Task", kStoreroomTask = "Sceane_4_lvl_4_Task",
                  kJigsawTask = "Sceane_4_lvl_4_1_Task", kLoftTask = "Sceane_4_lvl_6_Task",
                  kAxeTask = "Sceane_4_lvl_7_Task";

// The names with %d stand for a numbered set and are handed whole to findAll and assemble.
// kSunSign is looked for in three scenes, the idol's, the storeroom and the chasm, so a check on
// it means nothing without the scene.
const std::string kArrow = "Hint_arrow_left.png", kObjects = "Class_2_lvl_1_obj_%d.png",
                  kFirstKey = "Sceane_4_lvl_1_find_key.png", kSecondKey = "Sceane_4_lvl_6_bgkey.png",
                  kFirstHalf = "Sceane_4_lvl_2_dimnd_part_1.png", kSecondHalf = "Sceane_4_lvl_2_dimnd_part_2.png",
                  kSunSign = "Sceane_4_lvl_2_signe.png", kSticker = "Sceane_4_lvl_4_stiker.png",
                  kBroom = "Sceane_4_lvl_5_broom_1.png", kPicturePieces = "Sceane_4_lvl_4_pzl_%d.png";

// kNowhere is a spot with nothing to pick up. Drags begin there to show that a piece already in
// hand follows the finger from afar, and end there to show that a piece let go in the wrong place
// is not used.
constexpr Spot kNowhere{700, 620}, kRightButton{905, 50}, kLeftButton{115, 50}, kSocket{367, 429}, kGap{408, 348},
    kStone{50, 424}, kHeap{461, 389};

// Each half goes from 1, taken, to 2, set in the socket, and both go to 3 when the sign behind the
// wall is taken. So halves(2, 1) is a puzzle with one half set, and halves(3, 3) a finished one.
SavedState halves(int first, int second) {
    return {{"Sceane_4_lvl_2_Task_1", first}, {"Sceane_4_lvl_2_Task_2", second}};
}

// `room` is 1 once the sticker is taken and 2 once the sign is. `jigsaw` is 1 when the picture is
// put together and 2 after the broom has been tapped. storeroom(1, 2) is therefore a player who
// has the broom but has left the sign on the wall.
SavedState storeroom(int room, int jigsaw) {
    return {{kStoreroomTask, room}, {kJigsawTask, jigsaw}};
}

// The four records mix planks and signs. hint1 is 3 when the first plank is laid and 4 when the
// sign from 261,52 is set; hint2 is 2 and 3 for the second plank and the sign from 330,50. task1
// is 1 with both planks taken, 2 with the sign from 395,50 set and 3 with the gate open. task2 is
// 1 when both planks lie and 2 when the three signs are set. A plank's step must thus not
// overwrite a sign's.
SavedState bridge(int hint1, int hint2, int task1, int task2) {
    return {{"Sceane_4_lvl_5_Hint_1", hint1},
            {"Sceane_4_lvl_5_Hint_2", hint2},
            {"Sceane_4_lvl_5_Task_1", task1},
            {"Sceane_4_lvl_5_Task_2", task2}};
}

// These two must stay below the key names: globals of one source file are initialised in the order
// they are written, and an earlier place would copy keys not yet built.
const SavedState kWithSecondKey{{kFirstDoorState, 2}, {kLoftTask, 2}};
const SavedState kWithAxe{{kFirstDoorState, 2}, {kLoftTask, 2}, {kAxeTask, 2}};

std::string point(Spot at) {
    return std::to_string(std::lround(at.x)) + ',' + std::to_string(std::lround(at.y));
}

// A player who has just come into a scene, and has waited until it takes touches. The screen is a wide one, so that
// whatever forgets to stretch with it is out of place.
struct Guest : Visitor {
    // `patience` is how long the visitor waits before the test begins. Two is enough for scenes to
    // take touches; tests that look at a scene's first moments pass less, and the one about the
    // clock passes 23.
    explicit Guest(const std::string& sceneClass, const SavedState& saved = {}, double patience = 2)
        : Visitor(sceneClass, saved, kWideScreen, patience) {}

    // Where `file` can be seen, in drawing order.
    Lines seen(const std::string& file) {
        // An empty list means that the picture cannot be seen, whether its node is hidden or not
        // there at all. Tests that care about the difference ask nodes() instead.
        Lines places;
        for (const NodeInfo& each : nodes(file))
            if (isSeen(each)) places.push_back(point({each.x, each.y}));
        return places;
    }

    // ASSERT_EQ returns from this function alone, so after a wrong arrival the pause is skipped
    // but the calling test goes on, and its later failures may only be echoes of this one.
    void arriveIn(const std::string& sceneClass) {
        ASSERT_EQ(settle(), sceneClass);
        pause(2);
    }
};

}  // namespace

TEST(Chapter4, IsPlayedRoundTheHallToTheChapelYard) {
    Guest player(kDarkHall);
    Lines road;
    // The expected road has 12 stops. The limit of 20 ends the loop if the scenes start to go
    // round in circles, and the comparison below then fails with the road printed.
    while (road.size() < 20 && player.scene() != kChapelYard) {
        playScene(player);
        road.push_back(player.scene());
    }
    // The hall comes up three times and leads somewhere else each time: to the idol, then with the
    // second key to the armoury, then with the axe to the chapel yard.
    EXPECT_THAT(road, ElementsAre(kHall, kIdol, kStudy, kStoreroom, kJigsaw, kStoreroom, kChasm, kLoft, kHall, kArmoury,
                                  kHall, kChapelYard));
}

TEST(Chapter4, EachMoveSoundsAndFadesAsItShould) {
    // The whole log is compared, so the order counts: the click is heard before the old music is
    // stopped and the new track begins.
    const Lines click{kStop, kClick}, clickAndTrack{kStop, kClick, kStop, "stop-music", "music BG_2.mp3"};
    const Lines newTrack{kStop, "stop-music", "music BG_2.mp3"};
    // clang-format off
    const struct {
        std::string from;
        // The progress that the move needs. An empty save is a new game, which is enough for the
        // ways back.
        SavedState saved;
        Spot tap;
        Lines before;
        // The new scene and the number that goes with its fade. The jigsaw is entered with 0.5
        // where the other moves of this table have 1.
        std::string change;
        // What is logged after the scene is replaced. The default lets a row leave it out; the two
        // rows that fill it in are those of the dark hall, where the same tap is also counted as a
        // miss.
        Lines after{};
    } moves[] = {
        {kDarkHall, {}, {985, 640}, {kClick}, "Sceane_3_lvl_6 1", {kMiss}},
        {kDarkHall, {{kSearchTask, 1}}, {525, 466}, {kClick}, kIdol + " 1", {kMiss}},
        {kHall, {}, {40, 636}, {kStop, kClick, kStop, "stop-music", "music BG_1.mp3"}, kDarkHall + " 1"},
        {kHall, {{kFirstDoorState, 2}}, {519, 478}, click, kIdol + " 1"},
        {kHall, kWithSecondKey, {209, 380}, clickAndTrack, kArmoury + " 1"},
        {kHall, kWithAxe, {310, 500}, click, kChapelYard + " 1"},
        // The hall's earlier arrows are hidden by now, and still answer.
        {kHall, kWithSecondKey, {519, 478}, click, kIdol + " 1"},
        {kHall, kWithAxe, {519, 478}, click, kIdol + " 1"},
        {kHall, kWithAxe, {209, 380}, clickAndTrack, kArmoury + " 1"},
        {kIdol, {}, {40, 636}, click, kHall + " 1"},
        {kIdol, halves(3, 3), {501, 523}, {kStop, kClick, "ad fullscreen"}, kStudy + " 1"},
        {kStudy, {{kStudyTask, 1}}, {40, 636}, {kStop, kClick, "ad hide"}, kStoreroom + " 1"},
        {kStoreroom, {}, {40, 636}, click, kStudy + " 1"},
        {kStoreroom, {}, {194, 192}, clickAndTrack, kJigsaw + " 0.5"},
        {kStoreroom, storeroom(1, 2), {273, 48}, newTrack, kJigsaw + " 0.5"},
        {kStoreroom, storeroom(2, 2), {638, 468}, {kStop, kClick, "ad fullscreen"}, kChasm + " 1"},
        {kJigsaw, {}, {59, 621}, click, kStoreroom + " 1"},
        {kChasm, {}, {949, 658}, click, kStoreroom + " 1"},
        {kChasm, bridge(4, 3, 3, 2), {50, 617}, click, kLoft + " 1"},
        {kLoft, {}, {40, 636}, click, kChasm + " 1"},
        {kLoft, {{kLoftTask, 2}}, {833, 607}, click, kHall + " 1"},
        {kArmoury, {}, {59, 621}, click, kHall + " 1"},
        {kArmoury, {{kAxeTask, 1}}, {458, 397}, {}, kHall + " 1"},
    };
    // clang-format on
    for (const auto& move : moves) {
        // A new player for each row keeps one move from changing the save or the music of the
        // next.
        Guest player(move.from, move.saved);
        Lines expected = move.before;
        // The expected log is put together from its three parts. For the way back from the idol it
        // is a stop, a click and "replace Sceane_4_lvl_1_1 1", with nothing after.
        expected.push_back("replace " + move.change);
        expected.insert(expected.end(), move.after.begin(), move.after.end());
        EXPECT_EQ(withoutLog(player.tap(move.tap)), expected) << move.from << " at " << point(move.tap);
    }
}

TEST(Chapter4, NoWayOnAnswersBeforeItIsEarned) {
    // Each of these spots leads on in the table of moves above once the save holds the right
    // progress. Here the save is empty, so the same taps must do nothing.
    const std::pair<std::string, Spot> arrows[] = {{kDarkHall, {525, 466}},  {kHall, {519, 478}}, {kHall, {209, 380}},
                                                   {kHall, {310, 500}},      {kIdol, {501, 523}}, {kStudy, {40, 636}},
                                                   {kStoreroom, {638, 468}}, {kChasm, {50, 617}}, {kLoft, {833, 607}}};
    for (const auto& [scene, arrow] : arrows) {
        Guest player(scene);
        player.tap(arrow);
        // settle() is asked rather than scene(), so that a change which has only just begun would
        // be caught too.
        EXPECT_EQ(player.settle(), scene) << point(arrow);
    }
}

// A scene builds itself from the save, and sometimes from later progress than its own. The hall
// shows its first door open for halves(3, 3) with no record of the door, and the chasm shows
// planks and signs in place for a save that holds nothing but the axe.
TEST(Chapter4, EachSceneIsFoundAsTheSaveLeftIt) {
    const std::string door1 = "Sceane_4_lvl_1_normal_door_1.png", door2 = "Sceane_4_lvl_1_normal_door_2.png",
                      wall = "Sceane_4_lvl_2_bg_2.png", leftStone = "Sceane_4_lvl_2_ston_1.png",
                      diamond = "Sceane_4_lvl_2diamond.png", plank = "Sceane_4_lvl_5_bridge_part_2.png",
                      setSign = "Sceane_4_lvl_5_signe_1.png", gate = "Sceane_4_lvl_5_wood_gate.png",
                      axe = "Sceane_4_lvl_7_ax.png", haft = "Sceane_4_lvl_7_ax_prt_1.png";
    // clang-format off
    const struct {
        std::string scene;
        SavedState saved;
        // Maps a picture to the places where it must be seen, in drawing order. An empty list
        // demands that it is not seen. Pictures that a row does not name are not checked.
        std::map<std::string, Lines> seen;
    } views[] = {
        {kDarkHall, {{kSearchTask, 1}}, {{kFirstKey, {"265,45"}}, {kArrow, {"525,466"}},
                                         {"Class_2_lvl_1_obj_1.png", {}}, {"ho_panal.png", {}}}},

        {kHall, {}, {{door1, {"522,466"}}, {door2, {"207,370"}}, {kFirstKey, {"260,45"}}, {kSecondKey, {}},
                     {kMarker, {"260,45"}}, {kArrow, {}}}},
        {kHall, {{kFirstDoorState, 2}}, {{door1, {}}, {door2, {"207,370"}}, {kFirstKey, {}}, {kMarker, {}},
                                         {kArrow, {"519,478"}}}},
        {kHall, halves(3, 3), {{door1, {}}, {kFirstKey, {}}, {kArrow, {"519,478"}}}},
        {kHall, kWithSecondKey, {{door1, {"522,466"}}, {door2, {}}, {kFirstKey, {}}, {kSecondKey, {"276,53"}},
                                 {kArrow, {"209,380"}}}},
        {kHall, kWithAxe, {{door1, {}}, {door2, {}}, {kFirstKey, {}}, {kSecondKey, {}}, {kArrow, {"310,500"}}}},

        {kIdol, halves(1, 1), {{kFirstHalf, {"273,45", "367,429"}}, {kSecondHalf, {"376,45"}},
                               {kMarker, {"24,446", "927,560", "512,200"}}}},
        {kIdol, halves(2, 1), {{kFirstHalf, {"24,446", "367,429"}}, {kSecondHalf, {"927,560"}}, {kSunSign, {}},
                               {diamond, {}}, {leftStone, {"422,205"}}}},
        {kIdol, halves(2, 2), {{kSecondHalf, {"381,413"}}, {kSunSign, {"506,145"}}, {diamond, {"368,414"}},
                               {leftStone, {"294,200"}}, {wall, {"512,384"}}, {kMarker, {"512,200"}}, {kArrow, {}}}},
        {kIdol, halves(3, 3), {{kSunSign, {"273,48"}}, {wall, {}}, {kMarker, {}}, {kArrow, {"501,523"}}}},
        // A game cut off between the two halves' records of the sign.
        {kIdol, halves(3, 2), {{kSunSign, {"273,48"}}, {wall, {}}, {kMarker, {}}, {kArrow, {"501,523"}}}},
        {kHall, halves(3, 2), {{door1, {}}, {kFirstKey, {}}, {kArrow, {"519,478"}}}},

        {kStudy, {{kStudyTask, 1}}, {{"Sceane_4_lvl_3_signe.png", {"350,50"}}, {"Sceane_4_lvl_3_box_close.png", {}},
                                     {"Sceane_4_lvl_3_open.png", {"747,216"}}, {kMarker, {}}, {kArrow, {"40,636"}}}},

        {kStoreroom, {}, {{kSticker, {}}, {kMarker, {"192,187", "374,448"}}}},
        {kStoreroom, storeroom(1, 0), {{kSticker, {"273,48"}}, {"Sceane_4_lvl_4_close_box.png", {}},
                                       {kMarker, {"374,448"}}, {kArrow, {}}}},
        {kStoreroom, storeroom(2, 2), {{kSunSign, {"374,448"}}, {kMarker, {"374,448"}}, {kArrow, {"638,468"}}}},
        {kJigsaw, storeroom(1, 2), {{"Sceane_4_lvl_4_pzl_1.png", {"113,500"}}, {"Sceane_4_lvl_4_pzl.png", {}}}},

        {kChasm, bridge(1, 1, 0, 0), {{plank, {}}, {kMarker, {"300,337", "67,304", "55,720"}}}},
        {kChasm, bridge(2, 2, 1, 0), {{plank, {"610,45"}}, {kMarker, {"67,304", "55,720"}}}},
        {kChasm, bridge(4, 2, 1, 1), {{plank, {"411,349"}}, {kSunSign, {"261,52"}}, {setSign, {}}}},
        {kChasm, bridge(4, 3, 2, 2), {{kSunSign, {}}, {setSign, {"29,431"}}, {gate, {"50,613"}},
                                      {"Hint_arrow_up.png", {}}}},
        {kChasm, bridge(4, 3, 3, 2), {{gate, {}}, {"Sceane_4_lvl_5_black_bg.png", {}}, {kMarker, {"55,720"}},
                                      {"Hint_arrow_up.png", {"50,617"}}}},
        {kChasm, {{kAxeTask, 2}}, {{plank, {"411,349"}}, {setSign, {"29,431"}}, {gate, {"50,613"}}}},

        {kLoft, {{kLoftTask, 1}}, {{kBroom, {"490,480"}}, {kSecondKey, {}}, {kMarker, {"471,382"}}, {kArrow, {}}}},
        {kLoft, {{kLoftTask, 2}}, {{"Sceane_4_lvl_5_garbag_2.png", {"462,365"}}, {kSecondKey, {}}, {kMarker, {}},
                                   {kArrow, {"833,607"}}}},

        {kArmoury, {{kAxeTask, 1}}, {{axe, {"458,397"}}, {haft, {}}, {"Sceane_4_lvl_7_boder_ax.png", {}}}},
        {kArmoury, {{kAxeTask, 2}}, {{axe, {}}, {haft, {"113,500"}}}},
    };
    // clang-format on
    for (const auto& view : views) {
        Guest player(view.scene, view.saved);
        for (const auto& [file, places] : view.seen)
            EXPECT_EQ(player.seen(file), places) << file << " in " << view.scene << testing::PrintToString(view.saved);
    }
}

TEST(Chapter4, TheClockPointsAtTheNextStep) {
    // kRecharges means that the tap clicks and a countdown starts, kStaysReady that it clicks
    // without one, and kNeverStarted that it does not even click.
    enum Afterwards { kRecharges, kStaysReady, kNeverStarted };
    const std::string seatHalves = "down 24 446; move 367 429; up 367 429; down 927 560; move 367 429; up 367 429";
    // Both planks are tapped before either is dragged, because the chasm lets nothing be carried
    // until then. The closing semicolon is needed: one case appends setSigns, and without it two
    // steps would run together.
    const std::string layPlanks =
        "tap 300 337; tap 67 304; down 487 45; move 408 348; up 408 348;"
        "down 610 45; move 408 348; up 408 348;";
    const std::string setSigns =
        "down 261 52; move 50 424; up 50 424; down 330 50; move 50 424; up 50 424;"
        "down 395 50; move 50 424; up 50 424";
    const struct {
        std::string scene;
        SavedState saved;
        std::string steps;
        // Where the flying hints are seen after the tap. There can be two at once: with both
        // halves taken but not set, one is at each half in the panel.
        Lines targets;
        Afterwards clock;
    } cases[] = {
        {kHall, {}, "", {"260,45"}, kRecharges},
        {kHall, {{kFirstDoorState, 2}}, "", {}, kStaysReady},
        {kIdol, {}, "", {"24,446"}, kRecharges},
        {kIdol, {}, "tap 24 446", {"927,560"}, kRecharges},
        {kIdol, {}, "tap 24 446; tap 927 560", {"376,60", "273,60"}, kRecharges},
        {kIdol, {}, seatHalves, {"506,145"}, kStaysReady},
        {kIdol, halves(1, 1), "", {}, kNeverStarted},
        {kStudy, {}, "", {"725,203"}, kRecharges},
        {kStudy, {}, "tap 725 203", {}, kStaysReady},
        {kStudy, {{kStudyTask, 1}}, "", {}, kNeverStarted},
        {kStoreroom, {}, "", {"192,187"}, kRecharges},
        {kStoreroom, storeroom(1, 1), "", {}, kNeverStarted},
        {kChasm, {}, "", {"300,337"}, kRecharges},
        {kChasm, {}, "tap 300 337", {}, kStaysReady},
        {kChasm, {}, "tap 300 337; tap 67 304", {"487,45"}, kRecharges},
        {kChasm, {}, layPlanks, {"395,359", "261,52"}, kRecharges},
        {kChasm, {}, layPlanks + setSigns, {"49,737"}, kRecharges},
        {kChasm, bridge(2, 1, 1, 0), "", {}, kNeverStarted},
        {kLoft, {}, "", {}, kNeverStarted},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.scene + testing::PrintToString(each.saved) + each.steps);
        // With a wait of 23 before the tap, a clock that stays silent is one that does not run in
        // that state, not one that is merely late.
        Guest player(each.scene, each.saved, 23);
        player.run(each.steps);
        // The count is compared with a bool, which becomes 0 or 1, so a tap that clicked twice
        // would fail as well.
        EXPECT_EQ(std::ranges::count(player.tap(kRightButton), kClick), each.clock != kNeverStarted);
        // The countdown's first line needs about a second to appear, and the same wait brings the
        // hints to the places checked next. The tap above must come first, since it starts both.
        EXPECT_EQ(std::ranges::count(player.run("wait 1.1"), "log Time 59==="), each.clock == kRecharges);
        EXPECT_EQ(player.seen(kFlyingHint), each.targets);
    }
}

TEST(Chapter4, TheJigsawsTakeNoTouchForASecondAndAHalf) {
    for (const std::string& scene : {kJigsaw, kArmoury}) {
        // The times add up: 0.9 and 0.45 make 1.35, when the cover is gone but touches are still
        // refused, and a further 0.2 makes 1.55, just past the second and a half.
        Guest player(scene, {}, 0.9);
        EXPECT_TRUE(player.sees("blank_level.png"));
        player.pause(0.45);
        EXPECT_FALSE(player.sees("blank_level.png"));
        EXPECT_THAT(player.tap({113, 500}), IsEmpty());
        player.pause(0.2);
        EXPECT_THAT(player.tap({113, 500}), Contains(kClick));
    }
}

TEST(Chapter4DarkHall, OnlyTheHintButtonAnswersUntilTheLampGoesOut) {
    Guest player(kDarkHall, {}, 1.5);
    // Before the lamp goes out, a touch on this spot leaves its trace in the log and does nothing
    // else. The hint button points at the same spot, and the same tap clicks at the end of the
    // test.
    EXPECT_THAT(player.tap({867, 203}), ElementsAre(testing::StartsWith("log Toched Ended")));
    player.tap(kRightButton);
    EXPECT_THAT(player.seen("hint_pilist.plist"), ElementsAre("867,203"));

    // 95 frames have gone by, of 105.
    player.pause(9 / 60.0);
    // 95 and 9 make 104 frames, one short of the end, so the darkness is still fading. The 60.0
    // matters, as 9 / 60 in whole numbers would be no pause at all.
    EXPECT_EQ(player.node("Transparnt_bg.png").opacity, 151);
    EXPECT_TRUE(player.sees("Scene_3_lvl_6_lamp.png"));
    // 0.02 is a little more than one frame at 60 a second, which is just enough to reach the last
    // one.
    EXPECT_THAT(player.run("wait 0.02"), ElementsAre("log 0"));
    EXPECT_FALSE(player.sees("Transparnt_bg.png") || player.sees("Scene_3_lvl_6_lamp.png"));
    EXPECT_THAT(withoutLog(player.tap({867, 203})), ElementsAre(kClick, kMiss));
    EXPECT_THAT(player.run("tap 700 655; wait 5"), IsEmpty());
}

TEST(Chapter4DarkHall, TheKeyThatIsFoundLeadsStraightToTheHall) {
    Guest player(kDarkHall);
    findAll(player, kObjects);
    // The search is saved about two seconds after the last object is found, before the key is
    // touched, so a game cut off here keeps it.
    EXPECT_THAT(player.run("wait 2.1"), ElementsAre("log Evidance_Find....", logged(kSearchTask, 1)));
    // The arrow shows when a solved hall is entered again. On the visit that solves it, a tap on
    // the key itself leads on.
    EXPECT_FALSE(player.sees(kArrow));
    EXPECT_THAT(withoutLog(player.tap({471, 365})), ElementsAre(kClick, "replace " + kHall + " 1", kMiss));
    // One more click is heard as the hall comes into view.
    EXPECT_THAT(withoutLog(player.run("wait 1.1")), ElementsAre(kStop, kClick));
    EXPECT_EQ(player.scene(), kHall);
}

TEST(Chapter4DarkHall, OnceSolvedATouchAtTheRightEdgeMarksTheWayBack) {
    for (const int solved : {0, 1}) {
        Guest player(kDarkHall, {{kSearchTask, solved}});
        player.run("tap 900 560; tap 1000 560");
        // With the search solved, the two taps together bring up one hint, close to the way back
        // at 985,640. Both sides of the choice are written as Lines because bare braces cannot
        // stand there.
        EXPECT_EQ(player.seen("hint_pilist.plist"), solved ? Lines{"985,660"} : Lines{});
    }
}

TEST(Chapter4Hall, AKeyStaysWhereItIsLetGoAndOpensItsDoorOnce) {
    Guest player(kHall);
    // 205,365 is the lock of the second door, where the first key must do no more than lie.
    player.drag({260, 45}, {205, 365});
    EXPECT_THAT(player.seen(kFirstKey), ElementsAre("205,365"));
    EXPECT_FALSE(player.sees(kMarker));

    // The touch begins far from the key, and the key still goes with it. Two moves in a row fall
    // within the lock, yet the door is saved and heard once.
    EXPECT_THAT(player.run("down 700 620; move 528 457; move 530 457"),
                ElementsAre(logged(kFirstDoorState, 2), "effect Door open.mp3"));
    EXPECT_FALSE(player.sees(kFirstKey) || player.sees("Sceane_4_lvl_1_normal_door_1.png"));
    EXPECT_THAT(player.seen(kArrow), ElementsAre("519,478"));
}

TEST(Chapter4Hall, TheSecondKeyInItsLockLeadsOnByItself) {
    Guest player(kHall, kWithSecondKey);
    // There is no release and no tap on an arrow: reaching the lock is enough to change the music
    // and the scene. The fade is 0.5 here, against 1 by way of the arrow.
    EXPECT_THAT(player.run("down 276 53; move 205 365"),
                ElementsAre(kStop, kClick, logged("Sceane_4_lvl_1_1_Hint_2", 1), "effect Stone open.mp3", kStop,
                            "stop-music", "music BG_2.mp3", "replace " + kArmoury + " 0.5"));
}

TEST(Chapter4Hall, TheClockAnswersWhileItsHandGoesRoundButHintsOnceAVisit) {
    Guest player(kHall);
    player.tap(kRightButton);
    // The clock is silent while it recharges. After 18.5 it clicks again, but the single node
    // below shows that no second hint is made.
    EXPECT_THAT(player.tap(kRightButton), Not(Contains(kClick)));
    EXPECT_THAT(player.run("wait 18.5; tap 905 50"), Contains(kClick));
    EXPECT_EQ(player.nodes(kFlyingHint).size(), 1);

    // Entering the hall anew starts a new visit, so the hint is given once more.
    player.run("enter " + kHall + "; wait 2; tap 905 50");
    EXPECT_TRUE(player.sees(kFlyingHint));
}

TEST(Chapter4Idol, TheTouchAfterTheSecondHalfOpensTheSocketWithOneSound) {
    Guest player(kIdol);
    // The half is saved as taken when the finger goes down and as set when it meets the socket,
    // without waiting for the release.
    EXPECT_THAT(player.run("down 24 446; move 367 429; up 367 429"),
                ElementsAre(kStop, kClick, "flush", logged("Sceane_4_lvl_2_Task_1", 1), "log Diamon_part_1 intersect",
                            "flush", logged("Sceane_4_lvl_2_Task_1", 2), testing::StartsWith("log Toched")));
    player.tap({927, 560});
    EXPECT_THAT(player.seen(kSecondHalf), ElementsAre("376,60"));
    player.drag(kNowhere, kSocket);
    // Setting the second half does not open the socket by itself, however long one waits. The next
    // touch does.
    player.pause(2);
    EXPECT_FALSE(player.sees(kSunSign));

    // Even a touch on the place of the sign does no more than that.
    EXPECT_THAT(withoutLog(player.tap({506, 145})), ElementsAre("effect Door open.mp3"));
    // Touches while the stones slide apart, or just after, must not start the opening and its
    // sound again.
    EXPECT_THAT(withoutLog(player.run("wait 0.4; tap 700 620; wait 1.1")), IsEmpty());
    EXPECT_THAT(player.seen("Sceane_4_lvl_2_ston_2.png"), ElementsAre("719,200"));
    EXPECT_FALSE(player.sees(kSecondHalf));

    // Taking the sign writes two records, one for each half, which is why there are two flushes
    // and why a save of halves(3, 2) can exist.
    EXPECT_THAT(withoutLog(player.run("tap 506 145; wait 1.1")), ElementsAre(kStop, kClick, "flush", "flush"));
    EXPECT_THAT(player.saved(), IsSupersetOf(halves(3, 3)));
    EXPECT_THAT(player.seen(kSunSign), ElementsAre("273,48"));
    EXPECT_TRUE(player.sees(kArrow));

    // The wall stands for the rest of the visit, unless the clock is asked.
    player.pause(21);
    EXPECT_TRUE(player.sees("Sceane_4_lvl_2_bg_2.png"));
    EXPECT_THAT(player.tap(kRightButton), Contains("log Level___Done..."));
    EXPECT_FALSE(player.sees("Sceane_4_lvl_2_bg_2.png"));
}

TEST(Chapter4Idol, APuzzleLeftHalfDoneIsPlayedAgainFromTheStart) {
    Guest player(kIdol, halves(2, 1));
    player.tap({24, 446});
    // The first touch takes the first half back from 2 to 1, so the old record cannot pass for a
    // half that is set.
    EXPECT_THAT(player.saved(), IsSupersetOf(halves(1, 1)));
    playScene(player);
    EXPECT_EQ(player.scene(), kStudy);
}

TEST(Chapter4Study, TheSignOpensTheBoxAndEndsInItsSlotHoweverOftenItIsTapped) {
    const std::string sign = "Sceane_4_lvl_3_signe.png";
    Guest player(kStudy);
    EXPECT_THAT(player.run("down 725 203"), ElementsAre(kStop, kClick, logged(kStudyTask, 1)));
    EXPECT_TRUE(player.sees(kArrow) && player.sees("Sceane_4_lvl_3_open.png"));
    player.run("up 725 203; wait 0.4");
    // The sign is on its way to the panel, so its place has to be asked for. A tap in mid-flight
    // clicks, but must not keep it from ending where the saved game would show it.
    EXPECT_THAT(player.tap(player.where(sign)), Contains(kClick));
    player.pause(1.1);
    EXPECT_THAT(player.seen(sign), ElementsAre("350,50"));
}

TEST(Chapter4Storeroom, TheStickerOpensAJigsawThatWasLeftUnsolved) {
    Guest player(kStoreroom);
    player.tap({194, 192});
    player.arriveIn(kJigsaw);
    player.tap({59, 621});
    player.arriveIn(kStoreroom);
    // The sign does not answer while the jigsaw is unsolved. The sticker, now in the panel at
    // 273,48, is the one way back in.
    EXPECT_THAT(withoutLog(player.tap({374, 448})), IsEmpty());
    player.tap({273, 48});
    player.arriveIn(kJigsaw);
    EXPECT_NO_THROW(playUntil(player, kChasm));
}

TEST(Chapter4Storeroom, TheJigsawDecidesWhetherStickerOrSignAnswers) {
    const struct {
        // The last two are opacities, which tell the states apart: 255 for a picture that answers
        // a touch and 250 for one that does not. With storeroom(1, 2) both answer, so the sign can
        // be taken or the jigsaw opened again.
        int room, jigsaw, sticker, sign;
    } cases[] = {{1, 0, 255, 250}, {1, 1, 250, 255}, {1, 2, 255, 255},
                 {2, 0, 250, 250}, {2, 1, 250, 255}, {2, 2, 255, 250}};
    for (const auto& each : cases) {
        Guest player(kStoreroom, storeroom(each.room, each.jigsaw));
        EXPECT_EQ(player.node(kSticker).opacity, each.sticker) << each.room << ' ' << each.jigsaw;
        EXPECT_EQ(player.node(kSunSign).opacity, each.sign) << each.room << ' ' << each.jigsaw;
    }
}

// Whether the player comes back by a restart or by way of the study, the sign that the jigsaw loosened is taken with
// one tap, and the jigsaw is not asked for again.
TEST(Chapter4Storeroom, TheSignStaysLooseAfterTheBroomUntilItIsTaken) {
    // Both ways back run the same checks, so neither can be held to less than the other.
    const auto takeSignAndGoOn = [](Guest& player) {
        EXPECT_THAT(without(player.tap({374, 448}), {"log Toched"}),
                    ElementsAre(kStop, kClick, logged(kStoreroomTask, 2)));
        EXPECT_THAT(player.seen(kArrow), ElementsAre("638,468"));
        player.tap({638, 468});
        EXPECT_EQ(player.settle(), kChasm);
    };
    for (const bool restart : {true, false}) {
        // Declared outside the block so that the save outlives the first player. The restart is a
        // second Guest built from it after the first is gone.
        SavedState afterTheBroom;
        {
            SavedState before = storeroom(1, 0);
            // The way round leads through the study, whose arrow to the storeroom answers only
            // when its box has been opened.
            before[kStudyTask] = 1;
            Guest player(kJigsaw, before);
            assemble(player, kPicturePieces);
            player.pause(1.3);
            player.tap(game::kCentre);
            player.arriveIn(kStoreroom);
            afterTheBroom = player.saved();
            EXPECT_EQ(afterTheBroom.at(kStoreroomTask), 1);
            EXPECT_EQ(afterTheBroom.at(kJigsawTask), 2);
            if (!restart) {
                // The same spot is tapped twice, in different scenes: in the storeroom it leads
                // back to the study, and in the study on to the storeroom.
                player.tap({40, 636});
                player.arriveIn(kStudy);
                player.tap({40, 636});
                player.arriveIn(kStoreroom);
                takeSignAndGoOn(player);
            }
        }
        if (restart) {
            Guest player(kStoreroom, afterTheBroom);
            takeSignAndGoOn(player);
        }
    }
}

TEST(Chapter4Storeroom, TheStickerDoesNotShutTheWayOnAgain) {
    Guest player(kStoreroom, storeroom(2, 2));
    // Opening the jigsaw from the sticker saves the room's step again. It must stay at 2, since a
    // fall to 1 would hide the arrow and ask for the sign a second time.
    EXPECT_EQ(player.tap({273, 48}).back(), logged(kStoreroomTask, 2));
    player.arriveIn(kJigsaw);
    player.tap({59, 621});
    player.arriveIn(kStoreroom);
    EXPECT_TRUE(player.sees(kArrow));
}

// The second time round too: that is how a player who left the sign on the wall gets it.
TEST(Chapter4Jigsaw, TheBroomLeadsBackToAStoreroomWhoseSignIsLoose) {
    for (const int before : {0, 2}) {
        Guest player(kJigsaw, storeroom(1, before));
        assemble(player, kPicturePieces);
        EXPECT_EQ(player.get(kJigsawTask), 1);
        EXPECT_TRUE(player.sees("Sceane_4_lvl_4_pzl.png"));
        // The broom is not ready as soon as the last piece is in. The tap works after the wait of
        // 1.3 below.
        EXPECT_THAT(withoutLog(player.tap(game::kCentre)), IsEmpty());

        EXPECT_THAT(player.run("wait 1.3"), ElementsAre(kStop, kClick));
        EXPECT_FALSE(player.sees("Sceane_4_lvl_4_pzl.png"));
        EXPECT_THAT(player.seen(kArrow), ElementsAre("945,645"));
        EXPECT_THAT(withoutLog(player.tap({945, 645})), IsEmpty());
        // The room's step is saved before the scene is replaced and the jigsaw's after it, yet the
        // new storeroom must already have its sign loose. With a fade of 0 the next touch reaches
        // it without a pause.
        EXPECT_THAT(player.tap(game::kCentre), ElementsAre(kStop, kClick, logged(kStoreroomTask, 1),
                                                           "replace " + kStoreroom + " 0", logged(kJigsawTask, 2)));

        EXPECT_THAT(player.run("down 374 448"), ElementsAre(kStop, kClick, logged(kStoreroomTask, 2)));
        EXPECT_TRUE(player.sees(kArrow));
        player.pause(1.1);
        EXPECT_THAT(player.seen(kSunSign), ElementsAre("350,48"));
    }
}

TEST(Chapter4Jigsaw, TheHintButtonWorksOnceAVisit) {
    const struct {
        int before;
        bool solve;
        // Where the one hint points: at a piece to move, at the broom in the middle once the
        // picture is done, or at the way back if it was done on an earlier visit.
        std::string target;
    } cases[] = {{0, false, "113,500"}, {0, true, "512,384"}, {2, false, "59,621"}};
    for (const auto& each : cases) {
        Guest player(kJigsaw, storeroom(1, each.before));
        if (each.solve) assemble(player, kPicturePieces);
        player.run("tap 115 50; wait 1.1; tap 115 50");
        EXPECT_THAT(player.seen(kFlyingHint), ElementsAre(each.target));
    }
}

TEST(Chapter4Chasm, PlanksThenSignsThenTheCrystalOpenTheGate) {
    Guest player(kChasm);
    // A sign dragged before the bridge is laid must change nothing, which the save below confirms
    // along with the plank.
    player.drag({261, 52}, kStone);
    EXPECT_THAT(withoutLog(player.tap({300, 337})), ElementsAre("flush"));
    player.drag({487, 45}, kGap);
    EXPECT_THAT(player.saved(), IsSupersetOf(bridge(2, 0, 0, 0))) << "nothing is carried until both planks are taken";

    player.tap({67, 304});
    player.drag({610, 45}, kNowhere);
    EXPECT_THAT(player.seen("Sceane_4_lvl_5_bridge_part_2.png"), ElementsAre("610,45"));
    // The plank let go in the wrong place is still in hand, so a touch that starts elsewhere
    // carries it to the gap. Its step of 2 in the second record shows that it is laid.
    player.drag(kNowhere, kGap);
    EXPECT_THAT(player.saved(), IsSupersetOf(bridge(2, 2, 1, 0)));
    player.drag({487, 45}, kGap);
    EXPECT_THAT(player.saved(), IsSupersetOf(bridge(3, 2, 1, 1)));
    EXPECT_THAT(player.seen(kMarker), Contains("261,52"));

    player.drag({395, 50}, kStone);
    player.drag({261, 52}, kStone);
    // One sign is still in the panel, so the crystal must not answer: the third record stays at 2
    // and does not reach 3.
    player.tap({49, 737});
    EXPECT_THAT(player.saved(), IsSupersetOf(bridge(4, 2, 2, 1)));
    player.drag({330, 50}, kStone);
    EXPECT_THAT(withoutLog(player.tap({49, 737})), ElementsAre("flush"));
    EXPECT_THAT(player.saved(), IsSupersetOf(bridge(4, 3, 3, 2)));
    EXPECT_TRUE(player.sees("Hint_arrow_up.png"));
    EXPECT_FALSE(player.sees("Sceane_4_lvl_5_wood_gate.png"));
}

// The last plank, or sign, and the step that it completes are saved one after the other. A game cut off between the
// two goes on from the last one on the next visit.
TEST(Chapter4Chasm, AGameCutOffAfterTheLastPlankOrSignNeedsNoneOfThemAgain) {
    {
        Guest player(kChasm, bridge(3, 2, 1, 0));
        // The save holds both planks as laid, 3 and 2, but not the step that follows from them.
        // Entering the scene must fill that in, or the signs could not be set.
        EXPECT_EQ(player.get("Sceane_4_lvl_5_Task_2"), 1);
        EXPECT_THAT(player.seen("Sceane_4_lvl_5_bridge_part_2.png"), ElementsAre("411,349"));
        for (const Spot sign : {Spot{261, 52}, {330, 50}, {395, 50}}) player.drag(sign, kStone);
        EXPECT_EQ(player.get("Sceane_4_lvl_5_Task_2"), 2);
    }
    Guest player(kChasm, bridge(4, 3, 2, 1));
    EXPECT_EQ(player.get("Sceane_4_lvl_5_Task_2"), 2);
    EXPECT_THAT(player.seen("Sceane_4_lvl_5_signe_3.png"), ElementsAre("123,433"));
    player.run("tap 49 737; wait 1.2; tap 50 617");
    EXPECT_EQ(player.settle(), kLoft);
}

TEST(Chapter4Chasm, APlankLaidAgainDoesNotUndoASign) {
    Guest player(kChasm, bridge(3, 2, 1, 1));
    player.drag({261, 52}, kStone);
    // Two signs have now raised the plank records to 4 and 3. Laying the planks again would by
    // itself write 3 and 2.
    player.drag({330, 50}, kStone);
    // The upper plank comes off the bridge first.
    EXPECT_THAT(player.drag({411, 349}, kGap), Contains(logged("Sceane_4_lvl_5_Hint_2", 3)));
    player.tap({411, 349});
    EXPECT_THAT(player.drag({411, 349}, kGap), Contains(logged("Sceane_4_lvl_5_Hint_1", 4)));
    player.drag({395, 50}, kStone);
    // The fourth record reaches 2 only if the steps of the first two signs survived the planks.
    EXPECT_THAT(player.saved(), IsSupersetOf(bridge(4, 3, 2, 2)));
}

TEST(Chapter4Loft, TheBroomSweepsTheHeapOffTheKey) {
    Guest player(kLoft);
    // Two moves within the heap must save the step once. The sweep itself waits for a tap on the
    // broom, which first comes to rest at 490,480.
    EXPECT_THAT(player.run("down 270 48; move 461 389; move 463 389"),
                ElementsAre(kStop, kClick, "flush", logged(kLoftTask, 1)));
    player.run("up 463 389");
    EXPECT_THAT(player.seen(kBroom), ElementsAre("490,480"));
    EXPECT_FALSE(player.sees(kSecondKey));

    EXPECT_THAT(withoutLog(player.tap({490, 480})), ElementsAre(kStop, "effect Broom.mp3"));
    EXPECT_THAT(player.seen("Sceane_4_lvl_5_garbag_2.png"), ElementsAre("450,200"));
    EXPECT_THAT(player.run("down 471 382; wait 1.1"), ElementsAre(kStop, kClick, "flush", logged(kLoftTask, 2)));
    EXPECT_THAT(player.seen(kSecondKey), ElementsAre("276,53"));
    // nodes() is in drawing order, so the last one is on top of the rest.
    EXPECT_EQ(player.nodes().back().file, kSecondKey) << "the key lies over the panel";
    EXPECT_TRUE(player.sees(kArrow));
}

TEST(Chapter4Loft, TheBroomDoesNotTakeAwayAKeyFoundByLuck) {
    Guest player(kLoft);
    player.tap({471, 382});
    // Using the broom normally saves 1. With the key already taken it has to save 2, or the hall
    // would not show the second key.
    EXPECT_THAT(player.drag({270, 48}, kHeap), Contains(logged(kLoftTask, 2)));
    player.tap({833, 607});
    player.arriveIn(kHall);
    EXPECT_TRUE(player.sees(kSecondKey));
}

TEST(Chapter4Armoury, TheAxeIsMadeAndTakenAsOftenAsThePlayerLikes) {
    for (const int before : {0, 2}) {
        Guest player(kArmoury, {{kAxeTask, before}});
        // Neither a tap where the axe will lie nor a drag of the other piece may count, and a save
        // of 2 must not let the player skip the work.
        player.tap({458, 397});
        player.drag({888, 206}, {524, 439});
        EXPECT_EQ(player.get(kAxeTask), before);
        EXPECT_THAT(player.run("down 113 500; move 360 322; up 360 322"),
                    ElementsAre(kStop, kClick, "log level_complite=1", "flush", logged(kAxeTask, 1),
                                testing::StartsWith("log Point(POSX*")));
        player.tap({458, 397});
        player.arriveIn(kHall);
        // The save holds nothing but the axe's step, so the hall goes by that alone when it shows
        // the last arrow.
        EXPECT_THAT(player.seen(kArrow), ElementsAre("310,500"));
    }
}

TEST(Chapter4Armoury, TheHintButtonAnswersEveryTap) {
    // Indexed by the axe's step. The places come in pairs because each of the two taps makes a
    // hint of its own, unlike in the storeroom's jigsaw. With the axe taken there is nothing to
    // point at, though the button still clicks.
    const Lines targets[] = {{"113,500", "113,500"}, {"458,397", "458,397"}, {}};
    for (const int task : {0, 1, 2}) {
        Guest player(kArmoury, {{kAxeTask, task}});
        player.tap(kLeftButton);
        EXPECT_THAT(player.run("tap 115 50; wait 1.1"), Contains(kClick));
        EXPECT_EQ(player.seen(kFlyingHint), targets[task]);
    }
}
