// Bakes one SVG sheet into the PNG files it names.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

#include "tools/bake/Painter.h"
#include "tools/bake/Png.h"
#include "tools/bake/Sheet.h"

namespace {
namespace fs = std::filesystem;

// One line of the stamp file: it changes whenever anything that shapes the picture does.
std::string fingerprint(const bake::Picture& picture, const std::string& light) {
    const bake::Box& box = picture.box;
    std::ostringstream inputs;
    inputs << box.left << ' ' << box.top << ' ' << box.width << ' ' << box.height << ' ' << box.scaleX << ' '
           << box.scaleY << ' ' << picture.lightStrength;
    // The light counts only for lit passes, so a change to it leaves the pictures without any lit
    // pass alone.
    for (const auto& pass : picture.passes) inputs << pass.svg << (pass.lit ? light : "");
    return std::to_string(std::hash<std::string>{}(inputs.str())) + " " + picture.file;
}

// Writes a rule as make reads it, "stamp: sheet.svg stock.svg", beside the stamp. Spaces separate
// names there, so those inside a path get a backslash.
void writeDependencies(const fs::path& stamp, const std::vector<fs::path>& sources) {
    const auto escaped = [](const fs::path& path) { return std::regex_replace(path.string(), std::regex(" "), "\\ "); };
    std::ofstream rule(stamp.string() + ".d");
    rule << escaped(stamp) << ':';
    for (const auto& source : sources) rule << ' ' << escaped(source);
    rule << '\n';
}

void bakeSheet(const fs::path& file, const fs::path& folder, const fs::path& stamp, const fs::path& preview) {
    std::set<std::string> alreadyBaked;
    // Without a readable stamp the set stays empty, and every picture is baked.
    std::ifstream lastBake(stamp);
    for (std::string line; std::getline(lastBake, line);) alreadyBaked.insert(line);

    bake::Sheet sheet(file);
    // Pictures and light are both taken before the dependencies are written, as taking them is
    // what loads the referenced files.
    const auto pictures = sheet.pictures();
    const std::string light = sheet.light();
    bake::Painter painter(light);
    fs::create_directories(folder);
    std::string baked;
    for (const auto& picture : pictures) {
        const std::string line = fingerprint(picture, light);
        // An unchanged line is not enough, since the picture may have been deleted since the last
        // bake.
        if (!alreadyBaked.contains(line) || !fs::exists(folder / picture.file))
            bake::savePng(painter.paint(picture), folder / picture.file);
        // Skipped pictures are recorded too, because the new stamp replaces the old one entirely.
        baked += line + '\n';
    }
    if (!stamp.empty()) {
        // A bare file name has no parent path; making it absolute gives the current folder instead
        // of an empty path.
        fs::create_directories(fs::absolute(stamp).parent_path());
        // Written after the loop, so a bake that fails midway leaves the previous stamp in place.
        std::ofstream(stamp) << baked;
        writeDependencies(stamp, sheet.sources());
    }
    // Comes last because the preview is put together from the saved files, including those skipped
    // in this run.
    if (!preview.empty()) bake::savePng(bake::composePreview(pictures, folder), preview);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App options("Bakes an SVG sheet into the pictures it names.");
    std::string sheet, folder, stamp, preview;
    options.add_option("SHEET", sheet, "The SVG sheet")->required();
    options.add_option("--out", folder, "The folder for the pictures")->required();
    options.add_option("--stamp", stamp, "A record of the last bake; pictures unchanged since then are skipped");
    options.add_option("--preview", preview, "Also write the baked pictures, put together, to this PNG");
    CLI11_PARSE(options, argc, argv);
    try {
        bakeSheet(sheet, folder, stamp, preview);
    } catch (const std::exception& error) {
        std::cerr << "bake: " << sheet << ": " << error.what() << '\n';
        return 1;
    }
}
