/*
 * Plays the scenes of the fifth chapter on a test device and checks what a touch sets off and
 * which story pictures then stand where. A test builds a Hunter from a scene name and the saved
 * keys the scene should find, acts through touch, carry or run, and moves time on with pause. What
 * comes back is a list of text lines, compared with lists put together from kClicked, logged and
 * at. Saved keys carry progress from one scene or visit to the next, so many tables pair a scene
 * with the keys that open or close something in it. Timing matters too: several checks look at a
 * moment before an animation or the clock has finished.
 */
#include <sstream>

#include "app/state/Progress.h"
#include "app/state/SoundSwitch.h"
#include "tests/support/Visitor.h"
#include "tests/support/Walkthrough.h"

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

// The ways test looks for log lines that begin with "log ", the scene's name and "_Task", so these
// names have to stay the beginnings of the matching keys below.
const std::string kYard = "Sceane_5_lvl_1", kDoor = "Sceane_5_lvl_1_1", kVestry = "Sceane_5_lvl_1_2",
                  kCloister = "Sceane_5_lvl_2", kWell = "Sceane_5_lvl_2_1", kOssuary = "Sceane_5_lvl_3",
                  kCrypt = "Sceane_5_lvl_4", kTomb = "Sceane_5_lvl_5";

// An absent key stands for a step not yet done, and the values count upwards. In the ossuary
// kBoxTask is 1 with the chisel in, 2 with the box broken and 3 with the skull taken, while
// kHammerTask is 1 with the hammer in and 2 with the arrow taken. In the crypt kCryptTask is 1
// once the bow is taken and 2 once the wall is down.
const std::string kYardTask = "Sceane_5_lvl_1_Task", kDoorTask = "Sceane_5_lvl_1_1_Task",
                  kVestryTask = "Sceane_5_lvl_1_2_Task", kWellTask = "Sceane_5_lvl_2_1_Task",
                  kBoxTask = "Sceane_5_lvl_3_Task_1", kHammerTask = "Sceane_5_lvl_3_Task_2",
                  kCryptTask = "Sceane_5_lvl_4_Task", kTombTask = "Sceane_5_lvl_5_Task";

const std::string kExit = "Hint_arrow_left.png", kAxe = "Sceane_4_lvl_7_ax.png",
                  kOpenDoor = "Sceane_5_lvl_open_dor.png", kChisel = "Sceane_5_lvl_1_tool.png",
                  kBasket = "Sceane_5_lvl_2_bakets.png", kHammer = "Sceane_5_lvl_2_Hammer.png",
                  kClosedBox = "Sceane_5_lvl_3_box_1.png", kOpenBox = "Sceane_5_lvl_3_box_2.png",
                  kBrokenBox = "Sceane_5_lvl_3_box_4.png", kSkeleton = "Sceane_5_lvll_3_Skeleton.png",
                  kArrow = "Sceane_5_lvl_3_arrow.png", kSkull = "Sceane_5_lvl_3_Skull.png",
                  kBow = "Sceane_5_lvl_4_blow.png", kWall = "Sceane_5_lvl_4_Stone_Wall.png",
                  kVampire = "Sceane_5_vampair.png", kMessage = "FInal_Msg.png";

// Positions are in design units of 1024 by 768, whatever the size of the screen, which makes
// kMiddle the centre. Tests use kNowhere as a place to press or let go without hitting anything,
// so it must stay clear of items and targets in these scenes.
constexpr Spot kBack{40, 636}, kJournal{115, 50}, kClock{905, 50}, kMiddle{512, 384}, kNowhere{760, 740};
// Both tools are dropped on the same point, kInBox, yet each comes to rest at a place of its own:
// the hammer at 407,346 and the chisel at 467,306.
constexpr Spot kChiselSlot{285, 50}, kHammerSlot{460, 50}, kInBox{538, 338};

// The clock takes this long to go round, and answers only then.
constexpr double kClockRound = 20.3;

// An empty list is a real expectation here: the touch had no effect that was written down, not
// even a click.
const Lines kNothing, kClicked{kStop, kClick};

// The left side is taken by value, so kClicked and the other shared lists stay as they are while
// an expectation grows from them. The line goes to the end, because most comparisons check order
// as well.
Lines operator+(Lines lines, const std::string& more) {
    lines.push_back(more);
    return lines;
}

std::string at(const std::string& file, double x, double y) {
    std::ostringstream text;
    text << file << " at " << x << ',' << y;
    return text.str();
}

// Plays one scene of the chapter. The screen is wide, so that anything that misses the screen scale shows.
class Hunter : public Visitor {
public:
    explicit Hunter(const std::string& scene, const SavedState& saved = {}) : Visitor(scene, saved, kWideScreen, 1.4) {}

