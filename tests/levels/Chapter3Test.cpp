/*
 * Plays the third chapter of a game through simulated touches and checks what comes out: sounds,
 * ads and scene changes as lines of text, the nodes on screen, and the saved progress. The saved
 * states form a chain, each adding a step to one before it, so that a test can open a scene at a
 * chosen point of the chapter. Tables of such states cover the ways out, opening views, sizes and
 * hints, while the later tests act out single puzzles move by move. Within a test the player keeps
 * its saved game between steps, so the order of the touches matters.
 */
#include <cmath>

#include "tests/support/Visitor.h"
#include "tests/support/Walkthrough.h"

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// These names also begin the keys of the saved game, as in search.scene + "_Task", so a scene and
// its keys must be spelled alike.
const std::string kLanding = "Sceane_3_lvl_1", kGallery = "Sceane_3_lvl_2", kHorse = "Sceane_3_lvl_2_1",
                  kVault = "Sceane_3_lvl_3", kJewelBox = "Sceane_3_lvl_3_1", kPassage = "Sceane_3_lvl_4",
                  kForge = "Sceane_3_lvl_5", kStair = "Sceane_3_lvl_6";

// The names with %d are patterns for numbered pieces and go to assemble(); kHorseHead is the horse
// pattern with 1 filled in, for tests that follow a single piece.
const std::string kLeft = "Hint_arrow_left.png", kRight = "Hint_arrow_right.png",
                  kHorsePieces = "Scene_3_lvl_2_horse_prt_%d.png", kHorseHead = "Scene_3_lvl_2_horse_prt_1.png",
                  kFitting = "fit_on_horse.png", kPortcullis = "Scene_3_lvl_2_jaI_door.png",
                  kNet = "Scene_3_lvl_3_Spider_net.png", kBroom = "Scene_3_lvl_3_brromstik.png",
                  kJewel = "Scene_3_lvl_3_jwl_1.png", kKnife = "Scene_3_lvl_3_kinfe.png",
                  kOpenSafe = "Scene_3_lvl_3_door_open.png", kRope = "Scene_3_lvl_4_rope.png",
                  kAxe = "Scene_3_lvl_4_axe.png", kAxePieces = "Scene_3_lvl_5_ax_prt_%d.png",
                  kLamp = "Scene_3_lvl_6_lamp.png";

// Points to touch, which need not be where a node comes to rest: a jewel let go at kSocket, 966
// 160, settles at 994 163, and a tool taken at kToolSlot, 285 50, goes back to 270 50.
constexpr Spot kClock{905, 50}, kHandle{689, 425}, kBroomSlot{281, 23}, kJewelSlot{377, 48}, kSocket{966, 160},
    kOnNet{766, 448}, kToolSlot{285, 50}, kOnRope{587, 419}, kUpArrow{134, 606};

// Takes the state by value, so the one passed in stays as it was. A key already present is
// overwritten and a new one is added, which lets a later step raise a value as well as add one.
SavedState with(SavedState state, const SavedState& changes) {
    for (const auto& [key, value] : changes) state[key] = value;
    return state;
}

// The saved game after each step of the chapter.
const SavedState kFresh;
const SavedState kBroomFound{{"Sceane_3_lvl_1_Task", 1}};
// Globals of one file are initialised from top to bottom, so each state has to stand below the one
// it is built from.
const SavedState kHorseOpened =
    with(kBroomFound, {{"Sceane_3_lvl_2_Get_Hint_1", 2}, {"Sceane_3_lvl_2_Done_Task_1", 1}});
const SavedState kHorseWhole = with(kHorseOpened, {{"Sceane_3_lvl_2_1_Task", 1}});
// The horse's task has two stages under one key: 1 once it is whole, 2 once the fitting is on it.
// Starting from kHorseOpened gives the same result as starting from kHorseWhole, since the 1 would
// be overwritten.
const SavedState kHorseFitted = with(kHorseOpened, {{"Sceane_3_lvl_2_1_Task", 2}});
const SavedState kPortcullisUp =
    with(kHorseFitted, {{"Sceane_3_lvl_2_Get_Hint_2", 1}, {"Sceane_3_lvl_2_Done_Task_2", 1}});
const SavedState kJewelFound = with(kPortcullisUp, {{"Sceane_3_lvl_3_1_Task", 1}});
const SavedState kSafeOpen = with(kJewelFound, {{"Sceane_3_lvl_3_Get_Hint_2", 1}});
// Both keys change together, because the move that clears the net sets them one right after the
// other.
const SavedState kNetGone = with(kSafeOpen, {{"Sceane_3_lvl_3_Done_Task_1", 1}, {"Sceane_3_lvl_3_Done_Task_2", 1}});
const SavedState kRopeCut = with(kNetGone, {{"Sceane_3_lvl_4_Done_Task_1", 1}});
const SavedState kAxeMade = with(kRopeCut, {{"Sceane_3_lvl_5_Task", 1}});
const SavedState kAxeUsed = with(kAxeMade, {{"Sceane_3_lvl_4_Done_Task_2", 1}});
const SavedState kLampTaken = with(kAxeUsed, {{"Sceane_3_lvl_6_Task", 1}});

