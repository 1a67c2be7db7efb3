#pragma once

#include "platform/PictureBox.h"
#include "platform/WindowDrag.h"

class CaptionLabel;
class ImageControl;

// The title bar a small window of the program draws for itself: the window's title, and at the right
// end a close box that closes the window as a window manager's close box would. A press anywhere else
// on the bar drags the window, the grabbed point staying under the pointer.
class TitleBar : public PictureBox {
    Q_OBJECT
public:
    static constexpr int HeightTwips = 330;

    // Lies across the top of the titled window, that wide.
    TitleBar(QWidget* titled, int widthTwips);

    CaptionLabel* Title;
    ImageControl* CloseBox;

private:
    WindowDrag drag_;
};
