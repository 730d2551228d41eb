/*
 * Moves progress values between the store and their mirrors in memory. A write touches the store
 * alone, so both recording functions end in settle, which reads the key back and leaves the mirror
 * equal to what the store returns.
 */
#include "app/state/Progress.h"

#include "engine/Stage.h"

namespace game {
namespace {

engine::Store& store() {
    return engine::stage().device.store;
}

void settle(Progress& progress, Flush flush) {
    if (flush == Flush::Yes) store().flush();
    restore(progress);
}

}  // namespace

void write(const Progress& progress, int value) {
    store().writeInt(progress.key, value);
}

void load(Progress& progress) {
    progress.mirror = store().readInt(progress.key);
}

int restore(Progress& progress) {
    load(progress);
    engine::debugLog("%s===%d", progress.key, progress.mirror);
    return progress;
}

void record(Progress& progress, int value, Flush flush) {
    write(progress, value);
    settle(progress, flush);
}

void recordRise(Progress& progress, int value, Flush flush) {
    // Compares with the store, since a scene may have changed the mirror: with 3 stored, 2 is
    // dropped and 4 is written.
    if (value > store().readInt(progress.key)) write(progress, value);
    settle(progress, flush);
}

void writeSeedTable() {
    for (const Progress* progress : kSeedTable) write(*progress, progress->start);
}

void loadMirrors() {
    for (Progress* progress : kSeedTable) load(*progress);
}

}  // namespace game
