#include "platform/linux/autostart.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace xdg_autostart {

namespace {

// Characters that the desktop entry format reserves in an Exec argument:
// such an argument is quoted.
constexpr std::string_view RESERVED = " \t\n\"'\\><~|&;$*?#()`";

// An Exec argument, quoted where it must be, with `"`, `` ` ``, `$` and
// `\` escaped inside the quotes.
std::string exec_argument(const std::string& argument)
{
    if (argument.find_first_of(RESERVED) == std::string::npos)
        return argument;
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// A value as the format's string type writes it.
std::string escaped_value(const std::string& value)
{
    std::string text;
    for (char c : value) {
        switch (c) {
        case '\\':
            text += "\\\\";
            break;
        case '\n':
            text += "\\n";
            break;
        case '\t':
            text += "\\t";
            break;
        case '\r':
            text += "\\r";
            break;
        default:
            text += c;
        }
    }
    return text;
}

std::string unescaped_value(std::string_view value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const char next = value[++i];
        text += next == 's' ? ' '
            : next == 'n'   ? '\n'
            : next == 't'   ? '\t'
            : next == 'r'   ? '\r'
                            : next;
    }
    return text;
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The value of `key` in the entry's [Desktop Entry] group, unescaped.
std::optional<std::string> entry_value(std::string_view entry, std::string_view key)
{
    bool in_group = false;
    while (!entry.empty()) {
        const std::size_t end = entry.find('\n');
        const std::string_view line = trimmed(entry.substr(0, end));
        entry.remove_prefix(end == std::string_view::npos ? entry.size() : end + 1);
        if (!line.empty() && line.front() == '[') {
            in_group = line == "[Desktop Entry]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (in_group && equals != std::string_view::npos && trimmed(line.substr(0, equals)) == key)
            return unescaped_value(trimmed(line.substr(equals + 1)));
    }
    return std::nullopt;
}

// The first argument of an Exec value: quoted with its escapes taken off,
// or up to the first blank.
std::string first_argument(std::string_view exec)
{
    exec = trimmed(exec);
    if (exec.empty() || exec.front() != '"')
        return std::string(exec.substr(0, exec.find_first_of(" \t")));
    std::string argument;
    for (std::size_t i = 1; i < exec.size(); ++i) {
        if (exec[i] == '"')
            return argument;
        if (exec[i] == '\\' && i + 1 < exec.size())
            ++i;
        argument += exec[i];
    }
    return {}; // no closing quote: not a valid Exec line
}

} // namespace

std::string entry_text(const std::string& program, const std::string& working_dir)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Korvel\n"
           "Comment=Small panel with CPU, memory, disk, network and battery figures\n"
           "Exec=" +
        escaped_value(exec_argument(program)) +
        "\n"
        "Path=" +
        escaped_value(working_dir) +
        "\n"
        "Icon=korvel\n"
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=true\n";
}

std::string started_program(std::string_view entry)
{
    const std::optional<std::string> exec = entry_value(entry, "Exec");
    return exec ? first_argument(*exec) : std::string();
}

bool switched_off(std::string_view entry)
{
    return entry_value(entry, "Hidden") == "true" ||
        entry_value(entry, "X-GNOME-Autostart-enabled") == "false";
}

std::string config_home(const char* xdg_config_home, const char* home)
{
    if (xdg_config_home && xdg_config_home[0] == '/')
        return xdg_config_home;
    if (home && home[0] != '\0')
        return std::string(home) + "/.config";
    return {};
}

} // namespace xdg_autostart

namespace {

constexpr const char* CANNOT_WRITE = QT_TRANSLATE_NOOP("Autostart", "cannot write %1: %2");

std::optional<std::string> read_text(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// `what` holds %1 for `path` and %2 for the system's words for the error.
UserMessage failure(const char* what, const std::string& path, int error = errno)
{
    return UserMessage{what, {path, std::strerror(error)}};
}

bool make_directory(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

bool write_all(int fd, const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno != EINTR)
            return false;
        done += count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    return true;
}

// Writes the whole file under a temporary name and renames it over `path`,
// so that a failure leaves the old file as it was.
std::optional<UserMessage> write_whole(const std::string& path, const std::string& text)
{
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failure(CANNOT_WRITE, path);
    int error = ::fchmod(fd, 0644) == 0 && write_all(fd, text) && ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) == 0)
        return std::nullopt;
    if (error == 0)
        error = errno;
    ::unlink(temporary.c_str());
    return failure(CANNOT_WRITE, path, error);
}

} // namespace

XdgAutostart::XdgAutostart(std::string config_home, std::string program, std::string working_dir)
    : directory_(config_home.empty() ? std::string() : config_home + "/autostart")
    , entry_path_(directory_.empty() ? std::string() : directory_ + "/korvel.desktop")
    , program_(std::move(program))
    , working_dir_(std::move(working_dir))
{
}

AutostartState XdgAutostart::state()
{
    const std::optional<std::string> entry =
        entry_path_.empty() ? std::nullopt : read_text(entry_path_);
    if (!entry)
        return AutostartState::OFF;
    if (xdg_autostart::started_program(*entry) != program_)
        return AutostartState::SOMEONE_ELSES;
    return xdg_autostart::switched_off(*entry) ? AutostartState::OFF : AutostartState::ON;
}

std::optional<UserMessage> XdgAutostart::turn_on()
{
    if (entry_path_.empty())
        return UserMessage{
            QT_TRANSLATE_NOOP("Autostart", "no home directory to keep the autostart entry in"), {}};
    if (state() == AutostartState::SOMEONE_ELSES)
        return UserMessage{
            QT_TRANSLATE_NOOP("Autostart", "%1 starts another program; it is left as it is"),
            {entry_path_}};
    if (!make_directory(directory_))
        return failure(QT_TRANSLATE_NOOP("Autostart", "cannot make %1: %2"), directory_);
    return write_whole(entry_path_, xdg_autostart::entry_text(program_, working_dir_));
}

std::optional<UserMessage> XdgAutostart::turn_off()
{
    if (entry_path_.empty() || state() == AutostartState::SOMEONE_ELSES)
        return std::nullopt;
    if (::unlink(entry_path_.c_str()) != 0 && errno != ENOENT)
        return failure(QT_TRANSLATE_NOOP("Autostart", "cannot remove %1: %2"), entry_path_);
    return std::nullopt;
}

std::unique_ptr<Autostart> make_autostart(const std::string& program,
                                          const std::string& working_dir)
{
    return std::make_unique<XdgAutostart>(
        xdg_autostart::config_home(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")), program,
        working_dir);
}
