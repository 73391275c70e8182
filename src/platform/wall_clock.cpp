#include "platform/wall_clock.h"

#include <chrono>

double SystemWallClock::now()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