using Place = std::pair<long, long>;
using Places = std::vector<Place>;

// Where those of the nodes that are not hidden stand, to the nearest unit.
Places places(const std::vector<NodeInfo>& nodes) {
    // Keeps the order of the nodes, which matters to the tests that compare whole lists. An empty
    // result means that no node is visible, whether there are none or all are hidden.
    Places found;
    for (const NodeInfo& each : nodes)
        if (each.visible) found.emplace_back(std::lround(each.x), std::lround(each.y));
    return found;
}

// One image can belong to several nodes, so a file name gives a list and not a single place.
Places places(Player& player, const std::string& file) {
    return places(player.nodes(file));
}

// A player who has been in a scene long enough for it to take touches.
struct Explorer : Visitor {
    // The 4.1 seconds outlast the longest intro tested below, the 4 seconds of kForge. Tests that
    // look at the first moments of a scene use a plain Player instead.
    Explorer(const std::string& scene, const SavedState& saved, engine::Size size = game::kDesignSize)
        : Visitor(scene, saved, size, 4.1) {}

    // Taps a hint device, and gives the places that its hints fly to.
    Places askForHint(Spot device) { return places(hintsFrom(device)); }
};

}  // namespace

// Each row opens a scene with a given saved game, taps once and compares the full output in order,
// so an extra, missing or swapped line fails. An empty list means that the tap has no effect at
// all, while a lone kMiss means that the scene took the touch but found nothing there.
TEST(Chapter3Moves, EachWayOutSoundsShowsItsAdAndFadesInOrder) {
    const std::string searchMusic = "music BG_1.mp3", jigsawMusic = "music BG_2.mp3", noMusic = "stop-music";
    // Builds the line expected for a scene change: to(kHorse, "0.5") gives "replace
    // Sceane_3_lvl_2_1 0.5". The seconds are text because they must match the output character by
    // character.
    const auto to = [](const std::string& scene, const char* seconds) { return "replace " + scene + ' ' + seconds; };
    const struct {
        std::string scene;
        SavedState saved;
        Spot tap;
        Lines expected;
    } moves[] = {
        {kLanding, kFresh, {75, 590}, {kStop, kClick, kStop, "effect boat.mp3", to("Sceane_2_lvl_6", "1"), kMiss}},
        {kLanding, kBroomFound, {970, 550}, {kStop, kClick, to(kGallery, "1"), kMiss}},
        {kGallery, kFresh, {40, 636}, {kStop, kClick, noMusic, searchMusic, to(kLanding, "1")}},
        {kGallery, kFresh, {452, 238}, {kStop, noMusic, jigsawMusic, to(kHorse, "0.5")}},
        {kGallery, kPortcullisUp, {79, 362}, {kStop, kClick, "ad hide", to(kVault, "1")}},
        {kHorse, kHorseOpened, {59, 621}, {kStop, kClick, to(kGallery, "1")}},
        {kVault, kFresh, {40, 636}, {kStop, kClick, to(kGallery, "1")}},
        {kVault, kFresh, {56, 117}, {kStop, kClick, kStop, noMusic, searchMusic, to(kJewelBox, "1")}},
        {kVault, kNetGone, {791, 444}, {kStop, kClick, "ad fullscreen", to(kPassage, "1")}},
        {kJewelBox, kFresh, {985, 640}, {kStop, kClick, to(kVault, "1"), kMiss}},
        {kJewelBox, kJewelFound, {111, 459}, {kStop, kClick, to(kVault, "1"), kMiss}},
        {kPassage, kFresh, {40, 636}, {kClick, to(kVault, "1")}},
        {kPassage, kRopeCut, kUpArrow, {kClick, kStop, noMusic, jigsawMusic, to(kForge, "1")}},
        {kPassage, kAxeMade, kUpArrow, {kClick, kStop, noMusic, jigsawMusic, to(kForge, "1")}},
        {kForge, kFresh, {985, 660}, {kStop, kClick, to(kPassage, "0.5")}},
        {kStair, kFresh, {40, 636}, {kStop, kClick, kStop, noMusic, jigsawMusic, to(kForge, "1")}},
        {kStair,
         kLampTaken,
         {925, 403},
         {kStop, kClick, "ad hide", kStop, noMusic, searchMusic, to("Sceane_4_lvl_1", "1")}},
        // Ways that are not open yet, or no longer.
        {kLanding, kFresh, {970, 550}, {kMiss}},
        {kGallery, kHorseFitted, {79, 362}, {}},
        {kGallery, kHorseFitted, {452, 238}, {}},
        {kVault, kSafeOpen, {791, 444}, {}},
        {kVault, kJewelFound, {56, 117}, {}},
        {kPassage, kNetGone, kUpArrow, {}},
        {kStair, kAxeUsed, {925, 403}, {}},
        // The searches take no touch from the top of their play band up.
        {kLanding, kFresh, {75, 600}, {}},
        {kJewelBox, kFresh, {985, 650}, {}},
    };
    for (const auto& move : moves) {
        // A new player for each row keeps one row's progress out of the next.
        Explorer player(move.scene, move.saved);
        EXPECT_EQ(withoutLog(player.tap(move.tap)), move.expected) << player.history;
    }
}

