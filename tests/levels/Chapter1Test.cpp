#include "tests/support/Scratch.h"
#include "tests/support/Visitor.h"
#include "tests/support/Walkthrough.h"

using namespace test;
using namespace testing;
using engine::numbered;

namespace {

const std::string kLevel = "GET_LEVEL_NO";
const std::string kDumpObject = "Phase_2_Findin_object_%d.png", kDumpName = "Phase_2_Panal_object_%d.png";
const std::string kCartObject = "Phase_4_Finding_obj_%d.png", kCartName = "Phase_4_Panal_Object_%d.png";
const std::string kPiece = "Puz_Stker_%d.png", kBack = "Hint_back_Up_btn.png", kClockFace = "Clock_101.png";
const std::string kHook = "Phase_3_use_hook.png", kLadder = "Phase_3_stile.png", kSticker = "panal_stiker.png";
const std::string kApple = "Phase_5_apple.png", kHandle = "Door_Hendel.png";
const std::string kSpark = "Other_touch_particls.plist";

constexpr Spot kClock{905, 50}, kHintButton{970, 50}, kHorse{828, 185}, kCart{296, 172};
constexpr Spot kHandleSlot{270, 50}, kKeyhole{20, 220};
// Inside the play band of both searches, and on nothing.
constexpr Spot kBareGround{640, 590};

auto isAt(double x, double y) {
    return AllOf(Field("x", &NodeInfo::x, DoubleNear(x, 0.1)), Field("y", &NodeInfo::y, DoubleNear(y, 0.1)));
}

// How many pixels wide each pixel of the picture is drawn.
double magnification(Player& player, const std::string& file, size_t index = 0) {
    return player.node(file, index).width * game::scaled(1).x / player.device.stage.assets.image(file)->size.width;
}
constexpr double kWideScale = 1920.0 / 1024;

// What happened, without the running commentary on touches and on the clock.
std::string told(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines)
        if (!Value(line, ContainsRegex("^log (Toched|Point|Time |time_)"))) text += line + "; ";
    return text;
}

// The moves

std::string music(const std::string& track) {
    return "stop-effects; stop-music; music " + track + "; ";
}

std::string mapOpens(int level) {
    return "stop-music; music BG_1.mp3; effect-loop thunder_2.mp3; effect mountain_water.mp3; log GET_LEVEL_NO===" +
           std::to_string(level) + "; ";
}

std::string yardOpens(int horse, int cart) {
    return music("BG_2.mp3") + "log Phase_3_Get_Hint_1===" + std::to_string(horse) +
           "; log Phase_3_Get_Hint_2===" + std::to_string(cart) +
           "; log Phase_3_Done_Task_1===0; log Phase_3_Done_Task_2===0; ";
}

struct Move {
    std::string name, before, trigger, expected;
};

const std::string kClicks = kClick + "; ", kMisses = kMiss + "; ";
const std::string kOpenMap = "set GET_LEVEL_NO 4; enter Main_Level_1";

