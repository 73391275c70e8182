// Until this system's own notices are written, it tells none.
#include "../none/desktop_notices.cpp"