    // The line that reports where a touch ended is dropped here and in carry, so expectations hold
    // just what the scene did about it. Calls to tap, drag or run go past this filter.
    Lines touch(Spot spot) { return withoutTouchEnd(tap(spot)); }
    Lines carry(Spot from, Spot to) { return withoutTouchEnd(drag(from, to)); }

    // The things of the story that can be seen, and where: neither scenery nor strip.
    Lines view() {
        // A picture missing from this set never shows up in view, so a test that expects a new one
        // has to add it here first.
        static const std::set<std::string> things{kExit,   kMarker,    kAxe,     kOpenDoor,  kChisel,   kBasket,
                                                  kHammer, kClosedBox, kOpenBox, kBrokenBox, kSkeleton, kArrow,
                                                  kSkull,  kBow,       kWall,    kVampire,   kMessage};
        Lines seen;
        // The result keeps the order of nodes, which is what lets some tests use ElementsAre while
        // others ignore order. A picture used twice is listed twice, as with the two markers in
        // the shut ossuary.
        for (const NodeInfo& each : nodes())
            if (things.contains(each.file) && isSeen(each)) seen.push_back(at(each.file, each.x, each.y));
        return seen;
    }

    // Taps the clock, and gives the places where its new hints end up.
    Lines askClock() {
        Lines targets;
        for (const NodeInfo& hint : hintsFrom(kClock)) targets.push_back(at("hint", hint.x, hint.y));
        // The lines of the clock tap stay in said after the targets are returned. A test must read
        // them before it asks the clock again.
        said = withoutTouchEnd(said);
        return targets;
    }

    // The sprite whose picture's name begins so, whichever of its frames it shows.
    engine::Sprite& sprite(const std::string& name) {
        // The visit doesn't stop at a match, so with several sprites of that beginning the last
        // one visited wins. Having none throws, which fails the test with the name and the scene
        // instead of going on with a null pointer. The reference points into the running scene and
        // should be used before the next step.
        engine::Sprite* found = nullptr;
        device.stage.runningScene().visit([&](engine::Node& each) {
            auto* sprite = dynamic_cast<engine::Sprite*>(&each);
            if (sprite && sprite->imageName().starts_with(name)) found = sprite;
        });
        if (!found) throw std::runtime_error("no " + name + " in " + scene());
        return *found;
    }

    // As a multiple of the screen scale.
    double widthScale(const std::string& name) { return sprite(name).scale.x / game::scaled(1).x; }

private:
    static Lines withoutTouchEnd(Lines lines) { return without(lines, {"log Toched Ended"}); }
};

// These lists are built at start-up from the names above, and variables in one source file are
// initialised in the order they are written, so they have to stay below them. This one is also
// what a returning player sees with a single tool put in, since the box is shut again.
const Lines kShutOssuary{at(kClosedBox, 512, 384), at(kChisel, 285, 50),  at(kHammer, 460, 50),
                         at(kSkull, 906, 190),     at(kMarker, 512, 384), at(kMarker, 530, 300)};
// The box is empty, with arrow and skull both in the strip. The scene looks like this on entry
// once kBoxTask has reached 2, even if the arrow was never picked up.
const Lines kEmptiedOssuary{at(kBrokenBox, 512, 384), at(kSkeleton, 530, 300), at(kArrow, 309, 47), at(kSkull, 430, 54),
                            at(kExit, 890, 668)};
const Lines kOpenCrypt{at(kBow, 589, 50), at(kSkull, 290, 51), at(kArrow, 442, 52), at(kExit, 890, 668)};

}  // namespace

