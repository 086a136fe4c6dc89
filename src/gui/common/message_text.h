// The messages, captions and step names the program keeps as named constants (kMsg..., kTitle...,
// kCaption..., kStep... of the core and the editor, marked for translation with the context
// "Messages") in the language of the editor. The constants stay English: tests and the
// command-line tool see the source texts.
#pragma once

#include <QCoreApplication>
#include <string>

inline QString MessageText(const char* text) { return QCoreApplication::translate("Messages", text); }
inline QString MessageText(const std::string& text) { return MessageText(text.c_str()); }
