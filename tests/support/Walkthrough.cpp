#include "tests/support/Walkthrough.h"

#include "app/state/Progress.h"

namespace test {
namespace {

using namespace game;

// Arrows need a moment to grow, and flights to land.
void leaveBy(Player& player, const std::string& arrow) {
    player.pause(1.2);
    player.tap(player.where(arrow));
}

void awaitSceneChange(Player& player) {
    for (int waits = 0; waits < 60 && !player.device.stage.isChangingScene(); ++waits) player.pause(0.1);
}

void searchInTwoWaves(Player& player, const std::string& pattern, Spot prize, const std::string& arrow) {
    if (!player.sees("Final_Panal_Bg.png")) {
        findAll(player, pattern);
        player.pause(2.2);
        player.tap(prize);
    }
    if (!player.device.stage.isChangingScene()) leaveBy(player, arrow);
}

void playLodgeDoor(Player& player) {
    const std::string key = "Class_2_lvl_2_find_key.png";
    player.pause(1.4);
    if (Sceane_2_lvl_2_Done_Task_1 == 0) {
        player.tap({284, 405});
        player.pause(1.1);
    }
    if (Sceane_2_lvl_2_Done_Task_1 < 3 && Sceane_2_lvl_2_Get_Hint_1 < 3) return void(player.tap({172, 333}));
    if (Sceane_2_lvl_2_Done_Task_1 == 1) {
        player.drag({270, 45}, {532, 549});
        player.pause(0.6);
    }
    if (player.sees(key)) player.drag(player.where(key), {532, 549});
    leaveBy(player, "Hint_arrow_left.png");
}

void playHall(Player& player) {
    player.pause(0.3);
    if (Sceane_4_lvl_7_Task == 2) return void(player.tap({310, 500}));
    if (Sceane_4_lvl_6_Task == 2) return void(player.drag({276, 53}, {205, 365}));
    player.drag({260, 45}, {528, 457});
    player.tap({519, 478});
}

void playIdol(Player& player) {
    // Of the two sprites of the first half, the second is the socket.
    for (const char* half : {"Sceane_4_lvl_2_dimnd_part_1.png", "Sceane_4_lvl_2_dimnd_part_2.png"})
        player.drag(player.where(half), {367, 429});
    player.tap({700, 600});
    player.tap({506, 145});
    leaveBy(player, "Hint_arrow_left.png");
}

void playChasm(Player& player) {
    if (Sceane_4_lvl_5_Task_2 == 0) {
        player.tap({300, 337});
        player.tap({67, 304});
        for (const Spot plank : {Spot{487, 45}, {610, 45}}) player.drag(plank, {408, 348});
    }
    if (Sceane_4_lvl_5_Task_2 == 1)
        for (const Spot sign : {Spot{261, 52}, {330, 50}, {395, 50}}) player.drag(sign, {50, 424});
    player.tap({49, 737});
    leaveBy(player, "Hint_arrow_up.png");
}

void playOssuary(Player& player) {
    player.tap(kCentre);
    for (const Spot tool : {Spot{285, 50}, {460, 50}}) player.drag(tool, {538, 338});
    player.tap({516, 266});
    player.tap({906, 190});
    leaveBy(player, "Hint_arrow_left.png");
}

using Play = void (*)(Player&);
const std::string kLeft = "Hint_arrow_left.png", kRight = "Hint_arrow_right.png", kUp = "Hint_arrow_up.png";

// clang-format off
const std::map<std::string, Play> kPlays{
    {"HelloWorld", [](Player& p) { p.run("wait 2.6; tap 592 280"); }},
    {"Story_Level", [](Player& p) { p.tap({950, 55}); }},
    {"Main_Level_1", [](Player& p) { p.tap(p.where("hidden_img.png", std::min<int>(Get_Level_No, 4) - 1)); }},
    {"Phase_2", [](Player& p) { findAll(p, "Phase_2_Findin_object_%d.png"); }},
    {"Phase_3", [](Player& p) {
        p.tap(Phase_3_Get_Hint_2 < 3 ? Spot{296, 172} : Phase_3_Done_Task_1 == 0 ? Spot{828, 185} : Spot{140, 600});
    }},
    {"Phase_3_2", [](Player& p) { findAll(p, "Phase_4_Finding_obj_%d.png"); }},
    {"Phase_3_1", [](Player& p) { p.drag({512, 45}, {305, 200}); }},
    {"Phase_4", [](Player& p) {
        p.tap(p.where("Phase_5_apple.png"));
        p.drag({270, 50}, {20, 220});
        p.tap({140, 590});
    }},
    {"Phase_5", [](Player& p) { if (Get_Level_No < kGraveyardSearched) assemble(p, "Puz_Stker_%d.png"); }},
    {"Phase_6", [](Player& p) { p.tap({256, 310}); }},

    {"Sceane_2_lvl_1", [](Player& p) { searchInTwoWaves(p, "Class_2_lvl_1_obj_%d.png", {471, 365}, kLeft); }},
    {"Sceane_2_lvl_2", playLodgeDoor},
    {"Sceane_2_lvl_2_1", [](Player& p) {
        for (int taps = 0; taps < 5; ++taps) p.tap({183, 418});
        p.run("tap 251 405; wait 0.6; tap 40 620");
    }},
    {"Sceane_2_lvl_3_1", [](Player& p) {
        for (int taps = 0; taps < 5; ++taps) p.tap({747, 155});
        p.tap({650, 100});
        leaveBy(p, "Hint_back_Down_btn.png");
    }},
    {"Sceane_2_lvl_4", [](Player& p) { searchInTwoWaves(p, "Class_2_lvl_4_find_obj_%d.png", kCentre, kRight); }},
    {"Sceane_2_lvl_5", [](Player& p) {
        p.drag({381, 54}, {53, 441});
        p.tap({649, 265});
        if (!p.device.stage.isChangingScene()) leaveBy(p, "Hint_arrow_down.png");
    }},
    {"Sceane_2_lvl_5_1", [](Player& p) {
        p.run("tap 291 50; tap 282 588; tap 305 479");
        leaveBy(p, kUp);
    }},
    {"Sceane_2_lvl_6", [](Player& p) { leaveBy(p, kUp); }},

    {"Sceane_3_lvl_1", [](Player& p) { searchInTwoWaves(p, "Scene_3_object_%d.png", kCentre, kRight); }},
    {"Sceane_3_lvl_2", [](Player& p) {
        if (Sceane_3_lvl_2_1_Task < 2) return void(p.tap({452, 238}));
        p.tap({689, 425});
        leaveBy(p, kLeft);
    }},
    {"Sceane_3_lvl_2_1", [](Player& p) {
        assemble(p, "Scene_3_lvl_2_horse_prt_%d.png");
        p.drag({270, 45}, {552, 430});
        leaveBy(p, "Hint_back_Down_btn.png");
    }},
    {"Sceane_3_lvl_3", [](Player& p) {
        if (Sceane_3_lvl_3_1_Task == 0) return void(p.tap({40, 130}));
        p.drag({377, 48}, {966, 160});
        p.run("tap 924 162; wait 1.1");
        scrub(p, {281, 40}, {766, 448}, 51);
        leaveBy(p, kRight);
    }},
    {"Sceane_3_lvl_3_1", [](Player& p) { searchInTwoWaves(p, "Scene_3_lvl_3_jwl_%d.png", {471, 365}, kLeft); }},
    {"Sceane_3_lvl_4", [](Player& p) {
        if (Sceane_3_lvl_5_Task == kDone) return void(p.drag({285, 50}, {582, 459}));
        scrub(p, {285, 50}, {587, 419}, 255);
        p.tap({134, 606});
    }},
    {"Sceane_3_lvl_5", [](Player& p) { assemble(p, "Scene_3_lvl_5_ax_prt_%d.png"); }},
    {"Sceane_3_lvl_6", [](Player& p) {
        p.tap({170, 522});
        leaveBy(p, kRight);
    }},

    {"Sceane_4_lvl_1", [](Player& p) {
        p.pause(1.8);
        searchInTwoWaves(p, "Class_2_lvl_1_obj_%d.png", {471, 365}, kLeft);
    }},
    {"Sceane_4_lvl_1_1", playHall},
    {"Sceane_4_lvl_2", playIdol},
    {"Sceane_4_lvl_3", [](Player& p) {
        p.tap({725, 203});
        leaveBy(p, kLeft);
    }},
    {"Sceane_4_lvl_4", [](Player& p) {
        p.tap({374, 448});
        leaveBy(p, Sceane_4_lvl_4_Task == 2 ? kLeft : "Sceane_4_lvl_4_stiker.png");
    }},
    {"Sceane_4_lvl_4_1", [](Player& p) {
        assemble(p, "Sceane_4_lvl_4_pzl_%d.png");
        leaveBy(p, "Sceane_4_lvl_5_broom_1.png");
    }},
    {"Sceane_4_lvl_5", playChasm},
    {"Sceane_4_lvl_6", [](Player& p) {
        p.drag({270, 48}, {461, 389});
        p.run("tap 490 480; wait 0.5; tap 471 382");
        leaveBy(p, kLeft);
    }},
    {"Sceane_4_lvl_7", [](Player& p) {
        assemble(p, "Sceane_4_lvl_7_ax_prt_%d.png");
        leaveBy(p, "Sceane_4_lvl_7_ax.png");
    }},

    {"Sceane_5_lvl_1", [](Player& p) { leaveBy(p, kLeft); }},
    {"Sceane_5_lvl_1_1", [](Player& p) {
        p.drag({300, 50}, {711, 370});
        leaveBy(p, kLeft);
    }},
    {"Sceane_5_lvl_1_2", [](Player& p) {
        p.tap(kCentre);
        leaveBy(p, kLeft);
    }},
    {"Sceane_5_lvl_2", [](Player& p) { leaveBy(p, kLeft); }},
    {"Sceane_5_lvl_2_1", [](Player& p) {
        p.drag({264, 52}, {539, 344});
        leaveBy(p, kLeft);
    }},
    {"Sceane_5_lvl_3", playOssuary},
    {"Sceane_5_lvl_4", [](Player& p) {
        p.tap({186, 260});
        p.drag({290, 51}, {356, 628});
        leaveBy(p, kLeft);
    }},
    {"Sceane_5_lvl_5", [](Player& p) {
        p.run("tap 512 50; wait 3");
        leaveBy(p, kLeft);
    }},
};
// clang-format on

}  // namespace

void findAll(Player& player, const std::string& pattern) {
    // An object is drawn before its icon.
    for (int number = 1; !player.nodes(numbered(pattern, number)).empty(); ++number)
        player.tap(player.where(numbered(pattern, number)));
}

void assemble(Player& player, const std::string& pattern) {
    player.pause(4.1);
    const size_t pieces = player.nodes("hidden_img.png").size();
    for (size_t index = 0; index < pieces; ++index)
        player.drag(player.where(numbered(pattern, index + 1)), player.where("hidden_img.png", index));
}

void scrub(Player& player, Spot tool, Spot obstacle, int moves) {
    const auto point = [](double x, double y) { return std::to_string(x) + ' ' + std::to_string(y); };
    player.run("down " + point(tool.x, tool.y));
    for (int move = 0; move < moves; ++move) player.run("move " + point(obstacle.x + move % 2 * 10, obstacle.y));
    player.run("up " + point(obstacle.x, obstacle.y));
}

void playScene(Player& player) {
    kPlays.at(player.settle())(player);
    awaitSceneChange(player);
    player.settle();
}

void playUntil(Player& player, const std::string& sceneClass) {
    constexpr int kMostScenes = 100;
    for (int played = 0; player.settle() != sceneClass; ++played) {
        if (played == kMostScenes) throw std::runtime_error("stuck in " + player.scene() + " short of " + sceneClass);
        playScene(player);
    }
}

}  // namespace test
