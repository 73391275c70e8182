#pragma once

#include "platform/figure_reader.h"
#include "platform/process_list.h"
#include "stats/module_figures.h"

#include <functional>
#include <memory>
#include <stdexcept>

class WallClock;
struct ModuleDetails;

// One module's figure: its reading each tick turned into what its block
// shows and, while its card is open, what stands behind it. Each figure's
// file under figures/ makes its own, with the readers of the figure's own
// interface that it needs: most keep two, the tick's and the card's, so
// that opening a card never moves the baseline of the next tick's reading.
class Figure {
public:
    virtual ~Figure() = default;

    virtual ModuleFigures read() = 0;
    // A card opens: the readings that measure between two calls (each
    // core's load, the battery's smoothed rate) start afresh.
    virtual void start_details() { }
    // What stands behind the figure; `details` comes cleared.
    virtual void read_details(ModuleDetails& details) = 0;

protected:
    Figure() = default;
    Figure(const Figure&) = default;
    Figure& operator=(const Figure&) = default;
};

// What a figure is made from.
struct FigureParts {
    // A new reader of the module's own kind, for each one the figure keeps.
    std::function<std::unique_ptr<FigureReader>()> new_reader;
    WallClock& clock;
    // The process list's reader, for the figures whose cards list programs.
    std::unique_ptr<ProcessListReader> (*new_process_list)() = &make_process_list_reader;
};

// A module's reader as the figure's own interface. A reader of another
// kind is a fault in the program, not in the machine.
template <class Reader>
std::unique_ptr<Reader> reader_as(std::unique_ptr<FigureReader> reader)
{
    auto* const typed = dynamic_cast<Reader*>(reader.get());
    if (typed == nullptr)
        throw std::logic_error("a figure was given a reader of another kind");
    reader.release();
    return std::unique_ptr<Reader>(typed);
}

// A figure that keeps the two readers it is made from, of its own
// interface `Reader`: the tick's, and the card's.
template <class Reader>
class TickAndCardFigure : public Figure {
protected:
    explicit TickAndCardFigure(FigureParts& parts)
        : tick_reader(reader_as<Reader>(parts.new_reader()))
        , card_reader(reader_as<Reader>(parts.new_reader()))
    {
    }

    Reader& tick() { return *tick_reader; }
    Reader& card() { return *card_reader; }

private:
    std::unique_ptr<Reader> tick_reader;
    std::unique_ptr<Reader> card_reader;
};

// This machine's reader of a figure, as the module table keeps its maker.
template <class Reader, std::unique_ptr<Reader> (*make)()>
std::unique_ptr<FigureReader> machine_reader()
{
    return make();
}

// A figure of the class `Made`, from its parts.
template <class Made>
std::unique_ptr<Figure> figure_of(FigureParts& parts)
{
    return std::make_unique<Made>(parts);
}