TEST(Chapter5Ways, EachArrowSoundsCallsItsAdAndFadesInOrder) {
    // Rows with a closed way sit next to the same way opened by its key: the door's arrow is
    // silent without kDoorTask and leads on with it. The well stays closed even with kWellTask
    // saved, because its hammer has to be fetched again. The yard's way on is the odd one, with no
    // click and its key and ad lines after the replacement.
    const struct {
        std::string scene;
        SavedState saved;
        Spot arrow;
        Lines expected;
    } ways[] = {
        {kYard, {}, kBack, kClicked + "replace Sceane_4_lvl_1_1 0.5"},
        {kYard, {}, {100, 240}, {"replace Sceane_5_lvl_1_1 1", logged(kYardTask, 1), "ad hide"}},
        {kDoor, {}, kBack, kClicked + "replace Sceane_5_lvl_1 0.5"},
        {kDoor, {}, {731, 355}, kNothing},
        {kDoor, {{kDoorTask, 1}}, {731, 355}, kClicked + "ad fullscreen" + "replace Sceane_5_lvl_1_2 0.5"},
        {kVestry, {}, kBack, kClicked + "replace Sceane_5_lvl_1_1 0.5"},
        {kVestry, {}, {930, 615}, kNothing},
        {kVestry, {{kVestryTask, 1}}, {930, 615}, kClicked + "ad fullscreen" + "replace Sceane_5_lvl_2 0.5"},
        {kCloister, {}, kBack, kClicked + "replace Sceane_5_lvl_1_2 0.5"},
        {kCloister, {}, {164, 342}, kClicked + "ad hide" + "replace Sceane_5_lvl_2_1 0.5"},
        {kWell, {}, kBack, kClicked + "replace Sceane_5_lvl_2 0.5"},
        {kWell, {{kWellTask, 1}}, {953, 686}, kNothing},
        {kOssuary, {}, kBack, kClicked + "replace Sceane_5_lvl_2_1 0.5"},
        {kOssuary, {}, {890, 668}, kNothing},
        {kOssuary, {{kBoxTask, 3}}, {890, 668}, kClicked + "ad hide" + "replace Sceane_5_lvl_4 0.5"},
        {kCrypt, {}, kBack, kClicked + "replace Sceane_5_lvl_3 0.5"},
        {kCrypt, {{kCryptTask, 1}}, {890, 668}, kNothing},
        {kCrypt, {{kCryptTask, 2}}, {890, 668}, kClicked + "ad fullscreen" + "replace Sceane_5_lvl_5 0.5"},
        {kTomb, {}, kBack, kNothing},
        {kTomb, {}, {890, 668}, kNothing},
    };
    for (const auto& way : ways) {
        Hunter player(way.scene, way.saved);
        Lines said = player.touch(way.arrow);
        // What the next scene reads as it is set up is its own affair.
        std::erase_if(said, [&](const std::string& line) {
            // Other log lines are thrown away, but those of the scene being left are kept, so the
            // yard's row can still demand that kYardTask is logged as 1. For the ossuary the same
            // prefix covers both of its keys.
            return line.starts_with("log ") && !line.starts_with("log " + way.scene + "_Task");
        });
        EXPECT_EQ(said, way.expected) << at(way.scene, way.arrow.x, way.arrow.y);
    }
}

TEST(Chapter5Ways, TheHallLetsAPlayerWhoTurnsBackIntoTheYardAgain) {
    Player player;
    playUntil(player, kYard);
    player.tap(kBack);
    // Stops the test if the hall isn't reached, since playScene would otherwise play through
    // whichever scene is showing.
    ASSERT_EQ(player.settle(), "Sceane_4_lvl_1_1");
    playScene(player);
    EXPECT_EQ(player.scene(), kYard);
}

TEST(Chapter5Ways, AnOpenWayOnIsThereAtOnceOrGrowsOutOfNothing) {
    // By the time the constructor is done the arrow is at 0.9 of its size in all rows, so that
    // look can't tell the two kinds apart. Entering again shows the first moment, when a growing
    // arrow is near 0 and the other near 1. The tolerance of 0.06 leaves room for a little
    // movement.
    const struct {
        std::string scene;
        SavedState saved;
        bool grows;
    } entries[] = {
        {kYard, {}, false},
        {kYard, {{kYardTask, 1}}, true},
        {kDoor, {{kDoorTask, 1}}, true},
        {kVestry, {{kVestryTask, 1}}, false},
        {kCloister, {}, true},
        {kOssuary, {{kBoxTask, 3}}, false},
        {kCrypt, {{kCryptTask, 2}}, true},
    };
    for (const auto& entry : entries) {
        Hunter player(entry.scene, entry.saved);
        EXPECT_NEAR(player.widthScale(kExit), 0.9, 0.001) << entry.scene;
        player.enter(entry.scene);
        EXPECT_NEAR(player.widthScale(kExit), entry.grows ? 0 : 1, 0.06) << entry.scene;
    }
}