TEST(Chapter3Moves, ChapterIsPlayedThroughThenWalkedBackAndForthWithNothingLost) {
    Explorer player(kLanding, kFresh);
    // Lays the chapter's final values over whatever the new game holds already. Comparing for
    // equality then also catches any key that playing writes beyond those of the chain.
    const SavedState solved = with(player.saved(), kLampTaken);
    playUntil(player, "Sceane_4_lvl_1");
    EXPECT_EQ(player.saved(), solved);

    // The walk back starts from the last scene of this chapter, as playing through ended in the
    // next one.
    player.visit(kStair);
    for (const std::string& scene : {kForge, kPassage, kVault, kGallery, kLanding}) {
        player.tap(player.where("Hint_back_Up_btn.png"));
        ASSERT_EQ(player.settle(), scene);
        // The forge takes no touch during its first 4 seconds, so the next tap on the back button
        // has to wait for that.
        player.pause(4.1);
    }
    // With everything solved, the way forward skips the forge. In kPassage a drag of 5 units, from
    // 285 to 290, is enough to leave, because the axe has already reached the door in an earlier
    // visit.
    const std::pair<std::string, std::string> steps[] = {{"tap 970 550", kGallery},
                                                         {"tap 79 362", kVault},
                                                         {"tap 791 444", kPassage},
                                                         {"down 285 50; move 290 50; up 290 50", kStair},
                                                         {"tap 925 403", "Sceane_4_lvl_1"}};
    for (const auto& [touches, scene] : steps) {
        player.run(touches);
        ASSERT_EQ(player.settle(), scene);
    }
    // Neither direction may change a saved value, not even in the puzzles that are entered again
    // when already solved.
    EXPECT_EQ(player.saved(), solved);
}

TEST(Chapter3Views, ScenesOpenAsThePlayerLeftThem) {
    const std::string cover = "blank_level.png", wholeHorse = "Scene_3_lvl_2_horse.png",
                      horseOutline = "Horce_out_line.png", shutSafe = "Scene_3_lvl_3_close_door.png",
                      wholeAxe = "Scene_3_lvl_5_axe_2.png", axeOutline = "Scene_3_lvl_5_axe_1.png",
                      axePiece = "Scene_3_lvl_5_ax_prt_1.png", broom = "Scene_3_object_13.png";
    // The markers are compared as a complete list, so an empty one demands that none is visible.
    // The items may be left out of a row; those given must each have exactly one visible node, at
    // that place.
    const struct {
        std::string scene;
        SavedState saved;
        Lines seen, unseen;
        Places markers;
        std::map<std::string, Place> items{};
    } views[] = {
        {kLanding, kBroomFound, {broom, kRight}, {"Scene_3_object_1.png", "ho_panal.png"}, {}, {{broom, {265, 45}}}},
        {kGallery, kHorseWhole, {kHorseHead, kPortcullis}, {kLeft}, {{452, 238}, {689, 425}}},
        {kGallery, kHorseFitted, {kPortcullis}, {kHorseHead, kLeft}, {{689, 425}}},
        {kGallery, kPortcullisUp, {kLeft}, {kHorseHead, kPortcullis}, {}},
        {kHorse, kHorseOpened, {cover, kHorseHead, horseOutline}, {wholeHorse}, {{270, 45}}},
        {kHorse, kHorseWhole, {wholeHorse}, {cover, kHorseHead, horseOutline}, {{270, 45}}, {{kFitting, {270, 45}}}},
        {kHorse, kHorseFitted, {wholeHorse}, {cover, kHorseHead, horseOutline}, {}, {{kFitting, {543, 430}}}},
        {kVault, kPortcullisUp, {kNet, kBroom, shutSafe}, {kJewel, kOpenSafe, kRight}, {{56, 117}}},
        {kVault, kJewelFound, {kNet, kJewel, shutSafe}, {kOpenSafe}, {{377, 48}, {281, 23}}, {{kKnife, {924, 162}}}},
        {kVault, kSafeOpen, {kNet, kBroom, kOpenSafe}, {kJewel, shutSafe}, {{281, 23}}, {{kKnife, {375, 45}}}},
        {kVault, kNetGone, {kOpenSafe, kRight}, {kNet, kBroom, kJewel}, {{281, 23}}, {{kKnife, {375, 45}}}},
        {kJewelBox, kJewelFound, {kJewel, kLeft}, {"Scene_3_lvl_3_jwl_2.png", "ho_panal.png"}, {}},
        {kPassage, kNetGone, {kRope, kKnife}, {kAxe}, {{285, 50}}},
        {kPassage, kRopeCut, {}, {kRope, kKnife, kAxe}, {}},
        {kPassage, kAxeMade, {kAxe}, {kRope, kKnife}, {{285, 50}}, {{kAxe, {285, 50}}}},
        {kForge, kRopeCut, {cover, "text_4.png", axePiece, axeOutline}, {wholeAxe}, {}},
        {kForge, kAxeMade, {wholeAxe}, {cover, "text_4.png", axePiece, axeOutline}, {}},
        {kStair, kAxeUsed, {kLamp}, {kRight}, {{170, 522}}, {{kLamp, {170, 522}}}},
        {kStair, kLampTaken, {kLamp, kRight}, {}, {}, {{kLamp, {270, 45}}}},
    };
    for (const auto& view : views) {
        Player player(view.saved);
        // Half a second is less than the jigsaw intros last, so this shows how a scene opens,
        // before any touch.
        player.run("enter " + view.scene + "; wait 0.5");
        SCOPED_TRACE(player.history);
        for (const std::string& file : view.seen) EXPECT_TRUE(player.sees(file)) << file;
        for (const std::string& file : view.unseen) EXPECT_FALSE(player.sees(file)) << file;
        EXPECT_EQ(places(player, kMarker), view.markers);
        // The place follows the saved step: the knife in kVault hangs at 924 162 while the safe is
        // shut and lies at 375 45 when the scene is opened with the safe open.
        for (const auto& [file, place] : view.items) EXPECT_THAT(places(player, file), ElementsAre(place)) << file;
    }
}

