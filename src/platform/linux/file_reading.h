#pragma once

// Reading the small text files of /proc and /sys, under a root directory
// that a copied tree of those files can stand in for.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// `relative` ("proc/stat") under the root directory `root` ("/", or a
// copied tree).
std::string path_under(const std::string& root, std::string_view relative);

// One buffer that small kernel files are read into whole, kept so that a
// reading allocates nothing once it has grown to fit.
class ReadBuffer {
public:
    // At most `limit` bytes of the open file from its start; absent when it
    // cannot be read. The text stays valid until the next read.
    std::optional<std::string_view> read_all(int fd, std::size_t limit);
    // The same for the file `name` under the directory `dir_fd`.
    std::optional<std::string_view> read_at(int dir_fd, const char* name, std::size_t limit);
    // The same for the file at `path`.
    std::optional<std::string_view> read_path(const std::string& path, std::size_t limit);

private:
    std::vector<char> bytes_;
};

// The text of the small one-value file at `path` (a page at most, all the
// kernel writes into one), valid until the buffer's next read; absent when
// it cannot be read.
std::optional<std::string_view> read_small_file(ReadBuffer& buffer, const std::string& path);

// A file read at every tick. One of /proc or /sys stays open between
// readings: the kernel writes it afresh for every read from its start and
// never replaces it, and the path lookup costs more than the read. Any
// other file (a copied tree) is opened for each reading, so that a
// replaced file is seen.
class TickFile {
public:
    explicit TickFile(std::string path)
        : path_(std::move(path))
    {
    }
    ~TickFile();
    TickFile(const TickFile&) = delete;
    TickFile& operator=(const TickFile&) = delete;

    std::optional<std::string_view> read(ReadBuffer& buffer, std::size_t limit);

private:
    std::string path_;
    int kept_fd_ = -1;
};

// Whether the open file or directory lies on /proc or /sys, whose entries
// the kernel never replaces.
bool on_kernel_file_system(int fd);

// A descriptor opened for reading loses nothing when closing it fails.
void close_read_only(int fd);
