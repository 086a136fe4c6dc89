/*
 * Holds one process-wide sink that SetTraceSink replaces; Trace passes each text to it only while
 * the sink is set.
 */
#include "core/base/trace.h"

#include <utility>

namespace {
TraceSink& sink() {
    static TraceSink instance;
    return instance;
}
}  // namespace

void SetTraceSink(TraceSink newSink) { sink() = std::move(newSink); }

void Trace(std::string_view text) {
    if (sink()) sink()(text);
}