// Widths are in design units, which a wide screen spreads over more pixels. A node that stretches
// with the screen keeps its width in units, ratio 1; one that keeps its pixels shrinks to 1024 /
// 1920, about 0.53. The lamp does both: it keeps its pixels when just taken, but stretches when
// the scene opens with it already taken.
TEST(Chapter3Views, AFewThingsKeepTheirSizeInPixelsOnAWideScreen) {
    const struct {
        std::string scene;
        SavedState saved;
        std::string touches, file;
        bool stretches;
    } things[] = {
        {kHorse, kFresh, "tap 925 612", "Scene_3_lvl_2_horse_prt_5.png", false},
        {kHorse, kFresh, "tap 113 500", kHorseHead, true},
        {kForge, kFresh, "tap 714 673", "Scene_3_lvl_5_ax_prt_5.png", false},
        {kForge, kFresh, "tap 892 234", "Scene_3_lvl_5_ax_prt_1.png", true},
        {kGallery, kHorseOpened, "wait 18; tap 905 50", "Clock_101.png", false},
        {kStair, kFresh, "tap 170 522", kLamp, false},
        {kStair, kLampTaken, "", kLamp, true},
    };
    for (const auto& thing : things) {
        // Plays the same touches on a new player for each screen, so that the two widths differ by
        // the screen alone. The closing 1.1 seconds let a tapped item finish its move.
        const auto widthOn = [&](engine::Size screen) {
            Explorer player(thing.scene, thing.saved, screen);
            player.run(thing.touches + "; wait 1.1");
            return player.node(thing.file).width;
        };
        const double wide = widthOn(kWideScreen);
        EXPECT_NEAR(wide / widthOn(game::kDesignSize), thing.stretches ? 1 : 1024.0 / 1920, 0.01) << thing.file;
    }
}

// Each row asks twice in a row. The first answer must match the targets in order, and answersAgain
// tells whether the second gives any hint. The waits come on top of the 4.1 seconds an Explorer
// has already spent: after 18 more the clock answers, after 17 the first tap gives nothing.
TEST(Chapter3Hints, PointAtWhatThereIsToDo) {
    const struct {
        std::string scene;
        SavedState saved;
        std::string before;
        Places targets;
        bool answersAgain;
        // Most rows use the clock; the horse jigsaw has its device at 115 50 and names it.
        Spot device = kClock;
    } hints[] = {
        {kGallery, kFresh, "wait 18", {{452, 238}}, false},
        {kGallery, kFresh, "wait 17", {}, true},  // still pulsing
        {kGallery, kHorseWhole, "wait 18", {}, false},
        {kGallery, kHorseFitted, "wait 18", {{689, 425}}, false},
        {kGallery, kHorseFitted, "tap 689 425; wait 18", {{689, 425}, {79, 362}}, false},
        {kGallery, kPortcullisUp, "wait 18", {{689, 425}}, false},
        {kHorse, kHorseOpened, "", {{925, 612}}, true, {115, 50}},
        {kHorse, kHorseWhole, "", {{270, 45}}, true, {115, 50}},
        {kHorse, kHorseFitted, "", {{59, 621}}, true, {115, 50}},
        {kVault, kPortcullisUp, "wait 18", {{56, 117}}, false},
        {kVault, kJewelFound, "wait 18", {{56, 117}, {377, 48}}, false},
        {kVault,
         kJewelFound,
         "down 377 48; move 966 160; up 966 160; wait 18",
         {{56, 117}, {994, 163}, {281, 23}},
         false},
        {kVault, kSafeOpen, "wait 30", {}, false},  // the clock is not started
        {kVault, kNetGone, "wait 18", {{56, 117}, {377, 48}, {281, 23}, {791, 444}}, false},
        {kPassage, kNetGone, "wait 30", {}, false},
        {kPassage, kAxeMade, "wait 30", {}, false},
        {kStair, kAxeUsed, "", {{170, 522}}, true},
        {kStair, kAxeUsed, "tap 170 522", {{925, 403}}, true},
    };
    // What was done in this visit counts as well as what was saved. Lifting the portcullis by hand
    // adds 79 362 to the handle's hint, whereas opening the scene with it already up gives the
    // handle alone.
    for (const auto& hint : hints) {
        Explorer player(hint.scene, hint.saved);
        player.run(hint.before);
        EXPECT_EQ(player.askForHint(hint.device), hint.targets) << player.history;
        EXPECT_EQ(!player.askForHint(hint.device).empty(), hint.answersAgain) << player.history;
    }
}

