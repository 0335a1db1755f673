#pragma once
// The style the preferences window's buttons, lists and sliders are drawn
// with: the application's own, handed one shared palette per set of colours.
// The style keeps pictures of what it drew keyed by the palette's identity,
// and every load of the window colours its controls with palettes of its own,
// so without the sharing each opening of the window left its pictures and
// their keys behind for good.
class QStyle;

QStyle& prefsControlStyle();
