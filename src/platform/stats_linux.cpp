/*
 * Reads a Linux system's figures through three layers. ReadBuffer loads a file into one growing
 * buffer, TickFile decides whether a descriptor stays open between readings, and LinuxSystemStats
 * picks the files and hands their text to the procfs parsers. The buffer is shared by all the
 * figures read from files, so a text must be parsed or copied before the next read overwrites it.
 * Descriptors and directory handles are kept only on the kernel's own file systems, and
 * InterfaceDevices remembers its answers from one call to the next.
 */
#include "platform/stats_linux.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Only the first line of /proc/stat is needed; the rest (one line per CPU,
// interrupt counts) can run to many kilobytes on a large machine.
constexpr std::size_t STAT_LIMIT = 4096;
constexpr std::size_t MEMINFO_LIMIT = std::size_t{64} * 1024;
constexpr std::size_t NET_DEV_LIMIT = std::size_t{4} * 1024 * 1024;
constexpr std::size_t SYSFS_VALUE_LIMIT = 256;

// Adds a slash only where the root lacks one: "/" gives "/proc/stat", "/tmp/tree" gives
// "/tmp/tree/proc/stat". An empty root acts as "/".
std::string under_root(const std::string& root, const char* relative)
{
    if (root.empty() || root.back() != '/')
        return root + '/' + relative;
    return root + relative;
}

// When the file system cannot be told, the answer is no. The caller then opens the file again each
// time, which costs time but never shows stale contents.
bool on_kernel_file_system(int fd)
{
    struct statfs file_system { };
    if (::fstatfs(fd, &file_system) != 0)
        return false;
    return file_system.f_type == PROC_SUPER_MAGIC || file_system.f_type == SYSFS_MAGIC;
}

// A descriptor opened for reading loses nothing when closing it fails.
void close_read_only(int fd)
{
    static_cast<void>(::close(fd));
}

// The entries of the directory in name order, so that "the first battery"
// does not depend on the order the file system lists them in.
std::vector<std::string> entry_names(DIR* dir)
{
    std::vector<std::string> names;
    // readdir signals the end and an error alike; either way the entries
    // listed so far are all there is to go on.
    while (const dirent* entry = ::readdir(dir)) {
        // Leaves out "." and "..", which readdir lists too, along with any hidden entry.
        if (entry->d_name[0] != '.')
            names.emplace_back(entry->d_name);
    }
    // The order is by character, not by number: "BAT10" comes before "BAT2".
    std::sort(names.begin(), names.end());
    return names;
}

// The one-value files of the entries of /sys/class/power_supply.
class SupplyFiles {
public:
    // Borrows both the buffer and the descriptor and closes nothing; the directory must stay open
    // as long as this object is used.
    SupplyFiles(ReadBuffer& buffer, int dir_fd)
        : buffer_(buffer)
        , dir_fd_(dir_fd)
    {
    }

    // Returns a copy, because the view points into the buffer and the next field read would
    // overwrite it. A file that cannot be read gives an empty string, the same as a blank one.
    std::string text(const std::string& entry, const char* field)
    {
        const auto value = read(entry, field);
        return value ? std::string(procfs::trim_value(*value)) : std::string();
    }

    std::optional<std::int64_t> integer(const std::string& entry, const char* field)
    {
        const auto value = read(entry, field);
        return value ? procfs::parse_sysfs_integer(*value) : std::nullopt;
    }

private:
    std::optional<std::string_view> read(const std::string& entry, const char* field)
    {
        // Relative to the open directory, such as "BAT0/capacity", so the path to the directory is
        // not looked up again for each field.
        const std::string path = entry + '/' + field;
        return buffer_.read_at(dir_fd_, path.c_str(), SYSFS_VALUE_LIMIT);
    }

    ReadBuffer& buffer_;
    int dir_fd_;
};

// Reads only what the charge is worked out from: the capacity alone unless
// several batteries must be pooled by their contents.
void read_battery(SupplyFiles& files, const std::string& entry, bool pooled, bool needs_status,
                  procfs::PowerSupply& battery)
{
    battery.capacity = files.integer(entry, "capacity");
    if (pooled || !battery.capacity) {
        battery.energy_now = files.integer(entry, "energy_now");
        battery.energy_full = files.integer(entry, "energy_full");
        // One half of a pair gives no level, so the charge files are tried when either energy
        // value is missing.
        if (!battery.energy_now || !battery.energy_full) {
            battery.charge_now = files.integer(entry, "charge_now");
            battery.charge_full = files.integer(entry, "charge_full");
        }
    }
    if (needs_status)
        battery.status = files.text(entry, "status");
}

} // namespace

void DirCloser::operator()(DIR* dir) const
{
    // Nothing is lost when closing a directory listing fails.
    static_cast<void>(::closedir(dir));
}

