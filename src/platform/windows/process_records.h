#pragma once

// The records of one NtQuerySystemInformation(SystemProcessInformation)
// answer, walked apart from the call so that any buffer can be tried.

#include "platform/process_list.h"

#include <cstddef>

// The processes of the `size` bytes at `answer` into `list` (its room
// reused), but the idle process, which is the processors' idle time and
// no program. The walk stops at a record that runs past the end, an offset
// that leads past it or back into the record it leaves (an answer that
// would loop), so every record is read once at most; a name that does not
// lie within the answer is left empty.
void walk_process_records(const unsigned char* answer, std::size_t size, ProcessList& list);
