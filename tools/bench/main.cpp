// Measures the game in its real window, as ratios to a bare SDL program in the same run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "Memory.h"
#include "host/CommandLine.h"
#include "host/Desktop.h"
#include "host/Glue.h"
#include "levels/common/Canvas.h"
#include "tools/replay/SceneList.h"

namespace {

using Clock = std::chrono::steady_clock;
// The step in seconds that the game advances per frame, however long the frame really took.
constexpr double kFrame = 1.0 / 60;

double secondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Launch and frame are in seconds, memory in kilobytes.
struct Run {
    double launch = 0, frame = 0, memory = 0;
};

// Times a program from its start to its first line, and reads the figures that it prints after that.
Run runOnce(const std::string& command) {
    Run run;
    FILE* output = nullptr;
    char line[64] = "";
    run.launch = secondsOf([&] {
        // With exec the program takes the shell's place instead of running as its child. The read
        // blocks until the first line arrives, so the time includes starting the process.
        output = popen(("exec " + command).c_str(), "r");
        if (!output || !std::fgets(line, sizeof line, output)) throw std::runtime_error(command + " drew nothing");
    });
    // A program that prints nothing more, such as the launch-only game, leaves frame and memory at
    // 0.
    if (std::fgets(line, sizeof line, output)) std::sscanf(line, "%lf %lf", &run.frame, &run.memory);
    pclose(output);
    return run;
}

// Takes a copy because it sorts. With seven runs it picks the fourth, so a single disturbed run
// does not shift the result. The list must not be empty.
double median(std::vector<Run> runs, double Run::*figure) {
    std::ranges::sort(runs, {}, figure);
    return runs[runs.size() / 2].*figure;
}

// The shortest fade by which play enters each screen; most take half a second or more.
double shortestFadeInto(const std::string& scene) {
    // Only fades shorter than half a second are listed; any other scene gets 0.5.
    static const std::map<std::string, double> brief{{"Story_Level", 0}, {"Main_Level_1", 0}, {"Sceane_4_lvl_4", 0},
                                                     {"Phase_2", 0.1},   {"Phase_3", 0.1},    {"Phase_4", 0.1},
                                                     {"Phase_5", 0.1},   {"Phase_6", 0.1},    {"Phase_3_2", 0.3}};
    return brief.contains(scene) ? brief.at(scene) : 0.5;
}

const replay::SceneEntry& sceneNamed(const std::string& name) {
    // The name must be in the list, as the search result is dereferenced directly.
    return *std::ranges::find(replay::allScenes(), name, &replay::SceneEntry::name);
}

class Bench {
public:
    // Gives the longest frame. The frames come at the game's own pace, as pictures are decoded between them.
    double changeTo(const replay::SceneEntry& scene) {
        const double fade = shortestFadeInto(scene.name);
        double setUp = secondsOf([&] { engine::stage().replaceScene(scene.createScene(), fade); }), longest = 0;
        while (engine::stage().isChangingScene()) {
            // Building the scene delays the first frame, so its time is added there and then
            // reset: 30 ms of set-up and a 10 ms frame count as 40 ms.
            const double spent = std::exchange(setUp, 0) + secondsOf([&] { desktop.frame(kFrame); });
            longest = std::max(longest, spent);
            // Waits out the rest of the frame, about 11.7 ms after one of 5 ms. If the frame
            // overran, the duration is negative and there is no wait.
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrame - spent));
        }
        return longest;
    }

    // Draws without pausing, unlike changeTo. Some callers ignore the result and use it just to
    // let a screen settle.
    double meanFrame(int frames) {
        const auto draw = [&] {
            for (int drawn = 0; drawn < frames; ++drawn) desktop.frame(kFrame);
        };
        return secondsOf(draw) / frames;
    }

    // The frame of a search after many taps on nothing, against the same search fresh.
    double wearOfTaps(int taps) {
        changeTo(sceneNamed("Phase_2"));
        // Settles for 120 frames, two seconds of game time, before measuring. The same is done
        // after the taps, so that both figures are taken alike.
        meanFrame(120);
        const double fresh = meanFrame(600);
        for (int tap = 0; tap < taps; ++tap) {
            engine::stage().press(game::Spot{512, 620});
            engine::stage().release(game::Spot{512, 620});
            // Every tap gets one step of game time, so 10,000 taps span about 167 seconds of play.
            engine::stage().advance(kFrame);
        }
        meanFrame(120);
        return meanFrame(600) / fresh;
    }

