// A reader of the tags of a small, flat XML file from outside (a satellites.xml): start and
// end tags with their attributes, one after the other, checked for being well formed.
//
// It reads what such files hold: the XML declaration and other <? ?> instructions, comments,
// attributes in any order with single or double quotes, the five named entities and numeric
// character references, <a/> as well as <a></a>, text between the tags (passed over).
// Nothing is fetched and nothing declared: a DOCTYPE with declarations of its own is refused,
// and so is any entity other than the predefined ones. A malformed or cut file is refused
// with "line N: reason" (in the user's language), and so is one whose elements are nested
// deeper than kMaxXmlDepth or carry more than kMaxXmlAttributes attributes: what the reader
// keeps of a file stays close to the file's size.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A satellites.xml nests three elements, each with a few attributes; every open element and
// every attribute of a tag costs memory of its own, many times the bytes it takes in the file.
inline constexpr size_t kMaxXmlDepth = 32;
inline constexpr size_t kMaxXmlAttributes = 64;

struct XmlAttribute {
    std::string name;
    std::string value;   // entities replaced, UTF-8
};

struct XmlTag {
    enum class Kind { Start, End, EndOfDocument };
    Kind kind = Kind::EndOfDocument;
    std::string name;
    std::vector<XmlAttribute> attributes;   // of a start tag
    bool selfClosing = false;               // <a/>: no End tag follows
    int line = 0;
    // The value of an attribute, or null.
    const std::string* Attribute(std::string_view attributeName) const;
};

class XmlReader {
public:
    explicit XmlReader(std::string_view text);
    // The next tag. False, with "line N: reason" in `error`, when the file is not well formed
    // up to it. After EndOfDocument, which comes once the root element closed and only
    // comments and blanks follow, nothing more is read.
    bool Next(XmlTag& tag, std::string& error);
    // Names of the elements open around the position, outermost first.
    const std::vector<std::string>& OpenElements() const { return m_open; }

private:
    bool fail(std::string_view reason, std::string& error) const;
    void advanceTo(size_t position);
    // Past the next `terminator`; `cut` is the reason when there is none.
    bool skipPast(std::string_view terminator, const std::string& cut, std::string& error);
    bool readMarkup(XmlTag& tag, bool& isTag, std::string& error);
    bool readStartTag(XmlTag& tag, std::string& error);
    bool readEndTag(XmlTag& tag, std::string& error);
    bool readName(std::string& name);
    bool readText(std::string& error);
    bool decode(std::string_view raw, std::string& out, std::string& error) const;
    void skipBlanks();

    std::string_view m_text;
    size_t m_pos = 0;
    int m_line = 1;
    std::vector<std::string> m_open;
    std::vector<int> m_openLines;
    bool m_rootSeen = false;
};
