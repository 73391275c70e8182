#pragma once

// The base of every figure's reader. Each figure reads the system through a
// small interface of its own (CpuLoadReader, BatteryReader, ...) beside this
// file, implemented once in each operating system's folder, whose
// make_*_reader() gives this machine's. The statistics room keeps a
// module's reader by this base and hands it to the figure that knows its
// interface.
class FigureReader {
public:
    virtual ~FigureReader() = default;

protected:
    FigureReader() = default;
    FigureReader(const FigureReader&) = default;
    FigureReader& operator=(const FigureReader&) = default;
};