TEST(Chapter5Views, EachPlaceLooksAsTheSavedGameLeftIt) {
    // The two crypt rows that use this list differ just in the bow: it lies at 186,260 until taken
    // and is then in the strip at 589,50, while the wall stands in both.
    const Lines crypt{at(kWall, 512, 384), at(kMarker, 186, 260), at(kSkull, 290, 51), at(kArrow, 442, 52)};
    // Shared by a first visit and one with kWellTask saved, which shows that the well forgets the
    // hammer was brought up.
    const Lines well{at(kHammer, 512, 384), at(kBasket, 264, 52), at(kMarker, 264, 52)};
    const struct {
        std::string scene;
        SavedState saved;
        Lines expected;
    } views[] = {
        {kYard, {}, {at(kAxe, 300, 50), at(kExit, 100, 240)}},
        {kDoor, {}, {at(kAxe, 300, 50), at(kMarker, 300, 50)}},
        {kDoor, {{kDoorTask, 1}}, {at(kOpenDoor, 512, 384), at(kExit, 731, 355)}},
        {kVestry, {}, {at(kChisel, 512, 384), at(kMarker, 512, 384)}},
        {kVestry, {{kVestryTask, 1}}, {at(kChisel, 271, 52), at(kExit, 930, 615)}},
        {kWell, {}, well},
        {kWell, {{kWellTask, 1}}, well},
        {kOssuary, {}, kShutOssuary},
        {kOssuary, {{kBoxTask, 1}}, kShutOssuary},
        {kOssuary, {{kHammerTask, 1}}, kShutOssuary},
        {kOssuary, {{kBoxTask, 2}, {kHammerTask, 1}}, kEmptiedOssuary},
        {kOssuary, {{kBoxTask, 2}, {kHammerTask, 2}}, kEmptiedOssuary},
        {kOssuary, {{kBoxTask, 3}, {kHammerTask, 1}}, kEmptiedOssuary},
        {kOssuary, {{kBoxTask, 3}, {kHammerTask, 2}}, kEmptiedOssuary},
        {kCrypt, {}, crypt + at(kBow, 186, 260)},
        {kCrypt, {{kCryptTask, 1}}, crypt + at(kBow, 589, 50)},
        {kCrypt, {{kCryptTask, 2}}, kOpenCrypt},
        {kTomb, {}, {at(kVampire, 510, 600), at(kMarker, 483, 82)}},
    };
    // A fresh player for each row keeps the saved keys of one from reaching the next. Order is
    // ignored, as the rows are about place and not about what is drawn on top.
    for (const auto& view : views)
        EXPECT_THAT(Hunter(view.scene, view.saved).view(), UnorderedElementsAreArray(view.expected))
            << view.scene << ' ' << testing::PrintToString(view.saved);
}

TEST(Chapter5Views, EachPlaceLogsWhereATouchEndsAndLeavesTheMusicPlaying) {
    for (const std::string& scene : {kYard, kDoor, kVestry, kCloister, kWell, kOssuary, kCrypt, kTomb}) {
        // A plain Player is used because Hunter's touch would drop the very line under test. The
        // point in it is the tapped 760,740, before any screen scale.
        Player player;
        EXPECT_THAT(player.run("enter " + scene), Not(Contains(testing::HasSubstr("music")))) << scene;
        EXPECT_THAT(player.tap(kNowhere), ElementsAre("log Toched Ended...:Point(POSX*760,POSY*740)")) << scene;
    }
}

TEST(Chapter5Strip, TheJournalOpensInFourPlacesOnly) {
    for (const std::string& scene : {kDoor, kVestry, kCloister, kCrypt})
        EXPECT_EQ(Hunter(scene).touch(kJournal), kClicked) << scene;
    for (const std::string& scene : {kYard, kWell, kOssuary})
        EXPECT_EQ(Hunter(scene).touch(kJournal), kNothing) << scene;
}

TEST(Chapter5Strip, AClockThatIsNeverStartedGivesNoHint) {
    const std::pair<std::string, SavedState> visits[] = {{kYard, {}},
                                                         {kDoor, {}},
                                                         {kVestry, {}},
                                                         {kCloister, {}},
                                                         {kWell, {}},
                                                         {kOssuary, {{kBoxTask, 1}}},
                                                         {kOssuary, {{kBoxTask, 2}, {kHammerTask, 2}}},
                                                         {kCrypt, {{kCryptTask, 1}}}};
    for (const auto& [scene, saved] : visits) {
        Hunter player(scene, saved);
        // After a full round a started clock would answer, so silence here can't be put down to a
        // hand still on its way. The ossuary and the crypt appear with progress already saved,
        // since their clocks do run on a first visit.
        player.pause(kClockRound);
        EXPECT_EQ(player.askClock(), kNothing) << scene;
        EXPECT_EQ(player.said, kNothing) << scene;
        EXPECT_EQ(player.sprite("Clock_").opacity, 250) << scene;
    }
}

TEST(Chapter5Items, AnItemLetGoGoesBackAndFollowsTheNextDragFromAnywhere) {
    const struct {
        std::string scene, item;
        Spot slot, target;
        std::string key;
        int value;
        // The tap that makes the item usable. The tools need the box opened and the skull needs
        // the bow taken, while the axe and the basket need nothing, so their rows keep the
        // harmless default.
        Spot first = kNowhere;
    } items[] = {
        {kDoor, kAxe, {300, 50}, {711, 370}, kDoorTask, 1},
        {kWell, kBasket, {264, 52}, {539, 344}, kWellTask, 1},
        {kOssuary, kChisel, kChiselSlot, kInBox, kBoxTask, 1, kMiddle},
        {kOssuary, kHammer, kHammerSlot, kInBox, kHammerTask, 1, kMiddle},
        {kCrypt, kSkull, {290, 51}, {356, 628}, kCryptTask, 2, {186, 260}},
    };
    for (const auto& each : items) {
        SCOPED_TRACE(each.item);
        Hunter player(each.scene);
        player.tap(each.first);
        // Nothing has been picked up yet, so a drag that starts beside the item must not move it,
        // even if it ends on the target.
        EXPECT_EQ(player.carry(kNowhere, each.target), kNothing);
        player.drag(each.slot, kNowhere);
        EXPECT_THAT(player.view(), Contains(at(each.item, each.slot.x, each.slot.y)));
        // The item let go a moment ago is still the chosen one and comes along although the finger
        // starts elsewhere. Contains is enough because the scenes add different lines around the
        // key, such as a flush at the door. The same drag again must find the item used up.
        EXPECT_THAT(player.carry(kNowhere, each.target), Contains(logged(each.key, each.value)));
        EXPECT_EQ(player.carry(kNowhere, each.target), kNothing);
    }
}