// Follows each search from the first find to the prize in its slot, on a wide screen so that the
// prize's size can be checked too.
TEST(Chapter3Searches, TenFindsAwardThePrizeAndTakingItShowsTheWayOn) {
    const struct {
        std::string scene, prize, arrow;
        // The order matters: the object at index 5 can be found only after one of the five before
        // it.
        std::vector<Spot> objects;
        Spot prizeAt;
        double pixelsPerPixel;  // of the prize, on a wide screen
    } searches[] = {
        {kLanding,
         "Scene_3_object_13.png",
         kRight,
         {{867, 203},
          {668, 376},
          {422, 565},
          {392, 331},
          {97, 326},
          {911, 354},
          {470, 399},
          {552, 255},
          {779, 479},
          {861, 395}},
         {512, 384},
         1.5 * 1920 / 1024},
        {kJewelBox,
         kJewel,
         kLeft,
         {{338, 195},
          {668, 376},
          {422, 565},
          {392, 331},
          {881, 520},
          {164, 430},
          {470, 399},
          {552, 255},
          {779, 479},
          {861, 395}},
         {471, 365},
         1},
    };
    for (const auto& search : searches) {
        SCOPED_TRACE(search.scene);
        Explorer player(search.scene, kFresh, kWideScreen);
        // Other nodes can show the same image as the prize, so the depth, 50 or 60, picks it out.
        // It is looked up anew on each call because the scene is opened again in between, and
        // at(0) throws if there is no such node.
        const auto prize = [&] {
            auto same = player.nodes(search.prize);
            std::erase_if(same, [](const NodeInfo& each) { return each.z != 50 && each.z != 60; });
            return same.at(0);
        };
        EXPECT_THAT(withoutLog(player.tap(search.objects[5])), ElementsAre(kMiss)) << "its partner is not found yet";
        for (const Spot object : search.objects)
            EXPECT_THAT(withoutLog(player.tap(object)), ElementsAre(kStop, kClick, kMiss));
        // The award comes with a delay: 0.9 seconds after the last find nothing is saved yet, and
        // after 2.3 seconds in all it is.
        player.pause(0.9);
        EXPECT_EQ(player.get(search.scene + "_Task"), 0);
        EXPECT_THAT(withoutLog(player.run("wait 1.4")), IsEmpty());
        EXPECT_EQ(player.get(search.scene + "_Task"), 1);
        // Turns design units into screen pixels. The width after the award is divided below by the
        // width in a scene opened again. For the jewel 1 is expected, so its awarded width is 1024
        // / 1920 of the later one; for the broom 1.5 * 1920 / 1024 means 1.5 times the later one.
        const double awardedWidth = prize().width * 1920 / 1024;

        // The tap itself sounds only like a miss; the click and the arrow come when the prize has
        // reached its slot, within 1.1 seconds.
        EXPECT_THAT(withoutLog(player.tap(search.prizeAt)), ElementsAre(kMiss));
        EXPECT_FALSE(player.sees(search.arrow));
        EXPECT_THAT(withoutLog(player.run("wait 1.1")), ElementsAre(kStop, kClick));
        EXPECT_TRUE(player.sees(search.arrow));
        // Contains, not ElementsAre, since another visible node may show the same image elsewhere.
        EXPECT_THAT(places(player, search.prize), Contains(Place{265, 45}));

        player.visit(search.scene);
        EXPECT_NEAR(awardedWidth / prize().width, search.pixelsPerPixel, 0.01);
    }
}

