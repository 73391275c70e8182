#include "platform/windows/disk_activity.h"

#include "platform/windows/text_conversion.h"
#include "platform/user_text.h"

#include <pdhmsg.h>

#include <algorithm>
#include <cwchar>

namespace {

constexpr const char* CANNOT_READ = QT_TRANSLATE_NOOP("Reason", "disk counters cannot be read");
constexpr const wchar_t* TOTAL_INSTANCE = L"_Total";
// An idle time may pass 100 %, which PDH would otherwise cap there; the
// busy share is clamped here instead, and no rate is capped at 100 bytes.
constexpr DWORD FORMAT = PDH_FMT_DOUBLE | PDH_FMT_NOCAP100;

constexpr PDH_STATUS status_of(DWORD code)
{
    return static_cast<PDH_STATUS>(code);
}

const wchar_t* name_of(const PDH_FMT_COUNTERVALUE_ITEM_W& instance)
{
    return instance.szName != nullptr ? instance.szName : L"";
}

bool is_disk(const PDH_FMT_COUNTERVALUE_ITEM_W& instance)
{
    return std::wcscmp(name_of(instance), TOTAL_INSTANCE) != 0;
}

bool is_valid(const PDH_FMT_COUNTERVALUE& value)
{
    return value.CStatus == PDH_CSTATUS_VALID_DATA || value.CStatus == PDH_CSTATUS_NEW_DATA;
}

// The instance of `name` with a valid value, looked for first at the index
// it has in the array read first, where PDH lists it in the same order; or
// null.
const PDH_FMT_COUNTERVALUE_ITEM_W* valid_instance(const PDH_FMT_COUNTERVALUE_ITEM_W* items,
                                                  DWORD count, DWORD index, const wchar_t* name)
{
    const auto named = [name](const PDH_FMT_COUNTERVALUE_ITEM_W& item) {
        return std::wcscmp(name_of(item), name) == 0;
    };
    const PDH_FMT_COUNTERVALUE_ITEM_W* found = nullptr;
    if (index < count && named(items[index]))
        found = &items[index];
    else
        found = std::find_if(items, items + count, named);
    return found != items + count && is_valid(found->FmtValue) ? found : nullptr;
}

// Bytes never flow backwards; NaN counts as none.
double rate_of(const PDH_FMT_COUNTERVALUE& value)
{
    return value.doubleValue > 0.0 ? value.doubleValue : 0.0;
}

double busy_percent_of(const PDH_FMT_COUNTERVALUE& idle)
{
    const double busy = 100.0 - idle.doubleValue;
    return busy > 0.0 ? std::min(busy, 100.0) : 0.0;
}

} // namespace

WindowsDiskActivity::WindowsDiskActivity(std::unique_ptr<PdhCalls> calls, WallClock& clock)
    : calls_(std::move(calls))
    , clock_(clock)
{
    pacing_.searched(open());
}

WindowsDiskActivity::~WindowsDiskActivity()
{
    close();
}

const DiskActivity& WindowsDiskActivity::read()
{
    if (query_ == nullptr) {
        // A query opened now has collected its first values only.
        const bool opened = pacing_.found_or_searched(false, [this] { return open(); });
        show_nothing(opened ? "" : CANNOT_READ);
    } else if (!measure()) {
        close();
        pacing_.search_at_once();
        show_nothing(CANNOT_READ);
    }
    return activity_;
}

// The query with its three counters, collected once; a query that fails
// at its first collect is not kept.
bool WindowsDiskActivity::open()
{
    const wchar_t* const paths[KINDS] = {READ_PATH, WRITE_PATH, IDLE_PATH};
    PDH_HCOUNTER counters[KINDS] = {};
    query_ = open_pdh_query(*calls_, paths, counters, KINDS);
    if (query_ == nullptr)
        return false;
    for (int kind = 0; kind < KINDS; ++kind)
        arrays_[kind].counter = counters[kind];
    if (!collect()) {
        close();
        return false;
    }
    return true;
}

void WindowsDiskActivity::close()
{
    close_pdh_query(*calls_, query_);
    for (CounterArray& array : arrays_) {
        array.counter = nullptr;
        array.count = 0;
    }
}

bool WindowsDiskActivity::collect()
{
    if (calls_->collect_query_data(query_) != ERROR_SUCCESS)
        return false;
    collected_at_ = clock_.now();
    return true;
}