const Move kMoves[] = {
    {"MapToDump", kOpenMap, "tap 755 170", kClicks + music("BG_1.mp3") + "replace Phase_2 0.1; "},
    {"MapToYard", kOpenMap, "tap 170 358", kClicks + yardOpens(1, 0) + "replace Phase_3 0.1; "},
    {"MapToAppleTree", kOpenMap, "tap 983 500",
     kClicks + music("BG_2.mp3") + "log Phase_4_Done_Task===0; replace Phase_4 0.1; "},
    {"MapToSeal", kOpenMap, "tap 513 333", kClicks + music("BG_2.mp3") + "replace Phase_5 0.1; "},
    {"MapToOpenGate", "set GET_LEVEL_NO 5; enter Main_Level_1", "tap 513 333",
     kClicks + music("BG_1.mp3") + "replace Phase_6 0.1; "},
    {"MapThroughSealToGate", "set GET_LEVEL_NO 6; enter Main_Level_1", "tap 513 333; wait 0.6",
     kClicks + music("BG_2.mp3") + "log level_complite=1; replace Phase_5 0.1; ad fullscreen; " + music("BG_1.mp3") +
         "replace Phase_6 0.5; "},
    {"DumpBack", "enter Phase_2", "tap 140 610", kMisses + mapOpens(1) + "replace Main_Level_1 1; "},
    {"YardBack", "enter Phase_3", "tap 140 620", kClicks + mapOpens(1) + "replace Main_Level_1 1; "},
    {"HorseRefusesBeforeTheCart", "enter Phase_3", "tap 828 185",
     "log Phase_3_Get_Hint_2===1; effect Horse Whining.mp3; "},
    {"YardToCart", "enter Phase_3", "tap 296 172",
     music("BG_1.mp3") + "replace Phase_3_2 0.3; " + kClicks +
         "log Phase_3_Get_Hint_2===2; log Phase_3_Done_Task_2===1; "},
    {"YardToHorse", "set Phase_3_Done_Task_2 1; enter Phase_3", "tap 828 185",
     "log Phase_3_Get_Hint_1===2; log Phase_3_Done_Task_1===1; " + music("BG_2.mp3") +
         "log Phase_3_Get_Hint_1===2; replace Phase_3_1 0.5; effect Horse Whining.mp3; "},
    {"HorseBack", "enter Phase_3_1", "tap 140 620", kClicks + yardOpens(2, 0) + "replace Phase_3 1; "},
    {"HookOnHorse", "enter Phase_3_1", "down 512 45; move 305 200; move 306 200; up 306 200; wait 5",
     kClicks + "stop-effects; effect Horse Whining.mp3; log INTEWRSECT; " + yardOpens(2, 0) + "replace Phase_3 1; "},
    {"CartBack", "enter Phase_3_2", "tap 140 599", kMisses + yardOpens(1, 0) + "replace Phase_3 1; "},
    {"AppleTreeBack", "enter Phase_4", "tap 140 610", kClicks + mapOpens(1) + "replace Main_Level_1 1; "},
    {"AppleThenHandle", "enter Phase_4", "tap 741 542; down 270 50; move 20 220; up 20 220; wait 5",
     kClicks + "log Phase_4_Done_Task===1; " + kClicks + "log Phase_4_Done_Task===2; log GET_LEVEL_NO===4; "},
    {"SealBack", "enter Phase_5; wait 4", "tap 296 700", kClicks + mapOpens(1) + "replace Main_Level_1 1; "},
    {"GateToGraveyard", "enter Phase_6", "tap 256 329",
     kClicks + music("BG_1.mp3") + "log GET_LEVEL_NO===1; replace Sceane_2_lvl_1 1; ad fullscreen; "},
    {"GateBack", "enter Phase_6", "tap 59 647", kClicks + mapOpens(1) + "replace Main_Level_1 1; "},
};

struct Chapter1Moves : TestWithParam<Move> {};

}  // namespace

