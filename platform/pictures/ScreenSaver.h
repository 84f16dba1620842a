#pragma once
// Keeps the screen from blanking while it lives (a slide show): asks the desktop through the
// freedesktop screen-saver interface on the session bus, where there is one. Without a session
// bus or a screen saver that answers, it does nothing; the programs also move the pointer as
// they show each picture, which resets the idle time of X servers that watch input.

#include <QString>

class TScreenSaverInhibitor {
public:
    explicit TScreenSaverInhibitor(const QString& reason);
    ~TScreenSaverInhibitor();
    TScreenSaverInhibitor(const TScreenSaverInhibitor&) = delete;
    TScreenSaverInhibitor& operator=(const TScreenSaverInhibitor&) = delete;

    // The desktop granted the request.
    bool Active() const { return FCookie != 0; }

private:
    unsigned FCookie = 0;
};
