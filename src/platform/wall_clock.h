#pragma once

// Wall-clock time in seconds since the epoch, with a fractional part.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual double now() = 0;
};

class SystemWallClock final : public WallClock {
public:
    double now() override;
};
