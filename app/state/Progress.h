// The player's progress: integers in the store, each with a mirror in memory. Scenes test only the mirrors.
#pragma once

namespace game {

struct Progress {
    operator int() const { return mirror; }

    const char* const key;
    const int start;
    // A scene may change this alone; the change lasts until the key is read again.
    int mirror = 0;
};

#define PROGRESS_KEY(name, start) inline Progress name{#name, start};
#include "app/state/ProgressKeys.def"
#undef PROGRESS_KEY

inline constexpr Progress* kSeedTable[] = {
#define PROGRESS_KEY(name, start) &name,
#include "app/state/ProgressKeys.def"
#undef PROGRESS_KEY
};

// The level counter opens the cases on the map. It only rises, and outlives the end of the story.
enum Level { kCase1Open = 1, kCase2Open, kCase3Open, kCase4Open, kGateOpen, kGraveyardSearched };
inline Progress Get_Level_No{"GET_LEVEL_NO", kCase1Open};

// The start value of most keys, and the only other value of many.
constexpr int kNotDone = 0, kDone = 1;

constexpr char kLevelGuardKey[] = "isRunMoreThanOnce_LEVEL";
constexpr char kSeedGuardKey[] = "isRunMoreThanOnce_HINT";
constexpr char kHintCountKey[] = "get_Hints";

enum class Flush { No, Yes };

// Writes the key alone.
void write(const Progress& progress, int value);
// Reads the key into its mirror.
void load(Progress& progress);
// Loads and logs, and gives the value.
int restore(Progress& progress);
// Writes, then restores.
void record(Progress& progress, int value, Flush flush = Flush::No);
// Records without ever lowering the key, so that a stray touch cannot undo a later step.
void recordRise(Progress& progress, int value, Flush flush = Flush::No);

void writeSeedTable();
void loadMirrors();

}  // namespace game
