/*
 * Plays the game by touch, one scene at a time. playUntil repeats playScene, which looks up the
 * running scene's class in kPlays and calls its play. A play reads the save through isFinished and
 * solve, so it passes over puzzles already finished. It need not finish its scene: it may do one
 * step and return, and when the same scene comes round again the save leads it to the next step.
 * Touch points are fixed numbers or come from where, which throws if the picture is not there.
 */
#include "tests/support/Walkthrough.h"

#include "app/state/Progress.h"
#include "levels/chapter1/Phase_3.h"
#include "levels/chapter2/Sceane_2_lvl_2.h"
#include "levels/chapter3/Sceane_3_lvl_2_1.h"
#include "levels/chapter4/Sceane_4_lvl_4_1.h"
#include "levels/chapter4/Sceane_4_lvl_6.h"
#include "levels/chapter4/Sceane_4_lvl_7.h"

namespace test {
namespace {

using namespace game;

// What the save says of a puzzle: it is finished once its key has reached this value.
struct Finished {
    const Progress& progress;
    int value;
};

// Several entries may share a key at different values. With Sceane_2_lvl_2_Done_Task_2 at 2 the
// handle is on but the door is not open: kLodgeHandleFitted passes (2 >= 2) and kLodgeDoorOpen
// fails (2 >= 3). At 3 both pass.
bool isFinished(Player& player, const Finished& puzzle) {
    return player.get(puzzle.progress.key) >= puzzle.value;
}

// This player plays a puzzle only while the save does not call it finished. Where a room asks for a finished puzzle
// all the same, the player gets no further, and playUntil says where it is stuck.
void solve(Player& player, const Finished& puzzle, const std::function<void()>& moves) {
    if (!isFinished(player, puzzle)) moves();
}

// The searches.
const Finished kDumpSearched{Get_Level_No, kCase2Open}, kCartSearched{Phase_3_Get_Hint_2, Phase_3::kCartSearched},
    kGraveyardSearched{Get_Level_No, game::kGraveyardSearched}, kBoatyardSearched{Sceane_2_lvl_4_Task, kDone},
    kLandingSearched{Sceane_3_lvl_1_Task, kDone}, kJewelBoxSearched{Sceane_3_lvl_3_1_Task, kDone},
    kDarkHallSearched{Sceane_4_lvl_1_Task, kDone};
// The jigsaws.
const Finished kSealAssembled{Get_Level_No, kGateOpen},
    kHorseAssembled{Sceane_3_lvl_2_1_Task, Sceane_3_lvl_2_1::kAssembled},
    kForgeAxeAssembled{Sceane_3_lvl_5_Task, kDone},
    kPictureAssembled{Sceane_4_lvl_4_1_Task, Sceane_4_lvl_4_1::kAssembled},
    kArmouryAxeAssembled{Sceane_4_lvl_7_Task, Sceane_4_lvl_7::kAssembled};
// What is wiped away, or rummaged through.
const Finished kNetSwept{Sceane_3_lvl_3_Done_Task_1, kDone}, kRopeCut{Sceane_3_lvl_4_Done_Task_1, kDone},
    kPotKeyFound{Sceane_2_lvl_2_Get_Hint_1, Sceane_2_lvl_2::kKeyFound},
    kStonesLadderTaken{Sceane_2_lvl_3_1_Task, kDone};
// The items put in their places to open the way.
const Finished kGateHandleFitted{Phase_4_Done_Task, 2}, kLodgeHandleFitted{Sceane_2_lvl_2_Done_Task_2, 2},
    kLodgeDoorOpen{Sceane_2_lvl_2_Done_Task_2, 3}, kGranaryRopeCut{Sceane_2_lvl_5_Task, 1},
    kFittingOnHorse{Sceane_3_lvl_2_1_Task, Sceane_3_lvl_2_1::kFitted}, kJewelInSafe{Sceane_3_lvl_3_Get_Hint_2, kDone},
    kFirstDoorOpen{Sceane_4_lvl_1_1_Hint_1, 2}, kSecondDoorOpen{Sceane_4_lvl_1_1_Hint_2, kDone},
    kBroomAtHeap{Sceane_4_lvl_6_Task, Sceane_4_lvl_6::kBroomPlaced}, kChapelDoorBroken{Sceane_5_lvl_1_1_Task, kDone},
    kChiselInBox{Sceane_5_lvl_3_Task_1, 1}, kHammerInBox{Sceane_5_lvl_3_Task_2, 1},
    kSkullInNiche{Sceane_5_lvl_4_Task, 2};
const Finished kHalvesSeated[] = {{Sceane_4_lvl_2_Task_1, 2}, {Sceane_4_lvl_2_Task_2, 2}};
const Finished kPlanksLaid[] = {{Sceane_4_lvl_5_Hint_1, 3}, {Sceane_4_lvl_5_Hint_2, 2}};
// The first two signs share their keys with the planks, one value higher: Sceane_4_lvl_5_Hint_1 is
// 3 with the plank laid and 4 with the sign set. A save at 4 therefore counts the plank as laid
// too. The third key goes on to 3 for kGateOpened.
const Finished kSignsSet[] = {{Sceane_4_lvl_5_Hint_1, 4}, {Sceane_4_lvl_5_Hint_2, 3}, {Sceane_4_lvl_5_Task_1, 2}};
// Single taps, which this player does not make twice either.
const Finished kGateOpened{Sceane_4_lvl_5_Task_1, 3}, kLadderTaken{Sceane_2_lvl_2_Done_Task_1, 1},
    kPortcullisRaised{Sceane_3_lvl_2_Done_Task_2, kDone}, kStoreroomSignTaken{Sceane_4_lvl_4_Task, 2},
    kLoftKeyTaken{Sceane_4_lvl_6_Task, Sceane_4_lvl_6::kKeyTaken}, kHorseVisited{Phase_3_Done_Task_1, kDone},
    kArmouryAxeTaken{Sceane_4_lvl_7_Task, Sceane_4_lvl_7::kAxeTaken};

// Arrows need a moment to grow, and flights to land.
void leaveBy(Player& player, const std::string& arrow) {
    player.pause(1.2);
    player.tap(player.where(arrow));
}

void awaitSceneChange(Player& player) {
    // At most 60 waits of 0.1, about 6 seconds. Running out is no error here: playUntil then plays
    // whichever scene is running, which plays that take several rounds rely on.
    for (int waits = 0; waits < 60 && !player.device.stage.isChangingScene(); ++waits) player.pause(0.1);
}

void searchInTwoWaves(Player& player, const Finished& searched, const std::string& pattern, Spot prize,
                      const std::string& arrow) {
    solve(player, searched, [&] {
        findAll(player, pattern);
        player.pause(2.2);
        player.tap(prize);
    });
    // The tap on the prize may already have started the change. The arrow is needed when it has
    // not, or when the search was finished before.
    if (!player.device.stage.isChangingScene()) leaveBy(player, arrow);
}

void playLodgeDoor(Player& player) {
    const std::string key = "Class_2_lvl_2_find_key.png";
    constexpr Spot kLock{532, 549};
    player.pause(1.4);
    solve(player, kLadderTaken, [&] {
        player.tap({284, 405});
        player.pause(1.1);
    });
    // The pot key is found in another scene, so this tap ends the round, and the drags wait for a
    // round in which kPotKeyFound holds. An open door needs no key, hence the second test.
    if (!isFinished(player, kPotKeyFound) && !isFinished(player, kLodgeDoorOpen)) return void(player.tap({172, 333}));
    // Handle first, then key: both are dropped on the lock and are recorded under the same
    // progress key, as 2 and then 3.
    solve(player, kLodgeHandleFitted, [&] {
        player.drag({270, 45}, kLock);
        player.pause(0.6);
    });
    solve(player, kLodgeDoorOpen, [&] { player.drag(player.where(key), kLock); });
    leaveBy(player, "Hint_arrow_left.png");
}

void playHall(Player& player) {
    player.pause(0.3);
    // The latest stage is tested first, because a save with the axe may well pass the loft key
    // test too, and the player would then be sent to the second door again.
    if (isFinished(player, kArmouryAxeTaken)) return void(player.tap({310, 500}));
    if (isFinished(player, kLoftKeyTaken)) {
        // Opening the door and going through it are two rounds: this one ends at the drag, and the
        // next finds the door open, pauses and taps.
        if (!isFinished(player, kSecondDoorOpen)) return void(player.drag({276, 53}, {205, 365}));
        player.pause(1.2);
        return void(player.tap({209, 380}));
    }
    solve(player, kFirstDoorOpen, [&] { player.drag({260, 45}, {528, 457}); });
    player.tap({519, 478});
}

void playIdol(Player& player) {
    // Of the two sprites of the first half, the second is the socket.
    const std::string halves[] = {"Sceane_4_lvl_2_dimnd_part_1.png", "Sceane_4_lvl_2_dimnd_part_2.png"};
    // where takes its default index 0, which for the first half is the loose piece and not the
    // socket. Both halves are dropped on the same point.
    for (int half = 0; half < 2; ++half)
        solve(player, kHalvesSeated[half], [&] { player.drag(player.where(halves[half]), {367, 429}); });
    player.tap({700, 600});
    player.tap({506, 145});
    leaveBy(player, "Hint_arrow_left.png");
}

void playStoreroom(Player& player) {
    if (!isFinished(player, kPictureAssembled)) return leaveBy(player, "Sceane_4_lvl_4_stiker.png");
    solve(player, kStoreroomSignTaken, [&] { player.tap({374, 448}); });
    leaveBy(player, "Hint_arrow_left.png");
}

void playChasm(Player& player) {
    player.tap({300, 337});
    player.tap({67, 304});
    const Spot planks[] = {{487, 45}, {610, 45}};
    for (int plank = 0; plank < 2; ++plank)
        solve(player, kPlanksLaid[plank], [&] { player.drag(planks[plank], {408, 348}); });
    const Spot signs[] = {{261, 52}, {330, 50}, {395, 50}};
    // This must follow the planks: setting the first sign takes its key to 4, and solve would then
    // pass over the first plank, which asks for 3.
    for (int sign = 0; sign < 3; ++sign) solve(player, kSignsSet[sign], [&] { player.drag(signs[sign], {50, 424}); });
    solve(player, kGateOpened, [&] { player.tap({49, 737}); });
    leaveBy(player, "Hint_arrow_up.png");
}

void playOssuary(Player& player) {
    player.tap(kCentre);
    // Chisel and hammer go to the same point but have keys of their own, so a save with one of
    // them in the box leads to the other drag alone.
    solve(player, kChiselInBox, [&] { player.drag({285, 50}, {538, 338}); });
    solve(player, kHammerInBox, [&] { player.drag({460, 50}, {538, 338}); });
    player.tap({516, 266});
    player.tap({906, 190});
    leaveBy(player, "Hint_arrow_left.png");
}

using Play = void (*)(Player&);
const std::string kLeft = "Hint_arrow_left.png", kRight = "Hint_arrow_right.png", kUp = "Hint_arrow_up.png",
                  kBackDown = "Hint_back_Down_btn.png";

// clang-format off
const std::map<std::string, Play> kPlays{
    {"HelloWorld", [](Player& p) { p.run("wait 2.6; tap 592 280"); }},
    {"Story_Level", [](Player& p) { p.tap({950, 55}); }},
    {"Main_Level_1", [](Player& p) { p.tap(p.where("hidden_img.png", std::min<int>(Get_Level_No, 4) - 1)); }},
    {"Phase_2", [](Player& p) {
        // The search and the way out are two rounds. findAll ends the first; if the scene is still
        // running, the next round finds the search finished and taps on.
        if (isFinished(p, kDumpSearched)) return void(p.tap({140, 610}));
        findAll(p, "Phase_2_Findin_object_%d.png");
    }},
    {"Phase_3", [](Player& p) {
        if (!isFinished(p, kCartSearched)) return void(p.tap({296, 172}));
        // Until kHorseVisited holds the tap goes to 828 185, afterwards to 140 600, so the same
        // scene leads two ways in turn.
        p.tap(isFinished(p, kHorseVisited) ? Spot{140, 600} : Spot{828, 185});
    }},
    {"Phase_3_2", [](Player& p) { solve(p, kCartSearched, [&] { findAll(p, "Phase_4_Finding_obj_%d.png"); }); }},
    // The close-up records the ladder as soon as it opens; the hook is put on all the same, as a player would.
    {"Phase_3_1", [](Player& p) { p.drag({512, 45}, {305, 200}); }},
    {"Phase_4", [](Player& p) {
        // A player who left before the handle gives the apple again: a single tap that the room asks for anew.
        p.tap(p.where("Phase_5_apple.png"));
        solve(p, kGateHandleFitted, [&] { p.drag({270, 50}, {20, 220}); });
        p.tap({140, 590});
    }},
    {"Phase_5", [](Player& p) { solve(p, kSealAssembled, [&] { assemble(p, "Puz_Stker_%d.png"); }); }},
    {"Phase_6", [](Player& p) { p.tap({256, 310}); }},

    {"Sceane_2_lvl_1", [](Player& p) {
        searchInTwoWaves(p, kGraveyardSearched, "Class_2_lvl_1_obj_%d.png", {471, 365}, kLeft);
    }},
    {"Sceane_2_lvl_2", playLodgeDoor},
    {"Sceane_2_lvl_2_1", [](Player& p) {
        solve(p, kPotKeyFound, [&] {
            for (int taps = 0; taps < 5; ++taps) p.tap({183, 418});
            p.run("tap 251 405; wait 0.6");
        });
        p.tap({40, 620});
    }},
    {"Sceane_2_lvl_3_1", [](Player& p) {
        solve(p, kStonesLadderTaken, [&] {
            for (int taps = 0; taps < 5; ++taps) p.tap({747, 155});
            p.tap({650, 100});
        });
        leaveBy(p, kBackDown);
    }},
    {"Sceane_2_lvl_4", [](Player& p) {
        searchInTwoWaves(p, kBoatyardSearched, "Class_2_lvl_4_find_obj_%d.png", kCentre, kRight);
    }},
    {"Sceane_2_lvl_5", [](Player& p) {
        solve(p, kGranaryRopeCut, [&] { p.drag({381, 54}, {53, 441}); });
        p.tap({649, 265});
        if (!p.device.stage.isChangingScene()) leaveBy(p, "Hint_arrow_down.png");
    }},
    {"Sceane_2_lvl_5_1", [](Player& p) {
        p.run("tap 291 50; tap 282 588; tap 305 479");
        leaveBy(p, kUp);
    }},
    {"Sceane_2_lvl_6", [](Player& p) { leaveBy(p, kUp); }},

    {"Sceane_3_lvl_1", [](Player& p) { searchInTwoWaves(p, kLandingSearched, "Scene_3_object_%d.png", kCentre, kRight); }},
    {"Sceane_3_lvl_2", [](Player& p) {
        // Both horse puzzles are done in the close-up, so this tap comes first and the portcullis
        // waits until the fitting is on.
        if (!isFinished(p, kFittingOnHorse)) return void(p.tap({452, 238}));
        solve(p, kPortcullisRaised, [&] { p.tap({689, 425}); });
        leaveBy(p, kLeft);
    }},
    {"Sceane_3_lvl_2_1", [](Player& p) {
        p.pause(1.6);  // the close-up takes no touch at first
        solve(p, kHorseAssembled, [&] { assemble(p, "Scene_3_lvl_2_horse_prt_%d.png"); });
        solve(p, kFittingOnHorse, [&] { p.drag({270, 45}, {552, 430}); });
        leaveBy(p, kBackDown);
    }},
    {"Sceane_3_lvl_3", [](Player& p) {
        if (!isFinished(p, kJewelBoxSearched)) return void(p.tap({40, 130}));
        solve(p, kJewelInSafe, [&] { p.drag({377, 48}, {966, 160}); });
        p.run("tap 924 162; wait 1.1");
        solve(p, kNetSwept, [&] { scrub(p, {281, 40}, {766, 448}, 51); });
        leaveBy(p, kRight);
    }},
    {"Sceane_3_lvl_3_1", [](Player& p) {
        searchInTwoWaves(p, kJewelBoxSearched, "Scene_3_lvl_3_jwl_%d.png", {471, 365}, kLeft);
    }},
    {"Sceane_3_lvl_4", [](Player& p) {
        // Once the way is broken open, the axe is lifted again to go on: a single move that the room asks for anew.
        if (isFinished(p, kForgeAxeAssembled)) return void(p.drag({285, 50}, {582, 459}));
        solve(p, kRopeCut, [&] { scrub(p, {285, 50}, {587, 419}, 255); });
        p.tap({134, 606});
    }},
    {"Sceane_3_lvl_5", [](Player& p) {
        if (isFinished(p, kForgeAxeAssembled)) return void(p.run("wait 4.1; tap 985 660"));
        assemble(p, "Scene_3_lvl_5_ax_prt_%d.png");
    }},
    {"Sceane_3_lvl_6", [](Player& p) {
        p.tap({170, 522});
        leaveBy(p, kRight);
    }},

    {"Sceane_4_lvl_1", [](Player& p) {
        p.pause(1.8);
        // The pictures and the prize spot are those of Sceane_2_lvl_1, but kDarkHallSearched has a
        // key of its own, so finishing one search does not mark the other.
        searchInTwoWaves(p, kDarkHallSearched, "Class_2_lvl_1_obj_%d.png", {471, 365}, kLeft);
    }},
    {"Sceane_4_lvl_1_1", playHall},
    {"Sceane_4_lvl_2", playIdol},
    {"Sceane_4_lvl_3", [](Player& p) {
        p.tap({725, 203});
        leaveBy(p, kLeft);
    }},
    {"Sceane_4_lvl_4", playStoreroom},
    {"Sceane_4_lvl_4_1", [](Player& p) {
        p.pause(1.6);  // the close-up takes no touch at first
        // This is tested before assemble, so the round that puts the picture together leaves by
        // the broom, and later visits leave by the back button.
        if (isFinished(p, kPictureAssembled)) return leaveBy(p, kBackDown);
        assemble(p, "Sceane_4_lvl_4_pzl_%d.png");
        leaveBy(p, "Sceane_4_lvl_5_broom_1.png");
    }},
    {"Sceane_4_lvl_5", playChasm},
    {"Sceane_4_lvl_6", [](Player& p) {
        solve(p, kBroomAtHeap, [&] { p.drag({270, 48}, {461, 389}); });
        solve(p, kLoftKeyTaken, [&] { p.run("tap 490 480; wait 0.5; tap 471 382"); });
        leaveBy(p, kLeft);
    }},
    {"Sceane_4_lvl_7", [](Player& p) {
        p.pause(1.6);  // the close-up takes no touch at first
        solve(p, kArmouryAxeAssembled, [&] { assemble(p, "Sceane_4_lvl_7_ax_prt_%d.png"); });
        // This is read after the assembly: while the axe is whole but not taken, the way out is
        // the axe itself, and the back button serves once it is taken.
        if (isFinished(p, kArmouryAxeTaken)) return leaveBy(p, kBackDown);
        leaveBy(p, "Sceane_4_lvl_7_ax.png");
    }},

    {"Sceane_5_lvl_1", [](Player& p) { leaveBy(p, kLeft); }},
    {"Sceane_5_lvl_1_1", [](Player& p) {
        solve(p, kChapelDoorBroken, [&] { p.drag({300, 50}, {711, 370}); });
        leaveBy(p, kLeft);
    }},
    {"Sceane_5_lvl_1_2", [](Player& p) {
        p.tap(kCentre);
        leaveBy(p, kLeft);
    }},
    {"Sceane_5_lvl_2", [](Player& p) { leaveBy(p, kLeft); }},
    {"Sceane_5_lvl_2_1", [](Player& p) {
        // The basket is let down again on every visit: a single move that the room asks for anew.
        p.drag({264, 52}, {539, 344});
        leaveBy(p, kLeft);
    }},
    {"Sceane_5_lvl_3", playOssuary},
    {"Sceane_5_lvl_4", [](Player& p) {
        p.tap({186, 260});
        solve(p, kSkullInNiche, [&] { p.drag({290, 51}, {356, 628}); });
        leaveBy(p, kLeft);
    }},
    {"Sceane_5_lvl_5", [](Player& p) {
        p.run("tap 512 50; wait 3");
        leaveBy(p, kLeft);
    }},
};
// clang-format on

}  // namespace

// Numbers run from 1, and the first one with no node ends the search, so a gap would hide the
// rest. Nodes are listed afresh for each number, so an object that appears after an earlier tap is
// still found.
void findAll(Player& player, const std::string& pattern) {
    // An object is drawn before its icon.
    for (int number = 1; !player.nodes(numbered(pattern, number)).empty(); ++number)
        player.tap(player.where(numbered(pattern, number)));
}

void assemble(Player& player, const std::string& pattern) {
    player.pause(4.1);
    // The number of targets sets the number of drags. Pieces count from 1 and targets from 0, so
    // piece 3 goes to target 2. Each target is looked up again by index, so a drag must leave the
    // number and order of the targets as they are.
    const size_t pieces = player.nodes("hidden_img.png").size();
    for (size_t index = 0; index < pieces; ++index)
        player.drag(player.where(numbered(pattern, index + 1)), player.where("hidden_img.png", index));
}

void scrub(Player& player, Spot tool, Spot obstacle, int moves) {
    const auto point = [](double x, double y) { return std::to_string(x) + ' ' + std::to_string(y); };
    player.run("down " + point(tool.x, tool.y));
    // The touch stays down and swings 10 units to the right and back, so that the tool keeps
    // moving: for an obstacle at x 766 the moves go to 766, 776, 766 and so on.
    for (int move = 0; move < moves; ++move) player.run("move " + point(obstacle.x + move % 2 * 10, obstacle.y));
    player.run("up " + point(obstacle.x, obstacle.y));
}

void playScene(Player& player) {
    // at throws for a scene that has no play. settle comes first, so the name is that of the scene
    // that has arrived, not of one on its way out.
    kPlays.at(player.settle())(player);
    awaitSceneChange(player);
    player.settle();
}

void playUntil(Player& player, const std::string& sceneClass) {
    constexpr int kMostScenes = 100;
    for (int played = 0; player.settle() != sceneClass; ++played) {
        // The limit counts rounds, not different scenes, and is tested after the scene is: a goal
        // reached by round 100 still counts, and a further round is refused.
        if (played == kMostScenes) throw std::runtime_error("stuck in " + player.scene() + " short of " + sceneClass);
        playScene(player);
    }
}

}  // namespace test
