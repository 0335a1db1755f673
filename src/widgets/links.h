#pragma once
// The web addresses the program offers to open. They are not compiled in: they
// live in resources/config/links.ini beside the executable, section [links], so
// whoever packages the program sets them without a rebuild.
#include <QString>

inline constexpr auto LINK_DONATE = "donate";
inline constexpr auto LINK_WIDGETS = "widgets";
inline constexpr auto LINK_DOWNLOAD = "download";
inline constexpr auto LINK_SUPPORT = "support";
inline constexpr auto LINK_CHAT = "chat";
inline constexpr auto LINK_SOURCE = "source";

// The address stored under key; "" when the file or the key is missing.
QString fLinkAddress(const char* key);

// Asks the user with prompt (Yes / No, exclamation icon, the application's
// title) and on Yes hands the address under key to the desktop's opener. An
// address that is not configured opens nothing.
void openLinkOnConfirmation(const QString& prompt, const char* key);
