#pragma once
// Placing a picture control in a box: fitted (PageMath's FitImage) or centred at its own size,
// read from and written back to the control's alignment, stretch and geometry.

class TImage;

void FitImageControl(int boxHeight, int boxWidth, int picHeight, int picWidth, TImage* control);
void CentreImageControl(int boxHeight, int boxWidth, int picHeight, int picWidth, TImage* control);
