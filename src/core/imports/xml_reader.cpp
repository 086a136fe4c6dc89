/*
 * Reads XML text as a forward-only stream of start and end tags, checking that it is well formed
 * as it goes. Next loops over the text: plain text goes to readText, and anything at '<' goes to
 * readMarkup. readMarkup passes over instructions, comments, CDATA sections and a plain DOCTYPE,
 * and hands tags to readStartTag or readEndTag. All readers share one cursor, m_pos, moved only
 * through advanceTo so that m_line keeps counting newlines. m_open and m_openLines form a stack of
 * the open elements' names and lines, which end tags must match. Every error goes through fail,
 * which adds the current line.
 */
#include "core/imports/xml_reader.h"

#include <algorithm>
#include <set>

#include "core/base/translate.h"
#include "core/base/utf8.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Names are read byte by byte as ASCII only, so a byte of a multi-byte UTF-8 character can neither
// start nor continue a name.
bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':'; }

bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// A character XML allows in a document.
bool isXmlChar(char32_t cp) {
    // Control characters other than tab, line feed and carriage return are left out, as are the
    // surrogate range and U+FFFE and U+FFFF, so a reference such as &#0; or &#xD800; yields 0 and
    // is refused.
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
           (cp >= 0x10000 && cp <= 0x10FFFF);
}

// The code point of "#123" or "#x7B", or 0.
char32_t characterReference(std::string_view body) {
    // The body still holds its '#'. A bare "#x" has size 2, so it is read as decimal, and its 'x'
    // rejects it.
    const bool hex = body.size() > 2 && body[1] == 'x';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    // With at most 8 digits, even 8 hex digits (0xFFFFFFFF) fit in char32_t without wrapping, and
    // longer numbers are refused before they can overflow.
    if (digits.empty() || digits.size() > 8) return 0;
    char32_t cp = 0;
    for (const char c : digits) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return 0;
        // Example: "#x7B" gives 7*16+11 = 123, and "#65" gives 65.
        cp = cp * (hex ? 16 : 10) + char32_t(digit);
    }
    // 0 is never an allowed character, so it can serve as the failure value that decode turns into
    // an unknown-entity error.
    return isXmlChar(cp) ? cp : 0;
}

}  // namespace

// Returns the first match by linear search, and readStartTag refuses duplicate names, so at most
// one attribute can match. The pointer points into `attributes`, so it stays valid only while the
// tag is not changed or reassigned.
const std::string* XmlTag::Attribute(std::string_view attributeName) const {
    for (const XmlAttribute& attribute : attributes)
        if (attribute.name == attributeName) return &attribute.value;
    return nullptr;
}

XmlReader::XmlReader(std::string_view text) : m_text(text) {
    // The mark is stripped before any position or line is counted, so it never counts as text
    // before the root.
    if (m_text.starts_with("\xEF\xBB\xBF")) m_text.remove_prefix(3);   // a UTF-8 byte order mark
}

bool XmlReader::fail(std::string_view reason, std::string& error) const {
    // Always returns false, so callers can write `return fail(...)`. The line is wherever the
    // cursor has got to when the error is found.
    error = FillIn(TavrinoTr("TransponderLists", "line %1: %2"), {std::to_string(m_line), std::string(reason)});
    return false;
}

void XmlReader::advanceTo(size_t position) {
    // Clamping keeps the cursor inside the text when a caller steps past the end, for example
    // m_pos + 2 at the last byte.
    position = std::min(position, m_text.size());
    // Only the newlines passed over are counted, so position must not lie before m_pos; every
    // caller moves forward.
    m_line += int(std::count(m_text.begin() + std::ptrdiff_t(m_pos), m_text.begin() + std::ptrdiff_t(position), '\n'));
    m_pos = position;
}

void XmlReader::skipBlanks() {
    size_t p = m_pos;
    while (p < m_text.size() && isBlank(m_text[p])) ++p;
    advanceTo(p);
}

