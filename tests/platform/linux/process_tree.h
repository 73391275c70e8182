#pragma once

// A /proc of processes written under a root directory, for the process
// list's tests and its benchmark.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace process_tree {

inline void write_file(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// /proc/stat's aggregate line: `busy` jiffies of user time, `idle` idle.
inline void write_machine(const std::string& root, std::uint64_t busy, std::uint64_t idle)
{
    write_file(std::filesystem::path(root) / "proc/stat",
               "cpu  " + std::to_string(busy) + " 0 0 " + std::to_string(idle) +
                   " 0 0 0 0 0 0\ncpu0 1 0 0 1 0 0 0 0 0 0\n");
}

// One process: its stat line with `comm`, `ticks` of user and as many of
// system time, started at `start`, holding `pages` resident; `cmdline`
// with its NULs (empty for a kernel thread).
inline void write_process(const std::string& root, std::uint64_t pid, const std::string& comm,
                          const std::string& cmdline, std::uint64_t ticks, std::uint64_t start,
                          std::uint64_t pages)
{
    const std::filesystem::path dir = std::filesystem::path(root) / "proc" / std::to_string(pid);
    write_file(dir / "stat",
               std::to_string(pid) + " (" + comm + ") S 1 1 1 0 -1 4194304 10 0 0 0 " +
                   std::to_string(ticks) + " " + std::to_string(ticks) + " 0 0 20 0 1 0 " +
                   std::to_string(start) + " 1000000 " + std::to_string(pages) +
                   " 18446744073709551615 1 1 0 0 0\n");
    write_file(dir / "statm", "1000 " + std::to_string(pages) + " 10 1 0 100 0\n");
    write_file(dir / "cmdline", cmdline);
}

} // namespace process_tree