private:
    // With vsync on, a frame's time would include waiting for the display.
    host::Desktop desktop{{.save = {}, .vsync = false}};
};

bool printRatio(const char* figure, double ratio, double most) {
    std::printf("%-44s %6.2f x   at most %4.1f   %s\n", figure, ratio, most, ratio <= most ? "ok" : "MISSED");
    return ratio <= most;
}

int measure() {
    // The quotes let the shell accept folders with spaces; the program's name follows the closing
    // slash.
    const std::string bin = "'" + (host::assetFolder().parent_path() / "bin").string() + "'/";
    const std::string picture = "'" + (host::assetFolder() / "Phase_2_Bg.png").string() + "'";
    std::vector<Run> bareRuns, gameRuns;
    // The two programs take turns, so that a machine growing slower or faster affects both alike.
    for (int round = 0; round < 7; ++round) {
        bareRuns.push_back(runOnce(bin + "bench-bare " + picture));
        gameRuns.push_back(runOnce(bin + "bench --launch-only"));
    }
    const Run bare{median(bareRuns, &Run::launch), median(bareRuns, &Run::frame), median(bareRuns, &Run::memory)};
    const double launch = median(gameRuns, &Run::launch);
    std::printf("bare: first frame %.0f ms, %.2f ms a frame, %.0f MB\ngame: first frame %.0f ms\n\n",
                bare.launch * 1000, bare.frame * 1000, bare.memory / 1024, launch * 1000);

    // Opened only after the timed launches, which therefore never share the machine with this
    // window.
    Bench bench;
    // Gets the cost of the very first frame out of the way before any screen is measured.
    bench.meanFrame(1);
    double heaviest = 0, longest = 0;
    std::printf("%-18s %14s %20s %8s\n", "screen", "mean frame ms", "longest on entry ms", "held MB");
    for (const auto& scene : replay::allScenes()) {
        const double change = bench.changeTo(scene);
        bench.meanFrame(90);  // lets the strip rise
        const double frame = bench.meanFrame(180);
        std::printf("%-18s %14.2f %20.1f %8.0f\n", scene.name.c_str(), frame * 1000, change * 1000,
                    kilobytes("VmRSS:") / 1024);
        heaviest = std::max(heaviest, frame);
        longest = std::max(longest, change);
    }
    // Read before the repeated rounds and the tap test, so that the peak covers a single pass over
    // the screens.
    const double peak = kilobytes("VmHWM:");
    std::printf("\nheld after each round of all screens: %.0f MB", kilobytes("VmRSS:") / 1024);
    // Repeats the tour to show whether held memory levels off or keeps climbing. These figures are
    // printed but not judged.
    for (int round = 0; round < 2; ++round) {
        for (const auto& scene : replay::allScenes()) bench.changeTo(scene);
        std::printf(", %.0f MB", kilobytes("VmRSS:") / 1024);
    }
    std::puts("\n");

    bool met = printRatio("mean frame of the heaviest screen", heaviest / bare.frame, 4);
    // Limits are multiples of the bare program's figures: if its frame takes 0.5 ms, a scene
    // change may have a frame of up to 10 ms.
    met &= printRatio("longest frame in a scene change", longest / bare.frame, 20);
    met &= printRatio("launch to the title's first frame", launch / bare.launch, 1.5);
    met &= printRatio("peak memory over all screens", peak / bare.memory, 1.4);
    // Combining with &= instead of && means that a missed limit does not stop the later ones from
    // being measured and printed.
    met &= printRatio("frame after 10,000 taps in one search", bench.wearOfTaps(10000), 1.2);
    return met ? 0 : host::kExitFailure;
}

int launchOnly() {
    host::Desktop desktop({.save = {}, .vsync = false});
    desktop.frame(kFrame);
    std::puts("drawn");
    // Output to a pipe is buffered, and the parent's clock runs until the line arrives. A
    // successful flush returns 0, which serves as the exit status.
    return std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App options("Measures the game against a bare SDL program. Needs a display and an idle machine.");
    bool once = false;
    options.add_flag("--launch-only", once, "Draw the title once and end; the benchmark times this");
    // The benchmark starts this same program with the flag, which keeps the child from measuring
    // in turn.
    return host::runProgram(options, argc, argv, [&] { return once ? launchOnly() : measure(); });
}
