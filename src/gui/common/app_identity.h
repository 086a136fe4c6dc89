// The texts that name the application everywhere: window title, message captions and the
// per-user settings store; and how file paths pass between Qt and the core (native_path.h).
#pragma once

#include "common/native_path.h"

// The title of the main window; the path of the open database follows it.
inline constexpr char kTitlePrefix[] = "STB Velmora v1.7.2 For 7041/7042 16M DVBS (ZQRT) ";
// Caption of the messages and questions.
inline constexpr char kAppTitle[] = "Tavrino";
// The per-user settings store: organisation and application names.
inline constexpr char kSettingsOrganisation[] = "Local AppWizard-Generated Applications";
inline constexpr char kSettingsApplication[] = "Tavrino";