TEST_P(Chapter1Moves, SoundRecordAndFadeInTheirOrder) {
    for (const engine::Size screen : {game::kDesignSize, kWideScreen}) {
        Player player(screen);
        player.run(GetParam().before);
        EXPECT_EQ(told(player.run(GetParam().trigger)), GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(, Chapter1Moves, ValuesIn(kMoves), [](const auto& move) { return move.param.name; });

TEST(Chapter1, EachCaseOpensTheNextAndARestartLosesNone) {
    const Scratch folder;
    int level = 1;
    for (const char* place : {"Phase_2", "Phase_3", "Phase_4", "Phase_5"}) {
        Player player(game::kDesignSize, folder / "save.txt");
        playUntil(player, place);
        EXPECT_EQ(player.get(kLevel), level);
        playUntil(player, level == 4 ? "Phase_6" : "Main_Level_1");
        EXPECT_EQ(player.get(kLevel), ++level);
    }
}

TEST(Chapter1, SolvingTheCasesAgainNeverShutsALaterOne) {
    Player player({{kLevel, 5}});
    // The walkthrough leaves a finished search alone.
    player.enter("Phase_2");
    findAll(player, "Phase_2_Findin_object_%d.png");
    player.pause(2.1);
    EXPECT_EQ(player.settle(), "Main_Level_1");
    EXPECT_EQ(player.get(kLevel), 5);
    for (const char* place : {"Phase_3", "Phase_4"}) {
        player.enter(place);
        playUntil(player, "Main_Level_1");
        EXPECT_EQ(player.get(kLevel), 5) << place;
    }
}

TEST(Chapter1, AnEndingThatFallsDueDuringTheFadeBackStillCounts) {
    Player player;
    player.enter("Phase_2");
    findAll(player, kDumpObject);
    EXPECT_THAT(player.run("wait 1.5; tap 140 610; wait 7"),
                IsSupersetOf({"replace Main_Level_1 1", "replace Main_Level_1 5"}));
    EXPECT_EQ(player.scene(), "Main_Level_1");
    EXPECT_THAT(player.tap({170, 358}), Contains("replace Phase_3 0.1"));

    player.enter("Phase_3_1");
    player.drag({512, 45}, {305, 200});
    EXPECT_THAT(player.run("wait 4.5; tap 140 620; wait 3"), Contains("replace Phase_3 1").Times(2));
    EXPECT_THAT(player.tap(kCart), Contains("replace Phase_3_2 0.3"));
}

// The map

TEST(Chapter1Map, TheLevelCounterOpensTheCasesAndAnArrowMarksTheNewest) {
    constexpr Spot kCases[] = {{755, 170}, {170, 358}, {983, 500}, {513, 333}};
    constexpr int kOpenAtLevel[] = {0, 1, 2, 3, 4, 4, 4, 0};
    for (int level = 0; level < 8; ++level) {
        SCOPED_TRACE(level);
        const int open = kOpenAtLevel[level];
        Player player({{kLevel, level}});
        player.enter("Main_Level_1");
        const Spot parked{100000, 100000};
        const Spot down = open > 0 && open < 4 ? kCases[open - 1] : parked, up = open == 4 ? kCases[3] : parked;
        EXPECT_THAT(player.node("Hint_back_Down_btn.png"), isAt(down.x, down.y));
        EXPECT_THAT(player.node(kBack), isAt(up.x, up.y));
        for (int index = 0; index < 4; ++index) {
            player.enter("Main_Level_1");
            EXPECT_EQ(told(player.tap(kCases[index])).empty(), index >= open) << "case " << index + 1;
        }
    }
}

TEST(Chapter1Map, ACloudThatHasCrossedComesBackInAtTheLeft) {
    Player player;
    player.run("enter Main_Level_1; wait 14.983");
    EXPECT_THAT(player.node("Main_Bg_cloud_2.png"), isAt(50, 625));
    EXPECT_THAT(player.node("Main_Bg_cloud_3.png"), isAt(575, 735));
}

// The strip and the back button

TEST(Chapter1Strip, RisesUnderTheItemsAndTheJournalLeafsThroughOnceInSilence) {
    Player player;
    player.run("enter Phase_3; wait 0.25");
    EXPECT_THAT(player.node("Final_Panal_Bg.png"), isAt(510, -100));
    EXPECT_THAT(player.node(kHook), isAt(280, 45));
    player.pause(1.05);
    EXPECT_THAT(player.node("Final_Panal_Bg.png"), isAt(510, 65));
    EXPECT_THAT(player.nodes("book_btn.png"), ElementsAre(isAt(115, 50), isAt(905, 50)));

    EXPECT_EQ(told(player.run("tap 115 50; wait 2; tap 115 50; wait 1.6")), "");
    EXPECT_TRUE(player.sees("book_18.png")) << "the second tap must not start it again";
    player.tap({115, 50});
    EXPECT_TRUE(player.sees("book_1.png"));
}

TEST(Chapter1Strip, TheBackButtonNodsExceptAtTheSeal) {
    for (const auto& [place, tallest] : {std::pair{"Phase_4", 1.0}, {"Phase_5", 0.9}}) {
        Player player;
        player.enter(place);
        const engine::Size image = player.device.stage.assets.image(kBack)->size;
        player.pause(1.183);
        EXPECT_NEAR(player.node(kBack).width / image.width, 0.9, 0.001) << place;
        EXPECT_NEAR(player.node(kBack).height / image.height, tallest, 0.001) << place;
    }
}

// The two searches

TEST(Chapter1Search, EveryObjectIsFoundAloneAtItsMiddleAndTakesItsNameAlong) {
    for (const auto& [place, object, name] :
         {std::tuple{"Phase_2", kDumpObject, kDumpName}, {"Phase_3_2", kCartObject, kCartName}}) {
        Player player;
        for (int number = 1; number <= 12; ++number) {
            player.enter(place);
            player.tap(player.where(numbered(object, number)));
            player.pause(1.1);
            ASSERT_EQ(player.scene(), place);
            for (int other = 1; other <= 12; ++other)
                for (const std::string& file : {numbered(object, other), numbered(name, other)})
                    EXPECT_EQ(player.sees(file), other != number) << file << " after a tap on " << number;
        }
    }
}

TEST(Chapter1Search, OnlyTouchesInsideThePlayBandCount) {
    for (const auto& [place, top] : {std::pair{"Phase_2", 630.0}, {"Phase_3_2", 600.0}}) {
        Player player(kWideScreen);
        player.enter(place);
        player.pause(1.3);
        for (const Spot inside : {Spot{1, 590}, {1023, 590}, {640, 131}, {640, top - 1}})
            EXPECT_THAT(player.tap(inside), IsSupersetOf<Matcher<std::string>>({kMiss, StartsWith("log Toched")}));
        // The cart knocks even for a touch that does not count.
        const Lines refusal = top == 600 ? Lines{kMiss} : Lines{};
        for (const Spot edge : {Spot{0, 590}, {1024, 590}, {640, 130}, {640, top}, {140, top}, {53, 55}})
            EXPECT_EQ(player.tap(edge), refusal) << place << ' ' << edge.x << ' ' << edge.y;
        EXPECT_THAT(player.nodes(kSpark), SizeIs(top == 600 ? 10 : 4));
        player.pause(0.2);
        EXPECT_TRUE(player.sees("book_2.png")) << "the journal answers below the band";
    }
}

TEST(Chapter1Search, AFindClicksOnceBeforeTheKnockInTheDumpAndAfterItInTheCart) {
    Player player(kWideScreen);
    player.enter("Phase_2");
    EXPECT_THAT(player.tap({780, 423}),
                ElementsAre(kStop, kClick, kMiss, "log Toched Ended...:Point(POSX*1462,POSY*595)"));
    EXPECT_EQ(told(player.tap({780, 423})), kMisses);
    EXPECT_THAT(player.node(kSpark), isAt(780, 423));

    player.enter("Phase_3_2");
    EXPECT_THAT(player.tap({900, 238}), ElementsAre(kMiss, kStop, kClick, _));
}

TEST(Chapter1Search, InTheCartFindsDwindleSlowlyAllButThree) {
    const struct {
        int number;
        double object, name;
    } after400ms[] = {{2, 0.6 * kWideScale, 0.6 * kWideScale},
                      {3, 0.6 * kWideScale, 0.3 * kWideScale},
                      {4, 0.3 * kWideScale, 0.6 * kWideScale},
                      {12, 0.6, 0.6 * kWideScale}};
    Player player(kWideScreen);
    player.enter("Phase_3_2");
    for (const auto& each : after400ms) {
        player.tap(player.where(numbered(kCartObject, each.number)));
        player.pause(0.367);
        EXPECT_NEAR(magnification(player, numbered(kCartObject, each.number)), each.object, 0.01) << each.number;
        EXPECT_NEAR(magnification(player, numbered(kCartName, each.number)), each.name, 0.01) << each.number;
    }
}

TEST(Chapter1Search, FiveHintsAVisitEachMarkTheFirstObjectStillHidden) {
    Player player;
    player.run("enter Phase_2; tap 780 423; tap 115 535");
    for (int left = 4; left >= 0; --left) {
        EXPECT_THAT(player.tap(kHintButton),
                    ElementsAre("log Get_isHint_Click....", "flush", kStop, "effect Hints.mp3"));
        EXPECT_EQ(player.hintCount(), std::to_string(left));
        EXPECT_EQ(player.get("get_Hints"), left);
        if (left == 3) player.tap({965, 450});
    }
    EXPECT_THAT(player.tap(kHintButton), ElementsAre("log Get_isHint_Click....", "log Out_oF_Hints"));
    EXPECT_THAT(player.nodes(kHintMarker),
                ElementsAre(isAt(965, 450), isAt(965, 450), isAt(585, 385), isAt(585, 385), isAt(585, 385)));

    player.enter("Phase_2");
    EXPECT_EQ(player.hintCount(), "5");
}

TEST(Chapter1Search, AHintAfterTheLastFindIsSpentOnNothing) {
    Player player;
    player.enter("Phase_3_2");
    findAll(player, kCartObject);
    EXPECT_THAT(player.tap(kHintButton),
                ElementsAre("log Get_isHint_Click....", "flush", kStop, kClick, "log no hint"));
    EXPECT_EQ(player.hintCount(), "4");
    EXPECT_THAT(player.nodes(kHintMarker), IsEmpty());
}

TEST(Chapter1Search, TheEvidenceComesOnceTwoSecondsAfterTheLastFindAndGrowsDuringTheFade) {
    const struct {
        std::string place, objects, prize, ending;
        double prizeSize;
    } searches[] = {
        {"Phase_2", kDumpObject, "Phase_2_panal_obj.png",
         "log GET_LEVEL_NO===2; " + mapOpens(2) + "replace Main_Level_1 5; ", 1.3},
        {"Phase_3_2", kCartObject, kSticker,
         "log Phase_3_Get_Hint_2===3; " + yardOpens(1, 3) + "replace Phase_3 5; ad hide; ", 1.3 * kWideScale}};
    for (const auto& each : searches) {
        SCOPED_TRACE(each.place);
        Player player(kWideScreen);
        player.enter(each.place);
        findAll(player, each.objects);
        player.pause(1);
        EXPECT_THAT(player.tap(kBareGround), Contains("log you win......"));
        EXPECT_THAT(player.run("wait 0.9"), IsEmpty());
        EXPECT_EQ(told(player.run("wait 0.05")), "log Evidance_Find....; " + each.ending);

        EXPECT_EQ(told(player.run("wait 1.2; tap 471 365; wait 3")), "");
        EXPECT_THAT(player.node(each.prize), isAt(471, 365));
        EXPECT_NEAR(magnification(player, each.prize), each.prizeSize, 0.01);
        for (const char* shown : {"Evidance_img.png", "Final_Panal_Bg.png", "evidance_find_plist.plist"})
            EXPECT_TRUE(player.sees(shown)) << shown;
        for (const char* gone : {"Hidden_object_panal.png", "hint.png"}) EXPECT_FALSE(player.sees(gone)) << gone;
        EXPECT_EQ(player.hintCount(), "");
    }
}

TEST(Chapter1Search, TheDumpJustSolvedShowsItsHookAndNoHintsAndLaterIsANewSearch) {
    Player player({{kLevel, 2}});
    player.run("enter Phase_2; wait 1.5");
    for (int number = 1; number <= 12; ++number)
        EXPECT_FALSE(player.sees(numbered(kDumpObject, number)) || player.sees(numbered(kDumpName, number)));
    EXPECT_THAT(player.node("Phase_2_panal_obj.png"), AllOf(Truly(isSeen), isAt(265, 45)));
    EXPECT_TRUE(player.sees("Final_Panal_Bg.png"));
    EXPECT_FALSE(player.sees("Hidden_object_panal.png"));
    EXPECT_EQ(player.hintCount(), "0");
    EXPECT_THAT(player.tap(kHintButton), Contains("log Out_oF_Hints"));
    EXPECT_EQ(told(player.tap({780, 423})), kMisses) << "not even on the very point where an object lay";

    player.run("set GET_LEVEL_NO 3; enter Phase_2");
    EXPECT_TRUE(player.sees(numbered(kDumpObject, 1)));
    EXPECT_EQ(player.hintCount(), "5");
}

// The stable yard

TEST(Chapter1Yard, ShowsWhatTheCloseUpsHaveBrought) {
    const struct {
        int horse, cart, horseVisited, cartVisited;
        bool ladder, sticker;
        int level;
    } states[] = {{1, 0, 0, 0, false, false, 2},
                  {1, 2, 0, 1, false, false, 2},
                  {1, 3, 0, 1, false, true, 2},
                  {2, 2, 1, 1, true, false, 3},
                  {2, 3, 1, 1, true, true, 3}};
    for (const auto& each : states) {
        SCOPED_TRACE(Message() << "horse " << each.horse << ", cart " << each.cart);
        Player player({{kLevel, 2},
                       {"Phase_3_Get_Hint_1", each.horse},
                       {"Phase_3_Get_Hint_2", each.cart},
                       {"Phase_3_Done_Task_1", each.horseVisited},
                       {"Phase_3_Done_Task_2", each.cartVisited}});
        player.enter("Phase_3");
        EXPECT_EQ(player.sees(kHook), !each.ladder);
        EXPECT_EQ(player.sees(kLadder), each.ladder);
        EXPECT_EQ(player.sees(kSticker), each.sticker);
        EXPECT_EQ(player.node(kMarker, 0).visible, !each.sticker);
        EXPECT_EQ(player.node(kMarker, 1).visible, !each.ladder);
        EXPECT_EQ(player.get(kLevel), each.level);
        EXPECT_EQ(told(player.tap(kHorse)).empty(), each.ladder);
        player.enter("Phase_3");
        EXPECT_EQ(told(player.tap(kCart)).empty(), each.sticker);
    }
}

TEST(Chapter1Yard, TheClockCountsDownPulsesPointsAtTheCartAndStartsAgain) {
    Player player(kWideScreen);
    player.enter("Phase_3");
    Lines countdown;
    for (int left = 59; left >= 0; --left) countdown.push_back("log Time " + std::to_string(left) + "===");
    countdown.push_back("log time_complite....");

    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(player.run("wait 17.9"), ElementsAreArray(countdown.begin(), countdown.end() - 2));
        EXPECT_THAT(player.run("wait 0.1"), ElementsAreArray(countdown.end() - 2, countdown.end()));
        EXPECT_EQ(told(player.run("wait 3.9; tap 905 50")), "") << "it is still pulsing";
        EXPECT_EQ(told(player.run("wait 0.1; tap 905 50; tap 905 50")), "log tool_1; ");
    }
    player.pause(1);
    EXPECT_THAT(player.nodes(kFlyingHint), ElementsAre(isAt(296, 172), isAt(296, 172)));
}

TEST(Chapter1Yard, WithTheCaseClosedTheClockIsReadyAtOnceAndAlwaysPointsBack) {
    Player player(kWideScreen);
    player.run("set Phase_3_Get_Hint_1 2; set Phase_3_Done_Task_1 1; set Phase_3_Done_Task_2 1; enter Phase_3");
    player.pause(1.3);
    EXPECT_EQ(told(player.tap(kClock)), "log Go to back....; ");
    EXPECT_EQ(told(player.tap(kClock)), "") << "it is still bouncing";
    EXPECT_EQ(told(player.run("wait 0.4; tap 905 50")), "log Go to back....; ");
    EXPECT_THAT(player.run("wait 30"), IsEmpty());
    EXPECT_THAT(player.nodes(kFlyingHint), ElementsAre(isAt(140, 620), isAt(140, 620)));
    EXPECT_NEAR(magnification(player, kClockFace), 1, 0.01);
}

TEST(Chapter1Horse, TheHookLetGoComesBackALittleToTheRightAndFollowsTheNextDrag) {
    Player player;
    player.enter("Phase_3_1");
    player.drag({800, 400}, {305, 200});
    EXPECT_THAT(player.node(kHook), AllOf(Truly(isSeen), isAt(512, 45)));
    player.drag({800, 400}, {512, 45});
    EXPECT_THAT(player.node(kHook), isAt(532, 45)) << "a touch that ends on the hook takes it up too";
    player.run("down 800 400; move 700 500");
    EXPECT_THAT(player.node(kHook), isAt(700, 500));
    player.run("up 700 500");
    EXPECT_THAT(player.node(kHook), isAt(532, 45));
}

TEST(Chapter1Horse, TheHookSwingsOnTheHorseAndThenTheLadderGrowsInTheFrame) {
    Player player(kWideScreen);
    player.run("enter Phase_3_1; down 512 45; move 305 200; wait 3.4");
    EXPECT_THAT(player.nodes(kHook), ElementsAre(Not(Truly(isSeen)), AllOf(Truly(isSeen), isAt(331, 183))));
    EXPECT_TRUE(player.sees("Pahse_3_use_stilelage.png"));
    EXPECT_FALSE(player.sees(kLadder));

    EXPECT_EQ(told(player.run("up 305 200; down 305 200; move 300 200; up 300 200; wait 1.4")), "");
    EXPECT_FALSE(player.sees(kHook) || player.sees("Pahse_3_use_stilelage.png"));
    EXPECT_NEAR(magnification(player, kLadder), 1.3, 0.01);
}

// The apple tree

TEST(Chapter1AppleTree, TheBirdLeavesWithTheAppleAndTheHandleIsDraggedToTheDoor) {
    Player player(kWideScreen);
    player.enter("Phase_4");
    EXPECT_EQ(told(player.drag(kHandleSlot, kKeyhole)), "") << "the bird still has it";

    player.run("tap 741 542; wait 3");
    EXPECT_THAT(player.node(kApple), isAt(1577, 322));
    EXPECT_THAT(player.node("Bird_11.png"), isAt(2000, 487));
    EXPECT_FALSE(player.sees("Bird_apple_door_henda.png") || player.sees(kMarker));
    EXPECT_NEAR(magnification(player, kHandle), 2, 0.01);

    player.drag(kHandleSlot, {600, 400});
    EXPECT_THAT(player.node(kHandle), isAt(270, 50));
    // Still taken up, it follows a drag from anywhere, and stays in the keyhole that it passes.
    player.run("down 800 600; move 20 220; move 500 500; up 500 500");
    EXPECT_EQ(told(player.drag({35, 225}, {600, 400})), "");
    EXPECT_THAT(player.node(kHandle), isAt(35, 225));
    EXPECT_EQ(player.get(kLevel), 4);
}

TEST(Chapter1AppleTree, TheAppleCaughtInFlightDoesNotTakeTheHandleOutOfTheDoor) {
    Player player;
    player.run("enter Phase_4; tap 741 542");
    player.drag(kHandleSlot, kKeyhole);
    EXPECT_EQ(told(player.tap(player.where(kApple))), kClicks + "log Phase_4_Done_Task===2; ");
    EXPECT_EQ(player.get("Phase_4_Done_Task"), 2);
}

TEST(Chapter1AppleTree, LeftHalfwayTheAppleWaitsOnThePanelAndOnceSolvedAllIsGone) {
    Player player({{"Phase_4_Done_Task", 1}});
    player.enter("Phase_4");
    EXPECT_THAT(player.node(kApple), isAt(275, 50));
    EXPECT_TRUE(player.sees("Bird_11.png") && player.sees("Bird_apple_door_henda.png"));
    EXPECT_FALSE(player.sees(kHandle) || player.sees(kMarker));
    player.tap({275, 50});
    player.drag(kHandleSlot, kKeyhole);
    EXPECT_EQ(player.get("Phase_4_Done_Task"), 2);

    player.enter("Phase_4");
    for (const std::string& gone : Lines{kApple, kHandle, kMarker, "Bird_11.png", "Bird_apple_door_henda.png"})
        EXPECT_FALSE(player.sees(gone)) << gone;
    EXPECT_EQ(told(player.run("tap 741 542; tap 270 50")), "");
}

TEST(Chapter1AppleTree, ItsQuickClockPointsAtTheAppleThenTheHandleThenTheWayBack) {
    const struct {
        Spot target;
        bool startsAgain;
    } hints[] = {{{741, 542}, true}, {kHandleSlot, true}, {{140, 610}, false}};
    for (int task = 0; task < 3; ++task) {
        SCOPED_TRACE(task);
        Player player(kWideScreen);
        player.set("Phase_4_Done_Task", task);
        player.enter("Phase_4");
        EXPECT_THAT(player.run("wait 6"), Contains("log time_complite...."));
        player.run("wait 4; tap 905 50");
        EXPECT_THAT(player.nodes(kFlyingHint), IsEmpty()) << "its hand has not gone round yet";

        EXPECT_EQ(told(player.run("wait 0.1; tap 905 50")), "");
        EXPECT_EQ(player.run("wait 11").size(), hints[task].startsAgain ? 61 : 0);
        EXPECT_THAT(player.nodes(kFlyingHint), ElementsAre(isAt(hints[task].target.x, hints[task].target.y)));
        if (!hints[task].startsAgain) {
            EXPECT_NEAR(magnification(player, kClockFace), kWideScale, 0.01);
        }
    }
}

// The seal

TEST(Chapter1Seal, OpensBehindACoverWithACaptionAndIsDeafForFourSeconds) {
    Player player;
    player.enter("Phase_5");
    const double fullHeight = player.device.stage.assets.image("text_4.png")->size.height;
    EXPECT_EQ(player.node("text_4.png").height, 0);
    player.pause(1.983);
    EXPECT_NEAR(player.node("text_4.png").height, fullHeight, 0.1);
    player.pause(1.1);
    EXPECT_EQ(player.node("text_4.png").height, 0);

    EXPECT_THAT(player.run("wait 0.8; tap 296 700; tap 115 50"), IsEmpty());
    EXPECT_TRUE(player.sees("blank_level.png"));
    EXPECT_THAT(player.run("wait 0.05; tap 600 750"), ElementsAre("log Point(POSX*600.000000,POSY*750.000000);"));
    EXPECT_FALSE(player.sees("blank_level.png"));
    EXPECT_THAT(player.nodes(kSpark), SizeIs(1));
}

TEST(Chapter1Seal, APieceSnapsOnlyToItsOwnPlaceAndThenStaysThere) {
    const std::string piece = numbered(kPiece, 1);
    Player player;
    player.run("enter Phase_5; wait 4");
    EXPECT_THAT(player.run("down 128 597; move 321 233"), ElementsAre(kStop, kClick));
    EXPECT_EQ(player.nodes().back().file, piece) << "a held piece passes over everything";
    player.run("up 321 233");
    player.drag({600, 750}, {697, 571});
    EXPECT_THAT(player.node(piece), AllOf(isAt(127.63, 596.65), Field(&NodeInfo::z, 10)));

    player.drag({128, 597}, {740, 610});
    EXPECT_EQ(told(player.drag({740, 610}, {900, 750})), "");
    EXPECT_THAT(player.node(piece), AllOf(isAt(696.7, 570.69), Field(&NodeInfo::z, 10)));
}

TEST(Chapter1Seal, TheMiddlePieceIsSmallOnThePanelAndTheOneHintMarksIt) {
    const std::string piece = numbered(kPiece, 5);
    Player player(kWideScreen);
    player.run("enter Phase_5; wait 4");
    EXPECT_EQ(told(player.tap({115, 50})), "stop-effects; " + kClicks);
    EXPECT_EQ(told(player.tap({115, 50})), "");
    EXPECT_THAT(player.nodes(kHintMarker), ElementsAre(isAt(280.38, 45.56)));
    EXPECT_EQ(player.node("hint.png").opacity, 200);

    EXPECT_TRUE(player.sees(kMarker));
    player.run("down 280 45");
    EXPECT_NEAR(magnification(player, piece), 1, 0.01);
    player.run("move 900 60; up 900 60");
    EXPECT_NEAR(magnification(player, piece), 0.2, 0.01);
    EXPECT_FALSE(player.sees(kMarker));
    player.drag({280, 45}, {510, 434});
    EXPECT_NEAR(magnification(player, piece), 1, 0.01);
}

TEST(Chapter1Seal, TheLastPieceMakesItWholeAndTheGateOpensOnce) {
    Player player({{kLevel, 4}});
    player.enter("Phase_5");
    assemble(player, kPiece);
    EXPECT_THAT(told(player.transcript), EndsWith("log level_complite=1; log GET_LEVEL_NO===5; "));
    EXPECT_TRUE(player.sees("cline_3.png") && player.sees("out_line_img.png"));
    for (int number = 1; number <= 9; ++number) EXPECT_FALSE(player.sees(numbered(kPiece, number)));

    EXPECT_EQ(told(player.run("wait 0.4; tap 600 750")), "log level_complite=1; log GET_LEVEL_NO===5; ");
    EXPECT_EQ(told(player.run("wait 0.1")), "effect Door open.mp3; " + music("BG_1.mp3") + "replace Phase_6 1; ");
    EXPECT_THAT(player.run("wait 3"), IsEmpty());
}

TEST(Chapter1Seal, APlayerWhoHasBeenBeyondTheGateSeesNothingOfIt) {
    Player player({{kLevel, 6}});
    player.enter("Phase_5");
    for (const std::string& file :
         Lines{"blank_level.png", "text_4.png", "cline_3.png", "out_line_img.png", numbered(kPiece, 5), kMarker})
        EXPECT_FALSE(player.sees(file)) << file;
}
