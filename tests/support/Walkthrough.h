// How to finish the game by touches alone, from wherever a saved game stands, without playing again any puzzle that
// the save records as finished.
#pragma once

#include "tests/support/Player.h"

namespace test {

// Does what there is to do in the running scene and goes on to the next.
void playScene(Player& player);
// Plays until `sceneClass` is running. Throws if the game does not get there.
void playUntil(Player& player, const std::string& sceneClass);

// Taps each object of a search in turn, and drags each piece of a jigsaw to its target.
void findAll(Player& player, const std::string& pattern);
void assemble(Player& player, const std::string& pattern);
// Drags a tool to an obstacle and rubs it for that many moves.
void scrub(Player& player, Spot tool, Spot obstacle, int moves);

}  // namespace test
