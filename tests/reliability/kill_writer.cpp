// Rewrites the settings file in the working directory without pause,
// switching the text colour between a short and a long text, so that a
// kill lands at any point of a write. Says "ready" once the first write is
// done.

#include "settings/config_manager.h"

#include <cstdio>
#include <string>

#include <unistd.h>

int main()
{
    const std::string short_text = "x";
    const std::string long_text(4096, 'y');
    ConfigManager cfg;
    for (unsigned long round = 0;; ++round) {
        cfg.set(SettingKey::TEXT_COLOR, round % 2 == 0 ? long_text : short_text);
        if (round == 0) {
            static const char READY[] = "ready\n";
            if (::write(STDOUT_FILENO, READY, sizeof READY - 1) != sizeof READY - 1)
                return 1;
        }
    }
}
