// Diagnostic trace output: texts for developers, never shown to the user.
#pragma once

#include <functional>
#include <string_view>

using TraceSink = std::function<void(std::string_view)>;

// Routes the trace to `sink` (an empty sink discards it, the default).
void SetTraceSink(TraceSink sink);
void Trace(std::string_view text);
