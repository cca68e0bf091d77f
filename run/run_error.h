// ERunError, the generation run's own error: a failed converter start, a missing output folder.
#pragma once

#include "platform/platform.h"

// The message is the run's sentence; Reason() what the system said, when it said anything.
class ERunError : public platform::EFailure {
public:
    using platform::EFailure::EFailure;
};
