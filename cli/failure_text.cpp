// FailureText: the message line and the reason line.
#include "cli/failure_text.h"

#include "platform/escaped_text.h"
#include "platform/platform.h"

std::string FailureText(const std::exception& error)
{
    std::string text = platform::EscapeControlCharacters(error.what()) + ".\n";
    if (std::string reason = platform::ReasonOf(error); !reason.empty())
        text += platform::EscapeControlCharacters(reason) + "\n";
    return text;
}
