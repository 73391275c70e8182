#include "platform/windows/process_records.h"

#include "platform/windows/ntdll.h"
#include "platform/windows/text_conversion.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t RECORD = sizeof(nt::ProcessInformation);
constexpr const char* UNREADABLE_NAME = "\xEF\xBF\xBD";

std::uint64_t ticks_of(const LARGE_INTEGER& time)
{
    return time.QuadPart > 0 ? static_cast<std::uint64_t>(time.QuadPart) : 0;
}

// The image name, where it lies whole within the answer.
void take_name(const nt::ProcessInformation& record, const unsigned char* answer, std::size_t size,
               std::string& name)
{
    name.clear();
    const auto start = reinterpret_cast<std::uintptr_t>(answer);
    const auto text = reinterpret_cast<std::uintptr_t>(record.image_name.text);
    const std::size_t bytes = record.image_name.length;
    if (text == 0 || bytes == 0 || text < start || text - start > size ||
        bytes > size - (text - start) || text % alignof(wchar_t) != 0)
        return;
    if (!win_text::wide_to_utf8(record.image_name.text, bytes / sizeof(wchar_t), name))
        name.assign(UNREADABLE_NAME);
}

void take_record(const nt::ProcessInformation& record, const unsigned char* answer,
                 std::size_t size, ProcessRecord& process)
{
    process.pid = reinterpret_cast<std::uintptr_t>(record.process_id);
    process.start_time = ticks_of(record.create_time);
    process.cpu_time = ticks_of(record.user_time) + ticks_of(record.kernel_time);
    // Where the system keeps no private working set, the whole one.
    const std::uint64_t private_bytes = ticks_of(record.private_bytes);
    process.resident_bytes = private_bytes > 0 ? private_bytes : record.working_set_size;
    take_name(record, answer, size, process.name);
}

} // namespace

void walk_process_records(const unsigned char* answer, std::size_t size, ProcessList& list)
{
    list.count = 0;
    std::size_t at = 0;
    while (at <= size && size - at >= RECORD) {
        nt::ProcessInformation record;
        std::memcpy(&record, answer + at, RECORD);
        if (record.process_id != nullptr) {
            if (list.count == list.processes.size())
                list.processes.emplace_back();
            take_record(record, answer, size, list.processes[list.count++]);
        }
        if (record.next_offset == 0 || record.next_offset < RECORD)
            return;
        at += record.next_offset;
    }
}
