#pragma once

#include <fstream>
#include <string>

// A figure of this process's memory: "VmHWM:" is its peak, "VmRSS:" what it holds now.
inline double kilobytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    double amount = 0;
    for (std::string word; status >> word;)
        if (word == name) status >> amount;
    return amount;
}
