/*
 * Keeps named integers in a text file that is replaced as a whole or left alone. The constructor
 * takes the lock and then loads the file into both values and committed. Later writes touch values
 * alone, until commit finds the two different, writes a draft beside the save and renames it over
 * the old one. A file that parse refuses is renamed out of the way, so the next commit starts a
 * new one.
 */
#include "host/SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "host/Console.h"

namespace host {
namespace fs = std::filesystem;
namespace {

using Values = std::map<std::string, int>;

// The last line shows that the file is whole.
const std::string kFirstLine = "# Vandor Quellin saved game";
const std::string kLastLine = "# end";
constexpr size_t kLargestSave = 64 * 1024;

std::string format(const Values& values) {
    std::string text = kFirstLine + '\n';
    for (const auto& [key, value] : values) text += key + '=' + std::to_string(value) + '\n';
    return text + kLastLine + '\n';
}

std::optional<Values> parse(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (text.size() > kLargestSave || !std::getline(in, line) || line != kFirstLine) return {};
    Values values;
    while (std::getline(in, line)) {
        // Blank space may follow the last line; anything else there makes the file damaged.
        if (line == kLastLine) return (in >> std::ws).eof() ? std::optional(values) : std::nullopt;
        const size_t equals = line.find('=');
        if (equals == 0 || equals == std::string::npos) return {};
        const char* end = line.data() + line.size();
        // For "level=7" equals is 5 and the digits start at 6. The number must reach the end of
        // the line and fit an int, so "7x" is refused. A repeated key keeps its last number.
        const auto number = std::from_chars(line.data() + equals + 1, end, values[line.substr(0, equals)]);
        if (number.ec != std::errc() || number.ptr != end) return {};
    }
    return {};
}

// Opens `path`, writes `text` and waits until it is on the disk. On failure errno says why.
bool writeThrough(const fs::path& path, int flags, std::string_view text) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    // write may take only part of the text, so the rest is offered again; what is left after an
    // error marks the failure below.
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written <= 0) break;
        text.remove_prefix(written);
    }
    const bool succeeded = text.empty() && fsync(descriptor) == 0;
    // close may change errno, so the reason is kept across it.
    const int reason = errno;
    close(descriptor);
    errno = reason;
    return succeeded;
}

}  // namespace

fs::path SaveFile::usualPlace() {
    const auto variable = [](const char* name) { return fs::path(std::getenv(name) ? std::getenv(name) : ""); };
    // A relative XDG_DATA_HOME counts as unset. With no HOME either, the result is relative to the
    // working directory.
    const fs::path data = variable("XDG_DATA_HOME");
    return (data.is_absolute() ? data : variable("HOME") / ".local/share") / "vandor-quellin/save.txt";
}

SaveFile::SaveFile(fs::path path) {
    if (path.empty()) return;
    // Links are followed, so that two names for one save share one lock and a commit does not replace the link.
    file = fs::weakly_canonical(fs::absolute(path));
    if (fs::exists(file) && !fs::is_regular_file(file))
        throw std::runtime_error("the save " + file.string() + " is not a plain file");
    // Only a lock held elsewhere stops the game. After other failures, such as a folder that
    // cannot be written, it still loads, and commit asks for the lock again.
    if (!takeLock() && errno == EWOULDBLOCK)
        throw std::runtime_error("the game is already running on " + file.string());
    load();
}

SaveFile::Lock::~Lock() {
    if (descriptor >= 0) close(descriptor);
}

// The lock is on a file of its own, since every commit replaces the save.
bool SaveFile::takeLock() {
    // The descriptor stays open between calls, because closing it would give up the lock; locking
    // it again while it is held succeeds.
    if (lock.descriptor < 0) {
        std::error_code reportedByOpen;
        fs::create_directories(file.parent_path(), reportedByOpen);
        lock.descriptor = open((file.string() + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    }
    return lock.descriptor >= 0 && flock(lock.descriptor, LOCK_EX | LOCK_NB) == 0;
}

void SaveFile::load() {
    if (!fs::exists(file)) return;
    std::ifstream in(file, std::ios::binary);
    // One byte more than the limit, so that an oversized file shows in the length that parse
    // checks.
    std::string text(kLargestSave + 1, '\0');
    in.read(text.data(), text.size());
    // A file shorter than the buffer sets the fail bit as a matter of course, so only bad counts
    // as an error.
    if (!in.is_open() || in.bad())
        throw std::runtime_error("cannot read the save " + file.string() + ": " + std::strerror(errno));
    text.resize(in.gcount());

    if (const auto stored = parse(text))
        values = committed = *stored;
    else
        setDamagedFileAside();
}

void SaveFile::setDamagedFileAside() {
    std::string backup = file.string() + ".damaged";
    // Tries .damaged, then .damaged2, .damaged3 and so on, so that no earlier backup is
    // overwritten.
    for (int number = 2; fs::exists(backup); ++number) backup = file.string() + ".damaged" + std::to_string(number);
    if (std::rename(file.c_str(), backup.c_str()) != 0)
        throw std::runtime_error("the save " + file.string() + " is damaged and cannot be moved: " + strerror(errno));
    complain("the save is damaged; it is kept as " + backup + " and the game starts afresh");
}

int SaveFile::readInt(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second;
}

void SaveFile::commit() {
    if (file.empty() || values == committed) return;
    const std::string draft = file.string() + ".new";
    // The order matters: the draft is on the disk before the rename, so the save's name leads to
    // either the old text or the complete new one, and syncing the folder makes the rename itself
    // last. The chain stops at the first failure, whose errno goes into the warning.
    if (takeLock() && writeThrough(draft, O_WRONLY | O_CREAT | O_TRUNC, format(values)) &&
        std::rename(draft.c_str(), file.c_str()) == 0 && writeThrough(file.parent_path(), O_RDONLY, "")) {
        committed = values;
        // A run of failures warns once; a success lets the next run warn again.
        hasWarned = false;
    } else if (!std::exchange(hasWarned, true)) {
        complain("cannot save to " + file.string() + ": " + std::strerror(errno) + "; the game will keep trying");
    }
}

}  // namespace host
