/*
 * Binds the command line options to local variables and runs the desktop game with them.
 */
#include "host/CommandLine.h"
#include "host/Desktop.h"

int main(int argc, char** argv) {
    host::DesktopOptions chosen;
    std::string save = host::SaveFile::usualPlace();

    CLI::App options("Vandor Quellin, a hidden-object adventure.");
    host::addSizeOption(options, chosen.size);
    options.add_flag("--fullscreen", chosen.fullscreen, "Fill the screen");
    options.add_option("--save", save, "Where progress is kept (default " + save + ")")->type_name("FILE");
    options.add_flag("--verbose", chosen.verbose, "Write debug lines to standard error");

    return host::runProgram(options, argc, argv, [&] {
        // To SaveFile an empty path means that nothing is kept, so it is refused here instead of
        // silently losing progress.
        if (save.empty()) throw CLI::ValidationError("--save", "needs a file name");
        chosen.save = save;
        host::Desktop(chosen).run();
        return 0;
    });
}