// A tap on an empty spot brings up the mark at 985 660 only in kJewelBox with its task done; the
// unsolved box and the solved kLanding show none.
TEST(Chapter3Searches, OnlyTheSolvedJewelBoxMarksTheWayBack) {
    const auto marks = [](const std::string& scene, const SavedState& saved) {
        Explorer player(scene, saved);
        player.tap({950, 250});
        return places(player, "hint_pilist.plist");
    };
    EXPECT_THAT(marks(kJewelBox, kJewelFound), ElementsAre(Place{985, 660}));
    EXPECT_THAT(marks(kJewelBox, kFresh), IsEmpty());
    EXPECT_THAT(marks(kLanding, kBroomFound), IsEmpty());
}

TEST(Chapter3Jigsaws, TakeNoTouchUntilTheirIntroIsOverEvenWhenSolved) {
    const std::tuple<std::string, double, Spot> jigsaws[] = {{kHorse, 1.5, {59, 621}}, {kForge, 4, {985, 660}}};
    for (const auto& [scene, seconds, back] : jigsaws) {
        Player player(kLampTaken);
        player.run("enter " + scene);
        player.pause(seconds - 0.1);
        EXPECT_THAT(player.tap(back), IsEmpty()) << scene;
        player.pause(0.1);
        EXPECT_THAT(player.tap(back), Contains(kClick)) << scene;
    }
}

// With the horse whole but without its fitting, task 1, the handle does nothing; with task 2 it
// lifts the portcullis.
TEST(Chapter3Gallery, HandleLiftsThePortcullisOnlyOnceTheHorseHasItsFitting) {
    Explorer player(kGallery, kHorseWhole);
    player.tap(kHandle);
    EXPECT_EQ(player.get("Sceane_3_lvl_2_Get_Hint_2"), 0);
    EXPECT_FALSE(player.sees(kLeft));

    player.set("Sceane_3_lvl_2_1_Task", 2);
    // Opens the scene again so that it starts from the value just set.
    player.visit(kGallery);
    // The second tap comes a second after the first. The portcullis must still end at 111 1000,
    // which shows that the tap does not disturb the lift.
    EXPECT_THAT(withoutLog(player.run("tap 689 425; wait 1; tap 689 425; wait 2.1")), IsEmpty());
    EXPECT_THAT(places(player, kPortcullis), ElementsAre(Place{111, 1000}));
    EXPECT_THAT(places(player, kMarker), IsEmpty());
    EXPECT_TRUE(player.sees(kLeft));
    // Only the keys of this step are checked; the saved game may hold others.
    EXPECT_THAT(player.saved(), testing::IsSupersetOf(kPortcullisUp));
}

TEST(Chapter3Horse, NeighsOnceWhenWholeAndOnlyThenTakesTheFitting) {
    Explorer player(kHorse, kHorseOpened);
    // While the horse is in pieces the fitting cannot be moved, even if it is dragged to the right
    // spot.
    player.drag({270, 45}, {552, 430});
    EXPECT_THAT(places(player, kFitting), ElementsAre(Place{270, 45}));
    // Let go at 353 296, the piece returns to where it lay.
    player.drag({113, 500}, {353, 296});
    EXPECT_THAT(places(player, kHorseHead), ElementsAre(Place{113, 500}));

    assemble(player, kHorsePieces);
    EXPECT_THAT(withoutLog(player.transcript), Contains("effect horses.mp3").Times(1));
    EXPECT_EQ(player.get("Sceane_3_lvl_2_1_Task"), 1);
    EXPECT_TRUE(player.sees("Scene_3_lvl_2_horse.png"));
    EXPECT_EQ(player.node(kHorseHead).width, 0);

    // Let go too early, the fitting goes back and stays there.
    EXPECT_THAT(withoutLog(player.drag({270, 45}, {300, 200})), IsEmpty());
    // A drag that starts away from the fitting must not pick it up, unlike the jewel in kVault,
    // which follows any drag.
    player.drag({700, 300}, {552, 430});
    EXPECT_THAT(places(player, kFitting), ElementsAre(Place{270, 45}));
    EXPECT_THAT(places(player, kMarker), IsEmpty());

    // Let go near enough, the fitting snaps from 552 430 to 543 430 and the task rises from 1 to
    // 2.
    EXPECT_THAT(withoutLog(player.drag({270, 45}, {552, 430})), IsEmpty());
    EXPECT_THAT(places(player, kFitting), ElementsAre(Place{543, 430}));
    EXPECT_EQ(player.get("Sceane_3_lvl_2_1_Task"), 2);
}

// The pieces can still be placed when the horse is already whole. Finishing them again must not
// put the task back from 2 to 1, since the handle in kGallery answers only to 2.
TEST(Chapter3Horse, PlacingTheUnseenPiecesAgainDoesNotLockTheHandle) {
    Explorer player(kHorse, kHorseWhole);
    player.drag({270, 45}, {552, 430});
    assemble(player, kHorsePieces);
    // Proves that the jigsaw really was completed a second time; without it the next check could
    // pass for want of any change.
    ASSERT_THAT(player.transcript, Contains("effect horses.mp3"));
    EXPECT_EQ(player.get("Sceane_3_lvl_2_1_Task"), 2);

    player.tap({59, 621});
    ASSERT_EQ(player.settle(), kGallery);
    player.tap(kHandle);
    EXPECT_TRUE(player.sees(kLeft));
}

