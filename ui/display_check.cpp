// CanOpenDisplay: the environment and the arguments that tell Qt where to show the windows.
#include "ui/display_check.h"

#include <string_view>

namespace ui {
namespace {

bool IsSet(const char* value)
{
    return value != nullptr && *value != '\0';
}

bool NamesPlatform(int argc, const char* const* argv)
{
    // Qt takes the option with one dash or two, its value in the next argument.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if ((argument == "-platform" || argument == "--platform") && IsSet(argv[i + 1]))
            return true;
    }
    return false;
}

} // namespace

bool CanOpenDisplay(int argc, const char* const* argv, const TDisplayEnvironment& environment)
{
    return IsSet(environment.Display) || IsSet(environment.WaylandDisplay) ||
           IsSet(environment.QtPlatform) || NamesPlatform(argc, argv);
}

} // namespace ui
