#pragma once
// TLoadingCursor: the hourglass as the screen cursor for the life of a scope; afterwards the
// default cursor, as the folder tree's loading operations leave it (also when they stop early or
// fail).
//
// GUI thread only.

#include "app/Screen.h"

class TLoadingCursor {
public:
    TLoadingCursor() { SetScreenCursor(crHourGlass); }
    ~TLoadingCursor() { SetScreenCursor(crDefault); }
    TLoadingCursor(const TLoadingCursor&) = delete;
    TLoadingCursor& operator=(const TLoadingCursor&) = delete;
};
