// Windows: the typefaces of the design are the system's own, and there is
// always a desktop to show the windows on.
#include "app/application.h"
#include "app/platform.h"

namespace kemora::app {

void mapDesignFonts()
{
}

bool displayAvailable()
{
    return true;
}

void reportMissingDisplayCleanly()
{
}

} // namespace kemora::app
