#pragma once

#include "platform/linux/file_reading.h"
#include "platform/process_list.h"

#include <string>
#include <string_view>
#include <vector>

// The processes from /proc/<pid>/stat, statm and cmdline under a root
// directory, and the machine's times from its /proc/stat. A process that
// exits while it is read is left out.
class LinuxProcessList final : public ProcessListReader {
public:
    explicit LinuxProcessList(const std::string& root);
    ~LinuxProcessList() override;
    LinuxProcessList(const LinuxProcessList&) = delete;
    LinuxProcessList& operator=(const LinuxProcessList&) = delete;

    const ProcessList& read() override;

private:
    void read_machine_times();
    void read_processes();
    bool list_whole(std::size_t& filled);
    // The process of the directory `pid` into the record at `index`; false
    // when it is gone or its files do not read.
    bool read_process(std::string_view pid, std::size_t index);
    void take_name(char* path, std::string_view pid, const std::string& comm, std::string& name);

    std::string proc_path_;
    int proc_fd_ = -1;
    std::uint64_t page_bytes_ = 0;
    ReadBuffer buffer_;
    TickFile stat_file_;
    // The listing of /proc, read whole into this room.
    std::vector<char> entries_;
    ProcessList list_;
    // The kernel's name of each record's process, by the same place.
    std::vector<std::string> comms_;
};
