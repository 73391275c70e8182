#include "platform/linux/file_reading.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

// One-value sysfs files hold a few bytes; a page is all the kernel writes.
constexpr std::size_t SMALL_FILE_LIMIT = 4096;

} // namespace

std::string path_under(const std::string& root, std::string_view relative)
{
    std::string path = root;
    if (path.empty() || path.back() != '/')
        path.push_back('/');
    path.append(relative);
    return path;
}

bool on_kernel_file_system(int fd)
{
    struct statfs file_system { };
    if (::fstatfs(fd, &file_system) != 0)
        return false;
    return file_system.f_type == PROC_SUPER_MAGIC || file_system.f_type == SYSFS_MAGIC;
}

void close_read_only(int fd)
{
    static_cast<void>(::close(fd));
}

std::optional<std::string_view> ReadBuffer::read_at(int dir_fd, const char* name, std::size_t limit)
{
    const int fd = ::openat(dir_fd, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const auto text = read_all(fd, limit);
    close_read_only(fd);
    return text;
}

std::optional<std::string_view> ReadBuffer::read_path(const std::string& path, std::size_t limit)
{
    return read_at(AT_FDCWD, path.c_str(), limit);
}

std::optional<std::string_view> ReadBuffer::read_all(int fd, std::size_t limit)
{
    constexpr std::size_t FIRST_SIZE = 4096;
    std::size_t length = 0;
    while (length < limit) {
        if (length == bytes_.size())
            bytes_.resize(std::min(limit, std::max(FIRST_SIZE, bytes_.size() * 2)));
        const std::size_t room = std::min(limit, bytes_.size()) - length;
        // Reading at an offset, from 0, has a kept /proc file written anew.
        const ssize_t count = ::pread(fd, bytes_.data() + length, room, static_cast<off_t>(length));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        length += static_cast<std::size_t>(count);
    }
    return std::string_view(bytes_.data(), length);
}

std::optional<std::string_view> read_small_file(ReadBuffer& buffer, const std::string& path)
{
    return buffer.read_path(path, SMALL_FILE_LIMIT);
}

TickFile::~TickFile()
{
    if (kept_fd_ >= 0)
        close_read_only(kept_fd_);
}

std::optional<std::string_view> TickFile::read(ReadBuffer& buffer, std::size_t limit)
{
    if (kept_fd_ >= 0) {
        if (const auto text = buffer.read_all(kept_fd_, limit))
            return text;
        // Opened afresh at the next reading.
        close_read_only(kept_fd_);
        kept_fd_ = -1;
        return std::nullopt;
    }
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const auto text = buffer.read_all(fd, limit);
    if (text && on_kernel_file_system(fd))
        kept_fd_ = fd;
    else
        close_read_only(fd);
    return text;
}
