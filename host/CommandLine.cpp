/*
 * Reads the command line, runs the program and turns each outcome into an exit code. Options must
 * be added before runProgram parses them, and the size they write to must live until then.
 */
#include "host/CommandLine.h"

#include <csignal>
#include <regex>

#include "host/Console.h"

namespace host {

void addSizeOption(CLI::App& options, engine::Size& size) {
    const auto read = [&size](const std::string& text) {
        std::smatch sides;
        if (std::regex_match(text, sides, std::regex(R"((\d{3,4})x(\d{3,4}))"))) {
            size = {std::stod(sides[1]), std::stod(sides[2])};
            // The pattern alone would let through 099 and 9000; this holds both sides to the
            // stated limits.
            if (std::min(size.width, size.height) >= 100 && std::max(size.width, size.height) <= 8192) return;
        }
        throw CLI::ValidationError("--size", "\"" + text + "\" is not WIDTHxHEIGHT with sides from 100 to 8192");
    };
    options.add_option_function<std::string>("--size", read, "The visible size (default 1024x768)")->type_name("WxH");
}

int runProgram(CLI::App& options, int argc, char** argv, const std::function<int()>& program) {
    // A limit on file sizes is to fail a save like a full disk does, not to end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        options.parse(argc, argv);
        return program();
    } catch (const CLI::Success& help) {
        // CLI::Success is itself a ParseError, so it has to be caught first, or asking for help
        // would end as bad usage.
        return options.exit(help);
    } catch (const CLI::ParseError& error) {
        complain(std::string(error.what()) + " (see --help)");
        return kExitBadUsage;
    } catch (const std::exception& error) {
        complain(error.what());
        return kExitFailure;
    }
}

}  // namespace host
