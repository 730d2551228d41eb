/*
 * Writes to standard error: complaints in every case, debug lines only when verbose.
 */
#include "host/Console.h"

#include <cerrno>
#include <cstdio>

namespace host {

void complain(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
}

void Console::debug(const std::string& line) {
    if (verbose) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace host