bool XmlReader::skipPast(std::string_view terminator, const std::string& cut, std::string& error) {
    const size_t end = m_text.find(terminator, m_pos);
    // On failure the cursor has not moved, so the error names the line where the unfinished
    // construct began.
    if (end == std::string_view::npos) return fail(cut, error);
    advanceTo(end + terminator.size());
    return true;
}

bool XmlReader::readName(std::string& name) {
    size_t p = m_pos;
    // When no name starts here, the cursor and `name` are left as they were, and each caller turns
    // that into its own error.
    if (p >= m_text.size() || !isNameStart(m_text[p])) return false;
    while (p < m_text.size() && isNameChar(m_text[p])) ++p;
    name.assign(m_text.substr(m_pos, p - m_pos));
    advanceTo(p);
    return true;
}

bool XmlReader::decode(std::string_view raw, std::string& out, std::string& error) const {
    out.clear();
    size_t i = 0;
    while (i < raw.size()) {
        // Copies the runs between ampersands unchanged and replaces each "&...;" with its
        // character. When no '&' is left, the rest is copied and the loop ends.
        const size_t amp = raw.find('&', i);
        out.append(raw.substr(i, amp == std::string_view::npos ? std::string_view::npos : amp - i));
        if (amp == std::string_view::npos) break;
        const size_t semicolon = raw.find(';', amp);
        // At most 11 bytes may stand between '&' and ';'. For "&amp;", semicolon - amp is 4. A
        // longer gap, or no ';' at all, counts as a stray '&'.
        if (semicolon == std::string_view::npos || semicolon - amp > 12)
            return fail(TavrinoTr("TransponderLists", "an & that starts no entity such as &amp;"), error);
        const std::string_view body = raw.substr(amp + 1, semicolon - amp - 1);
        if (body == "amp") out += '&';
        else if (body == "lt") out += '<';
        else if (body == "gt") out += '>';
        else if (body == "quot") out += '"';
        else if (body == "apos") out += '\'';
        else if (char32_t cp = body.starts_with('#') ? characterReference(body) : 0) AppendUtf8(out, cp);
        else return fail(FillIn(TavrinoTr("TransponderLists", "unknown entity &%1;"), {std::string(body)}), error);
        i = semicolon + 1;
    }
    return true;
}

// Text between tags: passed over, but it must be well formed, and outside the root element
// only blanks may stand.
bool XmlReader::readText(std::string& error) {
    // find returns npos when no '<' follows; min turns that into the end of the text, so trailing
    // text is checked too.
    const size_t end = std::min(m_text.find('<', m_pos), m_text.size());
    const std::string_view text = m_text.substr(m_pos, end - m_pos);
    if (m_open.empty() && std::any_of(text.begin(), text.end(), [](char c) { return !isBlank(c); })) {
        // Moving past the leading blanks first makes the error name the line of the first
        // non-blank character, not the line where the text run began.
        skipBlanks();
        return fail(m_rootSeen ? TavrinoTr("TransponderLists", "text after the root element")
                               : TavrinoTr("TransponderLists", "text before the root element"),
                    error);
    }
    std::string ignored;
    // Entities are checked even though the text is thrown away, so a stray '&' in text fails the
    // file.
    if (!decode(text, ignored, error)) return false;
    advanceTo(end);
    return true;
}