TEST(Chapter3Vault, KnifeAndBroomWaitUntilTheJewelOpensTheSafe) {
    Explorer player(kVault, kJewelFound);
    EXPECT_THAT(withoutLog(player.tap({924, 162})), IsEmpty());
    // The broom moves over the net, but with the safe shut the net keeps its full opacity of 255.
    scrub(player, kBroomSlot, kOnNet, 3);
    EXPECT_EQ(player.node(kNet).opacity, 255);

    // Let go too early, the jewel stays there, and any drag takes it along.
    player.drag(kJewelSlot, {500, 300});
    EXPECT_THAT(places(player, kJewel), ElementsAre(Place{500, 300}));
    EXPECT_FALSE(player.sees(kOpenSafe));
    EXPECT_THAT(withoutLog(player.drag({300, 600}, kSocket)), IsEmpty());
    EXPECT_THAT(places(player, kJewel), ElementsAre(Place{994, 163}));
    EXPECT_TRUE(player.sees(kOpenSafe));
    EXPECT_EQ(player.get("Sceane_3_lvl_3_Get_Hint_2"), 1);

    // Only one pair of sounds is expected for two taps: the knife is taken by the first, and
    // tapping it again in its slot does nothing.
    EXPECT_THAT(withoutLog(player.run("tap 924 162; wait 1.1; tap 375 45")), ElementsAre(kStop, kClick));
    EXPECT_THAT(places(player, kKnife), ElementsAre(Place{375, 45}));
}

// Each move of the broom over the net takes 5 from its opacity, so 255 / 5 = 51 moves clear it,
// and strokes add up over several drags within one visit.
TEST(Chapter3Vault, NetGoesAtTheFiftyFirstMoveOfTheBroomOverIt) {
    Explorer player(kVault, kSafeOpen);
    scrub(player, kBroomSlot, kOnNet, 10);
    player.visit(kVault);
    EXPECT_EQ(player.node(kNet).opacity, 255) << "a half-swept net grows back";

    scrub(player, kBroomSlot, kOnNet, 30);
    EXPECT_THAT(places(player, kBroom), ElementsAre(Place{281, 23}));
    scrub(player, kBroomSlot, {200, 400}, 5);  // beside the net
    scrub(player, {500, 600}, kOnNet, 5);      // without the broom
    // Only the 30 moves with the broom on the net count: 255 - 30 * 5 = 105. The two scrubs of 5
    // change nothing.
    EXPECT_EQ(player.node(kNet).opacity, 105);
    scrub(player, kBroomSlot, kOnNet, 20);
    EXPECT_EQ(player.node(kNet).opacity, 5);
    EXPECT_FALSE(player.sees(kRight));

    // The log lines are kept here, as they show when the net falls. The net stands at 5, so the
    // first move finishes it, and the second must not log or save the step again.
    EXPECT_THAT(player.run("down 281 23; move 766 448; move 760 448"),
                ElementsAre("log intersectsRect", "log Sceane_3_lvl_3_Done_Task_1===1",
                            "log Sceane_3_lvl_3_Done_Task_2===1", "log Level___Done..."));
    player.run("up 760 448");
    EXPECT_FALSE(player.sees(kNet));
    EXPECT_FALSE(player.sees(kBroom));
    EXPECT_TRUE(player.sees(kRight));
    EXPECT_THAT(places(player, kKnife), ElementsAre(Place{269, 55}));
}

// Starts with the jewel still to be placed, because a scene opened with kSafeOpen has the knife in
// its slot already and there would be no flight to interrupt.
TEST(Chapter3Vault, KnifeTakenJustBeforeTheNetFallsStopsWhereTheNetPutsIt) {
    Explorer player(kVault, kJewelFound);
    player.drag(kJewelSlot, kSocket);
    // Fifty moves leave the net at opacity 5, one move short of falling, so the next one can be
    // timed to fall within the knife's flight.
    scrub(player, kBroomSlot, kOnNet, 50);
    const NodeInfo knife = player.node(kKnife);

    // At 0.3 seconds the knife is still on its way to 375 45. The fall of the net sends it to 269
    // 55 instead, and the 2 seconds that follow show that the first flight does not pull it back.
    player.run("tap 924 162; wait 0.3; down 281 23; move 766 448; up 766 448");
    ASSERT_FALSE(player.sees(kNet));
    player.run("wait 2");
    EXPECT_THAT(places(player, kKnife), ElementsAre(Place{269, 55}));
    EXPECT_EQ(player.node(kKnife).width, knife.width) << "upright";
    EXPECT_EQ(player.node(kKnife).height, knife.height);
}