TEST(Chapter5Yard, OnALaterVisitTheClockPointsTheWayForEveryTapOnceTheStripIsUp) {
    Hunter player(kYard, {{kYardTask, 1}});
    // The first question comes just before the strip is up and finds nothing. The later ones get
    // the same hint twice running, with no recharging in between, unlike the clock in the crypt.
    player.run("enter " + kYard + "; wait 1.15");
    EXPECT_EQ(player.askClock(), kNothing);
    for (int taps = 0; taps < 2; ++taps) {
        EXPECT_THAT(player.askClock(), ElementsAre(at("hint", 100, 240)));
        EXPECT_EQ(player.said, kNothing);
    }
}

TEST(Chapter5Door, YieldsTheMomentTheAxeMeetsItAndThatIsSaved) {
    Hunter player(kDoor);
    EXPECT_EQ(player.run("down 300 50"), kClicked);
    EXPECT_FALSE(player.sees(kMarker));
    // The finger is still down here, so the door gives way on contact and not on release. That is
    // why the test uses run with separate steps in place of carry.
    EXPECT_THAT(player.run("move 711 370"), ElementsAre("flush", logged(kDoorTask, 1)));
    EXPECT_THAT(player.view(), ElementsAre(at(kOpenDoor, 512, 384), at(kExit, 731, 355)));
    // Near 0 would mean the arrow was still growing, so this shows it is there at once.
    EXPECT_GT(player.widthScale(kExit), 0.9);
}

TEST(Chapter5Vestry, TheChiselGlidesToItsSlotEvenIfTappedOnTheWay) {
    Hunter player(kVestry);
    const Lines taken = kClicked + logged(kVestryTask, 1);
    EXPECT_EQ(player.touch(kMiddle), taken);
    EXPECT_GT(player.widthScale(kExit), 0.9);
    player.pause(0.5);
    // The chisel is hit in mid-flight, wherever it is by then. The scene answers as it did the
    // first time, and the checks that follow show the glide still ends in the slot at half size.
    EXPECT_EQ(player.touch(player.where(kChisel)), taken);
    player.pause(1);
    EXPECT_THAT(player.view(), ElementsAre(at(kExit, 930, 615), at(kChisel, 271, 52)));
    EXPECT_NEAR(player.widthScale(kChisel), 0.5, 0.001);
}

TEST(Chapter5Well, TheBasketHasToBringUpTheHammerOnEveryVisit) {
    Hunter player(kWell);
    for (int visits = 0; visits < 2; ++visits) {
        // The hammer must be second in drawing order, right above the first node, for the rest of
        // the scenery to hide it. Once brought up it has z 10.
        EXPECT_EQ(player.nodes().at(1).file, kHammer) << "the scenery covers it";
        EXPECT_EQ(player.touch({953, 686}), kNothing);
        EXPECT_EQ(player.carry({264, 52}, {539, 344}), kClicked + logged(kWellTask, 1));
        EXPECT_THAT(player.view(), ElementsAre(at(kHammer, 341, 56), at(kExit, 953, 686)));
        EXPECT_EQ(player.node(kHammer).z, 10);
        EXPECT_NEAR(player.widthScale(kHammer), 0.5, 0.001);
        // The ossuary is set up before the replacement is reported, so its own reading of the two
        // keys comes first, both still 0.
        EXPECT_EQ(player.touch({953, 686}), kClicked + "ad fullscreen" + logged(kBoxTask, 0) + logged(kHammerTask, 0) +
                                                "replace Sceane_5_lvl_3 0.5");
        player.settle();
        player.tap(kBack);
        // The second round needs the well on screen, and finds the hammer down again and the way
        // closed although kWellTask is saved.
        ASSERT_EQ(player.settle(), kWell);
    }
}