bool XmlReader::readStartTag(XmlTag& tag, std::string& error) {
    tag = XmlTag{};
    tag.kind = XmlTag::Kind::Start;
    // The line is taken at the '<', before any newline inside the tag is counted, so the tag and
    // later mismatch errors report where the tag starts.
    tag.line = m_line;
    advanceTo(m_pos + 1);   // '<'
    if (!readName(tag.name)) return fail(TavrinoTr("TransponderLists", "a '<' that starts no tag"), error);
    // An empty stack after the root was seen means the root has already closed, or was
    // self-closing, so any further start tag is a second root.
    if (m_open.empty() && m_rootSeen)
        return fail(FillIn(TavrinoTr("TransponderLists", "a second root element <%1>"), {tag.name}), error);
    // Each open element is kept until it closes: a limit keeps the memory close to the file's.
    if (m_open.size() >= kMaxXmlDepth)
        return fail(FillIn(TavrinoTr("TransponderLists", "<%1> is nested deeper than %2 elements"),
                           {tag.name, std::to_string(kMaxXmlDepth)}),
                    error);
    const std::string cut = FillIn(TavrinoTr("TransponderLists", "the file ends inside the tag <%1>"), {tag.name});
    std::set<std::string> names;
    for (;;) {
        // Records the cursor before the blanks are skipped, so the check below can tell whether
        // any blank separated this attribute from what came before.
        const size_t before = m_pos;
        skipBlanks();
        if (m_pos >= m_text.size()) return fail(cut, error);
        // Either '>' or "/>" ends the tag, and any other character must begin an attribute.
        if (m_text[m_pos] == '>' || m_text.substr(m_pos).starts_with("/>")) {
            tag.selfClosing = m_text[m_pos] == '/';
            advanceTo(m_pos + (tag.selfClosing ? 2 : 1));
            break;
        }
        if (tag.attributes.size() >= kMaxXmlAttributes)
            return fail(FillIn(TavrinoTr("TransponderLists", "<%1> has more than %2 attributes"),
                               {tag.name, std::to_string(kMaxXmlAttributes)}),
                        error);
        XmlAttribute attribute;
        // m_pos == before means no blank followed the tag name or the previous value, as in <a
        // x="1"y="2">, and such an attribute is refused.
        if (m_pos == before || !readName(attribute.name))
            return fail(FillIn(TavrinoTr("TransponderLists", "a malformed attribute in <%1>"), {tag.name}), error);
        skipBlanks();
        if (m_pos >= m_text.size()) return fail(cut, error);
        if (m_text[m_pos] != '=')
            return fail(FillIn(TavrinoTr("TransponderLists", "the attribute %1 has no value"), {attribute.name}), error);
        advanceTo(m_pos + 1);
        skipBlanks();
        if (m_pos >= m_text.size()) return fail(cut, error);
        const char quote = m_text[m_pos];
        if (quote != '"' && quote != '\'')
            return fail(FillIn(TavrinoTr("TransponderLists", "the value of %1 is not in quotes"), {attribute.name}), error);
        // The value runs to the next quote of the same kind, so a double-quoted value may hold '
        // and the other way round.
        const size_t end = m_text.find(quote, m_pos + 1);
        if (end == std::string_view::npos) return fail(cut, error);
        const std::string_view raw = m_text.substr(m_pos + 1, end - m_pos - 1);
        if (raw.find('<') != std::string_view::npos)
            return fail(FillIn(TavrinoTr("TransponderLists", "a '<' in the value of %1"), {attribute.name}), error);
        if (!decode(raw, attribute.value, error)) return false;
        // The set's insert reports an existing name, which catches a repeated attribute in any
        // position.
        if (!names.insert(attribute.name).second)
            return fail(FillIn(TavrinoTr("TransponderLists", "the attribute %1 is given twice"), {attribute.name}), error);
        // The cursor passes the closing quote only after every check, so the errors above report
        // the line of the value's opening quote.
        advanceTo(end + 1);
        tag.attributes.push_back(std::move(attribute));
    }
    // The root counts as seen only once its start tag is complete. A self-closing tag is never
    // pushed, so a self-closing root leaves m_open empty and ends the document's elements.
    m_rootSeen = true;
    if (!tag.selfClosing) {
        m_open.push_back(tag.name);
        m_openLines.push_back(tag.line);
    }
    return true;
}