std::optional<std::string_view> ReadBuffer::read_at(int dir_fd, const char* name, std::size_t limit)
{
    // O_CLOEXEC keeps the descriptor from leaking into a program started by another thread
    // meanwhile.
    const int fd = ::openat(dir_fd, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const auto text = read_all(fd, limit);
    // The text lies in the buffer, not in the file, so it outlives the descriptor.
    close_read_only(fd);
    return text;
}

// Reads on until the end of the file or the limit, since one read may return only part of the
// contents. A text longer than the limit is cut there without any sign to the caller.
std::optional<std::string_view> ReadBuffer::read_all(int fd, std::size_t limit)
{
    constexpr std::size_t FIRST_SIZE = 4096;
    std::size_t length = 0;
    while (length < limit) {
        // Grows only when full: a new buffer under a large limit goes to 4096, 8192, 16384 bytes,
        // and under a limit of 256 it starts at 256. It never shrinks, and because length is below
        // the limit here, the new size always leaves room to read.
        if (length == bytes_.size())
            bytes_.resize(std::min(limit, std::max(FIRST_SIZE, bytes_.size() * 2)));
        // The buffer may already be larger than this limit, from an earlier file; the smaller of
        // the two bounds the read.
        const std::size_t room = std::min(limit, bytes_.size()) - length;
        // Reading at an offset, from 0, has a kept /proc file written anew.
        const ssize_t count = ::pread(fd, bytes_.data() + length, room, static_cast<off_t>(length));
        // A signal interrupted the read before any byte arrived; length is unchanged, so the same
        // offset is tried again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        // Room is never 0 here, so a count of 0 can only mean the end of the file. An empty file
        // thus gives an empty text, not an absent one.
        if (count == 0)
            break;
        length += static_cast<std::size_t>(count);
    }
    return std::string_view(bytes_.data(), length);
}

TickFile::~TickFile()
{
    if (kept_fd_ >= 0)
        close_read_only(kept_fd_);
}

std::optional<std::string_view> TickFile::read(ReadBuffer& buffer, std::size_t limit)
{
    if (kept_fd_ >= 0) {
        // The view is returned straight from the buffer; the descriptor stays open for the next
        // reading.
        if (const auto text = buffer.read_all(kept_fd_, limit))
            return text;
        // Opened afresh at the next reading.
        close_read_only(kept_fd_);
        // Without this reset the next call, and the destructor, would use a descriptor number
        // already closed, which may by then belong to another file.
        kept_fd_ = -1;
        return std::nullopt;
    }
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const auto text = buffer.read_all(fd, limit);
    // A descriptor is kept only after a read that worked. In every other case it is closed here,
    // so each path has exactly one owner for it.
    if (text && on_kernel_file_system(fd))
        kept_fd_ = fd;
    else
        close_read_only(fd);
    return text;
}

// The reference returned is to a member that a later call may replace.
const std::vector<bool>& InterfaceDevices::of(const NetCounters& counters)
{
    if (same_names(counters))
        return has_device_;
    // The new lists are built beside the old ones, since known answers are still being copied from
    // those. With "lo" and "eth0" known and "wlan0" added, only "wlan0" is looked up. An interface
    // that vanishes is forgotten, and is looked up anew if it returns.
    std::vector<std::string> names;
    std::vector<bool> has_device;
    for (const InterfaceBytes& each : counters.interfaces) {
        const auto known = std::find(names_.begin(), names_.end(), each.name);
        const bool answer = known != names_.end()
            ? has_device_[static_cast<std::size_t>(known - names_.begin())]
            : look_up(each.name);
        names.push_back(each.name);
        has_device.push_back(answer);
    }
    names_ = std::move(names);
    has_device_ = std::move(has_device);
    return has_device_;
}

bool InterfaceDevices::same_names(const NetCounters& counters) const
{
    const std::vector<InterfaceBytes>& interfaces = counters.interfaces;
    // Equal sizes make the index below valid in both lists. Order matters as well: the answers go
    // by position, so the same names in another order must count as a change.
    if (interfaces.size() != names_.size())
        return false;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (interfaces[i].name != names_[i])
            return false;
    }
    return true;
}

