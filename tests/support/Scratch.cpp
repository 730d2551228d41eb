/*
 * Gives tests throwaway files, plain PNG pictures, pixel readings and shell runs. runShell builds
 * on the rest: it keeps the script and both output streams in a Scratch folder of its own and
 * reads the streams back with readFile.
 */
#include "tests/support/Scratch.h"

#include <SDL_image.h>
#include <sys/wait.h>

#include <fstream>

#include "host/Glue.h"

namespace test {
namespace fs = std::filesystem;

Scratch::Scratch() {
    std::string name = fs::temp_directory_path() / "vandor-quellin-XXXXXX";
    // mkdtemp fills in the X's inside name itself, so afterwards name is the real path.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    folder = name;
}

fs::path Scratch::write(const std::string& name, const std::string& content) const {
    fs::remove(folder / name);  // it may be a link to a real asset
    std::ofstream(folder / name, std::ios::binary) << content;
    return folder / name;
}

void Scratch::writePng(const std::string& name, int width, int height, engine::Colour colour) const {
    const host::Surface image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(image.get(), nullptr, SDL_MapRGBA(image->format, colour.red, colour.green, colour.blue, colour.alpha));
    IMG_SavePNG(image.get(), (folder / name).c_str());
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

fs::path program(const std::string& name) {
    return host::assetFolder().parent_path() / "bin" / name;
}

std::string pixelAt(const SDL_Surface& rgba, int x, int y) {
    const auto* pixel = static_cast<const Uint8*>(rgba.pixels) + y * rgba.pitch + x * 4;
    // Room for '#', eight hex digits and the closing zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", pixel[0], pixel[1], pixel[2], pixel[3]);
    return text;
}

int fromEnvironment(const char* name, int usual) {
    // A value that is set but does not begin with a number makes stoi throw.
    return std::getenv(name) ? std::stoi(std::getenv(name)) : usual;
}

Outcome runShell(const std::string& command) {
    // This folder goes when the function returns, after both texts have been read into the result.
    const Scratch output;
    const fs::path script = output.write("script", command);
    const std::string redirected =
        "bash " + script.string() + " </dev/null >" + (output / "out").string() + " 2>" + (output / "err").string();
    const int status = std::system(redirected.c_str());
    return {WEXITSTATUS(status), readFile(output / "out"), readFile(output / "err")};
}

}  // namespace test
