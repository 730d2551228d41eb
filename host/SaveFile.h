#pragma once

#include <map>

#include "engine/Device.h"

namespace host {

// The key-value store, kept in a text file of "key=value" lines.
class SaveFile : public engine::Store {
public:
    // $XDG_DATA_HOME/vandor-quellin/save.txt
    static std::filesystem::path usualPlace();

    // An empty path keeps nothing. A damaged file is moved aside and the store starts empty. Throws if the file is
    // there but cannot be read, or if another copy of the game is using it.
    explicit SaveFile(std::filesystem::path path);
    SaveFile(const SaveFile&) = delete;

    int readInt(const std::string& key) const override;
    void writeInt(const std::string& key, int value) override { values[key] = value; }
    void flush() override { commit(); }

    // Puts all changes on the disk, or none. If that fails it warns, and the next commit tries again.
    void commit();

private:
    struct Lock {
        ~Lock();
        int descriptor = -1;
    };

    bool takeLock();
    void load();
    void setDamagedFileAside();

    std::filesystem::path file;
    std::map<std::string, int> values, committed;
    Lock lock;
    bool hasWarned = false;
};

}  // namespace host
