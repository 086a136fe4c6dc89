// Texts the user reads, in the user's language. The core holds no translations: a front end
// that has them (the editor, the command-line tool) installs its translator at start, and
// without one every text stays the English it is written in.
//
// lupdate reads TavrinoTr as QCoreApplication::translate and TAVRINO_TRANSLATE_NOOP as
// QT_TRANSLATE_NOOP (translations/CMakeLists.txt passes the aliases), so that the texts of the
// core land in the translation sources beside the editor's.
#pragma once

#include <vector>
#include <string>

// Marks a text defined here and translated where it is shown, with the same context.
#define TAVRINO_TRANSLATE_NOOP(context, text) text

// The named messages and step names (kMsg..., kStep...) have the context "Messages", as the
// editor's have; lupdate needs the context written out as a literal at each use.

// Translates `text` of `context`; with n >= 0 the plural form for n, its "%n" replaced by n.
// Returns UTF-8.
using TavrinoTranslator = std::string (*)(const char* context, const char* text, const char* disambiguation, int n);

// Installs the translator (null: none, the English source texts).
void SetTavrinoTranslator(TavrinoTranslator translator);

// Texts with a count say "%n program(s)" in English: the translations give their language's
// forms; English itself reads "(s)" as "s" for any count but 1.
std::string EnglishPlural(std::string text, int n);

std::string TavrinoTr(const char* context, const char* text, const char* disambiguation = nullptr, int n = -1);

// `pattern` with %1, %2, ... %9 replaced by `values` in turn, in one pass (a value's own "%1"
// stays as it is): a translated sentence with its numbers and names filled in.
std::string FillIn(const std::string& pattern, const std::vector<std::string>& values);