TEST(Chapter5Ossuary, LidToolsArrowAndSkullAnswerOnlyInTheirTurn) {
    Hunter player(kOssuary);
    const Spot arrow{516, 266}, skull{906, 190};
    // With the box still shut, neither tool nor the skull can be moved, and the view afterwards is
    // unchanged.
    for (const Spot early : {kChiselSlot, kHammerSlot, skull}) EXPECT_EQ(player.carry(early, kInBox), kNothing);
    EXPECT_THAT(player.view(), UnorderedElementsAreArray(kShutOssuary));

    EXPECT_EQ(player.touch(kMiddle), kClicked);
    EXPECT_TRUE(player.sees(kOpenBox) && !player.sees(kClosedBox));
    for (const Spot spot : {kMiddle, arrow}) EXPECT_EQ(player.touch(spot), kNothing);

    EXPECT_EQ(player.carry(kHammerSlot, kInBox), kClicked + logged(kHammerTask, 1));
    EXPECT_THAT(player.view(), Contains(at(kHammer, 407, 346)));
    EXPECT_EQ(player.touch({407, 346}), kNothing);
    // The second tool completes the pair, so kBoxTask is logged as 1 for the chisel and at once as
    // 2 for the broken box. With the hammer going in last, its own key would come before that 2.
    EXPECT_EQ(player.carry(kChiselSlot, kInBox), kClicked + logged(kBoxTask, 1) + logged(kBoxTask, 2));
    EXPECT_THAT(player.view(), ElementsAre(at(kBrokenBox, 512, 384), at(kSkeleton, 530, 300), at(kArrow, 516, 266),
                                           at(kSkull, 906, 190), at(kMarker, 512, 384), at(kMarker, 530, 300)));

    // The skull waits for the arrow. Taking the arrow moves kHammerTask to 2, and just then does
    // the skull answer and move kBoxTask to 3.
    EXPECT_EQ(player.touch(skull), kNothing);
    EXPECT_THAT(player.touch(arrow), ElementsAre(logged(kHammerTask, 2)));
    EXPECT_EQ(player.touch(arrow), kNothing);
    EXPECT_THAT(player.touch(skull), ElementsAre(logged(kBoxTask, 3)));
    player.pause(1);
    // The marker in the middle outlives the box within this visit, which is the one difference
    // from the scene as entered later.
    EXPECT_THAT(player.view(), UnorderedElementsAreArray(kEmptiedOssuary + at(kMarker, 512, 384)));
}

TEST(Chapter5Ossuary, OneToolIsInHandAtATimeAndTheDustFollowsTheFinger) {
    Hunter player(kOssuary);
    // The tap chooses the hammer first, so pressing the chisel has to take over from it. Otherwise
    // the drag to 200,700 would bring the hammer along.
    player.run("tap 512 384; tap 460 50; down 285 50; move 200 700");
    EXPECT_THAT(player.view(), testing::IsSupersetOf({at(kChisel, 200, 700), at(kHammer, 460, 50)}));
    EXPECT_NEAR(player.widthScale(kChisel), 0.7, 0.001);
    player.run("up 200 700; down 460 50; move 700 700");
    EXPECT_THAT(player.view(), testing::IsSupersetOf({at(kChisel, 285, 50), at(kHammer, 700, 700)}));
    // A tool is 0.7 of its size in hand and in the box, and 0.5 in its slot, so the scale also
    // shows that the chisel was really put back.
    EXPECT_NEAR(player.widthScale(kChisel), 0.5, 0.001);
    EXPECT_EQ(player.where("Smok_paricals.plist").x, 700);

    player.run("up 700 700");
    player.drag(kChiselSlot, kInBox);
    EXPECT_THAT(player.view(), Contains(at(kChisel, 467, 306)));
    EXPECT_NEAR(player.widthScale(kChisel), 0.7, 0.001);
}

TEST(Chapter5Ossuary, AToolPutInOnAnEarlierVisitStillCounts) {
    // Both orders are tried because each tool is remembered under a different key. After the new
    // visit the box is shut and has to be opened again, but the second tool alone breaks it.
    for (const auto& [first, second] : {std::pair{kChiselSlot, kHammerSlot}, {kHammerSlot, kChiselSlot}}) {
        Hunter player(kOssuary);
        player.tap(kMiddle);
        player.drag(first, kInBox);
        player.visit(kOssuary);
        player.tap(kMiddle);
        EXPECT_THAT(player.carry(second, kInBox), Contains(logged(kBoxTask, 2)));
        EXPECT_TRUE(player.sees(kSkeleton));
    }
}

TEST(Chapter5Ossuary, WhoeverLeavesTheBrokenBoxIsHandedTheSkullOnComingBack) {
    Hunter player(kOssuary);
    player.tap(kMiddle);
    for (const Spot tool : {kChiselSlot, kHammerSlot}) player.drag(tool, kInBox);
    // On entry the scene reads 2 and 1 and then moves kBoxTask to 3 by itself, which opens the way
    // on. The arrow's key stays at 1, so a saved game may hold 3 and 1 together.
    EXPECT_THAT(player.run("enter " + kOssuary), ElementsAre(logged(kBoxTask, 2), logged(kHammerTask, 1),
                                                             logged(kBoxTask, 3), "replace Sceane_5_lvl_3 0"));
    for (const Spot spot : {kMiddle, Spot{309, 47}, {430, 54}}) EXPECT_EQ(player.touch(spot), kNothing);
}