bool InterfaceDevices::look_up(const std::string& name) const
{
    // The name comes from a file: it must not lead the path elsewhere.
    if (!procfs::is_path_component(name))
        return false;
    const std::string path = class_net_path_ + '/' + name + "/device";
    // The entry itself, a link to the device in /sys, counts even where
    // what it points to cannot be read.
    struct stat entry { };
    // Any failure, not just a missing entry, counts as no device.
    return ::fstatat(AT_FDCWD, path.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0;
}

// Initialisation follows the declaration order in the class: the paths need root_, and cpu_share_
// needs buffer_ and stat_file_ ready, because its first value is read through them. Moving those
// members below it would break the constructor.
LinuxSystemStats::LinuxSystemStats(std::string root)
    : root_(std::move(root))
    , stat_file_(under_root(root_, "proc/stat"))
    , meminfo_file_(under_root(root_, "proc/meminfo"))
    , net_dev_file_(under_root(root_, "proc/net/dev"))
    , interface_devices_(under_root(root_, "sys/class/net"))
    , power_supply_path_(under_root(root_, "sys/class/power_supply"))
    , cpu_share_(read_cpu_times())
    , temperature_(under_root(root_, "sys"))
    , gpu_(under_root(root_, "sys"))
{
}

std::optional<procfs::CpuTimes> LinuxSystemStats::read_cpu_times()
{
    const auto text = stat_file_.read(buffer_, STAT_LIMIT);
    return text ? procfs::parse_cpu_times(*text) : std::nullopt;
}

double LinuxSystemStats::cpu_percent()
{
    return cpu_share_.next(read_cpu_times());
}

double LinuxSystemStats::memory_percent()
{
    const auto text = meminfo_file_.read(buffer_, MEMINFO_LIMIT);
    return text ? procfs::memory_used_percent(procfs::parse_meminfo(*text)) : 0.0;
}

// The path is used as given, not placed under root_.
std::optional<double> LinuxSystemStats::disk_percent(const std::string& path)
{
    struct statvfs volume { };
    if (::statvfs(path.c_str(), &volume) != 0)
        return std::nullopt;
    // The two free counts differ: f_bfree includes blocks reserved for privileged users, f_bavail
    // does not.
    return procfs::disk_used_percent(volume.f_blocks, volume.f_bfree, volume.f_bavail);
}

std::optional<double> LinuxSystemStats::system_disk_percent()
{
    return disk_percent(root_);
}

bool LinuxSystemStats::net_counters(NetCounters& counters)
{
    const auto text = net_dev_file_.read(buffer_, NET_DEV_LIMIT);
    if (!text || !procfs::parse_net_dev(*text, counters))
        return false;
    // The answers match the interfaces by position, so they are worked out on the list as parsed,
    // before any interface is removed from it.
    procfs::keep_device_interfaces(counters, interface_devices_.of(counters));
    return true;
}

// Either the member or `fresh` owns the listing, never the caller of the raw pointer. `fresh` is
// filled only when the directory is opened but not kept, and then closes it at the end of the
// reading.
DIR* LinuxSystemStats::power_supply_dir(DirHandle& fresh)
{
    // The listing is read again from its start every time: a battery can
    // be plugged into a bay.
    if (kept_power_supply_dir_) {
        ::rewinddir(kept_power_supply_dir_.get());
        return kept_power_supply_dir_.get();
    }
    fresh.reset(::opendir(power_supply_path_.c_str()));
    if (fresh && on_kernel_file_system(::dirfd(fresh.get()))) {
        kept_power_supply_dir_ = std::move(fresh);
        return kept_power_supply_dir_.get();
    }
    return fresh.get();
}

std::vector<procfs::PowerSupply> LinuxSystemStats::read_power_supplies()
{
    DirHandle fresh;
    DIR* const dir = power_supply_dir(fresh);
    if (!dir)
        return {};
    const int dir_fd = ::dirfd(dir);
    if (dir_fd < 0)
        return {};
    SupplyFiles files(buffer_, dir_fd);
    // supplies[i] describes names[i] throughout, so neither list may be reordered on its own.
    const std::vector<std::string> names = entry_names(dir);
    std::vector<procfs::PowerSupply> supplies(names.size());
    std::size_t battery_count = 0;
    bool has_power_source = false;
    // Two passes are needed: whether a battery is pooled, and whether its status is wanted, is
    // known only once every entry has its type.
    for (std::size_t i = 0; i < names.size(); ++i) {
        supplies[i].type = files.text(names[i], "type");
        if (supplies[i].type == "Battery")
            supplies[i].scope = files.text(names[i], "scope");
        battery_count += procfs::is_system_battery(supplies[i]) ? 1 : 0;
        has_power_source = has_power_source || procfs::is_power_source(supplies[i]);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Two batteries without an adapter are both read with their contents and status; a single
        // one beside an adapter needs only its capacity, if that can be read.
        if (procfs::is_power_source(supplies[i]))
            supplies[i].online = files.integer(names[i], "online");
        else if (procfs::is_system_battery(supplies[i]))
            read_battery(files, names[i], battery_count > 1, !has_power_source, supplies[i]);
    }
    return supplies;
}

std::optional<BatteryReading> LinuxSystemStats::battery()
{
    return procfs::combine_power_supplies(read_power_supplies());
}

const SourcedFigure& LinuxSystemStats::cpu_temperature()
{
    // The reader borrows the shared buffer, so a text still held from an earlier read is no longer
    // valid after this.
    return temperature_.read(buffer_);
}

const SourcedFigure& LinuxSystemStats::gpu_load()
{
    return gpu_.read(buffer_);
}

std::unique_ptr<SystemStats> make_system_stats()
{
    return std::make_unique<LinuxSystemStats>("/");
}

const char* system_volume_name()
{
    return "/";
}
