#pragma once

#include "stats/top_programs.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

struct ModuleDetails;

// Longer names are cut to this many characters, the last an ellipsis.
constexpr int LONGEST_SHOWN_NAME = 40;

// A program's name as a card shows it: any local user names a process, so
// nothing in it may change the text around it. Control, format (the
// direction marks and overrides among them) and line-breaking characters
// become U+FFFD, bytes that are no UTF-8 too, a pile of combining marks is
// cut to two, and a long name is cut short. Grouped processes add their
// count: "firefox-esr ×14".
QString shown_program_name(const std::string& name, int processes);

// The memory a program holds: "640 MiB", "1.2 GiB".
QString program_memory_text(std::uint64_t bytes);

// The programs into the card's list, each with its processor share, or
// "--" before the shares are `measured`.
void list_busiest(const std::vector<ProgramFigures>& programs, bool measured,
                  ModuleDetails& details);
// The programs into the card's list, each with the memory it holds.
void list_largest(const std::vector<ProgramFigures>& programs, ModuleDetails& details);