bool XmlReader::readEndTag(XmlTag& tag, std::string& error) {
    tag = XmlTag{};
    tag.kind = XmlTag::Kind::End;
    tag.line = m_line;
    // Blanks are allowed between the name and '>', but not between "</" and the name.
    advanceTo(m_pos + 2);   // "</"
    if (!readName(tag.name)) return fail(TavrinoTr("TransponderLists", "a malformed end tag"), error);
    skipBlanks();
    if (m_pos >= m_text.size())
        return fail(FillIn(TavrinoTr("TransponderLists", "the file ends inside the tag </%1>"), {tag.name}), error);
    if (m_text[m_pos] != '>') return fail(FillIn(TavrinoTr("TransponderLists", "a malformed end tag </%1>"), {tag.name}), error);
    advanceTo(m_pos + 1);
    if (m_open.empty()) return fail(FillIn(TavrinoTr("TransponderLists", "</%1> closes no element"), {tag.name}), error);
    // The error names the line of the element still open. m_openLines is pushed and popped in step
    // with m_open, so its last entry belongs to that element.
    if (m_open.back() != tag.name)
        return fail(FillIn(TavrinoTr("TransponderLists", "</%1> closes <%2> of line %3"),
                           {tag.name, m_open.back(), std::to_string(m_openLines.back())}),
                    error);
    m_open.pop_back();
    m_openLines.pop_back();
    return true;
}

// Markup at '<': a tag (isTag set), or a comment, instruction, CDATA section or DOCTYPE passed
// over.
bool XmlReader::readMarkup(XmlTag& tag, bool& isTag, std::string& error) {
    const std::string_view rest = m_text.substr(m_pos);
    isTag = false;
    // The specific "<!" forms are tested before the general "<!" refusal below, which would
    // otherwise catch them. Comments and instructions are passed over anywhere, even outside the
    // root.
    if (rest.starts_with("<?"))
        return skipPast("?>", TavrinoTr("TransponderLists", "the file ends inside a <? ?> instruction"), error);
    if (rest.starts_with("<!--")) return skipPast("-->", TavrinoTr("TransponderLists", "the file ends inside a comment"), error);
    if (rest.starts_with("<![CDATA[")) {
        if (m_open.empty()) return fail(TavrinoTr("TransponderLists", "a CDATA section outside the root element"), error);
        return skipPast("]]>", TavrinoTr("TransponderLists", "the file ends inside a CDATA section"), error);
    }
    if (rest.starts_with("<!DOCTYPE")) {
        if (m_rootSeen) return fail(TavrinoTr("TransponderLists", "a DOCTYPE after the root element"), error);
        // The '[' is searched for only up to the first '>', or in the whole rest when there is
        // none, which skipPast then reports as a cut file.
        const size_t end = rest.find('>');
        if (rest.substr(0, end).find('[') != std::string_view::npos)
            return fail(TavrinoTr("TransponderLists", "a DOCTYPE with declarations of its own, which is not read"), error);
        return skipPast(">", TavrinoTr("TransponderLists", "the file ends inside the DOCTYPE"), error);
    }
    if (rest.starts_with("<!")) return fail(TavrinoTr("TransponderLists", "unknown markup <!"), error);
    isTag = true;
    // Both tag readers start from '<' and step past it, or past "</", themselves.
    return rest.starts_with("</") ? readEndTag(tag, error) : readStartTag(tag, error);
}

bool XmlReader::Next(XmlTag& tag, std::string& error) {
    for (;;) {
        // At the end of the text, any element still open or a missing root makes the file fail;
        // otherwise EndOfDocument is returned.
        if (m_pos >= m_text.size()) {
            if (!m_open.empty())
                return fail(FillIn(TavrinoTr("TransponderLists", "the file ends inside <%1> of line %2"),
                                   {m_open.back(), std::to_string(m_openLines.back())}),
                            error);
            if (!m_rootSeen) return fail(TavrinoTr("TransponderLists", "the file holds no element"), error);
            // A default XmlTag has kind EndOfDocument. The cursor stays at the end, so later calls
            // return it again.
            tag = XmlTag{};
            tag.line = m_line;
            return true;
        }
        if (m_text[m_pos] != '<') {
            if (!readText(error)) return false;
            continue;
        }
        bool isTag = false;
        if (!readMarkup(tag, isTag, error)) return false;
        // Passed-over markup leaves isTag false and the loop goes on, so only a tag or an error
        // leaves Next.
        if (isTag) return true;
    }
}
