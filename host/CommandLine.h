#pragma once

#include <CLI/CLI.hpp>

#include "engine/Geometry.h"

namespace host {

constexpr int kExitFailure = 1;
constexpr int kExitBadUsage = 2;

void addSizeOption(CLI::App& options, engine::Size& size);

// Parses the command line and runs `program`. Any failure becomes one line on standard error and an exit code.
int runProgram(CLI::App& options, int argc, char** argv, const std::function<int()>& program);

}  // namespace host
