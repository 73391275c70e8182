#include "platform/linux/memory_use.h"

#include "platform/linux/details_parsers.h"
#include "platform/linux/procfs_parsers.h"

#include <memory>
#include <utility>

LinuxMemory::LinuxMemory(std::string root)
    : root_(std::move(root))
    , meminfo_file_(path_under(root_, "proc/meminfo"))
{
}

double LinuxMemory::read_percent()
{
    const auto text = meminfo_file_.read(buffer_, procfs::MEMINFO_LIMIT);
    return text ? procfs::memory_used_percent(procfs::parse_meminfo(*text)) : 0.0;
}

std::optional<MemoryDetails> LinuxMemory::read_details()
{
    const auto text = buffer_.read_path(path_under(root_, "proc/meminfo"), procfs::MEMINFO_LIMIT);
    return text ? details::memory_details(*text) : std::nullopt;
}

std::unique_ptr<MemoryReader> make_memory_reader()
{
    return std::make_unique<LinuxMemory>("/");
}
