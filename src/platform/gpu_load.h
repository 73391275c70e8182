#pragma once

#include "platform/user_text.h"
#include "platform/figure_reader.h"
#include "platform/sourced_figure.h"

#include <memory>

// Why the GPU figure shows none on a machine where no GPU gives a load.
constexpr const char* NO_GPU = QT_TRANSLATE_NOOP("Reason", "no GPU found");

// The load of the busiest GPU in percent, and which GPU that is. A GPU that
// sleeps counts as idle and is not woken. The GPUs are looked for at the
// first reading and again after a reading of one fails; a search that finds
// none is paced (see SearchPacing).
class GpuLoadReader : public FigureReader {
public:
    // The busiest GPU's load and its name, or why there is none; refreshed
    // in place by the next call.
    virtual const SourcedFigure& read() = 0;
    // Every GPU, named as `read()` names its source, with its load (none
    // where it could not be read, or needs a second sample), and the one
    // `read()` shows chosen. Searches, keeps and retries as `read()` does.
    virtual void read_candidates(Candidates& gpus) = 0;
};

std::unique_ptr<GpuLoadReader> make_gpu_load_reader();