// The disks since the previous collect into `activity_`; false when the
// counters fail.
bool WindowsDiskActivity::measure()
{
    const double previous = collected_at_;
    if (!collect() || !fetch_all())
        return false;
    const bool any_disk = std::any_of(arrays_[READ].items.data(),
                                      arrays_[READ].items.data() + arrays_[READ].count, is_disk);
    const double seconds = collected_at_ - previous;
    if (!any_disk || seconds <= 0.0) {
        // A clock set back gives no interval to count the bytes over.
        show_nothing(any_disk ? "" : NO_DISK);
        return true;
    }
    match_disks();
    activity_.seconds = seconds;
    activity_.missing.clear();
    return true;
}

bool WindowsDiskActivity::fetch_all()
{
    return std::all_of(arrays_.begin(), arrays_.end(),
                       [this](CounterArray& array) { return fetch(array); });
}

// One counter's instances into its array, which grows when PDH asks for
// more room: once for the first reading, and again only when disks
// appear. No instance at all is no disk, not a failure.
bool WindowsDiskActivity::fetch(CounterArray& array)
{
    std::vector<PDH_FMT_COUNTERVALUE_ITEM_W>& items = array.items;
    PDH_STATUS status = status_of(PDH_MORE_DATA);
    for (int attempt = 0; attempt < 2 && status == status_of(PDH_MORE_DATA); ++attempt) {
        DWORD size = static_cast<DWORD>(items.size() * sizeof(items[0]));
        array.count = 0;
        status = calls_->get_formatted_counter_array(array.counter, FORMAT, size, array.count,
                                                     items.empty() ? nullptr : items.data());
        if (status == status_of(PDH_MORE_DATA))
            items.resize(size / sizeof(items[0]) + 1);
    }
    if (status != ERROR_SUCCESS)
        array.count = 0;
    array.count = std::min<DWORD>(array.count, static_cast<DWORD>(items.size()));
    return status == ERROR_SUCCESS || status == status_of(PDH_CSTATUS_NO_INSTANCE) ||
        status == status_of(PDH_NO_DATA);
}

// Every disk with a valid value in all three arrays, in the order of the
// first; the disks' entries keep their names' room.
void WindowsDiskActivity::match_disks()
{
    std::size_t used = 0;
    const CounterArray& reads = arrays_[READ];
    for (DWORD i = 0; i < reads.count; ++i) {
        const PDH_FMT_COUNTERVALUE_ITEM_W& read = reads.items[i];
        if (is_disk(read) && is_valid(read.FmtValue) && fill_disk(read, used))
            ++used;
    }
    activity_.disks.resize(used);
}

// The disk of `read` into entry `used` when the other arrays hold it too.
bool WindowsDiskActivity::fill_disk(const PDH_FMT_COUNTERVALUE_ITEM_W& read, std::size_t used)
{
    const DWORD index = static_cast<DWORD>(&read - arrays_[READ].items.data());
    const CounterArray& writes = arrays_[WRITE];
    const CounterArray& idles = arrays_[IDLE];
    const auto* write = valid_instance(writes.items.data(), writes.count, index, name_of(read));
    const auto* idle = valid_instance(idles.items.data(), idles.count, index, name_of(read));
    if (write == nullptr || idle == nullptr)
        return false;
    if (used == activity_.disks.size())
        activity_.disks.emplace_back();
    DiskRate& disk = activity_.disks[used];
    if (!win_text::wide_to_utf8(name_of(read), std::wcslen(name_of(read)), disk.name))
        disk.name = win_text::utf8_of(name_of(read));
    disk.read_per_second = rate_of(read.FmtValue);
    disk.written_per_second = rate_of(write->FmtValue);
    disk.busy_percent = busy_percent_of(idle->FmtValue);
    return true;
}

// No disk this reading, with `missing` as the reason or none.
void WindowsDiskActivity::show_nothing(const char* missing)
{
    activity_.disks.clear();
    activity_.seconds = 0.0;
    activity_.missing.assign(missing);
}

std::unique_ptr<DiskActivityReader> make_disk_activity_reader()
{
    static SystemWallClock clock;
    return std::make_unique<WindowsDiskActivity>(make_system_pdh_calls(), clock);
}