TEST(Chapter5Ossuary, TheClockSilentlyPointsAtWhatComesNext) {
    Hunter player(kOssuary);
    EXPECT_EQ(player.askClock(), kNothing) << "its hand is still going round";
    player.pause(kClockRound);
    EXPECT_THAT(player.askClock(), ElementsAre(at("hint", 512, 384)));
    EXPECT_THAT(player.said, ElementsAre("log tool_1"));
    EXPECT_EQ(player.sprite("Clock_").opacity, 250);

    // With only the chisel in, it has nothing to say, and stays ready.
    player.tap(kMiddle);
    player.drag(kChiselSlot, kInBox);
    // An unanswered question must not use the clock up: once the hammer is in, it answers without
    // another pause. After a real answer the test waits a full round again.
    player.pause(kClockRound + 2);
    EXPECT_EQ(player.askClock(), kNothing);
    EXPECT_FLOAT_EQ(player.sprite("Clock_").scale.x, 1) << "the bounce ends at the picture's own size";
    player.drag(kHammerSlot, kInBox);
    EXPECT_THAT(player.askClock(), ElementsAre(at("hint", 516, 266)));

    player.tap({516, 266});
    player.pause(kClockRound + 2);
    // Two hints at once, the arrow's slot and the skull still lying there, so the log line comes
    // twice.
    EXPECT_THAT(player.askClock(), ElementsAre(at("hint", 309, 47), at("hint", 906, 190)));
    EXPECT_THAT(player.said, ElementsAre("log tool_1", "log tool_1"));

    player.tap({906, 190});
    player.pause(kClockRound + 2);
    EXPECT_THAT(player.askClock(), ElementsAre(at("hint", 430, 54)));
}

TEST(Chapter5Crypt, TheSkullBringsTheWallDownOnlyOnceTheBowIsTaken) {
    Hunter player(kCrypt);
    EXPECT_EQ(player.carry({290, 51}, {356, 628}), kNothing);
    EXPECT_EQ(player.touch({186, 260}), kClicked + logged(kCryptTask, 1));
    player.pause(0.3);
    // Hits the bow while it glides. It must still reach its slot, and the skull must still work
    // afterwards.
    player.tap(player.where(kBow));
    player.pause(1);
    EXPECT_THAT(player.carry({290, 51}, {356, 628}), ElementsAre(logged(kCryptTask, 2)));
    // For the rest of this visit the skull stays where it was used, at 0.8 of its size. On a later
    // visit it is back at 290,51.
    EXPECT_THAT(player.view(),
                ElementsAre(at(kSkull, 362, 632), at(kArrow, 442, 52), at(kExit, 890, 668), at(kBow, 589, 50)));
    EXPECT_NEAR(player.widthScale(kSkull), 0.8, 0.001);
}

TEST(Chapter5Crypt, ATapOnTheBowDoesNotWallTheWayUpAgain) {
    Hunter player(kCrypt, {{kCryptTask, 1}});
    player.drag({290, 51}, {356, 628});
    for (int visits = 0; visits < 2; ++visits) {
        // The bow's tap would normally log 1. With the wall down it has to log 2, or the next
        // visit would find the wall standing.
        EXPECT_EQ(player.touch({589, 50}), kClicked + logged(kCryptTask, 2));
        // The skull's place is looked up because it changes: 362,632 after the drag, then 290,51
        // once the scene is entered again.
        EXPECT_EQ(player.carry(player.where(kSkull), {356, 628}), kNothing);
        player.visit(kCrypt);
        EXPECT_THAT(player.view(), UnorderedElementsAreArray(kOpenCrypt));
    }
}

TEST(Chapter5Crypt, TheClockPointsAtTheBowThenTheSkullThenOnlyClicks) {
    Hunter player(kCrypt);
    EXPECT_EQ(player.askClock(), kNothing) << "its hand is still going round";
    player.pause(kClockRound);
    EXPECT_THAT(player.askClock(), ElementsAre(at("hint", 186, 260)));
    EXPECT_EQ(player.said, kClicked + "log tool_1");

    player.tap({186, 260});
    EXPECT_EQ(player.askClock(), kNothing) << "it is recharging";
    player.pause(kClockRound);
    EXPECT_THAT(player.askClock(), ElementsAre(at("hint", 290, 51)));

    player.drag({290, 51}, {356, 628});
    player.pause(kClockRound + 2);
    // Two taps without a pause both click, so a clock with nothing left to show doesn't recharge.
    for (int taps = 0; taps < 2; ++taps) {
        EXPECT_EQ(player.askClock(), kNothing);
        EXPECT_EQ(player.said, kClicked);
    }
}

