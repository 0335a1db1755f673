#pragma once
// The captions of the entries the planet's menu and the preferences window's
// pop-up menu both show, so the two menus cannot drift apart.
inline constexpr auto CAPTION_ABOUT = "About Ovra Cairo widget";
inline constexpr auto CAPTION_COFFEE = "Donate a coffee with KoFi";
inline constexpr auto CAPTION_SUPPORT = "Contact Support";