// The knife takes 1 from the rope's opacity with each move, against 5 for the broom on the net, so
// 255 moves are needed. The count goes on from one drag to the next.
TEST(Chapter3Passage, RopeGoesAtMove255AndStaysCut) {
    Explorer player(kPassage, kNetGone);
    scrub(player, kToolSlot, kOnRope, 200);
    EXPECT_THAT(places(player, kKnife), ElementsAre(Place{270, 50}));
    scrub(player, {900, 700}, kOnRope, 54);  // the knife comes to any drag
    // 200 + 54 = 254 moves leave 255 - 254 = 1. The way up stays shut and nothing is saved until
    // the last one.
    EXPECT_EQ(player.node(kRope).opacity, 1);
    EXPECT_THAT(withoutLog(player.tap(kUpArrow)), IsEmpty());
    EXPECT_EQ(player.get("Sceane_3_lvl_4_Done_Task_1"), 0);

    EXPECT_THAT(withoutLog(player.drag({270, 50}, kOnRope)), ElementsAre(kClick));
    EXPECT_FALSE(player.sees(kRope));
    EXPECT_FALSE(player.sees(kKnife));
    EXPECT_EQ(player.get("Sceane_3_lvl_4_Done_Task_1"), 1);
    EXPECT_THAT(withoutLog(player.tap(kOnRope)), IsEmpty()) << "the knife is used up";

    player.tap(kUpArrow);
    ASSERT_EQ(player.settle(), kForge);
    // The forge answers no touch for its first 4 seconds, so the way back has to wait for them.
    player.run("wait 4; tap 985 660");
    ASSERT_EQ(player.settle(), kPassage);
    EXPECT_FALSE(player.sees(kRope));
    EXPECT_FALSE(player.sees(kKnife));
    player.tap(kUpArrow);
    EXPECT_EQ(player.settle(), kForge);
}

TEST(Chapter3Passage, AxeMustReachTheDoorOnceAndOneDragLeavesOnce) {
    Explorer player(kPassage, kAxeMade);
    // Dropped short of the door, the axe returns to its slot and the scene stays.
    EXPECT_THAT(withoutLog(player.drag(kToolSlot, {200, 200})), ElementsAre(kClick));
    EXPECT_THAT(places(player, kAxe), ElementsAre(Place{270, 50}));
    // The drag starts far from the axe, yet the axe comes along. Both moves are at the door, but
    // the scene may be replaced only once.
    EXPECT_THAT(withoutLog(player.run("down 800 200; move 590 450; move 595 450; up 595 450")),
                ElementsAre("replace Sceane_3_lvl_6 1"));
    EXPECT_THAT(places(player, kAxe), ElementsAre(Place{582, 459}));
    player.settle();

    player.visit(kPassage);
    // The door has been reached before, so now any short drag from the slot leaves. The pause and
    // the later moves in the same drag must not ask for the change a second time.
    EXPECT_THAT(withoutLog(player.run("down 285 50; move 286 50; move 290 60; wait 0.6; move 582 459; up 582 459")),
                ElementsAre(kClick, "replace Sceane_3_lvl_6 1"));
}

TEST(Chapter3Forge, FinishedAxeLeavesAfterTwoSecondsWithOneAdHoweverOftenItIsTapped) {
    Explorer player(kForge, kRopeCut);
    assemble(player, kAxePieces);
    EXPECT_EQ(player.get("Sceane_3_lvl_5_Task"), 1);
    EXPECT_TRUE(player.sees("Scene_3_lvl_5_axe_2.png"));
    EXPECT_FALSE(player.sees("Scene_3_lvl_5_ax_prt_1.png"));
    // The tap falls on the finished axe during the 2 seconds before leaving. At 1.8 seconds
    // nothing has happened yet, and at 2.1 the ad and the change come once, so the tap neither
    // hastens nor doubles them.
    EXPECT_THAT(withoutLog(player.run("wait 1; tap 464 379; wait 0.8")), IsEmpty());
    EXPECT_THAT(withoutLog(player.run("wait 0.3")), ElementsAre("ad fullscreen", "replace Sceane_3_lvl_4 0.5"));
    EXPECT_THAT(withoutLog(player.run("wait 3")), IsEmpty());
    // By now the next scene is showing, with the new axe in it.
    EXPECT_TRUE(player.sees(kAxe));
}

TEST(Chapter3Stair, LampIsTakenOnceAVisitAndOpensTheWayDown) {
    Explorer player(kStair, kAxeUsed);
    // The second tap is aimed at the slot where the lamp has landed and must add no further sound.
    EXPECT_THAT(withoutLog(player.run("tap 170 522; wait 1.1; tap 270 45")), ElementsAre(kStop, kClick));
    EXPECT_THAT(places(player, kLamp), ElementsAre(Place{270, 45}));
    EXPECT_THAT(places(player, kMarker), IsEmpty());
    EXPECT_TRUE(player.sees(kRight));
    EXPECT_EQ(player.get("Sceane_3_lvl_6_Task"), 1);
}