TEST(Chapter5Tomb, TheShotShrinksTheCountAwayAndTheMessageFollows) {
    Hunter player(kTomb);
    EXPECT_EQ(player.run("down 512 50"), kClicked + "stop-effects" + "effect bow and arrow.mp3" + logged(kTombTask, 1));
    // The shrinking is uneven, 0.2 in width but 0.4 in height at this moment. The waits add up to
    // 2.867 seconds without the message and 3.017 with it, which places its arrival at about three
    // seconds after the shot.
    player.run("up 512 50; wait 0.967");
    EXPECT_NEAR(player.widthScale(kVampire), 0.2, 0.001);
    EXPECT_NEAR(player.sprite(kVampire).scale.y / game::scaled(1).y, 0.4, 0.001);
    EXPECT_TRUE(player.sees("Sceane_5_lvl_5_bow_rop_3.png"));
    player.pause(1.9);
    EXPECT_THAT(player.view(), ElementsAre(at(kExit, 890, 668)));
    player.pause(0.15);
    EXPECT_THAT(player.view(), ElementsAre(at(kMessage, 512, 386), at(kExit, 890, 668)));
    EXPECT_EQ(player.where("Sceane_5_lvl_5_arrow_1_4.png").y, 1000);
    EXPECT_EQ(player.touch({512, 50}), kNothing);

    const Lines leaving = player.touch({890, 668});
    // Taking at most three lines keeps the range inside a shorter answer, so that case fails as a
    // mismatch and doesn't read past the end.
    EXPECT_EQ(Lines(leaving.begin(), leaving.begin() + std::min<size_t>(3, leaving.size())), kClicked + "ad hide");
    EXPECT_THAT(leaving, Contains("replace Main_Level_1 0.5"));
}

TEST(Chapter5Tomb, ATapOnTheFlyingArrowShootsAgainButDoesNotPutOffTheMessage) {
    Hunter player(kTomb);
    const Lines shot = player.touch({512, 50});
    player.pause(1);
    // A key set by hand shows whether the second shot clears progress again: it must come back as
    // 0.
    player.set(kDoorTask, 1);
    EXPECT_EQ(player.touch(player.where("Sceane_5_lvl_5_arrow_1_4.png")), shot);
    EXPECT_EQ(player.get(kDoorTask), 0);
    EXPECT_TRUE(player.sees("Sceane_5_lvl_5_arrow_1_1.png") && player.sees("Sceane_5_lvl_5_bow_rop_1.png"));
    player.pause(0.167);
    EXPECT_NEAR(player.widthScale(kVampire), 0.9, 0.001);
    // About 3.017 seconds after the first shot but just 2.017 after the second. The message keeps
    // to the first, while the arrow is still on its new flight and needs the further second to
    // reach 1000.
    player.pause(1.85);
    EXPECT_TRUE(player.sees(kMessage));
    EXPECT_LT(player.where("Sceane_5_lvl_5_arrow_1_4.png").y, 900);
    player.pause(1);
    EXPECT_EQ(player.where("Sceane_5_lvl_5_arrow_1_4.png").y, 1000);
    EXPECT_FALSE(player.sees(kVampire));
}

TEST(Chapter5Tomb, TheShotAloneStartsEveryLevelAfreshAndLeavesTheMapOpen) {
    // These two values must survive the shot, which otherwise puts progress back to its starting
    // state. They are part of newGame, so the comparison of the whole saved game covers them as
    // well.
    Hunter player(kTomb, {{"GET_LEVEL_NO", 6}, {"get_Hints", 3}});
    const SavedState newGame = player.saved();
    for (const game::Progress* progress : game::kSeedTable)
        if (progress->key != kTombTask) player.set(progress->key, 2);
    const SavedState played = player.saved();
    // A tap that misses must change nothing, so the clearing below can be laid to the shot itself.
    player.tap(kNowhere);
    EXPECT_EQ(player.saved(), played);

    // With sound off the shot leaves just its log line, and the progress is cleared all the same.
    game::MUSIC = 0;
    EXPECT_THAT(player.touch({512, 50}), ElementsAre(logged(kTombTask, 1)));
    EXPECT_EQ(player.saved(), newGame);
    // Progress is held twice, as a saved key and as a mirror in memory. Both must be back at the
    // start, or the running game would disagree with the saved one.
    for (const game::Progress* progress : game::kSeedTable)
        EXPECT_EQ(progress->mirror, newGame.at(progress->key)) << progress->key;
    EXPECT_EQ(player.get("get_Hints"), 3);
    for (const char* guard : {"isRunMoreThanOnce_LEVEL", "isRunMoreThanOnce_HINT"}) EXPECT_EQ(player.get(guard), 1);
}
