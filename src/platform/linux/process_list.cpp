#include "platform/linux/process_list.h"

#include "platform/linux/process_parsers.h"
#include "platform/linux/procfs_parsers.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <numeric>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t STAT_LIMIT = 4096;
// Only the first argument is wanted: a longer command line is cut here.
constexpr std::size_t CMDLINE_LIMIT = 4096;
constexpr std::size_t PROC_STAT_LIMIT = std::size_t{1} << 20;
constexpr std::size_t FIRST_LISTING = std::size_t{8} * 1024;
// More than the longest directory entry.
constexpr std::size_t LEAST_ROOM = 512;
// A pid has at most seven digits (the kernel's limit is 4194304).
constexpr std::size_t LONGEST_PID = 10;

bool is_pid(std::string_view name)
{
    return !name.empty() && name.size() <= LONGEST_PID &&
        std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "<pid>/<file>" into `path`, which holds LONGEST_PID + 16 bytes.
const char* file_of(char* path, std::string_view pid, const char* file)
{
    std::memcpy(path, pid.data(), pid.size());
    path[pid.size()] = '/';
    std::strcpy(path + pid.size() + 1, file);
    return path;
}

std::uint64_t pid_of(std::string_view name)
{
    return std::accumulate(name.begin(), name.end(), std::uint64_t{0},
                           [](std::uint64_t sum, char c) { return sum * 10 + (c - '0'); });
}

} // namespace

LinuxProcessList::LinuxProcessList(const std::string& root)
    : proc_path_(path_under(root, "proc"))
    , stat_file_(path_under(root, "proc/stat"))
    , entries_(FIRST_LISTING)
{
    proc_fd_ = ::open(proc_path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const long page = ::sysconf(_SC_PAGESIZE);
    page_bytes_ = page > 0 ? static_cast<std::uint64_t>(page) : 4096;
}

LinuxProcessList::~LinuxProcessList()
{
    if (proc_fd_ >= 0)
        close_read_only(proc_fd_);
}

const ProcessList& LinuxProcessList::read()
{
    list_.count = 0;
    read_machine_times();
    read_processes();
    return list_;
}

void LinuxProcessList::read_machine_times()
{
    list_.machine_time = 0;
    list_.machine_idle = 0;
    const auto text = stat_file_.read(buffer_, PROC_STAT_LIMIT);
    const auto times = text ? procfs::parse_cpu_times(*text) : std::nullopt;
    if (!times)
        return;
    for (std::uint64_t field : times->fields)
        list_.machine_time += field;
    list_.machine_idle =
        times->fields[procfs::CpuTimes::IDLE] + times->fields[procfs::CpuTimes::IOWAIT];
}

// The listing is read whole before any process is, so that its room grows
// (and only then) while the directory is rewound and read again.
void LinuxProcessList::read_processes()
{
    if (proc_fd_ < 0)
        return;
    std::size_t filled = 0;
    while (!list_whole(filled))
        entries_.resize(entries_.size() * 2);
    for (std::size_t at = 0; at < filled;) {
        const auto* entry = reinterpret_cast<const dirent64*>(entries_.data() + at);
        at += entry->d_reclen;
        const std::string_view name(entry->d_name);
        if (!is_pid(name))
            continue;
        if (list_.count == list_.processes.size()) {
            list_.processes.emplace_back();
            comms_.emplace_back();
        }
        if (read_process(name, list_.count))
            ++list_.count;
    }
}

// The listing from its start into `entries_`, `filled` bytes of it; false
// when the room ran out before its end.
bool LinuxProcessList::list_whole(std::size_t& filled)
{
    filled = 0;
    if (::lseek(proc_fd_, 0, SEEK_SET) != 0)
        return true;
    while (entries_.size() - filled >= LEAST_ROOM) {
        const ssize_t got =
            ::getdents64(proc_fd_, entries_.data() + filled, entries_.size() - filled);
        if (got <= 0)
            return true;
        filled += static_cast<std::size_t>(got);
    }
    return false;
}

// A process seen at the last reading in the same place, with the same
// start time and the kernel's name, keeps the name its command line gave
// then: the command line is the dearest of the three files to read (the
// kernel reads it out of the process's memory), and a program that
// replaced itself since has another kernel's name.
bool LinuxProcessList::read_process(std::string_view pid, std::size_t index)
{
    ProcessRecord& record = list_.processes[index];
    std::string& comm = comms_[index];
    char path[LONGEST_PID + 16];
    const auto stat_text = buffer_.read_at(proc_fd_, file_of(path, pid, "stat"), STAT_LIMIT);
    const auto stat = stat_text ? procfs::parse_process_stat(*stat_text) : std::nullopt;
    const std::uint64_t number = pid_of(pid);
    // No record of a process that is gone matches a later one.
    const std::uint64_t seen_pid = std::exchange(record.pid, 0);
    if (!stat)
        return false;
    const bool known =
        seen_pid == number && record.start_time == stat->start_ticks && comm == stat->comm;
    record.cpu_time = stat->cpu_ticks;
    record.start_time = stat->start_ticks;
    // Taken before the next read reuses the buffer.
    comm.assign(stat->comm);
    const auto statm = buffer_.read_at(proc_fd_, file_of(path, pid, "statm"), STAT_LIMIT);
    const auto pages = statm ? procfs::parse_statm_resident(*statm) : std::nullopt;
    if (!pages)
        return false;
    record.resident_bytes = *pages * page_bytes_;
    if (!known)
        take_name(path, pid, comm, record.name);
    record.pid = number;
    return true;
}

// The program's name from its command line; a kernel thread has none, and
// another user's may not be readable: the kernel's name stands then.
void LinuxProcessList::take_name(char* path, std::string_view pid, const std::string& comm,
                                 std::string& name)
{
    const auto cmdline = buffer_.read_at(proc_fd_, file_of(path, pid, "cmdline"), CMDLINE_LIMIT);
    const std::string_view program = cmdline ? procfs::program_of_cmdline(*cmdline) : "";
    name.assign(program.empty() ? std::string_view(comm) : program);
}

std::unique_ptr<ProcessListReader> make_process_list_reader()
{
    return std::make_unique<LinuxProcessList>("/");
}
