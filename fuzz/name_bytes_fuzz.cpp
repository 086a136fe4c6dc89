// Arbitrary name bytes and text (a file name from outside, a pasted text) through the name
// rule and the conversions of every character set. The first input byte picks the set.
// Checks: nothing reads outside its input, the edit text gives every byte back, a cut name
// is a start of the name within its limit, and a filtered name passes the filter unchanged
// in a single-byte set; as a file path, the input comes back from its text byte for byte; as
// text, the name holds no NUL and what has no place is listed, and a name of one set
// converted into another fits its field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/base/path_text.h"
#include "core/names/name_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static constexpr int kCodes[] = {1, 2, 5, 6, 7, 9, 11, 15, 16};
    if (size == 0) return 0;
    const int code = kCodes[data[0] % std::size(kCodes)];
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);

    // As name bytes (a stored name ends at its first NUL).
    const std::string name = input.substr(0, input.find('\0'));
    if (Utf8ToName(NameToEditText(name.c_str(), name.size(), code), code) != name) std::abort();
    NameToUtf8(input.data(), input.size(), code);
    const std::string filtered = FilterNameBytes(input, code);
    if (code != 16 && FilterNameBytes(filtered, code) != filtered) std::abort();
    const size_t limit = data[0] % 32;
    const std::string_view cut = CutNameBytes(filtered, limit, code);
    if (cut.size() > limit || filtered.compare(0, cut.size(), cut) != 0) std::abort();

    // As a file path.
    if (PathTextToBytes(PathBytesToText(input)) != input) std::abort();

    // As UTF-8 text.
    const auto field = FavGroupNameField(input, code);
    if (field[kFavNameLength - 1] != 0 || field[kFavNameLength - 2] != 0) std::abort();
    const NameFromText text = TextToName(input, code);
    if (text.bytes.find('\0') != std::string::npos) std::abort();
    std::string exact;
    char32_t first = 0;
    if (Utf8ToNameExactly(input, code, exact, first) != text.unplaced.empty() || exact != text.bytes) std::abort();
    if (!text.unplaced.empty() && first != text.unplaced.front()) std::abort();

    // As the name of a database in another set.
    const int otherCode = kCodes[size_t(data[0] / std::size(kCodes)) % std::size(kCodes)];
    const NameFromText converted = ConvertNameBetweenSets(name, code, otherCode, 27);
    if (converted.bytes.size() > 27 || converted.bytes.find('\0') != std::string::npos) std::abort();
    return 0;
}
