/*
 * Keeps the installed translator in an atomic pointer. TavrinoTr calls that translator when one is
 * set, and otherwise builds the English text itself from the plural ending and the count. FillIn
 * fills the %1 to %9 placeholders in a single left-to-right scan.
 */
#include "core/base/translate.h"

#include <atomic>

namespace {

std::atomic<TavrinoTranslator> g_translator{nullptr};

// The English text for n: its "%n" replaced by the number and its "(s)" by the English plural
// ending, "%n program(s)" read "1 program", "2 programs".
std::string withCount(const char* text, int n) {
    std::string out = text;
    // A negative n means there is no count, so the text stays as written, "(s)" included.
    if (n < 0) return out;
    out = EnglishPlural(out, n);
    const std::string count = std::to_string(n);
    // The search resumes past the inserted digits, so a count is never scanned again.
    for (size_t at = out.find("%n"); at != std::string::npos; at = out.find("%n", at + count.size()))
        out.replace(at, 2, count);
    return out;
}

}  // namespace

std::string EnglishPlural(std::string text, int n) {
    // The search restarts at the same index: the replacement is shorter and holds no "(s)", so
    // "(s)(s)" with n = 2 becomes "ss".
    for (size_t at = text.find("(s)"); at != std::string::npos; at = text.find("(s)", at))
        text.replace(at, 3, n == 1 ? "" : "s");
    return text;
}

void SetTavrinoTranslator(TavrinoTranslator translator) { g_translator = translator; }

std::string TavrinoTr(const char* context, const char* text, const char* disambiguation, int n) {
    if (TavrinoTranslator translator = g_translator.load()) return translator(context, text, disambiguation, n);
    return withCount(text, n);
}

std::string FillIn(const std::string& pattern, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        // For "%3" this gives index 2. Any next character other than 1 to 9 yields an index of at
        // least values.size(), because size_t wraps below '1', and so does a trailing '%'. Such a
        // '%' is copied unchanged, as is "%7" with only three values.
        const size_t index = i + 1 < pattern.size() ? size_t(pattern[i + 1] - '1') : values.size();
        if (pattern[i] == '%' && index < values.size()) {
            out += values[index];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}
