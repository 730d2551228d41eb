/*
 * Runs a command script against the headless game and prints the results. main takes the screen
 * size, save file and script source from the options and passes the chosen stream to play, which
 * launches the game and feeds it line by line. The first bad command ends the run with a usage
 * error.
 */
#include <fstream>
#include <iostream>

#include "host/CommandLine.h"
#include "host/Console.h"
#include "tools/replay/Replay.h"

namespace {

int play(std::istream& script, engine::Size size, const std::string& save) {
    replay::Replay game(size, save, [](const std::string& line) { std::cout << line << '\n'; });
    std::cout << "ok " << game.scene() << std::endl;
    int number = 1;
    // Blank and comment lines count too, so the number in an error matches the script file.
    for (std::string line; std::getline(script, line); ++number) {
        try {
            // std::endl flushes, so a program that sends commands through a pipe gets the reply,
            // and any report lines before it, without delay.
            if (game.execute(line)) std::cout << "ok " << game.scene() << std::endl;
        } catch (const replay::BadCommand& fault) {
            host::complain("line " + std::to_string(number) + ": " + fault.what());
            return host::kExitBadUsage;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Size size{1024, 768};
    std::string save, script;

    CLI::App options("Plays the game from a script, without a display, and prints what it does.");
    host::addSizeOption(options, size);
    options.add_option("--save", save, "Load and keep progress in this file")->type_name("FILE");
    options.add_option("SCRIPT", script, "The commands (default: standard input)")->check(CLI::ExistingFile);

    return host::runProgram(options, argc, argv, [&] {
        if (script.empty()) return play(std::cin, size, save);
        std::ifstream file(script);
        if (!file) throw std::runtime_error("cannot read " + script);
        return play(file, size, save);
    });
}
