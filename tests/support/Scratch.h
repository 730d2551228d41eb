#pragma once

#include <filesystem>
#include <string>

#include "host/Headless.h"

namespace test {

// A folder that is gone when the test is over.
class Scratch {
public:
    Scratch();
    Scratch(const Scratch&) = delete;
    ~Scratch() { std::filesystem::remove_all(folder); }

    std::filesystem::path operator/(const std::string& name) const { return folder / name; }
    std::filesystem::path write(const std::string& name, const std::string& content) const;
    void writePng(const std::string& name, int width, int height, engine::Colour colour) const;

    std::filesystem::path folder;
};

std::string readFile(const std::filesystem::path& file);
// One of the programs built beside the tests.
std::filesystem::path program(const std::string& name);
// As "#rrggbbaa"; y counts from the top.
std::string pixelAt(const SDL_Surface& rgba, int x, int y);

// A number from the environment, for making a random test run longer.
int fromEnvironment(const char* name, int usual);

struct Outcome {
    int status;
    std::string out, err;
};
Outcome runShell(const std::string& command);

}  // namespace test
